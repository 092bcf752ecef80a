// Whole nodes through the real renderer: a bar cropped by its percentage, and one letter of a
// label coloured apart from the rest.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "kit/harness.h"

namespace {

using engine::Vec2;

struct Rgb {
    int r, g, b;
};

class ScenePixels : public ::testing::Test {
protected:
    // GTEST_SKIP in the fixture's setup also keeps the test body from running, so no test meets
    // the null layer_ left when drawing is unavailable.
    void SetUp() override {
        try {
            harness_ = std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = BRACKENWOLD_RESOURCES, .drawing = true});
        } catch (const testkit::NoDrawing& why) {
            GTEST_SKIP() << why.what();
        }
        auto scene = std::make_unique<engine::Scene>("Pixels");
        // The opaque magenta backdrop marks every pixel that nothing else covers. The pointer is
        // taken before the scene is moved into the harness.
        layer_ = scene->addChild(engine::make<engine::ColorLayer>(engine::Color4B{255, 0, 255, 255}));
        harness_->open(std::move(scene));
    }

    // The colour at a design point (lower left origin) of a fresh frame.
    Rgb at(Vec2 p) {
        const auto frame = harness_->pixels();
        EXPECT_TRUE(frame);
        // EXPECT_TRUE does not end the function, so this guard keeps a missing frame from being
        // dereferenced.
        if (!frame) return {};
        // Frame rows run from the top down: in a frame 1024 rows high, y = 0 reads row 1023. The
        // point must lie inside the frame, as y equal to the height would give row -1.
        const int row = frame->height - 1 - static_cast<int>(p.y);
        const auto i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(frame->width) +
                        static_cast<std::size_t>(p.x)) *
                       4;
        return {frame->rgba[i], frame->rgba[i + 1], frame->rgba[i + 2]};
    }

    static bool isBackdrop(Rgb c) { return c.r > 250 && c.g < 5 && c.b > 250; }

    std::unique_ptr<testkit::Harness> harness_;
    engine::Layer* layer_ = nullptr;
};

TEST_F(ScenePixels, ABarShowsOnlyItsPercentageFromTheMidpoint) {
    // A fill that rises from its bottom edge: midpoint (0.5, 0), rate (0, 1).
    auto* bar = layer_->addChild(engine::make<engine::ProgressBar>("Progress_Bar_Down_Part.png"));
    // At a height of 400 the 40 % cut is at 160, and the samples at 80 and 240 each stay 80 clear
    // of it.
    ASSERT_GT(bar->contentSize().height, 400);
    bar->setPosition({384, 512});
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    const float bottom = 512 - bar->contentSize().height / 2;
    const float height = bar->contentSize().height;

    bar->setPercentage(40);
    harness_->step();
    EXPECT_FALSE(isBackdrop(at({384, bottom + height * 0.2f}))) << "the lower part is filled";
    EXPECT_TRUE(isBackdrop(at({384, bottom + height * 0.6f}))) << "above 40 % nothing is drawn";

    bar->setPercentage(250);  // clamped: the whole picture
    harness_->step();
    EXPECT_FALSE(isBackdrop(at({384, bottom + height * 0.9f})));
    EXPECT_EQ(bar->boundingBox().size.height, height) << "the box is the whole picture at any percentage";
}

TEST_F(ScenePixels, OneLetterTakesItsOwnColour) {
    auto* label = layer_->addChild(engine::make<engine::Label>("HH", "fonts/arial.ttf", 200));
    ASSERT_TRUE(label->loaded());
    label->setPosition({384, 512});
    label->setColor({255, 255, 255});
    ASSERT_NE(label->letter(1), nullptr);
    label->letter(1)->setColor({0, 0, 255});
    harness_->step();

    // The middle of each H is its crossbar.
    const auto middleOf = [&](std::size_t i) {
        const engine::Sprite* letter = label->letter(i);
        const engine::Rect box = letter->boundingBox();
        // The letter's box is in the label's coordinates, while at() wants a point on the stage.
        return label->toWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    };
    const Rgb first = at(middleOf(0));
    const Rgb second = at(middleOf(1));
    EXPECT_GT(first.r, 240);
    // Green tells the white letter from the magenta backdrop, which has red and blue too.
    EXPECT_GT(first.g, 240);
    EXPECT_GT(first.b, 240);
    // Low red rules out both the backdrop and the label's white, so a sample that missed the
    // letter fails here.
    EXPECT_LT(second.r, 15);
    EXPECT_LT(second.g, 15);
    EXPECT_GT(second.b, 240);
}

}  // namespace
