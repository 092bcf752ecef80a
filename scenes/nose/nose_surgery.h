#pragma once
// Level 9, the last level: the nose surgery of the boy hit by a volleyball. The story intro and
// the level-end screen open it by number 9. It has no step code: eighteen tools come one after
// another, each brought in when the one before it is done, and the state lives in a few counters,
// in the tags and opacities of its sprites and in the busy node, while an action on which picks,
// taps and some sounds are refused. Twice it pushes a small game over itself (the germ tapping
// after the oxygen mask, the magnifier's laser after tool 5) and goes on when that game pops.
//
// stage.cpp builds the nodes, panel.cpp moves the tools and hears the touches, first_tools.cpp,
// middle_tools.cpp and last_tools.cpp hold the work of tools 1 to 6, 7 to 12 and 13 to 18.
// The level ends with the happy boy and a full-screen sparkle; the only way out is the corner
// buttons' exit pop-up.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/design_units.h"

namespace game {

class Hand_Indication;
class coin_panal;

namespace nose {

/// A sprite's tag while it waits for its tool: a thumbnail that may be picked, a target not yet met.
inline constexpr int pending = -1;
/// Tags of finished work.
inline constexpr int done = 10;
inline constexpr int placed = 20;
inline constexpr int used = 100;

/// The tags of the cut, which say what a tap on it does.
inline constexpr int cutOpening = 10;
inline constexpr int cutOpen = 100;
inline constexpr int cutClosing = 50;
inline constexpr int cutClosed = 500;
/// Four taps on the cut open the nose, and four close it; each brings a burst here.
inline constexpr int cutTaps = 4;
inline constexpr engine::Vec2 cutTapBurst{394.24f, 537.33f};

/// The stitch gun's stages and modes.
inline constexpr int gunWaiting = 0;
inline constexpr int gunPlaced = 1;
inline constexpr int gunSweeping = 2;
inline constexpr int gunStitched = 3;
inline constexpr int gunReleased = 44;
inline constexpr int gunPicked = 45;
inline constexpr int gunSet = 46;

inline constexpr int toolCount = 18;
inline constexpr int cutPoints = 13;
inline constexpr int stitches = 14;
/// Draw orders.
inline constexpr int hintOrder = 100;
inline constexpr int cornerOrder = 200;

}  // namespace nose

class Nose_Surgery : public engine::Layer {
public:
    Nose_Surgery();
    ~Nose_Surgery() override;
    /// A new scene holding a built nose surgery; the scene table calls it for level 9.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Does nothing: the corner buttons take the back key.
    void keyReleased(engine::KeyCode key);

    // --- the boy (stage.cpp) ---------------------------------------------------------------------
    void EnabledKeyBack();
    void EyeBlink();
    void Zoom_EyeBlink();
    /// From the boy to the close view of his face, after the injection.
    void Hide_Character();

    // --- the panel (panel.cpp) -------------------------------------------------------------------
    void Panal_Entry();
    void Enter_Tool(int n, float delay);
    void Exit_Tool(int n, float delay);
    void show_hand_hint(int n);
    void show_arrow_hint();
    void Enter_Progress_Bar();
    void Exit_Progress_Bar();

    // --- the tools (first_tools.cpp, middle_tools.cpp, last_tools.cpp) ------------------------------
    void Tool1_Action();
    void Tool2_Action();
    void Tool3_dettol_apply_Action();
    void Tool3_Action();
    void Tool4_Action();
    void Tool5_Action();
    void Tool6_water_apply_Action();
    void Tool6_Action();
    void Open_Hand_Layer();
    void Close_Hand_Layer();
    void Too7_Action();
    void Too8_Action();
    void Too9_Action();
    void Too10_Action();
    void Tool11_Animation();
    void Tool11_Action();
    void Tool12_Action();
    void Show_Nose_With_Part();
    void Tool13_Action();
    void Tool14_Action();
    void Tool15_Action();
    void Tool16_Action();
    void HandMethod();
    void Tool16_Animation();
    void Tool17_Action();
    void Tool18_Action();
    /// The four taps on the cut that open the nose, and the four that close it.
    void openingTap();
    void closingTap();
    /// What every tap on the cut does: the arrow goes, the tap and the heart click sound, the next
    /// tap waits a second, the count moves `by` and the cut shows it, the openers spread or close.
    void cutTap(int by);
    void gunTap();
    void stitchSweep();
    void levelEnd();

    // --- the shared moves of the tools -------------------------------------------------------------
    /// The held tool goes back to its slot in 0.2 s and hides.
    [[nodiscard]] engine::Action returnHome() const;
    /// The due thumbnail, shown again, leaves off the right edge.
    [[nodiscard]] engine::Action thumbnailDeparture() const;
    /// Thumbnail `n`'s way off the right edge, after `wait`.
    [[nodiscard]] engine::Action departure(int n, engine::Seconds wait = engine::Seconds{0}) const;
    /// A plucked thing falls away spinning, with its sound.
    [[nodiscard]] static engine::Action fallAway();
    /// A step-done burst with its sound and praise at `point` of the layer after `delay`.
    void burst(engine::Vec2 point, float delay);
    /// A design point on this window.
    [[nodiscard]] engine::Vec2 at(engine::Vec2 design) const { return units.at(design.x, design.y); }
    [[nodiscard]] engine::Vec2 at(float x, float y) const { return units.at(x, y); }

    DesignUnits units;
    Hand_Indication* hints = nullptr;
    coin_panal* corner = nullptr;

    engine::Sprite* Bg = nullptr;
    engine::Sprite* Busy_Node = nullptr;
    engine::Sprite* Dummy_Dot = nullptr;
    engine::Layer* Character_Layer = nullptr;
    engine::Sprite* Boy_Character = nullptr;
    engine::Sprite* Eye_Blink = nullptr;
    engine::Sprite* Sad_Lip = nullptr;
    engine::Sprite* Boy_Injury = nullptr;
    engine::Sprite* Zoom_Eye_Blink = nullptr;
    engine::Sprite* Boy_Sad = nullptr;
    engine::Sprite* Nose_Injury = nullptr;
    engine::Sprite* Panal = nullptr;

    std::array<engine::Sprite*, 20> Tool_Thumb{};
    std::array<engine::Sprite*, 20> Tool_Use{};
    std::array<engine::Vec2, 20> Tool_Pos{};
    std::array<engine::Vec2, 20> Tool_Target{};
    std::array<std::string, 20> Thumb_Name;
    std::array<std::string, 20> Use_Name;
    engine::Vec2 Tool1_Point;

    engine::Sprite* Heart = nullptr;
    engine::ParticleSystem* Oxygen_Particle = nullptr;
    engine::Layer* Injection_Layer = nullptr;
    engine::Sprite* Injection_Bg = nullptr;
    engine::Sprite* Injection_Popup = nullptr;
    engine::Sprite* Tool3_Bottle = nullptr;
    engine::Sprite* Tool3_Dirt = nullptr;
    engine::Vec2 Tool3_Dirt_Pos;
    bool Tool3_Dipped = false;
    engine::ParticleSystem* Cotton_Particle = nullptr;
    engine::Sprite* Tool6_Dirt = nullptr;
    engine::Vec2 Tool6_Dirt_Pos;
    bool Tool6_Dipped = false;
    engine::Sprite* Liquid_Bottle = nullptr;

    engine::Vec2 Cut_Pos;
    engine::ProgressBar* Cut_Timer = nullptr;
    engine::ProgressBar* Line_Timer = nullptr;
    std::array<engine::Sprite*, nose::cutPoints> Cut_Point{};
    engine::Sprite* Cut_Anim = nullptr;
    engine::Vec2 Tool8_Target;
    engine::Vec2 Tool8_Open_Point;
    engine::Vec2 Tool9_Target;
    engine::Vec2 Tool9_Open_Point;
    engine::Sprite* Open_Nose = nullptr;
    std::array<engine::Sprite*, 4> Plucker_Use{};
    std::array<engine::Vec2, 4> Plucker_Pos{};
    engine::Sprite* Drill_Use = nullptr;
    engine::Vec2 Drill_Use_Pos;
    std::array<engine::Sprite*, 3> Drill_Line{};
    std::array<engine::Vec2, 3> Drill_Line_Pos{};
    engine::ParticleSystem* Detective_Particle = nullptr;
    engine::Sprite* Tool12_Dirt = nullptr;
    engine::Vec2 Tool12_Dirt_Pos;
    engine::Sprite* Tool13_Use = nullptr;
    engine::Vec2 Tool13_Use_Pos;
    engine::Sprite* Tool14_Dirt = nullptr;
    engine::Vec2 Tool14_Dirt_Pos;
    engine::Sprite* Tool15_Dirt = nullptr;
    engine::Vec2 Tool15_Dirt_Pos;
    std::array<engine::Sprite*, 3> Cream{};
    std::array<engine::Vec2, 3> Cream_Pos{};
    std::array<engine::Sprite*, nose::stitches> Stich{};
    int Gun_State = nose::gunWaiting;
    int Gun_Mode = 0;
    int Guide_Mode = 0;
    engine::Sprite* Hand_Sprite = nullptr;
    engine::Sprite* Hand_Sprite2 = nullptr;
    engine::Vec2 Guide_Start;
    engine::Vec2 Guide_End;
    engine::Sprite* Gun_Probe = nullptr;
    std::array<engine::Sprite*, 3> Bandage{};
    std::array<engine::Vec2, 3> Bandage_Pos{};
    engine::ParticleSystem* Drop_Particle = nullptr;
    engine::Sprite* Progress_Frame = nullptr;
    engine::ProgressBar* Progress_Bar = nullptr;

    engine::Vec2 Touch_Pos;
    bool Tool_In_Hand = false;
    int Tool_No = 0;
    int Nose_Counter = 0;
    std::uint32_t Sound_Id = 0;
    int Cream_Rubs = 0;

private:
    void build();
    void buildTools();
    void buildProps();
    void buildCleaningProps();
    void buildCutProps();
    void buildHintsAndBar();
    void pickUp();
    void place(int n);
    void flyBack();
    void dragHeld();
    [[nodiscard]] bool busy() const;
    void blinkOn(engine::Sprite& eyes);
    /// Tools 3 and 6 share their dip and their rub.
    struct Cotton;
    Cotton cotton(int n);
    void dip(const Cotton& c);
    void rubCoat(const Cotton& c);
    engine::ActionHandle drillFrames_;
};

}  // namespace game
