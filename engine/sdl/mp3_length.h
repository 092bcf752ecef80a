#pragma once
// How long an MP3 file sounds, and whether it is whole, read from its frames without decoding a
// sample: every frame's header gives its samples and its size, and the encoder's tag in the
// first frame counts the frames and names the silence the decoder trims at either end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/types.h"

namespace engine {

/// The length a gapless decoder plays, or nothing when the bytes hold no MPEG audio frame.
std::optional<Seconds> mp3Length(std::span<const std::uint8_t> bytes);

/// How an MP3 is damaged: its tag or last frame cut off, or fewer frames than the encoder's tag
/// counts. Empty when it is whole, or holds no MPEG audio frame to judge by.
std::string mp3Damage(std::span<const std::uint8_t> bytes);

}  // namespace engine
