// The bed-room as a whole: its factories, the room built in the order it is drawn, the stages
// and hints, and the touch handlers, which try every test in turn for every touch.

#include "scenes/flu/flue_vew.h"

#include <array>

#include "app/globals.h"
#include "app/scene_table.h"
#include "engine/director.h"
#include "scenes/flu/care_build_kit.h"
#include "shell/story_select.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using panel::StageEntry;

constexpr int sceneTag = 900;
constexpr engine::Seconds firstStageAfter = 0.3s;
constexpr engine::Seconds fadeToCare = 0.5s;
// The flu treatment comes next; the scene table knows it by name.
constexpr const char* careScene = "FlueCareVIew";

// The room, in the order it is added over the background.
constexpr Vec2 dirtyCoverPlace{388.8f, 293.9f};
constexpr Vec2 pillowPlace{399.6f, 538.1f};
constexpr Vec2 floorClothPlace{489.6f, 183.0f};
constexpr Vec2 binBackPlace{637.2f, 60.4f};
constexpr Vec2 carriedCoverPlace{357.6f, 541.7f};
constexpr Vec2 carriedClothPlace{643.2f, 280.3f};
constexpr Vec2 binFrontPlace{638.4f, 63.1f};
constexpr float binBelow = 500;
using flu::panelPlace;
constexpr float panelBelow = 1000;
constexpr Vec2 bedSheetPlace{386.4f, 512.9f};
constexpr float nextButtonAside = 1000;
constexpr Vec2 binZonePlace{600.0f, 184.8f};
constexpr Vec2 bedZoneParked{leftOfScreen, 439.1f};
constexpr Vec2 levelButtonPlace{62.4f, 964.5f};

constexpr std::array<Vec2, FlueVew::litterCount> litterPlaces{{
    {241.2f, 224.5f},
    {68.4f, 257.8f},
    {451.2f, 348.8f},
    {87.6f, 339.8f},
    {434.4f, 455.2f},
    {90.0f, 436.3f},
    {267.6f, 542.6f},
    {471.6f, 565.2f},
    {606.0f, 487.7f},
    {284.4f, 355.2f},
    {630.0f, 361.5f},
}};

using F = FlueVew;
using Entry = StageEntry<F, RoomStage, RoomHint>;
// The bin comes up 500; the panel and its clean sheet up 1000.
constexpr std::array<Entry, 4> stages{{
    {RoomStage::Bin, &F::binFront, panel::rise(binBelow), true, RoomHint::LitterToBin, &F::litterAvailable},
    {RoomStage::Bin, &F::binBack, panel::rise(binBelow), true},
    {RoomStage::SheetPanel, &F::toolPanel, panel::rise(panelBelow), true, RoomHint::SheetToBed},
    {RoomStage::SheetPanel, &F::panelSheet, panel::rise(panelBelow)},
}};

const std::array<steps::HintRow, 3> hints{{
    {RoomHint::LitterToBin, {634.8f, 382.2f}, {604.8f, 185.7f}},
    {RoomHint::CoverToBin, {373.2f, 329.9f}, {604.8f, 193.8f}},
    {RoomHint::SheetToBed, {388.8f, 120.8f}, FlueVew::bedZonePlace},
}};

}  // namespace

FlueVew::FlueVew() = default;
FlueVew::~FlueVew() = default;

std::unique_ptr<engine::Scene> FlueVew::createScene() {
    auto scene = engine::make<engine::Scene>("FlueVew");
    if (auto layer = create()) scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<FlueVew> FlueVew::create() {
    auto layer = engine::make<FlueVew>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool FlueVew::init() {
    units = designUnits();
    background = panel::openPanelStage(*this, sceneTag, units);
    buildRoom();
    buildLitter();
    buildPanelAndZones();
    run(engine::sequence(engine::delay(firstStageAfter),
                         engine::call([this] { toolsComes(RoomStage::Bin); })));
    rows_ = steps::join<FlueVew>({litterRows(), binRows(), sheetRows()});
    panel::listenPanelStage(*this);
    return true;
}

void FlueVew::buildRoom() {
    const DesignUnits& u = units;
    dirtyCover = addSprite(*this, "flue_bad_dust.png", {dirtyCoverPlace}, design(), u);
    dirtyCover->setOpacity(LyingShown);
    pillow = addSprite(*this, "flue_pilow.png", {pillowPlace}, design(), u);
    floorCloth = addSprite(*this, "flue_item_pati.png", {floorClothPlace}, design(), u);
    floorCloth->setOpacity(LyingShown);
    binBack = addSprite(*this, "flue_dustbin_02.png", {binBackPlace, {0, -binBelow}}, design(), u);
    carriedCover = addSprite(*this, "flue_dustbin_chadar.png", {carriedCoverPlace}, design(), u);
    carriedCloth = addSprite(*this, "flue_pati_use.png", {carriedClothPlace}, design(), u);
    for (engine::Sprite* carried : {carriedCover, carriedCloth}) {
        carried->setVisible(false);
        carried->setOpacity(CarriedNotYet);
    }
}

void FlueVew::buildLitter() {
    // Each item keeps an unseen twin where it lies, the home a released item flies back to.
    for (std::size_t k = 0; k < litterCount; ++k) {
        const std::string picture = "flue_item_" + std::to_string(k + 1) + ".png";
        litter[k] = addSprite(*this, picture, {litterPlaces[k]}, design(), units);
        litter[k]->setOpacity(LitterWaiting);
        litter[k]->run(pulse(0.95f, 1));
        litterHomes[k] = addSprite(*this, picture, {litterPlaces[k]}, design(), units);
        litterHomes[k]->setOpacity(0);
    }
    // The litter lies between the bin's back and its front.
    binFront = addSprite(*this, "flue_dustbin_01.png", {binFrontPlace, {0, -binBelow}}, design(), units);
}

void FlueVew::buildPanelAndZones() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "flue_panel.png", {panelPlace, {0, -panelBelow}}, design(), u);
    panelSheet =
        addSprite(*this, "flue_panel_badsheet.png", {panelSheetPlace, {0, -panelBelow}}, design(), u);
    panelSheet->setOpacity(SheetAvailable);
    // Flat until the sheet is laid, and so out of reach of a tap.
    bedSheet = addSprite(*this, "flue_bedsheet_01.png", {bedSheetPlace}, design(), u);
    bedSheet->setScaleX(0);
    bedSheet->setScaleY(u.fy);
    bedSheet->setOpacity(BedSheetFlat);
    nextButton =
        addSprite(*this, "flue_next_button.png", {nextButtonPlace, {nextButtonAside, 0}}, design(), u);
    nextButton->setScaleX(u.fx);
    nextButton->setScaleY(u.fy);
    nextButton->setOpacity(NextAvailable);
    nextButton->run(pulse(0.95f, 1));
    binZone = addSprite(*this, "CloseSelected.png", {binZonePlace}, design(), u);
    binZone->setVisible(false);
    bedZone = addSprite(*this, "CloseSelected.png", {bedZoneParked}, design(), u);
    bedZone->setVisible(false);
    bedZone->setScale(bedZoneScale * u.scale());
    const panel::HintHands hands = panel::addHintHands(*this, u);
    hintHand = hands.hand;
    tapHintHand = hands.tapHand;
    levelButton = addSprite(*this, "flue_level_button.png", {levelButtonPlace}, design(), u);
    holdSheetPulls();
}

// --- stages, hints and the shared routines ---------------------------------------------------------

void FlueVew::toolsComes(RoomStage stage) { panel::runStage<FlueVew>(*this, stages, stage, units); }

void FlueVew::handAction(RoomHint hint) { panel::handAction(*hintHand, hints, hint, units); }

void FlueVew::touchmanage(float) { touchLock = 0; }

void FlueVew::unlockAfter(engine::Seconds wait) {
    // A timer set again while pending starts over, so the latest drop or release decides.
    const auto unlock = [this] { touchmanage(0); };
    scheduleOnce("touchmanage", unlock, wait);
}

void FlueVew::randomSound() { panel::randomSound(); }

void FlueVew::ParticleCallTools(int kind) { toolBursts.call(*this, kind); }

void FlueVew::litterAvailable() {
    for (engine::Sprite* item : litter) item->setOpacity(LitterAvailable);
}

// --- touches ---------------------------------------------------------------------------------------

// Every test runs for every touch, the corner buttons' included; a touch that opened the exit
// pop-up goes on as it was.
bool FlueVew::touchBegan(const engine::Touch& touch) { return route_.began(touch); }

void FlueVew::touchMoved(const engine::Touch& touch) { route_.moved(touch); }

void FlueVew::touchEnded(const engine::Touch& touch) { route_.ended(touch); }

void FlueVew::takeTouch(Vec2 p) {
    touchPoint = p;
    kit_.pickUp(rows_, p);
}

void FlueVew::dragTools(Vec2 p) {
    touchPoint = p;
    kit_.drag(rows_, p);
}

void FlueVew::liftAt(Vec2 p) {
    touchPoint = p;
    kit_.release(rows_);
}

void FlueVew::keyReleased(engine::KeyCode) { panel::openPanelExit(*this); }

bool FlueVew::cornerButtons(Vec2 p) {
    if (levelButton->boundingBox().contains(p)) {
        play("Button_Click.mp3");
        panel::openPanelExit(*this);
    }
    if (nextButton->boundingBox().contains(p) && nextButton->opacity() == NextAvailable) {
        play("Button_Click.mp3");
        panel::stopHint(*hintHand);
        nextButton->setOpacity(NextUsed);
        // The level number stays: only the treatment's own next button ends the level.
        const SceneEntry* care = findScene(careScene);
        engine::Director::get().replaceSceneWithFade(care ? care->create() : MainStory::createScene(),
                                                     fadeToCare);
    }
    return open_check != 0;
}

// --- the bin's part in every drop ---------------------------------------------------------------------

// A dropped thing turns (the litter and the cloth spin once) and hops into the bin, which bumps;
// the step-done burst follows at the bin's mouth, with praise.
void FlueVew::dropIntoBin(engine::Sprite& thing, Vec2 where, bool spins, std::function<void()> afterBurst) {
    constexpr float spin = 720;
    static constexpr Vec2 binBurst{603.6f, 185.7f};
    constexpr engine::Seconds burstAfterDrop = 0.7s;
    const Vec2 drop = at(*this, where);
    thing.setRotation(binnedTurn);
    thing.setPosition(drop);
    play("item_dust.mp3");
    const engine::Action hop = engine::sequence(panel::hopOnto(drop), engine::hide());
    thing.run(spins ? engine::together(engine::rotateTo(0.3s, spin), hop) : hop);
    const engine::Action bump = engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f));
    binFront->run(bump);
    binBack->run(bump);
    run(engine::sequence(engine::delay(burstAfterDrop), engine::call([this, afterBurst] {
                             toolBursts.stepDone(*this, binBurst, true, units);
                             if (afterBurst) afterBurst();
                         })));
}

void FlueVew::binLeaves() {
    // The bin's way down is the reverse of its stage, with the same sound at each end.
    constexpr std::array<Entry, 2> departure{{
        {RoomStage::Bin, &F::binFront, panel::sink(binBelow), true},
        {RoomStage::Bin, &F::binBack, panel::sink(binBelow), true},
    }};
    panel::runStage<FlueVew>(*this, departure, RoomStage::Bin, units);
}

}  // namespace game
