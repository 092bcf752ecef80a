#pragma once
// Draws frames with OpenGL ES 2 into whatever framebuffer is bound: the window's, or an
// offscreen one. Needs a current context with an 8-bit stencil buffer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdl/frame_plan.h"
#include "engine/services.h"

namespace engine {

struct GlTextureStore;
class GlPage;
struct GlSlot;
class GlDecoders;

/// The bits of a graphics context: by default RGBA 8/8/8/8, depth 24, stencil 8, no multisampling.
struct ContextBits {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

/// Asks SDL for an OpenGL ES 2 context with these bits. Call before creating a window.
void requestGraphicsContext(const ContextBits& bits = {});

class GlRenderer final : public Renderer {
public:
    /// Needs the GL context current; `target` is the framebuffer's size in pixels.
    explicit GlRenderer(Size target);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// False when the shaders could not be built (the context is unusable).
    [[nodiscard]] bool ready() const { return ready_; }
    /// The framebuffer's size in pixels, after a window was resized.
    void setTargetSize(Size pixels) { target_ = pixels; }
    /// The design area stretched over the target (the frame in pixels until a design size is set).
    void setDesignArea(Size area) { area_ = area; }

    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name,
                                                       const std::vector<std::uint8_t>& bytes) override;
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name, Image image) override;
    void render(const DrawList& frame) override;
    void settle(const DrawList& frame) override;
    [[nodiscard]] std::optional<Image> readPixels() override;
    [[nodiscard]] int drawCalls() const override { return drawCalls_; }
    [[nodiscard]] std::size_t textureBytes() const override;

private:
    struct Program {
        unsigned id = 0;
        int scale = -1;
        int threshold = -1;
    };
    bool buildPrograms();
    /// Draws a dot in each way frames draw, so that the driver's first use is not in a frame.
    void warmUp();
    /// Points the shaders' inputs into the vertex buffer.
    void bindVertexLayout();
    /// Clears colour, depth and stencil, with the stencil test off and every channel written.
    void clearTarget();
    void applyStencil(const StencilState& state);
    /// A place for a picture on a page with room, or on a new one.
    std::pair<std::shared_ptr<GlPage>, GlSlot> placeOnPage(int width, int height);
    /// Waits for every picture still being decoded and puts its pixels in place.
    void settleAll();
    /// Puts in place the pictures in `drawn`, waiting for those still being decoded, and a few
    /// megabytes of others whose decoding has ended; the rest wait for later frames.
    void settleFor(const std::vector<const Texture*>& drawn);
    /// The design area the frames are drawn over.
    [[nodiscard]] Size drawnArea() const;
    int maxTextureSide();

    Size target_;
    Size area_ = designSize;
    bool ready_ = false;
    Program plain_;
    Program alphaTest_;
    unsigned buffer_ = 0;
    std::shared_ptr<Texture> white_;
    // Textures may outlive the renderer; they free their GL names only while it lives.
    std::shared_ptr<GlTextureStore> store_;
    std::unique_ptr<GlDecoders> decoders_;
    int pagesMade_ = 0;
    int maxTextureSide_ = 0;
    FramePlan plan_;
    int drawCalls_ = 0;
};

}  // namespace engine
