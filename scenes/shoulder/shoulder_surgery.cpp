// The shoulder surgery as a whole: its factory, the order of its creation, its listeners, and the
// corner buttons that every touch reaches first. Keys do nothing here.

#include "scenes/shoulder/shoulder_surgery.h"

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 2200;
// The next button first; every button clicks "button_touch.mp3", the level button before its
// pop-up; the next button counts once and stays in sight.
constexpr CornerButtonRules cornerRules{.order = {Corner::Next, Corner::MoreGames, Corner::Level},
                                        .levelSound = "button_touch.mp3",
                                        .levelClicksFirst = true,
                                        .moreGamesSound = "button_touch.mp3",
                                        .nextClick = NextClick::Last,
                                        .nextMarksItselfUsed = true};
using shoulder::panelPlace;

}  // namespace

Shoulder_surgery::Shoulder_surgery() = default;
Shoulder_surgery::~Shoulder_surgery() = default;

std::unique_ptr<engine::Scene> Shoulder_surgery::createScene() {
    return sceneOf<Shoulder_surgery>("Shoulder_surgery");
}

bool Shoulder_surgery::init() {
    units = designUnits();
    // This scene keeps the rectangle banner.
    startTreatmentScene(*this, false);
    setTag(sceneTag);

    buildStage();
    table = shoulder::table(*this);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures({"popup_cut_bone.png", "gel_cream_body_2.png", "gel_cream_body_3.png", "body_bone_plate.png",
                  "scissor_02.png", "scru_2.png", "scru_3.png"});
    holdPictures(numberedSeries("bone_frame_%d.png", 1, 5));
    holdPictures(numberedSeries("crack_bone_frame_%d.png", 2, 5));
    listen();

    after(*this, 0.3s, [] { play("tool_aayu.mp3"); });
    toolPanel->run(engine::sequence(engine::moveTo(0.8s, at(*this, panelPlace)).eased(engine::Ease::BackOut),
                                    engine::call([this] { tool_come(0); })));
    return true;
}

void Shoulder_surgery::listen() { listenAsTreatment(*this); }

bool Shoulder_surgery::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void Shoulder_surgery::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void Shoulder_surgery::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void Shoulder_surgery::keyReleased(engine::KeyCode) {}

bool Shoulder_surgery::cornerButtons(engine::Vec2 p) { return buttons.touched(*this, p, cornerRules).opened; }

}  // namespace game
