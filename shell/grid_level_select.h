#pragma once
// The grid level select: nine level numbers, locks on 6 to 9 that a rewarded video or an earlier
// visit removes, a home button to the title and a more-games button.

#include <array>
#include <memory>

#include "bridge/promolance.h"
#include "engine/node.h"
#include "engine/widgets.h"

namespace game {

class LevelSceneNew : public engine::Layer, public PromolanceRewardListener {
public:
    LevelSceneNew();
    ~LevelSceneNew() override;
    /// A new scene holding one grid level select.
    static std::unique_ptr<engine::Scene> createScene();

    /// The watch and close buttons of the watch-video pop-up (on release only).
    void OnButtonClick(engine::ImageButton& sender, engine::ButtonEvent type);

    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    /// Opens the lock of the level in `LEVELNO`.
    void onUserEarnedReward() override;

    /// Level number `level`, 1 to 9.
    [[nodiscard]] engine::Sprite* levelNumber(int level) const {
        return levels_[static_cast<std::size_t>(level - 1)];
    }
    [[nodiscard]] engine::Sprite* moreGamesButton() const { return more_; }
    [[nodiscard]] engine::Layer* watchPopUp() const { return popUp_; }
    [[nodiscard]] engine::ImageButton* watchButton() const { return watch_; }
    [[nodiscard]] engine::ImageButton* closeButton() const { return close_; }

private:
    bool touchBegan(engine::Vec2 location);
    void openLevel(int level);

    engine::Vec2 touchPoint;
    engine::Sprite* buttonGuard_ = nullptr;
    engine::Sprite* levelGuard_ = nullptr;
    std::array<engine::Sprite*, 9> levels_{};
    engine::Sprite* home_ = nullptr;
    engine::Sprite* more_ = nullptr;
    engine::Layer* popUp_ = nullptr;
    engine::ImageButton* backScreen_ = nullptr;
    engine::Sprite* popUpPicture_ = nullptr;
    engine::ImageButton* watch_ = nullptr;
    engine::ImageButton* close_ = nullptr;
    int lastTag = 0;
};

}  // namespace game
