// The back, last stretch: the scissors cut the bandages away down the middle of the back, a
// massage rubs the healed back, and the next button comes.

#include <array>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

// Plays the cut as one set of timed actions started by a single placing of the scissors, then
// hands over to a massage driven by the finger. The cut's sounds, falling bandages, leaving panel
// and arriving hand are tied together only by their delays, so a change to one means checking the
// others. During the massage each move rubs the zone and fills the bar, and the full bar starts
// the ending.
constexpr float hopHeight = 100;
constexpr float cutX = 396.8f;
// The first and last heights are the ends of the stroke and the four between are its stops.
constexpr std::array<float, 6> cutHeights{727.4f, 629.2f, 539.0f, 484.1f, 430.0f, 373.2f};
constexpr auto snip = 0.5s;
// Equal to the spacing of `bandageFalls`, so that sounds and falls keep the same pace.
constexpr auto snipGap = 1.5s;
// The bandages fall as the cut passes them, the lowest first.
constexpr std::array<engine::Seconds, 6> bandageFalls{9s, 7.5s, 6s, 4.5s, 3s, 1.5s};
constexpr float bandageFall = -800;
constexpr float handComesBy = -500;
constexpr Vec2 handRest{535.2f, 532.7f};
constexpr Vec2 massageHintStart{576.0f, 507.5f};
constexpr Vec2 massageHintEnd{225.6f, 499.4f};

// The hand rubs within the back; the probe follows the finger wherever it goes.
constexpr float handLowest = 512;
constexpr float handLowSet = 513;
constexpr float handHighest = 620.169006f;
constexpr float handHighSet = 620;
constexpr float handLeftmost = 242.399261f;
constexpr float handLeftSet = 243;
constexpr float handRightmost = 581.999084f;
constexpr float handRightSet = 581;
constexpr float handLeavesBy = 500;
constexpr float nextComesBy = 500;

// The scissors snip at each point down the cut, the shut frame showing for each snip.
void cutDown(Back_Surgery& s) {
    std::array<Vec2, cutHeights.size() - 2> between{};
    // Shifted by one to skip the starting height: `between[0]` takes 629.2 and `between[3]` takes
    // 430.0, leaving 373.2 as the stroke's end.
    for (std::size_t i = 0; i < between.size(); ++i) between[i] = at(s, {cutX, cutHeights[i + 1]});
    LineStroke stroke{.from = at(s, {cutX, cutHeights.front()}),
                      .to = at(s, {cutX, cutHeights.back()}),
                      .through = between,
                      .hop = hopHeight,
                      .hopTime = 1s,
                      .snips = true,
                      .snipTime = snip};
    strokeLine(s.scissorsUse, nullptr, stroke, s.toolHome);
}

void massageFinished(Back_Surgery& s) {
    // Set before the hand moves off, so that dragging no longer pulls it back under the finger.
    s.stepCode = code(BackStep::MassageDone);
    // The opacity is the count still left to rub, so zero ends the count as well as hiding the
    // zone.
    s.massageZone->setOpacity(0);
    park(*s.massageProbe, at(s, parked));
    s.massageHand->run(
        engine::sequence(engine::moveTo(1s, at(s, handRest)),
                         engine::moveBy(1s, {handLeavesBy * s.units.fx, 0}).eased(engine::Ease::BackIn)));
    engine::Director::get().audio().stop(s.massageLoop);
    s.progressFrame->run(barOut());
    s.massageBar->run(barOut());
    // One second of waiting and one of sliding bring the button in at 2s, just as the hand
    // finishes leaving and the code turns to `Finished`.
    s.nextButton->run(engine::sequence(engine::delay(1s), engine::moveBy(1s, {nextComesBy * s.units.fx, 0})));
    s.scheduleTimer("View_End_Method", 1s);
    s.run(setCodeAfter(2s, s.stepCode, code(BackStep::Finished)));
}

}  // namespace

back::Rows back::scissorsAndMassage(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    tool(r, BackStep::Scissors,
         {.thumb = s.scissorsThumb,
          .shown = {s.scissorsUse[1]},
          .frames = allOf(s.scissorsUse),
          .caught = allOf(s.scissorsUse)});
    drag(r, BackStep::Scissors, &B::cutBandages);
    // The bar and the massage hand come in once the bandages have fallen.
    r.arrivals.push_back(
        {.waiting = code(BackStep::Massage),
         .cues = {{s.progressFrame,
                   engine::sequence(showAfter(10.5s), engine::moveBy(1s, {barSlide * s.units.fx, 0}))},
                  {s.massageHand,
                   engine::sequence(
                       showAfter(10.5s),
                       engine::moveBy(1s, {handComesBy * s.units.fx, 0}).eased(engine::Ease::BackOut))}},
         .hintAt = 11.5s,
         .dueAt = 11.6s});
    // Times here count from the cut: the last bandage starts falling at 9s and is down at 10s, the
    // bar and hand appear at 10.5s and slide for 1s, and the hint follows at 11.5s.
    steps::dragHint(r, BackStep::Massage, {massageHintStart, massageHintEnd});
    r.pickUps.push_back({.waiting = code(BackStep::Massage),
                         .inHand = inHand(BackStep::Massage),
                         .tool = {.touched = s.massageHand,
                                  .frames = {s.massageHand},
                                  .loop = &B::massageLoop,
                                  .loopFile = "towel.mp3"}});
    // Letting go sends the hand to its rest but keeps it visible, ready to be picked up again; the
    // bar keeps what it has gained.
    r.flyBacks.push_back({.inHand = inHand(BackStep::Massage),
                          .waiting = code(BackStep::Massage),
                          .frames = {s.massageHand},
                          .hidesAtHome = false,
                          .loop = &B::massageLoop,
                          .homeAt = at(s, handRest)});
    drag(r, BackStep::Massage, &B::massage);
    everyMove(r, &B::checkMassage);
    return r;
}

bool Back_Surgery::cutBandages(Vec2 p) {
    // Nothing below may start unless the scissors land on the ring; on success the step code is
    // already `ScissorsDone`.
    if (!placeOnMark({.tool = scissorsUse,
                      .mark = *scissorsRing,
                      .tip = scissorsUse[1],
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(BackStep::ScissorsDone)},
                     p)) {
        return false;
    }
    cutDown(*this);
    // The first snip sounds after 1s, the time of the hop, and five repeats 1.5s apart make six,
    // one for each cut height, the last at 8.5s.
    scheduleTimer("Scissor_Sound", engine::TimerPlan{snipGap, 5, 1s});
    // Delays are taken by index, so there must be no more than six bandages. Bandage 5 falls at
    // 1.5s and bandage 0 at 9s.
    for (std::size_t i = 0; i < placedBandages.size(); ++i) {
        placedBandages[i]->run(engine::sequence(engine::delay(bandageFalls[i]),
                                                engine::moveBy(1s, {0, bandageFall * units.fy})));
    }
    const engine::Action leave = sinkOffPanel(9.5s, units.fy, true);
    scissorsThumb->run(leave);
    toolPanel->run(leave);
    // Fires before the massage step is due at 11.6s, while the code still selects the scissors'
    // burst.
    scheduleTimer("Etc_Method", 10s);
    arrive(BackStep::Massage);
    return true;
}

bool Back_Surgery::massage(Vec2 p) {
    const DesignUnits& u = units;
    massageHand->setPosition(p);
    // The probe keeps the finger's true place and is not clamped with the hand. With the finger at
    // design height 400 the hand stays at 513, but rubbing is tested at 400.
    massageProbe->setPosition(p);
    Vec2 hand = massageHand->position();
    // Limits are scaled to the screen before comparing, and each axis is held separately, so the
    // hand slides along an edge.
    if (hand.y <= handLowest * u.fy) hand.y = handLowSet * u.fy;
    if (hand.y >= handHighest * u.fy) hand.y = handHighSet * u.fy;
    if (hand.x <= handLeftmost * u.fx) hand.x = handLeftSet * u.fx;
    if (hand.x >= handRightmost * u.fx) hand.x = handRightSet * u.fx;
    massageHand->setPosition(hand);
    // The zone counts the massage down in its opacity, one a counted move.
    rubWhereItIs({.tip = *massageProbe,
                  .items = std::span<engine::Sprite* const>(&massageZone, 1),
                  .step = wipeClean(1),
                  .bar = *massageBar,
                  .loop = massageLoop});
    return false;
}

bool Back_Surgery::checkMassage(Vec2) {
    // The bar alone decides the end; the zone's opacity is not consulted.
    if (barFilled(*massageBar)) massageFinished(*this);
    return false;
}

}  // namespace game
