// The front of the foot as a whole: its factories, its creation in drawing order, its listeners and
// corner buttons, the stages' tables and the back key.

#include "scenes/foot/front_foot.h"

#include "app/globals.h"
#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/scene_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using S = FrontFoot;
using frontfoot::Away;
using frontfoot::Hint;
using frontfoot::Stage;

constexpr int sceneTag = 1100;
// More games first, then the level button; the next button answers nothing here.
constexpr CornerButtonRules cornerRules{.order = {Corner::MoreGames, Corner::Level, Corner::Next},
                                        .levelSound = "button_touch.mp3",
                                        .levelClicksFirst = true,
                                        .exitOrder = panel::exitPopUpOrder,
                                        .moreGamesSound = "button_touch.mp3",
                                        .nextLeadsOn = false};

// The starting offset of the tools, equal to one rise. The panel, placed at height 145.1, starts
// at 145.1 - 1000 = -854.9, and a single arrival brings it to its place.
constexpr engine::Vec2 below1000{0, -1000};
constexpr engine::Vec2 panelPlace{390.0f, 145.1f};
constexpr engine::Vec2 panelToolPlace{384.0f, 64.9f};
constexpr engine::Vec2 bowlPlace{381.6f, 78.4f};
constexpr engine::Vec2 stickHome{345.6f, 148.7f};
constexpr engine::Vec2 bandageHome{378.0f, 80.2f};

// Shared by the short and the long nails, so that each pair lies exactly on top of one another.
constexpr std::array<engine::Vec2, 5> nailPlaces{
    {{326.4f, 355.2f}, {430.8f, 335.3f}, {499.2f, 344.3f}, {558.0f, 360.6f}, {613.2f, 400.2f}}};
// Each piece lies 15 below its nail, for example 355.2 - 15 = 340.2 for the first. If a nail is
// moved, its piece has to move with it.
constexpr std::array<engine::Vec2, 5> cutPiecePlaces{
    {{326.4f, 340.2f}, {430.8f, 320.3f}, {499.2f, 329.3f}, {558.0f, 345.6f}, {613.2f, 385.2f}}};
constexpr std::array<engine::Vec2, 5> nailRingPlaces{
    {{325.2f, 362.4f}, {428.4f, 338.9f}, {496.8f, 347.9f}, {558.0f, 363.3f}, {613.2f, 402.9f}}};
// Used for the injuries and the cream on them, and again when the cream bowl stage centres the
// rings.
constexpr std::array<engine::Vec2, 3> injuryPlaces{{{356.4f, 524.6f}, {489.6f, 647.2f}, {352.8f, 763.5f}}};
// The rings' first places, slightly off the injuries. They hold until a later stage moves the
// rings.
constexpr std::array<engine::Vec2, 3> injuryRingPlaces{
    {{352.8f, 530.0f}, {487.2f, 646.3f}, {345.6f, 755.4f}}};
constexpr std::array<engine::Vec2, 4> stickerRingPlaces{
    {{444.0f, 518.3f}, {344.4f, 666.1f}, {488.4f, 791.4f}, {337.2f, 905.0f}}};
constexpr std::array<engine::Vec2, 4> stickerPlaces{
    {{188.4f, 63.1f}, {349.2f, 74.8f}, {486.0f, 73.0f}, {604.8f, 63.1f}}};
constexpr engine::Vec2 stickerCopyPlace{420.0f, 585.0f};
// Paired by index with wipeSpot, whose size drives the loop in init, so the two must keep the same
// length.
constexpr std::array<engine::Vec2, 9> wipeSpotPlaces{{{376.8f, 493.1f},
                                                      {331.2f, 543.5f},
                                                      {404.4f, 553.5f},
                                                      {507.6f, 685.1f},
                                                      {450.0f, 667.0f},
                                                      {525.6f, 620.2f},
                                                      {393.6f, 791.4f},
                                                      {321.6f, 782.4f},
                                                      {338.4f, 720.2f}}};
constexpr engine::Vec2 plasterRingPlace{424.8f, 504.8f};
// Equal to the end of the PanelToMiddle hint, so the hand's drag finishes on the ring.
constexpr engine::Vec2 spareRingPlace{424.8f, 586.8f};

// The rings pulse to these scales themselves, whatever the window.
engine::Action ringPulse() {
    // One beat lasts 0.3 + 0.3 = 0.6 s. The scales are absolute, so a ring reaches 0.5 after the
    // first step whatever scale it starts from, even zero.
    return engine::forever(engine::sequence(engine::scaleTo(0.3s, 0.5f), engine::scaleTo(0.3s, 0.6f)));
}

constexpr panel::StageMove up = panel::rise();
constexpr panel::StageMove upBack = panel::eased(panel::rise(), engine::Ease::BackOut);
constexpr panel::StageMove down = panel::sink();
constexpr bool sound = true;
constexpr float sideways = -90;
constexpr float upright = 0;
constexpr engine::Seconds quick = 0.2s;

}  // namespace

FrontFoot::FrontFoot() = default;
FrontFoot::~FrontFoot() = default;

namespace {
// Both factories come through here and differ only in the first stage. The scene takes ownership
// of the layer; if init fails, the layer is dropped and the caller gets an empty scene, not a null
// one.
std::unique_ptr<engine::Scene> frontFootScene(Stage first) {
    auto scene = engine::make<engine::Scene>("FrontFoot");
    auto layer = engine::make<FrontFoot>();
    if (layer->init(first)) scene->addChild(std::move(layer));
    return scene;
}
}  // namespace

std::unique_ptr<engine::Scene> FrontFoot::createScene() { return frontFootScene(Stage::Bandages); }
std::unique_ptr<engine::Scene> FrontFoot::createSceneWithNails() { return frontFootScene(Stage::NailCutter); }

// The order matters: the units come first because every placement is worked out from them, then
// build() makes the foot and tools, and what is created after that is drawn over them. The first
// arrival is scheduled before the tables are filled, which works because its call comes 0.3 s
// later, when init has long finished.
bool FrontFoot::init(Stage first) {
    units = designUnits();
    background = panel::openPanelStage(*this, sceneTag, units, "legcare_foot_view_bg.png");
    build();
    // The first arrival: the nail cutter's, when the scene is started on it, in place of the
    // bandages' (the panel rises once).
    run(engine::sequence(engine::delay(0.3s), engine::call([this, first] { toolsComes(first); })));
    selectedSticker = 1;
    const auto& u = units;
    // Makes a hidden sprite that serves as a place on the screen rather than a picture.
    auto zone = [this, &u](engine::Vec2 p) {
        engine::Sprite* z = addSprite(*this, "CloseSelected.png", {p}, design(), u);
        z->setVisible(false);
        return z;
    };
    // The clock's parts are children of one layer, so moving the layer moves the whole clock. It
    // waits 1000 to the left, out of sight.
    clockLayer = addChild(engine::make<engine::Layer>());
    clockLayer->setPosition({-1000, 0});
    clockLayer->setScale(units.scale());
    clockFace = addSprite(*clockLayer, "legcare_clock_bg.png", {{110.8f, 438.7f}}, design(), u);
    clockHand2 = addSprite(*clockLayer, "legcare_clock_point_02.png", {{106.0f, 436.0f}}, design(), u);
    // Anchored a tenth of the way in from its left edge, as clockHand1 is from its bottom edge, so
    // that each hand turns about its near end and not its middle.
    clockHand2->setAnchor({0.1f, 0.5f});
    clockHand1 = addSprite(*clockLayer, "legcare_clock_point_01.png", {{107.2f, 433.3f}}, design(), u);
    clockHand1->setAnchor({0.5f, 0.1f});
    // Added after both hands, so it covers the point where they meet.
    clockCentre = addSprite(*clockLayer, "legcare_clock_point.png", {{107.2f, 432.4f}}, design(), u);
    for (std::size_t k = 0; k < wipeSpot.size(); ++k) wipeSpot[k] = zone(wipeSpotPlaces[k]);
    tipProbe = zone({600.0f, 184.8f});
    spareProbe = addSprite(*this, "CloseSelected.png", {{344.4f, 697.7f}, {-1200, 0}}, design(2), u);
    spareProbe->setVisible(false);
    const panel::HintHands hands = panel::addHintHands(*this, units, {111.6f, 79.3f});
    hintHand = hands.hand;
    hintHand->setPosition(at(*this, {405.6f, 716.5f}));
    secondHintHand = hands.tapHand;
    // Starts beyond the left edge; progressBarComesOut slides it in and out.
    barFrame = addSprite(*this, "back.png", {{-301.6f, 511.1f}}, design(), u);
    bar = barFrame->addChild(engine::make<engine::ProgressBar>("top.png"), 2);
    bar->setPosition(at(*this, {37.2f, 30.6f}));
    bar->setMidpoint({1, 0});
    // The bar changes in height only (0 across, 1 upwards). With the midpoint's height at 0 it
    // fills from the bottom, and 0 percent shows nothing.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    bar->setAnchor({0.1f, 0});
    selectedBandage = 1;
    levelButton = addSprite(*this, "flue_level_button.png", {{62.4f, 964.5f}}, design(), u);
    moreGamesButton = addSprite(*this, "flue_Moregames.png", {moreGamesFarAway}, design(), u);
    nextButton = addSprite(*this, "flue_next_button.png", {{1500, 477.7f}}, design(), u);
    // scaleTo sets an absolute scale, so the window's scale has to be multiplied in: at 0.5 the
    // button swings between 0.55 and 0.5. Without it the button would jump to its unscaled size.
    nextButton->run(engine::forever(
        engine::sequence(engine::scaleTo(0.5s, 1.1f * units.scale()), engine::scaleTo(0.5s, units.scale()))));
    bandageCount = 1;

    rows_ = rows();
    // Rows name their nodes by pointers to members, and such a pointer cannot name an array
    // element. That is why bandage[0] and the four stickers also have members of their own, set in
    // build(). A routine in the sixth place runs when the row's move ends, one in the seventh
    // before it starts.
    arrivals_ = {
        {Stage::Bandages, &S::toolPanel, upBack, sound, Hint::BandageToGraze, &S::injuryRingsShown},
        {Stage::Bandages, &S::firstBandage, upBack, sound},
        {Stage::Plaster, &S::toolPanel, up, sound, Hint::PlasterToFoot, &S::ringOnFoot},
        {Stage::Plaster, &S::plasterThumb, up},
        {Stage::NailCutter, &S::toolPanel, up, sound, Hint::CutterToNail, &S::nailRingsShown},
        {Stage::NailCutter, &S::cutterThumb, up},
        {Stage::NailCutter, &S::cutter, up},
        // Only the panel: the second node this arrival would raise is never made.
        {Stage::Spare, &S::toolPanel, up, sound, Hint::PanelToMiddle, &S::ringLowOnFoot},
        {Stage::CreamBowl, &S::toolPanel, up, sound, Hint::None, nullptr, &S::stopBowlStage},
        {Stage::CreamBowl, &S::bowlFront, up, false, Hint::None, &S::injuryRingsOnInjuries},
        {Stage::CreamBowl, &S::bowlBack, up},
        {Stage::CreamBowl, &S::creamStick, up},
        {Stage::Stickers, &S::toolPanel, up, sound, Hint::PanelToMiddle, &S::stickerRingsOnFoot},
        {Stage::Stickers, &S::sticker1, up},
        {Stage::Stickers, &S::sticker2, up},
        {Stage::Stickers, &S::sticker3, up},
        {Stage::Stickers, &S::sticker4, up},
    };
    // Lowers every node that the nail cutter's and the cream bowl's arrivals raised, so the panel
    // is back below and ready for another relative rise.
    departures_ = {
        {Away::NailCutter, &S::toolPanel, down, sound}, {Away::NailCutter, &S::cutterThumb, down},
        {Away::NailCutter, &S::cutter, down},           {Away::CreamBowl, &S::toolPanel, down, sound},
        {Away::CreamBowl, &S::bowlFront, down},         {Away::CreamBowl, &S::bowlBack, down},
        {Away::CreamBowl, &S::creamStick, down},
    };
    // The three hints to the toes share one end and differ in where on the panel they start.
    hints_ = {
        {Hint::PanelToSide, {373.2f, 119.9f}, {601.2f, 251.5f}, sideways},
        {Hint::PlasterToFoot, {373.2f, 119.9f}, {429.6f, 503.9f}, sideways},
        {Hint::CutterToNail, {387.6f, 104.6f}, {333.6f, 363.3f}, sideways},
        {Hint::PanelToMiddle, {373.2f, 119.9f}, {424.8f, 586.8f}, sideways},
        {Hint::BandageToGraze, {438.0f, 130.7f}, {362.4f, 528.2f}, sideways},
        {Hint::PanelToAnkle, {438.0f, 130.7f}, {661.2f, 288.5f}, sideways},
        {Hint::PanelToShin, {405.6f, 98.3f}, {459.6f, 504.8f}, sideways},
        {Hint::LeftToToes, {226.8f, 69.4f}, {391.2f, 638.2f}, upright, quick},
        {Hint::MiddleToToes, {397.2f, 117.2f}, {391.2f, 638.2f}, upright, quick},
        {Hint::RightToToes, {566.4f, 79.3f}, {391.2f, 638.2f}, upright, quick},
        {Hint::ToTheAnkle, {388.8f, 76.6f}, {615.6f, 347.0f}, upright, quick},
        {Hint::ToTheSole, {388.8f, 76.6f}, {394.8f, 882.5f}, upright},
    };
    // Comes last, so no touch or key can arrive before the sprites and the touch rows it needs
    // exist.
    panel::listenPanelStage(*this);
    return true;
}

// Sprites with the same z are drawn in the order they are made here, so moving a line changes what
// covers what. Tools are created 1000 below their places and wait there for their arrivals.
void FrontFoot::build() {
    const DesignUnits& u = units;
    auto sprite = [this, &u](const char* picture, Place p, int z = 0) {
        return addSprite(*this, picture, p, design(), u, z);
    };
    // Every ring starts pulsing at once, even a hidden one, so showing it later takes no more than
    // setVisible.
    auto ring = [&sprite](engine::Vec2 p, int opacity, bool shown) {
        engine::Sprite* r = sprite("Round.png", {p});
        r->setOpacity(opacity);
        r->setVisible(shown);
        r->run(ringPulse());
        return r;
    };
    legShadow = sprite("legcare_legcare_foot_leg_shadow.png", {{381.6f, 537.2f}});
    foot = sprite("legcare_foot_front_leg.png", {{440.4f, 665.2f}});
    toolPanel = sprite("legcare_penal.png", {panelPlace, below1000});
    for (std::size_t k = 0; k < nail.size(); ++k) {
        // The pictures are numbered from 1 and the arrays from 0: nail[0] uses legcare_nail_1.png.
        const int n = static_cast<int>(k) + 1;
        nail[k] = sprite(numbered("legcare_nail_%d.png", n).c_str(), {nailPlaces[k]});
        // Made after the short nail and at the same place, so it covers that nail until it is
        // hidden or moved.
        longNail[k] = sprite(numbered("legcare_big_nail_%d.png", n).c_str(), {nailPlaces[k]});
        cutPiece[k] = sprite("nail_cut.png", {cutPiecePlaces[k]});
        cutPiece[k]->setVisible(false);
        nailRing[k] = ring(nailRingPlaces[k], frontfoot::NotYet, false);
        // The running pulse brings the ring up from nothing to 0.5 in its first step.
        nailRing[k]->setScale(0);
        // The opacity stands for a state that the touch code can compare, so it must hold one of
        // the frontfoot values and not be used for a plain fade.
        for (engine::Sprite* s : {nail[k], longNail[k], cutPiece[k]}) s->setOpacity(frontfoot::NotYet);
    }
    for (std::size_t k = 0; k < injury.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        injury[k] = sprite(numbered("legcare_injury_%d.png", n).c_str(), {injuryPlaces[k]});
        injury[k]->setOpacity(frontfoot::NotYet);
        cream[k] = sprite(numbered("legcare_Cream_%d.png", n).c_str(), {injuryPlaces[k]});
        cream[k]->setVisible(false);
        // All three bandages wait stacked at one place below the screen; the Bandages arrival
        // raises just the first.
        bandage[k] = sprite("legcare_cream_white_bandage.png", {bandageHome, below1000});
        injuryRing[k] = ring(injuryRingPlaces[k], frontfoot::NotYet, true);
    }
    // A second name for the same sprite, not a copy. The arrivals table needs it.
    firstBandage = bandage[0];
    for (std::size_t k = 0; k < stickerRing.size(); ++k)
        stickerRing[k] = ring(stickerRingPlaces[k], frontfoot::NotYet, false);
    // The sticker rings wait far to the right until their stage.
    for (engine::Sprite* r : stickerRing) r->setPosition(r->position() + engine::Vec2{12000, 0});
    // The bowl is split so the stick can stand inside it: the back is at z 0, the stick at 1, and
    // the front, also at 1 but made later, covers the stick's lower end.
    bowlBack = sprite("legcare_cream_bowl_back.png", {bowlPlace, below1000});
    creamStick = sprite("legcare_cream_stick.png", {stickHome, below1000}, 1);
    bowlFront = sprite("legcare_cream_bowl_up.png", {bowlPlace, below1000}, 1);
    // The plaster is a progress bar so it can be laid down bit by bit. At 0 percent nothing of it
    // shows, and raising the percentage uncovers it upwards from the bottom.
    plaster = addChild(engine::make<engine::ProgressBar>("legcare_plaster_youse.png"));
    plaster->setPosition(at(*this, {260.4f, 381.3f}));
    plaster->setMidpoint({1, 0});
    plaster->setBarChangeRate({0, 1});
    plaster->setPercentage(0);
    plaster->setAnchor({0.1f, 0});
    plasterThumb = sprite("legcare_plaster_thumb.png", {panelToolPlace, below1000});
    cutterThumb = sprite("Nail_Cuttar_Thumb.png", {panelToolPlace, below1000});
    cutter = sprite("Nail_Cuttar_1.png", {panelToolPlace, below1000});
    // The cutter rises hidden along with its thumbnail, which shares its place, so it is already
    // in position when it is shown.
    cutter->setVisible(false);
    for (std::size_t k = 0; k < sticker.size(); ++k) {
        const std::string picture = numbered("sticker_%d.png", static_cast<int>(k) + 1);
        // Each sticker has three sprites. The twin stays hidden at the panel place, the sticker
        // itself starts 1000 below and meets the twin after its rise, and the copy waits hidden on
        // the foot. All are drawn at 0.8 of the design size.
        stickerTwin[k] = addSprite(*this, picture, {stickerPlaces[k]}, design(0.8f), u);
        stickerTwin[k]->setOpacity(frontfoot::NotYet);
        stickerTwin[k]->setVisible(false);
        sticker[k] = addSprite(*this, picture, {stickerPlaces[k], below1000}, design(0.8f), u);
        stickerCopy[k] = addSprite(*this, picture, {stickerCopyPlace}, design(0.8f), u);
        stickerCopy[k]->setOpacity(frontfoot::NotYet);
        stickerCopy[k]->setVisible(false);
    }
    sticker1 = sticker[0];
    sticker2 = sticker[1];
    sticker3 = sticker[2];
    sticker4 = sticker[3];
    tattoo = sprite("legcare_tatto_up.png", {panelToolPlace, below1000});
}

// Any key counts, as the code is not looked at. When the exit pop-up does not open, nothing else
// changes. When it does, the finger's drag is let go first, so no tool goes on following it behind
// the pop-up.
void FrontFoot::keyReleased(engine::KeyCode) {
    if (!panel::openPanelExit(*this)) return;
    route_.letGo();
    quietIdleLoop();
}

bool FrontFoot::cornerButtons(engine::Vec2 p) {
    const CornerTouch t = LevelButtons{levelButton, moreGamesButton, nullptr}.touched(*this, p, cornerRules);
    if (t.opened) quietIdleLoop();
    // Answers whether a pop-up is open now, not whether this touch opened it, so a touch made
    // while one is already open is reported as taken too.
    return open_check != 0;
}

// The plaster's loop waits paused from its pick to its hit; once the thumbnail is back on the
// panel nothing will resume it, and the exit pop-up's No must not either.
void FrontFoot::quietIdleLoop() {
    // Zero means no loop is playing. A thumbnail in any state but Available means the plaster is
    // in use, and its loop has to be kept to be resumed. Clearing the id afterwards makes a second
    // call harmless.
    if (plasterLoopId == 0 || state(*plasterThumb) != frontfoot::Available) return;
    engine::Director::get().audio().stop(plasterLoopId);
    plasterLoopId = 0;
}

bool FrontFoot::touchBegan(const engine::Touch& touch) { return route_.began(touch); }
void FrontFoot::touchMoved(const engine::Touch& touch) { route_.moved(touch); }
void FrontFoot::touchEnded(const engine::Touch& touch) { route_.ended(touch); }

void FrontFoot::takeTouch(engine::Vec2 p) {
    // The point is stored before the kit runs, so whatever the rows call while picking up reads
    // the new touch and not the last one.
    touchPoint = p;
    kit_.pickUp(rows_, touchPoint);
}

void FrontFoot::dragTools(engine::Vec2 p) {
    touchPoint = p;
    kit_.drag(rows_, touchPoint);
}

// release is not handed the point, so touchPoint has to be set before it. The release itself may
// end with a pop-up open, which is why the loop is checked after it and not before.
void FrontFoot::liftAt(engine::Vec2 p) {
    touchPoint = p;
    kit_.release(rows_);
    if (open_check != 0) quietIdleLoop();
}

// --- the stage routines ------------------------------------------------------------------------

void FrontFoot::toolsComes(Stage n) { panel::runStage<FrontFoot>(*this, arrivals_, n, units); }
void FrontFoot::toolsGoes(Away n) { panel::runStage<FrontFoot>(*this, departures_, n, units); }
void FrontFoot::handAction(Hint n) { panel::handAction(*hintHand, hints_, n, units); }

void FrontFoot::progressBarComesOut(int mode) {
    // The frame travels 300 sideways between its two places (56.4 and -243.6) and keeps its
    // height; the bar goes along as its child.
    panel::progressBarComesOut(*barFrame, *bar, mode, units,
                               {.in = {56.4f, 526.4f}, .out = {-243.6f, 526.4f}});
}
void FrontFoot::ParticleCallTools(int kind) { toolBursts.call(*this, kind); }
void FrontFoot::randomSound() { panel::randomSound(); }
void FrontFoot::callParticleBackground() { toolBursts.background(*this); }

void FrontFoot::injuryRingsShown() {
    for (engine::Sprite* r : injuryRing) r->setVisible(true);
}

void FrontFoot::ringOnFoot() {
    // Borrows the first injury ring instead of keeping one for the plaster. The ring stays here
    // until another stage moves it.
    injuryRing[0]->setPosition(at(*this, plasterRingPlace));
    injuryRing[0]->setVisible(true);
}

void FrontFoot::nailRingsShown() {
    for (engine::Sprite* r : nailRing) r->setVisible(true);
}

void FrontFoot::ringLowOnFoot() {
    // The same borrowed ring as in ringOnFoot, at the same distance across but 82 further up
    // (586.8 against 504.8).
    injuryRing[0]->setVisible(true);
    injuryRing[0]->setPosition(at(*this, spareRingPlace));
}

void FrontFoot::stopBowlStage() {
    // Runs before the bowl stage's rises, so no move left over from an earlier stage adds to them.
    // A node stopped halfway starts its rise from there.
    for (engine::Sprite* n : {toolPanel, bowlFront, bowlBack, creamStick}) n->stopAllActions();
}

void FrontFoot::injuryRingsOnInjuries() {
    for (std::size_t k = 0; k < injuryRing.size(); ++k) {
        // Puts every ring back on its injury, which the first one needs after the plaster or spare
        // stage has moved it.
        injuryRing[k]->setPosition(at(*this, injuryPlaces[k]));
        injuryRing[k]->setVisible(true);
    }
}

void FrontFoot::stickerRingsOnFoot() {
    // Sets absolute places, so the 12000 shift made in build() needs no undoing and a second call
    // leaves the rings where they are.
    for (std::size_t k = 0; k < stickerRing.size(); ++k)
        stickerRing[k]->setPosition(at(*this, stickerRingPlaces[k]));
}

}  // namespace game
