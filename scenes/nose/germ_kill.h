#pragma once
// The germ tapping that the nose surgery pushes over itself after the oxygen mask: the boy sits
// by the oxygen cylinder, a big germ swings on the right and lets out one small germ at a time,
// and each tap on the wandering germ sends it into the cylinder. After the seventh the game pops
// itself and the surgery goes on.

#include <array>
#include <memory>

#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

class Hand_Indication;
class coin_panal;

class Nose_Germ_Kill : public engine::Layer {
public:
    static constexpr int germCount = 7;

    Nose_Germ_Kill() = default;
    ~Nose_Germ_Kill() override;
    /// A new scene holding a built germ game; only the nose surgery's oxygen mask pushes it.
    static std::unique_ptr<engine::Scene> createScene();
    bool init();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Does nothing: the corner buttons take the back key.
    void keyReleased(engine::KeyCode key);

    void EnabledKeyBack();
    void EyeBlink();
    /// Pops this game; the surgery beneath goes on.
    void Change_Scene();

    /// The big germ opens its mouth and lets out germ `g`.
    void letOut(int g);
    void closeMouth();
    /// Germ `g` wanders over the room for ever.
    void wander(int g);
    void wobbleCylinder();

    DesignUnits units;
    Hand_Indication* hints = nullptr;
    coin_panal* corner = nullptr;
    engine::Layer* Main_Layer = nullptr;
    engine::Sprite* Bg = nullptr;
    engine::Layer* Character_Layer = nullptr;
    engine::Sprite* Boy_Character = nullptr;
    engine::Sprite* Eye_Blink = nullptr;
    engine::Sprite* Sad_Lip = nullptr;
    engine::Sprite* Boy_Injury = nullptr;
    engine::Layer* Germ_Layer = nullptr;
    engine::Sprite* Trans_Bg = nullptr;
    engine::Sprite* Table = nullptr;
    engine::Sprite* Shadow = nullptr;
    engine::Sprite* Cylinder = nullptr;
    engine::Sprite* Big_Germ = nullptr;
    engine::Sprite* Germ_Mouth = nullptr;
    engine::Sprite* Mouth_Marker = nullptr;
    std::array<engine::Sprite*, germCount> Germ{};
    int Germ_Count = 0;
    engine::ParticleSystem* Germ_Particle = nullptr;
    engine::Vec2 Touch_Pos;

private:
    void build();
};

}  // namespace game
