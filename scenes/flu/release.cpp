// The early release: every tool still in hand when the finger lifts flies home in 0.3 s and is
// available again at once; its loop stops, and its stage's hint comes back as it lands. A tool
// that reached its target has already left "in hand" and is not touched here.

#include <array>

#include "engine/director.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Pick = engine::Sprite* (*)(const FlueCareVIew&);
using Then = void (*)(FlueCareVIew&);

// A row holds only numbers and captureless functions, which is what lets the table be constexpr:
// the sprites exist only at run time, so each is fetched from the view at the moment of the
// release. A row needs a carrier whose state tells whether the tool is held, and a node to move.
// The two differ only for the mask, where wornMask carries the state and maskThumb makes the
// flight.
struct ReleaseRow {
    Pick carrier;  // in hand while this is at 254
    Pick moved;    // what flies home
    engine::Vec2 home;
    // Runs during the release call itself, before the flight starts. It has to take the carrier
    // out of the in-hand state, or the next lift would send the same tool home again.
    Then atOnce = nullptr;
    // Runs when the flight ends. It may stay null, as it does for the laser, the eye-drop bottle
    // and the stick.
    Then atArrival = nullptr;
};

// The id comes by value, so the view's field keeps its number after the stop.
void stopLoop(std::uint32_t id) { engine::Director::get().audio().stop(id); }

// Bottle k of the pouring order stands due again: its recipe liquid pulses once more.
template <std::size_t Bottle, std::size_t Recipe>
void bottleBack(FlueCareVIew& s) {
    // Both indices count from 0 while the hint names count from 1: bottleBack<9, 3> frees
    // bottles[9], pulses recipeLiquids[3], and its row shows Bottle10ToBowl on landing. The recipe
    // index falls from 3 to 0 over the four bottle rows, so a wrong pair would pulse the liquid of
    // another bottle.
    s.bottles[Bottle]->setOpacity(flu::Available);
    s.recipeLiquids[Recipe]->setOpacity(flu::Available);
    s.recipeLiquids[Recipe]->run(FlueCareVIew::recipePulse());
}

// Taking the hint as a template argument gives each hint a plain function of its own, which fits
// the Then pointer. A lambda that captured the hint could not be stored there.
template <flu::Hint H>
void hint(FlueCareVIew& s) {
    s.handAction(H);
}

// The rows are tested independently, so their order decides nothing about which tool is released,
// and several tools held at once all go home. A tool without a row is passed over by the loop
// below and keeps its in-hand state.
constexpr std::array releaseRows{
    ReleaseRow{[](const FlueCareVIew& s) { return s.wornMask; },
               [](const FlueCareVIew& s) { return s.maskThumb; },
               {376.8f, 82.0f},
               [](FlueCareVIew& s) { s.wornMask->setOpacity(flu::Available); },
               hint<flu::Hint::MaskToFace>},
    // The beep was started paused at the pick-up; it stops here, so nothing can wake it later.
    ReleaseRow{[](const FlueCareVIew& s) { return s.thermometerInUse; },
               [](const FlueCareVIew& s) { return s.thermometerInUse; },
               {376.8f, 82.0f},
               [](FlueCareVIew& s) {
                   // Only the tool in use changes state at the lift. Its thumbnail waits for the
                   // landing, so the two are not both offered while the tool is still flying.
                   s.thermometerInUse->setOpacity(flu::Available);
                   stopLoop(s.secondLoopId);
               },
               [](FlueCareVIew& s) {
                   // The landing swaps the pictures: the flown tool vanishes at its home and the
                   // thumbnail takes over as the thing to pick up.
                   s.thermometerInUse->setVisible(false);
                   s.thermometerThumb->setOpacity(flu::Available);
                   s.handAction(flu::Hint::ThermometerToForehead);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.bottles[9]; },
               [](const FlueCareVIew& s) { return s.bottles[9]; },
               {638.4f, 492.2f},
               bottleBack<9, 3>,
               hint<flu::Hint::Bottle10ToBowl>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.bottles[3]; },
               [](const FlueCareVIew& s) { return s.bottles[3]; },
               {514.8f, 684.2f},
               bottleBack<3, 2>,
               hint<flu::Hint::Bottle4ToBowl>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.bottles[5]; },
               [](const FlueCareVIew& s) { return s.bottles[5]; },
               {116.4f, 492.2f},
               bottleBack<5, 1>,
               hint<flu::Hint::Bottle6ToBowl>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.bottles[6]; },
               [](const FlueCareVIew& s) { return s.bottles[6]; },
               {248.4f, 492.2f},
               bottleBack<6, 0>,
               hint<flu::Hint::Bottle7ToBowl>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.mixingDropper; },
               [](const FlueCareVIew& s) { return s.mixingDropper; },
               {649.2f, 82.0f},
               [](FlueCareVIew& s) { s.mixingDropper->setOpacity(flu::Available); },
               [](FlueCareVIew& s) {
                   s.handAction(flu::Hint::DropperToBowl);
                   // The turn to 90 is made on landing, not at the lift, so it does not show as a
                   // jump at the start of the flight. The other dropper below does the same.
                   s.mixingDropper->setRotation(90);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.dropper; },
               [](const FlueCareVIew& s) { return s.dropper; },
               {369.6f, 109.1f},
               [](FlueCareVIew& s) { s.dropper->setOpacity(flu::Available); },
               [](FlueCareVIew& s) {
                   s.handAction(flu::Hint::DropperToNose);
                   s.dropper->setRotation(90);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.germKiller; },
               [](const FlueCareVIew& s) { return s.germKiller; },
               {366.0f, 915.8f},
               [](FlueCareVIew& s) { s.germKiller->setOpacity(flu::Available); },
               hint<flu::Hint::GermKillerToMouth>},
    // The laser stage has no hint.
    ReleaseRow{[](const FlueCareVIew& s) { return s.laser; },
               [](const FlueCareVIew& s) { return s.laser; },
               {712.8f, 70.3f},
               [](FlueCareVIew& s) {
                   // Glow and beam go out at the lift; left until the landing, they would still
                   // show while the laser travels home.
                   s.laserBeamGlow->setVisible(false);
                   s.laserBeam->setVisible(false);
                   s.laser->setOpacity(flu::Available);
                   // The laser and the thermometer both keep their sound in secondLoopId, while
                   // the two cleaning tools, the scissor cotton and the eye stick use toolLoopId.
                   // A row must stop the field its own pick-up filled, or the loop plays on after
                   // the release.
                   stopLoop(s.secondLoopId);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.mouthCleaningTool; },
               [](const FlueCareVIew& s) { return s.mouthCleaningTool; },
               {657.6f, 147.8f},
               [](FlueCareVIew& s) {
                   s.mouthCleaningTool->setOpacity(flu::Available);
                   s.mouthDust->setVisible(false);
                   stopLoop(s.toolLoopId);
               },
               hint<flu::Hint::MouthCleaning>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.noseCleaningTool; },
               [](const FlueCareVIew& s) { return s.noseCleaningTool; },
               {381.6f, 82.9f},
               [](FlueCareVIew& s) {
                   s.noseCleaningTool->setOpacity(flu::Available);
                   stopLoop(s.toolLoopId);
                   s.noseDust->setVisible(false);
               },
               [](FlueCareVIew& s) {
                   // As with the thermometer, the tool that flew is hidden on landing and its
                   // thumbnail becomes available in its place.
                   s.handAction(flu::Hint::NoseCleaning);
                   s.noseCleaningTool->setVisible(false);
                   s.noseCleaningThumb->setOpacity(flu::Available);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.dripNeedle; },
               [](const FlueCareVIew& s) { return s.dripNeedle; },
               {580.8f, 220.8f},
               [](FlueCareVIew& s) { s.dripNeedle->setOpacity(flu::Available); },
               hint<flu::Hint::NeedleToBottle>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.scissorCottonTool; },
               [](const FlueCareVIew& s) { return s.scissorCottonTool; },
               {381.6f, 82.9f},
               [](FlueCareVIew& s) {
                   s.scissorCottonTool->setOpacity(flu::Available);
                   stopLoop(s.toolLoopId);
               },
               [](FlueCareVIew& s) {
                   // The syringe row shows this same hint, so PanelToHand serves two different
                   // tools.
                   s.handAction(flu::Hint::PanelToHand);
                   s.scissorCottonTool->setVisible(false);
                   s.scissorCottonThumb->setOpacity(flu::Available);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.syringe; },
               [](const FlueCareVIew& s) { return s.syringe; },
               {393.6f, 115.4f},
               [](FlueCareVIew& s) { s.syringe->setOpacity(flu::Available); },
               hint<flu::Hint::PanelToHand>},
    ReleaseRow{[](const FlueCareVIew& s) { return s.bloodTestSyringe; },
               [](const FlueCareVIew& s) { return s.bloodTestSyringe; },
               {648.0f, 672.5f},
               [](FlueCareVIew& s) { s.bloodTestSyringe->setOpacity(flu::Available); },
               hint<flu::Hint::SyringeToSlide>},
    // No hint after the eye-drop bottle or the stick.
    ReleaseRow{[](const FlueCareVIew& s) { return s.eyeDropBottle; },
               [](const FlueCareVIew& s) { return s.eyeDropBottle; },
               {392.4f, 144.2f},
               [](FlueCareVIew& s) {
                   // Unlike the droppers, the bottle is turned back to 0 before it flies, so it
                   // travels upright.
                   s.eyeDropBottle->setOpacity(flu::Available);
                   s.eyeDropBottle->setRotation(0);
               }},
    ReleaseRow{[](const FlueCareVIew& s) { return s.eyeCleanStick; },
               [](const FlueCareVIew& s) { return s.eyeCleanStick; },
               {378.0f, 79.3f},
               [](FlueCareVIew& s) {
                   s.eyeCleanStick->setOpacity(flu::Available);
                   stopLoop(s.toolLoopId);
                   s.eyeDustParticle->setVisible(false);
               }},
};

}  // namespace

// Called with nothing in hand, this changes nothing, as each row is skipped by its state test.
void FlueCareVIew::releaseTools() {
    for (const ReleaseRow& row : releaseRows) {
        // The carrier is dereferenced without a null test, so every sprite named in the table has
        // to exist before the first lift.
        if (state(*row.carrier(*this)) != flu::InHand) continue;
        // Giving the state back before the flight starts means that a second release during those
        // 0.3 s no longer finds the tool in hand and starts no second flight.
        if (row.atOnce) row.atOnce(*this);
        // The landing comes after this function has returned, so the callback carries its own copy
        // of the function pointer along with the view.
        const Then arrived = row.atArrival;
        flyBack(*row.moved(*this), row.home, [this, arrived] {
            if (arrived) arrived(*this);
        });
    }
}

void FlueCareVIew::resetTappedGerms() {
    // Goes from the newest tag down to firstGermTag, both included: with a first tag of 10 and a
    // counter at 12 it looks at 12, 11 and 10. A counter below the first tag means no pass at all.
    for (int tag = germTagCounter; tag >= firstGermTag; --tag) {
        const engine::Node* germ = childByTag(tag);
        // Tags may have gaps where a germ has been removed, hence the null test. For a germ, the
        // in-hand opacity marks one that was tapped.
        if (!germ || germ->opacity() != flu::InHand) continue;
        // The germ stays hidden and keeps its rotation, so it is never tapped again.
        run(engine::sequence(engine::delay(0.5s), engine::call([this, tag] {
                                 // The delay runs on the view, not on the germ, so it finishes
                                 // even if the germ is removed meanwhile. That is why the germ is
                                 // looked up again by tag instead of being kept as a pointer.
                                 if (engine::Node* g = childByTag(tag)) g->setOpacity(flu::Available);
                                 // The lock opens whether or not the germ is still there, so a
                                 // removed germ cannot keep it shut.
                                 germTapLock = 0;
                             })));
    }
}

}  // namespace game
