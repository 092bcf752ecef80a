#include "scenes/shoulder/panel_moves.h"

#include "scenes/common/progress_bar.h"
#include "scenes/common/tool_moves.h"

namespace game::shoulder {

engine::Action sinkAway(float by) { return toolDeparture(engine::Seconds{0}, false, by, departure); }

engine::Action slideAway(float by, engine::Seconds d) {
    return barOut(engine::Seconds{0}, {.by = by, .time = d, .ease = engine::Ease::BackIn});
}

}  // namespace game::shoulder
