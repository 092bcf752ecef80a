#pragma once
// The leg care: an injured foot and lower leg treated in some twenty stages, several inside pop-up
// views. Nothing opens it and it leads nowhere; it is played by opening it by name.
//
// There is no step code: each tool's opacity, and each target's rotation, is its state, and every
// touch runs every test in the same order, gated only by those states. A stage's tools wait 1000
// below the screen and come and go together (`toolsComes`, `toolsGoes`), by the tables of the
// stretches (stretches.h).
//
// Everything the treatment shows is built at creation and never removed. Series are arrays whose
// entry 0 is the item the treatment calls 1.

#include <functional>
#include <vector>

#include "scenes/common/panel_stage.h"
#include "scenes/common/treatment_scene.h"

namespace game {

namespace foot {

/// The opacity states of the treatment's sprites.
inline constexpr int Available = panel::available;  ///< a touch on it (or its thumbnail) takes it
inline constexpr int InHand = panel::inHand;        ///< follows the finger
inline constexpr int Done = panel::done;            ///< placed: its follow-up runs, touches leave it
inline constexpr int Armed = 252;                   ///< the injection on a pimple, waiting for a tap
inline constexpr int Tapped = 251;                  ///< the injection just tapped
inline constexpr int NotYet = 250;                  ///< a target or tool not yet in play
inline constexpr int ThumbAway = 0;                 ///< a thumbnail whose tool in use is out
/// The tubes are available one step lower, once their cap is off.
inline constexpr int TubeReady = 254;
inline constexpr int TubeHeld = 253;
inline constexpr int TubeSqueezing = 252;
inline constexpr int CapInert = 252;  ///< a tube's cap before its stage makes it tappable
/// The heel cotton: inert until the jar opens, then ready to be dipped, held to the jar, dipping.
inline constexpr int CottonInert = 245;
inline constexpr int CottonDry = 250;
inline constexpr int CottonToJar = 249;
inline constexpr int CottonDipping = 248;

/// The rotations that mark targets done.
inline constexpr float Pending = 0;
inline constexpr float Marked = 1;

/// The arrivals: each brings one stage's tools on screen. The stages are played in the order
/// 1, 23, 2, 4 (5 re-arms the injection), 6, 7, ... 22; 3 is never called.
enum class Stage : int {
    Vines = 1,
    IceBag = 2,
    PanelOnly = 3,
    Injection = 4,
    InjectionAgain = 5,
    Tube = 6,
    Plucker = 7,
    Cotton = 8,
    Strips = 9,
    BandageScissors = 10,
    Magnifier = 11,
    Lenses = 12,
    Tissue = 13,
    FirstStitcher = 14,
    FirstStitching = 15,
    FirstPlaster = 16,
    SecondStitcher = 17,
    SecondStitching = 18,
    SecondPlaster = 19,
    HeelCream = 20,
    HeelTissue = 21,
    HeelTube = 22,
    EmptyIceBag = 23,
};

/// The departures, numbered apart from the stages they end.
enum class Away : int {
    Vines = 1,
    IceBag = 2,
    Injection = 3,
    InjectionStage = 4,
    Tube = 5,
    Plucker = 6,  ///< never called: the plucker's stage sends its tools away itself
    Cotton = 7,
    Nothing = 8,
    BandageScissors = 9,
    Lenses = 10,
    Tissue = 11,
    FirstStitching = 12,
    SecondStitching = 13,
    HeelCream = 14,
    HeelTissue = 15,
    HeelTube = 16,
};

/// The drag hints, each from a tool's place to its target; `None` shows none.
enum class Hint : int {
    None = 0,
    RingToBag = 1,
    ScissorsToVines,
    BagToFinger,
    InjectionToPimple,
    PanelToLeg,
    ScissorsToBandage,
    ToTheWound,
    FirstLens,
    SecondLens,
    ThirdLens,
    ToFirstCut,
    ToSecondCut,
    CottonToHeel,
    ToTheHeel,
    FirstPin,  ///< built, never started
    FirstStitches,
    SecondStitches,
    CottonToJar,
};

}  // namespace foot

class footCareView : public engine::Layer {
public:
    footCareView();
    ~footCareView() override;
    /// A new scene holding a built treatment; it is opened by name.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the panel-stage routines --------------------------------------------------------------

    void toolsComes(foot::Stage n);
    void toolsGoes(foot::Away n);
    void handAction(foot::Hint n);
    void progressBarComesOut(int mode);
    void ParticleCallTools(int kind);
    void randomSound();
    /// A background burst of one of four files, at random; nothing calls it.
    void callParticleBackground();
    /// A burst of `file` at `at` (design units), design scale, emitting `seconds`, at draw order 100.
    engine::ParticleSystem* burst(const char* file, engine::Vec2 at, float seconds = 0.7f);
    /// The step-done burst with a praise voice, moved to `at` (a point of the scene's space).
    void praiseAt(engine::Vec2 at);
    /// The step-done burst, moved to `at` (a point of the scene's space), without a praise.
    void burstAt(engine::Vec2 at);
    /// "FinalParticle.plist" over the middle of the leg, kept in the burst holder.
    void finalBurst();
    /// "FinalParticleStar_3.plist" at `at` (design units).
    void starBurst(engine::Vec2 at);

    // --- shared words ---------------------------------------------------------------------------

    void stopHint() { panel::stopHint(*hintHand); }
    /// The stage target ring: the first splinter ring, moved onto a stage's target.
    [[nodiscard]] engine::Sprite* stageRing() const { return splinterRing[0]; }
    /// Puts the stage target ring on the design point `where` and shows it.
    void ringOn(engine::Vec2 where);
    /// Opens `view`: placed at (0, 0), a 0.2 s wait, a 0.7 s growth with its sound, a 0.7 s wait and
    /// then `then`.
    void openPopup(engine::Layer& view, std::function<void()> then);
    /// Closes `view`: a 0.2 s wait, a 0.7 s shrink with its sound, a 0.7 s wait and then `then`.
    void closePopup(engine::Layer& view, std::function<void()> then);
    /// A tool placed on its target bounces there: a jump onto `place`, and `pulses` pulses to 1.1
    /// and back, a `rest`, hidden, then `then`.
    void bounceAndHide(engine::Sprite& tool, engine::Vec2 place, float height, engine::Seconds jump,
                       int pulses, engine::Seconds rest, std::function<void()> then);
    /// The rubbing rule's move: the tip probe goes to where `tool` was plus `offset` at scale `k`
    /// (so it trails the tool by one move); then the tool goes to the finger at `p`.
    void rubMove(engine::Sprite& tool, engine::Vec2 p, engine::Vec2 offset, float k);
    /// The clock comes in at (0, 0) with its sound.
    void clockIn();
    /// The clock's tick sounds and the clock pulses.
    void clockStarts();
    /// The long hand's three passes, each stepping the short hand, then the clock stops; `healed`
    /// a second later.
    void clockHands(std::function<void()> healed);
    /// The clock goes back out of sight with its sound, then `then`.
    void clockOut(std::function<void()> then = {});
    /// Loops of tools no longer in the hand, still paused, end: the exit pop-up's No resumes every
    /// paused effect, and only what it paused itself should sound again.
    void quietIdleLoops();

    [[nodiscard]] static int state(const engine::Node& n) { return n.opacity(); }
    [[nodiscard]] static bool touched(const engine::Node& n, engine::Vec2 p) {
        return n.boundingBox().contains(p);
    }
    [[nodiscard]] static bool overlaps(const engine::Node& a, const engine::Node& b) {
        return a.boundingBox().intersects(b.boundingBox());
    }
    [[nodiscard]] static bool pending(const engine::Node& n) { return n.rotation() == foot::Pending; }

    // --- the stretches: touch began (taps and picks of their own), touch moved (drags) ---------

    // vines_and_ice.cpp
    bool dragScissors(engine::Vec2 p);
    bool dragEmptyBag(engine::Vec2 p);
    bool tapIceTray(engine::Vec2 p);
    bool dragIceRing(engine::Vec2 p);
    bool dragFullBag(engine::Vec2 p);
    void cutVine(std::size_t k);
    void trayReady();
    // pimples.cpp
    bool dragInjection(engine::Vec2 p);
    bool tapInjection(engine::Vec2 p);
    bool tapTubeCap(engine::Vec2 p);
    bool dragTube(engine::Vec2 p);
    // splinters_and_blood.cpp
    bool dragPlucker(engine::Vec2 p);
    bool rubCotton(engine::Vec2 p);
    // strips_and_bandage.cpp
    bool pickStrip(engine::Vec2 p);
    bool dragStrip(engine::Vec2 p);
    bool tapDesign(engine::Vec2 p);
    bool dragBandageScissors(engine::Vec2 p);
    // magnifier_and_tissue.cpp
    bool dragMagnifier(engine::Vec2 p);
    bool pickLens(engine::Vec2 p);
    bool dragLens(engine::Vec2 p);
    bool tapGerm(engine::Vec2 p);
    bool rubTissue(engine::Vec2 p);
    void lensCloseUp(int lens);
    // stitching.cpp
    bool dragFirstStitcherThumb(engine::Vec2 p);
    bool dragFirstStitcher(engine::Vec2 p);
    bool dragFirstPlaster(engine::Vec2 p);
    bool dragSecondStitcherThumb(engine::Vec2 p);
    bool dragSecondStitcher(engine::Vec2 p);
    bool dragSecondPlaster(engine::Vec2 p);
    // heel.cpp
    bool tapHeel(engine::Vec2 p);
    bool tapCreamCap(engine::Vec2 p);
    bool dragCottonToJar(engine::Vec2 p);
    bool rubHeelCotton(engine::Vec2 p);
    bool rubHeelTissue(engine::Vec2 p);
    bool tapHeelTubeCap(engine::Vec2 p);
    bool dragHeelTube(engine::Vec2 p);
    void levelFinale();

    // The stages' extras, run as a stage's node arrives or before it moves.
    void showVineMarkers();
    void markersOnFingers();
    void showPimpleRings();
    void tubeCapReady();
    void showSplinterRings();
    void stopCottonStage();
    void ringsOnBlood();
    void ringsOnScratches();
    void ringOnBandage();
    void ringOnWound();
    void ringOnCloseUp();
    void lensesReady();
    void lensesReadySoon();
    void ringOnFirstCut();
    void firstPinRing();
    void ringOnSecondCut();
    void secondPinRing();
    void tapHandOnCreamCap();
    void heelTubeCapReady();
    void stopEmptyBagStage();
    void resetInjection();
    void injectionReady();
    void parkDustbins();
    void icedFingersDone();

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites5 = std::array<engine::Sprite*, 5>;
    using Sprites6 = std::array<engine::Sprite*, 6>;
    using Sprites7 = std::array<engine::Sprite*, 7>;
    using Sprites10 = std::array<engine::Sprite*, 10>;

    // --- nodes -----------------------------------------------------------------------------------

    engine::Sprite* hintHand = nullptr;
    engine::Vec2 touchPoint;
    engine::Sprite* background = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* mainToolPanel = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::Sprite* tipProbe = nullptr;
    engine::Sprite* lensZone = nullptr;
    engine::Sprite* secondHintHand = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* leg = nullptr;
    engine::Sprite* scissorsThumb = nullptr;
    engine::Sprite* scissors = nullptr;
    Sprites4 vine{};
    Sprites4 vineMarker{};
    Sprites4 vineZone{};
    engine::Sprite* iceBackdrop = nullptr;
    engine::Sprite* iceTray = nullptr;
    Sprites6 trayIce{};
    Sprites6 bagIce{};
    engine::Sprite* iceTable = nullptr;
    engine::Sprite* iceBagBack = nullptr;
    engine::Sprite* iceBagFront = nullptr;
    engine::Sprite* iceRingThumb = nullptr;
    engine::Sprite* stage2IceBag = nullptr;
    Sprites2 redFinger{};
    engine::Sprite* injection = nullptr;
    Sprites4 pimpleDark{};
    Sprites4 pimple{};
    Sprites4 pimpleRing{};
    engine::Sprite* tubeBack = nullptr;
    engine::Sprite* tube = nullptr;
    engine::Sprite* tubeCap = nullptr;
    Sprites4 pimpleCream{};
    Sprites7 splinter{};
    Sprites7 pluckedSplinter{};
    Sprites7 binSplinter{};
    engine::Sprite* pluckerThumb = nullptr;
    engine::Sprite* plucker = nullptr;
    engine::Sprite* pluckerBack = nullptr;
    engine::Sprite* pluckerZone = nullptr;
    engine::Sprite* dustbinFront = nullptr;
    engine::Sprite* dustbinBack = nullptr;
    Sprites7 splinterRing{};
    engine::Sprite* cottonThumb = nullptr;
    engine::Sprite* cotton = nullptr;
    Sprites6 blood{};
    Sprites5 bandageThumb{};
    engine::Sprite* firstStrip = nullptr;  ///< strip 1, which arrives with its stage
    Sprites10 bandageDesign{};
    Sprites5 scratch{};
    engine::Sprite* designBackdrop = nullptr;
    engine::Sprite* designCard = nullptr;
    engine::Sprite* scissorsThumb2 = nullptr;
    engine::Sprite* scissors2 = nullptr;
    engine::Sprite* whiteBandage = nullptr;
    engine::Sprite* cutBandage1 = nullptr;
    engine::Sprite* cutBandage2 = nullptr;
    engine::Sprite* magnifierThumb = nullptr;
    engine::Sprite* magnifierFrame = nullptr;
    Sprites3 lensThumb{};
    Sprites3 lensHome{};
    // The three lenses by name, as their stage moves them.
    engine::Sprite* lens1 = nullptr;
    engine::Sprite* lens2 = nullptr;
    engine::Sprite* lens3 = nullptr;
    engine::Sprite* magnifierPopupPanel = nullptr;
    engine::Sprite* bigLeg = nullptr;
    engine::Sprite* closeUpBackground = nullptr;
    engine::Sprite* mediumLeg = nullptr;
    engine::Sprite* smallLeg = nullptr;
    Sprites7 germ{};
    Sprites7 germTwin{};
    engine::Sprite* tissueThumb = nullptr;
    engine::Sprite* tissue = nullptr;
    engine::Sprite* tissueDust = nullptr;
    engine::Sprite* stitcherThumbA = nullptr;
    engine::Sprite* stitchLeg1 = nullptr;
    engine::Sprite* stitchBackdrop1 = nullptr;
    Sprites2 legCut{};
    engine::Sprite* stitchPopupPanel1 = nullptr;
    engine::Sprite* stitcherThumbB = nullptr;
    engine::Sprite* stitcher1 = nullptr;
    Sprites10 stitchPin1{};
    engine::Sprite* pinRing1 = nullptr;
    engine::Sprite* plasterThumb1 = nullptr;
    engine::Sprite* plaster1 = nullptr;
    engine::Sprite* clockFace = nullptr;
    engine::Sprite* clockCentre = nullptr;
    engine::Sprite* clockHand1 = nullptr;
    engine::Sprite* clockHand2 = nullptr;
    engine::Sprite* stitcherThumbC = nullptr;
    engine::Sprite* stitchLeg2 = nullptr;
    engine::Sprite* stitchBackdrop2 = nullptr;
    Sprites10 stitchPin2{};
    engine::Sprite* pinRing2 = nullptr;
    engine::Sprite* stitchPopupPanel2 = nullptr;
    engine::Sprite* stitcherThumbD = nullptr;
    engine::Sprite* stitcher2 = nullptr;
    engine::Sprite* plasterThumb2 = nullptr;
    engine::Sprite* plaster2 = nullptr;
    engine::Sprite* heelBackdrop = nullptr;
    engine::Sprite* heelCard = nullptr;
    engine::Sprite* heelDirt = nullptr;
    engine::Sprite* heel = nullptr;
    engine::Sprite* heelCream = nullptr;
    engine::Sprite* heelCotton = nullptr;
    engine::Sprite* heelPopupPanel = nullptr;
    engine::Sprite* heelTissueThumb = nullptr;
    engine::Sprite* heelTissue = nullptr;
    engine::Sprite* heelTubeBack = nullptr;
    engine::Sprite* heelTube = nullptr;
    engine::Sprite* heelTubeCap = nullptr;
    Sprites2 heelCreamSpot{};
    Sprites2 heelRing{};
    engine::Sprite* legShadow = nullptr;
    Sprites4 pimpleTapHint{};
    engine::Sprite* stage23IceBag = nullptr;
    engine::Sprite* heelCreamCap = nullptr;
    engine::Layer* icePopup = nullptr;
    engine::Layer* designPopup = nullptr;
    engine::Layer* magnifierPopup = nullptr;
    engine::Layer* firstStitchPopup = nullptr;
    engine::Layer* secondStitchPopup = nullptr;
    engine::Layer* clockLayer = nullptr;
    engine::Layer* heelPopup = nullptr;
    engine::ProgressBar* bar = nullptr;

    // --- plain values ----------------------------------------------------------------------------

    int injectionFrame = 1;
    int injectionTaps = 0;
    int injectionPimple = 0;
    int fifthStripTilted = 0;
    int firstStitchPin = 1;
    int secondStitchPin = 1;
    std::uint32_t stitchLoopId = 0;
    int tissuesUsedUp = 0;
    float pimpleScale = 1.0f;
    float darkPimpleScale = 0.0f;
    int heelCreamDone = 0;
    int iceTrayTaps = 0;
    int vinesCut = 0;
    int icedFingers = 0;
    int pimplesInjected = 0;
    int creamsApplied = 0;
    int splinterIndex = 0;
    int splintersPlucked = 0;
    int pluckFinished = 0;
    std::uint32_t cottonLoopId = 0;
    int bloodCleared = 0;
    int stripPicked = 1;
    int stripsPlaced = 0;
    int stripToDress = 0;
    int designCount = 1;
    int designChosen = 0;
    int designHintShown = 0;
    int heelTubePhase = 0;
    int lensChosen = 1;
    int germsTapped = 0;
    int lensHintsShown = 0;
    std::uint32_t tissueLoopId = 0;
    int tissueState = 0;
    std::uint32_t clockLoopId = 0;
    int heelTissueDone = 0;
    int healingStarted = 0;
    int designBusy = 0;
    /// 1 from a vine cut's start to the stage's end: the stage ends once.
    int vineStageEnded = 0;
    /// 1 from a lens's drop to its close-up's result: no other lens is taken meanwhile.
    int lensBusy = 0;
    panel::ToolBursts toolBursts;  ///< `particle1` to `particle4`
    engine::ParticleSystem* finaleParticle = nullptr;
    engine::ParticleSystem* injectionParticle = nullptr;
    engine::ParticleSystem* burstHolder = nullptr;
    /// The design factors of the window the scene was built for.
    DesignUnits units;

private:
    void buildStage();
    // The pop-ups, each built where it lies in the drawing order.
    void buildIcePopup();
    void buildDesignPopup();
    void buildMagnifierPopup();
    void buildFirstStitchPopup();
    void buildSecondStitchPopup();
    void buildHeelPopup();
    void buildClockLayer();
    void buildTail();
    bool cornerButtons(engine::Vec2 p);
    [[nodiscard]] engine::Vec2 inView(engine::Vec2 p) const;
    void takeTouch(engine::Vec2 p);
    void dragTools(engine::Vec2 p);
    void liftAt(engine::Vec2 p);

    ToolReturns returns_;
    steps::Rows<footCareView> rows_;
    panel::StageRows<footCareView, foot::Stage, foot::Hint, foot::Away> stages_;
    steps::StepKit<footCareView> kit_{
        *this,
        panel::stageWiring<footCareView>(&footCareView::returns_, &footCareView::stopHint, true, nullptr,
                                         {.stopsOldLoop = true, .landingEase = engine::Ease::BackInOut})};
    TouchRoute<footCareView> route_{*this,
                                    kit_,
                                    {.cornerButtons = &footCareView::cornerButtons,
                                     .begin = &footCareView::takeTouch,
                                     .drag = &footCareView::dragTools,
                                     .releaseAt = &footCareView::liftAt}};
};

}  // namespace game
