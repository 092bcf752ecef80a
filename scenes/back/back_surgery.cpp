// The back surgery as a whole: its factory, the order of its creation, its listeners, and the
// corner buttons and keys that every touch and key reach first.

#include "scenes/back/back_surgery.h"

#include <cassert>

#include "scenes/back/stretches.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 2000;
// The key's exit pop-up goes on the layer itself, the level button's above the corner buttons;
// both are lifted over every pop-up of the level.
constexpr int keyExitOrder = 0;
constexpr int buttonExitOrder = 100;
constexpr float exitGlobalOrder = 1000;
constexpr CornerButtonRules cornerRules{.exitOrder = buttonExitOrder, .exitGlobalOrder = exitGlobalOrder};

}  // namespace

Back_Surgery::Back_Surgery() = default;
Back_Surgery::~Back_Surgery() = default;

std::unique_ptr<engine::Scene> Back_Surgery::createScene() { return sceneOf<Back_Surgery>("Back_Surgery"); }

bool Back_Surgery::init() {
    units = designUnits();
    // The back scene keeps the rectangle banner.
    startTreatmentScene(*this, false);
    setTag(sceneTag);
    preloadCheers();

    buildStage();
    buildItems();
    buildPopups();
    buildMarkers();
    buildToolPanel();
    buildToolsInUse();
    buildStaplesAndBandages();
    buildCalendarAndClock();
    buildProbes();
    buildBars();
    table = back::table(*this);
    restingPlaces.note(table);
    arrive(BackStep::Stones);
    listenAsTreatment(*this);
    return true;
}

engine::Vec2 Back_Surgery::restingPlace(const engine::Node& tool) const { return restingPlaces.of(tool); }

bool Back_Surgery::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void Back_Surgery::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void Back_Surgery::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void Back_Surgery::keyReleased(engine::KeyCode) {
    if (openLevelExit(*this, keyExitOrder, exitGlobalOrder)) route.letGo();
}

bool Back_Surgery::cornerButtons(engine::Vec2 p) {
    return LevelButtons{levelButton, moreGamesButton, nextButton}.touched(*this, p, cornerRules).opened;
}

void Back_Surgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void Back_Surgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void Back_Surgery::arrive(BackStep next) {
    [[maybe_unused]] const bool due = kit.arrive(table, code(next));
    assert(due && "every step that comes next has an arrival row");
}

void Back_Surgery::releaseTool() {
    // Nerve ends are no tools: they go back whatever the step.
    releaseNerveEnds();
    kit.release(table);
}

}  // namespace game
