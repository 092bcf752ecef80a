/*
 * Opens fonts through SDL2_ttf and turns single characters into premultiplied pictures. `open`
 * consults the damaged paths, then the cache, and starts the library only when a file has to be
 * loaded. A newly opened font must pass `drawsInk` before a `TtfFont` takes over its handle.
 * Callers get plain pointers that stay good until the `TtfFonts` that gave them is destroyed.
 */
#include "engine/sdl/ttf_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

class TtfFont final : public Font {
public:
    explicit TtfFont(TTF_Font* font) : font_(font) {}
    ~TtfFont() override { TTF_CloseFont(font_); }
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    [[nodiscard]] GlyphMetrics metrics(char32_t c) const override {
        GlyphMetrics m;
        TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
        return m;
    }
    [[nodiscard]] int kerning(char32_t first, char32_t second) const override {
        return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(first), static_cast<Uint32>(second));
    }
    [[nodiscard]] int lineSkip() const override { return TTF_FontLineSkip(font_); }
    [[nodiscard]] int lineHeight() const override { return TTF_FontHeight(font_); }
    [[nodiscard]] std::optional<Image> draw(char32_t c) const override;

private:
    TTF_Font* font_;
};

std::optional<Image> TtfFont::draw(char32_t c) const {
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return std::nullopt;
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, so `px[3]` below is alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by `pitch`, which may be more than width * 4; the image itself is
        // packed without gaps.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* px = row + static_cast<std::ptrdiff_t>(x) * 4;
            std::uint8_t* out =
                &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)) *
                            4];
            const unsigned a = px[3];
            // Premultiplies: a white pixel with alpha 128 becomes 255 * 128 / 255 = 128 in each
            // colour.
            for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(px[k] * a / 255);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// A font cut short still opens, its tables of names and sizes being at the front, but its
// outlines are gone and every glyph comes out blank: one letter it claims to have must show.
bool drawsInk(TTF_Font* font) {
    for (const char32_t probe : {U'A', U'0', U'a'}) {
        // The first probe the font provides decides alone; the later ones are not tried.
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(probe)) == 0) continue;
        SDL_Surface* glyph =
            TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(probe), {255, 255, 255, 255});
        if (glyph == nullptr) return false;
        bool ink = false;
        SDL_LockSurface(glyph);
        for (int y = 0; y < glyph->h && !ink; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(glyph->pixels) +
                              static_cast<std::ptrdiff_t>(y) * glyph->pitch / 4;
            // Blended glyphs are ARGB8888, so the top eight bits are alpha.
            for (int x = 0; x < glyph->w && !ink; ++x) ink = (row[x] >> 24) != 0;
        }
        SDL_UnlockSurface(glyph);
        SDL_FreeSurface(glyph);
        return ink;
    }
    return true;  // no Latin letter to judge by
}

}  // namespace

TtfFonts::TtfFonts() = default;

TtfFonts::~TtfFonts() {
    // Each font closes its handle as it goes, which has to happen before `TTF_Quit`; left to the
    // members' own destruction, it would come after.
    fonts_.clear();
    if (started_) TTF_Quit();
}

const Font* TtfFonts::open(const std::string& path, int size, bool bold) {
    if (damaged_.contains(path)) return nullptr;
    // The newline keeps path and size apart: "f1" at 2 and "f" at 12 would otherwise share a key.
    const std::string key = path + '\n' + std::to_string(size) + (bold ? "b" : "");
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!started_) {
        if (TTF_Init() != 0) return nullptr;
        started_ = true;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    // Not remembered, unlike a damaged font, so a later call tries the file again.
    if (font == nullptr) return nullptr;
    if (!drawsInk(font)) {
        // No `TtfFont` owns the handle yet, so it is closed by hand.
        TTF_CloseFont(font);
        damaged_.insert(path);
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return fonts_.emplace(key, std::make_unique<TtfFont>(font)).first->second.get();
}

}  // namespace engine
