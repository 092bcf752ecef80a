// The front of the hand, the dressings: four band-aids go onto their wounds, each dressed with a
// pattern from the chooser, and heal under the clock until the ice bag comes; later the wound that
// held the stone waits for its tap, gives up its stone in a pop-up, takes cream and a plaster of its own, and
// heals until the x-ray machine comes.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/design_chooser.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/band_aids.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;
using engine::Ease;

DesignChooser frontChooser(const Hand_Surgery& s) {
    return {s.frontChooserBackdrop, s.frontChooserPanel, s.frontChooserDesigns, s.units};
}

// The stone wound's chooser has no backdrop of its own: it shows the front chooser's.
DesignChooser woundChooser(const Hand_Surgery& s) {
    return {s.frontChooserBackdrop, s.woundChooserPanel, s.woundChooserDesigns, s.units};
}

// --- the four band-aids -------------------------------------------------------------------------

constexpr std::array<BandAidStep, 4> bandAids{{
    {Step::BandAid1, Step::Chooser1, {225.599f, 456.113f}, {404.399f, 271.324f}},
    {Step::BandAid2, Step::Chooser2, {369.599f, 306.479f}, {590.399f, 351.549f}},
    {Step::BandAid3, Step::Chooser3, {556.799f, 389.409f}, {547.199f, 771.606f}},
    {Step::BandAid4, Step::Chooser4, {547.199f, 771.606f}, {}},
}};

// After the pattern of a group's last plaster: the clock, then the plasters come off one by one.
constexpr std::array<engine::Seconds, 4> plasterFallsAt{13s, 12.5s, 12s, 11.5s};  // plaster 1 to 4
constexpr engine::Seconds plastersOff = 11.5s;

// --- the stone wound ----------------------------------------------------------------------------

struct StoneTap {
    Step waiting;
    Vec2 to;   // where the stone jumps
    Vec2 tap;  // the next tap hint
};
constexpr std::array<StoneTap, 4> stoneTaps{{
    {Step::PopupStone1, {211.199f, 272.225f}, {195.599f, 351.549f}},
    {Step::PopupStone2, {475.199f, 368.676f}, {469.199f, 444.394f}},
    {Step::PopupStone3, {545.999f, 611.155f}, {538.799f, 688.676f}},
    {Step::PopupStone4, {290.399f, 809.465f}, {283.199f, 882.479f}},
}};
constexpr Vec2 stoneWoundTap{421.199f, 492.169f};
constexpr Vec2 firstStoneTap{383.999f, 184.789f};
// The tap that follows tap i: the next in the table, and the fifth, which takes the stone out,
// after the last.
constexpr Step nextStoneTap(std::size_t i) {
    return i + 1 < stoneTaps.size() ? stoneTaps[i + 1].waiting : Step::PopupStone5;
}
constexpr Vec2 stoneOutAtTheTop{374.399f, 1124};
constexpr Vec2 stoneThrownBy{150, -800};
constexpr float stoneThrowHeight = 300;
constexpr float stoneTurns = 720;
constexpr Vec2 woundCreamHintStart{433.199f, 51.381f};
constexpr Vec2 woundCreamHintEnd{446.399f, 428.169f};

constexpr Vec2 woundTubeTip{-130, 90};
constexpr Vec2 woundTubeLands{514.799f, 364.169f};
constexpr Vec2 woundTubeStroke{120, 0};
constexpr engine::Seconds woundChooserOpens = 4s;

// The band-aid whose `which` code, moved on by `offset`, the step code holds.
const BandAidStep* bandAidDue(int stepCode, Step BandAidStep::*which, int offset) {
    for (const BandAidStep& b : bandAids) {
        if (stepCode == code(b.*which) + offset) return &b;
    }
    return nullptr;
}

std::size_t indexOf(const BandAidStep& b) { return static_cast<std::size_t>(&b - bandAids.data()); }

// The last band-aid's pattern: the four plasters heal under the clock, come off, and the ice bag
// rises for its tap.
void bandAidsHeal(Hand_Surgery& s) {
    s.runHealingClock();
    for (std::size_t k = 0; k < s.plasterSets.size(); ++k)
        s.plasterSets[k][k]->run(plasterFalls(plasterFallsAt[k], s.units));
    s.scheduleTimer("ToolBack_Sound", engine::TimerPlan{0.5s, 3, plastersOff});
    s.arrive(Step::IceBag);
}

BandAidGroup frontGroup(const Hand_Surgery& s) {
    return {bandAids,      s.frontBandAids, s.bandaidRings, s.bandaidWounds,
            s.plasterSets, frontChooser(s), bandAidsHeal};
}

}  // namespace

hand::Rows hand::plasters(Hand_Surgery& s) {
    using H = Hand_Surgery;
    Rows r;
    // 2900 means band-aid 2 until it is on its wound, and the ice bag after.
    auto bandAid2Due = [&s] { return !s.bandAidOnWound[1]; };
    // Both jabs given, the syringe leaves and the wound with the stone waits for a tap.
    r.arrivals.push_back({.waiting = code(Step::StoneWoundTap),
                          .cues = {{s.injectionThumb, toolDeparture(2.6s)}},
                          .hintAt = 3.6s,
                          .dueAt = 3.7s});
    r.hints.push_back(
        {.waiting = code(Step::StoneWoundTap), .start = stoneWoundTap, .kind = steps::HintRow::Kind::Tap});
    // The hints and due times of the steps this stretch brings.
    r.arrivals.push_back({.waiting = code(Step::PopupStone1), .hintAt = 1s, .dueAt = 1.1s});
    r.hints.push_back(
        {.waiting = code(Step::PopupStone1), .start = firstStoneTap, .kind = steps::HintRow::Kind::Tap});
    bandAidArrivals(r, s, frontGroup(s), bandAid2Due);
    // Each tap on the pop-up's stone moves it on and points at the next tap.
    for (std::size_t i = 0; i < stoneTaps.size(); ++i) {
        const Step next = nextStoneTap(i);
        r.arrivals.push_back({.waiting = code(next), .hintAt = 0.5s, .dueAt = 0.6s});
        r.hints.push_back(
            {.waiting = code(next), .start = stoneTaps[i].tap, .kind = steps::HintRow::Kind::Tap});
    }
    // The stone is out: the cream tube comes for the wound, then the wound's chooser.
    r.arrivals.push_back({.waiting = code(Step::StoneWoundCream),
                          .cues = {{s.creamTubeThumb, toolArrival(3s)}, {s.stoneWoundRing, showAfter(4s)}},
                          .hintAt = 4s,
                          .dueAt = 4.1s});
    r.hints.push_back(
        {.waiting = code(Step::StoneWoundCream), .start = woundCreamHintStart, .end = woundCreamHintEnd});
    r.arrivals.push_back({.waiting = code(Step::StoneWoundChooser), .dueAt = 6.1s});
    own(r, Step::BandAid1, s.frontBandAids[0]);
    // 2900 comes back for the ice bag, when band-aid 2 lies hidden on its wound.
    own(r, Step::BandAid2, s.frontBandAids[1]);
    r.pickUps.back().also = [](const H& h) { return !h.bandAidOnWound[1]; };
    own(r, Step::BandAid3, s.frontBandAids[2]);
    own(r, Step::BandAid4, s.frontBandAids[3]);
    tap(r, Step::Chooser1, &H::chooseBandAidDesign);
    tap(r, Step::Chooser2, &H::chooseBandAidDesign);
    tap(r, Step::Chooser3, &H::chooseBandAidDesign);
    tap(r, Step::Chooser4, &H::chooseBandAidDesign);
    drag(r, Step::BandAid1, &H::placeBandAid);
    drag(r, Step::BandAid2, &H::placeBandAid);
    drag(r, Step::BandAid3, &H::placeBandAid);
    drag(r, Step::BandAid4, &H::placeBandAid);
    // The stone wound, after the ice and the injection.
    tool(r, Step::StoneWoundCream,
         {.thumb = s.creamTubeThumb, .shown = {s.creamTubeUse}, .frames = {s.creamTubeUse}});
    tap(r, Step::StoneWoundTap, &H::openStonePopup);
    tap(r, Step::PopupStone1, &H::tapPopupStone);
    tap(r, Step::PopupStone2, &H::tapPopupStone);
    tap(r, Step::PopupStone3, &H::tapPopupStone);
    tap(r, Step::PopupStone4, &H::tapPopupStone);
    tap(r, Step::PopupStone5, &H::tapPopupStone);
    tap(r, Step::StoneWoundChooser, &H::chooseStoneWoundDesign);
    drag(r, Step::StoneWoundCream, &H::creamStoneWound);
    return r;
}

bool Hand_Surgery::placeBandAid(Vec2 p) {
    const BandAidStep* due = bandAidDue(stepCode, &BandAidStep::waiting, 1);
    if (!due) return false;
    const std::size_t k = indexOf(*due);
    if (!hand::placeBandAid(*this, frontGroup(*this), k, p)) return false;
    bandAidOnWound[k] = true;
    return true;
}

bool Hand_Surgery::chooseBandAidDesign(Vec2 p) {
    const BandAidStep* due = bandAidDue(stepCode, &BandAidStep::chooser, 0);
    return due && hand::chooseBandAidDesign(*this, frontGroup(*this), indexOf(*due), p);
}

bool Hand_Surgery::openStonePopup(Vec2 p) {
    if (!stoneWound->boundingBox().contains(p)) return false;
    stepCode = answered(Step::StoneWoundTap);
    hint.stop();
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    stoneLayer->run(engine::scaleTo(1s, 1));
    arrive(Step::PopupStone1);
    return true;
}

bool Hand_Surgery::tapPopupStone(Vec2 p) {
    if (!stonePopupStone->boundingBox().contains(p)) return false;
    const DesignUnits& u = units;
    const int waiting = stepCode;
    stepCode = waiting + 1;
    hint.stop();
    play("button_touch123.mp3");
    play("Pachhu_gayu.mp3");
    for (std::size_t i = 0; i < stoneTaps.size(); ++i) {
        const StoneTap& tap = stoneTaps[i];
        if (waiting != code(tap.waiting)) continue;
        stonePopupStone->run(engine::moveTo(0.5s, u.at(tap.to.x, tap.to.y)).eased(Ease::BackOut));
        scheduleTimer("rendomsound", 0.5s);
        arrive(nextStoneTap(i));
        return true;
    }
    // The fifth tap: the stone leaves over the top and is thrown away in the hand.
    stonePopupStone->run(
        engine::moveTo(1s, u.at(stoneOutAtTheTop.x, stoneOutAtTheTop.y)).eased(Ease::BackOut));
    stoneLayer->run(hideAfter(1s));
    stoneInHand->run(engine::sequence(
        showAfter(2s),
        engine::together(engine::jumpBy(1s, u.at(stoneThrownBy.x, stoneThrownBy.y), stoneThrowHeight, 1),
                         engine::rotateBy(1s, stoneTurns))));
    scheduleTimer("ToolBack_Sound", 2s);
    scheduleTimer("rendomsound", 0.5s);
    scheduleTimer("Etc_Method", 3s);
    arrive(Step::StoneWoundCream);
    return true;
}

bool Hand_Surgery::creamStoneWound(Vec2 p) {
    const DesignUnits& u = units;
    // The tube hops onto the wound, strokes its cream across it and goes home.
    if (!placeOnMark(
            {.tool = std::span(&creamTubeUse, 1),
             .mark = *stoneWoundRing,
             .tip = stoneWoundCreamTip,
             .tipOffset = u.at(woundTubeTip.x, woundTubeTip.y),
             .rest = u.at(woundTubeLands.x, woundTubeLands.y),
             .hop = 0.5s,
             .height = hopHeight,
             .landed = {engine::moveBy(2s, u.at(woundTubeStroke.x, woundTubeStroke.y)), backHome(toolHome)},
             .hint = &hint,
             .code = &stepCode,
             .placed = busy(Step::StoneWoundCream)},
            p)) {
        return false;
    }
    stoneWoundCreams[0]->run(engine::sequence(engine::delay(0.5s), engine::fadeIn(1s)));
    stoneWoundCreams[1]->run(engine::sequence(engine::delay(1.5s), engine::fadeIn(1s)));
    creamTubeThumb->run(toolDeparture(3s, true));
    scheduleTimer("Cream_Sound", engine::TimerPlan{1s, 1, 0.5s});
    woundChooser(*this).open(woundChooserOpens);
    toolChangeSounds(*this, 5s, 4s);
    scheduleTimer("rendomsound", 2.5s);
    arrive(Step::StoneWoundChooser);
    return true;
}

bool Hand_Surgery::chooseStoneWoundDesign(Vec2 p) {
    const DesignChooser chooser = woundChooser(*this);
    const auto design = chooser.designAt(p);
    if (!design) return false;
    stepCode = answered(Step::StoneWoundChooser);
    hint.stop();
    play("button_touch_Wood.mp3");
    chooser.close();
    // The wound and its cream go at once, under the plaster to come.
    stoneWound->setVisible(false);
    for (engine::Sprite* cream : stoneWoundCreams) cream->run(engine::fadeOut(0.01s));
    engine::Sprite& plaster = *stoneWoundPlasters[0];
    dressPlaster(plaster, plasterPicture(*design), units);
    run(soundAfter(2s, "paper-rip.mp3"));
    runHealingClock();
    plaster.run(plasterFalls(plastersOff, units));
    scheduleTimer("ToolBack_Sound", plastersOff);
    arrive(Step::XRay);
    return true;
}

}  // namespace game
