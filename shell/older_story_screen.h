#pragma once
// The older story screen: the story picture of the level over a backdrop, the level's story
// voice, and a close button that opens the level's surgery.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/widgets.h"

namespace game {

class GameStory : public engine::Layer {
public:
    GameStory();
    /// A new scene holding one older story screen.
    static std::unique_ptr<engine::Scene> createScene();

    /// The progress bar frame slides in by 300.
    void progressbar_Come(float unused);
    /// The frame slides out by 300 and the bar empties after it.
    void progressbar_go(float unused);
    /// A praise voice by chance, one chance in eleven silent.
    void appreciate_sound();

    [[nodiscard]] engine::Sprite* closeButton() const { return close_; }
    /// The story picture, or null when the level has none.
    [[nodiscard]] engine::Sprite* storyPicture() const { return picture_; }
    [[nodiscard]] engine::ProgressBar* bar() const { return bar_; }

private:
    bool touchBegan(engine::Vec2 location);

    engine::Vec2 touchPoint;
    std::string storyName;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* close_ = nullptr;
    engine::Sprite* barFrame_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Sprite* spareClose_ = nullptr;
};

}  // namespace game
