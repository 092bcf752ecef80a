#pragma once
// The real GL renderer drawing into an offscreen framebuffer of a hidden window, for screenshots
// and pixel tests with no window on screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/gl_renderer.h"
#include "engine/services.h"

namespace engine {

class OffscreenRenderer final : public Renderer {
public:
    /// A renderer drawing `pixels` wide and high, or null (with `why`) when no GL context with
    /// an 8-bit stencil can be made here.
    [[nodiscard]] static std::unique_ptr<OffscreenRenderer> create(Size pixels = designSize,
                                                                   std::string* why = nullptr);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name,
                                                       const std::vector<std::uint8_t>& bytes) override;
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name, Image image) override;
    void render(const DrawList& frame) override;
    void settle(const DrawList& frame) override;
    [[nodiscard]] std::optional<Image> readPixels() override;
    [[nodiscard]] int drawCalls() const override;
    [[nodiscard]] std::size_t textureBytes() const override;
    /// Writes the last frame to a PNG file; false (with `why`) when it cannot.
    bool savePng(const std::string& path, std::string* why = nullptr);

private:
    struct Handles;
    explicit OffscreenRenderer(std::unique_ptr<Handles> handles);
    void makeCurrent();

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
