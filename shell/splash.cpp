#include "shell/splash.h"

#include <string>

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 titlePlace{381.070f, 573.000f};
constexpr engine::Vec2 barPlace{384, 346};
constexpr engine::Vec2 labelPlace{397.394f, 265};
constexpr engine::Seconds slowTick{0.6};
constexpr engine::Seconds quickTick{0.05};
constexpr engine::Seconds adCheck{1.0};

}  // namespace

std::unique_ptr<engine::Scene> Loding_Screen_Vantoro::createScene() {
    return sceneHolding<Loding_Screen_Vantoro>("Loding_Screen_Vantoro");
}

Loding_Screen_Vantoro::Loding_Screen_Vantoro() {
    const engine::Size win = engine::Director::get().windowSize();

    background_ = addChild(engine::make<engine::Sprite>("Loding_Screen_Portrait_Bg.png"));
    background_->setPosition({384, 512});

    // The title narrows to a line and widens again, like a card turning, then the bar starts.
    title_ = addChild(engine::make<engine::Sprite>("Loding_Screen_Title.png"));
    title_->setPosition(titlePlace);
    title_->run(engine::sequence(engine::delay(1s), engine::scaleTo(0.5s, 1, 1), engine::scaleTo(0.5s, 0, 1),
                                 engine::scaleTo(0.5s, 1, 1), engine::call([this] {
                                     startFilling(slowTick);
                                     schedule("AdLoad", [this] { AdLoad(); },
                                              {.interval = adCheck, .delay = adCheck});
                                 })));

    barFrame_ = addChild(engine::make<engine::Sprite>("Loding_Screen_Progress_2.png"));
    barFrame_->setPosition({-512 * win.width / 1024, barPlace.y});
    barFrame_->run(engine::moveTo(0.5s, barPlace).eased(engine::Ease::BackInOut));

    bar_ = addChild(engine::make<engine::ProgressBar>("Loding_Screen_Progress_1.png"));
    bar_->setPosition(barPlace);
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);

    label_ = addChild(engine::make<engine::Label>("0", "fonts/arial.ttf", 40));
    label_->setAlignment(engine::Label::Align::Center);
    label_->setPosition(labelPlace);
    label_->setScale(0);
    label_->setColor({255, 255, 255});

    playOffScreen_ = addChild(engine::make<engine::Sprite>("play.png"));
    playOffScreen_->setPosition({367, -200});
    moreGamesOffScreen_ = addChild(engine::make<engine::Sprite>("Moregamesqox.png"));
    moreGamesOffScreen_->setPosition({1000, 118});
    moreGamesOffScreen_->setScale(1.2f);

    engine::listenKeys(*this, {.released = [](engine::KeyCode) { engine::Director::get().end(); }});
    engine::listenTouches(*this, {.began = [](const engine::Touch&) { return true; },
                                  .moved = {},
                                  .ended = {},
                                  .cancelled = {},
                                  .swallows = false});
}

void Loding_Screen_Vantoro::startFilling(engine::Seconds tick) {
    // Like every repeating timer here, the first run comes one interval after the start.
    schedule("progress_done", [this] { progress_done(); }, {.interval = tick, .delay = tick});
}

void Loding_Screen_Vantoro::progress_done() {
    ++count_;
    bar_->setPercentage(static_cast<float>(count_));
    label_->setScale(1);
    label_->setText(std::to_string(count_));
    if (count_ < 100) return;

    unschedule("AdLoad");
    unschedule("progress_done");
    label_->run(engine::scaleTo(0.5s, 0));
    label_->setVisible(false);
    AdSponsor::AppOpenMethod();
    // The rating request is only ever armed from the second start of the app on.
    engine::Settings& stored = engine::settings();
    if (stored.getBool(firstTimeRateUsKey)) {
        RateUsManage = true;
    } else {
        stored.setBool(firstTimeRateUsKey, true);
    }
    if (const SceneEntry* next = findScene("MainStory")) engine::Director::get().replaceScene(next->create());
}

void Loding_Screen_Vantoro::AdLoad() {
    if (!Promolance::isInterstitalADLoaded()) return;
    unschedule("AdLoad");
    startFilling(quickTick);
}

}  // namespace game
