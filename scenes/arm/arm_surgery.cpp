// The arm surgery as a whole: its factory, the order of its creation, its listeners, the corner
// buttons every touch reaches first, the release that sends every held tool home, and the
// routines every step shares: the hint hand, the touch lock, praise, the progress frame.

#include "scenes/arm/arm_surgery.h"

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 700;
constexpr int exitOrder = 100;
// The next button first, then the more-games and the level button; each clicks
// "button_touch.mp3", the level button before its pop-up pauses the sound; the next button
// counts once, by its opacity, and stays in sight.
constexpr CornerButtonRules cornerRules = nextFirstCorners(exitOrder);

constexpr engine::Vec2 firstHintStart{381.6f, 91.0f};
constexpr engine::Vec2 firstHintEnd{289.2f, 515.6f};

}  // namespace

ArmsurgeryView::ArmsurgeryView() = default;
ArmsurgeryView::~ArmsurgeryView() = default;

std::unique_ptr<engine::Scene> ArmsurgeryView::createScene() {
    return sceneOf<ArmsurgeryView>("ArmsurgeryView");
}

bool ArmsurgeryView::init() {
    units = designUnits();
    startTreatmentScene(*this, true);
    setTag(sceneTag);

    buildStage();
    buildPopups();
    buildTools();
    buildGermsAndClock();

    // The stethoscope rises onto the panel, and two seconds in its hint and its step are due.
    scopeThumb->run(engine::sequence(
        engine::delay(1s),
        engine::together(engine::moveTo(1s, scopeThumb->position() + pt(0, 500)).eased(engine::Ease::BackOut),
                         engine::call([] { play("panel_come.mp3"); }))));
    dragStart = firstHintStart;
    dragEnd = firstHintEnd;
    handactionAfter(*this, 2s, 1);
    stepAfter(*this, 2s, ArmStep::Stethoscope);

    buildCorners();
    table = arm::table(*this);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures(numberedSeries("Plaster%dqox.png", 2, 5));
    holdPictures(numberedSeries("injection_use_0%dqox.png", 1, 3));
    holdPictures({"opner_use1_Handqox.png", "opner_use2_Handqox.png", "Holer1qox.png", "Holer2qox.png"});
    listenAsTreatment(*this);
    return true;
}

bool ArmsurgeryView::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void ArmsurgeryView::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void ArmsurgeryView::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void ArmsurgeryView::keyReleased(engine::KeyCode) { openLevelExit(*this, exitOrder, 0); }

bool ArmsurgeryView::cornerButtons(engine::Vec2 p) { return buttons.touched(*this, p, cornerRules).opened; }

void ArmsurgeryView::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void ArmsurgeryView::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void ArmsurgeryView::releaseTool() {
    // The staple gun let go during the sweep stays where it is, free again, and waits.
    if (gun->opacity() == held::inHand) {
        gun->stopAllActions();
        gun->setOpacity(held::free);
        engine::Director::get().audio().stop(staplerLoop);
        arm("touchmanage", 0.1s);
    }
    kit.release(table);
}

void ArmsurgeryView::afterRelease(ArmsurgeryView& s) {
    // Nothing can be taken while the tool is on its way home.
    s.touchLock = 1;
    s.arm("touchmanage", 0.6s);
}

void ArmsurgeryView::dragHintAgain() { handaction(1); }

void ArmsurgeryView::handaction(int code) {
    switch (code) {
        case 101:
            startGermGame();
            break;
        case 102:
            screwsFlyIn();
            break;
        case 103:
            endInjections();
            break;
        case 110:
            finale();
            break;
        default:
            showHintMode(hint, code, {.dragFrom = dragStart, .dragTo = dragEnd, .tapAt = tapPoint});
            break;
    }
}

void ArmsurgeryView::touchmanage() { touchLock = 0; }

void ArmsurgeryView::appreciate_sound() { praiseOfTen("Excellent.mp3", true); }

void ArmsurgeryView::progressbar_Come() { progressFrame->run(engine::moveTo(0.5s, pt(711.6f, 500))); }

void ArmsurgeryView::progressbar_go() {
    progressFrame->run(engine::moveTo(0.5s, pt(1011.6f, 500)));
    run(engine::sequence(engine::delay(0.5s), engine::call([this] { progressBar->setPercentage(0); })));
}

void ArmsurgeryView::arm(const char* name, engine::Seconds wait) {
    armOnce(*this, name, wait, panelRoutines<ArmsurgeryView>);
}

void ArmsurgeryView::dueAfter(engine::Seconds wait, ArmStep step, int hint) {
    run(engine::sequence(engine::delay(wait), engine::call([this, step, hint] {
                             handaction(hint);
                             stepCode = code(step);
                             touchmanage();
                         })));
}

engine::ParticleSystem* ArmsurgeryView::burst(const char* file, engine::Vec2 at, int order,
                                              const char* sound) {
    stepBurst =
        stepDoneBurst(*this, at, {.file = file, .look = {.order = order, .seconds = 1}, .sound = sound});
    return stepBurst;
}

void ArmsurgeryView::mood(const char* animation) { playMood(*patient, animation, true); }

}  // namespace game
