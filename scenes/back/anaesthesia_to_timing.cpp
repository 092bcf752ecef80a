// The back, second stretch: the anaesthesia, the gel rubbed in while the healing clock runs, the
// marker's line and the cut along it, the cotton on the blood, the stand that holds the cut, and
// the first timing game, whose win spreads the cut open.

#include <array>
#include <span>
#include <utility>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/syringe.h"
#include "scenes/common/timing_game.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

// Where the needle's tip lies from the finger, in design points: 95 to the left and 50 down.
// `units.at` scales it to the screen at use.
constexpr Vec2 syringeTip{-95, -50};
constexpr Vec2 anaesthesiaNeedle{565.2f, 610.3f};
// Shared by the syringe's jab, both pens' strokes and the stand's landing, so a change here shows
// in all four.
constexpr float hopHeight = 100;
constexpr Vec2 gelHintStart{416.4f, 58.6f};
constexpr Vec2 gelHintEnd{406.8f, 497.6f};

// Handed to the rub job as it stands, unlike `syringeTip`: `rub` gets the design units beside the
// job.
constexpr Vec2 gelTip{-95, 0};
// Added to the first coat's opacity at each counted rub, so ten rubs make it 30 of 255 stronger.
constexpr int gelCoatRise = 3;
// Both limits are percentages of the gel bar and belong to the upper coat: at exactly 35 the
// second coat shows, at exactly 70 the third.
constexpr float secondCoatAt = 35;
constexpr float thirdCoatAt = 70;
// The clock shows as the tube has gone home, while the coats fade.
constexpr engine::Seconds clockWait = 1s;
constexpr Vec2 markerHintStart{436.8f, 60.4f};
constexpr Vec2 markerHintEnd{414.0f, 735.5f};

constexpr Vec2 markerTip{-60, -90};
// The hop, the line and the way back add up to 0.5 + 2 + 0.25 = 2.75 s, the wait after which
// `drawMarkerLine` shows the thumbnail again. Change these times and that wait together.
constexpr LineStroke markerStroke{.from = {462.0f, 858.1f},
                                  .to = {460.8f, 404.7f},
                                  .along = 2s,
                                  .back = 0.25s,
                                  .hop = hopHeight,
                                  .hopTime = 0.5s};
constexpr Vec2 cutterHintStart{410.4f, 56.8f};
constexpr Vec2 cutterHintEnd{412.8f, 726.5f};

constexpr Vec2 cutterTip{-80, -90};
// Timed like the marker's stroke. `cutAlongLine` relies on it: the marker's line starts to shrink
// after the 0.5 s hop and is gone 2 s later, as the cut reaches its end.
constexpr LineStroke cutStroke{.from = {498.0f, 862.6f},
                               .to = {494.4f, 426.4f},
                               .along = 2s,
                               .back = 0.25s,
                               .hop = hopHeight,
                               .hopTime = 0.5s,
                               .lineHides = true};
// A pen of one frame whose probe, `tip` from the finger, meets its ring, and the line it draws.
struct Pen {
    // Pointers to members, not to sprites, let the two pens be compile-time constants: the sprites
    // are looked up in the surgery handed to `drawsItsLine`, after they have been built.
    engine::Sprite* Back_Surgery::*tool;
    engine::Sprite* Back_Surgery::*probe;
    Vec2 tip;
    engine::Sprite* Back_Surgery::*ring;
    BackStep done;  // written at the hit
    engine::ProgressBar* Back_Surgery::*line;
    LineStroke stroke;  // in design points
};
using B = Back_Surgery;
constexpr Pen marker{.tool = &B::markerUse,
                     .probe = &B::markerProbe,
                     .tip = markerTip,
                     .ring = &B::markerRing,
                     .done = BackStep::MarkerDone,
                     .line = &B::markerLine,
                     .stroke = markerStroke};
constexpr Pen cutter{.tool = &B::cutterUse,
                     .probe = &B::cutterProbe,
                     .tip = cutterTip,
                     .ring = &B::cutterRing,
                     .done = BackStep::CutterDone,
                     .line = &B::cutLine,
                     .stroke = cutStroke};

// The pen on its ring: the hint goes, the ring is parked, the step is done and the pen draws its
// line and goes home.
bool drawsItsLine(Back_Surgery& s, Vec2 p, const Pen& pen) {
    // The helpers take a span of frames. A pen has one, so the surgery's own member serves as an
    // array of one entry, and no copy has to be kept alive.
    engine::Sprite* const* tool = &(s.*pen.tool);
    if (!placeOnMark({.tool = std::span(tool, 1),
                      .mark = *(s.*pen.ring),
                      .tip = s.*pen.probe,
                      .tipOffset = s.units.at(pen.tip.x, pen.tip.y),
                      .hint = &s.hint,
                      .code = &s.stepCode,
                      .placed = code(pen.done)},
                     p)) {
        return false;
    }
    // A copy, since the pen is a shared constant in design points. Its two ends are turned into
    // screen points here, at the time of the stroke.
    LineStroke stroke = pen.stroke;
    stroke.from = at(s, stroke.from);
    stroke.to = at(s, stroke.to);
    strokeLine(std::span(tool, 1), s.*pen.line, stroke, s.toolHome);
    return true;
}

constexpr Vec2 cottonHintStart{410.4f, 56.8f};
constexpr Vec2 cottonHintEnd{403.2f, 408.3f};

constexpr Vec2 cottonTip{-95, 0};
constexpr float bloodWipe = 2.94f;
constexpr std::array<Cleared, 3> bloodCleared{{
    {0, {374.4f, 432.7f}},
    {1, {397.2f, 516.5f}},
    {2, {398.4f, 664.3f}},
}};
constexpr Vec2 standHintStart{386.4f, 65.8f};
constexpr Vec2 standHintEnd{415.2f, 512.0f};

constexpr Vec2 standPlace{435.2f, 523.7f};
constexpr Vec2 timingTap{390.0f, 620.2f};

// Both ends of the band win; so does every height between them.
constexpr WinBand timingBand{452, 574};
// Each side part moves this far, one left and one right, so the gap between them widens by 220
// design points.
constexpr float cutSpread = 110;
constexpr Vec2 openedBackTap{380.4f, 571.5f};

// Built anew at each call, so it carries the loop's number as the last pick-up left it. `rubBlood`
// and `checkBlood` both use it, which keeps the wiping and the check on the same spots, bar and
// pointers.
RubJob bloodJob(Back_Surgery& s) {
    return {.frames = std::span<engine::Sprite* const>(&s.cottonUse, 1),
            .tip = *s.cottonProbe,
            .tipOffset = cottonTip,
            .items = s.bloodSpots,
            .step = wipeClean(bloodWipe),
            .bar = *s.bloodBar,
            .loop = s.cottonLoop,
            .pointers = s.spotPointers,
            .cleared = bloodCleared};
}

// The zone counts the job down in its opacity, one a counted move, and the first coat thickens.
RubJob gelJob(Back_Surgery& s) {
    // The job has a single item, so `onRub` has no use for the index it is given. It holds the
    // surgery by reference, which is enough for a job used up within one move.
    return {
        .frames = std::span<engine::Sprite* const>(&s.gelTube, 1),
        .tip = *s.gelProbe,
        .tipOffset = gelTip,
        .items = std::span<engine::Sprite* const>(&s.gelZone, 1),
        .step = wipeClean(1),
        .bar = *s.gelBar,
        .loop = s.gelLoop,
        .onRub = [&s](std::size_t) { s.gelLayers[0]->setOpacity(s.gelLayers[0]->opacity() + gelCoatRise); }};
}

// Entry 0 of the pair is the bar and entry 1 the marker. The band is kept in design heights and
// scaled by `fy` alone, because only height counts: with `fy` at 1.5, 452 to 574 becomes 678 to
// 861.
TimingGame firstTiming(Back_Surgery& s) {
    return {.bar = *s.timingPair1[0],
            .marker = *s.timingPair1[1],
            .painFlash = *s.redScreen,
            .band = {timingBand.low * s.units.fy, timingBand.high * s.units.fy},
            .answer = {.highSounds = {"Buzzer.mp3", "Pain.mp3"}, .lowSound = "no.mp3"}};
}

// The gel is in: the tube goes home, the coats fade while the healing clock runs, the marker comes.
void gelDone(Back_Surgery& s) {
    const DesignUnits& u = s.units;
    // Written before anything else: the tube follows the finger only under its in-hand code, so
    // later moves of a finger still down neither rub nor end the job twice.
    s.stepCode = code(BackStep::GelDone);
    park(*s.gelZone, at(s, parked));
    s.gelTube->run(engine::sequence(engine::moveTo(1s, s.toolHome), engine::hide()));
    // The job ends in the middle of a drag, not by letting go, so the rubbing sound is stopped
    // here.
    engine::Director::get().audio().stop(s.gelLoop);
    // Shown at 1 s, as the tube gets home, and sent off 8 s later. That makes 9 s in all, when the
    // tool-back sound is due, and the marker's thumbnail follows at 10 s.
    s.gelThumb->run(engine::sequence(showAfter(1s), toolDeparture(8s)));
    s.progressFrame->run(barOut());
    s.gelBar->run(barOut());
    // The parking point is used as a distance here: `moveBy` adds it to wherever each coat lies.
    const Vec2 gone = u.at(parked.x, parked.y);
    // `rubGel` has already made the first two coats transparent, so they can leave at once without
    // being seen to jump.
    s.gelLayers[0]->run(engine::moveBy(0.01s, gone));
    s.gelLayers[1]->run(engine::moveBy(0.01s, gone));
    // The third coat is the one in sight. It waits 1 s and fades for 8 s, and is moved off only
    // then, since an earlier move would cut the fade short.
    s.gelLayers[2]->run(
        engine::sequence(engine::delay(1s), engine::fadeOut(8s), engine::moveBy(0.01s, gone)));
    s.clock.run(
        s, [&s] { s.Oven_Timer_Sound(); }, [&s] { s.Oven_Done_Sound(); }, clockWait);
    s.scheduleTimer("ToolBack_Sound", 9s);
    s.scheduleTimer("Etc_Method", 9s);
    // Asked for at once although the marker is far off: the waits are in its arrival row, which
    // writes the waiting code at 11.1 s, so the thumbnail cannot be taken while the clock runs.
    s.arrive(BackStep::Marker);
}

}  // namespace

back::Rows back::anaesthesiaToTiming(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    // Times in a row count from the call of `arrive`. Here the thumbnail shows at 3.5 s and takes
    // 1 s to rise, the hint starts at 4.5 s as it stands, and the waiting code at 4.6 s lets it be
    // taken.
    r.arrivals.push_back({.waiting = code(BackStep::Gel),
                          .cues = {{s.gelThumb, engine::sequence(showAfter(3.5s), toolArrival())},
                                   {s.progressFrame, barIn(3.5s)}},
                          .hintAt = 4.5s,
                          .dueAt = 4.6s});
    steps::dragHint(r, BackStep::Gel, {gelHintStart, gelHintEnd});
    // The marker comes once the healing clock has gone.
    r.arrivals.push_back({.waiting = code(BackStep::Marker),
                          .cues = {{s.markerThumb, toolArrival(10s)}, {s.markerRing, showAfter(11s)}},
                          .hintAt = 11s,
                          .dueAt = 11.1s,
                          .then = [&s] { s.scheduleTimer("ToolCome_Sound", 10s); }});
    steps::dragHint(r, BackStep::Marker, {markerHintStart, markerHintEnd});
    // The 4.5 s leave room for the marker's 2.75 s stroke and for its thumbnail to sink before the
    // cutter's comes up in its place.
    r.arrivals.push_back({.waiting = code(BackStep::Cutter),
                          .cues = {{s.cutterThumb, engine::sequence(showAfter(4.5s), toolArrival())},
                                   {s.cutterRing, showAfter(5.5s)}},
                          .hintAt = 5.5s,
                          .dueAt = 5.6s});
    steps::dragHint(r, BackStep::Cutter, {cutterHintStart, cutterHintEnd});
    // Built as a named row because the loop below adds a cue for each blood spot's pointer before
    // it is handed over.
    steps::ArrivalRow cotton{.waiting = code(BackStep::Cotton),
                             .cues = {{s.progressFrame, barIn(4.5s)},
                                      {s.cottonThumb, engine::sequence(showAfter(4.5s), toolArrival())}},
                             .hintAt = 5.5s,
                             .dueAt = 5.6s};
    for (engine::Sprite* pointer : s.spotPointers) cotton.cues.push_back({pointer, showAfter(5.5s)});
    r.arrivals.push_back(std::move(cotton));
    steps::dragHint(r, BackStep::Cotton, {cottonHintStart, cottonHintEnd});
    // The stand has no thumbnail of its own: the sprite that rises here is the one dragged, hence
    // `own` and not `tool` for its pick-up. The sounds fall at 1 s, as the cotton's thumbnail
    // leaves, and at 2 s, as the stand comes.
    r.arrivals.push_back({.waiting = code(BackStep::Stand),
                          .cues = {{s.stand, toolArrival(2s)}},
                          .hintAt = 3s,
                          .dueAt = 3.1s,
                          .then = [&s] { toolChangeSounds(s, 1s, 2s); }});
    steps::dragHint(r, BackStep::Stand, {standHintStart, standHintEnd});
    // The first timing game's bar shows beside the stand's parts.
    steps::ArrivalRow timing{.waiting = code(BackStep::FirstTiming), .hintAt = 1s, .dueAt = 1.1s};
    for (engine::Sprite* part : s.timingPair1) timing.cues.push_back({part, showAfter(1s)});
    r.arrivals.push_back(std::move(timing));
    tapHintOn(r, BackStep::FirstTiming, timingTap);
    // No cues, since the thing to tap is the opened back, which `tapFirstTiming` has already set
    // growing. It takes 1 s, and the waiting code at 1.1 s keeps taps out until it is full size.
    r.arrivals.push_back({.waiting = code(BackStep::BonePopupTap), .hintAt = 1s, .dueAt = 1.1s});
    tapHintOn(r, BackStep::BonePopupTap, openedBackTap);
    // Let go early, only the first syringe frame flies home; the others stay hidden.
    tool(r, BackStep::Anaesthesia,
         {.thumb = s.anaesthesiaThumb,
          .shown = {s.anaesthesiaUse[0]},
          .frames = {s.anaesthesiaUse[0]},
          .caught = allOf(s.anaesthesiaUse)});
    // `tool` covers the taking and letting go, this row what the held syringe does as it moves.
    // Both must name the same step.
    drag(r, BackStep::Anaesthesia, &B::injectAnaesthesia);
    tool(r, BackStep::Gel,
         {.thumb = s.gelThumb,
          .shown = {s.gelTube},
          .frames = {s.gelTube},
          .caught = {s.gelTube},
          .loop = &B::gelLoop,
          .loopFile = "rubbing_cream.mp3"});
    drag(r, BackStep::Gel, &B::rubGel);
    tool(r, BackStep::Marker,
         {.thumb = s.markerThumb, .shown = {s.markerUse}, .frames = {s.markerUse}, .caught = {s.markerUse}});
    drag(r, BackStep::Marker, &B::drawMarkerLine);
    tool(r, BackStep::Cutter,
         {.thumb = s.cutterThumb, .shown = {s.cutterUse}, .frames = {s.cutterUse}, .caught = {s.cutterUse}});
    drag(r, BackStep::Cutter, &B::cutAlongLine);
    tool(r, BackStep::Cotton,
         {.thumb = s.cottonThumb,
          .shown = {s.cottonUse},
          .frames = {s.cottonUse},
          .caught = {s.cottonUse},
          .loop = &B::cottonLoop,
          .loopFile = "towel.mp3"});
    drag(r, BackStep::Cotton, &B::rubBlood);
    // This row names no step, so `checkBlood` is asked on moves of other steps too, and its first
    // test sends it back unless the blood is done.
    everyMove(r, &B::checkBlood);
    own(r, BackStep::Stand, s.stand);
    drag(r, BackStep::Stand, &B::placeStand);
    tap(r, BackStep::FirstTiming, &B::tapFirstTiming);
    return r;
}

bool Back_Surgery::injectAnaesthesia(Vec2 p) {
    if (!placeOnMark({.tool = anaesthesiaUse,
                      .mark = *anaesthesiaRing,
                      .tip = anaesthesiaProbe,
                      .tipOffset = units.at(syringeTip.x, syringeTip.y),
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(BackStep::AnaesthesiaDone)},
                     p)) {
        return false;
    }
    scheduleTimer("Injection_Sound", 0.5s);
    // The plunger goes in, as for the pimples.
    jabFrames(
        anaesthesiaUse,
        {.needle = units.at(anaesthesiaNeedle.x, anaesthesiaNeedle.y), .home = toolHome, .hop = hopHeight});
    // Back at 2.5 s, so that it can sink before the gel's thumbnail shows at 3.5 s.
    anaesthesiaThumb->run(engine::sequence(showAfter(2.5s), toolDeparture()));
    arrive(BackStep::Gel);
    // `Etc_Method` goes by the step code that holds when it fires. At 2 s that is still
    // `AnaesthesiaDone`, as the gel's waiting code comes at 4.6 s; a wait longer than that would
    // give the burst of the wrong step.
    scheduleTimer("Etc_Method", 2s);
    return true;
}

bool Back_Surgery::rubGel(Vec2 p) {
    rub(gelJob(*this), p, units);
    // Set again on every move, because the job goes on thickening the first coat and would bring
    // it back into sight. At 72 % both tests pass: the second coat is shown and hidden again in
    // the same call, and the third alone remains.
    if (gelBar->percentage() >= secondCoatAt) {
        gelLayers[0]->setOpacity(0);
        gelLayers[1]->setOpacity(255);
        if (gelBar->percentage() >= thirdCoatAt) {
            gelLayers[1]->setOpacity(0);
            gelLayers[2]->setOpacity(255);
        }
    }
    if (barFilled(*gelBar)) gelDone(*this);
    return false;
}

bool Back_Surgery::drawMarkerLine(Vec2 p) {
    if (!drawsItsLine(*this, p, marker)) return false;
    scheduleTimer("Marker_Sound", engine::TimerPlan{0.5s, 3, 0.5s});
    markerThumb->run(engine::sequence(showAfter(2.75s), toolDeparture()));
    arrive(BackStep::Cutter);
    // Must stay below the 5.6 s at which the cutter's waiting code replaces `MarkerDone`, which
    // the burst is chosen by.
    scheduleTimer("Etc_Method", 2.5s);
    return true;
}

bool Back_Surgery::cutAlongLine(Vec2 p) {
    if (!drawsItsLine(*this, p, cutter)) return false;
    run(soundAfter(1s, "Ouch.mp3"));
    // The pen's line goes from the top down as the cut grows over it.
    markerLine->setMidpoint({0.5f, 0});
    // Waits out the cutter's 0.5 s hop, then empties over the 2 s that the cut takes, so the
    // marker's line shrinks at the pace of the blade and is gone at 2.5 s.
    markerLine->run(engine::sequence(engine::delay(0.5s), engine::progressFromTo(2s, 100, 0)));
    scheduleTimer("Cut_Sound", engine::TimerPlan{1s, 1, 0.5s});
    // At 2.5 s the stroke has reached its end, and the picture of the cut appears on the back.
    cutBack->run(showAfter(2.5s));
    // The spots start with the finished cut and are full size at 3.5 s, well before the cotton
    // shows at 4.5 s and their pointers at 5.5 s.
    for (engine::Sprite* spot : bloodSpots)
        spot->run(engine::sequence(engine::delay(2.5s), engine::scaleTo(1s, 1)));
    cutterThumb->run(engine::sequence(showAfter(2.75s), toolDeparture()));
    arrive(BackStep::Cotton);
    scheduleTimer("Etc_Method", 2.5s);
    return true;
}

// Wipes and judges nothing: the end of the job is left to `checkBlood`.
bool Back_Surgery::rubBlood(Vec2 p) {
    rub(bloodJob(*this), p, units);
    return false;
}

bool Back_Surgery::checkBlood(Vec2) {
    const RubJob job = bloodJob(*this);
    if (!back::checkRubbed(*this, job)) return false;
    // The done code goes in before the cotton flies home, so the finger can no longer pull it
    // along or wipe with it.
    stepCode = code(BackStep::CottonDone);
    endRub(job);
    cottonUse->run(engine::sequence(engine::moveTo(1s, toolHome), engine::hide()));
    cottonThumb->run(engine::sequence(showAfter(1s), toolDeparture()));
    progressFrame->run(barOut());
    bloodBar->run(barOut());
    arrive(BackStep::Stand);
    return false;
}

// Once landed, the stand is hidden before its 2 s move to the far right, so that move goes unseen
// and the parts appear to take its place. A miss returns early and leaves the step as it was.
bool Back_Surgery::placeStand(Vec2 p) {
    // The stand hops onto the back and gives way to its parts, then goes out of the way.
    if (!placeOnMark({.tool = std::span(&stand, 1),
                      .mark = *standZone,
                      .rest = at(*this, standPlace),
                      .height = hopHeight,
                      .landed = {engine::hide(), engine::moveTo(2s, at(*this, farRight))},
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(BackStep::StandDone)},
                     p)) {
        return false;
    }
    for (engine::Sprite* part : standParts) part->run(showAfter(1s));
    arrive(BackStep::FirstTiming);
    return true;
}

bool Back_Surgery::tapFirstTiming(Vec2 p) {
    if (!timingTapZone->boundingBox().contains(p)) return false;
    // Written before the try is judged, so a second tap finds no waiting step. A lost try has to
    // open the step again, which is why `tapTiming` is given both the code and the waiting value.
    stepCode = code(BackStep::FirstTimingJudged);
    hint.stop();
    play("button_touch123.mp3");
    const TimingGame game = firstTiming(*this);
    // Captures nothing but the surgery, so it does not depend on this call's locals if it runs
    // after the call is over.
    const auto retry = [this] {
        // Set before the hint is asked for, since the tap hint plays on hint point C.
        hintPointC = at(*this, timingTap);
        GenRightPointer_Method(tapHint);
    };
    if (tapTiming(game, *this, stepCode, code(BackStep::FirstTiming), retry) != TimingOutcome::Win)
        return true;

    // The stand spreads the cut open.
    stepCode = code(BackStep::FirstTimingWon);
    // Parked so that later taps on the back cannot land on the zone.
    park(*timingTapZone, at(*this, parked));
    closeTiming(game, at(*this, parked));
    cutBack->setVisible(false);
    openedBack->setVisible(true);
    // Grows to the design scale, each axis by its own factor, and not to 1, so that the picture
    // fits the scaled scene.
    openedBack->run(engine::scaleTo(1s, units.fx, units.fy));
    toolPanel->run(sinkOffPanel(0s, units.fy));
    // Entries 1 and 2 are the sides and go opposite ways in the same 1 s as the back opens; entry
    // 0 stays where it is.
    standParts[1]->run(engine::moveBy(1s, {-cutSpread * units.fx, 0}));
    standParts[2]->run(engine::moveBy(1s, {cutSpread * units.fx, 0}));
    scheduleTimer("ToolBack_Sound", 1s);
    scheduleTimer("rendomsound", 1s);
    arrive(BackStep::BonePopupTap);
    return true;
}

}  // namespace game
