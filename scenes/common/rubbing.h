#pragma once
// Rubbing things clean: the tool in hand wipes every item its tip meets a little at each move, a
// bar fills by one share a rub, and an item rubbed clean bursts and goes. An item that must not
// be cleared (again) waits at opacity 11, where the next rub clears it.

#include <functional>
#include <span>

#include "engine/effects.h"
#include "engine/node.h"
#include "engine/widgets.h"

namespace game {

/// The opacity of an item that is cleared or waits to be worked on; 10 or less is rubbed clean.
inline constexpr int restingOpacity = 11;
/// The rubs that fill a job's bar.
inline constexpr int rubsToFill = 245;
/// Where cleared items and their pointers wait, out of sight.
inline constexpr engine::Vec2 rubbedParking{2000, 2000};

/// Rubs every item the tip meets whose opacity is 11 or more, not just the first: each loses
/// `step` of its opacity (the result truncated) and the bar gains a rub. Returns the rubs made.
int rubItems(const engine::Node& tip, std::span<engine::Sprite* const> items, float step,
             engine::ProgressBar& bar);
/// Adds one rub's share to the bar. The rub that brings it within half a share of full fills it,
/// so the last of `rubsToFill` rubs ends the job however the sum rounds.
void addRub(engine::ProgressBar& bar);
/// True when the item has been rubbed clean: its opacity is 10 or less.
bool rubbedClean(const engine::Node& item);
/// An item rubbed clean goes: a small burst at `burstAt` with its sound and `praise` 0.01 s later;
/// the item rests at opacity 11, parked, and its pointer stops, hides and is parked too.
engine::ParticleSystem* clearRubbed(engine::Node& layer, engine::Sprite& item, engine::Sprite& pointer,
                                    engine::Vec2 burstAt, std::function<void()> praise);
/// True once the bar is full; it drops to 99 % so that the job ends only once.
bool barFilled(engine::ProgressBar& bar);

}  // namespace game
