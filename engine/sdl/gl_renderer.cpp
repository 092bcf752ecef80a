#include "engine/sdl/gl_renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/sdl/picture.h"

namespace engine {
namespace {

constexpr GLuint positionGlSlot = 0;
constexpr GLuint uvGlSlot = 1;
constexpr GLuint colourGlSlot = 2;

constexpr const char* vertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec2 u_scale;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_scale - vec2(1.0, 1.0), 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
}
)";

constexpr const char* plainFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_colour;
}
)";

// Stencil marks with a threshold: the picture's own alpha decides, as in the windowless answers.
constexpr const char* alphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    if (texel.a <= u_threshold) discard;
    gl_FragColor = texel * v_colour;
}
)";

// The alpha of a picture's pixels, kept for hit tests and alpha-tested stencils.
std::vector<std::uint8_t> alphaOf(const Image& image) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(image.width) *
                                    static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.rgba[i * 4 + 3];
    return alpha;
}

std::uint8_t alphaIn(const std::vector<std::uint8_t>& alpha, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

}  // namespace

// What the renderer's textures share: the bytes they hold on the GPU, and the pages pictures
// are packed onto. Textures may outlive the renderer; they free their GL names only while it lives.
class GlPage;

// A picture whose pixels may still be on their way from a decoding thread.
class GlPending {
public:
    virtual ~GlPending() = default;
    /// Waits for the pixels and puts them in place; once.
    virtual void settle() const = 0;
    /// True when `settle` would not wait.
    [[nodiscard]] virtual bool ready() const = 0;
};

// A picture whose pixels are not in place yet, and the texture frames name it by.
struct GlWaiting {
    std::weak_ptr<const GlPending> picture;
    const Texture* texture = nullptr;
    std::uint64_t job = 0;  // its decoding's number
};

struct GlTextureStore {
    std::size_t bytes = 0;
    std::vector<std::weak_ptr<GlPage>> pages;
    std::vector<GlWaiting> pending;  // in the order they were made
    std::shared_ptr<GlPage> spare;   // an empty page kept for the next pictures, if any
};

// A picture's pixels and their alpha, decoded on a worker; no image when the bytes were bad.
struct GlDecoded {
    std::optional<Image> image;
    std::vector<std::uint8_t> alpha;
};

// Threads that decode picture files while the game thread goes on building the screen.
class GlDecoders {
public:
    explicit GlDecoders(unsigned count) {
        // SDL works out what the processor can do the first time anything asks, without a lock,
        // and a thread that asks meanwhile reads a half-made answer: a sound loaded then found
        // no sample converters and stayed silent for the whole run. It is asked here, first.
        (void)SDL_SIMDGetAlignment();
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~GlDecoders() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    GlDecoders(const GlDecoders&) = delete;
    GlDecoders& operator=(const GlDecoders&) = delete;

    /// Queues the decoding of `bytes`; its result, and the number `hurry` and `runOneOf` know it by.
    std::pair<std::future<GlDecoded>, std::uint64_t> decode(std::vector<std::uint8_t> bytes) {
        std::packaged_task<GlDecoded()> task([bytes = std::move(bytes)] {
            GlDecoded decoded;
            decoded.image = decodePicture(bytes, nullptr, &decoded.alpha);
            return decoded;
        });
        auto result = task.get_future();
        std::uint64_t number = 0;
        {
            const std::lock_guard lock(mutex_);
            number = ++jobsMade_;
            jobs_.push_back({number, std::move(task)});
        }
        wake_.notify_one();
        return {std::move(result), number};
    }

    /// Moves the jobs numbered in `wanted` (in order) that have not begun to the front of the
    /// queue, keeping their order and the others': the pictures a frame waits for are decoded
    /// before the tools and pop-ups kept for later, made before them.
    void hurry(const std::vector<std::uint64_t>& wanted) {
        const std::lock_guard lock(mutex_);
        std::stable_partition(jobs_.begin(), jobs_.end(), [&](const Job& job) {
            return std::binary_search(wanted.begin(), wanted.end(), job.number);
        });
    }

    /// Runs on the calling thread the job at the front of the queue if it is one of `wanted`
    /// (in order); false when it is not, or none waits. The game thread, about to wait for the
    /// pictures a frame shows, lends a hand this way, and never with a picture it does not need.
    bool runOneOf(const std::vector<std::uint64_t>& wanted) {
        std::packaged_task<GlDecoded()> task;
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.empty() || !std::binary_search(wanted.begin(), wanted.end(), jobs_.front().number))
                return false;
            task = std::move(jobs_.front().task);
            jobs_.pop_front();
        }
        task();
        return true;
    }

    /// Runs one job still waiting in the queue on the calling thread; false when none waits.
    bool runOne() {
        std::packaged_task<GlDecoded()> task;
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.empty()) return false;
            task = std::move(jobs_.front().task);
            jobs_.pop_front();
        }
        task();
        return true;
    }

private:
    struct Job {
        std::uint64_t number = 0;
        std::packaged_task<GlDecoded()> task;
    };

    // Every job queued is done before the threads end, so no picture waits forever.
    void work() {
        for (;;) {
            std::packaged_task<GlDecoded()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                task = std::move(jobs_.front().task);
                jobs_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::uint64_t jobsMade_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The pixels of a decoding that ended; a clear picture of the promised size (after one error
// line) when the file turned out damaged on the way.
GlDecoded settled(std::future<GlDecoded>& decoding, const std::string& name, int width, int height) {
    GlDecoded decoded = decoding.get();
    if (!decoded.image || decoded.image->width != width || decoded.image->height != height) {
        reportBadFile(name, "damaged picture");
        const auto texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        decoded.image = Image{width, height, std::vector<std::uint8_t>(texels * 4, 0)};
        decoded.alpha.assign(texels, 0);
    }
    return decoded;
}

// True when a decoding has ended, or was never begun.
bool decoded(const std::future<GlDecoded>& decoding) {
    return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A texture of its own in GL: a picture too large to share a page, or a page itself.
class GlTexture : public Texture {
public:
    /// How the texture gets its storage: now, from pixels or cleared (a page, filled by parts), or
    /// later, with the pixels once they are decoded.
    enum class Storage : std::uint8_t { Now, Later };

    // `pixels` may be null: the texture's contents come later, by parts.
    GlTexture(std::string_view name, int width, int height, const std::uint8_t* pixels,
              std::weak_ptr<GlTextureStore> store, Storage storage = Storage::Now)
        : Texture(std::string(name), width, height), store_(std::move(store)) {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Pictures of any size: no mipmaps, edges clamped, as ES 2 asks of such textures.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (storage == Storage::Now)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // Counted from the start, so that what a screen holds does not depend on decoding times.
        if (const auto shared = store_.lock()) shared->bytes += bytes();
    }
    ~GlTexture() override {
        if (const auto shared = store_.lock()) {
            glDeleteTextures(1, &id_);
            shared->bytes -= bytes();
        }
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    [[nodiscard]] GLuint id() const { return id_; }
    /// False once the renderer is gone, with its GL names.
    [[nodiscard]] bool alive() const { return !store_.expired(); }

protected:
    /// What the renderer's textures share, while it lives.
    [[nodiscard]] std::shared_ptr<GlTextureStore> store() const { return store_.lock(); }

private:
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4;
    }
    GLuint id_ = 0;
    std::weak_ptr<GlTextureStore> store_;
};

// A picture with a texture of its own.
class GlLoneTexture final : public GlTexture, public GlPending {
public:
    GlLoneTexture(std::string_view name, const Image& image, std::weak_ptr<GlTextureStore> store)
        : GlTexture(name, image.width, image.height, image.rgba.data(), std::move(store)),
          alpha_(alphaOf(image)) {}
    // The pixels follow from `decoding`, and the texture's storage with them: made empty now, it
    // would be cleared on the game thread only to be written over.
    GlLoneTexture(std::string_view name, int width, int height, std::future<GlDecoded> decoding,
                  std::weak_ptr<GlTextureStore> store)
        : GlTexture(name, width, height, nullptr, store, Storage::Later),
          decoding_(std::move(decoding)),
          store_(std::move(store)) {}
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const override {
        settle();
        return alphaIn(alpha_, width(), height(), x, y);
    }
    void settle() const override {
        if (!decoding_.valid()) return;
        GlDecoded decoded = settled(decoding_, name(), width(), height());
        alpha_ = std::move(decoded.alpha);
        if (store_.expired()) return;
        glBindTexture(GL_TEXTURE_2D, id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     decoded.image->rgba.data());
    }
    [[nodiscard]] bool ready() const override { return decoded(decoding_); }

private:
    mutable std::future<GlDecoded> decoding_;
    mutable std::vector<std::uint8_t> alpha_;
    std::weak_ptr<GlTextureStore> store_;
};

// A place on a page, in texels, with its one-texel border.
struct GlSlot {
    int x = 0, y = 0, width = 0, height = 0;
};

// One texture that many pictures share, so that sprites of different pictures draw in one call.
// Pictures go on shelves, each with a border of copies of its edge texels, so that filtering at
// a picture's edge reads what the clamped picture alone would. A freed place is taken again by
// a picture that fits in it.
class GlPage final : public GlTexture {
public:
    static constexpr int side = 2048;

    GlPage(int number, std::weak_ptr<GlTextureStore> store)
        : GlTexture("page " + std::to_string(number), side, side, nullptr, std::move(store)) {}

    // A place for `width` x `height` texels and their border, if the page has one.
    std::optional<GlSlot> take(int width, int height) {
        const int w = width + 2;
        const int h = height + 2;
        auto best = freed_.end();
        for (auto it = freed_.begin(); it != freed_.end(); ++it) {
            if (it->width >= w && it->height >= h &&
                (best == freed_.end() || it->width * it->height < best->width * best->height))
                best = it;
        }
        if (best != freed_.end()) {
            const GlSlot slot = *best;
            freed_.erase(best);
            return slot;
        }
        // The lowest shelf it fits on wastes least; a new one opens when none will do.
        Shelf* chosen = nullptr;
        for (Shelf& shelf : shelves_) {
            if (shelf.height >= h && shelf.used + w <= side && shelf.height * 3 <= h * 4 &&
                (!chosen || shelf.height < chosen->height))
                chosen = &shelf;
        }
        if (!chosen) {
            if (top_ + h > side || w > side) return std::nullopt;
            chosen = &shelves_.emplace_back(Shelf{top_, h, 0});
            top_ += h;
        }
        const GlSlot slot{chosen->used, chosen->y, w, h};
        chosen->used += w;
        return slot;
    }

    // Hands a place back for the next picture that fits in it.
    void give(const GlSlot& slot) { freed_.push_back(slot); }

    // A page whose last picture has gone is kept, emptied, for the pictures of the next screen
    // (one page at most): making a page clears its 16 MB, which is most of the time a small
    // screen takes to build. What is left on it is never read: every picture put on it brings
    // its own border.
    static void letGo(std::shared_ptr<GlPage> page) {
        const auto shared = page->store();
        if (!shared || shared->spare) return;
        page->shelves_.clear();
        page->freed_.clear();
        page->top_ = 0;
        shared->spare = std::move(page);
    }

    // Copies the picture into its place, and its edge texels once more around it.
    void fill(const GlSlot& slot, const Image& image) const {
        if (!alive()) return;
        glBindTexture(GL_TEXTURE_2D, id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const int w = image.width;
        const int h = image.height;
        const std::uint8_t* rows = image.rgba.data();
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        const auto put = [](int x, int y, int width, int height, const std::uint8_t* pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        };
        put(slot.x + 1, slot.y + 1, w, h, rows);
        put(slot.x + 1, slot.y, w, 1, rows);
        put(slot.x + 1, slot.y + h + 1, w, 1, rows + row * static_cast<std::size_t>(h - 1));
        // The side columns, corners included.
        std::vector<std::uint8_t> column(static_cast<std::size_t>(h + 2) * 4);
        for (int side : {0, 1}) {
            const std::size_t across = side == 0 ? 0 : row - 4;
            for (int y = 0; y < h + 2; ++y) {
                const int from = std::clamp(y - 1, 0, h - 1);
                std::memcpy(column.data() + static_cast<std::size_t>(y) * 4,
                            rows + row * static_cast<std::size_t>(from) + across, 4);
            }
            put(side == 0 ? slot.x : slot.x + w + 1, slot.y, 1, h + 2, column.data());
        }
    }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> shelves_;
    std::vector<GlSlot> freed_;
    int top_ = 0;
};

// A picture packed on a page; its place goes back to the page when the last sprite lets go.
class GlPackedTexture final : public Texture, public GlPending {
public:
    GlPackedTexture(std::string_view name, int width, int height, std::shared_ptr<GlPage> page, GlSlot slot,
                    std::future<GlDecoded> decoding)
        : Texture(std::string(name), width, height),
          page_(std::move(page)),
          slot_(slot),
          decoding_(std::move(decoding)) {
        const auto side = static_cast<float>(GlPage::side);
        box_ = {static_cast<float>(slot.x + 1) / side, static_cast<float>(slot.y + 1) / side,
                static_cast<float>(slot.x + 1 + width) / side,
                static_cast<float>(slot.y + 1 + height) / side};
    }
    ~GlPackedTexture() override {
        if (decoding_.valid()) decoding_.wait();  // its place is free only once nothing writes there
        page_->give(slot_);
        if (page_.use_count() == 1) GlPage::letGo(std::move(page_));
    }
    GlPackedTexture(const GlPackedTexture&) = delete;
    GlPackedTexture& operator=(const GlPackedTexture&) = delete;

    // Pixels already decoded go in at once.
    void place(const Image& image) const {
        page_->fill(slot_, image);
        alpha_ = alphaOf(image);
    }
    void settle() const override {
        if (!decoding_.valid()) return;
        GlDecoded decoded = settled(decoding_, name(), width(), height());
        page_->fill(slot_, *decoded.image);
        alpha_ = std::move(decoded.alpha);
    }
    [[nodiscard]] bool ready() const override { return decoded(decoding_); }
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const override {
        settle();
        return alphaIn(alpha_, width(), height(), x, y);
    }
    [[nodiscard]] const Texture* page() const override { return page_.get(); }
    [[nodiscard]] std::array<float, 4> pageBox() const override { return box_; }

private:
    std::shared_ptr<GlPage> page_;
    GlSlot slot_;
    std::array<float, 4> box_{};
    mutable std::future<GlDecoded> decoding_;
    mutable std::vector<std::uint8_t> alpha_;
};

namespace {

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::cerr << "error: a shader did not compile: " << log << '\n';
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, positionGlSlot, "a_position");
    glBindAttribLocation(program, uvGlSlot, "a_uv");
    glBindAttribLocation(program, colourGlSlot, "a_colour");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::cerr << "error: the shaders did not link\n";
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint textureId(const Texture* texture) { return static_cast<const GlTexture*>(texture)->id(); }

// Pictures up to a quarter of a page's side share pages: they pack tightly on shelves. Larger
// ones (backgrounds, pop-up boards, skeleton pages) keep a texture of their own, which wastes
// nothing, and are few in any frame.
bool packs(int width, int height) { return width <= GlPage::side / 4 && height <= GlPage::side / 4; }

// The width and height of a PNG file that holds its end marker, from its header; nothing for any
// other file, which is decoded at once.
std::optional<std::pair<int, int>> wholePngSize(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 33 || !std::equal(std::begin(signature), std::end(signature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::size_t tail = std::min<std::size_t>(bytes.size(), 64);
    const char end[4] = {'I', 'E', 'N', 'D'};
    if (std::search(bytes.end() - static_cast<std::ptrdiff_t>(tail), bytes.end(), std::begin(end),
                    std::end(end)) == bytes.end())
        return std::nullopt;
    const auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    const std::uint32_t width = number(16);
    const std::uint32_t height = number(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

// Decoded pictures and sounds are large and short-lived. Left to itself the C library raises the
// size at which it maps such blocks of their own each time one is freed, and then keeps their
// pages after use: a process that opens screen after screen grew by half each round. A fixed
// threshold gives every such block back when it is freed.
void returnLargeBlocks() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
    (void)once;
#endif
}

// How many bytes of pictures that a frame does not show it puts in place at most (it always
// places one that is ready).
constexpr std::size_t asideBytesPerFrame = std::size_t{4} << 20;

// Decoding threads: a few, leaving the game thread its core.
unsigned decoderCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

}  // namespace

void requestGraphicsContext(const ContextBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, bits.multisampling > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, bits.multisampling);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

GlRenderer::GlRenderer(Size target)
    : target_(target),
      store_(std::make_shared<GlTextureStore>()),
      decoders_(std::make_unique<GlDecoders>(decoderCount())) {
    returnLargeBlocks();
    // Each decoder the picture library needs is loaded here, once, before threads share it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    ready_ = buildPrograms();
    if (!ready_) return;
    glGenBuffers(1, &buffer_);
    const Image white{1, 1, {255, 255, 255, 255}};
    white_ = std::make_shared<GlLoneTexture>("flat colour", white, store_);
    warmUp();
    // The first page is made now, with the shaders, rather than in the first screen's opening.
    if (maxTextureSide() >= GlPage::side) {
        store_->spare = std::make_shared<GlPage>(++pagesMade_, store_);
        store_->pages.push_back(store_->spare);
    }
}

void GlRenderer::warmUp() {
    // A driver builds its code for each way of drawing the first time it is used: tens of
    // milliseconds on some. One dot in each way the frames use is drawn now, at start-up, rather
    // than in a screen's first frame or in the frame that first clips; then the target is cleared.
    using Write = StencilState::Write;
    const StencilState ways[] = {
        {},
        {true, 1, Write::Keep, true, 1},
        {true, 0, Write::Increment, false, 1},
        {true, 1, Write::Decrement, false, 1},
        {true, 0, Write::Increment, false, 0.5f},
        {true, 1, Write::Decrement, false, 0.5f},
    };
    const float dot[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    glViewport(0, 0, static_cast<GLsizei>(target_.width), static_cast<GLsizei>(target_.height));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof dot, dot, GL_STREAM_DRAW);
    bindVertexLayout();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureId(white_.get()));
    for (const StencilState& way : ways) {
        const bool test = !way.colour && way.alphaThreshold < 1;
        const Program& program = test ? alphaTest_ : plain_;
        glUseProgram(program.id);
        glUniform2f(program.scale, 2.0f / designSize.width, 2.0f / designSize.height);
        if (test) glUniform1f(program.threshold, way.alphaThreshold);
        applyStencil(way);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glFinish();
    clearTarget();
}

void GlRenderer::clearTarget() {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::bindVertexLayout() {
    constexpr GLsizei stride = FramePlan::floatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(positionGlSlot);
    glEnableVertexAttribArray(uvGlSlot);
    glEnableVertexAttribArray(colourGlSlot);
    glVertexAttribPointer(positionGlSlot, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(
        uvGlSlot, 2, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(2 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(
        colourGlSlot, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(4 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
}

GlRenderer::~GlRenderer() {
    settleAll();
    decoders_.reset();
    white_.reset();
    if (store_) store_->spare.reset();
    store_.reset();
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    if (plain_.id != 0) glDeleteProgram(plain_.id);
    if (alphaTest_.id != 0) glDeleteProgram(alphaTest_.id);
}

bool GlRenderer::buildPrograms() {
    plain_.id = link(plainFragment);
    alphaTest_.id = link(alphaTestFragment);
    if (plain_.id == 0 || alphaTest_.id == 0) return false;
    for (Program* program : {&plain_, &alphaTest_}) {
        glUseProgram(program->id);
        glUniform1i(glGetUniformLocation(program->id, "u_texture"), 0);
        program->scale = glGetUniformLocation(program->id, "u_scale");
        program->threshold = glGetUniformLocation(program->id, "u_threshold");
    }
    return true;
}

std::shared_ptr<Texture> GlRenderer::makeTexture(std::string_view name,
                                                 const std::vector<std::uint8_t>& bytes) {
    // A whole PNG tells its size in its first bytes: the sprite can be laid out now, while the
    // pixels are decoded on another thread, until the first frame that draws them or a look at
    // their alpha.
    if (const auto size = wholePngSize(bytes)) {
        auto [decoding, job] = decoders_->decode(bytes);
        std::shared_ptr<Texture> texture;
        if (packs(size->first, size->second) && maxTextureSide() >= GlPage::side) {
            const auto [page, slot] = placeOnPage(size->first, size->second);
            auto packed = std::make_shared<GlPackedTexture>(name, size->first, size->second, page, slot,
                                                            std::move(decoding));
            store_->pending.push_back({packed, packed.get(), job});
            texture = std::move(packed);
        } else {
            auto lone =
                std::make_shared<GlLoneTexture>(name, size->first, size->second, std::move(decoding), store_);
            store_->pending.push_back({lone, lone.get(), job});
            texture = std::move(lone);
        }
        return texture;
    }
    auto image = decodePicture(bytes);
    if (!image) return nullptr;  // the texture cache names the file
    return makeTexture(name, std::move(*image));
}

std::shared_ptr<Texture> GlRenderer::makeTexture(std::string_view name, Image image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return nullptr;
    }
    if (!packs(image.width, image.height) || maxTextureSide() < GlPage::side)
        return std::make_shared<GlLoneTexture>(name, image, store_);
    const auto [page, slot] = placeOnPage(image.width, image.height);
    auto packed = std::make_shared<GlPackedTexture>(name, image.width, image.height, page, slot,
                                                    std::future<GlDecoded>{});
    packed->place(image);
    return packed;
}

std::pair<std::shared_ptr<GlPage>, GlSlot> GlRenderer::placeOnPage(int width, int height) {
    for (const auto& weak : store_->pages) {
        if (auto page = weak.lock(); page && page != store_->spare) {
            if (const auto slot = page->take(width, height)) return {page, *slot};
        }
    }
    if (auto page = std::move(store_->spare)) {
        const auto slot = page->take(width, height);
        return {page, *slot};
    }
    std::erase_if(store_->pages, [](const auto& weak) { return weak.expired(); });
    auto page = std::make_shared<GlPage>(++pagesMade_, store_);
    store_->pages.push_back(page);
    const auto slot = page->take(width, height);
    return {page, *slot};
}

void GlRenderer::settleAll() {
    // Moved out first: settling may report a bad file, and a watcher may make textures.
    auto pending = std::move(store_->pending);
    store_->pending.clear();
    // In the order they were made, so that a damaged one is reported in the same order every
    // time. While one is still being decoded, this thread decodes pictures nobody has begun.
    for (const GlWaiting& waiting : pending) {
        const auto texture = waiting.picture.lock();
        if (!texture) continue;
        while (!texture->ready() && decoders_->runOne()) {
        }
        texture->settle();
    }
}

void GlRenderer::settleFor(const std::vector<const Texture*>& drawn) {
    if (store_->pending.empty()) return;
    std::vector<const Texture*> wanted = drawn;
    std::sort(wanted.begin(), wanted.end());
    // Moved out first, as in settleAll; those left decoding go back before any made meanwhile.
    auto pending = std::move(store_->pending);
    store_->pending.clear();
    // What the frame shows and is still decoding goes ahead of the rest, on the decoding threads
    // and on this one, which decodes only those while it waits.
    std::vector<std::uint64_t> hurried;
    for (const GlWaiting& waiting : pending) {
        if (std::binary_search(wanted.begin(), wanted.end(), waiting.texture)) hurried.push_back(waiting.job);
    }
    std::sort(hurried.begin(), hurried.end());
    if (!hurried.empty()) decoders_->hurry(hurried);
    std::vector<GlWaiting> still;
    std::size_t asideBytes = 0;
    for (GlWaiting& waiting : pending) {
        const auto texture = waiting.picture.lock();
        if (!texture) continue;
        if (std::binary_search(wanted.begin(), wanted.end(), waiting.texture)) {
            while (!texture->ready() && decoders_->runOneOf(hurried)) {
            }
        } else {
            // A picture this frame does not show goes on decoding: a screen's first frame waits
            // only for what it shows, not for the tools and pop-ups it keeps for later steps.
            // Those decoded go in place a few a frame, so that the frames after an opening share
            // their uploads rather than the first taking them all.
            if (!texture->ready() || asideBytes >= asideBytesPerFrame) {
                still.push_back(std::move(waiting));
                continue;
            }
            asideBytes += static_cast<std::size_t>(waiting.texture->width()) *
                          static_cast<std::size_t>(waiting.texture->height()) * 4;
        }
        texture->settle();
    }
    still.insert(still.end(), std::make_move_iterator(store_->pending.begin()),
                 std::make_move_iterator(store_->pending.end()));
    store_->pending = std::move(still);
}

Size GlRenderer::drawnArea() const { return area_.width > 0 && area_.height > 0 ? area_ : designSize; }

void GlRenderer::settle(const DrawList& frame) {
    planFrame(frame, drawnArea(), plan_);
    settleFor(plan_.pictures);
}

int GlRenderer::maxTextureSide() {
    if (maxTextureSide_ == 0) {
        GLint side = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
        maxTextureSide_ = side > 0 ? side : 1;
    }
    return maxTextureSide_;
}

std::size_t GlRenderer::textureBytes() const { return store_ ? store_->bytes : 0; }

void GlRenderer::applyStencil(const StencilState& state) {
    if (!state.test) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, state.reference, 0xFF);
        const GLenum write = state.write == StencilState::Write::Increment   ? GL_INCR
                             : state.write == StencilState::Write::Decrement ? GL_DECR
                                                                             : GL_KEEP;
        glStencilOp(GL_KEEP, GL_KEEP, write);
    }
    const GLboolean colour = state.colour ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
}

void GlRenderer::render(const DrawList& frame) {
    drawCalls_ = 0;
    if (!ready_) return;
    const Size area = drawnArea();
    glViewport(0, 0, static_cast<GLsizei>(target_.width), static_cast<GLsizei>(target_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    clearTarget();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every picture is premultiplied

    planFrame(frame, area, plan_);
    settleFor(plan_.pictures);
    if (plan_.runs.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan_.vertices.size() * sizeof(float)),
                 plan_.vertices.data(), GL_STREAM_DRAW);
    bindVertexLayout();
    glActiveTexture(GL_TEXTURE0);

    const Program* bound = nullptr;
    GLuint boundTexture = 0;
    for (const DrawRun& run : plan_.runs) {
        const bool test = !run.stencil.colour && run.stencil.alphaThreshold < 1;
        const Program* program = test ? &alphaTest_ : &plain_;
        if (program != bound) {
            glUseProgram(program->id);
            glUniform2f(program->scale, 2.0f / area.width, 2.0f / area.height);
            bound = program;
        }
        if (test) glUniform1f(program->threshold, run.stencil.alphaThreshold);
        const GLuint texture = textureId(run.texture ? run.texture : white_.get());
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        applyStencil(run.stencil);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++drawCalls_;
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

std::optional<Image> GlRenderer::readPixels() {
    if (!ready_) return std::nullopt;
    Image image;
    image.width = static_cast<int>(target_.width);
    image.height = static_cast<int>(target_.height);
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(image.height - 1 - y), row);
    }
    return image;
}

}  // namespace engine
