#pragma once
// A renderer with no window: it decodes each picture once, to learn its true size and keep its
// alpha for hit tests and alpha-tested stencils, and draws nothing.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/sdl/frame_plan.h"
#include "engine/services.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
public:
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name,
                                                       const std::vector<std::uint8_t>& bytes) override;
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name, Image image) override;
    /// Draws nothing, but counts the draw calls a real renderer would make.
    void render(const DrawList& frame) override;
    [[nodiscard]] int drawCalls() const override { return drawCalls_; }
    /// Pictures decoded so far (each file once, however often it is shown).
    [[nodiscard]] int decodes() const { return decodes_; }

private:
    FramePlan plan_;
    int drawCalls_ = 0;
    int decodes_ = 0;
};

}  // namespace engine
