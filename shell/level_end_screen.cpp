#include "shell/level_end_screen.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;

constexpr engine::Vec2 iconAdPlace{91, 92};
// The icon ad's box is stored a little higher than its picture; the phone side places it there.
constexpr float iconAdBoxX = 91;
constexpr float iconAdBoxY = 103;

engine::Action pulse(Seconds half, float big, float small) {
    return engine::forever(engine::sequence(engine::scaleTo(half, big), engine::scaleTo(half, small)));
}

}  // namespace

loading_screen::loading_screen() {
    const DesignUnits u = designUnits();
    const float ds = u.scale();
    Promolance::removePromolanceRewardListener();
    Promolance::hideBannerAds();

    background_ = addChild(engine::make<engine::Sprite>("Loading_Screen_Bg.png"));
    background_->setPosition(u.at(384, 512));
    background_->setScaleX(u.fx);
    background_->setScaleY(u.fy);

    // The title writes itself from left to right, then breathes.
    title_ = addChild(engine::make<engine::ProgressBar>("loading_Title.png"), 10);
    title_->setPosition(u.at(157.199f, 496.676f));
    title_->setMidpoint({0, 1});
    title_->setBarChangeRate({1, 0});
    title_->setPercentage(0);
    title_->setAnchor({0.1f, 0.5f});
    engine::ProgressBar* title = title_;
    title_->run(engine::sequence(engine::delay(0.5s), engine::progressTo(2s, 100)));
    title_->run(engine::sequence(engine::delay(2.5s), engine::call([title] {
                                     title->run(engine::forever(engine::sequence(engine::fadeTo(0.5s, 200),
                                                                                 engine::fadeTo(0.5s, 255))));
                                 })));

    moreGames_ = addChild(engine::make<engine::Sprite>("Moregamesqox.png"));
    moreGames_->setPosition(u.at(627.599f, 89.240f));
    moreGames_->setScaleX(u.fx);
    moreGames_->setScaleY(u.fy);
    moreGames_->run(pulse(0.5s, ds, 0.9f * ds));

    barFrame_ = addChild(engine::make<engine::Sprite>("load_Progress_Bar_Down.png"));
    barFrame_->setPosition(u.at(384, 205));
    barFrame_->setScaleX(u.fx);
    barFrame_->setScaleY(u.fy);

    bar_ = addChild(engine::make<engine::ProgressBar>("load_Progress_Bar_Up.png"));
    bar_->setAnchor({0, 1});
    bar_->setMidpoint({0, 1});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(u.at(153.599f, 230.761f));
    bar_->setScaleX(u.fx);
    bar_->setScaleY(u.fy);

    label_ = addChild(engine::make<engine::Label>("0%", "arial.ttf", 50));
    label_->setPosition(u.at(397.199f, 279.437f));
    label_->setColor({255, 255, 255});

    loading_ = addChild(engine::make<engine::Sprite>("Loading_1.png"));
    loading_->setPosition(u.at(417.599f, 126.197f));
    loading_->setScaleX(u.fx);
    loading_->setScaleY(u.fy);
    loading_->run(engine::forever(
        engine::animate({"Loading_1.png", "Loading_2.png", "Loading_3.png", "Loading_4.png"}, 0.2s)));

    video_ = addChild(engine::make<engine::Sprite>("YoutubeButton.png"), 10);
    video_->setPosition(u.at(639, 774));
    video_->setScaleX(0.6f * u.fx);
    video_->setScaleY(0.6f * u.fy);
    video_->run(pulse(0.5s, 0.6f * ds, 0.5f * ds));

    iconAd_ = addChild(engine::make<engine::Sprite>("I_Ad_wobun.png"), 10);
    iconAd_->setPosition(parkingPlace);
    iconAd_->setScale(ds);
    iconAd_->run(pulse(0.5s, 1.15f * ds, 1.01f * ds));

    Promolance::hideBannerAds();
    Promolance::removePromolanceRewardListener();
    if (Promolance::isIconADLoaded()) {
        iconAd_->setPosition(iconAdPlace);
        StoreiconadX = iconAdBoxX;
        StoreiconadY = iconAdBoxY;
        Promolance::showIconAd(StoreiconadX * u.fx, StoreiconadY * u.fy, 100, 100);
    } else {
        Promolance::hideIconAd();
    }

    scheduleOnce(
        "start_bar",
        [this] {
            schedule("progress_done", [this] { progress_done(); },
                     {Seconds{0.1}, engine::TimerPlan::forever, Seconds{0.1}});
        },
        0.5s);

    engine::TouchListener touch;
    touch.began = [this](const engine::Touch& t) { return touchBegan(t.location); };
    touch.swallows = true;
    engine::listenTouches(*this, touch);
}

loading_screen::~loading_screen() = default;

std::unique_ptr<engine::Scene> loading_screen::createScene() {
    return sceneHolding<loading_screen>("loading_screen");
}

void loading_screen::progress_done() {
    const float p = bar_->percentage();
    if (p > 50 && RateUsManage && !rateAsked) {
        rateAsked = true;
        AdSponsor::RateGame();
    }
    if (p < 100) {
        bar_->setPercentage(p + 2);
        char text[16];
        std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(bar_->percentage()));
        label_->setText(text);
    } else {
        label_->setVisible(false);
        loading_->setVisible(false);
        unschedule("progress_done");
        scheduleOnce(
            "ReplaceScene", [this] { ReplaceScene(); }, 0.5s);
    }
}

void loading_screen::ReplaceScene() {
    Promolance::hideRectangleBanner();
    Promolance::hideIconAd();
    Promolance::showInterstitialAds();
    Promolance::showBannerAdsTop();
    FullAdIn2Min = 0;
    if (LEVELNO >= 0 && LEVELNO < static_cast<int>(is_level_lock.size())) is_level_lock[LEVELNO] = true;
    if (LEVELNO < 1 || LEVELNO > 9) return;
    if (auto next = surgeryScene(LEVELNO))
        engine::Director::get().replaceSceneWithFade(std::move(next), 0.5s);
}

bool loading_screen::touchBegan(engine::Vec2 location) {
    const engine::Vec2 p = toNodeSpace(location);
    auto& audio = engine::Director::get().audio();
    if (moreGames_->boundingBox().contains(p)) {
        audio.stopAll();
        audio.play("button_sound.mp3");
        moreGames_->run(engine::sequence(engine::scaleTo(0.1s, 0.9f), engine::scaleTo(0.1s, 1.0f)));
        Promolance::showMoreApps();
    }
    if (video_->boundingBox().contains(p)) {
        audio.play("bring2.mp3");
        AdSponsor::showVideoSponsorAds();
    }
    return true;
}

}  // namespace game
