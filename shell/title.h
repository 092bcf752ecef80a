#pragma once
// The title: an ambulance on an endless road, lights blinking, wiper swinging, siren wailing, the
// name of the game revealed from left to right, and a play button back to the story select.
// Any key ends the game here.

#include <memory>

#include "engine/engine.h"

namespace game {

class MainScene : public engine::Layer {
public:
    MainScene();
    /// A scene holding a new title.
    static std::unique_ptr<engine::Scene> createScene();

    [[nodiscard]] const engine::Sprite& playButton() const { return *play_; }
    [[nodiscard]] const engine::Sprite& moreGames() const { return *moreGames_; }
    [[nodiscard]] const engine::Sprite& road(int which) const { return which == 1 ? *road1_ : *road2_; }

private:
    void buildAmbulance();
    void BGmove();
    void BGmove2();
    bool touchBegan(engine::Vec2 point);

    engine::Sprite* road1_ = nullptr;
    engine::Sprite* road2_ = nullptr;
    engine::Layer* ambulance_ = nullptr;
    engine::ProgressBar* title_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
};

}  // namespace game
