#pragma once
// The syringe of the later levels: four pictures of one shape, full to empty, played as the
// plunger goes down.

#include "engine/action.h"

namespace game {

/// The emptied syringe, the last of its pictures.
inline constexpr const char* emptySyringe = "injection_use_0004qox.png";

/// The plunger pushed once, `perFrame` a picture from full to empty; the syringe stays empty.
engine::Action syringePush(engine::Seconds perFrame);

}  // namespace game
