#include "scenes/hand/band_aids.h"

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/step_kit.h"

namespace game::hand {
namespace {

using namespace std::chrono_literals;

constexpr engine::Seconds bandAidLands = 1s;
constexpr engine::Seconds chooserOpens = 1s;
constexpr engine::Seconds chooserDue = 3.1s;
constexpr engine::Seconds coveredHides = 3.5s;

}  // namespace

// The chosen pattern i is plaster "00i".
std::string plasterPicture(std::size_t design) {
    return numbered("00%dkvxkvx.png", static_cast<int>(design) + 1);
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
                      .placed = code(step.waiting) + 2},
                     p)) {
        return false;
    }
    group.chooser.open(chooserOpens);
    s.scheduleTimer("ToolCome_Sound", 1s);
    s.scheduleTimer("ToolBack_Sound", 2s);
    s.run(setCodeAfter(chooserDue, s.stepCode, code(step.chooser)));
    return true;
}

bool chooseBandAidDesign(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p) {
    const auto design = group.chooser.designAt(p);
    if (!design) return false;
    s.stepCode = code(group.steps[k].chooser) + 1;
    s.hint.stop();
    play("button_touch_Wood.mp3");
    group.chooser.close();
    group.covered[k]->run(hideAfter(coveredHides));
    dressPlaster(*group.plasterSets[k][k], plasterPicture(*design), s.units);
    s.run(soundAfter(2s, "paper-rip.mp3"));
    if (k + 1 < group.steps.size()) {
        nextBandAidComes(s, *group.bandAids[k + 1], *group.rings[k + 1], group.steps[k].nextHintEnd,
                         group.steps[k + 1].waiting);
    } else {
        group.healed(s);
    }
    return true;
}

}  // namespace game::hand
