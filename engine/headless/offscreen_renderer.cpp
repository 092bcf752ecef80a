/*
 * Draws frames with the GL renderer into a framebuffer of its own, so nothing has to appear on
 * screen. The create method borrows the hidden window and context that the process shares, builds
 * a framebuffer in a Handles, then puts a GlRenderer on top. If a step fails it returns null with
 * a reason, and the half-built Handles releases what it had made. Because renderers share one
 * context, drawing, making textures and reading pixels first go through makeCurrent, which binds
 * this renderer's framebuffer.
 */
#include "engine/headless/offscreen_renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstring>

#include "engine/sdl/picture.h"

namespace engine {

// Owns the GL objects of one renderer but only borrows the window and context, which other
// renderers go on using. A GL name of 0 means that object was not made.
struct OffscreenRenderer::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depthStencil = 0;
    GLuint stencilOnly = 0;
    Size pixels;
    std::unique_ptr<GlRenderer> gl;

    // GL deletes names in whichever context is current, so the shared one is selected first. The
    // GlRenderer goes before the framebuffer it drew into.
    ~Handles() {
        if (!context) return;
        SDL_GL_MakeCurrent(window, context);
        gl.reset();
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (colour) glDeleteTextures(1, &colour);
        if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
        if (stencilOnly) glDeleteRenderbuffers(1, &stencilOnly);
    }
};

namespace {

// Matches a whole name in the space-separated list, since a plain substring search would also
// accept a longer name that merely begins with this one. GL gives null when no context is current,
// which counts as not supported.
bool hasExtension(const char* name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(all, name); at; at = std::strstr(at + 1, name)) {
        if ((at == all || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

// Attaches a colour texture and a stencil of 8 bits (with depth when the driver packs them).
bool buildFramebuffer(auto& h) {
    // The parameter is `auto` because Handles is a private nested type that a free function cannot
    // name.
    const auto w = static_cast<GLsizei>(h.pixels.width);
    const auto ht = static_cast<GLsizei>(h.pixels.height);
    glGenFramebuffers(1, &h.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, h.framebuffer);
    glGenTextures(1, &h.colour);
    glBindTexture(GL_TEXTURE_2D, h.colour);
    // The default minifying filter needs mipmaps, and only level 0 is made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, ht, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.colour, 0);
    if (hasExtension("GL_OES_packed_depth_stencil")) {
        glGenRenderbuffers(1, &h.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, h.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, w, ht);
        // ES 2 has no combined attachment point, so the one packed buffer is attached twice, as
        // depth and as stencil.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, h.depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, h.depthStencil);
    } else {
        glGenRenderbuffers(1, &h.stencilOnly);
        glBindRenderbuffer(GL_RENDERBUFFER, h.stencilOnly);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w, ht);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, h.stencilOnly);
    }
    // A zero width or height also ends here as incomplete. The framebuffer stays bound, so it is
    // the target when create builds the GlRenderer.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// One hidden window and context serve every offscreen renderer of the process, and stay until it
// exits: making a context is slow, and GL drivers do not like being loaded and unloaded often.
struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set on each path that leaves `context` null; create hands it to its caller.
    std::string failure;
};

// The static's initialiser runs once, so a failure is remembered too: later calls get the same
// reason and do not try again.
const SharedContext& sharedContext() {
    static const SharedContext* const shared = [] {
        auto* made = new SharedContext();  // never freed: the driver lives as long as the process
        const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Copied because setting the hint below may free the string SDL returned. The old value is
        // put back after the start, so the override touches this start alone.
        const std::string before = previous ? previous : "";
        // No window is shown, so the offscreen driver suits best; one named in the environment
        // still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, previous ? before.c_str() : nullptr);
        if (!started) {
            made->failure = std::string("no video: ") + SDL_GetError();
            return made;
        }
        requestGraphicsContext();
        // The window's size does not limit the pictures, as drawing goes to a framebuffer with a
        // size of its own.
        made->window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!made->window) {
            made->failure = std::string("no window: ") + SDL_GetError();
            return made;
        }
        made->context = SDL_GL_CreateContext(made->window);
        if (!made->context) made->failure = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        return made;
    }();
    return *shared;
}

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(Size pixels, std::string* why) {
    const auto fail = [why](std::string reason) -> std::unique_ptr<OffscreenRenderer> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    const SharedContext& shared = sharedContext();
    if (!shared.context) return fail(shared.failure);
    auto h = std::make_unique<Handles>();
    h->pixels = pixels;
    h->window = shared.window;
    h->context = shared.context;
    SDL_GL_MakeCurrent(h->window, h->context);
    // From here on a failure destroys `h`, whose destructor deletes whatever was already
    // generated.
    if (!buildFramebuffer(*h)) {
        return fail("no offscreen framebuffer with an 8-bit stencil");
    }
    h->gl = std::make_unique<GlRenderer>(pixels);
    if (!h->gl->ready()) return fail("the shaders could not be built");
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(h)));
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here, where Handles is complete, as the unique_ptr needs for deleting it.
OffscreenRenderer::~OffscreenRenderer() = default;

// Needed before GL work even with a single context: another renderer may have left its own
// framebuffer bound.
void OffscreenRenderer::makeCurrent() {
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
    glBindFramebuffer(GL_FRAMEBUFFER, handles_->framebuffer);
}

std::shared_ptr<Texture> OffscreenRenderer::makeTexture(std::string_view name,
                                                        const std::vector<std::uint8_t>& bytes) {
    makeCurrent();
    return handles_->gl->makeTexture(name, bytes);
}

std::shared_ptr<Texture> OffscreenRenderer::makeTexture(std::string_view name, Image image) {
    makeCurrent();
    return handles_->gl->makeTexture(name, std::move(image));
}

void OffscreenRenderer::render(const DrawList& frame) {
    makeCurrent();
    handles_->gl->render(frame);
    // Waits until GL has carried out the whole frame before returning.
    glFinish();
}

void OffscreenRenderer::settle(const DrawList& frame) {
    makeCurrent();
    handles_->gl->settle(frame);
}

std::optional<Image> OffscreenRenderer::readPixels() {
    makeCurrent();
    return handles_->gl->readPixels();
}

int OffscreenRenderer::drawCalls() const { return handles_->gl->drawCalls(); }

std::size_t OffscreenRenderer::textureBytes() const { return handles_->gl->textureBytes(); }

bool OffscreenRenderer::savePng(const std::string& path, std::string* why) {
    // Reads back from the framebuffer, so it must follow the render whose picture is wanted.
    const auto image = readPixels();
    if (!image) {
        if (why) *why = "nothing drawn";
        return false;
    }
    return writePng(*image, path, why);
}

}  // namespace engine
