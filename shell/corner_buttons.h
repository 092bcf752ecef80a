#pragma once
// The corner-button layer of the nose scenes: the level button and the back key open the exit
// pop-up, and a more-games button asks for the more-games page.
//
// The level button's pop-up opens 0.4 s after its tap on whichever nose scene is then on stage: a
// game pushed over the surgery, or popped off it, in the meantime does not hold it back.

#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace game {

class coin_panal : public engine::Layer {
public:
    coin_panal();
    ~coin_panal() override;
    coin_panal(const coin_panal&) = delete;
    coin_panal& operator=(const coin_panal&) = delete;
    /// A new scene holding one corner-button layer.
    static std::unique_ptr<engine::Scene> createScene();

    /// Switches the back key on (1.5 s after the layer is made).
    void EnabledKeyBack();
    /// The exit pop-up rule, from the level button.
    void Replace_Level();
    /// Do nothing: their buttons never come on screen.
    void Replace_Next();
    void Replace_Back();
    /// Brings the next button on screen, or takes it away and parks it.
    void Enter_Next_Btn();
    void Exit_Next_Btn();
    /// Plays the corner buttons' tap.
    void Tap_Sound();
    /// Plays an effect with no file.
    void Start_Vocal();
    /// Fills the random list with 1 to n in a shuffled order.
    void generate_random(int n);
    /// A draw from the C library's generator: unchanged for 0, 0 for -1, else modulo k.
    static int myrandom1(int k);

    [[nodiscard]] engine::Sprite* levelButton() const { return level_; }
    [[nodiscard]] engine::Sprite* moreGamesButton() const { return more_; }
    [[nodiscard]] engine::Sprite* nextButton() const { return next_; }

private:
    bool touchBegan(engine::Vec2 location);
    void keyReleased(engine::KeyCode code);
    void pulseThen(engine::Sprite* button, void (coin_panal::*then)());
    /// The end of the level button's pulse on this layer's own scene.
    void levelPulseEnded();
    /// Counts down the level button's request on the scene on stage; opens it there when due.
    void followAskedExit();

    int id_ = 0;

    engine::Sprite* keyGuard_ = nullptr;
    engine::Sprite* level_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* more_ = nullptr;
    engine::Sprite* back_ = nullptr;
    std::vector<int> random_;
    engine::Vec2 touchPoint;
    engine::ListenerId keys_;
};

}  // namespace game
