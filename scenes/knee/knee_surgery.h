#pragma once
// Level 7, the knee surgery of the patient with a bleeding, broken leg: the scene that the story
// intro and the level-end screen open by number 7. A step code drives the treatment; each tool has
// a thumbnail on the tool panel (or is its own) and a tool in use that follows the finger. A touch
// lock guards every pick-up and scripted moment: while it is set, a touch reaches only the corner
// buttons, and the `touch_manage` timer opens it again.
//
// Everything the treatment shows is built at creation, hidden, parked, at scale 0 or below the
// screen, and is never removed. Series are arrays whose entry 0 is the item the treatment calls 1.
//
// One file holds one stretch of the treatment: its nodes' rows (pick-ups, drags, fly-backs) and the
// handlers they name, declared below; step_table.cpp joins the stretches in playing order. The
// scene never listens to keys.

#include <string_view>

#include "scenes/common/treatment_scene.h"
#include "scenes/common/xray_window.h"

namespace game {

/// The step code's values. A waiting value lets its tool be touched; its in-hand value (one more)
/// lets the tool follow the finger; a busy value runs the step's animation and no block answers it.
enum class KneeStep : int {
    // Debris, stones, cracks and the iodine dip.
    Debris = 0,
    DebrisInHand = 1,
    StoneTaken = 2,
    Stones = 3,
    StonesInHand = 4,
    DebrisTaken = 5,
    Cracks = 6,
    CracksInHand = 7,
    Dip = 8,
    DipInHand = 9,
    LastCracks = 10,
    LastCracksInHand = 11,
    // The cover picker, the x-ray, the gel, the marker and the cutter.
    Covers = 12,
    Xray = 13,
    XrayInHand = 14,
    Gel = 15,
    GelInHand = 16,
    Marker = 17,
    MarkerInHand = 18,
    Cutter = 19,
    CutterInHand = 20,
    // The openers, the flap, the bone saw, plates and screws.
    FirstOpener = 21,
    FirstOpenerInHand = 22,
    SecondOpener = 23,
    SecondOpenerInHand = 24,
    OpenerTap = 25,
    FlapScissors = 28,
    FlapScissorsInHand = 29,
    Saw = 30,
    SawInHand = 31,
    Sawing = 32,
    PlateA = 33,
    PlateAInHand = 34,
    FirstPairB = 35,
    FirstPairBInHand = 36,
    FirstPairBLaid = 37,
    FirstDriver = 38,
    FirstDriverInHand = 39,
    PlateC = 40,
    PlateCInHand = 41,
    SecondPairB = 42,
    SecondPairBInHand = 43,
    SecondPairBLaid = 44,
    SecondDriver = 45,
    SecondDriverInHand = 46,
    FlapClosing = 47,
    FlapClosingInHand = 48,
    // Closing, plaster, calendar and the finale.
    Retractor = 53,
    Stapler = 56,
    StaplerInHand = 57,
    Roll = 58,
    RollInHand = 59,
    RollTaps = 60,
    PlasterScissors = 64,
    PlasterScissorsInHand = 65,
    Finished = 66,
};

class KneeSurgery : public engine::Layer {
public:
    KneeSurgery();
    ~KneeSurgery() override;
    /// A new scene holding a built knee surgery; the scene table calls it for level 7.
    static std::unique_ptr<engine::Scene> createScene();
    /// Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed: corner buttons first, then, unless the touch lock is set, the step.
    bool touchBegan(const engine::Touch& touch);
    /// The held tool follows the finger and works on what it meets.
    void touchMoved(const engine::Touch& touch);
    /// A tool let go before its job is done flies home.
    void touchEnded(const engine::Touch& touch);

    // --- the scene's timed routines (routines.cpp) -------------------------------------------------

    /// The drag hint from the hint start point to the end point, for ever.
    void callhandpointer();
    /// The tap hint: the hand presses on the hint start point.
    void Scallhandpointer();
    /// Opens the touch lock.
    void touch_manage();
    /// The progress frame slides out and the bar empties half a second later.
    void progressbar_go();
    /// The step-done sparkle at the particle point.
    void Particle_Method();
    /// One praise voice at random.
    void appreciate_sound();
    /// The calendar's pages turn away, 0.3 s apart.
    void FLIPPING();
    /// The finale: the shower, the cheer and the next button.
    void FullScreenParticle();
    /// Runs the routine `name` once after `wait`; asking again while it waits restarts it. False,
    /// and nothing runs, when the scene has no routine of that name.
    bool arm(std::string_view name, engine::Seconds wait);
    /// Drops the routine `name` if it still waits.
    void disarm(std::string_view name);
    /// Stops the hint hand, writes the next hint's points and shows it `wait` from now.
    void nextHint(engine::Vec2 start, engine::Vec2 end, engine::Seconds wait);
    /// The common end of an early release: the hint points of the step, its drag hint 0.5 s
    /// later when `hintBack`, and the lock open 0.6 s later.
    void released(engine::Vec2 start, engine::Vec2 end, bool hintBack = true);
    /// The hint row of the step whose waiting code is `waiting`, `wait` from now: the hand stops,
    /// takes the row's points, and its drag or tap hint starts.
    void hintAt(int waiting, engine::Seconds wait);
    /// How the kit's hint rows show here: by `callhandpointer` or `Scallhandpointer`.
    void showHint(const steps::HintRow& row, engine::Seconds wait);
    /// The progress frame slides 300 to the right of where it stands.
    void barComes();
    /// A design point on this window.
    [[nodiscard]] engine::Vec2 pt(float x, float y) const { return units.at(x, y); }

    // --- debris, stones, cracks and the dip (debris_and_cracks.cpp) ------------------------------

    bool pickPlucker(engine::Vec2 p);
    bool pickStonesPlucker(engine::Vec2 p);
    bool takeDebris(engine::Vec2 p);
    bool takeStone(engine::Vec2 p);
    bool pickSwab(engine::Vec2 p);
    bool cleanCracks(engine::Vec2 p);
    bool turnSwab(engine::Vec2 p);
    bool dipSwab(engine::Vec2 p);
    bool pickSoakedSwab(engine::Vec2 p);
    bool cleanLastCracks(engine::Vec2 p);

    // --- covers, x-ray, gel, marker and cutter (covers_to_cutter.cpp) -----------------------------

    bool chooseSpot(engine::Vec2 p);
    bool pickPicture(engine::Vec2 p);
    /// The fourth cover is on: the clock runs, the covers fall away and the x-ray comes.
    void coversHeal();
    bool pickXray(engine::Vec2 p);
    bool lookForFracture(engine::Vec2 p);
    bool pickGel(engine::Vec2 p);
    bool rubGel(engine::Vec2 p);
    bool drawLine(engine::Vec2 p);
    bool cutLineOpen(engine::Vec2 p);

    // --- openers, flap, bone saw, plates and screws (openers_to_flap.cpp) ------------------------

    bool setFirstOpener(engine::Vec2 p);
    bool setSecondOpener(engine::Vec2 p);
    bool tapOpener(engine::Vec2 p);
    bool openFlap(engine::Vec2 p);
    bool pickSaw(engine::Vec2 p);
    bool cutBone(engine::Vec2 p);
    bool layPlateA(engine::Vec2 p);
    bool layFirstPair(engine::Vec2 p);
    bool driveFirstSet(engine::Vec2 p);
    bool layPlateC(engine::Vec2 p);
    bool laySecondPair(engine::Vec2 p);
    bool driveSecondSet(engine::Vec2 p);
    bool closeFlap(engine::Vec2 p);

    // --- closing, plaster, calendar and the finale (closing_to_finale.cpp) -----------------------

    bool tapRetractor(engine::Vec2 p);
    bool staple(engine::Vec2 p);
    bool layRoll(engine::Vec2 p);
    bool tapRoll(engine::Vec2 p);
    bool cutPlaster(engine::Vec2 p);

    using Sprites2 = std::array<engine::Sprite*, 2>;
    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites5 = std::array<engine::Sprite*, 5>;
    using Sprites10 = std::array<engine::Sprite*, 10>;
    using Sprites12 = std::array<engine::Sprite*, 12>;
    using Sprites16 = std::array<engine::Sprite*, 16>;
    using Sprites23 = std::array<engine::Sprite*, 23>;

    // --- state -------------------------------------------------------------------------------------

    engine::Vec2 particlePoint;
    engine::Vec2 hint_from;
    engine::Vec2 hint_to;
    std::uint32_t stapler_loop_id = 0;
    int cut_count = 0;
    int cut_state = 50;
    int plates_placed = 0;
    std::uint32_t screw_loop_id = 0;
    int staple_count = 0;
    std::uint32_t plaster_loop_id = 0;
    int popupFlag = 50;
    int picks = 0;
    int step = code(KneeStep::Debris);
    int touch_lock = 0;
    int pluck_count = 0;
    std::uint32_t cotton_loop_id = 0;
    int crack_count = 0;
    int pickedPicture = 0;
    std::uint32_t xray_loop_id = 0;
    std::uint32_t gel_loop_id = 0;
    engine::Vec2 toolHome;
    DesignUnits units;

    // --- the knee and the early steps (stage.cpp) --------------------------------------------------

    engine::Sprite* background = nullptr;
    engine::Sprite* xrayPicture = nullptr;
    XrayWindow xray;  ///< the knee, drawn everywhere but under the x-ray machine's window
    engine::Node* xray_stencil = nullptr;  ///< the window's lens, which moves with the machine
    Sprites16 cracks{};
    Sprites16 crack_rings{};
    Sprites4 debris{};
    Sprites4 stones{};
    Sprites5 coverSlots{};
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* plucker = nullptr;
    engine::Sprite* iodine_bottle = nullptr;
    engine::Sprite* siccor = nullptr;

    // The picture pop-up.
    engine::Layer* picturePopup = nullptr;
    engine::Sprite* picturePopupBack = nullptr;
    Sprites10 pictures{};

    engine::Sprite* xray_machine = nullptr;
    engine::Sprite* gel_zone = nullptr;
    Sprites3 gel_images{};
    engine::Sprite* gel_thumb = nullptr;
    engine::Sprite* gel_stick = nullptr;
    engine::ProgressBar* mark_line = nullptr;
    engine::Sprite* markerThumb = nullptr;
    engine::Sprite* marker = nullptr;
    engine::ProgressBar* cut_line = nullptr;
    engine::Sprite* woundOpening = nullptr;
    engine::Sprite* cutter_thumb = nullptr;
    engine::Sprite* cutter = nullptr;
    engine::Sprite* cutMark = nullptr;
    Sprites3 bonePieces{};
    engine::Sprite* opener_thumb = nullptr;
    engine::Sprite* opener_a = nullptr;
    engine::Sprite* opener_b = nullptr;
    engine::Sprite* woundClosing = nullptr;

    // The wound layer: the opened knee, its bones, flaps, plate targets, stitches and strips.
    engine::Layer* bone_popup = nullptr;
    engine::Sprite* woundBackdrop = nullptr;
    engine::Sprite* woundFrameBack = nullptr;
    engine::Sprite* woundFrameFront = nullptr;
    engine::Sprite* redWound = nullptr;
    Sprites2 cutPieces{};  ///< cut pieces 1 and 2
    engine::Sprite* plate1_zone = nullptr;
    engine::Sprite* plate2_zone = nullptr;
    Sprites2 plate3_zones_1{};  ///< the first pair's targets, B1 and B2
    Sprites2 plate3_zones_2{};  ///< the second pair's, B3 and B4
    Sprites2 bonesUnderCuts{};
    engine::Sprite* bone_top_2 = nullptr;
    engine::Sprite* bone_top_1 = nullptr;
    engine::Sprite* closedCutLine = nullptr;
    Sprites23 stitch_marks{};
    Sprites4 plasterStrips{};
    Sprites2 retractors{};

    // The later tools.
    engine::Sprite* scissor_thumb = nullptr;
    engine::Sprite* scissor = nullptr;
    engine::Sprite* cut_machine_thumb = nullptr;
    engine::Sprite* cut_machine = nullptr;
    engine::Sprite* sawBlade = nullptr;
    engine::ParticleSystem* cut_dust = nullptr;
    engine::Sprite* plate2_thumb = nullptr;
    engine::Sprite* plate2 = nullptr;
    engine::Sprite* plate3_thumb = nullptr;
    engine::Sprite* plate3 = nullptr;
    Sprites4 screws_1{};
    engine::Sprite* plate1_thumb = nullptr;
    engine::Sprite* plate1 = nullptr;
    Sprites4 screws_2{};
    engine::Sprite* driver_thumb = nullptr;
    engine::Sprite* driver = nullptr;
    engine::Sprite* gun_thumb = nullptr;
    engine::Sprite* gun = nullptr;
    engine::Sprite* roll_thumb = nullptr;
    engine::Sprite* roll = nullptr;
    engine::Sprite* darkBackdrop = nullptr;
    engine::Sprite* calendarBack = nullptr;
    Sprites12 calendarPages{};
    Sprites12 dayNumbers{};
    Sprites2 cutPlasterHalves{};
    engine::Sprite* plaster_scissors_thumb = nullptr;
    engine::Sprite* plaster_scissors = nullptr;
    engine::ParticleSystem* plasterDust = nullptr;

    // The clock, the progress bar, the probe and the hands.
    engine::Layer* clock_layer = nullptr;
    engine::Sprite* clockBackdrop = nullptr;
    engine::Sprite* clockFace = nullptr;
    Sprites2 clock_hands{};
    engine::Sprite* bar_frame = nullptr;
    engine::ProgressBar* bar = nullptr;
    engine::Sprite* tipProbe = nullptr;
    Sprites4 spotHands{};
    engine::Sprite* hint_hand = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::ParticleSystem* finale = nullptr;

    // --- the step machine's parts --------------------------------------------------------------------

    HintHand hint;
    ToolReturns returns;
    steps::Rows<KneeSurgery> table;
    steps::StepKit<KneeSurgery> kit{*this,
                                    {.code = &KneeSurgery::step,
                                     .home = &KneeSurgery::toolHome,
                                     .returns = &KneeSurgery::returns,
                                     .hint = &KneeSurgery::hint,
                                     .pickSound = "button_touch.mp3",
                                     .backSound = "return_tool.mp3",
                                     .showHint = &KneeSurgery::showHint,
                                     .lockTouch = true,
                                     .lock = &KneeSurgery::touch_lock}};

private:
    void buildStage();
    void buildRoom();
    void buildCutTools();
    void buildWoundPopup();
    void buildLaterTools();
    void buildClockBarsAndHints();
    /// The level, more-games and next buttons; true when the touch opened the exit pop-up.
    bool cornerButtons(engine::Vec2 p);
    void beginStep(engine::Vec2 p);
    void dragStep(engine::Vec2 p);
    void releaseTool();

    TouchRoute<KneeSurgery> route{*this,
                                  kit,
                                  {.cornerButtons = &KneeSurgery::cornerButtons,
                                   .begin = &KneeSurgery::beginStep,
                                   .drag = &KneeSurgery::dragStep,
                                   .release = &KneeSurgery::releaseTool,
                                   .stillUnderPopUp = true}};
};

}  // namespace game
