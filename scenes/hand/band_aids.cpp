/*
 * Each band-aid passes through two step codes, waiting and then chooser. A drop on the ring runs
 * the chooser's arrival, and a chosen pattern runs the next band-aid's arrival or, after the
 * fourth, the group's own `healed`. Both handlers count on the rows from `bandAidArrivals`, since
 * `arrive` asserts when a step has none.
 */
#include "scenes/hand/band_aids.h"

#include <utility>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"

namespace game::hand {
namespace {

using namespace std::chrono_literals;

constexpr engine::Seconds bandAidLands = 1s;
constexpr engine::Seconds chooserOpens = 1s;
// Counted from the drop, when the chooser's arrival runs; the chooser opens at 1 s, so its step
// falls due 2.1 s after that.
constexpr engine::Seconds chooserDue = 3.1s;
constexpr engine::Seconds coveredHides = 3.5s;

}  // namespace

// The chosen pattern i is plaster "00i".
std::string plasterPicture(std::size_t design) {
    // Patterns count from 0 and pictures from 1, so pattern 0 gives "001". The two zeros are fixed
    // text, so the number stays three digits wide only up to pattern 8.
    return numbered("00%dkvxkvx.png", static_cast<int>(design) + 1);
}

void bandAidArrivals(Rows& r, Hand_Surgery& s, const BandAidGroup& group, std::function<bool()> secondDue) {
    for (std::size_t k = 0; k < group.steps.size(); ++k) {
        const BandAidStep& step = group.steps[k];
        r.arrivals.push_back({.waiting = code(step.chooser), .dueAt = chooserDue});
        // No pattern comes before the first band-aid, so its own arrival is left to the caller;
        // the hint below also reads step k - 1.
        if (k == 0) continue;
        // Only band-aid 1 takes the condition; 2 and 3 get an empty function.
        const std::function<bool()> due = k == 1 ? secondDue : nullptr;
        r.arrivals.push_back(
            {.waiting = code(step.waiting),
             .cues = {{group.bandAids[k], toolArrival(3.5s)}, {group.rings[k], showAfter(4.5s)}},
             .hintAt = 4.5s,
             .dueAt = 4.6s,
             .then = [&s] { toolChangeSounds(s, 3.5s, 2.5s); },
             .when = due});
        r.hints.push_back({.waiting = code(step.waiting),
                           .start = bandAidOnPanel,
                           .end = group.steps[k - 1].nextHintEnd,
                           .when = due});
    }
}

bool placeBandAid(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p) {
    const BandAidStep& step = group.steps[k];
    if (!placeOnMark({.tool = std::span(&group.bandAids[k], 1),
                      .mark = *group.rings[k],
                      .rest = at(s, step.lands),
                      .hop = bandAidLands,
                      .height = hopHeight,
                      .landed = {engine::hide()},
                      .hint = &s.hint,
                      .code = &s.stepCode,
                      .placed = busy(step.waiting)},
                     p)) {
        return false;
    }
    group.chooser.open(chooserOpens);
    toolChangeSounds(s, 2s, 1s);
    s.arrive(step.chooser);
    return true;
}

bool chooseBandAidDesign(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p) {
    const auto design = group.chooser.designAt(p);
    if (!design) return false;
    // Replaces the waiting code before the dressing starts, so the step no longer reads as open
    // for a pattern.
    s.stepCode = answered(group.steps[k].chooser);
    s.hint.stop();
    play("button_touch_Wood.mp3");
    group.chooser.close();
    group.covered[k]->run(hideAfter(coveredHides));
    dressPlaster(*group.plasterSets[k][k], plasterPicture(*design), s.units);
    s.run(soundAfter(2s, "paper-rip.mp3"));
    // With four steps, k from 0 to 2 brings band-aid k + 1, and k = 3 heals.
    if (k + 1 < group.steps.size()) {
        s.arrive(group.steps[k + 1].waiting);
    } else {
        group.healed(s);
    }
    return true;
}

}  // namespace game::hand
