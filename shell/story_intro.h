#pragma once
// The story intro: the chosen patient tells how they got hurt, with their own setting, their
// animation, their voice and their words typed out. Only the skip button leaves, into that
// patient's surgery; keys do nothing here.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace game {

class StoryPart : public engine::Layer {
public:
    StoryPart();
    /// A scene holding a new story intro for the story in `StoryManage`.
    static std::unique_ptr<engine::Scene> createScene();

    /// The story text of `story` (1 to 9), empty for any other number.
    static std::string storyText(int story);

    [[nodiscard]] const engine::Sprite& skipButton() const { return *skip_; }
    [[nodiscard]] const engine::Label& storyLabel() const { return *label_; }
    /// The patient's figure, or null for the story told in pictures (3) or an unknown number.
    [[nodiscard]] const engine::Skeleton* patient() const { return patient_; }
    /// The ball of story 9, or null.
    [[nodiscard]] const engine::Sprite* ball() const { return ball_; }

private:
    void buildPatient(int story);
    void type();
    bool touchBegan(engine::Vec2 point);

    std::string text_;
    engine::Sprite* background_ = nullptr;
    engine::Skeleton* patient_ = nullptr;
    engine::ParticleSystem* rain_ = nullptr;
    engine::ParticleSystem* clouds_ = nullptr;
    engine::Sprite* bike_ = nullptr;
    engine::Sprite* stone_ = nullptr;
    engine::Sprite* rider_ = nullptr;
    engine::Sprite* ball_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Sprite* skip_ = nullptr;
    engine::Color3B letterColour_{235, 85, 119};
    std::size_t typeIndex = 0;
};

}  // namespace game
