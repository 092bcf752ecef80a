// Shell screens through the real renderer: the two loading screens' white counts stand on a ground
// dark enough to read them by, and when the level end hides its count nothing is left to mark the
// place; nothing of a story intro's picture lies over the panel of its words.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/globals.h"
#include "engine/engine.h"
#include "tests/kit/harness.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(Rgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// How far white stands out from `ground`: 1 is not at all, 21 is white on black.
double contrastOfWhiteOn(Rgb ground) { return 1.05 / (luminance(ground) + 0.05); }

class ShellPixels : public ::testing::Test {
protected:
    void SetUp() override {
        game::LEVELNO = 2;
        try {
            h_ = std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = BRACKENWOLD_RESOURCES, .drawing = true});
        } catch (const testkit::NoDrawing& why) {
            GTEST_SKIP() << why.what();
        }
    }

    // The colour at a design point (lower left origin) of `frame`.
    static Rgb pixel(const engine::Image& frame, engine::Vec2 p) {
        const int row = frame.height - 1 - static_cast<int>(p.y);
        const auto i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.width) +
                        static_cast<std::size_t>(p.x)) *
                       4;
        return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
    }

    // The colour at a design point of a fresh frame.
    Rgb at(engine::Vec2 p) {
        const auto frame = h_->pixels();
        EXPECT_TRUE(frame);
        return frame ? pixel(*frame, p) : Rgb{};
    }

    std::unique_ptr<testkit::Harness> h_;
};

// The counts' places, and points beside them on the same line, clear of the digits.
constexpr engine::Vec2 splashCount{397.394f, 265};
constexpr engine::Vec2 levelEndCount{397.199f, 279.437f};

TEST_F(ShellPixels, TheSplashCountsOnAGroundThatWhiteStandsOutFrom) {
    ASSERT_TRUE(h_->open("Loding_Screen_Vantoro"));
    h_->wait(4);
    for (const float dx : {-60.0f, 60.0f, -250.0f, 250.0f}) {
        EXPECT_GE(contrastOfWhiteOn(at({splashCount.x + dx, splashCount.y})), 3) << dx;
    }
}

TEST_F(ShellPixels, TheLevelEndsCountReadsAndLeavesNoMarkWhenHidden) {
    ASSERT_TRUE(h_->open("loading_screen"));
    h_->wait(3);
    const Rgb farLeft = at({levelEndCount.x - 250, levelEndCount.y});
    EXPECT_GE(contrastOfWhiteOn(farLeft), 3);
    h_->wait(2.7);  // the count is hidden on the tick after the bar is full, at 5.6 s
    // What stood behind the number is the ground of the whole line, wherever one looks along it.
    for (const float dx : {-250.0f, -80.0f, 0.0f, 80.0f, 250.0f}) {
        EXPECT_EQ(at({levelEndCount.x + dx, levelEndCount.y}), farLeft) << dx;
    }
}

TEST_F(ShellPixels, NoStoryDrawsOverThePanelOfItsWords) {
    // The panel's top line, just above the first line of words and left of the skip button.
    constexpr float panelRow = 147;
    for (int story = 1; story <= 9; ++story) {
        SCOPED_TRACE(story);
        game::StoryManage = story;
        ASSERT_TRUE(h_->open("StoryPart"));
        h_->wait(12);
        const auto frame = h_->pixels();
        ASSERT_TRUE(frame);
        const Rgb panel = pixel(*frame, {20, panelRow});
        int covered = 0;
        for (int x = 20; x < 640; x += 2) {
            covered += pixel(*frame, {static_cast<float>(x), panelRow}) == panel ? 0 : 1;
        }
        EXPECT_EQ(covered, 0);
    }
}

}  // namespace
