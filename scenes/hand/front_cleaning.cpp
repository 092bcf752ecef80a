// The front of the hand, first stretch: the scissors cut the old bandage away in two cuts, then
// the tweezers take out four glass shards and four stones, and the tissue comes for the dust.
// The tweezers' routine serves the back of the hand too.

#include <array>
#include <span>

#include "engine/director.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/taking.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"
#include "scenes/hand/tweezers_jobs.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;

// --- the scissors ---------------------------------------------------------------------------

struct Cut {
    std::size_t ring;    // the bandage ring the scissors are dragged onto
    Step done;           // written at the hit
    Step next;           // the step whose arrival follows
    Vec2 start;          // where the scissors land on the bandage
    Vec2 end;            // where they stop cutting
    bool turns;          // the first cut is made at an angle
    std::size_t whole;   // the bandage piece that is cut
    std::size_t halves;  // the first of the two halves that fall away
    Vec2 hintStart;      // the next step's drag hint
    Vec2 hintEnd;
};
constexpr Cut firstCut{.ring = 0,
                       .done = Step::FirstCutDone,
                       .next = Step::SecondCut,
                       .start = {437.999f, 551.662f},
                       .end = {434.399f, 404.732f},
                       .turns = true,
                       .whole = 3,
                       .halves = 4,
                       .hintStart = {436.799f, 70.310f},
                       .hintEnd = {320.399f, 476.845f}};
constexpr Cut secondCut{.ring = 1,
                        .done = Step::SecondCutDone,
                        .next = Step::GlassShards,
                        .start = {331.199f, 446.197f},
                        .end = {446.399f, 301.972f},
                        .turns = false,
                        .whole = 0,
                        .halves = 1,
                        .hintStart = {440.399f, 46.873f},
                        .hintEnd = {205.199f, 576}};
// From the scissors on the panel to the first cut of the old bandage.
constexpr Vec2 firstCutHintStart{437.999f, 69.409f};
constexpr Vec2 firstCutHintEnd{477.599f, 563.380f};
constexpr float cuttingTurn = 130;
constexpr float restingTurn = 90;
constexpr Vec2 bandageFall{0, -800};

// --- the tweezers -----------------------------------------------------------------------------

constexpr hand::Plucks shards{{
    {{273.599f, 579.606f}, true},
    {{681.599f, 675.155f}, false},
    {{419.999f, 861.746f}, false},
    {{574.799f, 794.141f}, false},
}};
constexpr hand::PluckBursts shardBursts{"Plucker1_Particle", "Plucker2_Particle", "Plucker3_Particle",
                                        "Plucker4_Particle"};
constexpr hand::Plucks pebbles{{
    {{713.999f, 914.929f}, false},
    {{326.399f, 505.690f}, false},
    {{441.599f, 742.760f}, true},
    {{579.599f, 659.831f}, false},
}};
constexpr hand::PluckBursts pebbleBursts{"StonePlucker1_Particle", "StonePlucker2_Particle",
                                         "StonePlucker3_Particle", "StonePlucker4_Particle"};
constexpr Vec2 stonesHintStart{415.199f, 64.902f};
constexpr Vec2 stonesHintEnd{202.799f, 503.887f};
constexpr Vec2 tissueHintStart{433.199f, 62.197f};
constexpr Vec2 tissueHintEnd{355.199f, 544.451f};

// The scissors on a bandage's ring cut it in two, and the next step arrives.
bool cutBandage(Hand_Surgery& s, const Cut& cut, Vec2 p) {
    // The scissors' snips sound as they cut.
    if (!placeOnMark({.tool = s.scissorsUse,
                      .mark = *s.bandageRings[cut.ring],
                      .tip = s.scissorsTip,
                      .sound = nullptr,
                      .hint = &s.hint,
                      .code = &s.stepCode,
                      .placed = code(cut.done)},
                     p)) {
        return false;
    }
    const DesignUnits& u = s.units;
    const Vec2 start = u.at(cut.start.x, cut.start.y);
    const Vec2 end = u.at(cut.end.x, cut.end.y);
    // The blades snip for half a second as the cut starts and as it ends.
    LineStroke stroke{
        .from = start, .to = end, .hop = hopHeight, .snips = true, .backEase = engine::Ease::BackIn};
    if (cut.turns) {
        stroke.hopTurn = cuttingTurn;
        stroke.homeTurn = restingTurn;
    }
    strokeLine(s.scissorsUse, nullptr, stroke, s.toolHome);
    s.oldBandage[cut.whole]->run(hideAfter(2s));
    for (std::size_t half : {cut.halves, cut.halves + 1}) {
        s.oldBandage[half]->run(engine::sequence(showAfter(2s), engine::delay(0.5s),
                                                 engine::moveBy(1s, u.at(bandageFall.x, bandageFall.y))));
    }
    s.scheduleTimer("Scissor_Sound", engine::TimerPlan{2s, 1, 0.5s});
    s.scheduleTimer("Etc_Method", 2.5s);
    s.arrive(cut.next);
    return true;
}

using H = Hand_Surgery;
constexpr hand::TweezersJob frontGlass{Step::GlassShards, busy(Step::GlassShards),
                                       Step::FrontStones, &H::tweezersUse,
                                       &H::tweezersThumb, &H::glassTweezersTip,
                                       &H::glassRings,    &H::glassShards,
                                       &H::glassDone,     &shards,
                                       &shardBursts,      nullptr,
                                       nullptr,           stonesHintEnd};
constexpr hand::TweezersJob frontStones{
    Step::FrontStones,    busy(Step::FrontStones), Step::FrontDust,  &H::tweezersUse, &H::tweezersThumb,
    &H::stoneTweezersTip, &H::stoneRings,          &H::stones,       &H::stoneDone,   &pebbles,
    &pebbleBursts,        &H::tissueThumb,         &H::dustPointers, tissueHintEnd};

}  // namespace

hand::Rows hand::frontCleaning(Hand_Surgery& s) {
    Rows r;
    // The scissors come in as the level opens, and the first cut's hint starts as they come.
    steps::opening(r, Step::FirstCut, {{s.scissorsThumb, toolArrival()}}, 1s, [&s] {
        s.bandageRings[0]->setVisible(true);
        s.scheduleTimer("ToolCome_Sound", 0.01s);
    });
    r.hints.push_back({.waiting = code(Step::FirstCut), .start = firstCutHintStart, .end = firstCutHintEnd});
    // The second cut is due once the first is made; the tweezers come after the second.
    r.arrivals.push_back({.waiting = code(Step::SecondCut),
                          .cues = {{s.scissorsThumb, showAfter(3s)}, {s.bandageRings[1], showAfter(3s)}},
                          .hintAt = 3s,
                          .dueAt = 3.1s});
    r.hints.push_back(
        {.waiting = code(Step::SecondCut), .start = firstCut.hintStart, .end = firstCut.hintEnd});
    steps::ArrivalRow glass{.waiting = code(Step::GlassShards),
                            .cues = {{s.scissorsThumb, toolDeparture(3s, true)},
                                     {s.tweezersThumb, engine::sequence(showAfter(4s), toolArrival())}},
                            .hintAt = 5s,
                            .dueAt = 5.1s};
    for (engine::Sprite* ring : s.glassRings) glass.cues.push_back({ring, showAfter(5s)});
    r.arrivals.push_back(std::move(glass));
    r.hints.push_back(
        {.waiting = code(Step::GlassShards), .start = secondCut.hintStart, .end = secondCut.hintEnd});
    // The stones' rings come as the last shard is thrown away.
    steps::ArrivalRow stones{.waiting = code(Step::FrontStones), .hintAt = 2s, .dueAt = 2.2s};
    for (engine::Sprite* ring : s.stoneRings) stones.cues.push_back({ring, showAfter(2.2s)});
    r.arrivals.push_back(std::move(stones));
    r.hints.push_back({.waiting = code(Step::FrontStones), .start = stonesHintStart, .end = stonesHintEnd});
    tissueComes(r, s, frontStones);

    tool(r, Step::FirstCut,
         {.thumb = s.scissorsThumb, .shown = {s.scissorsUse[1]}, .frames = allOf(s.scissorsUse)});
    tool(r, Step::SecondCut,
         {.thumb = s.scissorsThumb, .shown = {s.scissorsUse[1]}, .frames = allOf(s.scissorsUse)});
    tool(r, Step::GlassShards,
         {.thumb = s.tweezersThumb, .shown = {s.tweezersUse[0]}, .frames = allOf(s.tweezersUse)});
    tool(r, Step::FrontStones,
         {.thumb = s.tweezersThumb, .shown = {s.tweezersUse[0]}, .frames = allOf(s.tweezersUse)});
    drag(r, Step::FirstCut, &H::cutFirst);
    drag(r, Step::SecondCut, &H::cutSecond);
    drag(r, Step::GlassShards, &H::pluckGlass);
    drag(r, Step::FrontStones, &H::pluckStones);
    return r;
}

bool Hand_Surgery::cutFirst(Vec2 p) { return cutBandage(*this, firstCut, p); }

bool Hand_Surgery::cutSecond(Vec2 p) { return cutBandage(*this, secondCut, p); }

bool Hand_Surgery::pluckGlass(Vec2 p) { return hand::pluckFirst(*this, p, frontGlass); }

bool Hand_Surgery::pluckStones(Vec2 p) { return hand::pluckFirst(*this, p, frontStones); }

// Takes the first pending item the tip meets. The job closes on the very move that takes its
// last item, so that a finger lifted at once leaves nothing half done.
bool hand::pluckFirst(Hand_Surgery& s, Vec2 p, const TweezersJob& job) {
    std::span<int> done = s.*job.done;
    const TakingJob taking{s.*job.tweezers, *(s.*job.tip), s.*job.rings, s.*job.things, done, *job.items};
    const auto hit = takeFirst(s, taking, p, s.toolHome, s.units);
    if (!hit) return false;
    s.hint.stop();
    s.stepCode = job.busy;
    (s.*job.thumb)->run(showAfter(2s));
    s.run(reopenAfter(2.1s, s.stepCode, job.busy, code(job.waiting)));
    s.scheduleTimer((*job.bursts)[*hit], 2s);
    if (allTaken(done)) {
        closeItems(done);
        s.stepCode = closed(job.waiting);
        s.arrive(job.next);
    }
    return true;
}

void hand::tissueComes(Rows& r, Hand_Surgery& s, const TweezersJob& job) {
    steps::ArrivalRow row{.waiting = code(job.next),
                          .cues = {{s.*job.thumb, toolDeparture(2.2s)},
                                   {s.*job.nextThumb, toolArrival(3.2s)},
                                   {s.progressFrame, barIn(3.2s)}},
                          .hintAt = 4.2s,
                          .dueAt = 4.3s,
                          .then = [&s] { toolChangeSounds(s, 2.2s, 3.2s); }};
    for (engine::Sprite* pointer : s.*job.nextPointers) row.cues.push_back({pointer, showAfter(4.2s)});
    r.arrivals.push_back(std::move(row));
    r.hints.push_back({.waiting = code(job.next), .start = tissueHintStart, .end = job.hintEnd});
}

}  // namespace game
