// The back, seventh stretch: the second timing game lets the stand go, the staple gun closes the
// cut with a sweep along its nineteen marks, six bandages are laid over the back, and the
// calendar's pages turn while it heals. The calendar and the healing clock are built here.

#include <array>
#include <vector>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/staples.h"
#include "scenes/common/timing_game.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

constexpr WinBand timingBand{452, 574};
constexpr Vec2 timingTap{390.0f, 620.2f};
constexpr float closedWidth = 0.05f;
constexpr float cutSpread = 110;
constexpr Vec2 standPlace{435.2f, 523.7f};
constexpr Vec2 standSpot{384.0f, 120.6f};
constexpr Vec2 gunHintStart{428.4f, 52.3f};
constexpr Vec2 gunHintEnd{428.4f, 732.8f};

constexpr float hopHeight = 100;
constexpr Vec2 gunProbeAtTop{393.6f, 704.0f};
constexpr Vec2 gunAtTop{416.4f, 646.3f};
constexpr Vec2 sweepHintStart{408.0f, 660.7f};
constexpr Vec2 sweepHintEnd{414.0f, 430.9f};

// The gun slides along the cut: its height and its sideways play are held within the line.
constexpr Vec2 gunTip{-20, 60};
constexpr GunTrack gunTrack{.low = {266.817017f, 266},
                            .high = {646.309753f, 646},
                            .left = {405.9f, 406},
                            .right = {426.1f, 426},
                            .tipAtLeft = 383,
                            .tipAtRight = 403};
constexpr Vec2 bandageHintStart{396.0f, 77.5f};
constexpr Vec2 firstBandageHint{160.8f, 243.4f};

enum class RollAfter { Mirrored, Plain, Unchanged };
struct Bandage {
    Vec2 start;
    Vec2 end;
    RollAfter roll;
    Vec2 nextHint;
};
constexpr int bandageCount = 6;
constexpr int codesPerBandage = 3;
constexpr std::array<Bandage, bandageCount> bandages{{
    {{195.6f, 285.7f}, {686.4f, 289.4f}, RollAfter::Mirrored, {673.2f, 311.9f}},
    {{692.4f, 344.3f}, {187.2f, 344.3f}, RollAfter::Plain, {162.0f, 306.5f}},
    {{186.0f, 395.7f}, {693.6f, 402.0f}, RollAfter::Mirrored, {680.4f, 409.2f}},
    {{705.6f, 471.4f}, {168.0f, 460.6f}, RollAfter::Plain, {87.6f, 522.8f}},
    {{138.0f, 530.9f}, {727.2f, 541.7f}, RollAfter::Mirrored, {746.4f, 577.8f}},
    {{768.0f, 628.3f}, {118.8f, 625.6f}, RollAfter::Unchanged, {}},
}};
constexpr BackStep bandageWaiting(int k) {
    return static_cast<BackStep>(code(BackStep::FirstBandage) + codesPerBandage * k);
}
constexpr Vec2 scissorsHintStart{423.6f, 60.4f};
constexpr Vec2 scissorsHintEnd{424.8f, 705.8f};

TimingGame secondTiming(Back_Surgery& s) {
    return {.bar = *s.timingPair2[0],
            .marker = *s.timingPair2[1],
            .painFlash = *s.redScreen,
            .band = {timingBand.low * s.units.fy, timingBand.high * s.units.fy},
            .answer = {.highSounds = {"Buzzer.mp3", "Pain.mp3"}, .lowSound = "no.mp3"}};
}

// The sixth bandage is on: the calendar turns its days while the back heals, and the scissors come.
void daysOfHealing(Back_Surgery& s) {
    s.bandageThumb->run(engine::sequence(showAfter(2.5s), toolDeparture()));
    s.cutLine->run(hideAfter(4s));
    s.cutBack->run(hideAfter(4s));
    for (engine::Sprite* mark : s.stapleMarks) {
        mark->run(engine::sequence(engine::delay(4s), engine::moveTo(0.01s, at(s, parked))));
    }
    std::vector<engine::Sprite*> calendar{s.calendarBackdrop, s.calendarBoard};
    calendar.insert(calendar.end(), s.calendarPages.begin(), s.calendarPages.end());
    calendar.insert(calendar.end(), s.calendarDates.begin(), s.calendarDates.end());
    for (engine::Sprite* leaf : calendar) leaf->run(engine::sequence(showAfter(3.5s), hideAfter(5s)));
    after(s, 3.5s, [&s] { s.FLIPPING(); });
    toolChangeSounds(s, 2.5s, 8.5s);
    s.scheduleTimer("Etc_Method", 2s);
    s.arrive(BackStep::Scissors);
}

// --- the calendar's and the clock's nodes ---

constexpr Vec2 screenMiddle{384.0f, 512.0f};
constexpr float calendarBoardShift = 20;  // unscaled points right of the centre
constexpr Vec2 calendarTop{351.6f, 633.7f};
constexpr Vec2 hangingAnchor{0.5f, 1};
constexpr int clockOrder = 100;
// The clock has no backdrop of its own: it shows in the corner over the room. Its face hops in
// place once a second; the hands settle on their hop's target.
constexpr Vec2 clockFace{646.5f, 773.6f};
constexpr Vec2 clockHand1{643.2f, 767.0f};
constexpr Vec2 clockHand1Hop{646.5f, 777.2f};
constexpr Vec2 clockHand2{643.2f, 767.9f};
constexpr Vec2 clockHand2Hop{647.4f, 774.8f};

}  // namespace

back::Rows back::closing(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    tap(r, BackStep::SecondTiming, &B::tapSecondTiming);
    // The staple gun comes as the stand goes home.
    r.arrivals.push_back({.waiting = code(BackStep::StapleGun),
                          .cues = {{s.stapleGunThumb, toolArrival(3s)}, {s.stapleRing, showAfter(4s)}},
                          .hintAt = 4s,
                          .dueAt = 4.1s,
                          .then = [&s] { toolChangeSounds(s, 2s, 3s); }});
    steps::dragHint(r, BackStep::StapleGun, {gunHintStart, gunHintEnd});
    // The gun rests at the top of the cut; the hint shows the sweep down it.
    r.arrivals.push_back({.waiting = code(BackStep::Stapling), .hintAt = 1s, .dueAt = 1.1s});
    steps::dragHint(r, BackStep::Stapling, {sweepHintStart, sweepHintEnd});
    r.arrivals.push_back({.waiting = code(BackStep::FirstBandage),
                          .cues = {{s.bandageThumb, engine::sequence(showAfter(2s), toolArrival())},
                                   {s.bandageRings[0], showAfter(3s)}},
                          .hintAt = 3s,
                          .dueAt = 3.1s});
    steps::dragHint(r, BackStep::FirstBandage, {bandageHintStart, firstBandageHint});
    // The scissors come once the calendar has turned its days.
    r.arrivals.push_back({.waiting = code(BackStep::Scissors),
                          .cues = {{s.scissorsThumb, toolArrival(8.5s)}},
                          .hintAt = 9.5s,
                          .dueAt = 9.6s});
    steps::dragHint(r, BackStep::Scissors, {scissorsHintStart, scissorsHintEnd});
    tool(r, BackStep::StapleGun,
         {.thumb = s.stapleGunThumb,
          .shown = {s.stapleGunUse[0]},
          .frames = allOf(s.stapleGunUse),
          .caught = allOf(s.stapleGunUse)});
    drag(r, BackStep::StapleGun, &B::placeStapleGun);
    tap(r, BackStep::Stapling, &B::startStapling);
    drag(r, BackStep::Stapling, &B::sweepStaples);
    everyMove(r, &B::checkStaples);
    // Let go during the sweep, the gun stays where it is and the marks set stay set.
    r.flyBacks.push_back({.inHand = inHand(BackStep::Stapling),
                          .waiting = code(BackStep::Stapling),
                          .flies = false,
                          .loop = &B::stapleLoop});
    for (int k = 0; k < bandageCount; ++k) {
        const BackStep waiting = bandageWaiting(k);
        tool(r, waiting,
             {.thumb = s.bandageThumb,
              .shown = {s.bandageRoll},
              .frames = {s.bandageRoll},
              .caught = {s.bandageRoll}});
        drag(r, waiting, &B::layBandage);
        if (k == 0) continue;
        // The roll shows again on the panel with the next bandage's ring.
        const auto i = static_cast<std::size_t>(k);
        r.arrivals.push_back(
            {.waiting = code(waiting),
             .cues = {{s.bandageThumb, showAfter(2.5s)}, {s.bandageRings[i], showAfter(2.5s)}},
             .hintAt = 2.5s,
             .dueAt = 2.6s,
             .then = [&s] { s.scheduleTimer("rendomsound", 1.5s); }});
        steps::dragHint(r, waiting, {bandageHintStart, bandages[i - 1].nextHint});
    }
    return r;
}

bool Back_Surgery::tapSecondTiming(Vec2 p) {
    if (!fullOpening->boundingBox().contains(p)) return false;
    stepCode = code(BackStep::SecondTimingJudged);
    hint.stop();
    play("button_touch123.mp3");
    const TimingGame game = secondTiming(*this);
    const auto retry = [this] {
        hintPointC = at(*this, timingTap);
        GenRightPointer_Method(tapHint);
    };
    if (tapTiming(game, *this, stepCode, code(BackStep::SecondTiming), retry) != TimingOutcome::Win)
        return true;

    // The stand lets go: the opening closes to a cut again.
    stepCode = code(BackStep::SecondTimingWon);
    closeTiming(game, at(*this, parked));
    fullOpening->run(
        engine::sequence(engine::scaleTo(1s, closedWidth * units.fx, fullOpening->scaleY()), engine::hide()));
    cutBack->run(showAfter(1s));
    standParts[1]->run(engine::sequence(engine::moveBy(1s, {cutSpread * units.fx, 0}), engine::hide()));
    standParts[2]->run(engine::sequence(engine::moveBy(1s, {-cutSpread * units.fx, 0}), engine::hide()));
    standParts[0]->run(hideAfter(1s));
    stand->setPosition(at(*this, standPlace));
    stand->run(engine::sequence(showAfter(1s), engine::moveTo(1s, at(*this, standSpot)), toolDeparture()));
    arrive(BackStep::StapleGun);
    return true;
}

bool Back_Surgery::placeStapleGun(Vec2 p) {
    if (!placeOnMark({.tool = stapleGunUse,
                      .mark = *stapleRing,
                      .rest = at(*this, gunAtTop),
                      .height = hopHeight,
                      .partner = stapleGunProbe,
                      .partnerRest = at(*this, gunProbeAtTop),
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(BackStep::StapleGunPlaced)},
                     p)) {
        return false;
    }
    arrive(BackStep::Stapling);
    return true;
}

bool Back_Surgery::startStapling(Vec2 p) {
    if (!stapleGunUse[0]->boundingBox().contains(p)) return false;
    stepCode = code(BackStep::StaplingInHand);
    hint.stop();
    play("button_touch123.mp3");
    stapleLoop = pausedLoop("Stapler_1.mp3");
    return true;
}

bool Back_Surgery::sweepStaples(Vec2 p) {
    followFinger(stapleGunUse, *stapleGunProbe, p, units.at(gunTip.x, gunTip.y));
    holdOnTrack(stapleGunUse, *stapleGunProbe, gunTrack, units);
    const StapleSweep sweep{
        .gun = stapleGunUse, .tip = *stapleGunProbe, .marks = stapleMarks, .loop = stapleLoop};
    staplesUnderTip(sweep);
    return false;
}

bool Back_Surgery::checkStaples(Vec2) {
    if (!endSweep({.gun = stapleGunUse, .tip = *stapleGunProbe, .marks = stapleMarks, .loop = stapleLoop},
                  toolHome, true)) {
        return false;
    }
    stepCode = code(BackStep::StaplingDone);
    stapleGunThumb->run(engine::sequence(showAfter(1s), toolDeparture()));
    arrive(BackStep::FirstBandage);
    // Asked for twice, the burst comes once, with the thumbnails' moves.
    scheduleTimer("Etc_Method", 1s);
    scheduleTimer("Etc_Method", 0.01s);
    return false;
}

bool Back_Surgery::layBandage(Vec2 p) {
    const int k = (stepCode - code(BackStep::FirstBandage)) / codesPerBandage;
    if (k < 0 || k >= bandageCount) return false;
    const auto i = static_cast<std::size_t>(k);
    const Bandage& b = bandages[i];
    // The roll lands on the bandage's start and rolls it out to its end, then goes home.
    std::vector<engine::Action> rollsOn{engine::moveTo(1s, at(*this, b.end)), engine::moveTo(1s, toolHome),
                                        engine::hide()};
    if (b.roll != RollAfter::Unchanged) rollsOn.push_back(engine::flipX(b.roll == RollAfter::Mirrored));
    if (!placeOnMark({.tool = std::span(&bandageRoll, 1),
                      .mark = *bandageRings[i],
                      .rest = at(*this, b.start),
                      .hop = 0.5s,
                      .height = hopHeight,
                      .landed = std::move(rollsOn),
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = busy(bandageWaiting(k))},
                     p)) {
        return false;
    }
    placedBandages[i]->run(engine::sequence(engine::delay(0.5s), engine::scaleTo(1s, units.fx, units.fy)));
    run(soundAfter(0.5s, "paper-rip.mp3"));
    if (k + 1 == bandageCount) {
        daysOfHealing(*this);
        return true;
    }
    arrive(bandageWaiting(k + 1));
    return true;
}

void Back_Surgery::buildCalendarAndClock() {
    const DesignUnits& u = units;
    calendarBackdrop = hidden(addSprite(*this, "back_screenkvx.png", screenMiddle, design(), u));
    calendarBoard = hidden(addSprite(*this, "calander_backkvx.png", screenMiddle, design(), u));
    calendarBoard->setPosition({screenMiddle.x * u.fx + calendarBoardShift, screenMiddle.y * u.fy});
    for (std::size_t i = 0; i < calendarPages.size(); ++i) {
        calendarPages[i] = hidden(addSprite(*this, "calander_pagekvx.png", calendarTop, perAxis(), u));
        calendarPages[i]->setAnchor(hangingAnchor);
    }
    for (int k = 1; k <= 12; ++k) {
        calendarDates[k - 1] =
            hidden(addSprite(*this, numbered("D_0%dkvx.png", k), calendarTop, perAxis(), u));
        calendarDates[k - 1]->setAnchor(hangingAnchor);
    }
    // Page 1 with date 1 on top, page 12 with date 12 at the back.
    for (int k = 1; k <= 12; ++k) {
        calendarPages[k - 1]->setLocalZOrder(13 - k);
        calendarDates[k - 1]->setLocalZOrder(13 - k);
    }

    clock.build(*this,
                {.face = clockFace,
                 .hand1 = clockHand1,
                 .hand1Hop = clockHand1Hop,
                 .hand2 = clockHand2,
                 .hand2Hop = clockHand2Hop},
                u, clockOrder,
                {.backdrop = nullptr,
                 .face = "clock_part_01kvx.png",
                 .hand1 = "clock_part_1kvx.png",
                 .hand2 = "clock_part_2kvx.png"});
}

}  // namespace game
