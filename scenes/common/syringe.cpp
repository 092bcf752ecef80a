#include "scenes/common/syringe.h"

namespace game {

engine::Action syringePush(engine::Seconds perFrame) {
    return engine::animate(
        {"injection_use_0001qox.png", "injection_use_0002qox.png", "injection_use_0003qox.png", emptySyringe},
        perFrame);
}

}  // namespace game
