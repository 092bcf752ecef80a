#pragma once
// A windowless stage for engine tests: pictures live in memory as "WIDTHxHEIGHT" text, so that
// sprites get their true sizes without decoding anything.

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"

namespace engine::testing {

/// Resources held in memory by name.
class MemoryFiles final : public Files {
public:
    /// Adds a picture of the given size.
    void addPicture(const std::string& name, int width, int height) {
        const std::string text = std::to_string(width) + "x" + std::to_string(height);
        files_[name] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    /// Adds a file whose bytes are no picture at all.
    void addJunk(const std::string& name) { files_[name] = {0xde, 0xad}; }
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const override {
        return files_.contains(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        const auto at = files_.find(std::string(name));
        if (at == files_.end()) return std::nullopt;
        return at->second;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

/// Reads "WIDTHxHEIGHT" as a picture's size and draws nothing.
class QuietRenderer final : public Renderer {
public:
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name,
                                                       const std::vector<std::uint8_t>& bytes) override {
        const std::string text(bytes.begin(), bytes.end());
        int width = 0;
        int height = 0;
        const auto x = text.find('x');
        if (x == std::string::npos) return nullptr;
        if (std::from_chars(text.data(), text.data() + x, width).ec != std::errc{}) return nullptr;
        if (std::from_chars(text.data() + x + 1, text.data() + text.size(), height).ec != std::errc{}) {
            return nullptr;
        }
        ++decodes;
        return std::make_shared<Texture>(std::string(name), width, height);
    }
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(std::string_view name, Image image) override {
        return std::make_shared<Texture>(std::string(name), image.width, image.height);
    }
    void render(const DrawList& frame) override { lastCommands = frame.commands().size(); }

    int decodes = 0;
    std::size_t lastCommands = 0;
};

/// A director over memory files and the quiet renderer, with the portrait design area.
class Stage : public ::testing::Test {
protected:
    Stage() {
        files.addPicture("dot.png", 10, 10);
        files.addPicture("card.png", 100, 50);
        files.addPicture("wide [2] copy.png", 300, 20);
        platform.files = &files;
        platform.renderer = &renderer;
        platform.frameSize = designSize;
        director = std::make_unique<Director>(platform);
        director->setDesignSize(designSize);
    }
    ~Stage() override { director.reset(); }

    /// Runs `n` logic steps.
    void steps(int n) {
        for (int i = 0; i < n; ++i) director->step();
    }

    MemoryFiles files;
    QuietRenderer renderer;
    Platform platform;
    std::unique_ptr<Director> director;
};

}  // namespace engine::testing
