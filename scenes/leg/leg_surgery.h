#pragma once
// Level 5, the leg surgery of the patient with cracked leg bones and a branch stuck in the leg:
// the scene that the story intro and the level-end screen open by number 5. A step code drives
// the treatment; each tool has a thumbnail on the tool panel and is worked by the one tool in
// use, which takes the tool's picture at the pick-up. A touch lock guards the scripted moments:
// while it is set, a touch reaches only the corner buttons, and a timer opens it again.
//
// Everything the treatment will show is built at creation, hidden, parked, at scale 0 or off
// screen, and is never removed. Series are arrays whose entry 0 is the item the treatment calls 1.
//
// One file holds one stretch of the treatment: its rows (pick-ups, drags, fly-backs) and the
// handlers they name, declared below; step_table.cpp joins the stretches' rows in playing order.

#include <string_view>

#include "scenes/common/healing_clock.h"
#include "scenes/common/treatment_scene.h"
#include "scenes/common/xray_window.h"

namespace game {

/// The step code's values. A waiting value lets its thumbnail or target be touched; its in-hand
/// value (one more) lets the tool follow the finger. A finished item writes the next step's
/// waiting value at once, and a callback writes the old one back while items remain.
enum class LegStep : int {
    // The branch, the hair, the cream, the hammer and the ice bag.
    MachineCutter = 0,
    MachineCutterInHand = 1,
    Plucker = 2,
    PluckerInHand = 3,
    Trimmer = 4,
    TrimmerInHand = 5,
    Tube = 6,
    TubeInHand = 7,
    Hammer = 8,
    HammerInHand = 9,
    IcePopup = 10,
    TrayTaps = 11,
    Ring = 12,
    RingInHand = 13,
    IceBag = 14,
    IceBagInHand = 15,
    // The scanner to the screws.
    Scanner = 16,
    ScannerInHand = 17,
    Marker = 18,
    MarkerInHand = 19,
    Cutter = 20,
    CutterInHand = 21,
    Opener = 22,
    OpenerInHand = 23,
    OpenerTaps = 24,
    BoneCutter = 25,
    BoneCutterInHand = 26,
    Wire = 27,
    WireInHand = 28,
    WireTaps = 29,
    Holer = 30,
    HolerInHand = 31,
    Screw = 32,
    ScrewInHand = 33,
    Driver = 34,
    DriverInHand = 35,
    // The rashes, closing and the end.
    RashPopup = 36,
    Dropper = 37,
    DropperInHand = 38,
    Drop = 39,
    Germs = 40,
    ClosingTaps = 43,
    StitchGun = 44,
    StitchGunInHand = 45,
    StitchSweep = 46,  ///< also the plaster's pick-up, once the sweep is done
    PlasterInHand = 47,
    PlasterTaps = 48,
    Finished = 49,
};

/// The spots worked once keep their state in their nodes. A cream dot keeps it in its turn,
inline constexpr float dotToCream = 1;
inline constexpr float dotCreamed = 0;
/// and so does the hand over a hammer's spot.
inline constexpr float spotToKnock = 0;
inline constexpr float spotKnocked = 1;
/// The bag's hands over the bruises, the holes' rings, the rashes and the germs keep theirs in
/// their opacity.
enum SpotOpacity : int { SpotToDo = 255, SpotDone = 254 };
/// The three marks as the common search for a pending spot reads them.
inline constexpr SpotMark creamMark{.in = SpotMark::In::Rotation, .toDo = dotToCream, .done = dotCreamed};
inline constexpr SpotMark knockMark{.in = SpotMark::In::Rotation, .toDo = spotToKnock, .done = spotKnocked};
inline constexpr SpotMark spotMark{.in = SpotMark::In::Opacity, .toDo = SpotToDo, .done = SpotDone};

/// Where the stitch gun stands in its job.
enum class StitchGunState : int { Unplaced = 0, Placed = 1, Sweeping = 2, Done = 3 };

class LegSurgery : public engine::Layer {
public:
    LegSurgery();
    ~LegSurgery() override;
    /// A new scene holding a built leg surgery; the scene table calls it for level 5.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed (and not swallowed): corner buttons first, then, unless the touch
    /// lock is set, the due step.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger and works on what it meets.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done flies home.
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the panel, the hint hand, timers and effects (panel.cpp) --------------------------------

    /// Runs the due step's arrival row: its thumbnail onto the panel, and a moment later the
    /// touch lock open and its hint row shown.
    void ToolCome();
    /// Runs the departure row of the step now due: the finished tools' thumbnails below the
    /// screen, and the step's arrival 0.8 s later.
    void ToolOut();
    /// Shows the hint hand: 1 a drag from the hint start point to the end point, 2 a tap hint.
    void HandMethod();
    /// Takes a step's hint row: its points and kind stay for `HandMethod`, which runs `wait` later.
    void showHint(const steps::HintRow& row, engine::Seconds wait);
    /// Opens the touch lock.
    void TouchMethod();
    /// One praise voice at random.
    void Sound_Play();
    /// The progress frame slides in, or out.
    void ProgressCome();
    void ProgressOut();
    /// The sparkle at the sparkle point.
    void Particle_Method();
    /// The drop bursts the rash of the rash index and shows its germ.
    void BlastParticleMethod();
    /// The sparkle over the whole screen when the germ hunt is won.
    void LayerCmpltParticle();
    /// The level finale: the shower, the cheer and the next button.
    void FullScreenParticle();
    /// The bag's hop sound.
    void JumpSound();
    /// Runs the routine `name` once after `wait`; asking again while it waits restarts it. False,
    /// and nothing runs, when the level has no routine of that name.
    bool arm(std::string_view name, engine::Seconds wait);
    /// Runs `JumpSound` `times` times, `interval` apart, from `wait` on.
    void armJumps(engine::Seconds wait, engine::Seconds interval, int times);

    // --- the treatment: one stretch a file -------------------------------------------------------

    /// The due step's pick-up or tap, after the corner buttons; `p` is in the layer's space.
    void beginStep(engine::Vec2 p);
    /// The held tool follows the finger.
    void dragStep(engine::Vec2 p);
    /// A tool let go before its job was done flies home and waits again.
    void releaseTool();
    /// The common end of an early release: the touch lock opens and the hint comes back.
    static void afterRelease(LegSurgery& s);

    // branch_to_ice.cpp: steps 0 to 15.
    bool cutBranch(engine::Vec2 p);
    bool pullStump(engine::Vec2 p);
    bool shaveHair(engine::Vec2 p);
    /// The hair is shaved off: the trimmer goes home, praise comes and the tool panel goes out.
    void hairShaved();
    bool creamDot(engine::Vec2 p);
    bool hammerDot(engine::Vec2 p);
    bool openIcePopup(engine::Vec2 p);
    bool tapTray(engine::Vec2 p);
    bool tieBag(engine::Vec2 p);
    bool coolBruise(engine::Vec2 p);

    // scanner_to_screws.cpp: steps 16 to 35.
    bool scanLeg(engine::Vec2 p);
    bool drawMark(engine::Vec2 p);
    bool cutMark(engine::Vec2 p);
    bool placeOpener(engine::Vec2 p);
    bool tapOpener(engine::Vec2 p);
    bool cutBone(engine::Vec2 p);
    bool placeWire(engine::Vec2 p);
    bool tapWire(engine::Vec2 p);
    bool drillHole(engine::Vec2 p);
    bool setScrew(engine::Vec2 p);
    bool driveScrew(engine::Vec2 p);

    // rashes_to_plaster.cpp: steps 36 to 49.
    bool openRashPopup(engine::Vec2 p);
    bool takeDropper(engine::Vec2 p);
    bool dropOverRash(engine::Vec2 p);
    bool letDrop(engine::Vec2 p);
    bool tapGerm(engine::Vec2 p);
    bool closeWound(engine::Vec2 p);
    bool placeStitchGun(engine::Vec2 p);
    bool startSweep(engine::Vec2 p);
    bool sweepStitches(engine::Vec2 p);
    /// The finger lifts during the sweep: the gun stays where it is, its noise stops, and the
    /// touch lock and the hint come back for the next touch on it.
    void sweepLifted();
    bool placePlaster(engine::Vec2 p);
    bool rollPlaster(engine::Vec2 p);

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites6 = std::array<engine::Sprite*, 6>;
    using Sprites9 = std::array<engine::Sprite*, 9>;
    using Sprites10 = std::array<engine::Sprite*, 10>;
    using Points6 = std::array<engine::Vec2, 6>;

    // --- state -----------------------------------------------------------------------------------

    int stepCode = code(LegStep::MachineCutter);
    int touchLock = steps::locked;
    int hintMode = hintModes::none;
    engine::Vec2 hintStart;
    engine::Vec2 hintEnd;
    engine::Vec2 toolHome;
    engine::Vec2 sparklePoint;
    int itemCounter = 0;
    int missCounter = 0;
    int rashIndex = 0;
    int stitchGunState = 0;
    std::uint32_t loopId = 0;
    Points6 trayCubePoints{};
    Points6 bagLandingPoints{};
    DesignUnits units;

    // --- the stage and the corner buttons (stage.cpp) -----------------------------------------------

    engine::Sprite* background = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* xrayPicture = nullptr;
    XrayWindow xray;  ///< the leg, drawn everywhere but under the scanner's window
    engine::Sprite* injury = nullptr;

    engine::Sprite* hair = nullptr;
    engine::ProgressBar* markLine = nullptr;
    engine::ProgressBar* cutLine = nullptr;
    engine::ProgressBar* stitchLine = nullptr;

    Sprites10 stitchMarks{};
    engine::Sprite* plasterWrap = nullptr;
    engine::Sprite* woundOpening = nullptr;
    engine::Sprite* fullBone = nullptr;
    engine::Sprite* boneInjury = nullptr;
    engine::Sprite* rashPatch = nullptr;
    engine::Sprite* bonePiece = nullptr;
    Sprites2 boneCutLines{};
    engine::Sprite* halfBone = nullptr;
    engine::Sprite* metalFixation = nullptr;
    engine::Sprite* lowerBonePiece = nullptr;
    Sprites2 holes{};
    Sprites2 holeRings{};
    Sprites2 screws{};

    engine::Sprite* redScreen = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* branchDot = nullptr;
    engine::Sprite* branch = nullptr;
    Sprites3 tubeDots{};
    Sprites3 tubeHands{};
    Sprites2 hammerDots{};
    Sprites2 hammerHands{};
    Sprites2 bruises{};
    engine::ParticleSystem* iceBagParticle = nullptr;

    // The eighteen thumbnails.
    engine::Sprite* machineCutterThumb = nullptr;
    engine::Sprite* pluckerThumb = nullptr;
    engine::Sprite* trimmerThumb = nullptr;
    engine::Sprite* tubeThumb = nullptr;
    engine::Sprite* hammerThumb = nullptr;
    engine::Sprite* iceBagThumb = nullptr;  ///< also the tied bag that is dragged onto the bruises
    engine::Sprite* scannerThumb = nullptr;
    engine::Sprite* markerThumb = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* openerThumb = nullptr;
    engine::Sprite* boneCutterThumb = nullptr;
    engine::Sprite* wireThumb = nullptr;
    engine::Sprite* holerThumb = nullptr;
    engine::Sprite* screwThumb = nullptr;
    engine::Sprite* driverThumb = nullptr;
    engine::Sprite* secondOpenerThumb = nullptr;
    engine::Sprite* stitchGunThumb = nullptr;
    engine::Sprite* plasterThumb = nullptr;

    // The rash pop-up. Both pop-ups open onto the layer's own frame (at its origin, at the design
    // scale), so that a point in them is a point of the layer too: the tool in use, the drop and
    // the bursts on the layer take the pop-ups' points as they stand.
    engine::Layer* rashPopup = nullptr;
    engine::Sprite* rashBackdrop = nullptr;
    engine::Sprite* rashTable = nullptr;
    Sprites6 germs{};
    Sprites6 rashes{};
    engine::Sprite* bottle = nullptr;
    engine::Sprite* dropper = nullptr;
    engine::Sprite* dropperInUse = nullptr;
    engine::Sprite* backer = nullptr;
    engine::Sprite* drop = nullptr;
    engine::Sprite* fallingDrop = nullptr;  ///< made by each drop over a rash

    // The tool in use and its children.
    engine::Sprite* toolInUse = nullptr;
    engine::Sprite* cutterBlade = nullptr;
    engine::ParticleSystem* chipParticle = nullptr;
    engine::ParticleSystem* secondChipParticle = nullptr;
    engine::ParticleSystem* hairParticle = nullptr;
    engine::Sprite* tipProbe = nullptr;
    engine::Sprite* tubeDrop = nullptr;
    engine::Sprite* pluckerBack = nullptr;
    engine::Sprite* pluckerFront = nullptr;
    engine::Sprite* placedOpener = nullptr;  ///< made when the opener is placed

    // The ice pop-up.
    engine::Layer* icePopup = nullptr;
    engine::Sprite* iceBackdrop = nullptr;
    engine::Sprite* iceTable = nullptr;
    engine::Sprite* tray = nullptr;
    engine::Sprite* iceBag = nullptr;
    Sprites9 bagCubes{};
    Sprites2 bagHands{};
    engine::Sprite* ringThumb = nullptr;

    // The progress frame and the hint hands.
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* rubbingBar = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* targetHand = nullptr;

    // The clock pop-up.
    engine::Layer* clockPopup = nullptr;
    HealingClock clock;  ///< only its first hand turns

    // --- the step machine's parts ------------------------------------------------------------------

    HintHand hint;
    ToolReturns returns;
    steps::Rows<LegSurgery> table;
    steps::Rows<LegSurgery> departures;
    steps::StepKit<LegSurgery> kit{*this,
                                   {.code = &LegSurgery::stepCode,
                                    .home = &LegSurgery::toolHome,
                                    .returns = &LegSurgery::returns,
                                    .hint = &LegSurgery::hint,
                                    .pickSound = "button_mathutaru_2.mp3",
                                    .backSound = "Pachhu_gayu.mp3",
                                    .flightEase = engine::Ease::BackIn,
                                    .showHint = &LegSurgery::showHint,
                                    .lockTouch = true,
                                    .lock = &LegSurgery::touchLock}};

private:
    void buildStage();
    void buildXray();
    void buildLines();
    void buildOverlays();
    void buildEarlySpots();
    void buildThumbnails();
    void buildRashPopup();
    void buildToolInUse();
    void buildIcePopup();
    void buildBarsAndHands();
    void buildClockPopup();
    /// The level, more-games and next buttons; true when the touch opened the exit pop-up.
    bool cornerButtons(engine::Vec2 p);

    // Every touch: the corner buttons, then the step; a touch that opened the exit pop-up lets
    // go, and under the pop-up a finger works nothing (a loop started there would sound through
    // the pause).
    TouchRoute<LegSurgery> route{*this,
                                 kit,
                                 {.cornerButtons = &LegSurgery::cornerButtons,
                                  .begin = &LegSurgery::beginStep,
                                  .drag = &LegSurgery::dragStep,
                                  .release = &LegSurgery::releaseTool,
                                  .stillUnderPopUp = true}};
};

}  // namespace game
