// The back, sixth stretch: the bone machine makes a new bone in its pop-up, the new bone is set
// into the back, and the three cut nerves are joined end to end; then the pop-ups close and the
// second timing game is due.

#include <array>
#include <utility>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/joining.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

constexpr Vec2 machineHintStart{453.6f, 58.6f};
constexpr Vec2 machineHintEnd{324.0f, 659.8f};
constexpr auto buzzFrame = 0.2s;
constexpr Vec2 machineTip{-20, -85};
// The rubbing grows the bone's opacity one step at a time up to this limit; checkBoneMade then
// sets the full 255 when the bar is filled, so the limit need not be the final value.
constexpr int boneGrowsUntil = 244;
constexpr Vec2 newBoneHintStart{415.2f, 64.9f};
constexpr Vec2 newBoneHintEnd{420.0f, 652.6f};

constexpr Vec2 newBonePlace{392.4f, 681.5f};
constexpr float hopHeight = 100;
// Orders on one global scale: the hint hand at 6 lies above the bone picture raised to 2, so a
// change to either number has to keep that gap.
constexpr float boneLipOrder = 2;
constexpr float hintOverNerves = 6;
constexpr Vec2 newBoneTap{393.6f, 640.9f};
constexpr Vec2 nerveHintStart{279.6f, 693.2f};
constexpr Vec2 nerveHintEnd{564.0f, 397.5f};

constexpr Vec2 screenMiddle{384.0f, 512.0f};
constexpr int standFrontOrder = 5;
constexpr int standBackOrder = 4;
constexpr Vec2 secondTimingTap{390.0f, 620.2f};

// Two frames share one blink in opposite phase. With 0.2s a half, buzz(true) is shown from 0 to
// 0.2s and hidden until 0.4s, while buzz(false) does the reverse, so one of the pair is in view at
// a time. This holds only if both are started together. The action never ends by itself, so
// whoever puts the machine away must stop it.
engine::Action buzz(bool firstShown) {
    const engine::Action on = firstShown ? engine::show() : engine::hide();
    const engine::Action off = firstShown ? engine::hide() : engine::show();
    return engine::forever(engine::sequence(on, engine::delay(buzzFrame), off, engine::delay(buzzFrame)));
}

void machinePicked(Back_Surgery& s) {
    // The machine sounds for as long as it is held, not only while it works.
    engine::Director::get().audio().resume(s.machineLoop);
    s.boneMachineUse[0]->run(buzz(true));
    s.boneMachineUse[1]->run(buzz(false));
}

// The three nerves: the left handles are their first ends, the right ones their second; a touch
// takes the first free handle under it, and every handle goes back to where it was made.
Strands nerveStrands(Back_Surgery& s) {
    // Built anew for each grab, move and release. Whatever must last from one touch to the next
    // has to live in the scene's members, which is why the loops, whole nerves and hint go in by
    // pointer.
    return {
        .ends = strandEnds(s.leftNerveHandles, s.rightNerveHandles, s.leftNerveStates, s.rightNerveStates),
        .rests = s.nerveHandleRests,
        .loops = &s.nerveLoops,
        .wholes = &s.wholeNerves,
        .hiddenAtJoin = {&s.leftNerveEnds, &s.rightNerveEnds},
        .hint = &s.hint,
        .units = &s.units};
}

}  // namespace

// Nothing happens to the steps here: the rows only tie step codes to cues, hints and handlers.
// Several closures hold the scene by reference, so the scene must outlive the returned rows.
back::Rows back::boneAndNerves(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    // The panel rises with the bone machine as the bone-making pop-up opens.
    const engine::Action rise = riseOntoPanel(1s, s.units.fy);
    r.arrivals.push_back(
        {.waiting = code(BackStep::BoneMachine),
         .cues = {{s.toolPanel, rise}, {s.boneMachineThumb, rise}, {s.progressFrame, barIn(1s)}},
         .hintAt = 2s,
         .dueAt = 2.1s,
         .then = [&s] { s.scheduleTimer("ToolBack_Sound", 1s); }});
    steps::dragHint(r, BackStep::BoneMachine, {machineHintStart, machineHintEnd});
    // The 2s given to the rise matches the pop-up's closing in checkBoneMade, 1s of waiting and 1s
    // of shrinking. Change them together.
    r.arrivals.push_back({.waiting = code(BackStep::NewBone),
                          .cues = {{s.artificialBoneTool, riseOntoPanel(2s, s.units.fy)}},
                          .hintAt = 3s,
                          .dueAt = 3.1s,
                          .then = [&s] { toolChangeSounds(s, 1s, 2s); }});
    steps::dragHint(r, BackStep::NewBone, {newBoneHintStart, newBoneHintEnd});
    r.arrivals.push_back({.waiting = code(BackStep::NervesTap), .hintAt = 1s, .dueAt = 1.1s});
    tapHintOn(r, BackStep::NervesTap, newBoneTap);
    r.arrivals.push_back({.waiting = code(BackStep::Nerves), .hintAt = 1s, .dueAt = 1.1s});
    steps::dragHint(r, BackStep::Nerves, {nerveHintStart, nerveHintEnd});
    // The second timing game's bar shows as the panel is back.
    steps::ArrivalRow timing{.waiting = code(BackStep::SecondTiming), .hintAt = 4s, .dueAt = 4.1s};
    for (engine::Sprite* part : s.timingPair2) timing.cues.push_back({part, showAfter(4s)});
    r.arrivals.push_back(std::move(timing));
    tapHintOn(r, BackStep::SecondTiming, secondTimingTap);
    tap(r, BackStep::BoneMachineTap, &B::openBoneMaking);
    r.pickUps.push_back({.waiting = code(BackStep::BoneMachine),
                         .inHand = inHand(BackStep::BoneMachine),
                         .tool = {.touched = s.boneMachineThumb,
                                  .thumb = s.boneMachineThumb,
                                  .frames = allOf(s.boneMachineUse),
                                  .home = s.boneMachineThumb,
                                  .loop = &B::machineLoop,
                                  .loopFile = "cutter_1.mp3",
                                  .risesOntoPanel = true,
                                  .loopBeforeClick = false},
                         .then = machinePicked});
    // Letting go turns the in-hand code back into the waiting one, so the machine can be picked up
    // again. Both frames are listed as stopped because their blink runs forever.
    r.flyBacks.push_back({.inHand = inHand(BackStep::BoneMachine),
                          .waiting = code(BackStep::BoneMachine),
                          .frames = {s.boneMachineUse[1], s.boneMachineUse[0]},
                          .stopped = allOf(s.boneMachineUse),
                          .thumb = s.boneMachineThumb,
                          .thumbBack = steps::ThumbBack::AfterFlight,
                          .loop = &B::machineLoop});
    drag(r, BackStep::BoneMachine, &B::makeBone);
    // Unlike the taps and drags, this handler is registered without a step code, so it has to
    // decide for itself whether there is anything to do; here the filled bar is the test.
    everyMove(r, &B::checkBoneMade);
    own(r, BackStep::NewBone, s.artificialBoneTool);
    drag(r, BackStep::NewBone, &B::setNewBone);
    tap(r, BackStep::NervesTap, &B::openNerves);
    tap(r, BackStep::Nerves, &B::grabNerveEnd);
    everyMove(r, &B::dragNerveEnds);
    return r;
}

// A touch outside the zone returns false before anything has changed.
bool Back_Surgery::openBoneMaking(Vec2 p) {
    if (!boneMachineTapZone->boundingBox().contains(p)) return false;
    // The code leaves BoneMachineTap before the pop-up starts to grow, so a second tap no longer
    // finds the step it belongs to.
    stepCode = code(BackStep::BoneMachineOpening);
    hint.stop();
    boneMachineTapZone->setVisible(false);
    // The tap test looks only at the bounding box, not at visibility, so the hidden zone is also
    // moved out of the way.
    park(*boneMachineTapZone, at(*this, parked));
    boneMakingPopup->run(engine::scaleTo(1s, 1));
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    arrive(BackStep::BoneMachine);
    return true;
}

bool Back_Surgery::makeBone(Vec2 p) {
    // The pop-up is open at full size: its places are the layer's. The new bone grows as the
    // part and the mark under it fade; the machine's loop is its own.
    rub({.frames = boneMachineUse,
         .tip = *boneMachineProbe,
         .tipOffset = machineTip,
         .items = std::span<engine::Sprite* const>(&artificialBone, 1),
         .step = {.by = 1, .until = boneGrowsUntil},
         .bar = *boneMachineBar,
         .sound = RubSound::Quiet,
         .onRub =
             [this](std::size_t) {
                 // Each callback takes one step off both opacities: a hundred of them lower the
                 // part and the mark by 100. The exact end values are left to checkBoneMade.
                 artificialBonePart->setOpacity(artificialBonePart->opacity() - 1);
                 boneMark->setOpacity(boneMark->opacity() - 1);
             }},
        p, units);
    return false;
}

// The bar alone decides when the bone is finished; the opacities are not consulted.
bool Back_Surgery::checkBoneMade(Vec2) {
    if (!barFilled(*boneMachineBar)) return false;
    stepCode = code(BackStep::BoneMachineDone);
    // Snaps all three pictures to their end state, since the bar may fill while the bone is still
    // short of 255 and the part and mark are still faintly visible.
    artificialBone->setOpacity(255);
    artificialBonePart->setOpacity(0);
    boneMark->setOpacity(0);
    engine::Director::get().audio().stop(machineLoop);
    // The endless blink must stop before the flight home, or it would go on hiding and showing the
    // frames on their way.
    for (engine::Sprite* frame : boneMachineUse) frame->stopAllActions();
    boneMachineThumb->run(engine::sequence(flyHome(toolHome, 1s), sinkOffPanel(0s, units.fy, true)));
    for (engine::Sprite* frame : boneMachineUse) {
        // The blink may have stopped with either frame hidden, so each is shown again before it
        // flies.
        frame->run(engine::sequence(engine::show(), flyHome(toolHome, 1s), engine::hide(),
                                    sinkOffPanel(0s, units.fy)));
    }
    boneMakingPopup->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 0)));
    progressFrame->run(barOut());
    boneMachineBar->run(barOut());
    scheduleTimer("Etc_Method", 1s);
    arrive(BackStep::NewBone);
    return false;
}

// On a miss the step does not advance. On a hit placeOnMark is given the step code to set to
// NewBoneDone, and only then is the next step announced.
bool Back_Surgery::setNewBone(Vec2 p) {
    if (!placeOnMark({.tool = std::span(&artificialBoneTool, 1),
                      .mark = *artificialBoneZone,
                      .rest = at(*this, newBonePlace),
                      .height = hopHeight,
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = code(BackStep::NewBoneDone)},
                     p)) {
        return false;
    }
    scheduleTimer("Touchwood_Sound", 1s);
    // Held back 1s, in time with the wood sound, so the picture does not change layers as the bone
    // starts its hop.
    after(*this, 1s, [this] { secondBonePicture->setGlobalZOrder(boneLipOrder); });
    hintHand->setGlobalZOrder(hintOverNerves);
    scheduleTimer("Etc_Method", 1s);
    arrive(BackStep::NervesTap);
    return true;
}

// The placed bone is itself the tap target, so it has to stay where setNewBone left it until this
// step is answered.
bool Back_Surgery::openNerves(Vec2 p) {
    if (!artificialBoneTool->boundingBox().contains(p)) return false;
    stepCode = answered(BackStep::NervesTap);
    hint.stop();
    nervePopup->run(engine::scaleTo(1s, 1));
    // The panel stays away while the nerves are joined; nervesJoined brings it back.
    toolPanel->run(sinkOffPanel(0s, units.fy));
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    arrive(BackStep::Nerves);
    return true;
}

// Succeeds only when a handle was taken; a null result means the touch caught none.
bool Back_Surgery::grabNerveEnd(Vec2 p) {
    Strands nerves = nerveStrands(*this);
    return takeStrandEnd(nerves, p) != nullptr;
}

// The carrying helper reports when the joining is complete, and that result alone starts the
// closing in nervesJoined.
bool Back_Surgery::dragNerveEnds(Vec2 p) {
    Strands nerves = nerveStrands(*this);
    if (carryStrandEnds(nerves, p, [this] { scheduleTimer("rendomsound", 0.25s); })) nervesJoined();
    return false;
}

void Back_Surgery::releaseNerveEnds() {
    Strands nerves = nerveStrands(*this);
    releaseStrandEnds(nerves, [this] { hintAfter(strandEndBack, dragHint); });
}

// Everything is started at once and spaced by delays: the nerve pop-up shrinks from 1s to 2s, the
// bone pop-up from 2s to 3s, the panel's rise is given 3s, and the timing bar shows at 4s.
// Lengthening one part means moving the later ones too.
void Back_Surgery::nervesJoined() {
    for (engine::Sprite* nerve : wholeNerves) nerve->setOpacity(255);
    stepCode = code(BackStep::NervesDone);
    nervePopup->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 0)));
    bonePopup->run(engine::sequence(engine::delay(2s), engine::scaleTo(1s, 0)));
    // The bone has its own shrink with the same 2s delay and 1s length as the bone pop-up, so the
    // two vanish together. Keep their times equal.
    artificialBoneTool->run(engine::sequence(
        engine::delay(2s),
        engine::together(engine::moveTo(1s, at(*this, screenMiddle)), engine::scaleTo(1s, 0))));
    // The swap is made at once, while both pop-ups are still open, so the full opening and the
    // stand are already in place when they close.
    openedBack->setVisible(false);
    fullOpening->setVisible(true);
    for (engine::Sprite* part : standParts) part->setVisible(true);
    // The new order comes at 2.5s, halfway through the bone pop-up's shrinking. Part 0 goes to 4,
    // behind parts 1 and 2 at 5.
    after(*this, 2.5s, [this] {
        standParts[1]->setLocalZOrder(standFrontOrder);
        standParts[0]->setLocalZOrder(standBackOrder);
        standParts[2]->setLocalZOrder(standFrontOrder);
    });
    toolPanel->run(riseOntoPanel(3s, units.fy));
    scheduleTimer("Etc_Method", 1s);
    arrive(BackStep::SecondTiming);
}

}  // namespace game
