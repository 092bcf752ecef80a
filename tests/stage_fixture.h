#pragma once
// A windowless stage for widget and effect tests: a director over a scratch resources folder,
// a renderer that only learns picture sizes, and touches given in design units.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/ttf_fonts.h"

namespace stage {

/// Learns each picture's size from its PNG header and draws nothing.
class SizeOnlyRenderer final : public engine::Renderer {
public:
    std::shared_ptr<engine::Texture> makeTexture(std::string_view name,
                                                 const std::vector<std::uint8_t>& bytes) override {
        if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return nullptr;
        auto word = [&bytes](std::size_t at) {
            return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                    bytes[at + 3]);
        };
        return std::make_shared<engine::Texture>(std::string(name), word(16), word(20));
    }
    std::shared_ptr<engine::Texture> makeTexture(std::string_view name, engine::Image image) override {
        ++imagesMade;
        return std::make_shared<engine::Texture>(std::string(name), image.width, image.height);
    }
    void render(const engine::DrawList&) override {}
    int imagesMade = 0;
};

/// A scratch folder of resources, a director and one running scene.
class Stage : public ::testing::Test {
protected:
    Stage() {
        char pattern[] = "/tmp/stage-XXXXXX";
        folder = mkdtemp(pattern);
        files = std::make_unique<engine::FolderFiles>(folder);
        engine::Platform platform;
        platform.files = files.get();
        platform.renderer = &renderer;
        platform.fonts = &fonts;
        platform.frameSize = engine::designSize;
        director = std::make_unique<engine::Director>(platform);
        engine::onBadFile([this](std::string_view name) { badFiles.emplace_back(name); });
    }
    ~Stage() override {
        engine::onBadFile({});
        director.reset();
        std::filesystem::remove_all(folder);
    }

    /// Puts the scene on stage.
    void start() {
        auto owned = engine::make<engine::Scene>("TestScene");
        scene = owned.get();
        director->runWithScene(std::move(owned));
    }
    /// Writes a resource file.
    void write(const std::string& name, std::string_view text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    /// Writes a picture of the given size (only its header is ever read here).
    void picture(const std::string& name, int width, int height) {
        std::string png = "\x89PNG\r\n\x1a\n";
        png += std::string("\0\0\0\x0dIHDR", 8);
        for (int v : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
        }
        png += std::string("\x08\x06\0\0\0", 5);
        write(name, png);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) director->step();
    }
    void wait(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    // Touches in design units; each takes one step, as a finger on a phone would.
    void down(engine::Vec2 p) { pointer(engine::PointerEvent::Kind::Down, p); }
    void move(engine::Vec2 p) { pointer(engine::PointerEvent::Kind::Move, p); }
    void up(engine::Vec2 p) { pointer(engine::PointerEvent::Kind::Up, p); }
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 p) {
        director->pointer({kind, {p.x, engine::designSize.height - p.y}, 0});
        step();
    }
    /// The commands of a fresh frame.
    const std::vector<engine::DrawCommand>& frame() { return director->buildFrame().commands(); }
    std::size_t quads() {
        std::size_t n = 0;
        for (const auto& c : frame()) n += c.kind == engine::DrawCommand::Kind::Quad ? 1 : 0;
        return n;
    }

    std::string folder;
    std::unique_ptr<engine::FolderFiles> files;
    SizeOnlyRenderer renderer;
    engine::TtfFonts fonts;
    std::unique_ptr<engine::Director> director;
    engine::Scene* scene = nullptr;
    std::vector<std::string> badFiles;
};

}  // namespace stage
