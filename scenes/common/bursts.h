#pragma once
// Praise for finished work: a particle burst with a sparkle at the worked spot, a full-screen
// shower for a finale, and a praise voice. A step-done burst with its own sound and praise is
// `stepDoneBurst`, its picture, size, draw order, sound and praise the level's parameters; a burst
// whose step plays its sound and praise itself is `addBurst`.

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

/// One of `voices` at random: a random number modulo their count; a null voice is a silence.
/// Returns which one was drawn.
std::size_t playPraise(std::span<const char* const> voices);
/// One of the default praise voices.
void playPraise();

/// How a burst shows: `k` times the design scale, at draw order `order` of its layer, emitting
/// for `seconds` (0: as long as its file says).
struct BurstLook {
    float k = 1;
    int order = burstOrder;
    float seconds = 0;
};

/// A burst of the particles of `file` at `at`, a point of `layer`: the picture alone, with no
/// sound. Bursts stay in the layer once spent.
engine::ParticleSystem* addBurst(engine::Node& layer, const char* file, engine::Vec2 at, BurstLook look = {});

/// What a level's step-done burst is: its particles and look, the sound that goes with it, and
/// the praise after it.
struct StepDone {
    const char* file = "Gen_Par.plist";
    BurstLook look{};
    const char* sound = "particles_sound.mp3";  ///< played with the burst; null: none
    std::function<void()> praise{};             ///< none when empty
    /// The praise runs this much later by a timer of the layer named "rendomsound"; 0: at once,
    /// after the sound.
    engine::Seconds praiseAfter{0.25};
};

/// The step-done burst at `at`, a point of `layer`, as `how` says.
engine::ParticleSystem* stepDoneBurst(engine::Node& layer, engine::Vec2 at, StepDone how);
/// The finale's shower "View_End.plist" over the whole screen, with the sparkle, the cheer when
/// `cheer` is set, and `praise` 0.25 s later.
engine::ParticleSystem* screenShower(engine::Node& layer, bool cheer, std::function<void()> praise);

}  // namespace game
