#pragma once
// A level's timers by name: each name runs either a routine of the scene or the item burst whose
// timer it is, so that a step can say "Scissor_Sound in 2 s" and the level's tables say what that
// name does. A level without item bursts names routines alone.

#include <string>
#include <string_view>

#include "engine/node.h"

namespace game {

/// Schedules the timer `name` on `scene` by `plan`: the routine of the entry of `timers` with that
/// name. False when it has none.
template <class Scene, class Timers>
bool scheduleNamed(Scene& scene, std::string_view name, engine::TimerPlan plan, const Timers& timers) {
    for (const auto& timer : timers) {
        if (timer.name != name) continue;
        scene.schedule(
            std::string(name), [&scene, routine = timer.routine] { (scene.*routine)(); }, plan);
        return true;
    }
    return false;
}

/// Schedules the timer `name` on `scene` by `plan`: the routine of the entry of `timers` with that
/// name, else the item burst of the entry of `bursts` whose timer it is. False when neither has it.
template <class Scene, class Timers, class Bursts>
bool scheduleNamed(Scene& scene, std::string_view name, engine::TimerPlan plan, const Timers& timers,
                   const Bursts& bursts) {
    if (scheduleNamed(scene, name, plan, timers)) return true;
    for (const auto& burst : bursts) {
        if (burst.timer != name) continue;
        scene.schedule(
            std::string(name), [&scene, timer = burst.timer] { scene.itemBurst(timer); }, plan);
        return true;
    }
    return false;
}

}  // namespace game
