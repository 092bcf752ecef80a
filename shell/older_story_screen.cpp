#include "shell/older_story_screen.h"

#include <array>
#include <cstdio>

#include "app/application.h"
#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/praise_voices.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int layerTag = 1200;
// This screen's voices are numbered in an order of their own: the voice of level n.
constexpr std::array<int, 10> voiceOfLevel{0, 5, 2, 4, 1, 6, 7, 8, 9, 10};
// The praise voices with this screen's own last one, and an eleventh chance of silence.
constexpr std::array<const char*, praiseVoices.size() + 1> praiseByChance = [] {
    std::array<const char*, praiseVoices.size() + 1> voices{};
    for (std::size_t k = 0; k < praiseVoices.size(); ++k) voices[k] = praiseVoices[k];
    voices[praiseVoices.size() - 1] = olderExcellent;
    voices[praiseVoices.size()] = "";
    return voices;
}();

std::string voiceFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "levelaudio_%d.mp3", number);
    return name;
}

}  // namespace

GameStory::GameStory() {
    const DesignUnits u = designUnits();
    const float ds = u.scale();
    Promolance::removePromolanceRewardListener();
    Application::startBannerKeeper(*this);
    setTag(layerTag);

    char name[32];
    std::snprintf(name, sizeof name, "storypopup_%d.png", LEVELNO);
    storyName = name;

    background_ = addChild(engine::make<engine::Sprite>("storyTrans_bg.png"));
    background_->setPosition(u.at(384, 512));
    background_->setScale(ds);
    // Only the nine levels have a story picture.
    if (LEVELNO >= 1 && LEVELNO <= 9) {
        picture_ = addChild(engine::make<engine::Sprite>(storyName));
        picture_->setPosition(u.at(384, 512));
        picture_->setScale(ds);
    }
    close_ = addChild(engine::make<engine::Sprite>("storyClose.png"));
    close_->setPosition(u.at(609.599f, 839.211f));
    close_->setScale(ds);
    close_->run(
        engine::forever(engine::sequence(engine::scaleTo(0.5s, ds * 0.9f), engine::scaleTo(0.5s, ds))));

    barFrame_ = addChild(engine::make<engine::Sprite>("Progress_Bar_Up_Part.png"));
    barFrame_->setPosition(u.at(50, 378.000f));
    barFrame_->setScale(ds);
    bar_ = barFrame_->addChild(engine::make<engine::ProgressBar>("Progress_Bar_Down_Part.png"), 2);
    bar_->setMidpoint({1, 0});
    bar_->setBarChangeRate({0, 1});
    bar_->setPercentage(0);
    bar_->setAnchor({0.1f, 0});
    bar_->setRotation(0);
    bar_->setPosition(u.at(15.324f, 18.000f));
    barFrame_->setPosition(barFrame_->position() - engine::Vec2{300, 0});

    spareClose_ = addChild(engine::make<engine::Sprite>("CloseNormal.png"));
    spareClose_->setPosition(u.at(523, 563));
    spareClose_->setScale(ds * 1.5f);
    spareClose_->setVisible(false);

    auto& audio = engine::Director::get().audio();
    for (int n = 1; n <= 10; ++n) audio.preload(voiceFile(n));
    if (LEVELNO >= 1 && LEVELNO <= 9) audio.play(voiceFile(voiceOfLevel[static_cast<std::size_t>(LEVELNO)]));

    followTouches(*this, touchPoint, Claim::Swallows,
                  [this](engine::Vec2 location) { return touchBegan(location); });
    engine::listenKeys(*this, {.released = [](engine::KeyCode) {}});
}

std::unique_ptr<engine::Scene> GameStory::createScene() { return sceneHolding<GameStory>("GameStory"); }

bool GameStory::touchBegan(engine::Vec2 location) {
    touchPoint = toNodeSpace(location);
    if (close_->boundingBox().contains(touchPoint) && close_->opacity() == 255 && close_->isVisible()) {
        engine::Director::get().audio().play("button_touch.mp3");
        close_->setOpacity(254);  // it reacts only once
        if (LEVELNO >= 1 && LEVELNO <= 9) {
            if (auto next = surgeryScene(LEVELNO))
                engine::Director::get().replaceSceneWithFade(std::move(next), 0.5s);
        }
    }
    return true;
}

void GameStory::progressbar_Come(float) { barFrame_->run(engine::moveBy(0.4s, {300, 0})); }

void GameStory::progressbar_go(float) {
    barFrame_->run(engine::moveBy(0.5s, {-300, 0}));
    engine::Director::get().audio().play("tool_back_to_place.mp3");
    engine::ProgressBar* bar = bar_;
    bar_->run(engine::sequence(engine::delay(0.5s), engine::call([bar] { bar->setPercentage(0); })));
}

void GameStory::appreciate_sound() {
    const std::uint32_t draw = engine::Director::get().random().next32();
    const char* voice = praiseByChance[draw % praiseByChance.size()];
    if (*voice != '\0') engine::Director::get().audio().play(voice);
}

}  // namespace game
