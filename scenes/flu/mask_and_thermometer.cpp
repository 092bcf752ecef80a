// Stages 1 and 2: the mask onto the face, then the thermometer onto the forehead, where it beeps
// and blinks before the mixing pop-up opens.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The mask's target: the drop zone sits here, the thumb lands here and the step's burst plays
// here.
constexpr engine::Vec2 face{344.4f, 697.7f};
// Only the mark the thermometer has to reach. Once there it snaps to thermometerPlace, 21.6 to the
// right and 53.2 lower.
constexpr engine::Vec2 forehead{474.0f, 807.7f};
constexpr engine::Vec2 thermometerPlace{495.6f, 754.5f};
// The two ends of the bobbing, 5 above and 5 below thermometerPlace; move all three together.
constexpr engine::Vec2 thermometerUp{495.6f, 749.5f};
constexpr engine::Vec2 thermometerDown{495.6f, 759.5f};
constexpr engine::Vec2 panelHome{376.8f, 82.0f};
constexpr engine::Vec2 thermometerBurst{452.4f, 812.2f};

}  // namespace

// Handles the mask while it is dragged. The hint ends at the first call, even when the mask is
// still off its mark and false is returned with its state untouched.
bool FlueCareVIew::dragMask(engine::Vec2 p) {
    stopHint();
    if (!reachesMark(*maskThumb, *dropZone, p)) return false;
    // Opacity doubles as the state here. The still invisible worn mask carries it for the thumb
    // that moves, so this line ends the hold.
    wornMask->setOpacity(flu::Done);
    patientMood("Normal");
    maskThumb->setRotation(flu::Cleared);
    // The thumb hides and the worn mask appears only after the drop, so the two pictures swap on
    // the face.
    placeOnMark(panel::dropOnto(maskThumb, *dropZone, at(*this, face),
                                {engine::hide(), engine::call([this] { wornMask->setVisible(true); })}));
    // Counted from the drop: at 0.7 s the burst and the panel's exit, at 1.4 s the thermometer's
    // entrance.
    run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                             stepDone(face);
                             toolsGoes(flu::Stage::Mask);
                         }),
                         engine::delay(0.7s), engine::call([this] {
                             toolsComes(flu::Stage::Thermometer);
                             // The thermometer's pick-up row has no handler to move the shared
                             // drop zone, unlike the mask's, so it must reach the forehead here.
                             dropZone->setPosition(at(*this, forehead));
                         })));
    return true;
}

bool FlueCareVIew::dragThermometer(engine::Vec2 p) {
    // The thermometer leaves the hint hand alone while it moves.
    if (!reachesMark(*thermometerInUse, *dropZone, p)) return false;
    engine::Director::get().audio().resume(secondLoopId);
    thermometerInUse->setOpacity(flu::Done);
    thermometerInUse->setPosition(at(*this, thermometerPlace));
    // The reading starts at opacity 0, so its first fade rises to 70; after that it swings between
    // 70 and 255 and stays lit at the end.
    thermometerReading->run(engine::sequence(
        engine::delay(0.5s),
        engine::repeat(4, engine::sequence(engine::fadeTo(0.3s, 70), engine::fadeTo(0.3s, 255)))));
    // Same rhythm in opposite phase: the glow peaks as the reading dims, and it ends dark after
    // 0.5 + 4 x 0.6 = 2.9 s.
    thermometerGlow->run(engine::sequence(
        engine::delay(0.5s),
        engine::repeat(4, engine::sequence(engine::fadeTo(0.3s, 255), engine::fadeTo(0.3s, 0)))));
    thermometerInUse->run(engine::sequence(
        engine::repeat(6, engine::sequence(engine::show(), engine::moveTo(0.3s, at(*this, thermometerUp)),
                                           engine::moveTo(0.3s, at(*this, thermometerDown)))),
        engine::delay(0.8s)));
    // The reading is taken: the beep ends and the thermometer goes back to the panel.
    run(engine::sequence(engine::delay(3.7s), engine::call([this] {
                             // Six bobs of 0.6 s are over at 3.6 s, so at 3.7 s this cuts only the
                             // trailing delay and the flight home starts from rest.
                             thermometerInUse->stopAllActions();
                             engine::Director::get().audio().stop(secondLoopId);
                             thermometerInUse->run(engine::sequence(
                                 engine::moveTo(0.3s, at(*this, panelHome)), engine::call([this] {
                                     play("toolls_goesOut.mp3");
                                     thermometerInUse->setVisible(false);
                                     thermometerThumb->setOpacity(flu::Available);
                                 })));
                         })));
    // The flight home ends at about 4.0 s, so the thermometer is already hidden when the burst
    // comes at 4.5 s; the panel leaves at 5.0 s.
    run(engine::sequence(engine::delay(4.5s), engine::call([this] { stepDone(thermometerBurst); }),
                         engine::delay(0.5s), engine::call([this] { toolsGoes(flu::Stage::Thermometer); }),
                         engine::delay(0.7s), engine::call([this] { openMixing(); })));
    return true;
}

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::below1000;

// Measured within the thermometer, whose child the reading is, so it follows every bob; the glow's
// place below is in the scene and stays put.
constexpr engine::Vec2 readingOnThermometer{87.6f, 147.8f};
constexpr engine::Vec2 glowOnForehead{339.6f, 813.1f};

}  // namespace

void FlueCareVIew::buildMaskAndThermometer() {
    const DesignUnits& u = units;
    maskThumb = addSprite(*this, "flue_panel_mask.png", {panelHome, below1000}, design(), u);
    wornMask = addSprite(*this, "flue_use_mask.png", {face}, design(), u);
    // Hidden through visibility, because opacity is needed for the state.
    wornMask->setVisible(false);
    thermometerThumb = addSprite(*this, "flue_thermomiter_panel.png", {panelHome, below1000}, design(), u);
    thermometerInUse = addSprite(*this, "flue_thermomiter_use.png", {panelHome, below1000}, design(), u);
    thermometerInUse->setVisible(false);
    thermometerReading = addSprite(*thermometerInUse, "flue_miter.png", {readingOnThermometer}, design(), u);
    thermometerReading->setOpacity(0);
    thermometerGlow = addSprite(*this, "flue_thermomiter_light.png", {glowOnForehead}, design(), u);
    thermometerGlow->setOpacity(0);
}

// Ties the handlers above to their tools: pick-up, drag and flight back as rows, then the panel's
// comings and goings and the hints as stages.
flu::Stretch flu::maskAndThermometer(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    take(r,
         {.touched = scene.maskThumb, .frames = {scene.maskThumb}, .state = panel::stateIn(scene.wornMask)},
         [](S& s) { s.dropZone->setPosition(at(s, face)); });
    // The loop's id goes into secondLoopId, the same member that dragThermometer resumes and
    // stops.
    take(r, fromThumb(scene.thermometerThumb, scene.thermometerInUse, &S::secondLoopId, "beep.mp3"));
    drag(r, held<&S::wornMask>, &S::dragMask);
    drag(r, held<&S::thermometerInUse>, &S::dragThermometer);
    flyBack(
        r, scene, held<&S::wornMask>, scene.maskThumb, panelHome,
        [](S& s) { s.wornMask->setOpacity(Available); }, [](S& s) { s.handAction(Hint::MaskToFace); });
    // The beep was started paused at the pick-up; it stops here, so nothing can wake it later.
    flyBack(
        r, scene, held<&S::thermometerInUse>, scene.thermometerInUse, panelHome,
        [](S& s) {
            s.thermometerInUse->setOpacity(Available);
            engine::Director::get().audio().stop(s.secondLoopId);
        },
        [](S& s) {
            // Undoes the pick-up's swap: the panel thumb stands for the thermometer again and can
            // be taken anew.
            s.thermometerInUse->setVisible(false);
            s.thermometerThumb->setOpacity(Available);
            s.handAction(Hint::ThermometerToForehead);
        });
    // The tool panel serves both stages, so it sinks with the mask and rises again for the
    // thermometer. Both hints start close to panelHome and end near their tool's target.
    stretch.stages = {
        .arrivals = {{Stage::Mask, &S::toolPanel, panel::rise(), sound, Hint::MaskToFace},
                     {Stage::Mask, &S::maskThumb, panel::rise()},
                     {Stage::Thermometer, &S::toolPanel, panel::rise(), sound, Hint::ThermometerToForehead},
                     {Stage::Thermometer, &S::thermometerThumb, panel::rise()},
                     {Stage::Thermometer, &S::thermometerInUse, panel::rise()}},
        // The mask's departure takes only the panel: the mask stays with its own stage.
        .departures = {{Stage::Mask, &S::toolPanel, panel::sink(), sound},
                       {Stage::Thermometer, &S::toolPanel, panel::sink(), sound},
                       {Stage::Thermometer, &S::thermometerThumb, panel::sink()},
                       {Stage::Thermometer, &S::thermometerInUse, panel::sink()}},
        .hints = {{Hint::MaskToFace, {385.2f, 101.0f}, {349.2f, 688.7f}, sideways},
                  {Hint::ThermometerToForehead, {385.2f, 101.0f}, {441.6f, 832.9f}, sideways}},
    };
    return stretch;
}

}  // namespace game
