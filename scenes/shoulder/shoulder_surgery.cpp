// The shoulder surgery as a whole: its factory, the order of its creation, its listeners, the
// corner buttons that every touch reaches first (keys do nothing here), and the touch's way through
// the table: the step kit runs its rows, one pick-up or tap a touch, one drag walk a move, one
// release a lift and one end a step; and the praise, bursts and thumbnail moves the stretches share.

#include "scenes/shoulder/shoulder_surgery.h"

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/tool_moves.h"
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

void Shoulder_surgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void Shoulder_surgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void Shoulder_surgery::releaseTool(engine::Vec2 p) {
    // A held sticker, or else the tool of the in-hand code: at most one of them is in the hand.
    if (dropSticker(p)) return;
    kit.release(table);
}

void Shoulder_surgery::toolCompleted(float) { kit.end(table); }

void Shoulder_surgery::hintAgain() { HandIndicator(0); }

void Shoulder_surgery::stepDoneBurst(engine::Vec2 at, const char* file) {
    stepBurst = addBurst(*this, file, at);
}

void Shoulder_surgery::setRandom_Soun() {
    // Three random bits pick one of eight voices.
    static constexpr std::array<const char*, 8> voices{
        "amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
        "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3",
    };
    playPraise(voices);
}

void Shoulder_surgery::stepDoneChime(engine::Vec2 at) {
    stepBurst = game::stepDoneBurst(*this, at,
                                    {.file = shoulder::runningStars,
                                     .sound = "magic_wand.mp3",
                                     .praise = [this] { setRandom_Soun(); },
                                     .praiseAfter = 0s});
}

void Shoulder_surgery::thumbReturns(engine::Node& thumb, engine::Seconds wait) {
    thumb.run(
        engine::sequence(engine::delay(wait), engine::show(), engine::call([this] { toolCompleted(0); })));
}

void Shoulder_surgery::thumbLeaves(engine::Node& thumb, float by) {
    thumb.run(engine::sequence(shoulder::sinkAway(by), engine::call([this] { tool_come(0); })));
}

void Shoulder_surgery::departureSound() {
    after(*this, 0.5s, [] { play("Pachhu_gayu.mp3"); });
}

}  // namespace game
