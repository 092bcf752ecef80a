#pragma once
// Level 1, the hand surgery: the scene that the story intro and the level-end screen open by
// number 1. A step code drives the treatment; each tool has a thumbnail on the tool panel and a
// tool in use that follows the finger.
//
// Everything the treatment will show is built at creation, hidden, parked or at scale 0, and is
// never removed: the steps show, move, fade and park what they need. Series are arrays whose
// entry 0 is the item the treatment calls 1.

#include <string_view>
#include <utility>
#include <vector>

#include "scenes/common/healing_clock.h"
#include "scenes/common/treatment_scene.h"

namespace game {

/// The step code's values: the waiting value of each step (its thumbnail or target may be
/// touched), and the done values whose burst `Etc_Method` knows. A waiting value plus 1 is the
/// step's in-hand value.
enum class Step : int {
    // The front of the hand.
    FirstCut = 0,
    FirstCutDone = 2,
    SecondCut = 3,
    SecondCutDone = 5,
    GlassShards = 6,
    FrontStones = 10,
    FrontDust = 14,
    FrontBlood = 17,
    FrontCreamTube = 20,
    FrontCreamRub = 24,
    BandAid1 = 2700,
    Chooser1 = 27,
    Chooser1Done = 28,
    BandAid2 = 2900,  // also the ice bag's tap, after the fourth band-aid's clock
    Chooser2 = 2903,
    BandAid3 = 2905,
    Chooser3 = 2908,
    BandAid4 = 29010,
    Chooser4 = 29013,
    IceBag = 2900,
    IcePopupOpens = 3065,
    IceTray = 3066,
    IceTrayFull = 3068,
    IceRing = 3069,
    IceOnFingers = 29,
    Injection = 33,
    StoneWoundTap = 37,
    PopupStone1 = 39,
    PopupStone2 = 41,
    PopupStone3 = 43,
    PopupStone4 = 45,
    PopupStone5 = 47,
    PopupStoneOut = 48,
    StoneWoundCream = 49,
    StoneWoundChooser = 52,
    XRay = 54,
    Cutter = 59,
    CutterDone = 61,
    FingerPart1 = 62,
    FingerPart2 = 65,
    FingerTap = 68,
    BoneTap = 70,
    Plate = 72,
    PlateDone = 74,
    Magnifier = 75,
    Lens1 = 78,
    Lens2 = 81,
    Lens3 = 84,
    LaserMark = 87,
    GermJoin = 90,
    GermsJoined = 91,
    LaserGerms = 92,
    LaserGermsDone = 94,
    CloseTap = 905,
    StapleGun = 95,
    Stapling = 98,
    StaplingDone = 100,
    FingerTape = 101,
    FingerTapeDone = 103,
    TapeChooser = 104,
    // The back of the hand.
    BackGlass = 106,
    BackStones = 110,
    BackDust = 114,
    BackBlood = 117,
    BackCream = 120,
    BackBandAid1 = 1240,
    BackChooser1 = 1243,
    BackBandAid2 = 1245,
    BackChooser2 = 1248,
    BackBandAid3 = 1250,
    BackChooser3 = 1253,
    BackBandAid4 = 1255,
    BackChooser4 = 1258,
    BackMagnifier = 126,
    NailDirt = 129,
    NailDirtDone = 131,
    ExtraParts = 132,
    NailCutter = 136,
    End = 139,
};

class Hand_Surgery : public engine::Layer {
public:
    Hand_Surgery();
    ~Hand_Surgery() override;
    /// A new scene holding a built hand surgery; the scene table calls it for level 1.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed (and not swallowed): corner buttons first, then the due step.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done goes home.
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    /// The hint hand: 1 drag hint, 2 tap hint, 100 stop; other values do nothing.
    void GenRightPointer_Method(int mode);
    /// Runs `GenRightPointer_Method(mode)` after `wait`, unless a pick-up or another hint comes first.
    void hintAfter(engine::Seconds wait, int mode);
    /// The drag hint once more, from where the last step left it: a tool let go comes back to it.
    void replayDragHint();
    /// A step's hint row after `wait`: a drag or a tap of the hint hand.
    void showHint(const steps::HintRow& row, engine::Seconds wait);
    /// One praise voice at random.
    void rendomsound();
    /// The one-line sound timers.
    void ToolCome_Sound();
    void ToolBack_Sound();
    void Scissor_Sound();
    void Cut_Sound();
    void Cream_Sound();
    void Laser_Sound();
    void Injection_Sound();
    void NailCut_Sound();
    void Touchwood_Sound();
    void Oven_Timer_Sound();
    void Oven_Done_Sound();

    /// The burst of the step the step code names, and the next tool's sounds.
    void Etc_Method();
    /// The level finale: a full-screen shower with a cheer.
    void View_End_Method();
    /// The full-screen shower alone.
    void FullScreenParticle_Method();
    /// The close-up germs pulse for ever.
    void Germs_Scale();
    /// One of the thirty bursts at single items, by its timer's name ("Plucker1_Particle" to
    /// "Chamdi2_Particle"); false for a name that is not one of them.
    bool itemBurst(std::string_view timer);

    /// Runs the healing clock: shown from 3.5 s for 8 s, ticking, done at 11.5 s.
    void runHealingClock();
    /// Schedules one of the scene's timers by name (a sound timer, a burst, `Etc_Method`, ...)
    /// once after `wait`; false for an unknown name.
    bool scheduleTimer(std::string_view name, engine::Seconds wait);
    /// The same with a plan of its own: counted, repeating or once.
    bool scheduleTimer(std::string_view name, engine::TimerPlan plan);

    // --- the treatment: one stretch a file -----------------------------------------------------

    /// The due step's pick-up or tap, after the corner buttons; `p` is in the layer's space.
    void beginStep(engine::Vec2 p);
    /// The held tool follows the finger and works on what its tip meets.
    void dragStep(engine::Vec2 p);
    /// A tool let go before its job was done flies home and waits again.
    void releaseTool();
    /// The arrival row of `next`: its tools and rings come, its hint and its waiting code follow.
    /// Every step that comes next has one; a step without one is a mistake in the table.
    void arrive(Step next);
    /// Notes where every tool rests on the panel, the home a released tool flies back to.
    void noteRestingPlaces();
    /// The tool's resting place, or its position when none was noted.
    [[nodiscard]] engine::Vec2 restingPlace(const engine::Node& tool) const;

    /// The scissors' two cuts through the old bandage; true when the move hit.
    bool cutFirst(engine::Vec2 p);
    bool cutSecond(engine::Vec2 p);
    /// The tweezers on the glass shards and on the stones; true when the move took one.
    bool pluckGlass(engine::Vec2 p);
    bool pluckStones(engine::Vec2 p);

    /// The tissue on the dust, the cotton on the blood and the cotton rubbing the cream in: the
    /// tool rubs whatever its tip meets, and the move goes on (always false).
    bool rubDust(engine::Vec2 p);
    bool rubBlood(engine::Vec2 p);
    bool rubCream(engine::Vec2 p);
    /// Each rubbing job's cleared and end checks, run on every move whatever the step code.
    bool checkDust(engine::Vec2 p);
    bool checkBlood(engine::Vec2 p);
    bool checkCream(engine::Vec2 p);
    /// The cream tube on the four cuts; true when the move put cream on one.
    bool creamCuts(engine::Vec2 p);

    // --- band-aids, ice bag, injection and the stone wound ---------------------------------------

    /// The due band-aid onto its wound; true when the move placed it.
    bool placeBandAid(engine::Vec2 p);
    /// A pattern of the band-aids' chooser for the plaster just placed; true when one was taken.
    bool chooseBandAidDesign(engine::Vec2 p);
    /// The filled ice bag on the panel opens the ice pop-up; true when it was touched.
    bool openIceBag(engine::Vec2 p);
    /// A tap on the tray throws one cube into the bag; true when the tray was touched.
    bool tapIceTray(engine::Vec2 p);
    /// The ring onto the full bag closes it and the pop-up; true when the move reached the bag.
    bool dropIceRing(engine::Vec2 p);
    /// The bag on a swollen finger; true when the move reached a finger.
    bool coolFingers(engine::Vec2 p);
    /// The syringe on an injection spot; true when the move reached a spot.
    bool inject(engine::Vec2 p);
    /// A tap on the wound with the stone opens the stone pop-up; true when it was touched.
    bool openStonePopup(engine::Vec2 p);
    /// A tap on the pop-up's stone moves it on, and the fifth takes it out; true when touched.
    bool tapPopupStone(engine::Vec2 p);
    /// The tube's cream on the wound the stone left; true when the move reached it.
    bool creamStoneWound(engine::Vec2 p);
    /// A pattern of the stone wound's chooser for its plaster; true when one was taken.
    bool chooseStoneWoundDesign(engine::Vec2 p);
    /// The broken finger: the x-ray, the cutter, the two finger parts and the plate; true when
    /// the move hit. The taps on the opened finger and the one that closes it; true when taken.
    bool xrayFinger(engine::Vec2 p);
    bool cutFinger(engine::Vec2 p);
    bool setFingerPart1(engine::Vec2 p);
    bool setFingerPart2(engine::Vec2 p);
    bool fixPlate(engine::Vec2 p);
    bool tapFinger(engine::Vec2 p);
    bool tapBone(engine::Vec2 p);
    bool tapToClose(engine::Vec2 p);
    /// The close-up: the magnifier, the three lenses and the laser on the fifth germ; true when
    /// the move hit.
    bool placeMagnifier(engine::Vec2 p);
    bool placeLens1(engine::Vec2 p);
    bool placeLens2(engine::Vec2 p);
    bool placeLens3(engine::Vec2 p);
    bool laserFirstGerm(engine::Vec2 p);
    /// The laser pop-up's germs: a held germ end follows the finger and joins its other end; the
    /// pop-up closes once all three are joined. Runs on every move; never ends the move.
    bool dragGerms(engine::Vec2 p);
    /// A touch on a free germ end takes the nearest one it holds; true when one was taken.
    bool takeGermEnd(engine::Vec2 p);
    /// A held germ end let go before it was joined goes back to where it was made.
    void releaseGermEnds();
    /// The laser on the four close-up germs; true when the move burnt one.
    bool laserGerms(engine::Vec2 p);
    /// Once all four are burnt the close-up closes. Runs on every move; never ends the move.
    bool closeLaser(engine::Vec2 p);
    /// The staple gun onto the cut and the stapling along it; true when the move hit.
    bool placeGun(engine::Vec2 p);
    bool staple(engine::Vec2 p);
    /// Once all ten marks are stapled the gun goes home. Runs on every move; never ends the move.
    bool closeStaples(engine::Vec2 p);
    /// The finger tape onto the finger; true when the move hit.
    bool placeTape(engine::Vec2 p);
    /// A tap on one of the tape chooser's designs dresses the tape, the finger heals and the hand
    /// turns over; true when a design was taken.
    bool chooseTape(engine::Vec2 p);

    // The back of the hand, from the turn to the level's end.
    /// The tweezers on the back glass and the back stones; true when the move took one.
    bool pluckBackGlass(engine::Vec2 p);
    bool pluckBackStones(engine::Vec2 p);
    /// The tissue on the back dust, the cotton on the back blood, the tissue on the nail dirt:
    /// rubs never end a move.
    bool rubBackDust(engine::Vec2 p);
    bool rubBackBlood(engine::Vec2 p);
    bool rubNailDirt(engine::Vec2 p);
    /// The tube on the four back wounds; true when the move creamed one.
    bool creamBackWounds(engine::Vec2 p);
    /// Back band-aid 1 to 4 onto its wound; true on the drop.
    bool dropBackBandAid1(engine::Vec2 p);
    bool dropBackBandAid2(engine::Vec2 p);
    bool dropBackBandAid3(engine::Vec2 p);
    bool dropBackBandAid4(engine::Vec2 p);
    /// A design tapped in the back chooser dresses the plaster just placed; true when one was.
    bool chooseBackDesign(engine::Vec2 p);
    /// The magnifier onto the back nail opens the nail pop-up; true on the hit.
    bool magnifyNail(engine::Vec2 p);
    /// The cutter on the two extra parts; true when the move cut one.
    bool cutExtraParts(engine::Vec2 p);
    /// The nail cutter trims the nail and the level ends; true on the hit.
    bool trimNail(engine::Vec2 p);
    /// The cleared and end checks of the back dust, the back blood and the nail dirt, run on every
    /// move whatever the step code (always false).
    bool checkBackDust(engine::Vec2 p);
    bool checkBackBlood(engine::Vec2 p);
    bool checkNailDirt(engine::Vec2 p);

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites5 = std::array<engine::Sprite*, 5>;
    using Sprites6 = std::array<engine::Sprite*, 6>;
    using Sprites7 = std::array<engine::Sprite*, 7>;
    using Sprites10 = std::array<engine::Sprite*, 10>;

    // --- state --------------------------------------------------------------------------------

    int stepCode = code(Step::FirstCut);
    engine::Vec2 toolHome;
    engine::Vec2 hintStart;
    engine::Vec2 hintEnd;
    engine::Vec2 hintTap;
    int trayTaps = 0;
    std::array<int, 4> glassDone{};
    std::array<int, 4> stoneDone{};
    std::array<int, 4> creamDone{};
    std::array<int, 2> iceSpotDone{};
    std::array<int, 2> injectionDone{};
    std::array<int, 3> germStateA{};
    std::array<int, 3> germStateB{};
    std::array<int, 4> laserGermDone{};
    std::array<int, 4> backGlassDone{};
    std::array<int, 4> backStoneDone{};
    std::array<int, 4> backCreamDone{};
    std::array<int, 2> extraPartDone{};
    /// Front band-aids laid on their wounds: 2900 means band-aid 2 until it lies on its wound,
    /// then the ice bag.
    std::array<bool, 4> bandAidOnWound{};
    std::uint32_t tissueLoopId = 0;
    std::uint32_t cottonLoopId = 0;
    std::uint32_t creamRubLoopId = 0;
    std::uint32_t backTissueLoopId = 0;
    std::uint32_t backCottonLoopId = 0;
    std::uint32_t nailDustLoopId = 0;
    std::uint32_t staplerLoopId = 0;
    std::array<std::uint32_t, 3> germLoopIds{};
    /// The design factors of the window the scene was built for.
    DesignUnits units;

    // --- the hand and its x-ray window -------------------------------------------------------

    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* xrayImage = nullptr;
    engine::Sprite* handSprite = nullptr;
    engine::ClippingNode* xrayClip = nullptr;
    engine::ClippingNode* xrayInnerClip = nullptr;
    engine::Node* xrayStencil = nullptr;

    // --- stage art and treatment items ----------------------------------------------------------

    Sprites2 iceFingers{};
    Sprites2 iceFingerReds{};
    engine::ParticleSystem* iceParticle1 = nullptr;
    engine::ParticleSystem* iceParticle2 = nullptr;
    engine::Sprite* backSideView = nullptr;
    Sprites5 backNails{};
    Sprites5 cutNails{};
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* stoneWound = nullptr;
    Sprites2 stoneWoundCreams{};
    engine::Sprite* stoneInHand = nullptr;
    Sprites10 stoneWoundPlasters{};
    Sprites2 injectionSpots{};
    Sprites4 bandaidWounds{};
    std::array<Sprites10, 4> plasterSets{};  // plasterSet1 to plasterSet4
    Sprites4 woundCuts{};
    Sprites4 backWoundCuts{};
    Sprites4 creamBlobs{};
    Sprites4 backCreamBlobs{};
    std::array<Sprites10, 4> backPlasterSets{};  // backPlasterSet1 to backPlasterSet4
    Sprites4 bloodStains{};
    Sprites4 backBloodStains{};
    Sprites7 dustSpots{};
    Sprites7 backDustSpots{};
    Sprites4 stones{};
    Sprites4 backStones{};
    Sprites4 glassShards{};
    Sprites4 backGlassShards{};
    Sprites6 oldBandage{};

    // --- close-up pop-ups ------------------------------------------------------------------------

    engine::Sprite* popupBackdrop = nullptr;
    engine::Sprite* fingerPopup = nullptr;
    engine::ProgressBar* fingerCutReveal = nullptr;
    engine::Sprite* openCutBelow = nullptr;
    Sprites3 fingerBones{};
    engine::Sprite* openCutAbove = nullptr;
    Sprites10 stitches{};
    Sprites5 fingerTapes{};
    engine::Layer* nailPopup = nullptr;
    engine::Sprite* nailPopupBg = nullptr;
    Sprites2 bigNails{};
    engine::Sprite* nailDust = nullptr;
    Sprites2 extraParts{};
    engine::Sprite* laserBackdrop = nullptr;
    Sprites3 zoomViews{};
    Sprites5 closeupGerms{};
    engine::Sprite* magnifierInUse = nullptr;

    // --- target markers ------------------------------------------------------------------------

    Sprites4 backBandaidRings{};
    Sprites4 bandaidRings{};
    Sprites2 extraPartRings{};
    Sprites4 backCreamRings{};
    Sprites4 backBloodPointers{};
    Sprites7 backDustPointers{};
    Sprites4 backGlassRings{};
    Sprites4 backStoneRings{};
    engine::Sprite* stoneWoundRing = nullptr;
    Sprites2 injectionRings{};
    Sprites2 iceRings{};
    Sprites2 bandageRings{};
    Sprites4 glassRings{};
    Sprites4 stoneRings{};
    Sprites7 dustPointers{};
    Sprites4 bloodPointers{};
    Sprites4 creamRings{};
    Sprites4 creamRubPointers{};
    engine::Sprite* xrayRing = nullptr;
    Sprites2 fingerPartRings{};
    Sprites5 germRings{};
    engine::Sprite* stapleRing = nullptr;
    engine::Sprite* nailRing = nullptr;
    engine::Sprite* nailPopupRing = nullptr;
    engine::Sprite* iceTrayRing = nullptr;

    // --- tool panel, thumbnails and tools in use ---------------------------------------------------

    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* scissorsThumb = nullptr;
    engine::Sprite* tweezersThumb = nullptr;
    engine::Sprite* tissueThumb = nullptr;
    engine::Sprite* creamTubeThumb = nullptr;
    engine::Sprite* creamCottonThumb = nullptr;
    engine::Sprite* filledBagThumb = nullptr;
    engine::Sprite* injectionThumb = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* plateThumb = nullptr;
    engine::Sprite* magnifierThumb = nullptr;
    engine::Sprite* laserThumb = nullptr;
    engine::Sprite* stapleGunThumb = nullptr;
    engine::Sprite* fingerTapeThumb = nullptr;
    engine::Sprite* backTweezersThumb = nullptr;
    engine::Sprite* backTissueThumb = nullptr;
    engine::Sprite* backCreamTubeThumb = nullptr;
    engine::Sprite* backMagnifierThumb = nullptr;
    engine::Sprite* dustTissueThumb = nullptr;
    engine::Sprite* extraPartsCutterThumb = nullptr;
    Sprites4 frontBandAids{};
    Sprites4 backBandAids{};

    Sprites2 scissorsUse{};
    Sprites2 tweezersUse{};
    engine::Sprite* tissueUse = nullptr;
    Sprites3 cottonUse{};
    engine::Sprite* creamTubeUse = nullptr;
    engine::Sprite* creamCottonUse = nullptr;
    Sprites4 injectionUse{};
    engine::Sprite* xrayMachine = nullptr;
    engine::Sprite* cutterUse = nullptr;
    Sprites2 fingerPartUse{};
    engine::Sprite* plateUse = nullptr;
    engine::Sprite* magnifierUse = nullptr;
    Sprites3 lensThumbs{};
    engine::Sprite* laserBeam = nullptr;
    engine::Sprite* laserUse = nullptr;
    Sprites2 stapleGunUse{};
    engine::Sprite* fingerTapeUse = nullptr;
    Sprites2 backTweezersUse{};
    engine::Sprite* backTissueUse = nullptr;
    Sprites3 backCottonUse{};
    engine::Sprite* backCreamTubeUse = nullptr;
    engine::Sprite* backMagnifierUse = nullptr;
    engine::Sprite* dustTissueUse = nullptr;
    engine::Sprite* extraPartsCutterUse = nullptr;
    Sprites2 nailCutter{};

    // --- tip probes, drop zones and tap zones (invisible) ---------------------------------------

    engine::Sprite* scissorsTip = nullptr;
    engine::Sprite* glassTweezersTip = nullptr;
    engine::Sprite* stoneTweezersTip = nullptr;
    engine::Sprite* tissueTip = nullptr;
    engine::Sprite* cottonTip = nullptr;
    engine::Sprite* creamTubeTip = nullptr;
    engine::Sprite* creamCottonTip = nullptr;
    engine::Sprite* injectionTip = nullptr;
    engine::Sprite* stoneWoundCreamTip = nullptr;
    Sprites2 xrayZone{};
    engine::Sprite* cutterTip = nullptr;
    engine::Sprite* fingerPartTip = nullptr;
    Sprites2 plateZone{};
    engine::Sprite* laserTip = nullptr;
    engine::Sprite* stapleGunTip = nullptr;
    Sprites2 fingerTapeZone{};
    engine::Sprite* backGlassTweezersTip = nullptr;
    engine::Sprite* backStoneTweezersTip = nullptr;
    engine::Sprite* backTissueTip = nullptr;
    engine::Sprite* backCottonTip = nullptr;
    engine::Sprite* backCreamTubeTip = nullptr;
    engine::Sprite* dustTissueTip = nullptr;
    engine::Sprite* extraPartsCutterTip = nullptr;
    engine::Sprite* nailCutterTip = nullptr;
    engine::Sprite* magnifierZone = nullptr;
    Sprites3 lensZones{};
    engine::Sprite* tapZone68 = nullptr;
    engine::Sprite* tapZone905 = nullptr;
    Sprites3 germSpots{};
    Sprites3 germSpots2{};

    // --- pop-up views ----------------------------------------------------------------------------

    engine::Layer* iceBagLayer = nullptr;
    engine::Sprite* iceBackdrop = nullptr;
    engine::Sprite* iceTable = nullptr;
    engine::Sprite* iceTray = nullptr;
    engine::Sprite* iceBag = nullptr;
    Sprites6 iceCubes{};
    engine::Sprite* ringThumb = nullptr;
    std::array<engine::Vec2, 6> iceSpots{};
    std::array<engine::Vec2, 6> traySpots{};
    engine::Sprite* flyingCube = nullptr;

    engine::Sprite* frontChooserBackdrop = nullptr;
    engine::Sprite* frontChooserPanel = nullptr;
    Sprites10 frontChooserDesigns{};
    engine::Sprite* backChooserBackdrop = nullptr;
    engine::Sprite* backChooserPanel = nullptr;
    Sprites10 backChooserDesigns{};
    engine::Sprite* woundChooserPanel = nullptr;
    Sprites10 woundChooserDesigns{};

    engine::Layer* stoneLayer = nullptr;
    engine::Sprite* stonePopupBg = nullptr;
    engine::Sprite* stonePopupStone = nullptr;

    engine::Layer* laserLayer = nullptr;
    engine::Sprite* laserPopupBg = nullptr;
    engine::Sprite* laserPopupBg2 = nullptr;
    Sprites3 blueGerms{};
    Sprites3 blueGermsB{};

    engine::Sprite* tapeChooserPanel = nullptr;
    Sprites5 tapeDesigns{};

    HealingClock clock;

    // --- bars, hint hand, bursts -------------------------------------------------------------

    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* dustPatchBar = nullptr;
    engine::ProgressBar* cottonBar = nullptr;
    engine::ProgressBar* backTissueBar = nullptr;
    engine::ProgressBar* tissueBar = nullptr;
    engine::ProgressBar* backCottonBar = nullptr;
    engine::ProgressBar* creamRubBar = nullptr;
    engine::Sprite* hintHand = nullptr;
    HintHand hint;
    engine::ParticleSystem* burstParticle = nullptr;

    // --- tools on their way home -----------------------------------------------------------------

    ToolReturns toolReturns;
    steps::RestingPlaces restingPlaces;

    // --- the steps' rows and their dispatcher ------------------------------------------------------

    /// Every step's rows, the stretches in playing order; built once the nodes exist.
    steps::Rows<Hand_Surgery> table;
    /// A touch that the exit pop-up let go of is ignored to its end.
    steps::StepKit<Hand_Surgery> kit{*this,
                                     {.code = &Hand_Surgery::stepCode,
                                      .home = &Hand_Surgery::toolHome,
                                      .returns = &Hand_Surgery::toolReturns,
                                      .hint = &Hand_Surgery::hint,
                                      .pickSound = "button_touch123.mp3",
                                      .restingPlace = &Hand_Surgery::restingPlace,
                                      .replayHint = &Hand_Surgery::replayDragHint,
                                      .showHint = &Hand_Surgery::showHint,
                                      .lockTouch = true}};

private:
    // One part of the set-up each, in the order the creation runs them; a pop-up of one stretch
    // alone is built in that stretch's file.
    void buildXrayWindow();
    void buildStage();
    void buildFrontItems();
    void buildStoneWound();
    void buildBandAidWounds();
    void buildCutsAndCreams();
    void buildDirt();
    void buildOldBandage();
    void buildFingerPopup();  // in xray_and_finger.cpp, with its stretch
    void buildNailPopup();    // in back_and_nail.cpp, with its stretch
    void buildMarkers();
    void buildLaserCloseup();  // in laser_and_germs.cpp, with its stretch
    void buildToolPanel();
    void buildToolsInUse();
    void buildCleaningToolsInUse();
    void buildFingerToolsInUse();
    void buildBackToolsInUse();
    void buildProbes();
    void buildIcePopup();  // in ice_and_injection.cpp, with its stretch
    void buildChoosers();
    void buildStoneAndLaserPopups();
    void buildTapeChooserAndClock();
    void buildBars();
    void buildHintHand();
    void listen();

    // The corner buttons, tested first on every touch; true when the exit pop-up opened.
    bool cornerButtons(engine::Vec2 p);

    // Every touch: the corner buttons, then the step; a touch that opened the exit pop-up lets go.
    TouchRoute<Hand_Surgery> route{*this,
                                   kit,
                                   {.cornerButtons = &Hand_Surgery::cornerButtons,
                                    .begin = &Hand_Surgery::beginStep,
                                    .drag = &Hand_Surgery::dragStep,
                                    .release = &Hand_Surgery::releaseTool}};
};

}  // namespace game
