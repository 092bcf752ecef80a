// Stages 11 and 12 and the end of level 2: the eyes tapped open in their pop-up, a drop in each
// eye from the bottle, three bits of dust rubbed out with the stick, then the finale and the
// next button.

#include <array>
#include <string>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The two eyes of the drop stage.
struct Eye {
    float tilt;             // the bottle's rotation while it drops
    engine::Vec2 dropFrom;  // where the bottle hops to
    engine::Vec2 burstAt;
};
constexpr std::array eyes{
    Eye{-60, {297.6f, 439.9f}, {171.6f, 461.5f}},
    Eye{60, {454.8f, 443.5f}, {576.0f, 457.0f}},
};
constexpr int eyesTotal = 2;
constexpr int squeezes = 3;
constexpr engine::Vec2 bottleHome{392.4f, 144.2f};

constexpr engine::Vec2 stickProbe{45, 70};
constexpr float stickProbeScale = 2;
constexpr int stickStep = 2;
constexpr float stickPercent = 0.27f;
constexpr int eyeDustTotal = 3;
constexpr engine::Vec2 stickRest{384, 147.8f};
constexpr engine::Vec2 stickHome{378.0f, 79.3f};
// For the stick the eye panel comes back to this place.
constexpr engine::Vec2 stickPanelPlace{378.0f, 111.7f};
constexpr float bottleUpright = 0;

constexpr engine::Vec2 finaleBurstAt{370, 525.5f};
constexpr float finaleSeconds = 3;
constexpr int finaleOrder = 5;
constexpr engine::Vec2 nextButtonPlace{705.6f, 964.5f};

// One eye's drop: eye `k` (0 or 1) takes the bottle when its box meets that eye's hidden drop.
bool dropOnEye(FlueCareVIew& s, std::size_t k) {
    engine::Sprite& bottle = *s.eyeDropBottle;
    engine::Sprite& drop = *s.eyeDrops[k];
    if (!FlueCareVIew::overlaps(bottle, drop) || drop.rotation() != flu::Pending) return false;
    const Eye& eye = eyes[k];
    // Leaving "in hand" here keeps the other eye's test of this move from serving it too.
    bottle.setOpacity(flu::Done);
    drop.setRotation(flu::Cleared);
    bottle.setRotation(eye.tilt);
    s.eyeRings[k]->setVisible(false);
    ++s.eyeDropsGiven;
    // Decided at the drop: when the second eye is served before the first eye's sequence has
    // asked, asking later would find both done twice and end the stage twice.
    const bool second = s.eyeDropsGiven == eyesTotal;
    const engine::Action squeeze =
        engine::sequence(engine::scaleTo(0.3s, 0.9f), engine::call([&drop] {
                             drop.setVisible(true);
                             play("drop.mp3");
                         }),
                         engine::scaleTo(0.3s, 1), engine::call([&drop] { drop.setVisible(false); }));
    bottle.run(engine::sequence(panel::hopOnto(at(s, eye.dropFrom)), engine::repeat(squeezes, squeeze),
                                engine::call([&bottle] { bottle.setRotation(bottleUpright); }),
                                engine::moveTo(0.3s, at(s, bottleHome)), engine::call([&bottle, second] {
                                    play("tool_fly_back.mp3");
                                    if (!second) bottle.setOpacity(flu::Available);
                                })));
    s.run(engine::sequence(engine::delay(2.2s), engine::call([&s, k] {
                               s.stepDone(eyes[k].burstAt);
                               // The panel left long ago: this is only its sound.
                               s.toolsGoes(flu::Stage::Mask);
                           }),
                           engine::delay(0.7s), engine::call([&s, second] {
                               if (!second) return;
                               s.toolsGoes(flu::Stage::EyeDrops);
                               s.run(engine::sequence(engine::delay(0.7s), engine::call([&s] {
                                                          for (engine::Sprite* dust : s.eyeDust)
                                                              dust->setVisible(true);
                                                          s.toolsComes(flu::Stage::EyeCleaning);
                                                          s.progressBarComesOut(panel::barSlidesIn);
                                                      })));
                           })));
    return true;
}

}  // namespace

bool FlueCareVIew::tapEyes(engine::Vec2 p) {
    return tapToOpen(*eyeTapTarget, p, *eyePopup, "Sad", [this] { toolsComes(flu::Stage::EyeDrops); });
}

bool FlueCareVIew::dropOnEye1(engine::Vec2 p) {
    stopHint();
    eyeDropBottle->setPosition(p);
    return dropOnEye(*this, 0);
}

// The bottle is where the first eye's test left it.
bool FlueCareVIew::dropOnEye2(engine::Vec2 /*p*/) { return dropOnEye(*this, 1); }

bool FlueCareVIew::rubEyeCleanStick(engine::Vec2 p) {
    rubMove(*eyeCleanStick, p, stickProbe, stickProbeScale, eyeDustParticle, unseenOffset);
    eyeDustCleared +=
        rubPending(eyeDust, eyeDustRings, stickStep, stickPercent, *eyeDustParticle, toolLoopId,
                   *eyeCleanStick, {.dustShows = false, .clearing = "flue_eyeclean_stick_use.png"});
    if (eyeDustCleared != eyeDustTotal) return false;
    rubToolDone(*eyeCleanStick, eyeDustParticle, toolLoopId);
    // The stick rests beside its panel place, not at its home.
    rubToolLeaves(
        *eyeCleanStick, stickRest, flu::Stage::EyeCleaning, [this] { rubDoneBurst(); },
        [this] {
            closePopup(*eyePopup, [this] {
                run(engine::sequence(engine::delay(0.9s), engine::call([this] { levelFinale(); })));
            });
        });
    return true;
}

void FlueCareVIew::levelFinale() {
    // At its own size: the finale's confetti is made for the whole window.
    finaleBurst = addChild(engine::make<engine::ParticleSystem>("FinalParticle_1.plist"), finaleOrder);
    finaleBurst->setPosition(at(*this, finaleBurstAt));
    finaleBurst->setDuration(finaleSeconds);
    play("cheer.mp3");
    play("Change_Sound.mp3");
    // It has pulsed, parked, since the scene was made.
    nextButton->setPosition(at(*this, nextButtonPlace));
    patientMood("Happy");
}

void FlueCareVIew::showEyeRings() {
    for (engine::Sprite* ring : eyeRings) ring->setVisible(true);
}
void FlueCareVIew::showEyeDustRings() {
    for (engine::Sprite* ring : eyeDustRings) ring->setVisible(true);
}
void FlueCareVIew::stopEyeStageMoves() {
    eyeCleanStick->stopAllActions();
    eyePanel->stopAllActions();
}
void FlueCareVIew::eyeDropBottleAvailable() { eyeDropBottle->setOpacity(flu::Available); }

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addDust;
using flu::addPopup;
using flu::addPopupArt;
using flu::addRing;
using flu::below1000;

constexpr std::array<engine::Vec2, 3> dustPlaces{{{123.6f, 392.1f}, {246.0f, 402.9f}, {505.2f, 521.0f}}};
constexpr std::array<engine::Vec2, 2> eyePlaces{{{181.2f, 472.3f}, {573.6f, 467.8f}}};
constexpr float stickScale = 0.9f;
constexpr float stickTurn = -30;

}  // namespace

// The eye pop-up with its dust, and the eyes' panel, rings, drops, bottle and stick.
void FlueCareVIew::buildEyes() {
    const DesignUnits& u = units;
    eyePopup = addPopup(*this);
    engine::Layer& v = *eyePopup;
    eyeBackdrop = addPopupArt(v, "black_bg.png", u);
    eyeArt = addPopupArt(v, "flue_eyepopup.png", u);
    for (int n = 1; n <= 3; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_eyedust_0%d.png", n);
        eyeDust[k] = addSprite(v, picture, {dustPlaces[k]}, design(), u);
        eyeDust[k]->setVisible(false);
        eyeDustRings[k] = addRing(v, dustPlaces[k], 0.5f, flu::NotYet, false, u);
    }

    eyePanel = addSprite(*this, "flue_panel.png", {stickPanelPlace, below1000}, design(), u);
    for (std::size_t k = 0; k < eyePlaces.size(); ++k) {
        eyeRings[k] = addRing(*this, eyePlaces[k], 1, flu::NotYet, false, u);
        eyeDrops[k] = addSprite(*this, "flue_drop.png", {eyePlaces[k]}, design(), u);
        eyeDrops[k]->setOpacity(flu::NotYet);
        eyeDrops[k]->setVisible(false);
    }
    eyeDropBottle = addSprite(*this, "flue_eyedrop.png", {bottleHome, below1000}, design(), u);
    eyeDustParticle = addDust(*this, u);
    eyeCleanStick =
        addSprite(*this, "flue_eyeclean_stick_panel.png", {stickHome, below1000}, design(stickScale), u);
    eyeCleanStick->setRotation(stickTurn);
}

flu::Stretch flu::eyes(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    pick(r, &S::tapEyes);
    take(r, own(scene.eyeDropBottle));
    take(r, own(scene.eyeCleanStick, &S::toolLoopId, "rubbing_soap.mp3"));
    drag(r, held<&S::eyeDropBottle>, &S::dropOnEye1);
    drag(r, held<&S::eyeDropBottle>, &S::dropOnEye2);
    drag(r, held<&S::eyeCleanStick>, &S::rubEyeCleanStick);
    // No hint after the eye-drop bottle or the stick.
    flyBack(r, scene, held<&S::eyeDropBottle>, scene.eyeDropBottle, bottleHome, [](S& s) {
        s.eyeDropBottle->setOpacity(Available);
        s.eyeDropBottle->setRotation(bottleUpright);
    });
    flyBack(r, scene, held<&S::eyeCleanStick>, scene.eyeCleanStick, stickHome, [](S& s) {
        s.eyeCleanStick->setOpacity(Available);
        engine::Director::get().audio().stop(s.toolLoopId);
        s.eyeDustParticle->setVisible(false);
    });
    stretch.stages = {
        .arrivals = {{Stage::EyeDrops, &S::eyeDropBottle, panel::to(bottleHome)},
                     {Stage::EyeDrops, &S::eyePanel, panel::rise(), sound, Hint::BottleToEyes,
                      &S::showEyeRings},
                     {Stage::EyeCleaning, &S::eyeCleanStick, panel::rise(), silent, Hint::None, nullptr,
                      &S::stopEyeStageMoves},
                     {Stage::EyeCleaning, &S::eyePanel, panel::to(stickPanelPlace), sound, Hint::EyeCleaning,
                      &S::showEyeDustRings}},
        .departures = {{Stage::EyeDrops, &S::eyeDropBottle, panel::sink(), silent, Hint::None,
                        &S::eyeDropBottleAvailable},
                       {Stage::EyeDrops, &S::eyePanel, panel::sink(), sound},
                       {Stage::EyeCleaning, &S::eyeCleanStick, panel::sink()},
                       {Stage::EyeCleaning, &S::eyePanel, panel::sink(), sound}},
        .hints = {{Hint::BottleToEyes, {384.0f, 144.2f}, {180.0f, 452.5f}, upright},
                  {Hint::EyeCleaning, {406.8f, 101.9f}, {254.4f, 393.0f}, upright}},
    };
    return stretch;
}

}  // namespace game
