// The back, first stretch: the tweezers lift four stones off the back, the tissue rubs away
// three spots of dust, a syringe injects three pimples, and the x-ray machine finds the spine.
// Each job ends on the very move that finishes it, so a finger lifted at once leaves nothing
// half done and no tool in the air.

#include <array>
#include <span>
#include <utility>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/syringe.h"
#include "scenes/common/taking.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/common/xray_window.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

// --- the stones -----------------------------------------------------------------------------------

// From the tweezers on the panel to the first stone.
constexpr Vec2 firstHintStart{444.0f, 58.6f};
constexpr Vec2 firstHintEnd{318.0f, 426.4f};
// Where the tweezers hop so that their tip grips stone k; only the fourth stone hurts.
constexpr std::array<TakeSpot, 4> stoneGrips{{
    {{404.4f, 465.1f}, false},
    {{645.6f, 622.0f}, false},
    {{542.4f, 733.7f}, false},
    {{615.6f, 384.9f}, true},
}};
constexpr std::array<const char*, 4> stoneBursts{"Plucker1_Particle", "Plucker2_Particle",
                                                 "Plucker3_Particle", "Plucker4_Particle"};
constexpr Vec2 tissueHintStart{414.0f, 58.6f};
constexpr Vec2 tissueHintEnd{423.6f, 472.3f};

// --- the dust -------------------------------------------------------------------------------------

constexpr float dustWipe = 2.94f;
constexpr float dustBurstScale = 0.5f;
constexpr std::array<Cleared, 3> dustCleared{{
    {0, {166.8f, 736.5f}},
    {1, {273.6f, 415.5f}},
    {2, {495.6f, 630.1f}},
}};
constexpr Vec2 pimpleHintStart{420.0f, 61.3f};
constexpr Vec2 pimpleHintEnd{304.8f, 315.5f};

// --- the pimples ----------------------------------------------------------------------------------

constexpr Vec2 syringeTip{-95, -50};
constexpr std::array<Vec2, 3> needlePoints{{{387.6f, 610.3f}, {624.0f, 553.5f}, {375.6f, 415.5f}}};
constexpr std::array<const char*, 3> pimpleBursts{"Pimple1_Particle", "Pimple2_Particle", "Pimple3_Particle"};
constexpr float syringeHop = 100;
constexpr Vec2 xrayHintStart{414.0f, 58.6f};
constexpr Vec2 xrayHintEnd{423.6f, 472.3f};

// --- the x-ray ------------------------------------------------------------------------------------

constexpr Vec2 spinePlace{390.0f, 555.3f};
constexpr Vec2 anaesthesiaHintStart{393.6f, 61.3f};
constexpr Vec2 anaesthesiaHintEnd{516.0f, 536.3f};

RubJob dustJob(Back_Surgery& s) {
    return {.frames = std::span<engine::Sprite* const>(&s.tissueUse, 1),
            .tip = *s.tissueProbe,
            .items = s.dustSpots,
            .step = wipeClean(dustWipe),
            .bar = *s.dustBar,
            .loop = s.towelLoop,
            .pointers = s.dustPointers,
            .cleared = dustCleared,
            .burstScale = dustBurstScale};
}

// The fourth stone is out: the tweezers leave, the bar and the tissue come, the dust is pointed at.
void stonesEnd(Back_Surgery& s) {
    for (int& flag : s.stoneFlags) flag = ItemClosed;
    s.stepCode = code(BackStep::StonesDone);
    s.tweezersThumb->run(toolDeparture(2.2s));
    for (engine::Sprite* stone : s.carriedStones) stone->run(toolDeparture(2.2s));
    s.arrive(BackStep::Dust);
    s.scheduleTimer("Etc_Method", 2s);
    s.run(setCodeAfter(2.5s, s.stepCode, code(BackStep::StonesDone)));
}

// The third pimple is injected: the syringe leaves and the x-ray machine comes.
void pimplesEnd(Back_Surgery& s) {
    s.pimpleFlags[2] = ItemClosed;
    s.stepCode = code(BackStep::PimplesDone);
    s.pimpleSyringeThumb->run(toolDeparture(2.6s));
    s.arrive(BackStep::Xray);
}

}  // namespace

back::Rows back::stonesAndXray(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    // The tweezers rise as the level opens, and the first hint starts as they rise.
    std::vector<steps::Cue> rise;
    for (engine::Sprite* ring : s.stoneRings) rise.push_back({ring, engine::show()});
    rise.push_back({s.tweezersThumb, riseOntoPanel(0s, s.units.fy)});
    steps::opening(r, BackStep::Stones, std::move(rise), 1s,
                   [&s] { s.scheduleTimer("ToolCome_Sound", 0.01s); });
    steps::dragHint(r, BackStep::Stones, {firstHintStart, firstHintEnd});
    // The tissue rises as the tweezers leave with the last stone; the dust is pointed at.
    steps::ArrivalRow dust{
        .waiting = code(BackStep::Dust),
        .cues = {{s.progressFrame, barIn(3.2s)}, {s.tissueThumb, riseOntoPanel(3.2s, s.units.fy)}},
        .hintAt = 4.1s,
        .dueAt = 4.2s,
        .then = [&s] { toolChangeSounds(s, 2.2s, 3.2s); }};
    for (engine::Sprite* pointer : s.dustPointers) dust.cues.push_back({pointer, showAfter(4.2s)});
    r.arrivals.push_back(std::move(dust));
    steps::dragHint(r, BackStep::Dust, {tissueHintStart, tissueHintEnd});
    steps::ArrivalRow pimples{.waiting = code(BackStep::Pimples), .hintAt = 3s, .dueAt = 3.1s};
    for (engine::Sprite* ring : s.pimpleRings) pimples.cues.push_back({ring, showAfter(3s)});
    pimples.cues.push_back({s.pimpleSyringeThumb, toolArrival(2s)});
    r.arrivals.push_back(std::move(pimples));
    steps::dragHint(r, BackStep::Pimples, {pimpleHintStart, pimpleHintEnd});
    r.arrivals.push_back({.waiting = code(BackStep::Xray),
                          .cues = {{s.xrayMachine, toolArrival(3.6s)}},
                          .hintAt = 4.6s,
                          .dueAt = 4.7s,
                          .then = [&s] { toolChangeSounds(s, 2.6s, 3.6s); }});
    steps::dragHint(r, BackStep::Xray, {xrayHintStart, xrayHintEnd});
    r.arrivals.push_back({.waiting = code(BackStep::Anaesthesia),
                          .cues = {{s.anaesthesiaThumb, toolArrival(3s)}, {s.anaesthesiaRing, showAfter(4s)}},
                          .hintAt = 4s,
                          .dueAt = 4.1s});
    steps::dragHint(r, BackStep::Anaesthesia, {anaesthesiaHintStart, anaesthesiaHintEnd});
    tool(r, BackStep::Stones,
         {.thumb = s.tweezersThumb,
          .shown = {s.tweezersUse[0]},
          .frames = allOf(s.tweezersUse),
          .caught = allOf(s.tweezersUse)});
    drag(r, BackStep::Stones, &B::liftStone);
    tool(r, BackStep::Dust,
         {.thumb = s.tissueThumb,
          .shown = {s.tissueUse},
          .frames = {s.tissueUse},
          .caught = {s.tissueUse},
          .thumbStays = true,
          .loop = &B::towelLoop,
          .loopFile = "towel.mp3"});
    drag(r, BackStep::Dust, &B::rubDust);
    everyMove(r, &B::checkDust);
    // Let go early, only the first frame flies home; the others are hidden where they are.
    tool(r, BackStep::Pimples,
         {.thumb = s.pimpleSyringeThumb,
          .shown = {s.pimpleSyringeUse[0]},
          .frames = {s.pimpleSyringeUse[0]},
          .caught = allOf(s.pimpleSyringeUse)});
    drag(r, BackStep::Pimples, &B::injectPimple);
    own(r, BackStep::Xray, s.xrayMachine, true, {s.xrayMachine, s.windowStencil});
    drag(r, BackStep::Xray, &B::findSpine);
    return r;
}

bool Back_Surgery::liftStone(Vec2 p) {
    const TakingJob job{tweezersUse, *tweezersProbe, stoneRings, stones, stoneFlags, stoneGrips};
    const auto hit = takeFirst(*this, job, p, toolHome, units);
    if (!hit) return false;
    hint.stop();
    stepCode = code(BackStep::StoneLifting);
    tweezersThumb->run(showAfter(2s));
    // The tweezers are free again only if the job is still open by then.
    run(reopenAfter(2.1s, stepCode, code(BackStep::StoneLifting), code(BackStep::Stones)));
    scheduleTimer(stoneBursts[*hit], 2s);
    if (allTaken(stoneFlags)) stonesEnd(*this);
    return true;
}

bool Back_Surgery::rubDust(Vec2 p) {
    rub(dustJob(*this), p, units);
    return false;
}

bool Back_Surgery::checkDust(Vec2) {
    const RubJob job = dustJob(*this);
    if (!back::checkRubbed(*this, job)) return false;
    stepCode = code(BackStep::DustDone);
    endRub(job);
    tissueUse->run(engine::sequence(engine::moveTo(1s, toolHome), engine::hide()));
    tissueThumb->run(toolDeparture(1s));
    progressFrame->run(barOut());
    dustBar->run(barOut());
    arrive(BackStep::Pimples);
    scheduleTimer("Etc_Method", 0.3s);
    return false;
}

bool Back_Surgery::injectPimple(Vec2 p) {
    followFinger(pimpleSyringeUse, *pimpleSyringeProbe, p, units.at(syringeTip.x, syringeTip.y));
    const auto hit = firstTouched(*pimpleSyringeProbe, pimpleRings, pimpleFlags);
    if (!hit) return false;
    const std::size_t k = *hit;
    pimpleFlags[k] = ItemTaken;
    stepCode = code(BackStep::PimpleInjecting);
    hint.stop();
    play("open_the_popup.mp3");
    parkRing(*pimpleRings[k]);
    scheduleTimer("Injection_Sound", 0.5s);
    // The plunger goes in: the four frames take turns on the pimple, then carry the syringe home.
    jabFrames(
        pimpleSyringeUse,
        {.needle = units.at(needlePoints[k].x, needlePoints[k].y), .home = toolHome, .hop = syringeHop});
    pimples[k]->run(engine::sequence(engine::delay(0.5s), engine::scaleTo(1s, 0)));
    pimpleSyringeThumb->run(showAfter(2.5s));
    run(reopenAfter(2.5s, stepCode, code(BackStep::PimpleInjecting), code(BackStep::Pimples)));
    scheduleTimer(pimpleBursts[k], 2s);
    if (allTaken(pimpleFlags)) pimplesEnd(*this);
    return true;
}

bool Back_Surgery::findSpine(Vec2 p) {
    const XrayScan scan{
        .lens = *windowStencil, .machine = *xrayMachine, .probe = *xrayProbe, .target = *spineZone};
    if (!scan.over(p)) return false;
    stepCode = code(BackStep::XrayDone);
    scan.found(at(*this, spinePlace), at(*this, parked));
    xrayMachine->run(engine::sequence(engine::delay(1s), engine::moveTo(1s, toolHome), toolDeparture()));
    arrive(BackStep::Anaesthesia);
    scheduleTimer("Etc_Method", 1s);
    return true;
}

}  // namespace game
