// The front foot's plaster as it is drawn: the roll taken from the panel is the cloth that it winds
// round the foot, in colour as in name.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "kit/harness.h"

namespace {

struct Mean {
    double r = 0, g = 0, b = 0;
};

// The mean colour of what a picture draws, read from the screen over a magenta backdrop.
Mean meanColourOf(const char* picture) {
    std::unique_ptr<testkit::Harness> harness;
    try {
        harness = std::make_unique<testkit::Harness>(
            testkit::HarnessOptions{.resources = BRACKENWOLD_RESOURCES, .drawing = true});
    } catch (const testkit::NoDrawing&) {
        return {};
    }
    auto scene = std::make_unique<engine::Scene>("Plaster");
    auto* backdrop = scene->addChild(engine::make<engine::ColorLayer>(engine::Color4B{255, 0, 255, 255}));
    auto* sprite = backdrop->addChild(engine::make<engine::Sprite>(picture));
    sprite->setPosition({384, 512});
    harness->open(std::move(scene));
    harness->step();
    const auto frame = harness->pixels();
    EXPECT_TRUE(frame);
    Mean m;
    if (!frame) return m;
    long n = 0;
    for (std::size_t i = 0; i + 3 < frame->rgba.size(); i += 4) {
        const int r = frame->rgba[i], g = frame->rgba[i + 1], b = frame->rgba[i + 2];
        if (r > 200 && g < 60 && b > 200) continue;  // the backdrop, and edges blended into it
        m.r += r;
        m.g += g;
        m.b += b;
        ++n;
    }
    EXPECT_GT(n, 1000) << picture << " draws next to nothing";
    if (n == 0) return m;
    return {m.r / n, m.g / n, m.b / n};
}

TEST(FootArt, ThePlasterRollIsTheColourOfTheWrapItLays) {
    const Mean roll = meanColourOf("legcare_plaster_thumb.png");
    const Mean wrap = meanColourOf("legcare_plaster_youse.png");
    if (roll.r == 0 && wrap.r == 0) GTEST_SKIP() << "no drawing here";
    // Warmth, red over blue: white gauze has none, skin-coloured plaster plenty.
    const double rollWarmth = roll.r - roll.b;
    const double wrapWarmth = wrap.r - wrap.b;
    EXPECT_GT(rollWarmth, 40);
    EXPECT_GT(wrapWarmth, 40) << "the wrap is not the plaster on the panel";
    EXPECT_LT(std::abs(rollWarmth - wrapWarmth), 50);
}

}  // namespace
