/*
 * Builds the timed actions for a syringe's use: the single-sprite push is only returned for the
 * caller to run, while the jab starts a sequence on every frame sprite itself, kept in step by
 * delays alone.
 */
#include "scenes/common/syringe.h"

#include <vector>

namespace game {

using namespace std::chrono_literals;

engine::Action syringePush(engine::Seconds perFrame) {
    return engine::animate(
        {"injection_use_0001qox.png", "injection_use_0002qox.png", "injection_use_0003qox.png", emptySyringe},
        perFrame);
}

void jabFrames(std::span<engine::Sprite* const> frames, const SyringeJab& jab) {
    const engine::Action hopIn = engine::jumpTo(0.5s, jab.needle, jab.hop, 1);
    const engine::Action goHome = engine::sequence(engine::moveTo(1s, jab.home), engine::hide());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // Frame f shows from its turn on; all wait where they are until the plunger is down.
        std::vector<engine::Action> steps{hopIn};
        const engine::Seconds before = jab.perFrame * static_cast<double>(f);
        // The waits on both sides make all the sequences equally long. With four frames at 0.25 s,
        // frame 1 waits 0.25, shows for 0.25 and waits 0.5, so like the others it starts home 1.5
        // s after the call.
        const engine::Seconds after = jab.perFrame * static_cast<double>(frames.size() - 1 - f);
        if (f > 0) steps.insert(steps.end(), {engine::delay(before), engine::show()});
        if (f + 1 < frames.size()) {
            steps.insert(steps.end(), {engine::delay(jab.perFrame), engine::hide(), engine::delay(after)});
        } else {
            steps.push_back(engine::delay(jab.perFrame));
        }
        steps.push_back(goHome);
        frames[f]->run(engine::sequence(std::move(steps)));
    }
}

}  // namespace game
