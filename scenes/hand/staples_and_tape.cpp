// The front of the hand, last stretch: once the germs are gone a tap closes the finger again and
// brings the staple gun, which is set on the finger's cut and staples its ten marks one by one, the finger
// tape goes on and the child picks its design; the finger heals under the clock, the pop-up closes and the
// hand turns over to its back.

#include <algorithm>
#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/design_chooser.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/staples.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;

// --- closing the finger ------------------------------------------------------------------------

constexpr float slitWidth = 0.12f;
constexpr int closingOrder = 10;  // the parts leave over the pop-up, and the gun comes over it
constexpr Vec2 part1Leaves{244.799f, 72.113f};
constexpr Vec2 part2Leaves{553.199f, 77.521f};
constexpr Vec2 closeTapHint{370.799f, 604.845f};

// --- the staple gun ------------------------------------------------------------------------------

constexpr Vec2 gunHintStart{427.199f, 64.000f};
constexpr Vec2 gunHintEnd{416.399f, 672.451f};
constexpr Vec2 gunTipOnCut{395.999f, 748.169f};
constexpr Vec2 gunOnCut{420, 689.577f};
constexpr int marksOrder = 8;  // over the finger parts and the plate
constexpr Vec2 staplingHintStart{407.999f, 660.732f};
constexpr Vec2 staplingHintEnd{413.999f, 430.873f};

// The gun slides on a narrow track along the cut; the tip, 60 above the finger, follows the
// finger's height freely. The tests read one bound and set another, a little inside it.
constexpr Vec2 stapleTipOffset{-20, 60};
constexpr GunTrack gunTrack{.low = {326.31f, 326},
                            .high = {690, 689},
                            .left = {414.799f, 414},
                            .right = {424.799f, 424},
                            .tipAtLeft = 385,
                            .tipAtRight = 395};

constexpr int tapeOrder = 10;
constexpr int tapeChooserOrder = 11;
constexpr Vec2 tapeHintStart{430.799f, 65.803f};
constexpr Vec2 tapeHintEnd{423.599f, 532.732f};

// --- the finger tape and its chooser -----------------------------------------------------------

constexpr Vec2 tapeLands{397.199f, 596.732f};
constexpr int panelOverChooser = 12;
constexpr float tapeSquash = 0.9f;
constexpr Vec2 tapeFalls{100, -1000};
constexpr float tapeFallHeight = 250;

// --- the turn of the hand ------------------------------------------------------------------------

}  // namespace

hand::Rows hand::staplesAndTape(Hand_Surgery& s) {
    using H = Hand_Surgery;
    Rows r;
    // The hints and due times of the steps this stretch brings.
    r.arrivals.push_back({.waiting = code(Step::CloseTap), .hintAt = 3s, .dueAt = 3.1s});
    r.hints.push_back(
        {.waiting = code(Step::CloseTap), .start = closeTapHint, .kind = steps::HintRow::Kind::Tap});
    r.arrivals.push_back({.waiting = code(Step::StapleGun),
                          .cues = {{s.stapleGunThumb, toolArrival(3s)}, {s.stapleRing, showAfter(4s)}},
                          .hintAt = 4s,
                          .dueAt = 4.1s,
                          .then = [&s] { s.scheduleTimer("ToolCome_Sound", 3s); }});
    r.hints.push_back({.waiting = code(Step::StapleGun), .start = gunHintStart, .end = gunHintEnd});
    r.arrivals.push_back({.waiting = code(Step::Stapling), .hintAt = 1s, .dueAt = 1.1s});
    r.hints.push_back({.waiting = code(Step::Stapling), .start = staplingHintStart, .end = staplingHintEnd});
    r.arrivals.push_back({.waiting = code(Step::FingerTape),
                          .cues = {{s.fingerTapeThumb, toolArrival(2s)}},
                          .hintAt = 3s,
                          .dueAt = 3.1s});
    r.hints.push_back({.waiting = code(Step::FingerTape), .start = tapeHintStart, .end = tapeHintEnd});
    // The tape's chooser opens over the finger; it waits for a tap with no hint.
    r.arrivals.push_back({.waiting = code(Step::TapeChooser), .dueAt = 3.1s});
    tap(r, Step::CloseTap, &H::tapToClose);
    tool(r, Step::StapleGun,
         {.thumb = s.stapleGunThumb, .shown = {s.stapleGunUse[0]}, .frames = allOf(s.stapleGunUse)});
    // Stapling picks up the gun where step 95 left it, and a release leaves it there.
    r.pickUps.push_back(
        {.waiting = code(Step::Stapling),
         .inHand = inHand(Step::Stapling),
         .tool = {.touched = s.stapleGunUse[0], .loop = &H::staplerLoopId, .loopFile = "Stapler_1.mp3"}});
    r.flyBacks.push_back({.inHand = inHand(Step::Stapling),
                          .waiting = code(Step::Stapling),
                          .flies = false,
                          .loop = &H::staplerLoopId});
    tool(r, Step::FingerTape,
         {.thumb = s.fingerTapeThumb, .shown = {s.fingerTapeUse}, .frames = {s.fingerTapeUse}});
    tap(r, Step::TapeChooser, &H::chooseTape);
    drag(r, Step::StapleGun, &H::placeGun);
    drag(r, Step::Stapling, &H::staple);
    everyMove(r, &H::closeStaples);
    drag(r, Step::FingerTape, &H::placeTape);
    return r;
}

bool Hand_Surgery::tapToClose(Vec2 p) {
    if (!tapped(*tapZone905, p)) return false;
    hint.stop();
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    stepCode = answered(Step::CloseTap);
    // The parts let go, the cut narrows to a slit and the bones and the plate close in under it.
    fingerPartUse[0]->run(engine::moveBy(1s, at(*this, {spread, 0})));
    fingerPartUse[1]->run(engine::moveBy(1s, at(*this, {-spread, 0})));
    openCutBelow->run(engine::scaleTo(1s, units.fx * slitWidth, units.fy));
    openCutAbove->run(engine::sequence(engine::scaleTo(1s, units.fx * slitWidth, units.fy), engine::hide()));
    fingerBones[0]->run(engine::scaleTo(1s, 0, units.fy * bone1Height));
    fingerBones[1]->run(engine::scaleTo(1s, 0, units.fy * bone2Height));
    fingerBones[2]->run(engine::scaleTo(1s, 0, units.fy * bone2Height));
    plateUse->run(engine::scaleTo(1s, 0, units.scale()));
    for (engine::Sprite* node :
         {fingerPartUse[0], fingerPartUse[1], stapleGunThumb, stapleGunUse[0], stapleGunUse[1]})
        node->setLocalZOrder(closingOrder);
    // The parts go back over the panel and away.
    for (auto [part, leaves] : {std::pair{fingerPartUse[0], part1Leaves}, {fingerPartUse[1], part2Leaves}})
        part->run(engine::sequence(engine::delay(1s),
                                   engine::moveTo(1s, at(*this, leaves)).eased(engine::Ease::BackInOut),
                                   toolDeparture()));
    scheduleTimer("rendomsound", 1s);
    scheduleTimer("ToolBack_Sound", 2s);
    arrive(Step::StapleGun);
    return true;
}

bool Hand_Surgery::placeGun(Vec2 p) {
    if (!placeOnMark({.tool = stapleGunUse,
                      .mark = *stapleRing,
                      .rest = at(*this, gunOnCut),
                      .height = hopHeight,
                      .partner = stapleGunTip,
                      .partnerRest = at(*this, gunTipOnCut),
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = busy(Step::StapleGun)},
                     p)) {
        return false;
    }
    for (engine::Sprite* mark : stitches) mark->setLocalZOrder(marksOrder);
    arrive(Step::Stapling);
    scheduleTimer("Etc_Method", 1s);
    return true;
}

bool Hand_Surgery::staple(Vec2 p) {
    followFinger(stapleGunUse, *stapleGunTip, p, at(*this, stapleTipOffset));
    holdOnTrack(stapleGunUse, *stapleGunTip, gunTrack, units);
    return stapleUnderTip({stapleGunUse, *stapleGunTip, stitches, staplerLoopId});
}

bool Hand_Surgery::closeStaples(Vec2) {
    if (!endSweep({stapleGunUse, *stapleGunTip, stitches, staplerLoopId}, toolHome)) return false;
    stepCode = code(Step::StaplingDone);
    stapleGunThumb->run(toolDeparture(1s, true));
    fingerTapeThumb->setLocalZOrder(tapeOrder);
    fingerTapeUse->setLocalZOrder(tapeOrder);
    tapeChooserPanel->setLocalZOrder(tapeChooserOrder);
    for (engine::Sprite* design : tapeDesigns) design->setLocalZOrder(tapeChooserOrder);
    for (engine::Sprite* tape : fingerTapes) tape->setLocalZOrder(tapeChooserOrder);
    scheduleTimer("Etc_Method", 1s);
    arrive(Step::FingerTape);
    return false;
}

bool Hand_Surgery::placeTape(Vec2 p) {
    // The tape goes on quietly: its sounds come with the chooser.
    if (!placeOnMark({.tool = std::span(&fingerTapeUse, 1),
                      .mark = *fingerTapeZone[0],
                      .tip = fingerTapeZone[1],
                      .rest = at(*this, tapeLands),
                      .height = hopHeight,
                      .landed = {engine::hide()},
                      .sound = nullptr,
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(Step::FingerTapeDone)},
                     p)) {
        return false;
    }
    // The chooser opens over the finger.
    const float ds = units.scale();
    tapeChooserPanel->run(
        engine::sequence(engine::delay(1s), engine::scaleTo(1s, ds).eased(engine::Ease::BackOut)));
    for (engine::Sprite* design : tapeDesigns)
        design->run(
            engine::sequence(engine::delay(2s), engine::scaleTo(1s, ds).eased(engine::Ease::BackOut)));
    run(soundAfter(1s, "open_the_popup.mp3"));
    run(soundAfter(2s, "Pachhu_gayu.mp3"));
    arrive(Step::TapeChooser);
    scheduleTimer("Etc_Method", 1s);
    return true;
}

bool Hand_Surgery::chooseTape(Vec2 p) {
    const auto chosen = std::find_if(tapeDesigns.begin(), tapeDesigns.end(),
                                     [&](const engine::Sprite* d) { return d->boundingBox().contains(p); });
    if (chosen == tapeDesigns.end()) return false;
    const int design = static_cast<int>(chosen - tapeDesigns.begin()) + 1;
    const DesignUnits& u = units;
    stepCode = answered(Step::TapeChooser);
    hint.stop();
    play("button_touch_Wood.mp3");
    // The tape chooser has no backdrop of its own (the finger pop-up's stays behind it until the
    // pop-up closes); it closes as the plasters' choosers do.
    DesignChooser{nullptr, tapeChooserPanel, tapeDesigns, units}.close();
    // The staples go under the tape for good, and the cut with them.
    for (engine::Sprite* mark : stitches)
        mark->run(engine::sequence(engine::fadeOut(0.01s), engine::moveTo(1s, parked)));
    openCutBelow->setVisible(false);
    openCutAbove->setVisible(false);
    engine::Sprite& tape = *fingerTapes[0];
    tape.setPicture(numbered("F_Patto_0%dkvxkvx.png", design));
    tape.run(engine::sequence(showAfter(2s), engine::scaleTo(0.5s, u.fx * tapeSquash, u.fy),
                              engine::scaleTo(0.5s, u.fx, u.fy * tapeSquash),
                              engine::scaleTo(0.5s, u.fx, u.fy)));
    run(soundAfter(2s, "paper-rip.mp3"));
    runHealingClock();
    tape.run(
        engine::sequence(engine::delay(11.5s), engine::jumpBy(1s, at(*this, tapeFalls), tapeFallHeight, 1)));
    // The panel stays over the closing pop-up until the hand has turned.
    toolPanel->setLocalZOrder(panelOverChooser);
    run(orderAfter(turnAt, *toolPanel, 0));
    fingerPopup->run(engine::sequence(engine::delay(12.5s), engine::scaleTo(1s, 0)));
    popupBackdrop->run(hideAfter(13.5s));
    scheduleTimer("View_End_Method", 13.5s);

    arrive(Step::BackGlass);
    return true;
}

}  // namespace game
