// The front of the hand, the broken finger: the x-ray machine finds the bone and opens the
// finger-surgery pop-up, the cutter opens the finger, two finger parts hold it open, a tap spreads
// them and another sets the bone straight, and the plate fixes it; the magnifier comes next.

#include <array>
#include <utility>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/common/xray_window.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;

// --- the x-ray ---------------------------------------------------------------------------------

constexpr Vec2 xrayHintStart{418.799f, 67.606f};
constexpr Vec2 xrayHintEnd{454.799f, 800.451f};
// The machine comes to rest over the broken finger, where the window shows the bone.
constexpr Vec2 xrayDrop{422.399f, 821.183f};
constexpr Vec2 cutterHintStart{424.799f, 65.803f};
constexpr Vec2 cutterHintEnd{405.599f, 712.113f};

// --- the cutter ----------------------------------------------------------------------------------

constexpr Vec2 cutterTipOffset{-120, -60};
// It lands with its blade on the top of the finger and runs down along the cut.
constexpr Vec2 cutterLands{542.399f, 785.127f};
constexpr Vec2 cutterStops{542.399f, 429.972f};
constexpr Vec2 part1HintStart{448.799f, 34.254f};
constexpr Vec2 part1HintEnd{415.199f, 566.084f};

// --- the finger parts --------------------------------------------------------------------------

struct FingerPart {
    Step waiting;
    Vec2 tipOffset;  // its hook, from the finger
    Vec2 holds;      // where it holds the cut open
};
// Part 1 is drawn mirrored, so its hook is on the other side of the finger.
constexpr std::array<FingerPart, 2> fingerParts{{
    {Step::FingerPart1, {140, -60}, {254.399f, 663.437f}},
    {Step::FingerPart2, {-140, -60}, {523.199f, 576.000f}},
}};
constexpr Vec2 part2HintStart{382.799f, 32.451f};
constexpr Vec2 part2HintEnd{422.399f, 508.394f};
constexpr Vec2 fingerTapHint{387.599f, 627.380f};

// Finger part k hooked onto its ring hops to where it holds the cut open.
bool setFingerPart(Hand_Surgery& s, std::size_t k, Vec2 p) {
    const FingerPart& part = fingerParts[k];
    return placeOnMark({.tool = std::span(&s.fingerPartUse[k], 1),
                        .mark = *s.fingerPartRings[k],
                        .tip = s.fingerPartTip,
                        .tipOffset = at(s, part.tipOffset),
                        .rest = at(s, part.holds),
                        .height = hopHeight,
                        .hint = &s.hint,
                        .code = &s.stepCode,
                        .placed = busy(part.waiting)},
                       p);
}

// --- the taps on the opened finger -------------------------------------------------------------

constexpr Vec2 boneTapHint{387.599f, 627.380f};
constexpr Vec2 plateHintStart{423.599f, 76.620f};
constexpr Vec2 plateHintEnd{406.799f, 536.338f};

// --- the plate -----------------------------------------------------------------------------------

constexpr Vec2 plateRests{388.799f, 566.084f};
// The plate, the rim of the cut and part 1 stack over the bones; the magnifier's tools then come
// over the pop-up, and the panel under them.
constexpr int plateOrder = 3;
constexpr int cutRimOrder = 4;
constexpr int part1Order = 5;
constexpr int magnifierViewOrder = 6;
constexpr int panelOrder = 7;
constexpr int magnifierToolsOrder = 8;

constexpr Vec2 screenMiddle{384, 512};

// --- finger surgery ---
constexpr Vec2 cutRevealPlace{391.199f, 557.972f};
constexpr Vec2 openCutPlace{388.799f, 557.972f};
constexpr float closedCutWidth = 0.12f;  // the cut reads as a slit until it is opened
struct Bone {
    Vec2 at;
    float scaleX;  // times fx; 0 keeps a bone of zero width until its step
    float scaleY;  // times fy
    float rotation;
};
constexpr std::array<Bone, 3> bones{{
    {{388.799f, 567.887f}, 0, 0.8f, 0},
    {{383.999f, 629.183f}, 0, 0.75f, 5},
    {{389.999f, 562.479f}, 1, 0.8f, 0},
}};
constexpr Vec2 boneHangsFromTop{0.5f, 1};
constexpr float stitchX = 392.399f;
constexpr std::array<float, 10> stitchYs{723.831f, 693.183f, 658.028f, 621.070f, 585.014f,
                                         548.056f, 508.394f, 474.141f, 436.282f, 404.732f};
constexpr int stitchOpacity = 5;
constexpr float stitchTurn = 90;
constexpr Vec2 tapeOnFinger{395.999f, 603.042f};
constexpr Vec2 tapeWaits{2397.199f, 596.732f};

}  // namespace

void Hand_Surgery::buildFingerPopup() {
    const DesignUnits& u = units;
    popupBackdrop = addSprite(*this, "back_screenkvx.png", screenMiddle, design(), u);
    popupBackdrop->setVisible(false);
    fingerPopup = addSprite(*this, "Finger_Surgery_Popupkvxkvx.png", screenMiddle, design(), u);
    fingerPopup->setScale(0);

    // The cut is uncovered from its top downwards as the cutter runs along it.
    auto reveal = engine::make<engine::ProgressBar>("Cut_01kvxkvx.png");
    if (reveal->sprite().loaded()) {
        reveal->setMidpoint({0.5f, 1});
        reveal->setBarChangeRate({0, 1});
        reveal->setPercentage(0);
        reveal->setPosition(u.at(cutRevealPlace.x, cutRevealPlace.y));
        applyScale(*reveal, design(), u);
        fingerCutReveal = addChild(std::move(reveal));
    }

    auto openCut = [&](const char* picture) {
        engine::Sprite* cut = addSprite(*this, picture, openCutPlace, perAxis(), u);
        cut->setScaleX(u.fx * closedCutWidth);
        cut->setVisible(false);
        return cut;
    };
    openCutBelow = openCut("Cut_02kvxkvx.png");
    for (int k = 1; k <= 3; ++k)
        fingerBones[k - 1] =
            addSprite(*this, numbered("F_Bone_0%dkvxkvx.png", k), bones[k - 1].at, perAxis(), u);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        fingerBones[i]->setScaleX(u.fx * bones[i].scaleX);
        fingerBones[i]->setScaleY(u.fy * bones[i].scaleY);
        fingerBones[i]->setRotation(bones[i].rotation);
    }
    fingerBones[0]->setAnchor(boneHangsFromTop);
    fingerBones[2]->setVisible(false);
    openCutAbove = openCut("Cut_03kvxkvx.png");

    for (std::size_t i = 0; i < stitches.size(); ++i) {
        stitches[i] = addSprite(*this, "Stichkvxkvx.png", {stitchX, stitchYs[i]}, perAxis(), u);
        stitches[i]->setVisible(false);
        stitches[i]->setOpacity(stitchOpacity);
        stitches[i]->setRotation(stitchTurn);
    }
    for (int k = 1; k <= 5; ++k)
        fingerTapes[k - 1] = addSprite(*this, numbered("F_Patto_0%dkvxkvx.png", k),
                                       k == 1 ? tapeOnFinger : tapeWaits, perAxis(), u);
    for (engine::Sprite* tape : fingerTapes) tape->setVisible(false);
}

hand::Rows hand::xrayAndFinger(Hand_Surgery& s) {
    using H = Hand_Surgery;
    using steps::ThumbBack;
    Rows r;
    // The arrivals of the steps this stretch brings: their tools and rings, hints and due times.
    r.arrivals.push_back({.waiting = code(Step::XRay),
                          .cues = {{s.xrayMachine, toolArrival(12.5s)}},
                          .hintAt = 13.5s,
                          .dueAt = 13.6s});
    r.hints.push_back({.waiting = code(Step::XRay), .start = xrayHintStart, .end = xrayHintEnd});
    r.arrivals.push_back({.waiting = code(Step::Cutter),
                          .cues = {{s.cutterThumb, toolArrival(1s)}, {s.xrayRing, showAfter(2s)}},
                          .hintAt = 2s,
                          .dueAt = 2.1s});
    r.hints.push_back({.waiting = code(Step::Cutter), .start = cutterHintStart, .end = cutterHintEnd});
    r.arrivals.push_back({.waiting = code(Step::FingerPart1),
                          .cues = {{s.fingerPartUse[0], engine::sequence(showAfter(4.5s), toolArrival())},
                                   {s.fingerPartRings[0], showAfter(5.5s)}},
                          .hintAt = 5.5s,
                          .dueAt = 5.6s});
    r.hints.push_back({.waiting = code(Step::FingerPart1), .start = part1HintStart, .end = part1HintEnd});
    r.arrivals.push_back({.waiting = code(Step::FingerPart2),
                          .cues = {{s.fingerPartUse[1], engine::sequence(showAfter(1s), toolArrival())},
                                   {s.fingerPartRings[1], showAfter(1s)}},
                          .hintAt = 2s,
                          .dueAt = 2.1s});
    r.hints.push_back({.waiting = code(Step::FingerPart2), .start = part2HintStart, .end = part2HintEnd});
    r.arrivals.push_back({.waiting = code(Step::FingerTap), .hintAt = 1s, .dueAt = 1.1s});
    r.hints.push_back(
        {.waiting = code(Step::FingerTap), .start = fingerTapHint, .kind = steps::HintRow::Kind::Tap});
    r.arrivals.push_back({.waiting = code(Step::BoneTap), .hintAt = 1s, .dueAt = 1.1s});
    r.hints.push_back(
        {.waiting = code(Step::BoneTap), .start = boneTapHint, .kind = steps::HintRow::Kind::Tap});
    r.arrivals.push_back({.waiting = code(Step::Plate),
                          .cues = {{s.plateThumb, toolArrival(1s)}},
                          .hintAt = 2s,
                          .dueAt = 2.1s});
    r.hints.push_back({.waiting = code(Step::Plate), .start = plateHintStart, .end = plateHintEnd});
    own(r, Step::XRay, s.xrayMachine, true, {s.xrayMachine, s.xrayStencil});
    tool(r, Step::Cutter,
         {.thumb = s.cutterThumb,
          .shown = {s.cutterUse},
          .frames = {s.cutterUse},
          .thumbBack = ThumbBack::MovedHome});
    own(r, Step::FingerPart1, s.fingerPartUse[0]);
    own(r, Step::FingerPart2, s.fingerPartUse[1]);
    tool(r, Step::Plate,
         {.thumb = s.plateThumb,
          .shown = {s.plateUse},
          .frames = {s.plateUse},
          .thumbBack = ThumbBack::MovedHome});
    tap(r, Step::FingerTap, &H::tapFinger);
    tap(r, Step::BoneTap, &H::tapBone);
    drag(r, Step::XRay, &H::xrayFinger);
    drag(r, Step::Cutter, &H::cutFinger);
    drag(r, Step::FingerPart1, &H::setFingerPart1);
    drag(r, Step::FingerPart2, &H::setFingerPart2);
    drag(r, Step::Plate, &H::fixPlate);
    return r;
}

bool Hand_Surgery::xrayFinger(Vec2 p) {
    // The window follows the machine over the hand; the hint stays while it looks for the bone.
    const XrayScan scan{
        .lens = *xrayStencil, .machine = *xrayMachine, .probe = *xrayZone[1], .target = *xrayZone[0]};
    if (!scan.over(p)) return false;
    stepCode = busy(Step::XRay);
    // A second's look at the bone, then the window closes and the pop-up opens.
    scan.found(at(*this, xrayDrop), parked);
    xrayMachine->run(hideAfter(1s));
    popupBackdrop->run(showAfter(1s));
    fingerPopup->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, units.scale())));
    arrive(Step::Cutter);
    scheduleTimer("Etc_Method", 1s);
    return true;
}

bool Hand_Surgery::cutFinger(Vec2 p) {
    if (!placeOnMark({.tool = std::span(&cutterUse, 1),
                      .mark = *xrayRing,
                      .tip = cutterTip,
                      .tipOffset = at(*this, cutterTipOffset),
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(Step::CutterDone)},
                     p)) {
        return false;
    }
    run(soundAfter(0.5s, "Ouch.mp3"));
    // The cut opens behind the blade, from the top down, and its open picture takes its place.
    strokeLine(std::span(&cutterUse, 1), fingerCutReveal,
               {.from = at(*this, cutterLands),
                .to = at(*this, cutterStops),
                .along = 2s,
                .back = 1s,
                .hop = hopHeight,
                .lineHides = true},
               toolHome);
    cutterThumb->run(toolDeparture(3.5s, true));
    scheduleTimer("Cut_Sound", engine::TimerPlan{1s, 1, 0.5s});
    openCutBelow->run(showAfter(2.5s));
    openCutAbove->run(showAfter(2.5s));
    scheduleTimer("Etc_Method", 2.5s);
    arrive(Step::FingerPart1);
    return true;
}

bool Hand_Surgery::setFingerPart1(Vec2 p) {
    if (!setFingerPart(*this, 0, p)) return false;
    scheduleTimer("ToolBack_Sound", 1s);
    scheduleTimer("Touchwood_Sound", 1s);
    scheduleTimer("Etc_Method", 2.5s);
    arrive(Step::FingerPart2);
    return true;
}

bool Hand_Surgery::setFingerPart2(Vec2 p) {
    if (!setFingerPart(*this, 1, p)) return false;
    scheduleTimer("Touchwood_Sound", 1s);
    scheduleTimer("Etc_Method", 1s);
    arrive(Step::FingerTap);
    return true;
}

bool Hand_Surgery::tapFinger(Vec2 p) {
    if (!tapped(*tapZone68, p)) return false;
    hint.stop();
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    stepCode = answered(Step::FingerTap);
    // The parts pull the cut open and the bones inside come into view.
    fingerPartUse[0]->run(engine::moveBy(1s, at(*this, {-spread, 0})));
    fingerPartUse[1]->run(engine::moveBy(1s, at(*this, {spread, 0})));
    openCutBelow->run(engine::scaleTo(1s, units.fx, units.fy));
    openCutAbove->run(engine::scaleTo(1s, units.fx, units.fy));
    fingerBones[0]->run(engine::scaleTo(1s, units.fx, units.fy * bone1Height));
    fingerBones[1]->run(engine::scaleTo(1s, units.fx, units.fy * bone2Height));
    scheduleTimer("rendomsound", 1s);
    arrive(Step::BoneTap);
    return true;
}

bool Hand_Surgery::tapBone(Vec2 p) {
    if (!fingerBones[1]->boundingBox().contains(p)) return false;
    hint.stop();
    play("button_touch_Wood.mp3");
    stepCode = answered(Step::BoneTap);
    fingerBones[1]->run(engine::rotateTo(0.5s, 0));
    scheduleTimer("ToolBack_Sound", 1s);
    scheduleTimer("rendomsound", 1s);
    arrive(Step::Plate);
    return true;
}

bool Hand_Surgery::fixPlate(Vec2 p) {
    if (!placeOnMark({.tool = std::span(&plateUse, 1),
                      .mark = *plateZone[0],
                      .tip = plateZone[1],
                      .rest = at(*this, plateRests),
                      .height = hopHeight,
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(Step::PlateDone)},
                     p)) {
        return false;
    }
    scheduleTimer("Touchwood_Sound", 1s);
    run(orderAfter(1s, *plateUse, plateOrder));
    run(orderAfter(1s, *openCutAbove, cutRimOrder));
    run(orderAfter(1s, *fingerPartUse[0], part1Order));
    run(orderAfter(2s, *fingerPartUse[0], part1Order));
    run(orderAfter(2s, *magnifierInUse, magnifierViewOrder));
    run(orderAfter(2s, *toolPanel, panelOrder));
    for (engine::Sprite* tool : {magnifierThumb, magnifierUse, lensThumbs[0], lensThumbs[1], lensThumbs[2]})
        run(orderAfter(2s, *tool, magnifierToolsOrder));
    arrive(Step::Magnifier);
    scheduleTimer("Etc_Method", 1s);
    return true;
}

}  // namespace game
