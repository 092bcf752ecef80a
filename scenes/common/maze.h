#pragma once
// A maze walked by dragging a piece through it: the piece sits on the finger, a wall it meets
// pushes it back out, and the exit ends the walk. The walls are invisible bars laid over the
// maze's picture; only their boxes count, and only where the finger is sampled, so a quick
// enough drag may cross a wall between two moves.

#include <cstddef>
#include <span>

#include "engine/node.h"
#include "engine/types.h"

namespace game {

/// A wall of the maze and the way it pushes a piece that meets it.
struct MazeWall {
    engine::Node* bar = nullptr;
    engine::Vec2 push{};
};

/// One maze: the piece dragged through it, its walls in the order they are tested, its exit.
struct Maze {
    engine::Node& piece;
    std::span<const MazeWall> walls;
    engine::Node& exit;
    engine::Seconds pushTime{0.01};
};

/// What one move of the piece met.
struct MazeMove {
    enum class Kind { Clear, Wall, Exit };
    Kind kind = Kind::Clear;
    std::size_t wall = 0;  ///< for `Wall`: which, counted from 0 in the maze's order
};

/// Puts the piece on the finger and tests it against the walls in order and then the exit; the
/// first one met answers. A wall pushes the piece out of itself and the piece stays there.
MazeMove moveThroughMaze(const Maze& maze, engine::Vec2 finger);

}  // namespace game
