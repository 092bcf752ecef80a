#pragma once
// Level 6, the arm surgery of the patient whose arm a falling coconut tree hurt: the scene that
// the story intro and the level-end screen open by number 6. A step code drives the treatment,
// but it has no in-hand values: while a tool is held the code keeps its waiting value, and the
// held tool is the node at opacity 254 (255 free, 253 used). Many tools are their own thumbnail
// and are dragged themselves (the spray can, the drip bottle, the pin, the opener, the plate,
// the cream stick, the plaster roll).
//
// Everything the treatment will show is built at creation, hidden, parked below the panel or at
// scale 0, and is never removed. Series are arrays whose entry 0 is the item the treatment calls 1.
//
// One file holds one stretch of the treatment: its rows (pick-ups, drags, fly-backs) and the
// handlers they name; stage.cpp builds the nodes, step_table.cpp joins the rows into the table.

#include "scenes/common/level_buttons.h"
#include "scenes/common/opacity_tools.h"
#include "scenes/common/treatment_scene.h"

namespace game {

/// The step code's values: an odd waiting value (its tool may be taken, and stays so while held)
/// and, after it, the busy value of its follow-up, which a callback ends with the next waiting one.
enum class ArmStep : int {
    Start = 0,
    Stethoscope = 1,
    Heartbeat = 2,
    Spray = 3,
    Sprayed = 4,
    Mask = 5,
    GermGame = 6,
    DripBottle = 7,
    DripHung = 8,
    ScissorsDip = 9,
    Dipped = 10,
    Iodine = 11,
    IodineDone = 12,
    Pin = 13,
    Pinned = 14,
    Cutter = 15,
    Cutting = 16,
    Opener = 17,
    OpenerSet = 18,
    OpenerTaps = 19,
    Plate = 21,
    PlateLaid = 22,
    Holer = 23,
    Drilling = 24,
    Driver = 25,
    Screwing = 26,
    PlateTap = 27,
    Injections = 28,
    CloseFirst = 29,
    CloseSecond = 30,
    CloseLast = 31,
    StapleGun = 33,
    GunSet = 34,
    Sweep = 35,
    Swept = 36,
    Cream = 37,
    Creamed = 38,
    Roll = 39,
    RollSet = 40,
    Wrap = 41,
    Wrapping = 42,
};

class ArmsurgeryView : public engine::Layer {
public:
    ArmsurgeryView();
    ~ArmsurgeryView() override;
    /// A new scene holding a built arm surgery; the scene table calls it for level 6.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed: corner buttons first, then, unless the touch lock is set, the steps.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger and works on what its tip meets.
    void touchMoved(const engine::Touch& touch);
    /// Every tool still in the hand flies home.
    void touchEnded(const engine::Touch& touch);
    /// Any key opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the shared routines (arm_surgery.cpp) ---------------------------------------------------

    /// 1 the drag hint, 2 the tap hint, 100 the hint hidden; 101 the germ game, 102 the screws
    /// flying in, 103 the end of the injection game, 110 the finale; anything else does nothing.
    void handaction(int code);
    /// Opens the touch lock.
    void touchmanage();
    /// One praise voice at random, or, one time in eleven, none.
    void appreciate_sound();
    /// The progress frame slides in, and out (its bar back to 0 % half a second later).
    void progressbar_Come();
    void progressbar_go();
    /// The healing clock's tick, and its end.
    void Oven_Timer_Sound();
    void Oven_Done_Sound();
    /// Runs the routine `name` once after `wait`; asking again while it waits restarts it.
    void arm(const char* name, engine::Seconds wait);
    /// The end of a step's follow-up, after `wait`: the next step's hint (`handaction(hint)`), its
    /// waiting value, and the touch lock open.
    void dueAfter(engine::Seconds wait, ArmStep step, int hint = 1);
    /// A step-done burst of `file` at the design point `at`, emitting 1 s, with `sound` if any.
    engine::ParticleSystem* burst(const char* file, engine::Vec2 at, int order = 0,
                                  const char* sound = nullptr);
    /// The patient's mood on track 0, from the setup pose: "Sad" or "Shocked", looped.
    void mood(const char* animation);
    /// What every early release does besides the fly-back: the touch locked until 0.6 s.
    static void afterRelease(ArmsurgeryView& s);

    DesignUnits units;

    // --- the members, by their use -----------------------------------------------------------------
    int stepCode = 0;
    int touchLock = 0;
    std::uint32_t heartbeatLoop = 0;
    std::uint32_t sprayLoop = 0;
    int germMode = 0;
    int germsCaught = 0;
    std::uint32_t dipLoop = 0;
    std::uint32_t scissorsLoop = 0;
    std::uint32_t pinLoop = 0;
    std::uint32_t cutterLoop = 0;
    std::uint32_t holerLoop = 0;
    int holeCount = 0;
    std::uint32_t driverLoop = 0;
    int syringeMode = 0;
    std::uint32_t syringeLoop = 0;
    int injectionCount = 0;
    std::uint32_t staplerLoop = 0;
    int stapleCount = 0;
    std::uint32_t stickLoop = 0;
    std::uint32_t ripLoop = 0;
    int wrapCount = 0;
    int openerTaps = 0;
    engine::Vec2 dragStart{};
    engine::Vec2 dragEnd{};
    engine::Vec2 tapPoint{};
    engine::Vec2 home{};

    // --- the nodes (stage.cpp) -----------------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Skeleton* patient = nullptr;
    engine::Sprite* bigTable = nullptr;
    engine::Sprite* armShadow = nullptr;
    engine::Sprite* armPicture = nullptr;
    engine::Sprite* bigArm = nullptr;
    engine::Sprite* painMark = nullptr;
    engine::Sprite* hungBottle = nullptr;
    engine::Layer* closeUp = nullptr;
    engine::Sprite* popMarker = nullptr;
    engine::Sprite* popPin = nullptr;
    engine::ProgressBar* guideLine = nullptr;
    engine::ProgressBar* cutLine = nullptr;
    engine::Sprite* openedCut = nullptr;
    engine::Sprite* fullCut = nullptr;
    std::array<engine::Sprite*, 6> stapleMarks{};
    engine::Sprite* creamCoat = nullptr;
    engine::ParticleSystem* oxygen = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* dripBottle = nullptr;
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* creamStick = nullptr;
    engine::Sprite* bowlFront = nullptr;
    engine::Sprite* gunThumb = nullptr;
    engine::Sprite* gun = nullptr;
    engine::Sprite* plaster = nullptr;
    engine::Sprite* roll = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* cutter = nullptr;
    engine::Sprite* iodine = nullptr;
    engine::Sprite* dripStand = nullptr;
    engine::Sprite* dripTop = nullptr;
    engine::Sprite* scissorsThumb = nullptr;
    engine::Sprite* scissors = nullptr;
    engine::Sprite* iodineTop = nullptr;
    engine::Sprite* pinThumb = nullptr;
    engine::Sprite* scopeThumb = nullptr;
    engine::Sprite* scope = nullptr;
    engine::Sprite* scopeRing = nullptr;
    engine::Sprite* rollRing = nullptr;
    engine::Sprite* stapleRing = nullptr;
    engine::Sprite* heart = nullptr;
    engine::Sprite* sprayShadow = nullptr;
    engine::Sprite* spray = nullptr;
    engine::ParticleSystem* sprayJet = nullptr;
    engine::Sprite* maskThumb = nullptr;
    engine::Sprite* mask = nullptr;
    engine::Sprite* maskRing = nullptr;
    engine::Sprite* openerThumb = nullptr;
    engine::Sprite* opener = nullptr;
    engine::Sprite* openerRing = nullptr;
    engine::Sprite* plateThumb = nullptr;
    engine::Sprite* plate = nullptr;
    std::array<engine::Sprite*, 4> holeMarks{};
    std::array<engine::Sprite*, 4> holeRings{};
    std::array<engine::Sprite*, 4> screws{};
    engine::Layer* injectionPopup = nullptr;
    /// The three lines' rings and dots, and their syringes: red, green, blue.
    std::array<engine::Sprite*, 3> lineRings{};
    std::array<engine::Sprite*, 3> lineDots{};
    std::array<engine::Sprite*, 3> syringeThumbs{};
    std::array<engine::Sprite*, 3> syringes{};
    engine::Sprite* holerThumb = nullptr;
    engine::Sprite* holer = nullptr;
    engine::Sprite* driverThumb = nullptr;
    engine::Sprite* driver = nullptr;
    engine::Layer* germLayer = nullptr;
    engine::Sprite* cylinder = nullptr;
    engine::Layer* bigGermLayer = nullptr;
    engine::Sprite* germMouth = nullptr;
    std::array<engine::Sprite*, 7> germs{};
    engine::Sprite* germProbe = nullptr;
    engine::Layer* clockLayer = nullptr;
    engine::Sprite* clockFace = nullptr;
    std::array<engine::Sprite*, 2> clockHands{};
    engine::Sprite* redScreen = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* probe = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    /// Where the germ game's spits, shuts and wanders wait, so that a catch can drop them alone.
    engine::Node* germClock = nullptr;
    engine::ParticleSystem* stepBurst = nullptr;
    engine::ParticleSystem* germTrail = nullptr;
    std::array<engine::ParticleSystem*, 3> injectionBursts{};
    std::array<engine::ParticleSystem*, 2> finaleBursts{};

    HintHand hint;
    ToolReturns returns;
    steps::Rows<ArmsurgeryView> table;

    // --- the stretches' handlers ------------------------------------------------------------------
    // examination.cpp: the stethoscope, the spray, the mask, the germs and the clock.
    bool scopeDrag(engine::Vec2 p);
    bool sprayDrag(engine::Vec2 p);
    bool maskDrag(engine::Vec2 p);
    bool germTap(engine::Vec2 p);
    void startGermGame();
    void spitGerm();
    void germWanders();
    // close_up.cpp: the drip, the scissors in the iodine, the rub and the pin.
    bool bottleDrag(engine::Vec2 p);
    bool dipDrag(engine::Vec2 p);
    bool iodineDrag(engine::Vec2 p);
    bool pinDrag(engine::Vec2 p);
    // cut_and_plate.cpp: the cutter, the opener and its taps, the plate.
    bool cutterDrag(engine::Vec2 p);
    bool openerDrag(engine::Vec2 p);
    bool openerTap(engine::Vec2 p);
    bool plateDrag(engine::Vec2 p);
    // holes_and_screws.cpp
    bool holerDrag(engine::Vec2 p);
    bool driverDrag(engine::Vec2 p);
    void screwsFlyIn();
    // injections.cpp
    bool plateTap(engine::Vec2 p);
    bool syringeDrag(engine::Vec2 p);
    void endInjections();
    // closing.cpp: the wound closed, the staples, the cream, the plaster and the finale.
    bool closingTap(engine::Vec2 p);
    bool gunDrag(engine::Vec2 p);
    bool gunTake(engine::Vec2 p);
    bool sweepDrag(engine::Vec2 p);
    bool creamDrag(engine::Vec2 p);
    bool rollDrag(engine::Vec2 p);
    bool wrapTap(engine::Vec2 p);
    void finale();

    /// A design point on this window.
    [[nodiscard]] engine::Vec2 pt(float x, float y) const { return units.at(x, y); }

private:
    void buildStage();
    void buildPopups();
    void buildTools();
    void buildGermsAndClock();
    void buildCorners();

    bool cornerButtons(engine::Vec2 p);
    void beginStep(engine::Vec2 p);
    void dragStep(engine::Vec2 p);
    void releaseTool();
    void dragHintAgain();

    LevelButtons buttons;

    steps::StepKit<ArmsurgeryView> kit{*this,
                                       {.code = &ArmsurgeryView::stepCode,
                                        .home = &ArmsurgeryView::home,
                                        .returns = &ArmsurgeryView::returns,
                                        .hint = &ArmsurgeryView::hint,
                                        .pickSound = "button_touch.mp3",
                                        .backSound = "tool_back_to_place.mp3",
                                        .replayHint = &ArmsurgeryView::dragHintAgain,
                                        .releasesEvery = true,
                                        .lock = &ArmsurgeryView::touchLock}};

    TouchRoute<ArmsurgeryView> route{*this,
                                     kit,
                                     {.cornerButtons = &ArmsurgeryView::cornerButtons,
                                      .begin = &ArmsurgeryView::beginStep,
                                      .drag = &ArmsurgeryView::dragStep,
                                      .release = &ArmsurgeryView::releaseTool,
                                      .letsGoOnPause = false}};
};

}  // namespace game
