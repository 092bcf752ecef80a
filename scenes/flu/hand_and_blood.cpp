// The blanket and the hand: the blanket tapped down off the hand, the hand tapped open in its
// pop-up, rubbed clean with the scissor-cotton (stage 8) and a blood sample taken from the ringed
// spot with the syringe (stage 9), after which the hand fades and the microscope comes.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/panel_stage.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 blanketLowered{380.4f, 323.6f};
constexpr engine::Vec2 blanketSparkle{382.8f, 608.5f};
// The tap hint stands 50 points under the hand's spot on the bed.
constexpr engine::Vec2 handTapHint{468.0f, 400.2f};
constexpr engine::Vec2 handTapHintDrop{0, -50};
constexpr engine::Vec2 handSpot{370.8f, 609.4f};  // the hand ring's place, over the hand in its pop-up
constexpr engine::Vec2 cottonProbe{-50, 20};
constexpr float cottonProbeScale = 2;
constexpr int cottonStep = 1;
constexpr float cottonPercent = 0.4f;
constexpr int handSpotsTotal = 1;
constexpr engine::Vec2 cottonHome{381.6f, 82.9f};
constexpr engine::Vec2 syringeAtRing{484.8f, 672.5f};
constexpr engine::Vec2 syringeHome{393.6f, 115.4f};

}  // namespace

bool FlueCareVIew::tapBlanket(engine::Vec2 p) {
    if (state(*blanket) != flu::Available || !touched(*blanket, p)) return false;
    play("Button_Click.mp3");
    tapHintHand->setVisible(false);
    patientMood("Happy");
    if (blanketTaps++ == 0) blanket->setPosition(at(*this, blanketLowered));
    blanket->setOpacity(flu::InHand);
    run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                             sparkle(blanketSparkle, true);
                             // The lips art stays hidden: the smile the child sees is the skeleton's.
                             lipsArt->setPicture("flue_happy_lips.png");
                         }),
                         engine::delay(0.3s), engine::call([this] {
                             showTapHint(handTapHint, handTapHintDrop);
                             handZone->setOpacity(flu::Available);
                         })));
    return true;
}

bool FlueCareVIew::tapHandZone(engine::Vec2 p) {
    return tapToOpen(*handZone, p, *handPopup, nullptr, [this] {
        toolsComes(flu::Stage::HandCleaning);
        progressBarComesOut(panel::barSlidesIn);
        // From here the zone's opacity counts the rubbing down, from 249.
        handZone->setPosition(at(*this, handSpot));
        handRing->setVisible(true);
    });
}

bool FlueCareVIew::rubScissorCotton(engine::Vec2 p) {
    rubMove(*scissorCottonTool, p, cottonProbe, cottonProbeScale);
    // The zone keeps its rotation: the job is counted, not marked.
    RubJob wipe = cleaningRub(std::span(&handZone, 1), {}, cottonStep, cottonPercent, toolLoopId);
    wipe.takes = {};
    wipe.sound = RubSound::OnEveryItem;
    wipe.worn = [this](std::size_t) {
        engine::Director::get().audio().pause(toolLoopId);
        stepDone(handSpot);
        return true;
    };
    handSpotsDone += rubWhereItIs(wipe).worn;
    if (handSpotsDone != handSpotsTotal) return false;
    rubToolDone(*scissorCottonTool, nullptr, toolLoopId);
    rubToolLeaves(
        *scissorCottonTool, cottonHome, flu::Stage::HandCleaning,
        [this] {
            scissorCottonTool->setVisible(false);
            scissorCottonThumb->setOpacity(flu::Available);
        },
        [this] { toolsComes(flu::Stage::BloodSample); });
    return true;
}

bool FlueCareVIew::dragSyringe(engine::Vec2 p) {
    stopHint();
    if (!reachesMark(*syringe, *handRing, p)) return false;
    syringe->setOpacity(flu::Done);
    handRing->setVisible(false);
    // The barrel fills as the blood is drawn.
    syringeWork(
        *syringe, syringeAtRing,
        {"injection_use_01.png", "injection_use_02.png", "injection_use_03.png", "injection_use_04.png"},
        syringeHome, [this] { burst("Cavity.plist", handSpot, 0.7f); }, flu::Stage::BloodSample,
        {engine::call([this] {
             // The backdrop stays: the microscope stands on it.
             handPopupFrame->run(engine::fadeTo(0.7s, 0));
             handArt->run(engine::fadeTo(0.7s, 0));
         }),
         engine::delay(0.8s), engine::call([this] { toolsComes(flu::Stage::BloodTest); })});
    return true;
}

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addPopup;
using flu::addPopupArt;
using flu::addRing;
using flu::below1000;

}  // namespace

void FlueCareVIew::buildHandPopup() {
    const DesignUnits& u = units;
    handPopup = addPopup(*this);
    engine::Layer& v = *handPopup;
    handBackdrop = addPopupArt(v, "black_bg.png", u);
    handPopupFrame = addPopupArt(v, "flue_hadn_popup.png", u);
    handArt = addPopupArt(v, "flue_Hand.png", u);
    // The ring is the scene's own, drawn over the whole hand pop-up, its microscope too.
    handRing = addRing(*this, handSpot, 1, flu::Available, false, u, 1.1f, 1);
}

void FlueCareVIew::buildCottonAndSyringe() {
    const DesignUnits& u = units;
    scissorCottonThumb =
        addSprite(*this, "flue_scissor_cotton_panel.png", {cottonHome, below1000}, design(), u);
    scissorCottonTool = addSprite(*this, "flue_scissor_cotton_use.png", {cottonHome, below1000}, design(), u);
    scissorCottonTool->setVisible(false);
    syringe = addSprite(*this, "injection_use_01.png", {syringeHome, below1000}, design(), u);
}

flu::Stretch flu::handAndBlood(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    pick(r, &S::tapBlanket);
    pick(r, &S::tapHandZone);
    take(r, fromThumb(scene.scissorCottonThumb, scene.scissorCottonTool, &S::toolLoopId, "rubbing_soap.mp3"));
    take(r, own(scene.syringe));
    drag(r, held<&S::scissorCottonTool>, &S::rubScissorCotton);
    drag(r, held<&S::syringe>, &S::dragSyringe);
    flyBack(
        r, scene, held<&S::scissorCottonTool>, scene.scissorCottonTool, cottonHome,
        [](S& s) {
            s.scissorCottonTool->setOpacity(Available);
            engine::Director::get().audio().stop(s.toolLoopId);
        },
        [](S& s) {
            s.handAction(Hint::PanelToHand);
            s.scissorCottonTool->setVisible(false);
            s.scissorCottonThumb->setOpacity(Available);
        });
    flyBack(
        r, scene, held<&S::syringe>, scene.syringe, syringeHome,
        [](S& s) { s.syringe->setOpacity(Available); }, [](S& s) { s.handAction(Hint::PanelToHand); });
    stretch.stages = {
        .arrivals = {{Stage::HandCleaning, &S::scissorCottonThumb, panel::rise(), silent, Hint::PanelToHand},
                     {Stage::HandCleaning, &S::scissorCottonTool, panel::rise(), sound},
                     {Stage::BloodSample, &S::syringe, panel::rise(), silent, Hint::PanelToHand}},
        .departures = {{Stage::HandCleaning, &S::scissorCottonThumb, panel::sink(), sound},
                       {Stage::HandCleaning, &S::scissorCottonTool, panel::sink()},
                       {Stage::BloodSample, &S::syringe, panel::sink()}},
        .hints = {{Hint::PanelToHand, {380.4f, 135.2f}, {374.4f, 600.3f}, upright}},
    };
    return stretch;
}

}  // namespace game
