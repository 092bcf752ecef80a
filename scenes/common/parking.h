#pragma once
// Where the treatments keep what is not on screen. A node that waits for its step, or has done
// its work, is never removed: it stands at a far place instead. A node's place is part of what a
// scene shows, so each keeps the far place it has always had; they are all named here, by what
// stands there, and `park` sends a node to one.

#include "engine/node.h"
#include "engine/types.h"
#include "shell/design_units.h"

namespace game {

/// The parking place: where a treatment's finished and waiting things stand out of sight. It lies
/// beyond the window's right and top both as design units (through `at`) and as points, which
/// is how a step that puts a node there "without the design factor" uses it.
inline constexpr engine::Vec2 parked{2000, 2000};

/// The shell's parking place, further out than a treatment's own: where the nose keeps its tools
/// and probes between uses.
inline constexpr engine::Vec2 farParked = parkingPlace;

/// A more-games button is never on screen in a treatment: it waits far out for the whole scene,
/// at the shell's parking place, or at one further out still where a level has always put it.
inline constexpr engine::Vec2 moreGamesAway = parkingPlace;
inline constexpr engine::Vec2 moreGamesFarAway{20000, 20000};
inline constexpr engine::Vec2 moreGamesFarthestAway{200000, 200000};

/// Far past the right edge, at the parking place's height: where a tool that has given way to its
/// parts slides off to, hidden.
inline constexpr engine::Vec2 farRight{20000, 2000};

/// Left of the screen: the x of a drop zone that waits there until its step.
inline constexpr float leftOfScreen = -1200;

/// An offset that carries what it moves far off any screen: a particle that follows a tool by it
/// is never seen, as when a rub shows no dust.
inline constexpr engine::Vec2 unseenOffset{2222222, 222222};

/// Sends a node that is no longer needed, or not yet, out of sight instead of removing it: to the
/// parking place, as points, or to `where`.
inline void park(engine::Node& node, engine::Vec2 where = parked) { node.setPosition(where); }

}  // namespace game
