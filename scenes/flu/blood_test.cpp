// Stage 10, the blood test: the sample goes from the syringe onto the microscope's slide, the
// hand pop-up closes and the blood under the lens shows eight germs. Each is caught with the
// magnifier: laid over it, the finger lifted, and a fresh touch catches what lies under its zone.

#include <array>
#include <string>

#include "scenes/common/build_kit.h"
#include "scenes/common/panel_stage.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 syringeOnSlide{452.4f, 290.3f};
constexpr engine::Vec2 syringeHome{648.0f, 672.5f};
constexpr engine::Vec2 slideSpot{345.6f, 222.6f};
constexpr engine::Vec2 handClosedBurst{458.4f, 412.8f};
constexpr engine::Vec2 magnifierTapHint{442.8f, 631.0f};
constexpr engine::Vec2 eyeTapHint{388.8f, 711.2f};
constexpr int bloodGermsTotal = 8;
// A caught germ shakes in place: fifty hops of a point.
constexpr float shakeHeight = 1;
constexpr int shakeHops = 50;

}  // namespace

bool FlueCareVIew::dragBloodTestSyringe(engine::Vec2 p) {
    stopHint();
    // The slide is still at scale 0: its box is the one point of the microscope's stage.
    if (!reachesMark(*bloodTestSyringe, *microscopeSlide, p)) return false;
    bloodTestSyringe->setOpacity(flu::Done);
    // The slide grows under the sample as the syringe empties onto it.
    microscopeSlide->run(engine::scaleTo(2.5s, 1));
    syringeWork(
        *bloodTestSyringe, syringeOnSlide,
        {"injection_use_04.png", "injection_use_03.png", "injection_use_02.png", "injection_use_01.png"},
        syringeHome, [this] { burst("Cavity.plist", slideSpot, 0.7f); }, flu::Stage::BloodTest,
        {engine::call([this] {
            closePopup(*handPopup, [this] {
                run(engine::sequence(engine::delay(0.9s), engine::call([this] { stepDone(handClosedBurst); }),
                                     engine::delay(0.4s), engine::call([this] {
                                         openPopup(*bloodTestPopup, [this] {
                                             showTapHint(magnifierTapHint);
                                             magnifier->setOpacity(flu::Available);
                                         });
                                     })));
            });
        })});
    return true;
}

bool FlueCareVIew::dragMagnifier(engine::Vec2 p) {
    stopHint();
    magnifier->setPosition(p);
    magnifierZone->setPosition(magnifier->position());
    return true;
}

// A fresh touch catches what lies under the magnifier's zone, wherever the finger lands.
bool FlueCareVIew::catchBloodGerms(engine::Vec2 /*p*/) {
    if (state(*magnifier) != flu::InHand) return false;
    bool caught = false;
    // Every pending germ under the zone is caught by the same touch, each with its own sequences.
    for (std::size_t k = 0; k < bloodGerms.size(); ++k) {
        engine::Sprite& germ = *bloodGerms[k];
        if (!overlaps(germ, *magnifierZone) || germ.rotation() != flu::Pending) continue;
        caught = true;
        tapHintHand->setVisible(false);
        magnifier->setOpacity(flu::Done);
        germ.setRotation(flu::Cleared);
        lastKilledBloodGerm = static_cast<int>(k) + 1;
        ++bloodGermsKilled;
        // Decided now, so that when one touch catches the last two, only the last closes the view.
        const bool eighth = bloodGermsKilled == bloodGermsTotal;
        germ.stopAllActions();
        play("Germ_kill_4.mp3");
        germ.run(engine::sequence(
            engine::jumpTo(0.4s, germ.position(), shakeHeight, shakeHops), engine::scaleTo(0.3s, 0),
            engine::delay(0.5s), engine::call([this] {
                randomSound();
                ParticleCallTools(panel::stepDoneKind);
                const auto last = static_cast<std::size_t>(lastKilledBloodGerm - 1);
                toolBursts.latest(panel::stepDoneKind)->setPosition(bloodGerms[last]->position());
            })));
        run(engine::sequence(engine::delay(1.3s), engine::call([this, eighth] {
                                 if (bloodGermsKilled < bloodGermsTotal) {
                                     magnifier->setOpacity(flu::Available);
                                     return;
                                 }
                                 if (!eighth) return;
                                 bloodTestPopup->run(engine::sequence(
                                     engine::delay(1.0s), engine::call([this] {
                                         closePopup(*bloodTestPopup, [this] {
                                             run(engine::sequence(engine::delay(0.9s), engine::call([this] {
                                                                      showTapHint(eyeTapHint);
                                                                      eyeTapTarget->setOpacity(
                                                                          flu::Available);
                                                                  })));
                                         });
                                     })));
                             })));
    }
    return caught;
}

void FlueCareVIew::growMicroscope() {
    microscopePanel->setScale(units.scale());
    microscopeStrip->setScale(units.scale());
}

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addPopup;
using flu::addPopupArt;
using flu::below1000;
using flu::right1000;

constexpr engine::Vec2 microscopeStripPlace{388.8f, 48.7f};
constexpr engine::Vec2 microscopePanelPlace{391.2f, 287.5f};
constexpr std::array<engine::Vec2, 8> germPlaces{{{104.4f, 155.9f},
                                                  {361.2f, 279.4f},
                                                  {110.4f, 790.0f},
                                                  {664.8f, 900.5f},
                                                  {116.4f, 574.2f},
                                                  {681.6f, 504.8f},
                                                  {663.6f, 127.1f},
                                                  {423.6f, 719.3f}}};
constexpr engine::Vec2 magnifierPlace{428.4f, 714.8f};

}  // namespace

// The microscope is built now but belongs to the hand pop-up, where the blood sample goes.
void FlueCareVIew::buildMicroscope() {
    const DesignUnits& u = units;
    engine::Layer& hand = *handPopup;
    microscopeStrip =
        addSprite(hand, "flue_down_panel-copy.png", {microscopeStripPlace, below1000}, plain(0), u);
    microscopePanel =
        addSprite(hand, "flue_microscop_pnale.png", {microscopePanelPlace, below1000}, plain(0), u);
    microscopeSlide = addSprite(hand, "flue_microscop_blood.png", {slideSpot}, plain(0), u);
    bloodTestSyringe = addSprite(*this, "injection_use_04.png", {syringeHome, right1000}, design(), u);
}

// The zone under the magnifier's lens that catches the germs, with the scene's other zones.
void FlueCareVIew::buildMagnifierZone() {
    magnifierZone = addSprite(*this, "CloseSelected.png", {magnifierPlace}, design(), units);
    magnifierZone->setVisible(false);
}

// The blood test pop-up: the germs in the sample, and the magnifier over them.
void FlueCareVIew::buildBloodTestPopup() {
    const DesignUnits& u = units;
    bloodTestPopup = addPopup(*this);
    bloodTestBackdrop = addPopupArt(*bloodTestPopup, "flue_blood_test_bg.png", u);
    for (int n = 1; n <= 8; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_blood_test_germs_0%d.png", n);
        bloodGerms[k] = addSprite(*bloodTestPopup, picture, {germPlaces[k]}, design(), u);
        bloodGerms[k]->setOpacity(flu::NotYet);
        bloodGerms[k]->run(pulse(1.1f, 1));
    }
    magnifier = addSprite(*bloodTestPopup, "flue_blood_black_Screen.png", {magnifierPlace}, design(), u);
    magnifier->setOpacity(flu::MagnifierWaits);
}

flu::Stretch flu::bloodTest(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    take(r, own(scene.bloodTestSyringe));
    // The magnifier is picked up without a sound.
    take(r, {.touched = scene.magnifier, .state = panel::stateIn(scene.magnifier), .silent = true});
    // Also in the touch that picks the magnifier up.
    pick(r, &S::catchBloodGerms);
    // A released magnifier stays in hand: any touch that moves drags it.
    drag(r, held<&S::magnifier>, &S::dragMagnifier);
    drag(r, held<&S::bloodTestSyringe>, &S::dragBloodTestSyringe);
    flyBack(
        r, scene, held<&S::bloodTestSyringe>, scene.bloodTestSyringe, syringeHome,
        [](S& s) { s.bloodTestSyringe->setOpacity(Available); },
        [](S& s) { s.handAction(Hint::SyringeToSlide); });
    // The syringe comes and goes 0.7 s after the microscope.
    stretch.stages = {
        .arrivals = {{Stage::BloodTest, &S::microscopePanel, panel::rise(), sound, Hint::None, nullptr,
                      &S::growMicroscope},
                     {Stage::BloodTest, &S::microscopeStrip, panel::rise()},
                     {Stage::BloodTest, &S::bloodTestSyringe, panel::slideIn, sound, Hint::SyringeToSlide,
                      nullptr, nullptr, 0.7s}},
        .departures = {{Stage::BloodTest, &S::bloodTestSyringe, panel::slideOut, sound, Hint::None, nullptr,
                        nullptr, 0.7s}},
        .hints = {{Hint::SyringeToSlide, {640.8f, 629.2f}, {344.4f, 228.1f}, upright}},
    };
    return stretch;
}

}  // namespace game
