// The hand surgery as a whole: its factory, the order of its creation, the x-ray window, its
// listeners, the corner buttons and back key that every touch and key reach first, and the touch's
// way through the table: the step kit runs its rows, one pick-up or tap a touch, one drag walk a
// move and one release a lift.

#include "scenes/hand/hand_surgery.h"

#include <cassert>

#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/xray_window.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

constexpr int sceneTag = 2100;
// The exit pop-up goes on the layer itself and is lifted over every pop-up of the level.
constexpr int exitPopUpOrder = 0;
constexpr float exitPopUpGlobalOrder = 1000;
// The next button clicks as it goes and again once the level-end screen is asked for.
constexpr CornerButtonRules cornerRules{
    .exitOrder = exitPopUpOrder, .exitGlobalOrder = exitPopUpGlobalOrder, .nextClick = NextClick::Both};

constexpr engine::Vec2 xrayPicturePlace{383.999f, 493.972f};
constexpr engine::Vec2 handPlace{382.799f, 494.873f};

}  // namespace

Hand_Surgery::Hand_Surgery() = default;
Hand_Surgery::~Hand_Surgery() = default;

std::unique_ptr<engine::Scene> Hand_Surgery::createScene() { return sceneOf<Hand_Surgery>("Hand_Surgery"); }

bool Hand_Surgery::init() {
    units = designUnits();
    // The hand scene keeps the rectangle banner.
    startTreatmentScene(*this, false);
    setTag(sceneTag);
    preloadCheers();

    buildXrayWindow();
    buildStage();
    buildFingerPopup();
    buildNailPopup();
    buildMarkers();
    buildLaserCloseup();

    buildToolPanel();
    buildToolsInUse();
    buildIcePopup();
    buildChoosers();
    buildStoneAndLaserPopups();
    buildTapeChooserAndClock();
    buildProbes();
    buildBars();
    buildHintHand();
    table = hand::table(*this);
    noteRestingPlaces();
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures(numberedSeries("KVTJ_iTray%dkvx.png", 2, 7));
    arrive(Step::FirstCut);
    listen();
    return true;
}

// The hand is drawn everywhere but under the x-ray machine's outline, where the x-ray picture
// beneath it shows through; nothing of the window reaches past the hand.
void Hand_Surgery::buildXrayWindow() {
    bgSprite = addSprite(*this, "BGkvxkvx.png", {384, 512}, design(), units);
    xrayImage = addSprite(*this, "X_Raykvxkvx.png", xrayPicturePlace, design(), units);

    XrayWindow window;
    window.build(*this, "handkvxkvx.png", handPlace, "x-ray_machine2kvx.png", units,
                 {.bodyShown = true, .spareNode = false});
    handSprite = window.body;
    xrayClip = window.window;
    xrayInnerClip = window.inner;
    xrayStencil = window.lens;
}

void Hand_Surgery::listen() { listenAsTreatment(*this); }

bool Hand_Surgery::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void Hand_Surgery::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void Hand_Surgery::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void Hand_Surgery::keyReleased(engine::KeyCode) {
    if (openLevelExit(*this, exitPopUpOrder, exitPopUpGlobalOrder)) route.letGo();
}

bool Hand_Surgery::cornerButtons(engine::Vec2 p) {
    return LevelButtons{levelButton, moreGamesButton, nextButton}.touched(*this, p, cornerRules).opened;
}

void Hand_Surgery::noteRestingPlaces() {
    restingPlaces.note(table);
    // A germ end let go goes back to where it was made.
    for (engine::Sprite* end : germSpots) restingPlaces.add(*end, end->position());
    for (engine::Sprite* end : germSpots2) restingPlaces.add(*end, end->position());
}

engine::Vec2 Hand_Surgery::restingPlace(const engine::Node& tool) const { return restingPlaces.of(tool); }

void Hand_Surgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void Hand_Surgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void Hand_Surgery::releaseTool() {
    // Germ ends are no tools: they go back whatever the step.
    releaseGermEnds();
    kit.release(table);
}

void Hand_Surgery::arrive(Step next) {
    [[maybe_unused]] const bool due = kit.arrive(table, code(next));
    assert(due && "every step that comes next has an arrival row");
}

void Hand_Surgery::replayDragHint() { GenRightPointer_Method(hand::dragHint); }

void Hand_Surgery::showHint(const steps::HintRow& row, engine::Seconds wait) {
    // The points stay for `replayDragHint` and the level's own hints.
    if (row.kind == steps::HintRow::Kind::Tap) {
        hintTap = at(*this, row.start);
        hintAfter(wait, hand::tapHint);
    } else {
        hintStart = at(*this, row.start);
        hintEnd = at(*this, row.end);
        hintAfter(wait, hand::dragHint);
    }
}

}  // namespace game
