/*
 * Each move places the piece, tests that one box against the walls in turn and then the exit, and
 * returns at the first hit, so a wall overlapping the exit wins and only one push starts.
 */
#include "scenes/common/maze.h"

#include "engine/action.h"

namespace game {

MazeMove moveThroughMaze(const Maze& maze, engine::Vec2 finger) {
    maze.piece.setPosition(finger);
    const engine::Rect piece = maze.piece.boundingBox();
    for (std::size_t i = 0; i < maze.walls.size(); ++i) {
        const MazeWall& wall = maze.walls[i];
        if (!piece.intersects(wall.bar->boundingBox())) continue;
        maze.piece.run(engine::moveBy(maze.pushTime, wall.push));
        return {MazeMove::Kind::Wall, i};
    }
    if (piece.intersects(maze.exit.boundingBox())) return {MazeMove::Kind::Exit};
    return {};
}

}  // namespace game
