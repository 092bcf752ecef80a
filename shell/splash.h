#pragma once
// The splash: the first screen of every start. Its title flips once, then the bar fills, slowly
// until the phone side has an interstitial ready and quickly after, and gives way to the story
// select. Any key ends the game here.

#include <memory>

#include "engine/engine.h"

namespace game {

class Loding_Screen_Vantoro : public engine::Layer {
public:
    Loding_Screen_Vantoro();
    /// A scene holding a new splash.
    static std::unique_ptr<engine::Scene> createScene();

    /// The bar's percentage in whole steps.
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] const engine::ProgressBar& bar() const { return *bar_; }
    [[nodiscard]] const engine::Label& percentLabel() const { return *label_; }

private:
    void progress_done();
    void AdLoad();
    void startFilling(engine::Seconds tick);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* barFrame_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Label* label_ = nullptr;
    // Two pictures the screen has always carried outside the visible area.
    engine::Sprite* playOffScreen_ = nullptr;
    engine::Sprite* moreGamesOffScreen_ = nullptr;
    int count_ = 0;
};

}  // namespace game
