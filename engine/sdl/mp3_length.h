#pragma once
// How long an MP3 file sounds, read from its frames without decoding a sample: every frame's
// header gives its samples and its size, and the encoder's gapless tag in the first frame names
// the silence the decoder trims at either end.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/types.h"

namespace engine {

/// The length a gapless decoder plays, or nothing when the bytes hold no MPEG audio frame.
std::optional<Seconds> mp3Length(std::span<const std::uint8_t> bytes);

}  // namespace engine
