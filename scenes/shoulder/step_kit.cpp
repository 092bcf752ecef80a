#include "scenes/shoulder/step_kit.h"

#include "engine/director.h"
#include "scenes/shoulder/shoulder_surgery.h"

namespace game::shoulder {

void play(const char* file) { engine::Director::get().audio().play(file); }

engine::Vec2 at(const Shoulder_surgery& s, engine::Vec2 design) { return s.units.at(design.x, design.y); }

engine::Action pulse(float k, engine::Seconds half, const DesignUnits& u) {
    return engine::forever(
        engine::sequence(engine::scaleTo(half, k * u.scale()), engine::scaleTo(half, u.scale())));
}

engine::Action stopSounds() {
    return engine::call([] { engine::Director::get().audio().stopAll(); });
}

engine::Action sinkAway(float by) {
    return engine::moveBy(engine::Seconds{0.8}, {0, -by}).eased(engine::Ease::BackIn);
}

void after(Shoulder_surgery& s, engine::Seconds wait, std::function<void()> then) {
    s.run(engine::sequence(engine::delay(wait), engine::call(std::move(then))));
}

}  // namespace game::shoulder
