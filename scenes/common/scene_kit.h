#pragma once
// The words every treatment's steps are written in: a sound, a tool's loop, a design point on the
// scene's window, the parking places out of sight (scenes/common/parking.h), a call after a wait,
// the sounds of a change of tools, and a scale pulse.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/parking.h"

namespace game {

/// Plays a sound effect once.
void play(const char* file);
/// A tool's noise at its pick-up: `file` started looped and paused at once, so that it sounds
/// only while the tool works. Returns its play id.
std::uint32_t pausedLoop(const char* file);
/// A tool's loop wakes from its pause, and stops, by its play id.
void resumeLoop(std::uint32_t id);
void stopLoop(std::uint32_t id);
/// Stops every sound effect at once: a tool's loop and whatever else still sounds.
void stopSoundsNow();
/// A call that stops every sound effect: how a tool's loop ends in a sequence.
engine::Action stopSounds();

/// A design point on the scene's window.
template <class Scene>
engine::Vec2 at(const Scene& scene, engine::Vec2 design) {
    return scene.units.at(design.x, design.y);
}

/// After `wait`, a call on `owner`: a sound or a step's next move that runs apart from the tools.
void after(engine::Node& owner, engine::Seconds wait, std::function<void()> then);

/// The two sounds of a change of tools on the panel, by the routines a level names them with:
/// the used tool's way back after `back` and the next tool's arrival after `come`.
template <class Scene>
void toolChangeSounds(Scene& scene, engine::Seconds back, engine::Seconds come) {
    scene.scheduleTimer("ToolBack_Sound", back);
    scene.scheduleTimer("ToolCome_Sound", come);
}

/// For ever: a scale to `to` and back to `back`, `half` each way.
engine::Action pulse(float to, float back, engine::Seconds half = std::chrono::duration<double>{0.3});
/// For ever: the red screen of a child's pain throbbing, up to full opacity and down to 150, 0.25 s
/// each way.
engine::Action painPulse();

}  // namespace game
