// The banner keeper squeezes a screen towards its bottom edge below a top banner; buttons must
// still answer where they are drawn.

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/globals.h"
#include "engine/engine.h"
#include "tests/shell_support.h"

namespace {

TEST(BannerSqueeze, TouchesLandWhereTheSqueezedLayerDrawsItsButtons) {
    shelltest::freshGlobals();
    shelltest::ScriptedPhone phone;
    phone.answers["bannerHeight"] = "128";  // an eighth of the device frame
    testkit::Harness h(shelltest::baked());

    auto scene = std::make_unique<engine::Scene>("Squeezed");
    auto* layer = scene->addChild(engine::make<engine::Layer>());
    auto* button = layer->addChild(engine::make<engine::ImageButton>("level_button.png"));
    button->setPosition({384, 900});
    int presses = 0;
    button->onTouch([&](engine::ImageButton&, engine::ButtonEvent e) {
        if (e == engine::ButtonEvent::Ended) ++presses;
    });
    h.open(std::move(scene));
    game::Application::GetBannerHeight(layer);
    ASSERT_FLOAT_EQ(layer->scaleY(), 1.0f - 128.0f / 1024.0f);
    h.step();

    const float drawnAt = 900 * layer->scaleY();  // squeezed towards the bottom edge
    EXPECT_FLOAT_EQ(
        button->toWorldSpace({button->contentSize().width / 2, button->contentSize().height / 2}).y, drawnAt);
    h.tap({384, 900 + 48});  // above the drawn button, where it stood before the squeeze
    EXPECT_EQ(presses, 0);
    h.tap({384, drawnAt});
    EXPECT_EQ(presses, 1);

    game::Application::GetBannerHeight(layer);  // squeezed once only
    EXPECT_FLOAT_EQ(layer->scaleY(), 1.0f - 128.0f / 1024.0f);
}

}  // namespace
