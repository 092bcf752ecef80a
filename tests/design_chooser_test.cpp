// The shared design chooser on a window that is not the design's shape: the panel and patterns open
// to the window's base scale, and a dressed plaster settles and falls by the window's own factors.

#include <array>
#include <optional>

#include "scenes/common/design_chooser.h"
#include "tests/runner_stage.h"

namespace {

using namespace std::chrono_literals;
using Chooser = engine::testing::RunnerStage;

// Steps are a sixtieth of a second, so 120 of them are two seconds of game time.
constexpr int twoSeconds = 120;

TEST_F(Chooser, OpensClosesAndDressesToTheWindowsOwnScale) {
    game::DesignUnits wide;
    wide.fx = 2;
    wide.fy = 1;
    auto* panel = scene->addChild(engine::make<engine::Sprite>("a.png"));
    std::array<engine::Sprite*, 2> designs{scene->addChild(engine::make<engine::Sprite>("b.png")),
                                           scene->addChild(engine::make<engine::Sprite>("c.png"))};
    designs[1]->setPosition({100, 100});
    // Zero is the closed size, so any scale seen after opening comes from the chooser's own
    // actions.
    for (engine::Node* n : {static_cast<engine::Node*>(panel), static_cast<engine::Node*>(designs[0]),
                            static_cast<engine::Node*>(designs[1])})
        n->setScale(0);
    const game::DesignChooser chooser{nullptr, panel, designs, wide};
    chooser.open(0s);
    for (int i = 0; i < 2 * twoSeconds; ++i) director->step();
    // The factors 2 and 1 give a base scale of 1.5, their mean. The panel's x and the pattern's y
    // both reach it, so neither axis is stretched.
    EXPECT_FLOAT_EQ(panel->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(designs[1]->scaleY(), 1.5f);
    // The second pattern stands at (100, 100), so its index comes back; a point off every pattern
    // gives no value, not index 0.
    EXPECT_EQ(chooser.designAt({100, 100}), std::optional<std::size_t>{1});
    EXPECT_EQ(chooser.designAt({5000, 5000}), std::nullopt);
    chooser.close();
    for (int i = 0; i < 2 * twoSeconds; ++i) director->step();
    EXPECT_FLOAT_EQ(panel->scaleX(), 0);
    EXPECT_FLOAT_EQ(designs[0]->scaleX(), 0);

    auto* plaster = scene->addChild(engine::make<engine::Sprite>("a.png"));
    // Hidden first, so the visibility check below proves that dressing shows it.
    plaster->setVisible(false);
    game::dressPlaster(*plaster, "b.png", wide);
    for (int i = 0; i < 2 * twoSeconds; ++i) director->step();
    EXPECT_TRUE(plaster->isVisible());
    // Each axis settles at 0.8 of its own factor: 2 * 0.8 = 1.6 and 1 * 0.8 = 0.8.
    EXPECT_FLOAT_EQ(plaster->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(plaster->scaleY(), 0.8f);
    plaster->setPosition({0, 0});
    plaster->run(game::plasterFalls(0s, wide));
    for (int i = 0; i < twoSeconds; ++i) director->step();
    // Starting from the origin makes the end position the distance travelled.
    EXPECT_NEAR(plaster->position().x, 200, 1e-3);
    EXPECT_NEAR(plaster->position().y, -1000, 1e-3);
}

}  // namespace
