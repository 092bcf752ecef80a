// The leg, second stretch: the scanner finds the crack through the x-ray window, the marker draws
// the line and the cutter opens it, the opener spreads the wound, the machine cutter cuts the
// bone twice, the wire is pushed in by three taps, two holes are drilled, and two screws are set
// and driven home.

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/director.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/screw_driver.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace leg;
using namespace std::chrono_literals;

constexpr Vec2 panelPick{404.4f, 131.6f};
constexpr Vec2 machinePick{379.2f, 134.3f};
constexpr Vec2 driverPick{337.2f, 205.5f};

// --- the scanner ---------------------------------------------------------------------------------

constexpr Vec2 crackAt{374.4f, 660.7f};
constexpr Vec2 scanSparkleBy{30, 0};

// --- the marker and the cutter ---------------------------------------------------------------------

struct LineCut {
    Vec2 fromFinger;
    const char* sound;
    // Also tells the strokes apart: drawLine takes Step::Cutter to mean that the marker is
    // drawing.
    Step next;
    Vec2 start;
    Vec2 end;
};
constexpr LineCut markerLine{{-100, -130}, "Pen.mp3", Step::Cutter, {470.4f, 766.2f}, {472.8f, 366.0f}};
constexpr LineCut cutterLine{
    {-120, -50}, "maker_knife_cut.mp3", Step::Opener, {548.0f, 731.9f}, {548.0f, 313.7f}};
// The thumbnail, the praise and the next tool in drawLine are timed at 3.5 s and 4 s to follow
// this stroke, so they have to move with it.
constexpr auto lineTime = 3s;

// --- the opener ----------------------------------------------------------------------------------

constexpr Vec2 openerTapHint{350, 849.1f};
constexpr Vec2 openerRestsAt{374.4f, 849.1f};
// The first two taps open the wound to 0.33 and 0.66 of the full width; the third sets the full
// width itself and leaves no remainder.
constexpr float openShare = 0.33f;

// --- the bone cut, the wire, the holes and the screws -------------------------------------------------

struct BonePass {
    // Where the target hand is moved once this pass has begun. The first entry sends it down to
    // the second cut, from about y 716 to y 417.
    Vec2 handTo;
    std::size_t line;
    // The first point is the start, the last the end, and the three between are passed through,
    // which makes the saw go to and fro.
    std::array<Vec2, 5> strokes;
};
constexpr std::array<BonePass, 2> bonePasses{{
    {{397.2f, 417.4f},
     1,
     {{{294.0f, 715.7f}, {438.6f, 722.9f}, {294.0f, 715.7f}, {438.6f, 722.9f}, {294.0f, 715.7f}}}},
    {{351.6f, 751.8f},
     0,
     {{{294.0f, 458.8f}, {415.8f, 465.1f}, {294.0f, 458.8f}, {415.8f, 465.1f}, {294.0f, 458.8f}}}},
}};
constexpr Vec2 boneSparkleBy{50, -80};
// Below zero, so the falling pieces leave the screen through its bottom edge.
constexpr float boneFall = -200;

constexpr Vec2 wireAt{391.2f, 573.3f};
constexpr Vec2 wireHintBy{-40, 0};
// Two pushes lower the wire from y 573.3 to 423.3 and then 273.3; the third tap lifts it by
// wireLift to 393.3 before it is replaced by the fixation.
constexpr float wirePush = 150;
constexpr float wireLift = 120;
constexpr int panelOverWound = 8;

constexpr Vec2 drillTip{-20, -150};
// Indexed by the hole that was met, while the screw and driver positions below are indexed by the
// screw's turn. Entry 0 is the upper one in each.
constexpr std::array<Vec2, 2> drillAt{{{424.8f, 818.5f}, {423.6f, 492.2f}}};
constexpr std::array<Vec2, 2> screwAt{{{369.6f, 687.8f}, {369.6f, 362.4f}}};
constexpr Vec2 driverFromFinger{-45, 0};
constexpr std::array<Vec2, 2> driverAt{{{400, 822.1f}, {400, 496.7f}}};

// --- the panel ----------------------------------------------------------------------------------

constexpr Vec2 onPanel{388.8f, 90};
constexpr Vec2 scannerOnPanel{388.8f, 100};
constexpr Vec2 holerOnPanel{388.8f, 111.8f};
constexpr Vec2 scannerHintStart{320, 74.8f};
constexpr Vec2 scannerHintEnd{397.2f, 602.1f};
constexpr Vec2 scannerTarget{367.2f, 667.9f};
constexpr Vec2 lineHintStart{294.0f, 84.7f};
constexpr Vec2 lineHintEnd{338.4f, 653.5f};
constexpr Vec2 lineTarget{397.2f, 708.5f};
constexpr Vec2 boneHintStart{276.0f, 57.7f};
constexpr Vec2 boneTarget{403.2f, 686.9f};
constexpr Vec2 holeHintStart{322.8f, 94.6f};
constexpr Vec2 wireHintEnd{332.4f, 558.9f};
constexpr Vec2 wireTarget{400.8f, 603.9f};
constexpr int overFixation = 10;

// The drag hint's end point, 60 left of a hole.
Vec2 leftOfHole(const L& s, std::size_t hole) { return s.holes[hole]->position() - Vec2{60, 0}; }

// The first screw is due, or its driver: the count of screws set and driven is below 2.
bool firstScrewDue(const L& s) { return s.itemCounter < 2; }

// The sound repeats, as the second argument asks, and its id isn't kept. It has to be ended by
// something that stops sounds without an id, such as stopSounds or a stroke that is silenced at
// its end.
void loopOnce(const char* file) { engine::Director::get().audio().play(file, true); }

// Scales a node sideways to `kx` in 0.5 s, keeping its height.
engine::Action widthTo(const engine::Node& n, float kx) { return engine::scaleTo(0.5s, kx, n.scaleY()); }

// Draws the line of `cut` with the tool: held by its end, it meets the target hand, runs from the
// line's start to its end and goes home.
bool drawLine(L& s, Vec2 p, const LineCut& cut) {
    if (!placeOnMark({.tool = std::span(&s.toolInUse, 1),
                      .mark = *s.targetHand,
                      .grip = at(s, cut.fromFinger),
                      .sound = "bubble_pop 2.mp3",
                      .markGoes = MarkGoes::Hidden,
                      .code = &s.stepCode,
                      .placed = code(cut.next)},
                     p)) {
        return false;
    }
    loopOnce(cut.sound);
    s.targetHand->stopAllActions();
    // Decides below which line is filled, which thumbnail returns and whether the marker's line is
    // worn away.
    const bool marking = cut.next == Step::Cutter;
    if (!marking) {
        // While the cutter opens the wound, the marker's line empties over the same three seconds,
        // so one replaces the other at the pace of the tool.
        s.markLine->setMidpoint({1, 0});
        s.markLine->run(engine::progressTo(lineTime, 0));
    }
    strokeLine(std::span(&s.toolInUse, 1), marking ? s.markLine : s.cutLine,
               {.from = at(s, cut.start),
                .to = at(s, cut.end),
                .along = lineTime,
                .backEase = engine::Ease::BackIn,
                .silencedAtEnd = true},
               s.toolHome);
    (marking ? s.markerThumb : s.cutterThumb)->run(showAfter(3.5s));
    praiseAt(s, s.markLine->position(), 3.5s);
    s.arm("ToolOut", 4s);
    return true;
}

// Shows the hole rings whose hole is still to be drilled.
void showPendingRings(L& s) {
    for (engine::Sprite* ring : s.holeRings) {
        if (spotMark.pending(*ring)) ring->setVisible(true);
    }
}

void hideRings(L& s) {
    for (engine::Sprite* ring : s.holeRings) ring->setVisible(false);
}

// The first hole whose ring shows (the screw or the driver is due there) and whose box `tool` meets.
std::optional<std::size_t> holeMet(const L& s, const engine::Node& tool) {
    for (std::size_t i = 0; i < s.holes.size(); ++i) {
        if (s.holeRings[i]->isVisible() && touches(tool, *s.holes[i])) return i;
    }
    return std::nullopt;
}

}  // namespace

// The lens is moved with the finger on each call, also while the target hasn't been met. Once it
// is, the machine and the lens are fixed on the crack, wait there together and go home by the same
// action.
bool LegSurgery::scanLeg(Vec2 p) {
    toolInUse->setRotation(0);
    xray.lens->setPosition(p);
    const Vec2 crack = at(*this, crackAt);
    const float k = units.scale();
    const Vec2 home = toolHome;
    // Shared by the machine and the lens, so both arrive at the same time and upright.
    const engine::Action homeTurning =
        engine::together(engine::moveTo(0.5s, home).eased(engine::Ease::BackIn), engine::rotateTo(0.5s, 0));
    // The machine's window stays on the crack while the machine pulses there.
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .tip = tipProbe,
                      .rest = crack,
                      .hop = 0s,
                      .landed = {engine::scaleTo(0.25s, 1.1f * k), engine::scaleTo(0.25s, k),
                                 engine::scaleTo(0.25s, 1.1f * k), engine::scaleTo(0.25s, k), stopSounds(),
                                 homeTurning, engine::hide()},
                      .sound = "targetDetected.mp3",
                      .soundLoops = true,
                      .markGoes = MarkGoes::Stays,
                      .code = &stepCode,
                      .placed = code(Step::Marker)},
                     p)) {
        return false;
    }
    // placeOnMark has put the machine on the crack; the lens was left at the finger and has to be
    // set there too, or the window would be off centre.
    xray.lens->setPosition(crack);
    // The one-second delay equals the machine's four pulses of 0.25 s each, so both leave
    // together. Half a second later they are home, which is when the thumbnail returns at 1.5 s.
    xray.lens->run(engine::sequence(engine::delay(1s), homeTurning, engine::hide()));
    scannerThumb->run(showAfter(1.5s));
    praiseAt(*this, targetHand->position() + scanSparkleBy, 1.5s);
    arm("ToolOut", 2s);
    return true;
}

bool LegSurgery::drawMark(Vec2 p) { return drawLine(*this, p, markerLine); }

bool LegSurgery::cutMark(Vec2 p) { return drawLine(*this, p, cutterLine); }

bool LegSurgery::placeOpener(Vec2 p) {
    // It stays where it lands, hidden, as the tap target of the opening; the placed opener shows.
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .rest = at(*this, openerRestsAt),
                      .hop = 0s,
                      .landed = {engine::jumpBy(0.5s, {0, 0}, 50 * units.fy, 1), engine::hide()},
                      .sound = "bubble_pop 2.mp3",
                      .markGoes = MarkGoes::Hidden,
                      .code = &stepCode,
                      .placed = code(Step::OpenerTaps)},
                     p)) {
        return false;
    }
    targetHand->stopAllActions();
    // Made once and then kept in the member, so a second placement reuses it. closeWound taps this
    // same sprite later in the scene.
    if (!placedOpener) placedOpener = addChild(engine::make<engine::Sprite>("KVTJ_iopner_use.png"), 2);
    placedOpener->setPosition(toolInUse->position());
    placedOpener->setScale(units.scale());
    placedOpener->setVisible(false);
    // The dragged opener hides at the end of its 0.5 s hop, and this one takes its place at that
    // moment.
    placedOpener->run(showAfter(0.5s));
    praiseAt(*this, toolInUse->position(), 0.5s);
    openAndHint(*this, Step::OpenerTaps, 0.7s);
    return true;
}

// The tap is tested on the hidden tool left behind by placeOpener. Two taps widen the parts by
// shares; the third opens them fully and calls for the bone cutter.
bool LegSurgery::tapOpener(Vec2 p) {
    const auto tapped = countTap(*this, *toolInUse, p, "put_sfx.mp3", Step::BoneCutter);
    if (!tapped) return false;
    const int c = *tapped;
    openerSqueezes(*this);
    const std::array<engine::Sprite*, 6> spreading{woundOpening, fullBone,        boneInjury,
                                                   rashPatch,    boneCutLines[0], boneCutLines[1]};
    const float fx = units.fx;
    if (c < 3) {
        openerTurn(*this, spreading, static_cast<float>(c) * openShare * fx, Step::OpenerTaps);
        // The skin injury narrows by the same shares as the wound widens: 0.67 and 0.34 remain
        // while the wound is at 0.33 and 0.66.
        injury->run(widthTo(*injury, 1 - static_cast<float>(c) * openShare));
        return true;
    }
    stopHint(*this);
    injury->run(engine::scaleTo(0.5s, 0));
    // Each part keeps its own height, as only the width is animated.
    for (engine::Sprite* part : spreading) part->run(widthTo(*part, fx));
    praiseAt(*this, fullBone->position(), 0.7s);
    arm("ToolCome", 1s);
    return true;
}

// Runs twice, once for each cut through the bone. Both passes play the same stroke with different
// points; the second one also lets the cut piece fall out and sets up the wire.
bool LegSurgery::cutBone(Vec2 p) {
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .sound = "cutter_1.mp3",
                      .soundLoops = true,
                      .markGoes = MarkGoes::Hidden,
                      .code = &stepCode,
                      .placed = code(Step::Wire)},
                     p)) {
        return false;
    }
    // Numbered from one; the count is set to zero when the cutter arrives on the panel.
    const int pass = ++itemCounter;
    targetHand->stopAllActions();
    secondChipParticle->run(engine::sequence(engine::show(), engine::delay(4s), engine::hide()));
    const BonePass& b = bonePasses[pass == 1 ? 0 : 1];
    // The mark was hidden when the tool met it, so it can be moved unseen to wait at the place of
    // the other cut.
    targetHand->setPosition(at(*this, b.handTo));
    bobAgain(*this);
    boneCutLines[b.line]->run(engine::fadeTo(4s, 255));
    std::array<Vec2, 3> through{};
    // Copies strokes 1 to 3, leaving out the first and last points, which are handed over as the
    // start and the end.
    for (std::size_t i = 0; i < through.size(); ++i) through[i] = at(*this, b.strokes[i + 1]);
    std::function<void()> atHome;
    // Placing the tool has already set Step::Wire. After the first pass the step goes back to
    // Step::BoneCutter, but not before the tool is home, so it can't be picked up in mid-flight;
    // after the second pass the step stays.
    if (pass == 1) atHome = [this] { stepCode = code(Step::BoneCutter); };
    strokeLine(std::span(&toolInUse, 1), nullptr,
               {.from = at(*this, b.strokes.front()),
                .to = at(*this, b.strokes.back()),
                .through = through,
                .backEase = engine::Ease::BackIn,
                .silencedAtEnd = true},
               toolHome, std::move(atHome));
    if (pass == 1) {
        arm("TouchMethod", 4.5s);
    } else {
        arm("ToolOut", 5s);
        // At four seconds, when the cut lines have finished fading in, the whole bone is exchanged
        // for the half bone. The loose piece and the injury fall at the same time, so the exchange
        // isn't noticed.
        after(*this, 4s, [this] {
            const float fallTo = at(*this, {0, boneFall}).y;
            boneInjury->run(spinAndFall(*boneInjury, fallTo));
            bonePiece->setVisible(true);
            bonePiece->run(spinAndFall(*boneInjury, fallTo));
            fullBone->setVisible(false);
            for (engine::Sprite* line : boneCutLines) line->setVisible(false);
            halfBone->setVisible(true);
        });
    }
    boneCutterThumb->run(showAfter(4.5s));
    praiseAt(*this, at(*this, b.strokes[0]) + boneSparkleBy, 4.5s);
    return true;
}

// Sets the wire on its mark and leaves it standing there as the target for the taps of tapWire.
bool LegSurgery::placeWire(Vec2 p) {
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .rest = at(*this, wireAt),
                      .hop = 0s,
                      .landed = {engine::jumpBy(0.5s, {0, 0}, 50 * units.fy, 1)},
                      .sound = "bubble_pop 2.mp3",
                      .markGoes = MarkGoes::Hidden,
                      .code = &stepCode,
                      .placed = code(Step::WireTaps)},
                     p)) {
        return false;
    }
    targetHand->stopAllActions();
    lowerBonePiece->run(showAfter(0.5s));
    // Raised above the wound, so that the wire is drawn behind the panel as it is pushed down.
    toolPanel->setLocalZOrder(panelOverWound);
    praiseAt(*this, toolInUse->position(), 0.5s);
    openAndHint(*this, Step::WireTaps, 0.7s);
    return true;
}

// Step::WireTaps holds for the first two taps. countTap is given no next step here, so the third
// tap sets it itself.
bool LegSurgery::tapWire(Vec2 p) {
    const auto tapped = countTap(*this, *toolInUse, p, "button_mathutaru_2.mp3");
    if (!tapped) return false;
    const int c = *tapped;
    hintHand->run(engine::sequence(engine::hide(), engine::delay(0.5s), engine::show()));
    if (c < 3) {
        // The second tap's hint points beside the wire where the first push left it.
        if (c == 2) stopHint(*this);
        // A relative move, so the second push starts where the first one ended.
        toolInUse->run(engine::moveBy(0.5s, {0, -wirePush * units.fy}));
        if (c == 2) {
            openAndHint(*this, Step::WireTaps, 0.5s);
        } else {
            openAndReplay(*this, 0.5s);
        }
        return true;
    }
    stepCode = code(Step::Holer);
    stopHint(*this);
    park(*hintHand, parked);
    // The wire rises and vanishes after half a second, and the finished fixation is shown at that
    // same moment.
    toolInUse->run(engine::sequence(engine::moveBy(0.5s, {0, wireLift * units.fy}), engine::hide()));
    metalFixation->run(showAfter(0.5s));
    praiseAt(*this, metalFixation->position(), 0.5s);
    arm("ToolCome", 1s);
    return true;
}

// The tip of the drill, not the finger, has to meet a hole. Either hole may be drilled first,
// since the one that was met picks the position and the ring.
bool LegSurgery::drillHole(Vec2 p) {
    toolInUse->setPosition(p);
    tipProbe->setPosition(p + at(*this, drillTip));
    // The marks are kept on the rings but the contact is tested on the holes, so both arrays must
    // stay in the same order.
    const auto i =
        firstPending(holeRings, spotMark, [this](std::size_t k) { return touches(*tipProbe, *holes[k]); });
    if (!i) return false;
    loopOnce("drill 2.mp3");
    // Leaving Step::Holer at once keeps the drill from being taken again while it works. After the
    // first hole the step is put back when the drill is home; after the second it stays.
    stepCode = code(Step::Screw);
    const bool last = ++itemCounter == 2;
    spotMark.markDone(*holeRings[*i]);
    hideRings(*this);
    holes[*i]->run(engine::fadeTo(3s, 255));
    toolInUse->setPosition(at(*this, drillAt[*i]));
    toolInUse->run(engine::forever(engine::animate({"KVTJ_iDrill_use1.png", "KVTJ_iDrill_use2.png"}, 0.2s)));
    std::vector<engine::Action> back{engine::delay(3s), stopSounds(), toolHomeAndHide(*this)};
    // The screws count on from this member, so it has to be zero before the first is set. It isn't
    // cleared when the screw arrives on the panel, because that happens for both screws and would
    // lose the place.
    back.push_back(last ? engine::call([this] { itemCounter = 0; })
                        : setCodeAfter(0s, stepCode, code(Step::Holer)));
    toolInUse->run(engine::sequence(std::move(back)));
    arm(last ? "ToolOut" : "TouchMethod", last ? 4s : 3.5s);
    holerThumb->run(showAfter(3.5s));
    praiseAt(*this, holes[*i]->position(), 3.5s);
    return true;
}

// Only a hole with its ring showing accepts the screw. The count goes to 1 for the first screw and
// to 3 for the second, as driving adds one in between.
bool LegSurgery::setScrew(Vec2 p) {
    toolInUse->setPosition(p);
    const auto i = holeMet(*this, *toolInUse);
    if (!i) return false;
    play("bubble_pop 2.mp3");
    stepCode = code(Step::Driver);
    const int c = ++itemCounter;
    engine::Sprite& ring = *holeRings[*i];
    ring.setVisible(false);
    // Hidden here and raised by 50, the ring is at its new height when the driver's pick-up shows
    // it again.
    ring.setPosition(ring.position() + Vec2{0, 50 * units.fy});
    // The screw is chosen by the count and not by the hole. The two agree because the pick-up
    // shows just the ring that belongs to the count.
    const std::size_t screw = c == 1 ? 0 : 1;
    toolInUse->setPosition(at(*this, screwAt[screw]));
    toolInUse->run(engine::sequence(engine::jumpBy(0.5s, {0, 0}, 50 * units.fy, 1), engine::hide()));
    // The carried screw disappears at the end of its half-second hop, and the fixed one appears in
    // its place.
    screws[screw]->run(showAfter(0.5s));
    praiseAt(*this, toolInUse->position(), 0.5s);
    arm("ToolCome", 1s);
    return true;
}

// Brings the count to 2 or 4. At 2 the step returns to Step::Screw for the second hole; at 4 the
// work on the bone is over and the rash pop-up is next.
bool LegSurgery::driveScrew(Vec2 p) {
    toolInUse->setPosition(p + at(*this, driverFromFinger));
    const auto i = holeMet(*this, *toolInUse);
    if (!i) return false;
    play("bubble_pop 2.mp3");
    const int c = ++itemCounter;
    holeRings[*i]->setVisible(false);
    const bool first = c == 2;
    stepCode = code(first ? Step::Screw : Step::RashPopup);
    toolInUse->setPosition(at(*this, driverAt[first ? 0 : 1]));
    toolInUse->run(engine::jumpBy(0.5s, {0, 0}, 50 * units.fy, 1));
    engine::Sprite& screw = *screws[first ? 0 : 1];
    // Set on the screw with a hop, the driver turns it home and goes back to the panel.
    turnScrew(
        {.driver = *toolInUse,
         .screw = screw,
         .screwFrames = {"KVTJ_iScrew1.png", "KVTJ_iScrew2.png", "KVTJ_iScrew3.png", "KVTJ_iScrew4.png"},
         .screwFrame = 0.25s,
         .sound = "Screw_Fitting.mp3",
         .press = 1s,
         .depth = 50 * units.fy,
         .driverFrames = {"KVTJ_Driver_use1qox.png", "KVTJ_Driver_use2qox.png", "KVTJ_Driver_use1qox.png",
                          "KVTJ_Driver_use2qox.png", "KVTJ_Driver_use1qox.png"},
         .driverFrame = 0.2s,
         .wait = 0.5s,
         .then = {toolHomeAndHide(*this)}});
    // Half a second of hop, one of turning and half a second of flight add up to the 2 s after
    // which the thumbnail returns.
    driverThumb->run(showAfter(2s));
    praiseAt(*this, screw.position(), 1.5s);
    arm("ToolOut", 2.5s);
    return true;
}

namespace {

/// The tools from the scanner to the driver: their pick-ups and drags, the opener's and wire's taps.
void toolRows(Rows& r, LegSurgery& s) {
    tool(r, s, Step::Scanner,
         {.thumb = s.scannerThumb,
          .letGo =
              [](L& s) {
                  // The lens is a node of its own, so a release has to send it home beside the
                  // machine, with the same time and easing.
                  s.xray.lens->run(
                      engine::together(engine::moveTo(0.5s, s.toolHome).eased(engine::Ease::BackIn),
                                       engine::rotateTo(0.5s, 0)));
                  L::afterRelease(s);
              },
          .then =
              [](L& s) {
                  loopOnce("x-ray.mp3");
                  takeTool(s, "x-ray_machine.png", panelPick, {0.5f, 0.5f});
                  // Set after takeTool, so that the thumbnail's place is the home that counts for
                  // the flights of both machine and lens.
                  s.toolHome = s.scannerThumb->position();
              },
          .loopEnd = steps::LoopEnd::AllSounds});
    steps::drag(r, Step::Scanner, &L::scanLeg);
    tool(r, s, Step::Marker,
         {.thumb = s.markerThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_iMarker_Use.png", panelPick, {0.5f, 0.5f});
          }});
    steps::drag(r, Step::Marker, &L::drawMark);
    tool(r, s, Step::Cutter,
         {.thumb = s.cutterThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_iCutter_use.png", panelPick, {0.5f, 0.5f});
          }});
    steps::drag(r, Step::Cutter, &L::cutMark);
    tool(r, s, Step::Opener,
         {.thumb = s.openerThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_iopner_use.png", panelPick, {0.5f, 0.5f});
          }});
    steps::drag(r, Step::Opener, &L::placeOpener);
    steps::tap(r, Step::OpenerTaps, &L::tapOpener);
    tool(r, s, Step::BoneCutter,
         {.thumb = s.boneCutterThumb,
          .shown = {s.targetHand, s.cutterBlade},
          .hideAtOnce = {s.targetHand, s.secondChipParticle},
          .then = [](L& s) {
              // The blade is a separate sprite that appears with this tool. The wire and the tools
              // after it hide it again.
              takeTool(s, "KVTJ_iMachin_up.png", machinePick, {0.5f, 0.5f});
              s.cutterBlade->setPicture("KVTJ_plate_Cutter.png");
          }});
    steps::drag(r, Step::BoneCutter, &L::cutBone);
    tool(r, s, Step::Wire,
         {.thumb = s.wireThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_imetal_use1.png", machinePick, {0.5f, 0.5f});
              s.cutterBlade->setVisible(false);
          }});
    steps::drag(r, Step::Wire, &L::placeWire);
    steps::tap(r, Step::WireTaps, &L::tapWire);
    tool(r, s, Step::Holer,
         {.thumb = s.holerThumb, .hideAtOnce = {s.holeRings.begin(), s.holeRings.end()}, .then = [](L& s) {
              takeTool(s, "KVTJ_iDrill_use1.png", machinePick, {0.2f, 0.9f}, 30);
              // The rings are shown on pick-up and hidden at once on release, so they are seen
              // just while the drill is in hand.
              showPendingRings(s);
              s.cutterBlade->setVisible(false);
          }});
    steps::drag(r, Step::Holer, &L::drillHole);
    tool(r, s, Step::Screw,
         {.thumb = s.screwThumb, .hideAtOnce = {s.holeRings.begin(), s.holeRings.end()}, .then = [](L& s) {
              takeTool(s, "KVTJ_iScrew1.png", machinePick, {0.2f, 0.9f});
              // The count is 0 for the first screw and 2 for the second, so this shows ring 0 and
              // then ring 1. holeMet then accepts no other hole.
              s.holeRings[s.itemCounter == 0 ? 0 : 1]->setVisible(true);
              s.cutterBlade->setVisible(false);
          }});
    steps::drag(r, Step::Screw, &L::setScrew);
    tool(r, s, Step::Driver,
         {.thumb = s.driverThumb, .hideAtOnce = {s.holeRings.begin(), s.holeRings.end()}, .then = [](L& s) {
              takeTool(s, "KVTJ_Driver_use1qox.png", driverPick, {0.2f, 0.9f}, 0, true);
              // The driver follows its screw, so the counts here are 1 and 3, again for ring 0 and
              // ring 1.
              s.holeRings[s.itemCounter == 1 ? 0 : 1]->setVisible(true);
              s.cutterBlade->setVisible(false);
          }});
    steps::drag(r, Step::Driver, &L::driveScrew);
}

/// The thumbnails' arrivals on the panel and the steps' hints.
void arrivalRows(Rows& r, LegSurgery& s) {
    comes(r, s, {.waiting = Step::Scanner, .thumb = s.scannerThumb, .to = scannerOnPanel, .also = [&s] {
                     s.itemCounter = 0;
                     pointTargetHand(s, at(s, scannerTarget) - Vec2{50, 0}, true, false);
                 }});
    dragHintOf(r, Step::Scanner, scannerHintStart, scannerHintEnd);
    // The marker and the cutter follow the same line, so they share the mark and the hint. The
    // function captures the scene alone; the loop's thumbnail is stored in the row itself.
    for (const auto& [step, thumb] :
         {std::pair{Step::Marker, s.markerThumb}, std::pair{Step::Cutter, s.cutterThumb}}) {
        comes(r, s, {.waiting = step, .thumb = thumb, .to = onPanel, .also = [&s] {
                         s.itemCounter = 0;
                         pointTargetHand(s, at(s, lineTarget), false, true);
                     }});
        dragHintOf(r, step, lineHintStart, lineHintEnd);
    }
    comes(r, s, {.waiting = Step::Opener, .thumb = s.openerThumb, .to = onPanel, .also = [&s] {
                     s.itemCounter = 0;
                     pointTargetHand(s, at(s, lineTarget) + Vec2{0, 100}, true, true);
                 }});
    // The hand is raised by 100 after conversion to the scene's units, so the hint's end is worked
    // out there as well and turned back into design units, which this hint expects.
    dragHintOf(r, Step::Opener, lineHintStart, designOf(s, at(s, lineHintEnd) + Vec2{0, 100}));
    comes(r, s, {.waiting = Step::BoneCutter, .thumb = s.boneCutterThumb, .to = onPanel, .also = [&s] {
                     s.itemCounter = 0;
                     pointTargetHand(s, at(s, boneTarget), true, true);
                 }});
    // The line's position is read once, when the table is built, and not when the hint appears.
    dragHintOf(r, Step::BoneCutter, boneHintStart, designOf(s, s.boneCutLines[1]->position() - Vec2{30, 0}));
    comes(r, s, {.waiting = Step::Wire, .thumb = s.wireThumb, .to = onPanel, .also = [&s] {
                     s.itemCounter = 0;
                     pointTargetHand(s, at(s, wireTarget), true, true);
                 }});
    dragHintOf(r, Step::Wire, holeHintStart, wireHintEnd);
    // The placed opener's taps, and the placed wire's, beside where it stands.
    tapHintOf(r, Step::OpenerTaps, openerTapHint);
    // Given as a function, unlike the fixed points above, because the first push moves the wire
    // and the next hint has to stand beside its new place.
    tapHintAt(r, Step::WireTaps, [&s] { return s.toolInUse->position() + wireHintBy; });
    // From the drill on, the hands and the tool in use draw over the fixed bone.
    auto overBone = [&s] {
        pointTargetHand(s, s.holes[0]->position() + Vec2{10, 70}, true, true);
        for (engine::Node* n : std::initializer_list<engine::Node*>{s.hintHand, s.targetHand, s.toolInUse}) {
            n->setLocalZOrder(overFixation);
        }
    };
    comes(r, s, {.waiting = Step::Holer, .thumb = s.holerThumb, .to = holerOnPanel, .also = [&s, overBone] {
                     s.itemCounter = 0;
                     overBone();
                     park(*s.wireThumb);
                 }});
    dragHintOf(r, Step::Holer, holeHintStart, designOf(s, leftOfHole(s, 0)));
    // The count is left alone here: the screw arrives once at 0 and once at 2, and the choice of
    // hole depends on it.
    comes(r, s, {.waiting = Step::Screw, .thumb = s.screwThumb, .to = onPanel, .also = [&s, overBone] {
                     overBone();
                     s.screwThumb->setVisible(true);
                 }});
    comes(r, s, {.waiting = Step::Driver, .thumb = s.driverThumb, .to = onPanel, .also = [&s] {
                     pointTargetHand(s, s.holes[0]->position() + Vec2{10, 70}, true, true);
                 }});
    // The screw and its driver go to the first hole, then to the second.
    for (const Step step : {Step::Screw, Step::Driver}) {
        // The two rows have opposite conditions, so exactly one applies at a time: the first at
        // counts 0 and 1, the second at 2 and 3.
        dragHintOf(r, step, holeHintStart, designOf(s, leftOfHole(s, 0)), [&s] { return firstScrewDue(s); });
        dragHintOf(r, step, holeHintStart, designOf(s, leftOfHole(s, 1)), [&s] { return !firstScrewDue(s); });
    }
}

}  // namespace

// The pick-ups and drags go in first, then the arrivals and hints. The rows refer to the scene,
// which has to outlive them.
leg::Rows leg::scannerToScrews(LegSurgery& s) {
    Rows r;
    toolRows(r, s);
    arrivalRows(r, s);
    return r;
}

}  // namespace game
