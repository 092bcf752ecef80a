#pragma once
// The magnifier's close view that the nose surgery pushes over itself with tool 5: seven germs
// pop up and wander over the nose, and the laser, taken from its small panel, zaps one germ at
// each pick-up. When the seventh is gone the view pops itself and the surgery goes on.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

class Hand_Indication;
class coin_panal;

class Nose_Magnifier : public engine::Layer {
public:
    static constexpr int germCount = 7;

    Nose_Magnifier() = default;
    ~Nose_Magnifier() override;
    /// A new scene holding a built magnifier view; tool 5 of the nose surgery pushes it.
    static std::unique_ptr<engine::Scene> createScene();
    bool init();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Does nothing: the corner buttons take the back key.
    void keyReleased(engine::KeyCode key);

    void EnabledKeyBack();
    /// The laser's thumbnail comes in after `delay`; with `a` 1 the drag hint follows.
    void Enter_Tool(int a, float delay);
    void Exit_Tool(int unused, float delay);
    /// The zap of the first germ the laser's tip meets.
    void Tool1_Action();
    /// Pops this view; the surgery beneath goes on.
    void change_scene();

    DesignUnits units;
    Hand_Indication* hints = nullptr;
    coin_panal* corner = nullptr;
    engine::Sprite* Trans_Bg = nullptr;
    engine::Sprite* Bg_Zoom = nullptr;
    engine::Sprite* Magnifying_Glass = nullptr;
    engine::Sprite* Laser_Thumb = nullptr;
    engine::Vec2 Laser_Pos;
    engine::Sprite* Laser_Use = nullptr;
    engine::Sprite* Laser_Light = nullptr;
    std::array<std::string, germCount> Germ_Name;
    std::array<engine::Sprite*, germCount> Germ{};
    std::array<engine::Vec2, germCount> Germ_Pos{};
    std::array<engine::Vec2, germCount> Laser_Aim{};
    engine::Sprite* Panal = nullptr;
    engine::Sprite* Dummy_Dot = nullptr;
    bool Tool_In_Hand = false;
    int Tool_No = 0;
    int Germ_Kills = 0;
    std::uint32_t Laser_Sound_Id = 0;
    engine::Vec2 Touch_Pos;

private:
    void build();
};

}  // namespace game
