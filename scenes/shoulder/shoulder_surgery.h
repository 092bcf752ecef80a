#pragma once
// Level 3, the shoulder surgery of the bicycle-fall patient: the scene that the story intro and
// the level-end screen open by number 3. A step code drives the treatment; each tool has a
// thumbnail on the tool panel and a tool in use that follows the finger.
//
// Everything the treatment will show is built at creation, hidden, parked or at scale 0, and is
// never removed. Series are arrays whose entry 0 is the item the treatment calls 1.
//
// One file holds one stretch of the treatment: its nodes and their places, its rows (pick-ups,
// drags, fly-backs, step ends, arrivals, hints) and the handlers they name, which are declared
// below; stage.cpp builds the stretches' nodes in drawing order, and step_machine.cpp joins their
// rows into the level's table. `tool_come` and `HandIndicator` (arrivals.cpp) run its rows.

#include <vector>

#include "scenes/common/calendar.h"
#include "scenes/common/healing_clock.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/treatment_scene.h"
#include "scenes/common/xray_window.h"
#include "scenes/shoulder/panel_moves.h"

namespace game {

/// The step code's values. A waiting value lets its thumbnail or target be touched; its in-hand
/// value (always one more) lets the tool follow the finger; a busy value plays a job's animation
/// and no handler reacts to it; a hand-over value waits for `tool_come` to write the next step.
enum class ShoulderStep : int {
    Start = 0,  // hand-over: the scene was just made
    // The examination: hammer, x-ray, injection.
    HammerWaiting = 1,
    HammerInHand = 2,
    HammerSwing = 4,
    ToXray = 5,
    XrayWaiting = 6,
    XrayInHand = 7,
    FractureFound = 8,
    ToInjection = 9,
    InjectionWaiting = 10,
    InjectionInHand = 11,
    Injecting = 12,
    ToGel = 13,
    // The gel and the healing clock.
    GelWaiting = 14,
    GelInHand = 15,
    GelSpread = 17,
    GelLeaving = 18,
    ClockRunning = 19,
    ToMarker = 20,
    // Marker, cutter, openers and the wound taps.
    MarkerWaiting = 21,
    MarkerInHand = 22,
    MarkerDrawing = 23,
    ToCutter = 24,
    CutterWaiting = 25,
    CutterInHand = 26,
    Cutting = 27,
    ToOpeners = 28,
    OpenerWaiting = 29,
    OpenerInHand = 30,
    OpenerSet = 31,
    WoundTaps = 32,
    LastWoundTap = 33,
    // The bone pop-up.
    BoneCutterWaiting = 34,
    BoneCutterInHand = 35,
    BoneCutting = 36,
    ToBlueBone = 37,
    BlueBoneWaiting = 38,
    BlueBoneInHand = 39,
    BlueBoneLaid = 40,
    ShapingCutterWaiting = 41,
    ShapingCutterInHand = 42,
    ShapingCut = 43,
    ToPlates = 44,
    // Plates, screws and driver.
    PlateWaiting = 45,
    PlateInHand = 46,
    PlateLaid = 47,
    ToScrews = 48,
    ScrewWaiting = 49,  // mark-pulse case only: no step writes it
    ToDriver = 52,
    DriverWaiting = 53,
    DriverInHand = 54,
    ScrewsTurning = 55,
    // Closing the wound.
    ClosingTaps = 56,
    OpenerOutWaiting = 57,
    OpenerOutInHand = 58,
    OpenerDropped = 59,
    ToCotton = 60,
    // Cotton, stitching and cream.
    CottonWaiting = 61,
    CottonInHand = 62,
    SpotsWiped = 63,
    ToStitching = 64,
    StitchingWaiting = 65,
    StitchingInHand = 66,
    Stitched = 67,
    ToCream = 68,
    CreamWaiting = 69,
    CreamInHand = 70,
    Creamed = 71,
    ToPlaster = 72,
    // Plaster, stickers and calendar.
    PlasterWaiting = 73,
    PlasterInHand = 74,
    PlasterRoll = 75,
    ToStickers = 76,
    Stickers = 77,
    Calendar = 78,
    // Scissors and the finale.
    ScissorsWaiting = 79,
    ScissorsInHand = 80,
    PlasterCut = 81,
    Finished = 82,
    // A released tool is on its way home; nothing but the corner buttons reacts.
    FlyBack = 600,
};

namespace shoulder {

/// The values of `openerSide`: the flap whose opener is due (1 or 2, which indexes `openerInUse`
/// from 1); once both are set in the cut, and again once both are taken out; and put away.
namespace openers {
inline constexpr int first = 1;
inline constexpr int second = 2;
inline constexpr int bothSet = 3;
inline constexpr int bothOut = 3;
inline constexpr int putAway = 4;
}  // namespace openers

/// The values of `plateIndex`: the joint plate that is due (1 or 2, which indexes `plateMarks`
/// and `plateThumbs` from 1), then both laid.
namespace plates {
inline constexpr int first = 1;
inline constexpr int second = 2;
inline constexpr int bothLaid = 3;
}  // namespace plates

/// The values of `holeIndex`: the screw hole the driver works on (1 to 4, which indexes
/// `holeMarks` from 1; 5 once the last screw is driven), and the driving over.
namespace holes {
inline constexpr int first = 1;
inline constexpr int second = 2;
inline constexpr int drivingDone = 6;
}  // namespace holes

/// The values of `plasterHalves`: the plaster step started, its first half laid, its second
/// half laid, and over.
namespace halves {
inline constexpr int over = 0;
inline constexpr int started = 1;
inline constexpr int firstLaid = 2;
inline constexpr int secondLaid = 3;
}  // namespace halves

}  // namespace shoulder

class Shoulder_surgery : public engine::Layer {
public:
    Shoulder_surgery();
    ~Shoulder_surgery() override;
    /// A new scene holding a built shoulder surgery; the scene table calls it for level 3.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed (and not swallowed): corner buttons first, then the due step.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger and works on what it meets.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done flies home.
    void touchEnded(const engine::Touch& touch);
    /// Keys do nothing in this scene: it leaves only by its level button.
    void keyReleased(engine::KeyCode key);

    // --- arrivals and hints (arrivals.cpp), praise (step_machine.cpp), calendar, screws -------

    /// Brings the next step's tools onto the panel and writes its waiting value.
    void tool_come(float);
    /// The hint of the due step: a drag hint, or a pulse on a hole mark.
    void HandIndicator(float);
    /// One praise voice at random.
    void setRandom_Soun();
    /// Turns the calendar's pages, 0.3 s apart; ends in `cl_completed` (plaster_and_stickers.cpp).
    void calenderAction(float);
    /// Closes the calendar with a praise and a burst, and brings the scissors.
    void cl_completed(float);
    /// Drives the next of screws 2 to 4; after the fourth the driver step ends
    /// (plates_and_screws.cpp).
    void ScrewManage(float);

    // --- the step machine (step_machine.cpp) ----------------------------------------------------

    /// Ends the step the step code names: praise, burst, departure, next arrival.
    void toolCompleted(float);
    /// The step-done burst: running stars (or the particles of `file`) at `at`, a point of the
    /// layer, above everything; it is kept in `stepBurst`.
    void stepDoneBurst(engine::Vec2 at, const char* file = shoulder::runningStars);
    /// Plays "magic_wand.mp3" and a praise, and bursts at `at`: the chime of a finished step.
    void stepDoneChime(engine::Vec2 at);
    /// A used thumbnail shows again on the panel after `wait`, and the step ends.
    void thumbReturns(engine::Node& thumb, engine::Seconds wait);
    /// A used thumbnail or tool sinks `by` off the panel, and then the next step's tools come.
    void thumbLeaves(engine::Node& thumb, float by = shoulder::thumbDrop);
    /// The departure sound, 0.5 s from now.
    void departureSound();

    // --- the examination: hammer, x-ray, injection (examination.cpp) ---------------------------

    /// Drags at 2, 7 and 11.
    bool tapWithHammer(engine::Vec2 p);
    bool lookThroughXray(engine::Vec2 p);
    bool inject(engine::Vec2 p);
    /// Step ends at 4, 8 and 12.
    void hammerTestDone();
    void fractureDone();
    void injectionDone();

    // --- the middle stretch: gel and clock, incision, bone pop-up, plates and screws ------------

    /// The gel's and the cream's common part (gel_and_clock.cpp). At the pick-up the bottle and
    /// its cap stop rising, and the cap, its place kept, is set down at `aside`.
    void setCapAside(engine::Sprite& bottle, engine::Sprite& cap, engine::Vec2 aside);
    /// An applicator let go early: its cap goes back to its place and the loaded tip away.
    void putCapBack(engine::Sprite& cap, engine::Sprite& loaded);
    /// An applicator's rubbing job: its loaded tip lays `layer` on by `step`, the bar gaining
    /// `share` at every touch, with the rubbing sound from the first rub of each pick-up on.
    RubJob applicatorJob(engine::Sprite& applicator, engine::Sprite& loaded, engine::Sprite*& layer,
                         RubStep step, float share);
    /// At each move the applicator hangs from the finger with its loaded tip showing; true when
    /// the tip meets `layer`.
    bool applicatorMeets(engine::Sprite& applicator, engine::Sprite& loaded, engine::Vec2 p,
                         const engine::Node& layer);
    /// The coat is on: the bar full, the loaded tip out of sight, its sound 0.3 s later, and
    /// the applicator home after `first`, where the step's tool is completed.
    void applicatorGoesHome(engine::Sprite& applicator, engine::Sprite& loaded, const engine::Action& first);
    /// At the end a chime at `burstAt`, the loaded tip out of sight, the departure sound; the
    /// bottle, cap and applicator sink off the panel and the frame slides out, then `then`.
    void applicatorJobLeaves(engine::Sprite& bottle, engine::Sprite& cap, engine::Sprite& applicator,
                             engine::Sprite& loaded, engine::Vec2 burstAt,
                             void (Shoulder_surgery::*then)(float));

    /// Drag at 15: the loaded tip rubs gel onto the shoulder and fills the bar.
    bool rubGel(engine::Vec2 p);
    /// The gel past thickening: first the thick gel is laid, and the rub after that spreads it.
    void gelThickens();
    /// Step ends at 17, 18 and 19: the gel things leave, the clock turns, the clock closes.
    void gelDone();
    void clockStarts();
    void clockDone();

    /// A tap on the cut at 32 (marker_and_openers.cpp).
    bool tapWound(engine::Vec2 p);
    /// Drags at 22, 26 and 30: the line is drawn, then cut, and an opener is set in the cut.
    bool drawMarkerLine(engine::Vec2 p);
    bool cutAlongLine(engine::Vec2 p);
    bool setOpener(engine::Vec2 p);
    /// Step ends at 23, 27 and 31.
    void markerDone();
    void cutDone();
    void openerDone();

    /// The bone pop-up opens at 33 (bone_popup.cpp).
    void openBonePopup();
    /// Drags at 35, 39 and 42: the cracked piece is cut out, the blue piece laid in and shaped.
    bool cutBone(engine::Vec2 p);
    bool layBlueBone(engine::Vec2 p);
    bool shapeBone(engine::Vec2 p);
    /// Step ends at 36 and 43.
    void boneCutDone();
    void boneShaped();

    /// Drags at 46 and 54 (plates_and_screws.cpp): a plate onto its mark, the driver onto the first screw.
    bool layPlate(engine::Vec2 p);
    bool driveScrew(engine::Vec2 p);
    /// Step ends at 47 and 55.
    void plateDone();
    void screwsDone();

    /// The openers' moves of the latest wound tap: the next tap ends them where they are, so
    /// that quick taps do not add up and throw the openers past their places.
    std::array<engine::ActionHandle, 2> woundTapMoves{};

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites5 = std::array<engine::Sprite*, 5>;
    using Sprites10 = std::array<engine::Sprite*, 10>;
    using Sprites13 = std::array<engine::Sprite*, 13>;

    // --- state ----------------------------------------------------------------------------------

    int stepCode = code(ShoulderStep::Start);
    engine::Vec2 savedPosition;
    engine::Vec2 secondSavedPosition;
    int openerSide = 0;
    int plateIndex = 0;
    int screwIndex = 0;
    int holeIndex = 0;
    int stickerState = 0;
    int plasterHalves = 0;
    int stitchingFlag = 0;
    int woundTaps = 0;
    int closingTaps = 0;
    int hammerHits = 0;
    /// The design factors of the window the scene was built for.
    DesignUnits units;

    // --- body, marks and lines --------------------------------------------------------------------

    engine::Sprite* background = nullptr;
    engine::Sprite* bodyShadow = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* gelLayer = nullptr;
    Sprites2 openerInUse{};
    engine::ProgressBar* markerLine = nullptr;
    engine::ProgressBar* cutLine = nullptr;
    engine::Sprite* crackPicture = nullptr;
    Sprites3 bloodSpots{};
    Sprites5 redPoints{};
    engine::Sprite* redScreen = nullptr;
    Sprites10 stitchPins{};
    engine::Sprite* stitchCreamLayer = nullptr;
    engine::ProgressBar* plasterHalf1 = nullptr;
    engine::ProgressBar* plasterHalf2 = nullptr;

    // --- tool panel, first tools, x-ray window, progress bar -------------------------------------

    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* hammerThumb = nullptr;
    engine::Sprite* hammerInUse = nullptr;
    engine::Sprite* tipProbe = nullptr;
    engine::Sprite* skeleton = nullptr;
    engine::Sprite* skeletonBack = nullptr;
    engine::Sprite* xrayTarget = nullptr;
    XrayWindow xray;
    engine::Sprite* xrayThumb = nullptr;
    engine::Sprite* xrayInUse = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    engine::Sprite* joystick = nullptr;
    engine::Sprite* joystickButton = nullptr;
    engine::Sprite* joystickPicture = nullptr;
    engine::Sprite* injectionThumb = nullptr;
    engine::Sprite* injectionInUse = nullptr;
    engine::Sprite* gelBottle = nullptr;
    engine::Sprite* gelCap = nullptr;
    engine::Sprite* gelApplicator = nullptr;
    engine::Sprite* gelApplicatorLoaded = nullptr;

    // --- the healing clock ---------------------------------------------------------------------------

    engine::Layer* clockPopup = nullptr;
    HealingClock clock;

    engine::Sprite* markerThumb = nullptr;
    engine::Sprite* markerInUse = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* cutterInUse = nullptr;
    engine::Sprite* openerThumb = nullptr;

    // --- the bone pop-up (positions in its own space, the layer's once it is open) ---------------

    engine::Layer* bonePopup = nullptr;
    engine::Sprite* popupDimmer = nullptr;
    engine::Sprite* popupFrame = nullptr;
    engine::Sprite* popupBone = nullptr;
    engine::Sprite* popupCrack = nullptr;
    engine::Sprite* boneCutMark = nullptr;
    engine::Sprite* popupPanel = nullptr;
    engine::Sprite* boneCutterThumb = nullptr;
    engine::Sprite* boneCutterInUse = nullptr;
    engine::Sprite* cutterBlade = nullptr;
    engine::Sprite* blueBoneThumb = nullptr;
    engine::Sprite* blueBone = nullptr;
    engine::Sprite* boneMakingPopup = nullptr;
    engine::Sprite* boneDisc = nullptr;
    engine::Sprite* boneMakingLid = nullptr;
    engine::Sprite* boneShapeMark = nullptr;
    engine::Sprite* boneShape = nullptr;
    Sprites2 plateMarks{};
    Sprites2 plateThumbs{};
    Sprites4 holeMarks{};
    Sprites4 screws{};
    engine::Sprite* spareScrew = nullptr;
    engine::Sprite* driverThumb = nullptr;
    Sprites4 driverAtHole{};
    engine::Sprite* driverInUse = nullptr;

    // --- later tools, stickers ----------------------------------------------------------------------

    engine::Sprite* cottonThumb = nullptr;
    engine::Sprite* cottonInUse = nullptr;
    engine::Sprite* stitchingThumb = nullptr;
    engine::Sprite* stitchingInUse = nullptr;
    engine::Sprite* creamBottle = nullptr;
    engine::Sprite* creamCap = nullptr;
    engine::Sprite* creamApplicator = nullptr;
    engine::Sprite* creamApplicatorLoaded = nullptr;
    engine::Sprite* plasterThumb = nullptr;
    engine::Sprite* plasterInUse = nullptr;
    Sprites5 stickerThumbs{};
    Sprites13 stickerSpots{};
    engine::Sprite* stickerDoneButton = nullptr;
    engine::Layer* stickerLayer = nullptr;
    engine::Sprite* stickerInHand = nullptr;

    // --- calendar, scissors, hints, finale, corner buttons ------------------------------------------

    CalendarPopup calendar;
    engine::Sprite* scissorsPanel = nullptr;
    engine::Sprite* scissorsInUse = nullptr;
    engine::ParticleSystem* cottonParticles = nullptr;
    engine::Sprite* targetRing = nullptr;
    engine::Sprite* hintHand = nullptr;
    HintHand hint;
    Sprites2 plasterCutHalves{};
    LevelButtons buttons;
    engine::ParticleSystem* stepBurst = nullptr;

    // --- the steps' rows and their dispatcher -------------------------------------------------------

    /// The thumbnails that show again once a released tool is home.
    ToolReturns returns;
    /// Every row of the treatment, the stretches joined in playing order; built once, after the
    /// nodes (stretches.h).
    steps::Rows<Shoulder_surgery> table;
    /// Runs the table's rows: a tool let go flies home in `FlyBack`, and its step
    /// waits again, with its hint, once it is there.
    steps::StepKit<Shoulder_surgery> kit{*this,
                                         {.code = &Shoulder_surgery::stepCode,
                                          .home = &Shoulder_surgery::savedPosition,
                                          .returns = &Shoulder_surgery::returns,
                                          .hint = &Shoulder_surgery::hint,
                                          .backSoundAfter = engine::Seconds{0.3},
                                          .inFlight = code(ShoulderStep::FlyBack),
                                          .replayHint = &Shoulder_surgery::hintAgain,
                                          .showHint = &Shoulder_surgery::showHint}};

    // --- the last stretch: closing, cotton, stitching, cream, plaster, stickers, scissors -------

    /// A closing tap at 56 (closing.cpp); the third also picks opener 1 when the finger is on it.
    bool tapToClose(engine::Vec2 p);
    /// Drag at 58: the opener follows the finger down to the panel.
    bool takeOpenerOut(engine::Vec2 p);
    /// Step end at 59: the next opener, or the wound ready for the cotton.
    void openerOutDone();

    /// Drags at 62, 66 and 70 (cotton_stitch_cream.cpp).
    bool wipeBlood(engine::Vec2 p);
    bool stitch(engine::Vec2 p);
    bool spreadCream(engine::Vec2 p);
    /// A blood spot past bleeding is wiped off and parked; false once it was the last.
    bool spotWiped(engine::Sprite& spot);
    /// The cream covers the wound: the pins and the cut line go, and the applicator goes home.
    void creamCovers();
    /// Step ends at 63, 67 and 71.
    void cottonDone();
    void stitchingDone();
    void creamDone();

    /// The tap on the roll at 75 (plaster_and_stickers.cpp).
    bool tapPlasterRoll(engine::Vec2 p);
    /// Drag at 74: the first half is laid when the roll meets its drop zone.
    bool layPlaster(engine::Vec2 p);
    /// Step end at 75, once the second half is laid.
    void plasterDone();
    /// At any step while a sticker may be taken: a new sticker from the thumbnail touched.
    bool pickSticker(engine::Vec2 p);
    /// At any step: the done button ends the decorating and opens the calendar.
    bool stickersDone(engine::Vec2 p);
    /// At any step while a sticker is held: it follows the finger.
    bool dragSticker(engine::Vec2 p);
    /// The release at `p` of a held sticker: on a spot it stays, at `p`; elsewhere it flies
    /// back. True when a sticker was held.
    bool dropSticker(engine::Vec2 p);

    /// The scissors: their row takes them at 79 from anywhere; the drag at 80; the finale at 81
    /// (scissors_and_finale.cpp).
    bool cutPlaster(engine::Vec2 p);
    void levelFinale();

private:
    // The node tree in drawing order (stage.cpp), which calls each stretch's part of it. A part
    // is written in its stretch's file, beside the places it uses, and builds its nodes in the
    // order they are drawn; the parts are named here in the order the tree calls them.
    void buildStage();
    void buildGelCoat();                     // gel_and_clock.cpp
    void buildOpenersAndLines();             // marker_and_openers.cpp
    void buildBloodSpots();                  // cotton_stitch_cream.cpp
    void buildRedPoints();                   // examination.cpp
    void buildStitchMarks();                 // cotton_stitch_cream.cpp
    void buildPlasterHalves();               // plaster_and_stickers.cpp
    void buildHammer();                      // examination.cpp
    void buildXray();                        // examination.cpp
    void buildJoystickAndInjection();        // examination.cpp
    void buildGelAndClock();                 // gel_and_clock.cpp
    void buildIncisionTools();               // marker_and_openers.cpp
    void buildBonePopup();                   // bone_popup.cpp
    void buildPlatesAndScrews();             // plates_and_screws.cpp
    void buildCottonStitchCreamTools();      // cotton_stitch_cream.cpp
    void buildPlasterStickersAndCalendar();  // plaster_and_stickers.cpp
    void buildScissors();                    // scissors_and_finale.cpp
    void buildInjectionRing();               // examination.cpp
    void buildCutHalves();                   // scissors_and_finale.cpp
    void listen();

    // The corner buttons, tested first on every touch; the touch goes on to the step after them.
    bool cornerButtons(engine::Vec2 p);
    // The due step's pick-up or tap; the drag of the held tool; the release of an early tool.
    void beginStep(engine::Vec2 p);
    void dragStep(engine::Vec2 p);
    void releaseTool(engine::Vec2 p);
    // The due step's hint again, as a released tool lands home.
    void hintAgain();
    // Shows a hint row: the hint hand's drag along its path.
    void showHint(const steps::HintRow& row, engine::Seconds);

    // Every touch: the corner buttons, then the step, which goes on under an exit pop-up it opened.
    TouchRoute<Shoulder_surgery> route{*this,
                                       kit,
                                       {.cornerButtons = &Shoulder_surgery::cornerButtons,
                                        .begin = &Shoulder_surgery::beginStep,
                                        .drag = &Shoulder_surgery::dragStep,
                                        .releaseAt = &Shoulder_surgery::releaseTool,
                                        .letsGoOnPause = false}};
};

}  // namespace game
