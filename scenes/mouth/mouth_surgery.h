#pragma once
// Level 8, the mouth surgery of the boxer with the hurt mouth: the scene that the story intro and
// the level-end screen open by number 8. The boxer sits behind a table; the work is done in
// pop-ups over him: the open mouth (paste, brush, plucker, spray, cavities, teeth, ring, throat
// and water), the close-up of one cavity (the drill) and the cut lip (swabs, cream, stitches).
//
// A step code drives it: a tool's waiting value is odd and its in-hand value the next even one.
// A tool's opacity says where it is: 255 free, 254 in the hand, 253 done. The touch lock is held
// from a pick-up until `touchmanage` runs. Everything is built at creation and never removed.
//
// stage.cpp builds the nodes; cleaning.cpp, teeth.cpp and throat_and_lip.cpp are the stretches, each
// with its rows (pick-ups, taps, drags, fly-backs) and the handlers they name; step_table.cpp joins
// the rows into the table.

#include <vector>

#include "scenes/common/level_buttons.h"
#include "scenes/common/opacity_tools.h"
#include "scenes/common/treatment_scene.h"

namespace game {

/// The waiting values of the mouth's steps; each tool's in-hand value is the next number.
enum class MouthStep : int {
    Start = 0,
    TapPatient = 1,
    OpenMouth = 2,
    Tube = 3,
    Brush = 5,
    Plucker = 7,
    Spray = 9,
    CavityTool = 11,
    Drill = 13,
    Forceps = 15,
    BoxTooth = 17,
    Ring = 19,
    RingButton = 21,
    RingSetting = 23,
    RingTap = 25,
    RingGone = 26,
    Injection = 27,
    Tongue = 29,
    Remover = 31,
    Bottle = 33,
    Gargle = 35,
    LipTap = 37,
    LipOpening = 38,
    Swab = 39,
    CreamDip = 41,
    CreamLip = 43,
    Gun = 45,
    GunTap = 47,
    Healing = 49,
    FirstTapDone = 50,
};

class MouthSurgeryView : public engine::Layer {
public:
    MouthSurgeryView();
    ~MouthSurgeryView() override;
    /// A new scene holding a built mouth surgery; the scene table calls it for level 8.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Any key opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the shared routines (mouth_surgery.cpp) -------------------------------------------------
    /// 1 the drag hint, 2 the tap hint, 100 the hint hidden, 101 the gargle and spit, 110 the
    /// finale; anything else does nothing.
    void handaction(int code);
    /// Opens the touch lock and the spray lock and forgets the chosen box tooth.
    void touchmanage();
    void appreciate_sound();
    void progressbar_Come();
    void progressbar_go();
    void Oven_Timer_Sound();
    void Oven_Done_Sound();
    /// The routine `name` once after `wait`.
    void arm(const char* name, engine::Seconds wait);
    /// A step-done burst of `file` at the design point `at`, emitting `seconds` (0: the file's own).
    engine::ParticleSystem* burst(const char* file, engine::Vec2 at, int order = 0,
                                  const char* sound = nullptr, float seconds = 1);
    /// The patient's animation on track 0, from the set-up pose.
    void mood(const char* animation, bool loop);
    /// The healing clock, counted from now: in at 2 s, turning from 3 s, done at 11 s.
    void healingClock();
    /// The thumbnail's move from its slot 500 down in 1 s, easing in, with `sound` if any.
    void departure(engine::Sprite* thumb, engine::Vec2 slot, engine::Seconds wait, const char* sound);
    /// After `wait`, the sprite rises 500 in 1 s, easing out, with "panel_come.mp3" if `sounds`.
    void arrival(engine::Node* thumb, engine::Seconds wait, bool sounds = true);
    /// The sprite back to the home position in 0.5 s (eased or plain) with `sound`, then hidden.
    void returnHome(engine::Sprite* tool, const char* sound, bool eased, bool hides = true);
    /// The drag hint from `start` to `end` after `wait`.
    void dragHintAfter(engine::Seconds wait, engine::Vec2 start, engine::Vec2 end);

    DesignUnits units;

    // --- the members ---------------------------------------------------------------------------------
    int stepCode = 0;
    int touchLock = 0;
    std::uint32_t tubeLoop = 0;
    std::uint32_t brushLoop = 0;
    int debrisPicked = 0;
    std::uint32_t sprayLoop = 0;
    int sprayLock = 0;
    std::uint32_t drillLoop = 0;
    int cavitiesFilled = 0;
    int brokenPulled = 0;
    int chosenBoxTooth = 0;
    int boxTeethFitted = 0;
    int ringButtonsPlaced = 0;
    std::uint32_t injectionLoop = 0;
    std::uint32_t tongueLoop = 0;
    std::uint32_t waterLoop = 0;
    std::uint32_t swabLoop = 0;
    std::uint32_t dipLoop = 0;
    std::uint32_t staplerLoop = 0;
    int stitchesMade = 0;
    engine::Vec2 hintStart{};
    engine::Vec2 hintEnd{};
    engine::Vec2 tapPoint{};
    engine::Vec2 home{};

    // --- the nodes (stage.cpp) -----------------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Skeleton* patient = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Layer* mouthPopup = nullptr;
    engine::Layer* cavityPopup = nullptr;
    engine::Layer* teethTray = nullptr;
    engine::Layer* ringLayer = nullptr;
    engine::Layer* clockPopup = nullptr;
    engine::Layer* lipPopup = nullptr;

    std::array<engine::Sprite*, 4> brokenTeeth{};
    std::array<engine::Sprite*, 4> toothGaps{};
    std::array<engine::Sprite*, 4> toothRings{};
    std::array<engine::Sprite*, 2> toothDirt{};  ///< upper, lower
    engine::Sprite* tubeThumb = nullptr;
    engine::Sprite* tube = nullptr;
    engine::Sprite* pasteStrip = nullptr;
    engine::Sprite* brushThumb = nullptr;
    engine::Sprite* brush = nullptr;
    engine::Sprite* pluckerThumb = nullptr;
    engine::Sprite* plucker = nullptr;
    std::array<engine::Sprite*, 5> debris{};
    std::array<engine::Sprite*, 5> debrisRings{};
    engine::Sprite* spray = nullptr;
    engine::ParticleSystem* sprayMist = nullptr;
    std::array<engine::Sprite*, 7> germs{};
    engine::Sprite* cavityThumb = nullptr;
    engine::Sprite* cavityTool = nullptr;
    std::array<engine::Sprite*, 3> cavities{};
    std::array<engine::Sprite*, 3> cavityRings{};
    engine::Sprite* cavityPicture = nullptr;
    engine::ProgressBar* cavityFill = nullptr;
    engine::Sprite* drill = nullptr;
    engine::Sprite* forcepsThumb = nullptr;
    engine::Sprite* forceps = nullptr;
    std::array<engine::Sprite*, 4> boxTeeth{};
    engine::Sprite* teethBox = nullptr;
    engine::Sprite* ringThumb = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* ringButtonThumb = nullptr;
    engine::Sprite* ringButton = nullptr;
    std::array<engine::Sprite*, 4> ringButtons{};
    std::array<engine::Sprite*, 4> ringButtonRings{};
    engine::Sprite* clockFace = nullptr;
    engine::Sprite* longHand = nullptr;
    engine::Sprite* shortHand = nullptr;
    engine::Sprite* injection = nullptr;
    engine::Sprite* throat = nullptr;
    engine::Sprite* tongueCleaner = nullptr;
    engine::Sprite* tongueDirt = nullptr;
    engine::Sprite* mouthWater = nullptr;
    engine::Sprite* remover = nullptr;
    engine::Sprite* bottleThumb = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* throatRing = nullptr;
    engine::Sprite* spitSplash = nullptr;
    engine::Sprite* lipCut = nullptr;
    engine::Sprite* lipBlood = nullptr;
    engine::Sprite* lipCream = nullptr;
    engine::Sprite* swab = nullptr;
    engine::Sprite* swabTip = nullptr;
    engine::Sprite* creamSwab = nullptr;
    engine::Sprite* creamTip = nullptr;
    engine::Sprite* bowlFront = nullptr;
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* bowlZone = nullptr;
    engine::Sprite* gunThumb = nullptr;
    engine::Sprite* gun = nullptr;
    engine::Sprite* gunRing = nullptr;
    std::array<engine::Sprite*, 10> stitches{};
    engine::Sprite* barFrame = nullptr;
    engine::ProgressBar* bar = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* probe = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::ParticleSystem* stepBurst = nullptr;
    engine::ParticleSystem* finaleSparkle = nullptr;
    engine::ParticleSystem* finalePaper = nullptr;

    HintHand hint;
    ToolReturns returns;
    steps::Rows<MouthSurgeryView> rows;
    /// What the finger takes a tool by: free again after an early release.
    std::vector<engine::Sprite*> pickable;

    // --- the work while a tool is dragged ------------------------------------------------------------
    // cleaning.cpp
    bool tubeDrag(engine::Vec2 p);
    bool brushDrag(engine::Vec2 p);
    bool pluckerDrag(engine::Vec2 p);
    bool sprayDrag(engine::Vec2 p);
    // teeth.cpp
    bool cavityDrag(engine::Vec2 p);
    bool drillDrag(engine::Vec2 p);
    bool forcepsDrag(engine::Vec2 p);
    bool boxToothDrag(engine::Vec2 p);
    bool ringDrag(engine::Vec2 p);
    bool ringButtonDrag(engine::Vec2 p);
    // throat_and_lip.cpp
    bool injectionDrag(engine::Vec2 p);
    bool tongueDrag(engine::Vec2 p);
    bool removerDrag(engine::Vec2 p);
    bool bottleDrag(engine::Vec2 p);
    bool swabDrag(engine::Vec2 p);
    bool dipDrag(engine::Vec2 p);
    bool creamDrag(engine::Vec2 p);
    bool gunDrag(engine::Vec2 p);
    bool sweepDrag(engine::Vec2 p);
    void gargleAndSpit();
    void finale();

    // --- the taps (in their stretches' files) --------------------------------------------------------
    bool patientFirstTap(engine::Vec2 p);
    bool patientSecondTap(engine::Vec2 p);
    bool ringTap(engine::Vec2 p);
    bool lipTap(engine::Vec2 p);
    bool boxToothTake(engine::Vec2 p);
    bool gunTake(engine::Vec2 p);

    [[nodiscard]] engine::Vec2 pt(float x, float y) const { return units.at(x, y); }
    [[nodiscard]] engine::Vec2 pt(engine::Vec2 v) const { return units.at(v.x, v.y); }

private:
    void buildStage();
    void buildMouth();
    void buildLip();
    void buildTools();
    void buildCavityAndClock();
    void buildCorners();

    bool cornerButtons(engine::Vec2 p);
    void beginStep(engine::Vec2 p);
    void dragStep(engine::Vec2 p);
    void releaseTool();
    void releaseBoxTooth();

    LevelButtons buttons;

    steps::StepKit<MouthSurgeryView> kit{*this,
                                         {.code = &MouthSurgeryView::stepCode,
                                          .home = &MouthSurgeryView::home,
                                          .returns = &MouthSurgeryView::returns,
                                          .hint = &MouthSurgeryView::hint,
                                          .pickSound = "button_touch.mp3",
                                          .backSound = "tool_back_to_place.mp3",
                                          .lock = &MouthSurgeryView::touchLock}};

    TouchRoute<MouthSurgeryView> route{*this,
                                       kit,
                                       {.cornerButtons = &MouthSurgeryView::cornerButtons,
                                        .begin = &MouthSurgeryView::beginStep,
                                        .drag = &MouthSurgeryView::dragStep,
                                        .release = &MouthSurgeryView::releaseTool,
                                        .letsGoOnPause = false,
                                        .stillUnderPopUp = true}};
};

}  // namespace game
