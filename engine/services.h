#pragma once
// The narrow interfaces through which the scene graph reaches the world: files, pictures,
// drawing, text, sound and stored settings. The desktop program plugs in SDL, OpenGL ES and the
// mixer; tests plug in quiet, windowless versions that still know every picture's true size.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace engine {

// --- files -----------------------------------------------------------------------------------

/// Where the game's resources live. Names are case-sensitive and may hold spaces and brackets;
/// a name never leaves the resources folder.
class Files {
public:
    virtual ~Files() = default;
    /// The full path of a resource, or nothing when it does not exist or the name is unsafe.
    [[nodiscard]] virtual std::optional<std::string> find(std::string_view name) const = 0;
    /// The bytes of a resource, or nothing.
    [[nodiscard]] virtual std::optional<std::vector<std::uint8_t>> read(std::string_view name) const = 0;
};

/// Resources in one folder on disk.
class FolderFiles final : public Files {
public:
    explicit FolderFiles(std::string folder);
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const override;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override;
    [[nodiscard]] const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

/// Reports a file that could not be used: one line on the error stream naming it, and a
/// `missing` event for tools that watch, once for each name in a run. Every loader calls this.
void reportBadFile(std::string_view name, std::string_view why);
/// Lets every bad file be reported again: a new run of the game starts (the director does this).
void forgetReportedBadFiles();
/// Lets a tool watch for bad files (one observer; empty to stop).
void onBadFile(std::function<void(std::string_view name)> observer);

// --- pictures ----------------------------------------------------------------------------------

/// Decoded pixels, RGBA with premultiplied alpha, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture shared by every sprite that shows it. It stays while anything holds it.
class Texture {
public:
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Alpha (0 to 255) of the pixel at (x, y) from the top left, for alpha-tested stencils and
    /// hit tests; 255 when the pixels are not kept.
    [[nodiscard]] virtual std::uint8_t alphaAt(int x, int y) const {
        (void)x;
        (void)y;
        return 255;
    }
    /// The texture that holds this picture's pixels: itself, unless the renderer packed it onto
    /// a page it shares with other pictures, so that they draw in one call.
    [[nodiscard]] virtual const Texture* page() const { return this; }
    /// Where on its page the picture lies: u and v of its left, top, right and bottom edges.
    [[nodiscard]] virtual std::array<float, 4> pageBox() const { return {0, 0, 1, 1}; }

private:
    std::string name_;
    int width_;
    int height_;
};

/// Draw commands collected for a frame, in the order the tree was visited. Each carries its
/// global order; the renderer sorts by it, keeping visiting order for ties.
struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, Triangles, PushClip, PushInvertedClip, StencilDone, PopClip };
    Kind kind = Kind::Quad;
    float globalZ = 0;
    const Texture* texture = nullptr;  ///< null draws flat colour
    std::vector<float> vertices;       ///< x, y, u, v, r, g, b, a (premultiplied) per vertex, design units
    float alphaThreshold =
        1;  ///< for stencil content: pixels at or below it mark nothing (1: whole rectangles)
};

/// The frame being built.
class DrawList {
public:
    /// Adds a picture: `corners` are lower left, lower right, upper right, upper left in design
    /// units; `uv` the matching texture corners; colour premultiplied by opacity.
    void addQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4F color,
                 float globalZ);
    /// Adds flat-coloured triangles (three points each).
    void addTriangles(const std::vector<Vec2>& points, Color4F color, float globalZ);
    /// Starts a clip: the commands up to `endStencil` mark the stencil, those after it are clipped.
    void beginClip(bool inverted, float alphaThreshold);
    void endStencil();
    void endClip();
    /// The commands so far.
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Forgets the frame. The commands' vertex storage is kept for the next frame's.
    void clear();
    /// While true, pictures added are stencil marks.
    [[nodiscard]] bool markingStencil() const { return stencilDepth_ > 0; }
    /// The alpha threshold of the stencil being marked.
    [[nodiscard]] float stencilThreshold() const { return threshold_; }

private:
    /// A new command at the end, with vertex storage left over from an earlier frame if any.
    DrawCommand& next();

    std::vector<DrawCommand> commands_;
    std::vector<std::vector<float>> spare_;  // emptied vertex lists, capacity kept
    int stencilDepth_ = 0;
    float threshold_ = 1;
    std::vector<float> thresholds_;
};

/// Turns picture files into textures and draws frames. A windowless one reads only each
/// picture's size, so tests run fast with true sizes.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// A texture for the picture in `bytes` named `name`, or null when it cannot be decoded.
    [[nodiscard]] virtual std::shared_ptr<Texture> makeTexture(std::string_view name,
                                                               const std::vector<std::uint8_t>& bytes) = 0;
    /// A texture from pixels already decoded (text, particle dots).
    [[nodiscard]] virtual std::shared_ptr<Texture> makeTexture(std::string_view name, Image image) = 0;
    /// Draws a frame over the whole target (design area stretched to the pixel size).
    virtual void render(const DrawList& frame) = 0;
    /// Puts in place the pixels of the pictures `frame` draws, waiting for those still being
    /// decoded, and of some others decoded meanwhile, as `render` does first; for a caller that
    /// times a frame's work apart from the drawing. A renderer that has its pixels at once has
    /// nothing to do.
    virtual void settle(const DrawList& frame) { (void)frame; }
    /// Reads the last frame back as RGBA rows from the top, if this renderer can.
    [[nodiscard]] virtual std::optional<Image> readPixels() { return std::nullopt; }
    /// Draw calls issued for the last frame.
    [[nodiscard]] virtual int drawCalls() const { return 0; }
    /// Bytes of texture memory the renderer holds at the moment (pages counted whole), or 0
    /// when it keeps no pixels on a GPU.
    [[nodiscard]] virtual std::size_t textureBytes() const { return 0; }
};

/// Shares textures by file name: nothing is decoded twice, and a texture goes when no sprite
/// holds it.
class TextureCache {
public:
    TextureCache(Files& files, Renderer& renderer) : files_(files), renderer_(renderer) {}
    /// The texture of `name`, loaded on first use; null (after one error line) when it is
    /// missing or damaged.
    [[nodiscard]] std::shared_ptr<Texture> get(std::string_view name);
    /// Textures alive at the moment, and their total size in bytes.
    [[nodiscard]] std::size_t liveCount() const;
    [[nodiscard]] std::size_t liveBytes() const;
    /// The file names of the textures alive at the moment, in name order.
    [[nodiscard]] std::vector<std::string> liveNames() const;

private:
    Files& files_;
    Renderer& renderer_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> entries_;
    std::set<std::string, std::less<>> failed_;  // reported once, never retried
};

// --- text ------------------------------------------------------------------------------------

/// Where one character of a font sits on its line, in pixels at the font's size, y up.
struct GlyphMetrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};

/// A font file open at one size and weight, for laying out and drawing labels.
class Font {
public:
    virtual ~Font() = default;
    [[nodiscard]] virtual GlyphMetrics metrics(char32_t c) const = 0;
    /// What goes between two neighbouring characters, added to the first one's advance.
    [[nodiscard]] virtual int kerning(char32_t first, char32_t second) const = 0;
    /// From one line's top to the next line's, and the height of one line.
    [[nodiscard]] virtual int lineSkip() const = 0;
    [[nodiscard]] virtual int lineHeight() const = 0;
    /// The character in white on clear, premultiplied; nothing when it cannot be drawn.
    [[nodiscard]] virtual std::optional<Image> draw(char32_t c) const = 0;
};

/// Opens the fonts that labels are set in; a font stays open as long as this does.
class Fonts {
public:
    virtual ~Fonts() = default;
    /// The font in the file at `path`, or null when it is missing or damaged.
    [[nodiscard]] virtual const Font* open(const std::string& path, int size, bool bold) = 0;
};

// --- sound -----------------------------------------------------------------------------------

/// Music and sound effects. Effect ids are never 0 and never reused; a dead id does nothing.
class Audio {
public:
    virtual ~Audio() = default;
    /// Starts the one music track (looped or not), replacing any other.
    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// True while music is playing (also when there is no sound device).
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float musicVolume() const = 0;

    /// Decodes an effect ahead of its first use.
    virtual void preload(std::string_view file) = 0;
    /// Plays an effect once or looped and returns its id.
    virtual std::uint32_t play(std::string_view file, bool loop = false) = 0;
    /// Pauses, resumes or stops one effect. Resume on a playing effect changes nothing.
    virtual void pause(std::uint32_t id) = 0;
    virtual void resume(std::uint32_t id) = 0;
    virtual void stop(std::uint32_t id) = 0;
    /// Pauses every playing effect; `resumeAll` wakes only those, and `stopAll` spares the music.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    [[nodiscard]] virtual float effectsVolume() const = 0;
    /// True while the effect is sounding (not paused, not ended).
    [[nodiscard]] virtual bool isPlaying(std::uint32_t id) const = 0;
    /// Lets a tool watch sound events: kind is play, loop, pause, resume or stop.
    virtual void onEvent(std::function<void(std::string_view kind, std::string_view file)> observer) = 0;
};

// --- stored settings -------------------------------------------------------------------------------

/// Booleans and integers by key, kept without a flush call.
class Settings {
public:
    virtual ~Settings() = default;
    [[nodiscard]] virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    [[nodiscard]] virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
};

// --- chance ----------------------------------------------------------------------------------

/// The game's one random source. Seeded runs repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    /// A uniform 32-bit number.
    std::uint32_t next32() { return static_cast<std::uint32_t>(engine_()); }
    /// A uniform integer between lo and hi, both included (in either order).
    int range(int lo, int hi) {
        // The distribution is undefined for bounds given the wrong way round.
        if (hi < lo) std::swap(lo, hi);
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    /// A uniform real in [0, 1).
    double real01() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    /// The engine itself, for distributions of the game's own.
    std::mt19937& engine() { return engine_; }

private:
    std::mt19937 engine_;
};

}  // namespace engine
