#pragma once
// Praise for finished work: a particle burst with a sparkle at the worked spot, a full-screen
// shower for a finale, and a praise voice a moment later.

#include <array>
#include <cstddef>
#include <functional>

#include "engine/effects.h"
#include "engine/node.h"

namespace game {

/// Where bursts draw: above everything else of the scene.
inline constexpr int burstOrder = 5000;

/// Eight praise voices, one for each value of three random bits.
using PraiseVoices = std::array<const char*, 8>;

/// One praise voice, chosen by the lowest three bits of a random number.
void playPraise();
/// One voice of `voices`, chosen the same way; returns its slot.
std::size_t playPraise(const PraiseVoices& voices);

/// A burst of the particles of `file` at `at`, `k` times the design scale, above everything else
/// of `layer`: the picture alone, with no sound.
engine::ParticleSystem* addBurst(engine::Node& layer, const char* file, engine::Vec2 at, float k = 1);

/// The step-done burst: "Gen_Par.plist" at `at`, `k` times the design scale, a sparkle, and
/// `praise` run once `praiseAfter` later by a timer of `layer` named "rendomsound".
engine::ParticleSystem* stepDoneBurst(engine::Node& layer, engine::Vec2 at, float k,
                                      std::function<void()> praise,
                                      engine::Seconds praiseAfter = engine::Seconds{0.25});
/// The finale's shower "View_End.plist" over the whole screen, with the sparkle, the cheer when
/// `cheer` is set, and `praise` 0.25 s later.
engine::ParticleSystem* screenShower(engine::Node& layer, bool cheer, std::function<void()> praise);

}  // namespace game
