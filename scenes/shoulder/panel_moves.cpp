/*
 * Hands a progress bar over to a parent node and builds two exit moves, which take effect only
 * when a node runs them.
 */
#include "scenes/shoulder/panel_moves.h"

#include "scenes/common/build_kit.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/tool_moves.h"

namespace game::shoulder {

engine::ProgressBar* addBar(engine::Node& parent, std::unique_ptr<engine::ProgressBar> bar, engine::Vec2 at,
                            const DesignUnits& u) {
    // The parent owns the bar from here; the returned pointer is only borrowed.
    auto* raw = parent.addChild(std::move(bar));
    place(*raw, {at}, u);
    applyScale(*raw, design(), u);
    return raw;
}

engine::Action sinkAway(float by) { return toolDeparture(engine::Seconds{0}, false, by, departure); }

engine::Action slideAway(float by, engine::Seconds d) {
    // BackIn pulls slightly the opposite way before leaving.
    return barOut(engine::Seconds{0}, {.by = by, .time = d, .ease = engine::Ease::BackIn});
}

}  // namespace game::shoulder
