/*
 * Wraps the engine's audio and actions in short helpers for sounds, delayed calls and endless
 * pulses. The play id that `pausedLoop` returns is what `resumeLoop` and `stopLoop` take.
 */
#include "scenes/common/scene_kit.h"

#include "engine/director.h"

namespace game {

void play(const char* file) { engine::Director::get().audio().play(file); }

std::uint32_t pausedLoop(const char* file) {
    auto& audio = engine::Director::get().audio();
    const std::uint32_t id = audio.play(file, true);
    audio.pause(id);
    return id;
}

void resumeLoop(std::uint32_t id) { engine::Director::get().audio().resume(id); }

void stopLoop(std::uint32_t id) { engine::Director::get().audio().stop(id); }

void stopSoundsNow() { engine::Director::get().audio().stopAll(); }

engine::Action stopSounds() {
    // Wrapped in a call so that the sounds stop when a sequence reaches this step, not when the
    // sequence is built.
    return engine::call([] { stopSoundsNow(); });
}

void after(engine::Node& owner, engine::Seconds wait, std::function<void()> then) {
    // The wait is an action of `owner`, so stopping the owner's actions before it ends drops the
    // call too.
    owner.run(engine::sequence(engine::delay(wait), engine::call(std::move(then))));
}

engine::Action pulse(float to, float back, engine::Seconds half) {
    return engine::forever(engine::sequence(engine::scaleTo(half, to), engine::scaleTo(half, back)));
}

engine::Action painPulse() {
    using namespace std::chrono_literals;
    constexpr int dim = 150;
    return engine::forever(engine::sequence(engine::fadeTo(0.25s, 255), engine::fadeTo(0.25s, dim)));
}

}  // namespace game
