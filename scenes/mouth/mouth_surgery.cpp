// The mouth surgery as a whole: its factory, the order of its creation, its listeners, the corner
// buttons every touch reaches first, and the routines every step shares: the hint hand, the touch
// lock, praise, the progress bar, the healing clock, the gargle and spit and the finale.

#include "scenes/mouth/mouth_surgery.h"

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/healing_clock.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/mouth/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 500;
// Shared by the corner buttons' rules and the back key, so the exit pop-up gets the same order
// whichever way it is opened.
constexpr int exitOrder = 100;
constexpr int topOrder = 100;
// The next button first, then the more-games and the level button, each with "button_touch.mp3";
// the next button counts once, by its opacity.
constexpr CornerButtonRules cornerRules = nextFirstCorners(exitOrder);

// Design points for the tap hint: on the patient at the start, on the ring after the healing
// clock, and on the lip after the spit.
constexpr engine::Vec2 firstTapPoint{340, 600};
constexpr engine::Vec2 ringTapPoint{356.4f, 646.3f};
constexpr engine::Vec2 lipTapPoint{327.6f, 550};

}  // namespace

MouthSurgeryView::MouthSurgeryView() = default;
MouthSurgeryView::~MouthSurgeryView() = default;

std::unique_ptr<engine::Scene> MouthSurgeryView::createScene() {
    return sceneOf<MouthSurgeryView>("MouthSurgeryView");
}

// The order matters: the build calls fill the node pointers, and the rows and `pickable` then copy
// them. Moved ahead of the builders, either would hold null pointers.
bool MouthSurgeryView::init() {
    units = designUnits();
    startTreatmentScene(*this, true);
    setTag(sceneTag);

    buildStage();
    buildMouth();
    buildLip();
    buildTools();
    buildCavityAndClock();

    // A second in, the boxer may be tapped and the tap hint shows on him.
    tapPoint = firstTapPoint;
    // The hint reads `tapPoint` when it shows, not when it is asked for, so the point need only be
    // right by then. Until the same second has passed the step code is still `Start`.
    handactionAfter(*this, 1s, 2);
    stepAfter(*this, 1s, MouthStep::TapPatient);

    buildCorners();
    rows = mouth::table(*this);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures({"pakad_1vyq.png", "pakad_2vyq.png", "pluker_1vyq.png", "pluker_2vyq.png"});
    holdPictures(numberedSeries("injection_use_0%dqox.png", 2, 4));
    // `releaseTool` frees only what is listed here. A new tool taken by its thumbnail must be
    // added, or it stays marked as in the hand after an early release and can't be taken again.
    // The box teeth are absent because `releaseBoxTooth` sees to them.
    pickable = {tubeThumb,    brushThumb, pluckerThumb,    spray,     cavityThumb,   drill,
                forcepsThumb, ringThumb,  ringButtonThumb, injection, tongueCleaner, remover,
                bottleThumb,  swab,       creamSwab,       gunThumb};
    listenAsTreatment(*this);
    return true;
}

bool MouthSurgeryView::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void MouthSurgeryView::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void MouthSurgeryView::touchEnded(const engine::Touch& touch) { route.ended(touch); }

void MouthSurgeryView::keyReleased(engine::KeyCode) { openLevelExit(*this, exitOrder, 0); }

bool MouthSurgeryView::cornerButtons(engine::Vec2 p) { return buttons.touched(*this, p, cornerRules).opened; }

void MouthSurgeryView::beginStep(engine::Vec2 p) { kit.pickUp(rows, p); }

void MouthSurgeryView::dragStep(engine::Vec2 p) { kit.drag(rows, p); }

// Three cases, the special ones first: the gun in mid-sweep, a tooth from the box, then the tools
// the rows know. The first two return early, so the general fly-back doesn't touch them.
void MouthSurgeryView::releaseTool() {
    // The gun let go during the sweep stays on the lip, free again for the next tap.
    if (stepCode == code(MouthStep::GunTap) + 1) {
        stepCode = code(MouthStep::GunTap);
        gun->setOpacity(held::free);
        gun->stopAllActions();
        engine::Director::get().audio().stop(staplerLoop);
        arm("touchmanage", 0.1s);
        return;
    }
    if (stepCode == mouth::inHandOf(MouthStep::BoxTooth)) {
        releaseBoxTooth();
        return;
    }
    // False means there was no tool to send back, so neither the lock nor the hint is touched; a
    // finished step has already timed its own.
    if (!kit.release(rows)) return;
    // The tool that was in the hand is free again once it is home, and nothing can be taken on
    // its way there.
    for (engine::Sprite* s : pickable) {
        if (s->opacity() == held::inHand || s->opacity() == 252) {
            s->run(engine::sequence(engine::fadeTo(0.5s, held::free), engine::show()));
        }
    }
    // A little after the 0.5 s fade above, so the tool is free before the lock opens. The hint is
    // chosen by the step code as it stands after the release.
    arm("touchmanage", 0.6s);
    handactionAfter(*this, 0.6s, mouth::releaseHint(stepCode));
}

void MouthSurgeryView::releaseBoxTooth() {
    // The chosen tooth counts from 1, with 0 for none. Tooth 3 gives index 2; 0 gives -1, which as
    // an unsigned size is huge, so the range check below ends the call.
    const auto k = static_cast<std::size_t>(chosenBoxTooth - 1);
    if (k >= boxTeeth.size()) return;
    stepCode = code(MouthStep::BoxTooth);
    toothRings[k]->setVisible(false);
    engine::Sprite* tooth = boxTeeth[k];
    play("tool_back_to_place.mp3");
    // The flight and the fade are two separate runs on the same sprite and go on side by side,
    // both ending at 0.5 s. The lock opens at 0.6 s, and `touchmanage` then also forgets the
    // chosen tooth.
    tooth->run(engine::moveTo(0.5s, home).eased(engine::Ease::BackInOut));
    tooth->run(engine::sequence(engine::fadeTo(0.5s, held::free), engine::show()));
    arm("touchmanage", 0.6s);
    handactionAfter(*this, 0.6s, 2);
}

// One numbered entry for everything that is started after a delay, so the finale and the gargle
// can be timed just like a hint. The hint points are read here, at the moment of showing: a change
// made while the delay runs moves the hint.
void MouthSurgeryView::handaction(int code) {
    switch (code) {
        case 101:
            gargleAndSpit();
            break;
        case 110:
            finale();
            break;
        default:
            showHintMode(hint, code, {.dragFrom = hintStart, .dragTo = hintEnd, .tapAt = tapPoint});
            break;
    }
}

// The common end of a step's pause. Steps arm it for the moment their next tool is ready; armed
// too early, it would let a touch in while things still move.
void MouthSurgeryView::touchmanage() {
    touchLock = 0;
    sprayLock = 0;
    chosenBoxTooth = 0;
}

void MouthSurgeryView::appreciate_sound() { praiseOfTen("excellent.mp3", true); }

// Moves by 300 from where the frame is now, so it must alternate with `progressbar_go`; two calls
// in a row would leave the frame 300 too far to the left.
void MouthSurgeryView::progressbar_Come() {
    barFrame->run(engine::moveTo(0.4s, barFrame->position() + engine::Vec2{-300, 0}));
}

void MouthSurgeryView::progressbar_go() {
    barFrame->run(engine::together(engine::moveTo(0.5s, barFrame->position() + engine::Vec2{300, 0}),
                                   engine::call([] { play("tool_back_to_place.mp3"); })));
    // Emptied only after the slide, so the bar is still seen full as it leaves and starts from 0
    // for the next job.
    after(*this, 0.5s, [this] { bar->setPercentage(0); });
}

void MouthSurgeryView::Oven_Timer_Sound() { play("clock.mp3"); }

// The clock serves two healings and the step code tells them apart. At `Healing` the lip is
// finished and the level ends; at any other code the ring's turn comes. In both cases the clock
// slides away from 1 s to 2 s.
void MouthSurgeryView::Oven_Done_Sound() {
    stopSoundsNow();
    play("particles_sparkle12.mp3");
    after(*this, 0s, [this] {
        play("Change_Sound.mp3");
        stepBurst = addBurst(*this, "end_part.plist", pt(384, 512), {.order = topOrder, .seconds = 1});
    });
    after(*this, 1s, [this] {
        clockPopup->run(engine::together(engine::moveTo(1s, {1500, 0}),
                                         engine::call([] { play("tool_back_to_place.mp3"); })));
    });
    if (stepCode == code(MouthStep::Healing)) {
        for (engine::Sprite* s : stitches) s->setVisible(false);
        lipCut->setVisible(false);
        // The lip pop-up shrinks from 2 s to 3 s, after the clock has gone, and the finale follows
        // at 4 s. The touch lock is not opened on this path.
        lipPopup->run(engine::sequence(
            engine::delay(2s),
            engine::together(engine::scaleTo(1s, 0), engine::call([] { play("popup_close.mp3"); }))));
        mood("Normal", false);
        handactionAfter(*this, 4s, 110);
        return;
    }
    tapPoint = ringTapPoint;
    handactionAfter(*this, 2s, 2);
    // The step code is ready at 1 s, a second before the lock opens, so the first touch let
    // through already finds the ring's step.
    stepAfter(*this, 1s, MouthStep::RingTap);
    arm("touchmanage", 2s);
}

// The times depend on each other: the hands start at 3 s and turn for 8 s, which gives the 11 s of
// the done routine. A change to the turning time must be made there too.
void MouthSurgeryView::healingClock() {
    after(*this, 2s, [this] {
        clockPopup->run(
            engine::together(engine::moveTo(1s, {0, 0}), engine::call([] { play("panel_come.mp3"); })));
    });
    after(*this, 3s, [this] { turnClockHands(*clockFace, *longHand, *shortHand, 8s); });
    arm("Oven_Timer_Sound", 3s);
    arm("Oven_Done_Sound", 11s);
}

// Gurgling loops for 2 s, then the splash grows in 0.2 s and fades over 3 s, to about 5.2 s. The
// clean face returns at 5 s, and the lip may be tapped at 7 s.
void MouthSurgeryView::gargleAndSpit() {
    stopSoundsNow();
    engine::Director::get().audio().play("Gurglingsoundeffect.mp3", true);
    mood("Spit", false);
    after(*this, 2s, [this] {
        stopSoundsNow();
        play("splash_on_water.mp3");
        spitSplash->run(engine::sequence(engine::scaleTo(0.2s, units.scale()), engine::fadeTo(3s, 0)));
    });
    after(*this, 5s, [this] { mood("Clean Mouth", true); });
    tapPoint = lipTapPoint;
    after(*this, 7s, [this] {
        // Called directly rather than armed, so the lock, the step code and the hint change in the
        // same moment and in this order.
        touchmanage();
        stepCode = code(MouthStep::LipTap);
        handaction(2);
    });
}

void MouthSurgeryView::finale() {
    finaleWithNext(*this, *nextButton, units, {.paperOrder = burstOrder, .sparkleOrder = topOrder},
                   finalePaper, finaleSparkle);
}

// The routine is chosen by its name as text, so the compiler can't catch a misspelt one. Callers
// here pass string literals, which outlive the wait.
void MouthSurgeryView::arm(const char* name, engine::Seconds wait) {
    armOnce(*this, name, wait, panelRoutines<MouthSurgeryView>);
}

// The points are stored at once and only the showing waits, so a hint still pending from before
// would use the new points.
void MouthSurgeryView::dragHintAfter(engine::Seconds wait, engine::Vec2 start, engine::Vec2 end) {
    hintStart = start;
    hintEnd = end;
    handactionAfter(*this, wait, 1);
}

// Takes a design point and converts it, so a node's own position must not be passed here.
// `stepBurst` keeps only the newest burst.
engine::ParticleSystem* MouthSurgeryView::burst(const char* file, engine::Vec2 at, int order,
                                                const char* sound, float seconds) {
    stepBurst = stepDoneBurst(*this, pt(at),
                              {.file = file, .look = {.order = order, .seconds = seconds}, .sound = sound});
    return stepBurst;
}

void MouthSurgeryView::mood(const char* animation, bool loop) { playMood(*patient, animation, loop); }

void MouthSurgeryView::departure(engine::Sprite* thumb, engine::Vec2 slot, engine::Seconds wait,
                                 const char* sound) {
    // Reckoned from the slot and not from where the thumbnail stands, so it ends in the same place
    // after any flight. The 500 is added after the conversion and is therefore in layer units, not
    // design units.
    const engine::Vec2 to = pt(slot) + engine::Vec2{0, -500};
    after(*this, wait, [thumb, to, sound] {
        thumb->run(thumbMove({.to = to, .ease = engine::Ease::BackIn, .sound = sound}));
    });
}

void MouthSurgeryView::arrival(engine::Node* thumb, engine::Seconds wait, bool sounds) {
    thumb->run(toolArrival(wait, sounds ? "panel_come.mp3" : nullptr));
}

// The target is `home` as it is at the call, so callers that need another place set it first. With
// `hides` the sprite vanishes on landing, for tools whose thumbnail then shows in their stead.
void MouthSurgeryView::returnHome(engine::Sprite* tool, const char* sound, bool eased, bool hides) {
    engine::Action move = engine::moveTo(0.5s, home);
    if (eased) move = move.eased(engine::Ease::BackInOut);
    engine::Action back = engine::together(move, engine::call([sound] { play(sound); }));
    if (hides) {
        tool->run(engine::sequence(back, engine::hide()));
    } else {
        tool->run(back);
    }
}

}  // namespace game
