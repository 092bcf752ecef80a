/*
 * Turns picture files into premultiplied RGBA rows and back into PNG files. On the way in, the
 * bytes are first checked for a missing end marker, then decoded by SDL2_image, converted to one
 * byte order, copied row by row into the Image, and multiplied by their alpha. On the way out, a
 * copy is divided by its alpha again and saved. Each failure leaves through a reason string, and
 * the SDL surfaces made up to that point are freed before returning. No state is kept between
 * calls.
 */
#include "engine/sdl/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace engine {
namespace {

bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> head) {
    return bytes.size() >= head.size() && std::equal(head.begin(), head.end(), bytes.begin());
}

// True when `mark` sits in the last bytes of the file (a few bytes of padding may follow it).
bool endsNear(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> mark) {
    // The min keeps the search inside files shorter than the window: a 20-byte file is searched
    // whole.
    const std::size_t tail = std::min<std::size_t>(bytes.size(), 64);
    const auto from = bytes.end() - static_cast<std::ptrdiff_t>(tail);
    return std::search(from, bytes.end(), mark.begin(), mark.end()) != bytes.end();
}

// A cut-off PNG or JPEG lacks its end marker. The decoders would print a line of their own, and
// a JPEG decoder would even fill the missing rows with grey, so such files are refused first.
bool cutShort(const std::vector<std::uint8_t>& bytes) {
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}))
        return !endsNear(bytes, {'I', 'E', 'N', 'D'});
    if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return !endsNear(bytes, {0xFF, 0xD9});
    // Other formats are left for the decoder to judge.
    return false;
}

}  // namespace

std::optional<Image> decodePicture(const std::vector<std::uint8_t>& bytes, std::string* why,
                                   std::vector<std::uint8_t>* alpha) {
    const auto fail = [why](const char* reason) -> std::optional<Image> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("empty file");
    // SDL takes the size as an int, so a larger count would be mangled by the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("too large");
    if (cutShort(bytes)) return fail("cut short");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return fail("cannot read");
    // The 1 hands the stream over: IMG_Load_RW closes it whether or not decoding succeeds. The
    // stream only points into `bytes`, which stays alive through this call.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return fail(IMG_GetError());
    // One byte order for every file, whatever its own layout or palette.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return fail(SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    if (image.width <= 0 || image.height <= 0) {
        SDL_FreeSurface(rgba);
        return fail("no pixels");
    }
    // SDL may pad its rows, so the pitch can exceed the row length. Copying row by row drops the
    // padding: a picture 3 pixels wide keeps 12 bytes a row, whatever the pitch is.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (alpha) {
        premultiply(image.rgba, *alpha);
    } else {
        premultiply(image.rgba);
    }
    return image;
}

// Adding 127 before dividing by 255 rounds to the nearest value: a channel of 200 at alpha 128
// gives 25727 / 255, so 100. Opaque pixels would come out unchanged and are skipped, but only
// after their alpha has been noted.
void premultiply(std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& alpha) {
    alpha.resize(rgba.size() / 4);
    for (std::size_t i = 0, p = 0; i + 3 < rgba.size(); i += 4, ++p) {
        const unsigned a = rgba[i + 3];
        alpha[p] = static_cast<std::uint8_t>(a);
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // Alpha 0 has no colour to recover and gives black. The rounding loses a little: the
            // 100 made from 200 at alpha 128 returns as 25564 / 128, so 199. A channel above its
            // alpha, such as 200 at alpha 100, would give 510 and is held at 255.
            const unsigned value = a == 0 ? 0 : (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
        }
    }
}

bool writePng(const Image& image, const std::string& path, std::string* why) {
    // SDL will read height rows of width * 4 bytes straight from the buffer, so its size has to
    // match exactly.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        if (why) *why = "no pixels";
        return false;
    }
    // The caller's picture stays premultiplied. The surface below borrows this copy's memory
    // instead of taking its own, so the copy must outlive it.
    std::vector<std::uint8_t> straight = image.rgba;
    unpremultiply(straight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (why) *why = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written && why) *why = IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
