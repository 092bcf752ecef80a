/*
 * Plays one screw turn as actions on two nodes: the driver runs a single sequence of wait, sound,
 * press and follow-up moves, while the screw runs its frames and its sinking side by side. Each of
 * them begins with the same wait, which keeps them in step.
 */
#include "scenes/common/screw_driver.h"

#include <utility>

#include "engine/director.h"

namespace game {
namespace {

void sound(const ScrewTurn& turn) {
    if (turn.sound) engine::Director::get().audio().play(turn.sound, turn.soundLoops);
}

// `move` after the turn's wait; at once when it has none.
engine::Action afterWait(const ScrewTurn& turn, engine::Action move) {
    if (turn.wait <= engine::Seconds{0}) return move;
    return engine::sequence(engine::delay(turn.wait), move);
}

}  // namespace

void turnScrew(const ScrewTurn& turn) {
    std::vector<engine::Action> press;
    if (turn.wait > engine::Seconds{0}) {
        press.push_back(engine::delay(turn.wait));
        // The file and the loop flag are captured by value because the call runs after `turnScrew`
        // has returned, when `turn` may be gone.
        press.push_back(engine::call([file = turn.sound, loops = turn.soundLoops] {
            if (file) engine::Director::get().audio().play(file, loops);
        }));
    } else {
        sound(turn);
    }
    const engine::Action down = engine::moveBy(turn.press, {0, -turn.depth});
    // The moves in `then` wait for the longer of the two: three frames of 0.2 s hold them back 0.6
    // s, even after a press of 0.5 s.
    press.push_back(turn.driverFrames.empty()
                        ? down
                        : engine::together(down, engine::animate(turn.driverFrames, turn.driverFrame)));
    press.insert(press.end(), turn.then.begin(), turn.then.end());
    turn.driver.run(engine::sequence(std::move(press)));
    turn.screw.run(afterWait(turn, engine::animate(turn.screwFrames, turn.screwFrame)));
    if (turn.sink != 0) turn.screw.run(afterWait(turn, engine::moveBy(turn.sinking, {0, -turn.sink})));
}

}  // namespace game
