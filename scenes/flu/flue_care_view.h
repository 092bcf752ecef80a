#pragma once
// Level 2, second scene: the flu treatment. The bed-room clean-up opens it once the bed is made.
// There is no step code: each tool's opacity, and each rubbed item's rotation, is its state, and
// every touch runs every test in the same order, gated only by those states. A stage's tools wait
// off screen and come and go together (`toolsComes`, `toolsGoes`).
//
// Everything the treatment shows is built at creation and never removed. Series are arrays
// whose entry 0 is the item the treatment calls 1.
//
// A stretch of the treatment is one file: its pick-ups and taps, its drags and rubs and the early
// releases of its tools, its stages' arrivals and departures and its hints are rows it hands to
// the treatment's table (stretches.h); the step kit and the panel-stage routines run them.

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "scenes/common/panel_stage.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/treatment_scene.h"

namespace game {

/// The opacity states of the treatment's sprites.
namespace flu {
inline constexpr int Available = panel::available;  ///< only now does a pick-up or tap test accept it
inline constexpr int InHand = panel::inHand;        ///< follows the finger, or chosen (a tapped germ)
inline constexpr int Done = panel::done;            ///< placed or done: no handler reacts any more
inline constexpr int Placed = 252;                  ///< dragged into place; its follow-up still runs
inline constexpr int NotYet =
    250;  ///< not yet available; the worn mask and mixing dropper wait for their tap here
inline constexpr int Tapped = 249;          ///< tapped: its follow-up runs
inline constexpr int MixingWaits = 245;     ///< the mixing dropper before the four bottles are poured
inline constexpr int MagnifierWaits = 222;  ///< the blood test's magnifier before its pop-up opens
inline constexpr int Poured = 150;          ///< a recipe liquid whose bottle has been poured
inline constexpr int ThumbAway = 0;         ///< a thumbnail while its tool in use is held
inline constexpr int RubbedAway = 5;        ///< a rubbed item below this is worn away, and is cleared

/// The rotations that mark rubbed items and caught germs.
inline constexpr float Pending = 0;
inline constexpr float Cleared = 1;

/// How a cleaning tool's dust and picture answer its rubs.
struct RubLooks {
    bool dustShows = true;           ///< the dust shows while an item wears down
    const char* clearing = nullptr;  ///< the tool's picture from the first item cleared on
};

/// The treatment's stages: each brings its tools on screen together and sends them away again.
enum class Stage : int {
    Mask = 1,       ///< the tool panel with the mask
    Thermometer,    ///< the panel with the thermometer
    NoseDrops,      ///< the panel with the dropper
    Laser,          ///< the laser over the open mouth
    MouthCleaning,  ///< the mouth cleaning tool
    NoseCleaning,   ///< the nose pop-up's panel and its tool
    Drip,           ///< the drip needle beside the glucose bottle
    HandCleaning,   ///< the scissor-cotton for the hand
    BloodSample,    ///< the syringe for the hand
    BloodTest,      ///< the microscope and its syringe
    EyeDrops,       ///< the eye panel and the drop bottle
    EyeCleaning,    ///< the eye panel and the cleaning stick
};

/// The treatment's drag hints, each from a tool's place to its target; `None` shows none.
enum class Hint : int {
    None = 0,
    MaskToFace,
    ThermometerToForehead,
    Bottle10ToBowl,
    Bottle4ToBowl,
    Bottle6ToBowl,
    Bottle7ToBowl,
    DropperToBowl,
    DropperToNose,
    GermKillerToMouth,
    MouthCleaning = 11,  ///< the laser has no hint
    NoseCleaning,
    NeedleToBottle,
    PanelToHand,  ///< both the scissor-cotton and the syringe
    SyringeToSlide,
    BottleToEyes,
    EyeCleaning,
};
}  // namespace flu

class FlueCareVIew : public engine::Layer {
public:
    FlueCareVIew();
    ~FlueCareVIew() override;
    /// A new scene holding a built treatment; the bed-room clean-up opens it.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed: the corner buttons, then every pick-up and tap in a fixed order.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger, drops onto its zone or rubs what its probe meets.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done flies home; a tapped germ frees the germ tap lock.
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the panel-stage routines --------------------------------------------------------------

    /// Brings the tools of stage `n` on screen, then the stage's hint.
    void toolsComes(flu::Stage n);
    /// Sends the tools of stage `n` off screen.
    void toolsGoes(flu::Stage n);
    /// Starts drag hint `n` on the hint hand.
    void handAction(flu::Hint n);
    /// Slides the progress bar in at 0 % (`panel::barSlidesIn`) or out (`panel::barSlidesOut`).
    void progressBarComesOut(int mode);
    /// "Change_Sound.mp3", and for kinds 1 to 4 a tool burst in the middle of the screen.
    void ParticleCallTools(int kind);
    /// One praise voice at random.
    void randomSound();
    /// The step-done burst with a praise voice, at the worked spot `at` (design units).
    void stepDone(engine::Vec2 at);
    /// The sparkle burst "BAckgrpund_3.plist" at `at` (design units) with its sound.
    void sparkle(engine::Vec2 at, bool praise = false);
    /// A burst of `file` at `at` (design units), design scale, emitting `seconds`, at `z`.
    engine::ParticleSystem* burst(const char* file, engine::Vec2 at, float seconds, int z = 100);

    // --- the treatment's shared words ------------------------------------------------------------

    // The stage panels' extras, run as a stage's node arrives or before it moves.
    /// Puts the laser-mark rings on the marks and shows them.
    void showLaserMarkRings();
    /// Puts the mouth-mass rings on the masses and shows them.
    void showMouthMassRings();
    /// Shows the rings on both eyes.
    void showEyeRings();
    /// Shows the rings on the three bits of eye dust.
    void showEyeDustRings();
    /// Moves the drop zone onto the drip's place in the arm.
    void placeDripZone();
    /// Brings the microscope panel and strip to the design scale, from 0.
    void growMicroscope();
    /// Stops what still moves the eye-clean stick and the eye panel.
    void stopEyeStageMoves();
    /// The eye-drop bottle is available again as it leaves.
    void eyeDropBottleAvailable();

    /// Stops the hint hand and hides it.
    void stopHint() { panel::stopHint(*hintHand); }
    /// Shows the tap hint at the design point `where`, moved by `by` points.
    void showTapHint(engine::Vec2 where, engine::Vec2 by = {});
    /// Opens a pop-up view: placed at (0, 0), a 0.2 s wait, a 0.7 s growth with its sound.
    /// `then` runs as the growth ends.
    void openPopup(engine::Layer& view, std::function<void()> then = {});
    /// A tap that opens a pop-up: the available `target` touched at `p` is tapped with the click,
    /// the tap hint goes and the patient takes `mood` (when there is one); 0.3 s later `view`
    /// opens, and 0.5 s after that `then` runs.
    bool tapToOpen(engine::Sprite& target, engine::Vec2 p, engine::Layer& view, const char* mood,
                   std::function<void()> then);
    /// Closes a pop-up view: a 0.2 s wait, a 0.7 s shrink with its sound; `then` as it ends.
    void closePopup(engine::Layer& view, std::function<void()> then = {});
    /// The rubbing rule's move: the tip probe goes to where `tool` was plus `offset` at scale `k`
    /// (so it trails the tool by one move), `dust` likewise by `dustOffset`; then the tool goes to
    /// the finger at `p`.
    void rubMove(engine::Sprite& tool, engine::Vec2 p, engine::Vec2 offset, float k,
                 engine::Node* dust = nullptr, engine::Vec2 dustOffset = {});
    /// A cleaning tool's rubbing job on `items`, ring k belonging to item k: the tip probe rubs
    /// each item still pending, `step` off its opacity and `percent` onto the bar a rub, with
    /// `loop` waking at each; an item worn away is cleared (`clearItem`). The move's `worn`
    /// counts the items cleared.
    RubJob cleaningRub(std::span<engine::Sprite* const> items, std::span<engine::Sprite* const> rings,
                       int step, float percent, std::uint32_t loop);
    /// An item rubbed clean: its loop paused, rotation "cleared", the step-done burst on it, its
    /// ring hidden and a praise voice.
    void clearItem(engine::Sprite& item, engine::Sprite* ring, std::uint32_t loop);
    /// One move of a cleaning tool with dust: the cleaning job, with `dust` showing while an item
    /// wears down (when `looks` says so), and the dust hiding and the tool taking its clearing
    /// picture as an item is cleared. Returns the items cleared.
    int rubPending(std::span<engine::Sprite* const> items, std::span<engine::Sprite* const> rings, int step,
                   float percent, engine::Node& dust, std::uint32_t loop, engine::Sprite& tool,
                   flu::RubLooks looks = {});
    /// A rubbing job's end: the tool done, its dust hidden, the bar full, its loop stopped and its
    /// actions dropped; the stage then sends it home with its own callbacks.
    void rubToolDone(engine::Sprite& tool, engine::Node* dust, std::uint32_t loop);
    /// A rubbing job's way out, once it has ended: the tool goes to `home` in 0.3 s and, with the
    /// fly-back sound, `landed` runs; a second later the bar slides out and stage `stage` leaves,
    /// and 0.7 s after that `next` runs.
    void rubToolLeaves(engine::Sprite& tool, engine::Vec2 home, flu::Stage stage,
                       std::function<void()> landed, std::function<void()> next);
    /// The burst of a finished rubbing job, "FinalParticle.plist" over the middle of the bed.
    void rubDoneBurst();
    /// A syringe's work where it was dropped, at `place`: 0.3 s on `pictures` run, 0.3 s each, while
    /// it pulses for 1.5 s to the injection sound; at 2.5 s it is put back at `home` with a praise
    /// and `cavity` makes its burst; a second later stage `stage` leaves, and 1.2 s after that
    /// `tail` runs on.
    void syringeWork(engine::Sprite& tool, engine::Vec2 place, std::vector<std::string> pictures,
                     engine::Vec2 home, std::function<void()> cavity, flu::Stage stage,
                     std::vector<engine::Action> tail);
    /// The drag rule's hit: the dragged sprite's box meets `zone`'s.
    [[nodiscard]] static bool overlaps(const engine::Node& dragged, const engine::Node& zone);
    /// A sprite's state: its opacity.
    [[nodiscard]] static int state(const engine::Node& n) { return n.opacity(); }
    /// True when the touch at `p` lies in the node's box.
    [[nodiscard]] static bool touched(const engine::Node& n, engine::Vec2 p) {
        return n.boundingBox().contains(p);
    }
    /// The patient's looping animation.
    void patientMood(const char* animation);

    // --- the treatment: one stretch a file ---------------------------------------------------------

    // Touch began, after the corner buttons and the pick-ups by data (the stretches' rows); each
    // test checks its own state, and every one hears every touch. True when it acted.
    bool tapWornMask(engine::Vec2 p);
    bool tapMixingDropper(engine::Vec2 p);

    // Touch moved, each run only while its tool is in hand; true on the hit.
    bool dragMask(engine::Vec2 p);
    bool dragThermometer(engine::Vec2 p);
    bool dragBottle10(engine::Vec2 p);
    bool dragBottle4(engine::Vec2 p);
    bool dragBottle6(engine::Vec2 p);
    bool dragBottle7(engine::Vec2 p);
    bool dragMixingDropper(engine::Vec2 p);

    /// The mixing pop-up opens and bottle 10 comes due (the thermometer stage's last callback).
    void openMixing();
    /// Bottle `k` of the pouring order (0 to 3) comes due: it and its recipe liquid pulse.
    void bottleDue(std::size_t k);
    /// A recipe liquid's pulse while its bottle is due.
    static engine::Action recipePulse();

    // The middle of the treatment, from the nose drops to the nose cleaning. Touch began:
    /// A rising germ under the finger, newest first, is killed; the eighth brings the germ killer.
    bool tapRisingGerm(engine::Vec2 p);
    /// The nose, tappable once the drip hangs: it opens the nose pop-up.
    bool tapNose(engine::Vec2 p);
    // Touch moved:
    /// The dropper onto the nose: four squeezes, then the mouth opens and the germs rise.
    bool dragDropper(engine::Vec2 p);
    /// The germ killer onto the germs in the mouth: they are gone, and the laser comes.
    bool dragGermKiller(engine::Vec2 p);
    /// The laser's beam over the four marks.
    bool rubLaser(engine::Vec2 p);
    /// The mouth cleaning tool over the six masses.
    bool rubMouth(engine::Vec2 p);
    /// The nose-cleaning tool over the three masses.
    bool rubNose(engine::Vec2 p);
    /// The drip needle onto the glucose bottle's stopper.
    bool dragDripNeedle(engine::Vec2 p);
    // Timer and last callbacks:
    /// The germ spawner, every 2.5 s from the mouth's opening to the eighth germ tap.
    void Random_obj(float);
    /// The clean mouth closes and the glucose pop-up opens, then the drip stage comes.
    void closeMouthOpenGlucose();
    /// The clean nose closes and the blanket waits for its tap.
    void closeNose();

    /// The early release: every tool still in hand flies home; `touchEnded` runs it.
    void releaseTools();
    /// A tapped germ stands back at 255 half a second after the touch that tapped it ends.
    void resetTappedGerms();

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites6 = std::array<engine::Sprite*, 6>;
    using Sprites8 = std::array<engine::Sprite*, 8>;
    using Sprites10 = std::array<engine::Sprite*, 10>;

    // --- plain values --------------------------------------------------------------------------

    /// The current touch in the layer's space, written first by every touch handler.
    engine::Vec2 touchPoint;
    /// The tag of the first rising germ; each later one takes the next.
    static constexpr int firstGermTag = 5001;
    /// The tag of the newest rising germ.
    int germTagCounter = 0;
    std::uint32_t toolLoopId = 0;    ///< "rubbing_soap.mp3" of the cleaning tool in use
    std::uint32_t secondLoopId = 0;  ///< "beep.mp3" of the thermometer, "electric.mp3" of the laser
    int laserMarksCleared = 0;
    int mouthMassesCleared = 0;
    int noseMassesCleared = 0;
    int handSpotsDone = 0;
    int bloodGermsKilled = 0;
    int lastKilledBloodGerm = 0;
    int eyeDropsGiven = 0;
    int eyeDustCleared = 0;
    int germsTapped = 0;
    int germSpawningStopped = 0;
    int germTapLock = 0;
    int germHintOff = 0;
    int germSlot = 0;
    int germPathChoice = 0;
    std::array<engine::Node*, 201> germSprites{};
    std::array<float, 201> germValues{};
    engine::Sprite* germTapHint = nullptr;
    int blanketTaps = 0;
    int dropperTapped = 0;
    panel::ToolBursts toolBursts;  ///< the latest burst of each kind 1 to 4
    std::array<engine::ParticleSystem*, 3> stageBursts{};
    engine::ParticleSystem* finaleBurst = nullptr;
    engine::ParticleSystem* sparkleBurst = nullptr;
    /// The design factors of the window the scene was built for.
    DesignUnits units;

    // --- scene art and patient -------------------------------------------------------------------

    engine::Sprite* background = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Skeleton* patient = nullptr;
    engine::Sprite* bodyArt = nullptr;
    engine::Sprite* eyeTapTarget = nullptr;
    engine::Sprite* noseTapTarget = nullptr;
    engine::Sprite* eyebrowArt = nullptr;
    engine::Sprite* dripBottle = nullptr;
    engine::Sprite* lipsArt = nullptr;
    engine::Sprite* hairArt = nullptr;
    engine::Sprite* blanket = nullptr;

    // --- tools and their pop-ups -----------------------------------------------------------------

    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* maskThumb = nullptr;  ///< also the mask in hand
    engine::Sprite* wornMask = nullptr;   ///< the mask stage's state
    engine::Sprite* thermometerThumb = nullptr;
    engine::Sprite* thermometerInUse = nullptr;
    engine::Sprite* thermometerReading = nullptr;
    engine::Sprite* thermometerGlow = nullptr;
    engine::Layer* mixingPopup = nullptr;
    engine::Sprite* noseLiquidArt = nullptr;
    engine::Sprite* noseDrop = nullptr;
    engine::Sprite* dropper = nullptr;
    engine::Layer* mouthPopup = nullptr;
    engine::Sprite* laser = nullptr;
    engine::Sprite* laserBeam = nullptr;
    engine::Sprite* laserBeamGlow = nullptr;
    engine::ParticleSystem* mouthDust = nullptr;
    engine::Sprite* mouthCleaningTool = nullptr;
    engine::Layer* glucosePopup = nullptr;
    engine::Sprite* dripNeedle = nullptr;
    engine::Layer* nosePopup = nullptr;
    engine::Sprite* nosePanel = nullptr;
    engine::Sprite* noseCleaningThumb = nullptr;
    engine::ParticleSystem* noseDust = nullptr;
    engine::Sprite* noseCleaningTool = nullptr;
    engine::Layer* handPopup = nullptr;
    engine::Sprite* handRing = nullptr;
    engine::Sprite* scissorCottonThumb = nullptr;
    engine::Sprite* scissorCottonTool = nullptr;
    engine::Sprite* syringe = nullptr;
    engine::Sprite* bloodTestSyringe = nullptr;
    engine::Layer* bloodTestPopup = nullptr;
    engine::Layer* eyePopup = nullptr;
    engine::Sprite* eyePanel = nullptr;
    Sprites2 eyeRings{};
    Sprites2 eyeDrops{};
    engine::Sprite* eyeDropBottle = nullptr;
    engine::ParticleSystem* eyeDustParticle = nullptr;
    engine::Sprite* eyeCleanStick = nullptr;
    engine::Sprite* tipProbe = nullptr;
    engine::Sprite* dropZone = nullptr;
    engine::Sprite* handZone = nullptr;
    engine::Sprite* magnifierZone = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* tapHintHand = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* progressFill = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;

    // --- inside the pop-ups ------------------------------------------------------------------------

    engine::Sprite* mixingBackdrop = nullptr;
    engine::Sprite* upperShelf = nullptr;
    engine::Sprite* lowerShelf = nullptr;
    engine::Sprite* mixingStrip = nullptr;
    Sprites3 recipePlusSigns{};
    Sprites4 recipeLiquids{};
    engine::Sprite* bowlBack = nullptr;
    std::array<engine::ParticleSystem*, 4> liquidPours{};
    std::array<engine::ProgressBar*, 4> bowlFills{};
    engine::Sprite* dropperLiquid = nullptr;
    engine::Sprite* mixingDropper = nullptr;
    Sprites10 bottles{};
    engine::Sprite* bowlFront = nullptr;

    engine::Sprite* mouthBackdrop = nullptr;
    engine::Skeleton* germs = nullptr;
    Sprites6 mouthMasses{};
    Sprites6 mouthMassRings{};
    Sprites4 laserMarks{};
    Sprites4 laserMarkRings{};
    engine::Sprite* tongue = nullptr;
    engine::Sprite* germKiller = nullptr;
    engine::Sprite* germKillerEye = nullptr;
    engine::Sprite* germKillerMouth = nullptr;

    engine::Sprite* glucoseBackdrop = nullptr;
    engine::Sprite* glucoseBottle = nullptr;

    engine::Sprite* noseBackdrop = nullptr;
    engine::Sprite* noseArt = nullptr;
    Sprites3 noseMasses{};
    Sprites3 noseMassRings{};

    engine::Sprite* handBackdrop = nullptr;
    engine::Sprite* handPopupFrame = nullptr;
    engine::Sprite* handArt = nullptr;
    engine::Sprite* microscopeStrip = nullptr;
    engine::Sprite* microscopePanel = nullptr;
    engine::Sprite* microscopeSlide = nullptr;

    engine::Sprite* bloodTestBackdrop = nullptr;
    Sprites8 bloodGerms{};
    engine::Sprite* magnifier = nullptr;

    engine::Sprite* eyeBackdrop = nullptr;
    engine::Sprite* eyeArt = nullptr;
    Sprites3 eyeDust{};
    Sprites3 eyeDustRings{};

    // --- the last stretch: blanket, hand, blood test, eyes and the level's finale ---------------

    // Touch began.
    bool tapBlanket(engine::Vec2 p);
    bool tapHandZone(engine::Vec2 p);
    bool catchBloodGerms(engine::Vec2 p);
    bool tapEyes(engine::Vec2 p);

    // Touch moved.
    bool dragMagnifier(engine::Vec2 p);
    bool rubScissorCotton(engine::Vec2 p);
    bool dragSyringe(engine::Vec2 p);
    bool dragBloodTestSyringe(engine::Vec2 p);
    bool dropOnEye1(engine::Vec2 p);
    bool dropOnEye2(engine::Vec2 p);
    bool rubEyeCleanStick(engine::Vec2 p);

    /// The eye pop-up has closed: the finale's burst and cheer, and the next button comes on.
    void levelFinale();

private:
    // The node tree in drawing order (care_setup.cpp), which calls each stretch's part of it. A
    // part is written in its stretch's file, beside the places it uses; the parts are named here
    // in the order the tree calls them.
    void buildStage();
    void buildPatient();             // care_setup.cpp
    void buildMaskAndThermometer();  // mask_and_thermometer.cpp
    void buildMixingPopup();         // mixing.cpp, with the three below
    void buildMixingShelves(engine::Layer& v);
    void buildMixingBowl(engine::Layer& v);
    void buildMixingBottles(engine::Layer& v);
    void buildNoseDropper();          // mouth_and_germs.cpp
    void buildMouthPopup();           // mouth_and_germs.cpp
    void buildMouthMassesAndMarks();  // laser_and_mouth.cpp
    void buildGermKiller();           // mouth_and_germs.cpp
    void buildLaserAndMouthTool();    // laser_and_mouth.cpp
    void buildGlucoseAndNose();       // glucose_and_nose.cpp
    void buildHandPopup();            // hand_and_blood.cpp
    void buildCottonAndSyringe();     // hand_and_blood.cpp
    void buildMicroscope();           // blood_test.cpp
    void buildBloodTestPopup();       // blood_test.cpp
    void buildEyes();                 // eyes_and_finale.cpp
    void buildZonesAndButtons();      // care_setup.cpp, with the one below
    void buildMagnifierZone();        // blood_test.cpp
    void listen();

    // The corner buttons, tested first on every touch: more games, next, level; true while the
    // exit pop-up is open.
    bool cornerButtons(engine::Vec2 p);
    // The touch's steps, in the layer's space: every pick-up and tap, every drag, the lift.
    void takeTouch(engine::Vec2 p);
    void dragTools(engine::Vec2 p);
    void liftAt(engine::Vec2 p);

    // Flights home still under way, so that a pick-up can drop its own tool's.
    ToolReturns returns_;
    // Every pick-up, tap, drag and early release, and every stage's arrival, departure and hint,
    // the stretches joined in playing order; the rows hold the scene's nodes, and so are made
    // once they all exist.
    steps::Rows<FlueCareVIew> rows_;
    panel::StageRows<FlueCareVIew, flu::Stage, flu::Hint> stages_;
    steps::StepKit<FlueCareVIew> kit_{
        *this, panel::stageWiring(&FlueCareVIew::returns_, &FlueCareVIew::stopHint, true)};
    TouchRoute<FlueCareVIew> route_{*this,
                                    kit_,
                                    {.cornerButtons = &FlueCareVIew::cornerButtons,
                                     .begin = &FlueCareVIew::takeTouch,
                                     .drag = &FlueCareVIew::dragTools,
                                     .releaseAt = &FlueCareVIew::liftAt}};
};

}  // namespace game
