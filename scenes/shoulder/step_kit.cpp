/*
 * Builds relative moves that draw back slightly before speeding away.
 */
#include "scenes/shoulder/step_kit.h"

namespace game::shoulder {

engine::Action sinkAway(float by) { return engine::moveBy(departure, {0, -by}).eased(engine::Ease::BackIn); }

// A positive `by` goes left, so 500 shifts x by -500.
engine::Action slideAway(float by, engine::Seconds d) {
    return engine::moveBy(d, {-by, 0}).eased(engine::Ease::BackIn);
}

}  // namespace game::shoulder
