#pragma once
// The level-end screen: a filling bar between two levels, a rating request on the way, and the
// hand-over to the surgery of the next level.

#include <memory>

#include "engine/node.h"
#include "engine/widgets.h"

namespace game {

class loading_screen : public engine::Layer {
public:
    loading_screen();
    ~loading_screen() override;
    /// A new scene holding one level-end screen.
    static std::unique_ptr<engine::Scene> createScene();

    /// One tick of the bar: 2 % more, the label, the rating request; past 100 % the hand-over.
    void progress_done();
    /// Shows the ads of the hand-over and opens the surgery of `LEVELNO`.
    void ReplaceScene();

    /// The bar that fills, for tests and tools.
    [[nodiscard]] engine::ProgressBar* bar() const { return bar_; }
    /// The percentage label.
    [[nodiscard]] engine::Label* percentLabel() const { return label_; }
    /// The more-games button and the video button.
    [[nodiscard]] engine::Sprite* moreGames() const { return moreGames_; }
    [[nodiscard]] engine::Sprite* videoButton() const { return video_; }
    /// The icon-ad picture (parked while no icon ad is loaded).
    [[nodiscard]] engine::Sprite* iconAd() const { return iconAd_; }

private:
    bool touchBegan(engine::Vec2 location);

    engine::Sprite* background_ = nullptr;
    engine::ProgressBar* title_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
    engine::Sprite* barFrame_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Sprite* loading_ = nullptr;
    engine::Sprite* video_ = nullptr;
    engine::Sprite* iconAd_ = nullptr;
    bool rateAsked = false;
};

}  // namespace game
