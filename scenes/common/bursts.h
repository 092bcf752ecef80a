#pragma once
// Praise for finished work: a particle burst with a sparkle at the worked spot, a full-screen
// shower for a finale, and a praise voice a moment later.

#include <array>
#include <cstddef>
#include <functional>
#include <span>

#include "engine/effects.h"
#include "engine/node.h"

namespace game {

/// Where bursts draw: above everything else of the scene.
inline constexpr int burstOrder = 5000;

/// The praise voices a level uses unless it has its own.
extern const std::array<const char*, 8> defaultPraise;

/// One of `voices` at random: a random number modulo their count. Returns which one played.
std::size_t playPraise(std::span<const char* const> voices);
/// One of the default praise voices.
void playPraise();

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
