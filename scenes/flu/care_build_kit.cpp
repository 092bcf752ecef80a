#include "scenes/flu/care_build_kit.h"

namespace game::flu {

using namespace std::chrono_literals;

engine::Action blink() {
    return engine::forever(engine::sequence(engine::fadeTo(0.3s, 255), engine::fadeTo(0.3s, 0)));
}

}  // namespace game::flu
