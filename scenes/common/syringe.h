#pragma once
// The syringe of the treatments, as its art comes: one sprite whose four pictures go from full to
// empty as the plunger goes down (`syringePush`), or four sprites, one for each picture, standing
// on each other and taking turns (`jabFrames`).

#include <span>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"

namespace game {

/// The emptied syringe, the last of its pictures.
inline constexpr const char* emptySyringe = "injection_use_0004qox.png";

/// The plunger pushed once, `perFrame` a picture from full to empty; the syringe stays empty.
engine::Action syringePush(engine::Seconds perFrame);

/// A jab of a syringe drawn in frames of their own, the full one shown: all of them hop onto
/// `needle` together (0.5 s, `hop` high); then each shows in turn for `perFrame`, full to empty,
/// and once the last has shown they fly back to `home` in 1 s and hide.
struct SyringeJab {
    engine::Vec2 needle;
    engine::Vec2 home;
    float hop = 100;
    engine::Seconds perFrame{0.25};
};
void jabFrames(std::span<engine::Sprite* const> frames, const SyringeJab& jab);

}  // namespace game
