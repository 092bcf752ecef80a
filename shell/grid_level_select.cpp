/*
 * Lays out nine level numbers and opens a surgery for the one tapped, offering a rewarded video
 * where a lock still shows. A touch goes through touchBegan, which stores the level in LEVELNO, to
 * openLevel, which either fades to the surgery or brings in the pop-up. The pop-up's watch button
 * asks for the video, and onUserEarnedReward then finds the lock through LEVELNO. Which levels are
 * opened is kept in a global and so outlasts this screen; the lock pointers are global too, and
 * the destructor clears the ones that are its own.
 */
#include "shell/grid_level_select.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scene_table.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;

// One row of three numbers. A number's height is y times the vertical factor plus extra, so only
// the first part follows the window.
struct GridRow {
    float y;      // design y before the factor
    float extra;  // added unscaled
    Seconds comesIn;
};
constexpr std::array<GridRow, 3> rows{GridRow{690, 180, 0.5s}, GridRow{390, 190, 1.0s},
                                      GridRow{90, 200, 1.5s}};
// Added to the first column's 140 design units without scaling.
constexpr std::array<float, 3> columnExtra{0, 260, 520};
constexpr int firstLockedLevel = 6;
constexpr int watchTag = 1;
constexpr int closeTag = 2;
// This screen opens the surgeries in an order of its own for levels 1 to 5.
constexpr std::array<int, 10> surgeryOfLevel{0, 4, 2, 3, 1, 5, 6, 7, 8, 9};

// True for 6 to 9, the levels that get a lock in the constructor. The reward handler relies on it
// to reject any other LEVELNO before using it as an index.
bool lockable(int level) { return level >= firstLockedLevel && level <= 9; }

}  // namespace

LevelSceneNew::LevelSceneNew() {
    const DesignUnits u = designUnits();
    const float ds = u.scale();
    Promolance::removePromolanceRewardListener();
    Promolance::setPromolanceRewardListener(this);

    // Also a timer: OnButtonClick runs a delay on it and ignores clicks while the delay lasts.
    // levelGuard_ does the same for taps on the numbers.
    buttonGuard_ = addChild(engine::make<engine::Sprite>("level_bgnew.png"), 0);
    buttonGuard_->setPosition(u.at(384, 512));
    buttonGuard_->setScale(ds);
    levelGuard_ = addChild(engine::make<engine::Sprite>("level_bgnew.png"), -1);
    levelGuard_->setPosition(u.at(384, 512));
    levelGuard_->setScale(ds);

    // Level 5 has row (5 - 1) / 3 = 1 and column (5 - 1) % 3 = 1, so with both factors 1 it stands
    // at x = 140 + 260 = 400 and y = 390 + 190 = 580.
    for (int level = 1; level <= 9; ++level) {
        const GridRow& row = rows[static_cast<std::size_t>((level - 1) / 3)];
        const float x = 140 * u.fx + columnExtra[static_cast<std::size_t>((level - 1) % 3)];
        char picture[32];
        std::snprintf(picture, sizeof picture, "newlevelnum_%d.png", level);
        engine::Sprite* number = addChild(engine::make<engine::Sprite>(picture), 0);
        levels_[static_cast<std::size_t>(level - 1)] = number;
        number->setAnchor({0.5f, 1.0f});
        number->setPosition({x, row.y * u.fy + row.extra});
        number->setScale(0);
        // The three numbers of a row share one delay and come in together. The endless rocking has
        // to be the last step, as nothing after it in the sequence would run.
        number->run(engine::sequence(
            engine::delay(row.comesIn), engine::call([number] {
                engine::Director::get().audio().play("band_aid.mp3");
                number->setLocalZOrder(10);
            }),
            engine::scaleTo(0.5s, ds * 0.8f),
            engine::forever(engine::sequence(engine::rotateTo(1s, -2), engine::rotateTo(1s, 2)))));
        if (lockable(level)) {
            auto* lock = number->addChild(engine::make<engine::Sprite>("lockButton.png"), 5);
            const engine::Size size = number->contentSize();
            lock->setPosition({size.width / 2, size.height / 2});
            // Indexed by the level itself, whereas levels_ is indexed by level - 1. The pointer
            // does not own the lock; the number does.
            LockButton[static_cast<std::size_t>(level)] = lock;
            // True means the level has been opened, despite the name: the reward handler sets it,
            // and the lock is then hidden from the start.
            if (is_level_lock[static_cast<std::size_t>(level)]) lock->setVisible(false);
        }
    }

    home_ = addChild(engine::make<engine::Sprite>("flue_Home_button.png"));
    home_->setPosition(u.at(545, 950));
    home_->setScale(ds);
    more_ = addChild(engine::make<engine::Sprite>("Moregamesqox.png"));
    more_->setPosition(u.at(665, 950));
    more_->setScale(ds);
    more_->run(engine::forever(engine::sequence(engine::scaleTo(0.5s, 0.9f), engine::scaleTo(0.5s, 1.0f))));

    popUp_ = addChild(engine::make<engine::Layer>(), 1000);
    popUp_->setScale(1);
    // The closed pop-up waits far off screen; openLevel brings it to the origin and OnButtonClick
    // sends it back.
    popUp_->setPosition(parkingPlace);
    const engine::Vec2 middle = u.portrait ? engine::Vec2{384, 512} : engine::Vec2{512, 384};
    backScreen_ = popUp_->addChild(engine::make<engine::ImageButton>("black_bg.png"));
    backScreen_->setPosition(middle);
    backScreen_->setScaleX(u.fx);
    backScreen_->setScaleY(u.fy);
    backScreen_->setPressZoom(0);
    popUpPicture_ = popUp_->addChild(engine::make<engine::Sprite>("Watch_Video_pop_back.png"));
    popUpPicture_->setPosition(middle);
    popUpPicture_->setScaleX(u.fx);
    popUpPicture_->setScaleY(u.fy);
    // The factors are captured by reference, which is fine as this helper is called only inside
    // the constructor. The stored touch callback keeps nothing but this.
    auto button = [&](const char* picture, engine::Vec2 at, int tag) {
        auto* b = popUp_->addChild(engine::make<engine::ImageButton>(picture), 0, tag);
        b->setPosition(at);
        b->setScaleX(u.fx);
        b->setScaleY(u.fy);
        b->onTouch([this](engine::ImageButton& sender, engine::ButtonEvent e) { OnButtonClick(sender, e); });
        return b;
    };
    watch_ = button("Watch_button.png", u.at(384, 360), watchTag);
    watch_->run(
        engine::forever(engine::sequence(engine::scaleTo(0.5s, ds * 0.9f), engine::scaleTo(0.5s, ds))));
    close_ = button("Pop_Close.png", u.at(630, 640), closeTag);

    followTouches(*this, touchPoint, Claim::Swallows,
                  [this](engine::Vec2 location) { return touchBegan(location); });
    // Releasing a key does nothing on this screen.
    engine::listenKeys(*this, {.released = [](engine::KeyCode) {}});
}

LevelSceneNew::~LevelSceneNew() {
    // Nobody may reach this screen's nodes or handlers once it is gone.
    if (promolanceRewardListener == this) Promolance::removePromolanceRewardListener();
    // The next level select may be built before this one is destroyed and have put its own locks
    // in the array. Comparing the parent clears only the locks that hang on this screen's numbers
    // and leaves the newer ones.
    for (int level = firstLockedLevel; level <= 9; ++level) {
        engine::Node*& lock = LockButton[static_cast<std::size_t>(level)];
        if (lock && lock->parent() == levels_[static_cast<std::size_t>(level - 1)]) lock = nullptr;
    }
}

std::unique_ptr<engine::Scene> LevelSceneNew::createScene() {
    return sceneHolding<LevelSceneNew>("LevelSceneNew");
}

bool LevelSceneNew::touchBegan(engine::Vec2 location) {
    touchPoint = toNodeSpace(location);
    auto& director = engine::Director::get();
    auto& audio = director.audio();
    if (home_->boundingBox().contains(touchPoint)) {
        audio.stopAll();
        audio.play("Button_Drop_Sound.mp3");
        Promolance::removePromolanceRewardListener();
        if (const SceneEntry* title = findScene("MainScene")) director.replaceScene(title->create());
    }
    if (more_->boundingBox().contains(touchPoint)) {
        audio.play("button_touch.mp3");
        Promolance::removePromolanceRewardListener();
        Promolance::showMoreApps();
    }
    for (int level = 1; level <= 9; ++level) {
        // The guard drops a second tap within 0.5 s, which could otherwise start another fade to a
        // surgery.
        if (!levelNumber(level)->boundingBox().contains(touchPoint) || levelGuard_->runningActions() > 0)
            continue;
        levelGuard_->run(engine::delay(0.5s));
        audio.play("button_touch.mp3");
        // Set for a locked level as well: if a video is watched, the reward handler reads it to
        // know which lock to open.
        LEVELNO = level;
        openLevel(level);
        // One touch opens at most one level, even where two boxes overlap.
        break;
    }
    return true;
}

// Levels 1 to 5 open at once. Levels 6 to 9 open only when their lock is hidden; otherwise the
// pop-up comes in and the screen stays. An empty result from surgeryScene also leaves the screen
// up.
void LevelSceneNew::openLevel(int level) {
    auto& director = engine::Director::get();
    const auto index = static_cast<std::size_t>(level);
    if (!lockable(level)) {
        Promolance::removePromolanceRewardListener();
        if (auto s = surgeryScene(surgeryOfLevel[index])) director.replaceSceneWithFade(std::move(s), 0.5s);
        return;
    }
    if (LockButton[index] && LockButton[index]->isVisible()) {
        popUp_->setPosition({0, 0});
        // After a close the scale is 0 and the pop-up grows; on its first opening it is already at
        // 1.
        popUp_->run(engine::scaleTo(0.3s, 1));
        return;
    }
    // The count is tested before it goes up: at 0 the listener is kept, and from the next opening
    // on it is removed here. A listener still registered is cleared by the destructor.
    if (fulladmanage1[index] >= 1) Promolance::removePromolanceRewardListener();
    ++fulladmanage1[index];
    if (auto s = surgeryScene(surgeryOfLevel[index])) director.replaceSceneWithFade(std::move(s), 0.5s);
}

void LevelSceneNew::OnButtonClick(engine::ImageButton& sender, engine::ButtonEvent type) {
    if (type != engine::ButtonEvent::Ended) return;
    lastTag = sender.tag();
    if (buttonGuard_->runningActions() > 0) return;
    // One second outlasts the 0.3 s closing move, so a second click cannot start that move again.
    buttonGuard_->run(engine::delay(1s));
    if (lastTag != closeTag && lastTag != watchTag) return;
    engine::Director::get().audio().play("button_touch.mp3");
    // Parking comes after the shrinking; the other way round, the pop-up would vanish without it.
    popUp_->run(engine::sequence(engine::scaleTo(0.3s, 0), engine::place(parkingPlace)));
    if (lastTag == watchTag) {
        // More games clears the listener; the watch button must hear the reward it asks for.
        Promolance::setPromolanceRewardListener(this);
        Promolance::showRewardAds();
    }
}

void LevelSceneNew::onRewardAdLoaded() {}

void LevelSceneNew::onRewardAdFailedToLoad() {}

// Only takes the lock away. The player has to tap the number again, and openLevel then finds the
// lock hidden.
void LevelSceneNew::onUserEarnedReward() {
    // Only a locked level can have asked for the video; any other number has no lock to open.
    if (!lockable(LEVELNO)) return;
    const auto index = static_cast<std::size_t>(LEVELNO);
    is_level_lock[index] = true;
    if (LockButton[index]) LockButton[index]->setVisible(false);
}

}  // namespace game
