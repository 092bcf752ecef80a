// The banner keeper that the intro, the older story screen and every treatment scene call each
// second: the music watch, the one squeeze below a top banner, and the count of its calls.

#include <gtest/gtest.h>

#include "app/application.h"
#include "tests/shell_support.h"

namespace {

using shelltest::ScriptedPhone;

// A screen of our own with the keeper running on its layer, and a button-sized picture on it
// that tells whether a touch, taken into the layer's space, lands on it.
struct Screen {
    std::unique_ptr<engine::Scene> scene = engine::make<engine::Scene>("Screen");
    engine::Layer* layer = nullptr;
    engine::Sprite* button = nullptr;
    int hits = 0;
    Screen() {
        layer = scene->addChild(engine::make<engine::Layer>());
        button = layer->addChild(engine::make<engine::Sprite>("level_button.png"));
        button->setPosition({384, 512});
        engine::TouchListener l;
        l.began = [this](const engine::Touch& t) {
            if (button->boundingBox().contains(layer->toNodeSpace(t.location))) ++hits;
            return true;
        };
        engine::listenTouches(*layer, l);
        game::Application::startBannerKeeper(*layer);
    }
};

struct BannerKeeper : ::testing::Test {
    void SetUp() override { shelltest::freshGlobals(); }
    ScriptedPhone phone;
    testkit::Harness h{shelltest::baked()};
};

TEST_F(BannerKeeper, SqueezesOnceTheBannerHasAHeightAndTouchesStillLandOnWhatIsDrawn) {
    phone.answers["bannerHeight"] = "0";
    Screen screen;
    engine::Layer* layer = screen.layer;
    h.open(std::move(screen.scene));
    EXPECT_EQ(layer->scaleY(), 1) << "no banner yet: the next call tries again";
    EXPECT_EQ(game::FullAdIn2Min, 1);

    phone.answers["bannerHeight"] = "128";
    h.wait(1.0);
    EXPECT_FLOAT_EQ(layer->scaleY(), 1 - 128.0f / 1024);
    EXPECT_EQ(layer->anchor(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(game::FullAdIn2Min, 2);
    phone.answers["bannerHeight"] = "300";
    h.wait(1.0);
    EXPECT_FLOAT_EQ(layer->scaleY(), 1 - 128.0f / 1024) << "a layer is squeezed once only";
    EXPECT_EQ(game::FullAdIn2Min, 3);

    // Pressed towards the bottom, the button is drawn lower; a finger on it still hits it.
    const engine::Vec2 drawn = testkit::centreOf(*screen.button);
    EXPECT_NEAR(drawn.y, 512 * (1 - 128.0f / 1024), 0.5);
    h.tap(drawn);
    EXPECT_EQ(screen.hits, 1);
    h.tap({384, 512 + 100});  // where it would be unsqueezed, now above it
    EXPECT_EQ(screen.hits, 1);
}

TEST_F(BannerKeeper, ANegativeHeightStretchesAndALayerScaledByItsOwnCodeIsLeftAlone) {
    phone.answers["bannerHeight"] = "-20";
    Screen stretched;
    h.open(std::move(stretched.scene));
    EXPECT_FLOAT_EQ(stretched.layer->scaleY(), 1 + 20.0f / 1024);

    auto own = engine::make<engine::Layer>();
    own->setScaleY(0.5f);
    own->setAnchor({0, 0});
    game::Application::GetBannerHeight(own.get());
    EXPECT_EQ(own->scaleY(), 0.5f);
    EXPECT_EQ(own->anchor(), (engine::Vec2{0, 0}));
    EXPECT_EQ(game::FullAdIn2Min, 2) << "every call counts, squeeze or not";
}

TEST_F(BannerKeeper, StartsTheMusicAgainWhenNoneIsPlaying) {
    auto& audio = h.director().audio();
    audio.stopMusic();
    audio.setMusicVolume(0.1f);
    audio.setEffectsVolume(0.2f);
    auto layer = engine::make<engine::Layer>();
    game::Application::GetBannerHeight(layer.get());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
}

TEST_F(BannerKeeper, StartUpRunsTheSplashKeepsTheFrameAndStartsTheMusic) {
    game::Device_Resosultion_Height = 0;
    game::Application application;
    EXPECT_TRUE(application.start(h.director()));
    h.step();
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->name(), "Loding_Screen_Vantoro");
    EXPECT_EQ(game::ResolutionSize, h.director().frameSize());
    EXPECT_EQ(game::Device_Resosultion_Height, h.director().frameSize().height);
    EXPECT_TRUE(h.director().audio().isMusicPlaying());
    EXPECT_FLOAT_EQ(h.director().audio().musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(h.director().audio().effectsVolume(), 1.0f);
    EXPECT_TRUE(h.missingFiles().empty()) << "the nine story voices and the music are all there";
}

}  // namespace
