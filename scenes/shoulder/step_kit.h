#pragma once
// The few words the shoulder surgery's stretches are written in: a sound, a design point on this
// window, the parking place, a pulse, and the panel spot the tools rise to.

#include <functional>

#include "engine/action.h"
#include "engine/types.h"
#include "shell/design_units.h"

namespace game {
class Shoulder_surgery;
}

namespace game::shoulder {

/// Where finished and waiting things stand out of sight, in design units.
inline constexpr engine::Vec2 parked{2000, 2000};
/// The tool panel's spot where a due thumbnail waits.
inline constexpr engine::Vec2 panelSpot{376.8f, 73.9f};
/// Where the tool panel stands once it is in.
inline constexpr engine::Vec2 panelPlace{380.4f, 142.4f};

/// Plays a sound effect once.
void play(const char* file);
/// A design point on this window.
engine::Vec2 at(const Shoulder_surgery& s, engine::Vec2 design);
/// For ever: to `k` times the design scale and back, `half` each way.
engine::Action pulse(float k, engine::Seconds half, const DesignUnits& u);
/// A call that stops every sound effect: how a tool's loop ends here.
engine::Action stopSounds();
/// Down by `by` in 0.8 s, speeding away: a used thumbnail leaving the panel.
engine::Action sinkAway(float by);
/// After `wait`, a call on the layer: a sound or a step's next move that runs apart from the tools.
void after(Shoulder_surgery& s, engine::Seconds wait, std::function<void()> then);

}  // namespace game::shoulder
