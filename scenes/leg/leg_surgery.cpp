// The leg surgery as a whole: its factory, the order of its creation, its listeners, and the
// corner buttons and keys that every touch and key reach first.

#include "scenes/leg/leg_surgery.h"

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 600;
// Shared by the corner rules and `keyReleased`, so the exit pop-up gets the same order whether a
// button or a key opens it.
constexpr int exitOrder = 100;
constexpr float exitGlobalOrder = 0;
// Every button clicks "button_touch.mp3", the level button before its pop-up; the next button
// counts once and stays in sight.
constexpr CornerButtonRules cornerRules{.order = {Corner::MoreGames, Corner::Next, Corner::Level},
                                        .levelSound = "button_touch.mp3",
                                        .levelClicksFirst = true,
                                        .exitOrder = exitOrder,
                                        .exitGlobalOrder = exitGlobalOrder,
                                        .moreGamesSound = "button_touch.mp3",
                                        .nextMarksItselfUsed = true};

// Far off to the right, where the tool in use waits before its first pick-up.
constexpr engine::Vec2 toolWaitDesign{37900.2f, 134.3f};
// Added after the design point is converted, so it stays 400 of the layer's own units whatever the
// design scale is.
constexpr float toolWaitRise = 400;

// The stated size has to match the list: one entry too many does not compile, and a size too large
// leaves null pointers at the end, which `init` would hand to `preload`.
constexpr std::array<const char*, 51> preloaded{
    "Trimmer.mp3",
    "cutter.mp3",
    "woodcreaking.mp3",
    "cutter_1.mp3",
    "amezing123.mp3",
    "awesome123.mp3",
    "button_touch_Wood.mp3",
    "button_touch123.mp3",
    "cheer.mp3",
    "Claping.mp3",
    "fantastic123.mp3",
    "general_tools_back_to_place.mp3",
    "great123.mp3",
    "open_the_popup.mp3",
    "Pachhu_gayu.mp3",
    "particles_sound.mp3",
    "perfect123.mp3",
    "tool_aayu.mp3",
    "well_done123.mp3",
    "wonderful123.mp3",
    "targetDetected.mp3",
    "x-ray.mp3",
    "cheer_Quimble_Zestarra.mp3",
    "paper-rip.mp3",
    "Stapler.mp3",
    "magical_stars.mp3",
    "germs_out_1.mp3",
    "germs_out_2.mp3",
    "germs_out_3.mp3",
    "germs_out_4.mp3",
    "Chocolate_Break.mp3",
    "drop.mp3",
    "Screw_Fitting.mp3",
    "drill 2.mp3",
    "put_sfx.mp3",
    "A_Scissor_Loop 3.mp3",
    "maker_knife_cut.mp3",
    "Pen.mp3",
    "ice_on_head 2.mp3",
    "timer_clock_tick_loop12.mp3",
    "jump_test3zq.mp3",
    "bubble_pop 2.mp3",
    "popup_close.mp3",
    "jump_once.mp3",
    "ice-block-drop.mp3",
    "hammersound.mp3",
    "ouchh_sound.mp3",
    "cream_squeez.mp3",
    "Change_Sound.mp3",
    "Button_Scale.mp3",
    "button_mathutaru_2.mp3",
};

}  // namespace

LegSurgery::LegSurgery() = default;
LegSurgery::~LegSurgery() = default;

std::unique_ptr<engine::Scene> LegSurgery::createScene() { return sceneOf<LegSurgery>("LegSurgery"); }

bool LegSurgery::init() {
    // Set before anything is placed, because positions such as the tool's waiting point below are
    // converted through it.
    units = designUnits();
    startTreatmentScene(*this, true);
    setTag(sceneTag);
    auto& audio = engine::Director::get().audio();
    for (const char* file : preloaded) audio.preload(file);
    // Touches stay away from the steps until the first arrival, armed below, has run and its timer
    // opens the lock.
    touchLock = steps::locked;
    stepCode = code(LegStep::MachineCutter);
    hintMode = hintModes::none;

    buildStage();
    buildXray();
    buildLines();
    buildOverlays();
    buildEarlySpots();
    buildThumbnails();
    buildRashPopup();
    // `toolInUse` is null until it is built, so this has to come before the lines that dress and
    // park it.
    buildToolInUse();
    buildIcePopup();
    buildBarsAndHands();
    // `ToolCome` looks its row up in `table`, which is filled further down; the wait puts that
    // lookup after `init` has finished.
    arm("ToolCome", 0.5s);
    toolInUse->setPicture("KVTJ_iTube_use.png");
    toolInUse->setVisible(true);
    toolInUse->setPosition(units.at(toolWaitDesign.x, toolWaitDesign.y) + engine::Vec2{0, toolWaitRise});
    toolInUse->setAnchor({0.5f, 0.2f});
    // Taken only once the tool is parked, since the step kit reads this field as the place a
    // released tool flies back to.
    toolHome = toolInUse->position();
    buildClockPopup();
    // The kit gets these rows for pick-ups, drags, releases and arrivals; `departures` is a
    // separate set that only `ToolOut` uses.
    table = leg::table(*this);
    departures = leg::departures(*this);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures(numberedSeries("KVTJ_iPlaster_Ani%d.png", 1, 8));
    holdPictures(numberedSeries("KVTJ_iTray%d.png", 2, 7));
    holdPictures({"KVTJ_iopner_use.png", "KVTJ_iopner_use_1.png", "KVTJ_iCutter_use.png", "x-ray_machine.png",
                  "KVTJ_iHammer_use.png", "KVTJ_iMachin_up.png", "KVTJ_iTube_use.png",
                  "KVTJ_iTrimmer_Use.png", "KVTJ_iDrill_use1.png", "KVTJ_iDrill_use2.png",
                  "KVTJ_iDroper_Ani2.png"});
    // Listening starts last, when the nodes and rows that the handlers work with exist.
    listenAsTreatment(*this);
    return true;
}

bool LegSurgery::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void LegSurgery::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void LegSurgery::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void LegSurgery::keyReleased(engine::KeyCode) {
    // The route lets go only if this key really opened the pop-up; with one already open, nothing
    // changes. Which key it was makes no difference.
    if (openLevelExit(*this, exitOrder, exitGlobalOrder)) route.letGo();
}

bool LegSurgery::cornerButtons(engine::Vec2 p) {
    // Only `opened` is passed on, so a click on a button that opens no exit pop-up returns false
    // here.
    return LevelButtons{levelButton, moreGamesButton, nextButton}.touched(*this, p, cornerRules).opened;
}

void LegSurgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void LegSurgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void LegSurgery::releaseTool() { kit.release(table); }

// Static and handed the scene, so it can be used as a plain function. It needs no knowledge of the
// step, because `showHint` left the last hint's kind and points in the scene.
void LegSurgery::afterRelease(LegSurgery& s) { leg::openAndReplay(s, 0.5s); }

}  // namespace game
