// The arm surgery as a whole: its factory, the order of its creation, its listeners, the corner
// buttons every touch reaches first, the release that sends every held tool home, and the
// routines every step shares: the hint hand, the touch lock, praise, the progress frame.

#include "scenes/arm/arm_surgery.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_exit.h"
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
constexpr CornerButtonRules cornerRules{.order = {Corner::Next, Corner::MoreGames, Corner::Level},
                                        .levelSound = "button_touch.mp3",
                                        .levelClicksFirst = true,
                                        .exitOrder = exitOrder,
                                        .moreGamesSound = "button_touch.mp3",
                                        .nextClick = NextClick::First,
                                        .nextMarksItselfUsed = true};

constexpr engine::Vec2 firstHintStart{381.6f, 91.0f};
constexpr engine::Vec2 firstHintEnd{289.2f, 515.6f};

// One praise voice a value of the random number modulo 11; the eleventh is silence.
constexpr std::array<const char*, 11> praise{
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "Excellent.mp3",
    nullptr,
};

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
    handactionAfter(2s, 1);
    stepAfter(2s, ArmStep::Stethoscope);

    buildCorners();
    table = arm::table(*this);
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
        case 1:
            hint.drag(dragStart, dragEnd);
            break;
        case 2:
            hint.tap(tapPoint);
            break;
        case 100:
            hint.stop();
            break;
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
            break;
    }
}

void ArmsurgeryView::touchmanage() { touchLock = 0; }

void ArmsurgeryView::appreciate_sound() {
    const std::size_t n = engine::Director::get().random().next32() % praise.size();
    if (praise[n]) play(praise[n]);
}

void ArmsurgeryView::progressbar_Come() { progressFrame->run(engine::moveTo(0.5s, pt(711.6f, 500))); }

void ArmsurgeryView::progressbar_go() {
    progressFrame->run(engine::moveTo(0.5s, pt(1011.6f, 500)));
    run(engine::sequence(engine::delay(0.5s), engine::call([this] { progressBar->setPercentage(0); })));
}

void ArmsurgeryView::arm(const char* name, engine::Seconds wait) {
    const std::string_view n{name};
    void (ArmsurgeryView::*routine)() = nullptr;
    if (n == "touchmanage") routine = &ArmsurgeryView::touchmanage;
    if (n == "appreciate_sound") routine = &ArmsurgeryView::appreciate_sound;
    if (n == "progressbar_Come") routine = &ArmsurgeryView::progressbar_Come;
    if (n == "progressbar_go") routine = &ArmsurgeryView::progressbar_go;
    if (n == "Oven_Timer_Sound") routine = &ArmsurgeryView::Oven_Timer_Sound;
    if (n == "Oven_Done_Sound") routine = &ArmsurgeryView::Oven_Done_Sound;
    if (!routine) return;
    scheduleOnce(
        std::string(n), [this, routine] { (this->*routine)(); }, wait);
}

void ArmsurgeryView::handactionAfter(engine::Seconds wait, int code) {
    run(engine::sequence(engine::delay(wait), engine::call([this, code] { handaction(code); })));
}

void ArmsurgeryView::stepAfter(engine::Seconds wait, ArmStep step) {
    run(engine::sequence(engine::delay(wait), engine::call([this, step] { stepCode = code(step); })));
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
    stepBurst = addBurst(*this, file, at, {.order = order, .seconds = 1});
    if (sound) play(sound);
    return stepBurst;
}

void ArmsurgeryView::mood(const char* animation) {
    patient->clearTracks();
    patient->setToSetupPose();
    patient->setAnimation(0, animation, true);
}

}  // namespace game
