#pragma once
// The story select: the doctor slides in and welcomes the player, nine story cards roll by in a
// scroll view, and a card's play button opens that patient's story. When rewarded videos are on
// offer, stories 3 to 9 start locked; a watched video opens one for good.

#include <array>
#include <cstddef>
#include <memory>

#include "bridge/promolance.h"
#include "engine/engine.h"

namespace game {

class MainStory : public engine::Layer, public PromolanceRewardListener {
public:
    MainStory();
    ~MainStory() override;
    /// A scene holding a new story select.
    static std::unique_ptr<engine::Scene> createScene();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    /// A watched video opens the lock of the story last touched, now and on every later visit.
    void onUserEarnedReward() override;

    /// Stories are numbered 1 to 9.
    static constexpr int stories = 9;
    [[nodiscard]] const engine::ImageButton& playButton(int story) const { return *playButtons_[story]; }
    [[nodiscard]] const engine::Sprite& lock(int story) const { return *locks_[story]; }
    [[nodiscard]] const engine::Sprite& card(int story) const { return *cards_[story]; }
    [[nodiscard]] const engine::Layer& popup() const { return *popup_; }
    [[nodiscard]] const engine::ImageButton& watchButton() const { return *watch_; }
    [[nodiscard]] const engine::ImageButton& closeButton() const { return *close_; }
    [[nodiscard]] const engine::Sprite& moreGames() const { return *moreGames_; }
    [[nodiscard]] const engine::Label& welcome() const { return *welcome_; }
    [[nodiscard]] const engine::Skeleton& doctor() const { return *doctor_; }

private:
    void buildHeader();
    void buildCards();
    void buildPopup();
    void OnButtonClick(engine::ImageButton& button, engine::ButtonEvent event);
    void OnButtonClick1(engine::ImageButton& button, engine::ButtonEvent event);
    void type();

    engine::Sprite* background_ = nullptr;  // also the pop-up buttons' busy node
    engine::Sprite* backFrame_ = nullptr;
    engine::Sprite* frontFrame_ = nullptr;
    engine::Skeleton* doctor_ = nullptr;
    engine::Sprite* textLine_ = nullptr;
    engine::Sprite* text_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    std::array<engine::ImageButton*, stories + 1> cards_{};
    std::array<engine::ImageButton*, stories + 1> playButtons_{};
    std::array<engine::Sprite*, stories + 1> locks_{};
    engine::Label* welcome_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
    engine::Sprite* iconAd_ = nullptr;
    engine::Layer* popup_ = nullptr;
    engine::ImageButton* watch_ = nullptr;
    engine::ImageButton* close_ = nullptr;
    std::size_t typeIndex_ = 0;
    int popupButtonTag_ = 0;
};

}  // namespace game
