#pragma once
// Level 4, the back surgery of the patient with back pain: the scene that the story intro and
// the level-end screen open by number 4. A step code drives the treatment; each tool has a
// thumbnail on the tool panel and a tool in use that follows the finger. There is no touch lock:
// only the step code says what a touch may do.
//
// Everything the treatment will show is built at creation, hidden, parked, at scale 0 or off
// screen, and is never removed. Series are arrays whose entry 0 is the item the treatment calls 1.
//
// One file holds one stretch of the treatment: its rows (pick-ups, drags, fly-backs) and the
// handlers they name, declared below; step_table.cpp joins the stretches' rows in playing order.

#include <string_view>

#include "scenes/common/healing_clock.h"
#include "scenes/common/treatment_scene.h"

namespace game {

/// The step code's values. A waiting value lets its thumbnail or target be touched; its in-hand
/// value (one more) lets the tool follow the finger; a busy value plays an item's animation; a
/// done value runs the step's follow-up, whose last call writes the next waiting value.
enum class BackStep : int {
    // Stones, dust, pimples and the x-ray.
    Stones = 0,
    StonesInHand = 1,
    StoneLifting = 2,
    StonesDone = 3,
    Dust = 4,
    DustInHand = 5,
    DustDone = 6,
    Pimples = 7,
    PimplesInHand = 8,
    PimpleInjecting = 9,
    PimplesDone = 10,
    Xray = 11,
    XrayInHand = 12,
    XrayDone = 13,
    // Anaesthesia to the first timing game.
    Anaesthesia = 20,
    AnaesthesiaInHand = 21,
    AnaesthesiaDone = 22,
    Gel = 23,
    GelInHand = 24,
    GelDone = 25,
    Marker = 26,
    MarkerInHand = 27,
    MarkerDone = 28,
    Cutter = 29,
    CutterInHand = 30,
    CutterDone = 31,
    Cotton = 32,
    CottonInHand = 33,
    CottonDone = 34,
    Stand = 35,
    StandInHand = 36,
    StandDone = 37,
    FirstTiming = 38,
    FirstTimingJudged = 39,
    FirstTimingWon = 40,
    // The bone pop-up, the laser and the fragments.
    BonePopupTap = 41,
    BonePopupOpening = 42,
    Laser = 43,
    LaserInHand = 44,
    LaserDone = 46,
    PluckerFirst = 47,
    PluckerDone = 64,
    // The maze, the bone machine, the new bone and the nerves.
    MazeTap = 65,
    MazeOpening = 66,
    Maze = 67,
    MazeInHand = 68,
    MazeWallOrExit = 69,
    BoneMachineTap = 70,
    BoneMachineOpening = 71,
    BoneMachine = 72,
    BoneMachineInHand = 73,
    BoneMachineDone = 74,
    NewBone = 77,
    NewBoneInHand = 78,
    NewBoneDone = 79,
    NervesTap = 80,
    Nerves = 82,
    NervesDone = 83,
    // Closing the back.
    SecondTiming = 84,
    SecondTimingJudged = 85,
    SecondTimingWon = 86,
    StapleGun = 87,
    StapleGunInHand = 88,
    StapleGunPlaced = 1197,  // the gun rests at the top of the line
    Stapling = 1198,
    StaplingInHand = 1199,
    StaplingDone = 1200,
    FirstBandage = 90,
    CalendarDone = 107,
    Scissors = 108,
    ScissorsInHand = 109,
    ScissorsDone = 110,
    Massage = 111,
    MassageInHand = 112,
    MassageDone = 113,
    Finished = 114,
};

class Back_Surgery : public engine::Layer {
public:
    Back_Surgery();
    ~Back_Surgery() override;
    /// A new scene holding a built back surgery; the scene table calls it for level 4.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed (and not swallowed): corner buttons first, then the due step.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger and works on what it meets; the jobs' checks run.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done flies home.
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- timers and effects (effects.cpp) --------------------------------------------------------

    /// The hint hand: 1 drag hint from hint point A to B, 2 tap hint on C, 100 stop; other values
    /// do nothing. Every hint ends the one before.
    void GenRightPointer_Method(int mode);
    /// Runs `GenRightPointer_Method(mode)` after `wait`, unless a pick-up or another hint comes first.
    void hintAfter(engine::Seconds wait, int mode);
    /// The drag hint once more with the hint points last set: a tool let go comes back to it.
    void replayDragHint();
    /// A step's hint row after `wait`: a drag or a tap of the hint hand, its points kept as the
    /// hint points.
    void showHint(const steps::HintRow& row, engine::Seconds wait);
    /// One praise voice at random.
    void rendomsound();
    /// The one-line sound routines.
    void ToolCome_Sound();
    void ToolBack_Sound();
    void Injection_Sound();
    void Oven_Timer_Sound();
    void Oven_Done_Sound();
    void Marker_Sound();
    void Cut_Sound();
    void Touchwood_Sound();
    void Scissor_Sound();
    /// The step-done burst of the step code that holds now, and the next tool's sounds.
    void Etc_Method();
    /// The bursts at stones 1 to 4 and pimples 1 to 3, by their timers' names; false for another.
    bool itemBurst(std::string_view timer);
    /// The end burst over the whole screen, with a cheer.
    void View_End_Method();
    /// The calendar's pages turn away, 0.3 s apart.
    void FLIPPING();
    /// Schedules one of the scene's routines by name once after `wait` (a sound, a burst,
    /// `Etc_Method`, `rendomsound`); asking again while it waits restarts it. False for an
    /// unknown name.
    bool scheduleTimer(std::string_view name, engine::Seconds wait);
    /// The same with a plan of its own: a counted or repeating timer.
    bool scheduleTimer(std::string_view name, engine::TimerPlan plan);

    // --- the treatment: one stretch a file -------------------------------------------------------

    /// The due step's pick-up or tap, after the corner buttons; `p` is in the layer's space.
    void beginStep(engine::Vec2 p);
    /// The held tool follows the finger; then the checks made on every move.
    void dragStep(engine::Vec2 p);
    /// A tool let go before its job was done flies home and waits again.
    void releaseTool();
    /// The arrival row of `next`: its tools and marks come, its hint and its waiting code follow.
    void arrive(BackStep next);
    /// The tool's resting place on the panel: where a tool let go flies back to.
    [[nodiscard]] engine::Vec2 restingPlace(const engine::Node& tool) const;

    // stones_and_xray.cpp: stones, dust, pimples, x-ray.
    /// The tweezers on the stones; true when the move lifted one.
    bool liftStone(engine::Vec2 p);
    /// The tissue on the dust spots: it rubs whatever it meets (always false).
    bool rubDust(engine::Vec2 p);
    /// The dust spots rubbed clean go, and a full dust bar ends the job; every move (always false).
    bool checkDust(engine::Vec2 p);
    /// The syringe on the pimples; true when the move injected one.
    bool injectPimple(engine::Vec2 p);
    /// The x-ray machine over the back; true when it found the spine.
    bool findSpine(engine::Vec2 p);

    // anaesthesia_to_timing.cpp: anaesthesia, gel and the healing clock, marker, cutter, cotton,
    // stand and the first timing game.
    /// The syringe on the anaesthesia ring; true when it reached it.
    bool injectAnaesthesia(engine::Vec2 p);
    /// The gel tube rubs the gel in (always false).
    bool rubGel(engine::Vec2 p);
    /// The marker and the cutter onto their ring; true when they reached it.
    bool drawMarkerLine(engine::Vec2 p);
    bool cutAlongLine(engine::Vec2 p);
    /// The cotton wipes the blood spots (always false).
    bool rubBlood(engine::Vec2 p);
    /// The blood spots wiped clean go, and a full blood bar ends the job; every move (always false).
    bool checkBlood(engine::Vec2 p);
    /// The stand onto the cut; true when it reached its place.
    bool placeStand(engine::Vec2 p);
    /// A tap on the first timing game's zone; true when it was one.
    bool tapFirstTiming(engine::Vec2 p);

    // laser.cpp: the bone pop-up and the laser on its four dots.
    /// A tap on the opened back opens the bone pop-up; true when it was touched.
    bool openBonePopup(engine::Vec2 p);
    /// The laser follows the finger, facing the side of the bone it is on, and burns (always false).
    bool aimLaser(engine::Vec2 p);
    /// The dots burnt away go, and a full laser bar ends the job; every move (always false).
    bool checkDots(engine::Vec2 p);

    // fragments.cpp: the plucker on the six fragments.
    /// The plucker on the due fragment; true when it pulled it.
    bool pluckFragment(engine::Vec2 p);

    // maze.cpp: the loose bone walked through the maze.
    /// A tap on the loose bone opens the maze; true when it was touched.
    bool openMaze(engine::Vec2 p);
    /// The finger takes the bone in the maze; true when it landed on it.
    bool takeMazeBone(engine::Vec2 p);
    /// The bone follows the finger; true when it met a wall or the exit.
    bool walkMaze(engine::Vec2 p);

    // bone_and_nerves.cpp: the bone machine, the new bone and the nerves.
    /// A tap on the bone opens the bone-making pop-up; true when it was touched.
    bool openBoneMaking(engine::Vec2 p);
    /// The bone machine works on the new bone (always false).
    bool makeBone(engine::Vec2 p);
    /// A full bar ends the bone making; every move (always false).
    bool checkBoneMade(engine::Vec2 p);
    /// The new bone onto its place; true when it reached it.
    bool setNewBone(engine::Vec2 p);
    /// A tap on the new bone opens the nerve pop-up; true when it was touched.
    bool openNerves(engine::Vec2 p);
    /// A touch takes the first free nerve end under it; true when it took one.
    bool grabNerveEnd(engine::Vec2 p);
    /// A held nerve end follows the finger and joins its partner; the third join ends the step.
    /// Every move (always false).
    bool dragNerveEnds(engine::Vec2 p);
    /// Held nerve ends let go go back to their own place.
    void releaseNerveEnds();
    /// The nerves are whole: the pop-ups close and the second timing game comes.
    void nervesJoined();

    // closing.cpp: the second timing game, the staples, the bandages and the calendar.
    /// A tap on the full opening plays the second timing game; true when it was touched.
    bool tapSecondTiming(engine::Vec2 p);
    /// The staple gun onto the top of the cut; true when it reached its ring.
    bool placeStapleGun(engine::Vec2 p);
    /// A tap on the resting gun starts the sweep; true when it was touched.
    bool startStapling(engine::Vec2 p);
    /// The gun slides along the cut and staples every mark its tip meets (always false).
    bool sweepStaples(engine::Vec2 p);
    /// All nineteen marks stapled end the sweep; every move (always false).
    bool checkStaples(engine::Vec2 p);
    /// The roll onto the due bandage's ring; true when it laid the bandage.
    bool layBandage(engine::Vec2 p);

    // scissors_and_massage.cpp: the scissors, the massage and the finale.
    /// The scissors onto their ring; true when the cut began.
    bool cutBandages(engine::Vec2 p);
    /// The massage hand rubs the back (always false).
    bool massage(engine::Vec2 p);
    /// A full massage bar ends the level; every move (always false).
    bool checkMassage(engine::Vec2 p);

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites6 = std::array<engine::Sprite*, 6>;
    using Sprites12 = std::array<engine::Sprite*, 12>;
    using Sprites19 = std::array<engine::Sprite*, 19>;

    // --- state -----------------------------------------------------------------------------------

    int stepCode = code(BackStep::Stones);
    engine::Vec2 toolHome;
    engine::Vec2 hintPointA;
    engine::Vec2 hintPointB;
    engine::Vec2 hintPointC;
    std::array<int, 4> stoneFlags{};
    std::array<int, 3> pimpleFlags{};
    std::array<int, 6> fragmentFlags{};
    std::array<int, 3> leftNerveStates{};
    std::array<int, 3> rightNerveStates{};
    /// Where the six nerve handles were made, left 1 to 3 then right 1 to 3: each one's home.
    std::array<engine::Vec2, 6> nerveHandleRests{};
    std::uint32_t towelLoop = 0;
    std::uint32_t gelLoop = 0;
    std::uint32_t cottonLoop = 0;
    std::uint32_t laserLoop = 0;
    std::uint32_t pluckerLoop = 0;
    std::uint32_t machineLoop = 0;
    std::array<std::uint32_t, 3> nerveLoops{};
    std::uint32_t stapleLoop = 0;
    std::uint32_t bandageLoop = 0;
    std::uint32_t massageLoop = 0;
    engine::ParticleSystem* burstSlot = nullptr;
    DesignUnits units;

    // --- the stage, the patient and the x-ray window (stage.cpp) -----------------------------------

    engine::Sprite* background = nullptr;
    engine::Sprite* xrayPicture = nullptr;
    engine::Sprite* patient = nullptr;
    engine::ClippingNode* xrayClip = nullptr;
    engine::Node* windowStencil = nullptr;
    engine::Sprite* bedSheet = nullptr;
    Sprites3 dustSpots{};
    Sprites3 pimples{};
    Sprites4 stones{};
    Sprites3 gelLayers{};
    engine::ProgressBar* markerLine = nullptr;
    engine::ProgressBar* cutLine = nullptr;
    engine::Sprite* cutBack = nullptr;
    engine::Sprite* openedBack = nullptr;
    engine::Sprite* fullOpening = nullptr;
    Sprites3 standParts{};
    Sprites3 bloodSpots{};
    Sprites2 timingPair1{};  ///< bar, marker
    Sprites2 timingPair2{};
    engine::Sprite* redScreen = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;

    // The four pop-up views, opened by scaling to 1.
    engine::Layer* bonePopup = nullptr;
    engine::Layer* mazePopup = nullptr;
    engine::Layer* boneMakingPopup = nullptr;
    engine::Layer* nervePopup = nullptr;
    engine::Sprite* popupBone = nullptr;
    engine::Sprite* firstBonePicture = nullptr;
    Sprites6 boneFragments{};
    engine::Sprite* secondBonePicture = nullptr;
    Sprites4 laserDots{};
    engine::Sprite* mazeBone = nullptr;
    Sprites12 mazeWalls{};  ///< the twelfth is the maze's exit
    engine::Sprite* artificialBonePart = nullptr;
    engine::Sprite* boneMark = nullptr;
    engine::Sprite* artificialBone = nullptr;
    Sprites3 wholeNerves{};
    Sprites3 leftNerveEnds{};
    Sprites3 rightNerveEnds{};

    // Pointers and target rings.
    Sprites3 dustPointers{};
    Sprites4 stoneRings{};
    Sprites3 pimpleRings{};
    engine::Sprite* anaesthesiaRing = nullptr;
    engine::Sprite* markerRing = nullptr;
    engine::Sprite* stapleRing = nullptr;
    engine::Sprite* cutterRing = nullptr;
    Sprites3 spotPointers{};
    Sprites4 dotPointers{};
    Sprites6 fragmentRings{};
    engine::Sprite* scissorsRing = nullptr;

    // --- the tool panel, tools, calendar, clock and bars (tools.cpp) -------------------------------

    engine::Sprite* toolPanel = nullptr;
    Sprites2 carriedStones{};
    Sprites6 carriedFragments{};
    engine::Sprite* tweezersThumb = nullptr;
    engine::Sprite* tissueThumb = nullptr;
    engine::Sprite* pimpleSyringeThumb = nullptr;
    engine::Sprite* anaesthesiaThumb = nullptr;
    engine::Sprite* gelThumb = nullptr;
    engine::Sprite* markerThumb = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* cottonThumb = nullptr;
    engine::Sprite* stand = nullptr;
    engine::Sprite* pluckerThumb = nullptr;
    engine::Sprite* stapleGunThumb = nullptr;
    engine::Sprite* bandageThumb = nullptr;
    engine::Sprite* scissorsThumb = nullptr;
    engine::Sprite* xrayMachine = nullptr;
    engine::Sprite* laserTool = nullptr;
    engine::Sprite* boneMachineThumb = nullptr;
    engine::Sprite* artificialBoneTool = nullptr;
    engine::Sprite* massageHand = nullptr;

    Sprites2 tweezersUse{};
    engine::Sprite* tissueUse = nullptr;
    Sprites4 pimpleSyringeUse{};
    Sprites4 anaesthesiaUse{};
    engine::Sprite* gelTube = nullptr;
    engine::Sprite* markerUse = nullptr;
    engine::Sprite* cutterUse = nullptr;
    engine::Sprite* cottonUse = nullptr;
    engine::Sprite* laserLine = nullptr;
    Sprites2 pluckerUse{};
    Sprites2 boneMachineUse{};  ///< frames 2 and 3
    Sprites19 stapleMarks{};
    Sprites2 stapleGunUse{};
    Sprites6 placedBandages{};
    Sprites6 bandageRings{};
    engine::Sprite* bandageRoll = nullptr;
    Sprites2 scissorsUse{};

    engine::Sprite* calendarBackdrop = nullptr;
    engine::Sprite* calendarBoard = nullptr;
    Sprites12 calendarPages{};
    Sprites12 calendarDates{};
    HealingClock clock;

    engine::Sprite* boneMachineProbe = nullptr;
    engine::Sprite* timingTapZone = nullptr;
    engine::Sprite* massageZone = nullptr;
    engine::Sprite* massageProbe = nullptr;
    engine::Sprite* spineZone = nullptr;
    engine::Sprite* xrayProbe = nullptr;
    engine::Sprite* stapleGunProbe = nullptr;
    Sprites3 leftNerveHandles{};
    Sprites3 rightNerveHandles{};
    engine::Sprite* artificialBoneZone = nullptr;
    engine::Sprite* boneMachineTapZone = nullptr;
    engine::Sprite* pluckerProbe = nullptr;
    engine::Sprite* laserProbe = nullptr;
    engine::Sprite* standZone = nullptr;
    engine::Sprite* cottonProbe = nullptr;
    engine::Sprite* cutterProbe = nullptr;
    engine::Sprite* markerProbe = nullptr;
    engine::Sprite* gelZone = nullptr;
    engine::Sprite* gelProbe = nullptr;
    engine::Sprite* anaesthesiaProbe = nullptr;
    engine::Sprite* pimpleSyringeProbe = nullptr;
    engine::Sprite* tweezersProbe = nullptr;
    engine::Sprite* tissueProbe = nullptr;

    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* boneMachineBar = nullptr;
    engine::ProgressBar* laserBar = nullptr;
    engine::ProgressBar* dustBar = nullptr;
    engine::ProgressBar* gelBar = nullptr;
    engine::ProgressBar* bloodBar = nullptr;
    engine::ProgressBar* massageBar = nullptr;
    engine::Sprite* hintHand = nullptr;

    // --- the step machine's parts ------------------------------------------------------------------

    HintHand hint;
    ToolReturns returns;
    steps::RestingPlaces restingPlaces;
    steps::Rows<Back_Surgery> table;
    steps::StepKit<Back_Surgery> kit{*this,
                                     {.code = &Back_Surgery::stepCode,
                                      .home = &Back_Surgery::toolHome,
                                      .returns = &Back_Surgery::returns,
                                      .hint = &Back_Surgery::hint,
                                      .pickSound = "button_touch123.mp3",
                                      .loopBeforeClick = true,
                                      .restingPlace = &Back_Surgery::restingPlace,
                                      .replayHint = &Back_Surgery::replayDragHint,
                                      .showHint = &Back_Surgery::showHint,
                                      .lockTouch = true}};

private:
    void buildStage();
    void buildItems();
    void buildPopups();
    void buildMarkers();
    void buildToolPanel();
    void buildToolsInUse();
    void buildStaplesAndBandages();
    void buildCalendarAndClock();
    void buildProbes();
    void buildBars();
    /// The level, more-games and next buttons; true when the touch opened the exit pop-up.
    bool cornerButtons(engine::Vec2 p);

    // Every touch: the corner buttons, then the step; a touch that opened the exit pop-up lets go.
    TouchRoute<Back_Surgery> route{*this,
                                   kit,
                                   {.cornerButtons = &Back_Surgery::cornerButtons,
                                    .begin = &Back_Surgery::beginStep,
                                    .drag = &Back_Surgery::dragStep,
                                    .release = &Back_Surgery::releaseTool}};
};

}  // namespace game
