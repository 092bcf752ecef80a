#include "scenes/shoulder/step_kit.h"

namespace game::shoulder {

engine::Action sinkAway(float by) {
    return engine::moveBy(engine::Seconds{0.8}, {0, -by}).eased(engine::Ease::BackIn);
}

}  // namespace game::shoulder
