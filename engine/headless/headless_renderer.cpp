/*
 * Turns encoded bytes or ready pixels into textures that keep just a size and one alpha byte per
 * pixel. Decoded bytes go through the ready-pixel overload, so one check guards both. Frames are
 * planned but not drawn.
 */
#include "engine/headless/headless_renderer.h"

#include "engine/sdl/picture.h"

namespace engine {
namespace {

// A picture's size and alpha, with no pixels on any GPU.
class SizedTexture final : public Texture {
public:
    SizedTexture(std::string_view name, const Image& image)
        : Texture(std::string(name), image.width, image.height) {
        alpha_.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        // Alpha is the last of four bytes: pixel 2 reads byte 11. makeTexture has checked that
        // rgba is long enough.
        for (std::size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = image.rgba[i * 4 + 3];
    }
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const override {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
        // Rows follow one another: at width 10, point (3, 2) is entry 23.
        return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                      static_cast<std::size_t>(x)];
    }

private:
    std::vector<std::uint8_t> alpha_;
};

}  // namespace

std::shared_ptr<Texture> HeadlessRenderer::makeTexture(std::string_view name,
                                                       const std::vector<std::uint8_t>& bytes) {
    auto image = decodePicture(bytes);
    if (!image) return nullptr;  // the texture cache names the file
    ++decodes_;
    return makeTexture(name, std::move(*image));
}

std::shared_ptr<Texture> HeadlessRenderer::makeTexture(std::string_view name, Image image) {
    // Signs are tested first, as a negative size would wrap when cast.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return nullptr;
    }
    return std::make_shared<SizedTexture>(name, image);
}

void HeadlessRenderer::render(const DrawList& frame) {
    planFrame(frame, designSize, plan_);
    drawCalls_ = static_cast<int>(plan_.runs.size());
}

}  // namespace engine
