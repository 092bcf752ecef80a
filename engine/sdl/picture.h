#pragma once
// Picture files to pixels: whatever SDL2_image reads, turned into premultiplied RGBA.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace engine {

/// Decodes a picture file's bytes into premultiplied RGBA rows from the top, or nothing when the
/// bytes are not a whole picture (`why`, when given, says what was wrong). `alpha`, when given,
/// receives each pixel's alpha in the same order, read in the same pass.
[[nodiscard]] std::optional<Image> decodePicture(const std::vector<std::uint8_t>& bytes,
                                                 std::string* why = nullptr,
                                                 std::vector<std::uint8_t>* alpha = nullptr);
/// Multiplies the colour channels of straight-alpha RGBA pixels by their alpha, in place.
void premultiply(std::vector<std::uint8_t>& rgba);
/// The same, keeping each pixel's alpha in `alpha` as it goes.
void premultiply(std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& alpha);
/// Divides premultiplied RGBA pixels by their alpha again, in place (for writing files).
void unpremultiply(std::vector<std::uint8_t>& rgba);
/// Writes premultiplied pixels to a PNG file; false (with `why`) when it cannot be written.
bool writePng(const Image& image, const std::string& path, std::string* why = nullptr);

}  // namespace engine
