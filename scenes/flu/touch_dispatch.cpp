// The two touch handlers as short dispatchers. Every test runs on every touch, in a fixed order,
// each gated only by the states it reads; there is no step code and no touch lock. A stretch of
// the treatment adds its tests to these tables at their places in the order.

#include <array>

#include "app/globals.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

// Touch began, after the corner buttons. Rising germs come first, then the pick-ups and taps.
using BeganTest = bool (FlueCareVIew::*)();
constexpr std::array beganTests{
    &FlueCareVIew::tapRisingGerm,
    &FlueCareVIew::pickMask,
    &FlueCareVIew::pickGermKiller,
    &FlueCareVIew::tapWornMask,
    &FlueCareVIew::pickThermometer,
    &FlueCareVIew::pickBottle10,
    &FlueCareVIew::pickBottle4,
    &FlueCareVIew::pickBottle6,
    &FlueCareVIew::pickBottle7,
    &FlueCareVIew::pickMixingDropper,
    &FlueCareVIew::pickDropper,
    &FlueCareVIew::pickLaser,
    &FlueCareVIew::pickMouthCleaningTool,
    &FlueCareVIew::tapNose,
    &FlueCareVIew::pickNoseCleaningTool,
    &FlueCareVIew::pickDripNeedle,
    // The last stretch: the blanket and the hand, the blood test, the eyes.
    &FlueCareVIew::tapBlanket,
    &FlueCareVIew::tapHandZone,
    &FlueCareVIew::pickScissorCotton,
    &FlueCareVIew::pickSyringe,
    &FlueCareVIew::pickBloodTestSyringe,
    &FlueCareVIew::pickMagnifier,
    // Also in the touch that picks the magnifier up.
    &FlueCareVIew::catchBloodGerms,
    &FlueCareVIew::tapEyes,
    &FlueCareVIew::pickEyeDropBottle,
    &FlueCareVIew::pickEyeCleanStick,
    // The filled dropper's tap is the very last test.
    &FlueCareVIew::tapMixingDropper,
};

// Touch moved: each block runs only while the sprite carrying its tool's state is in hand.
struct MovedTest {
    engine::Sprite* (*carrier)(const FlueCareVIew&);
    void (FlueCareVIew::*move)();
};
constexpr std::array movedTests{
    // A released magnifier stays in hand: any touch that moves drags it.
    MovedTest{[](const FlueCareVIew& s) { return s.magnifier; }, &FlueCareVIew::dragMagnifier},
    MovedTest{[](const FlueCareVIew& s) { return s.wornMask; }, &FlueCareVIew::dragMask},
    MovedTest{[](const FlueCareVIew& s) { return s.thermometerInUse; }, &FlueCareVIew::dragThermometer},
    MovedTest{[](const FlueCareVIew& s) { return s.bottles[9]; }, &FlueCareVIew::dragBottle10},
    MovedTest{[](const FlueCareVIew& s) { return s.bottles[3]; }, &FlueCareVIew::dragBottle4},
    MovedTest{[](const FlueCareVIew& s) { return s.bottles[5]; }, &FlueCareVIew::dragBottle6},
    MovedTest{[](const FlueCareVIew& s) { return s.bottles[6]; }, &FlueCareVIew::dragBottle7},
    MovedTest{[](const FlueCareVIew& s) { return s.mixingDropper; }, &FlueCareVIew::dragMixingDropper},
    MovedTest{[](const FlueCareVIew& s) { return s.dropper; }, &FlueCareVIew::dragDropper},
    MovedTest{[](const FlueCareVIew& s) { return s.germKiller; }, &FlueCareVIew::dragGermKiller},
    MovedTest{[](const FlueCareVIew& s) { return s.laser; }, &FlueCareVIew::rubLaser},
    MovedTest{[](const FlueCareVIew& s) { return s.mouthCleaningTool; }, &FlueCareVIew::rubMouth},
    MovedTest{[](const FlueCareVIew& s) { return s.noseCleaningTool; }, &FlueCareVIew::rubNose},
    MovedTest{[](const FlueCareVIew& s) { return s.dripNeedle; }, &FlueCareVIew::dragDripNeedle},
    // The last stretch: the hand, the blood test, the eyes.
    MovedTest{[](const FlueCareVIew& s) { return s.scissorCottonTool; }, &FlueCareVIew::rubScissorCotton},
    MovedTest{[](const FlueCareVIew& s) { return s.syringe; }, &FlueCareVIew::dragSyringe},
    MovedTest{[](const FlueCareVIew& s) { return s.bloodTestSyringe; }, &FlueCareVIew::dragBloodTestSyringe},
    MovedTest{[](const FlueCareVIew& s) { return s.eyeDropBottle; }, &FlueCareVIew::dropOnEye1},
    MovedTest{[](const FlueCareVIew& s) { return s.eyeDropBottle; }, &FlueCareVIew::dropOnEye2},
    MovedTest{[](const FlueCareVIew& s) { return s.eyeCleanStick; }, &FlueCareVIew::rubEyeCleanStick},
};

}  // namespace

bool FlueCareVIew::touchBegan(const engine::Touch& touch) {
    lastTouch_ = touch;
    touchLive_ = true;
    touchPoint = panel::touchPoint(*this, touch);
    cornerButtons();
    for (const BeganTest test : beganTests) (this->*test)();
    // A touch that opened the exit pop-up lets go at once, as a key would have it.
    if (open_check != 0) abandonTouch();
    return true;
}

void FlueCareVIew::touchMoved(const engine::Touch& touch) {
    if (!touchLive_) return;
    lastTouch_ = touch;
    touchPoint = panel::touchPoint(*this, touch);
    for (const MovedTest& test : movedTests) {
        if (state(*test.carrier(*this)) == flu::InHand) (this->*test.move)();
    }
}

}  // namespace game
