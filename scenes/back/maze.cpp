// The back, fifth stretch: a tap on the loose bone opens the maze, and the child walks the bone
// through it to the exit; a wall says "no" and pushes the bone back.

#include <array>

#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/maze.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

// Leads the loose bone through the maze by step codes: a tap opens the pop-up, a tap on the bone
// takes it in hand, and each drag tests it against the walls and the exit. A wall sends the step
// back to `Maze` after a pause, so the bone must be taken again. The exit closes the pop-up and
// arrives at the bone machine's tap.
constexpr float boneSlidesIn = 500;
constexpr Vec2 mazeHintStart{94.8f, 858.1f};
constexpr Vec2 mazeHintEnd{453.6f, 862.6f};

// How each wall pushes the bone back out of itself; the twelfth bar is the exit.
constexpr std::size_t wallCount = 11;
// The order is that of `mazeWalls`, so entry 0 pushes the bone 25 design units down from wall 0.
// Reordering either one alone would push the bone the wrong way.
constexpr std::array<Vec2, wallCount> wallPushes{{{0, -25},
                                                  {-20, 0},
                                                  {0, 20},
                                                  {-20, 0},
                                                  {0, -20},
                                                  {-20, 0},
                                                  {0, 20},
                                                  {20, 0},
                                                  {0, -20},
                                                  {0, 20},
                                                  {20, 0}}};
constexpr auto wallPause = 0.5s;
constexpr Vec2 boneDropsOut{0, -200};
constexpr Vec2 boneMachineTap{408.0f, 674.5f};

}  // namespace

back::Rows back::maze(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    // The bone slides into the maze as it opens.
    r.arrivals.push_back(
        {.waiting = code(BackStep::Maze),
         .cues = {{s.mazeBone,
                   engine::sequence(
                       engine::delay(1s),
                       engine::moveBy(1s, {boneSlidesIn * s.units.fx, 0}).eased(engine::Ease::BackOut))}},
         .hintAt = 2s,
         .dueAt = 2.1s});
    steps::dragHint(r, BackStep::Maze, {mazeHintStart, mazeHintEnd});
    // Two seconds is when the maze has gone: it waits 1s while the bone drops, then shrinks for
    // 1s.
    r.arrivals.push_back({.waiting = code(BackStep::BoneMachineTap), .hintAt = 2s, .dueAt = 2.1s});
    tapHintOn(r, BackStep::BoneMachineTap, boneMachineTap);
    tap(r, BackStep::MazeTap, &B::openMaze);
    // There is no pick-up row for the bone; `takeMazeBone` sets the in-hand code itself, and the
    // fly-back row below returns it to `Maze` on release.
    tap(r, BackStep::Maze, &B::takeMazeBone);
    drag(r, BackStep::Maze, &B::walkMaze);
    // Let go, the bone stays where the finger left it.
    r.flyBacks.push_back({.inHand = inHand(BackStep::Maze),
                          .waiting = code(BackStep::Maze),
                          .hintBack = steps::HintBack::None});
    return r;
}

bool Back_Surgery::openMaze(Vec2 p) {
    // The bone's box is in the pop-up's own space, so the touch goes through world space into the
    // pop-up before the test. A miss changes nothing.
    if (!popupBone->boundingBox().contains(bonePopup->toNodeSpace(toWorldSpace(p)))) return false;
    // Leaving `MazeTap` at once keeps a second tap from opening the maze again while it grows.
    stepCode = code(BackStep::MazeOpening);
    hint.stop();
    mazePopup->run(engine::scaleTo(1s, 1));
    // Hidden only when the maze has reached full size, 1s later.
    popupBone->run(hideAfter(1s));
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    arrive(BackStep::Maze);
    return true;
}

bool Back_Surgery::takeMazeBone(Vec2 p) {
    if (!mazeBone->boundingBox().contains(p)) return false;
    stepCode = code(BackStep::MazeInHand);
    hint.stop();
    play("button_touch123.mp3");
    return true;
}

bool Back_Surgery::walkMaze(Vec2 p) {
    std::array<MazeWall, wallCount> walls{};
    for (std::size_t i = 0; i < wallCount; ++i)
        walls[i] = {mazeWalls[i], units.at(wallPushes[i].x, wallPushes[i].y)};
    // Entries 0 to 10 of `mazeWalls` are walls and entry 11 is the exit, so the array needs at
    // least twelve.
    const MazeMove move =
        moveThroughMaze({.piece = *mazeBone, .walls = walls, .exit = *mazeWalls[wallCount]}, p);
    switch (move.kind) {
        case MazeMove::Kind::Clear:
            return false;
        case MazeMove::Kind::Wall:
            stepCode = code(BackStep::MazeWallOrExit);
            play("no.mp3");
            // The code goes to `Maze`, not back to `MazeInHand`: dragging on does nothing until
            // the bone is tapped again.
            run(setCodeAfter(wallPause, stepCode, code(BackStep::Maze)));
            return true;
        case MazeMove::Kind::Exit:
            break;
    }
    // Shares the wall's code but sets no timer back to `Maze`; `arrive` leads on from here.
    stepCode = code(BackStep::MazeWallOrExit);
    park(*mazeWalls[wallCount], at(*this, parked));
    mazeBone->run(engine::moveBy(1s, units.at(boneDropsOut.x, boneDropsOut.y)).eased(engine::Ease::BackIn));
    mazePopup->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 0)));
    scheduleTimer("View_End_Method", 0.5s);
    arrive(BackStep::BoneMachineTap);
    return true;
}

}  // namespace game
