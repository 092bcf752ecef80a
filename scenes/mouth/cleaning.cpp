// The mouth is cleaned: the paste squeezed onto the brush's place, the teeth brushed, the five
// bits of food plucked out and the seven germs sprayed away.

#include <array>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/mouth/stretches.h"

namespace game {
namespace {

using namespace mouth;
using namespace std::chrono_literals;

// The fill the bar must pass, not just reach, before brushing or spraying counts as finished: 98
// exactly keeps the step going. The handler then sets the bar to 100 and clears what dirt is left,
// so the last traces need no rubbing.
constexpr float jobDone = 98;
// A dirt, a germ or a stain takes rubs until it is rubbed down below the resting opacity.
const auto stillDirty = [](const engine::Sprite& item) { return item.opacity() >= restingOpacity; };
// Panel places of the thumbnails as design points, which `pt` turns into layer points. `departure`
// reckons its end from them, and the tube also flies back to its own.
constexpr Vec2 tubeSlot{199.2f, 74.8f};
constexpr Vec2 brushSlot{560.4f, 70.3f};
constexpr Vec2 pluckerSlot{394.8f, 75.7f};
constexpr Vec2 spraySlot{364.8f, 123.5f};
// Where the plucker grips each bit of food. The index is shared with `debrisRings` and `debris`,
// so the three must keep the same order.
constexpr std::array<Vec2, 5> pullPoints{
    {{236.4f, 494}, {692.4f, 472.3f}, {594, 631.9f}, {288, 646.3f}, {445.2f, 394.8f}}};

}  // namespace

// Returning false leaves the state untouched, so a tap beside the patient costs nothing. A hit
// holds the touch lock for a second, and the hint, the next step and the unlocking all fall due
// together.
bool MouthSurgeryView::patientFirstTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    // A code of its own for the pause between the two taps, so that a quick second tap does not
    // match the `TapPatient` row again.
    stepCode = code(MouthStep::FirstTapDone);
    touchLock = 1;
    play("button_touch.mp3");
    mood("Dirty Mouth", false);
    tapPoint = {340, 600};
    handactionAfter(*this, 1s, 2);
    stepAfter(*this, 1s, MouthStep::OpenMouth);
    arm("touchmanage", 1s);
    return true;
}

// Opens the mouth pop-up and brings in both thumbnails the next two steps need. They arrive by 2
// s, which is when the lock opens and the tube's drag hint shows.
bool MouthSurgeryView::patientSecondTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = code(MouthStep::Tube);
    touchLock = 1;
    play("button_touch.mp3");
    mouthPopup->run(engine::together(engine::scaleTo(0.5s, units.scale()),
                                     engine::call([] { play("pop_up_open.mp3"); })));
    // Both thumbnails rise at the same moment, so only the brush's arrival carries the sound; with
    // two it would play doubled.
    arrival(brushThumb, 1s);
    arrival(tubeThumb, 1s, false);
    hintStart = {214.799255f, 102.760773f};
    hintEnd = {569.999084f, 78.422775f};
    after(*this, 2s, [this] {
        handaction(1);
        stepCode = code(MouthStep::Tube);
    });
    arm("touchmanage", 2s);
    return true;
}

// Follows the finger until the tube meets the paste strip, then plays the squeeze by itself.
// Returning true marks the move that finished the work; the moves before it return false.
bool MouthSurgeryView::tubeDrag(engine::Vec2 p) {
    if (tubeThumb->opacity() != held::inHand) return false;
    tubeThumb->setPosition(p);
    if (!touches(*tubeThumb, *pasteStrip)) return false;
    hint.stop();
    stepCode = code(MouthStep::Brush);
    // From 254 to 253: the guard at the top now fails, so further moves of the same finger can't
    // start the squeeze again, and `releaseTool` doesn't take the tube for one let go early.
    tubeThumb->setOpacity(held::used);
    tube->setPosition(pt(475.2f, 165));
    // Two sprites share the job. The thumbnail hops to the strip and hides, and the tube, already
    // put at the same point, shows at 1 s and slides along while the paste fades in, from 1 s to 2
    // s.
    tubeThumb->run(engine::sequence(hop(pt(475.2f, 165)), engine::hide()));
    tube->run(engine::sequence(engine::delay(1s), engine::show(), engine::moveTo(1s, pt(513.6f, 161.4f))));
    after(*this, 1s, [this] {
        resumeLoop(tubeLoop);
        pasteStrip->setVisible(true);
        pasteStrip->run(engine::fadeTo(1s, 255));
    });
    after(*this, 2s, [this] {
        tubeThumb->setPosition(pt(tubeSlot));
        stopLoop(tubeLoop);
        // `returnHome` flies to whatever `home` holds, so the slot must be stored before the call.
        // The thumbnail is put there too and shows 0.5 s later, just as the tube arrives and
        // hides.
        home = pt(tubeSlot);
        returnHome(tube, "tool_back_to_place.mp3", true);
        tubeThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
        burst("okiconsnow.plist", {430.8f, 89.2f}, 0, "coloring_selected.mp3");
    });
    arm("appreciate_sound", 2s);
    dragHintAfter(2s, {568.8f, 69.4f}, {370.8f, 365.1f});
    stepAfter(*this, 2s, MouthStep::Brush);
    arm("touchmanage", 2s);
    arm("progressbar_Come", 2s);
    return true;
}

// Each move first clears dirt that earlier moves rubbed down, then rubs at the probe, then looks
// at the bar. The probe is kept 100 to the left of the brush's position, so the rubbing happens
// there and not under the finger.
bool MouthSurgeryView::brushDrag(engine::Vec2 p) {
    if (brushThumb->opacity() != held::inHand) return false;
    brush->setPosition(p);
    probe->setPosition(p + Vec2{-100, 0});
    // A dirt the last move rubbed clean goes, with its burst a frame later.
    for (engine::Sprite* dirt : toothDirt) {
        // The test is for exactly 9, the opacity at which a dirt counts as clean here. Setting it
        // to 0 right away makes the test fail on the next move, so each dirt gets a single burst.
        if (dirt->opacity() != 9) continue;
        dirt->setOpacity(0);
        const Vec2 at = dirt->position();
        after(*this, 0s, [this, at] {
            stepBurst = addBurst(*this, "toolParticle_5.plist", at, {.seconds = 1});
            play("coloring_selected.mp3");
        });
    }
    mouth::rubAtProbe(*this, toothDirt, wipeClean(2), 0.41f, brushLoop, stillDirty);
    // Passed once only, since the thumbnail is marked used below and the guard at the top then
    // turns every later move away.
    if (bar->percentage() <= jobDone) return false;
    hint.stop();
    stepCode = code(MouthStep::Plucker);
    stopLoop(brushLoop);
    play("coloring_selected.mp3");
    burst("startBlink.plist", {378, 504.8f}, 100);
    for (engine::Sprite* dirt : toothDirt) dirt->setOpacity(0);
    brushThumb->setOpacity(held::used);
    bar->setPercentage(100);
    returnHome(brush, "return_tool.mp3", false);
    brushThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
    // The exits are staggered: the brush is home at 0.5 s, both thumbnails and the bar leave at 1
    // s, and the plucker rises at 2 s, when the panel is free again. The lock opens at 3 s with
    // the hint and the step.
    departure(brushThumb, brushSlot, 1s, "tool_back_to_place.mp3");
    departure(tubeThumb, tubeSlot, 1s, nullptr);
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    arrival(pluckerThumb, 2s);
    tapPoint = {400.8f, 72.1f};
    handactionAfter(*this, 3s, 2);
    stepAfter(*this, 3s, MouthStep::Plucker);
    arm("touchmanage", 3s);
    return true;
}

// A touched ring starts a timed scene in which the plucker works alone. The handler runs once for
// each of the five bits, and the counter decides whether the plucker comes back for more or leaves
// the panel.
bool MouthSurgeryView::pluckerDrag(engine::Vec2 p) {
    if (pluckerThumb->opacity() != held::inHand) return false;
    plucker->setPosition(p);
    probe->setPosition(p + Vec2{-100, 0});
    bool pulled = false;
    for (std::size_t k = 0; k < debrisRings.size(); ++k) {
        engine::Sprite* r = debrisRings[k];
        // A ring's opacity tells whether its bit is still in the mouth: free until touched, then
        // changed for good, so no bit is counted twice.
        if (!touches(*probe, *r) || r->opacity() != held::free) continue;
        pulled = true;
        r->setOpacity(held::inHand);
        r->setVisible(false);
        park(*r);
        ++debrisPicked;
        pluckerThumb->setOpacity(held::used);
        // A stand-by code while the plucker works. For the first four bits it goes back to
        // `Plucker` at 3.5 s; after the fifth it is set again at 6 s, when the spray has come.
        stepCode = code(MouthStep::Spray);
        engine::Sprite* piece = debris[k];
        // The layer runs the clock for the grip: at 1 s the bit vanishes from its place and the
        // closed picture shows, at 2 s the open one returns. At that same 2 s the bit reappears,
        // jumps up and then drops out of view.
        run(engine::sequence(engine::delay(1s), engine::call([this, piece] {
                                 piece->setVisible(false);
                                 plucker->setPicture("pluker_2vyq.png");
                                 play("tweezers_close_on_thorm.mp3");
                             }),
                             engine::delay(1s),
                             engine::call([this] { plucker->setPicture("pluker_1vyq.png"); })));
        const Vec2 at = piece->position() + Vec2{30, 30};
        piece->run(engine::sequence(
            engine::delay(2s), engine::show(),
            engine::together(engine::jumpTo(1s, at, 50, 1), engine::call([] { play("jump_once.mp3"); })),
            engine::moveTo(1s, at + Vec2{0, -1000})));
        // More bits remain. The plucker flies home from 3 s to 3.5 s while its thumbnail fades
        // from used to free, the step code is back at 3.5 s, and the lock opens last, at 3.6 s, so
        // a touch can't arrive before the thumbnail may be taken.
        if (debrisPicked <= 4) {
            after(*this, 3s, [this] {
                returnHome(plucker, "return_tool.mp3", true);
                pluckerThumb->run(engine::sequence(engine::fadeTo(0.5s, held::free), engine::show()));
                arm("touchmanage", 0.6s);
                handactionAfter(*this, 0.6s, 2);
            });
            stepAfter(*this, 3.5s, MouthStep::Plucker);
        } else if (debrisPicked == 5) {
            // The last bit. Here the thumbnail keeps its used opacity, so it can't be picked up
            // again in the time before it leaves at 4 s. The spray rises at 5 s, and lock, hint
            // and step follow at 6 s.
            debrisPicked = 6;
            after(*this, 3s, [this] {
                returnHome(plucker, "return_tool.mp3", true);
                pluckerThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
            });
            departure(pluckerThumb, pluckerSlot, 4s, "tool_back_to_place.mp3");
            arrival(spray, 5s);
            arm("progressbar_Come", 5s);
            hintStart = {393.6f, 78.4f};
            hintEnd = {370.8f, 521};
            arm("touchmanage", 6s);
            handactionAfter(*this, 6s, 1);
            stepAfter(*this, 6s, MouthStep::Spray);
        }
        arm("appreciate_sound", 3.5s);
        const Vec2 pull = pt(pullPoints[k]);
        plucker->run(engine::sequence(hop(pull), engine::moveTo(1s, pull + Vec2{30, 30})));
    }
    return pulled;
}

// The spray is its own thumbnail, so its opacity is both the state and the guard. `sprayLock` is
// the second guard: it is set when the spray is let go and cleared by `touchmanage`, which keeps
// late moves from dragging it during the flight home.
bool MouthSurgeryView::sprayDrag(engine::Vec2 p) {
    if (sprayLock != 0 || spray->opacity() != held::inHand) return false;
    spray->setPosition(p);
    probe->setPosition(p + Vec2{-100, 100});
    // A germ sprayed down to 3 dies at once.
    mouth::rubAtProbe(*this, germs, wipeClean(21), 1.23f, sprayLoop, stillDirty, [this](std::size_t k) {
        engine::Sprite* germ = germs[k];
        if (germ->opacity() != 3) return;
        // Opacity 0 no longer matches the test for 3, so the burst and the two sounds come once
        // for each germ.
        germ->setOpacity(0);
        stepBurst = addBurst(*this, "Cavity.plist", germ->position(), {.seconds = 0});
        play("coloring_selected.mp3");
        play("Geams_Kill.mp3");
    });
    if (bar->percentage() <= jobDone) return false;
    hint.stop();
    stepCode = code(MouthStep::CavityTool);
    stopLoop(sprayLoop);
    play("coloring_selected.mp3");
    burst("startBlink.plist", {370.8f, 501.2f}, 100);
    for (engine::Sprite* germ : germs) germ->setOpacity(0);
    spray->setOpacity(held::used);
    bar->setPercentage(100);
    sprayMist->setVisible(false);
    // The last argument keeps the spray in sight: no separate thumbnail takes its place, and the
    // same sprite must be seen leaving the panel at 1 s.
    returnHome(spray, "return_tool.mp3", false, false);
    departure(spray, spraySlot, 1s, "tool_back_to_place.mp3");
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    arrival(cavityThumb, 2s);
    tapPoint = {358.8f, 104.6f};
    handactionAfter(*this, 3s, 2);
    stepAfter(*this, 3s, MouthStep::CavityTool);
    arm("touchmanage", 3s);
    return true;
}

// --- the rows ------------------------------------------------------------------------------------

mouth::Rows mouth::cleaning(MouthSurgeryView& s) {
    using S = MouthSurgeryView;
    // The rows take the sprite pointers as they are now, so the nodes must be built before this
    // runs. Loops and handlers are given as member pointers instead and are looked up on the scene
    // when used.
    Rows r;
    steps::tap(r, MouthStep::TapPatient, &S::patientFirstTap);
    steps::tap(r, MouthStep::OpenMouth, &S::patientSecondTap);
    tool(r, {.waiting = MouthStep::Tube,
             .picked = s.tubeThumb,
             .drag = &S::tubeDrag,
             .loop = &S::tubeLoop,
             .loopFile = "tube.mp3"});
    tool(r,
         {.waiting = MouthStep::Brush,
          .picked = s.brushThumb,
          .drag = &S::brushDrag,
          .inUse = s.brush,
          .loop = &S::brushLoop,
          .loopFile = "brushsoundnew2.mp3",
          .then =
              +[](S& m) {
                  // The strip is hidden while the brush is in the hand; `letGo` below brings it
                  // back half a second after an early release, the fade serving as the wait.
                  fromThumb<&S::brush, &S::brushThumb>(m);
                  m.pasteStrip->setVisible(false);
              },
          .letGo =
              +[](S& m) {
                  m.pasteStrip->run(engine::sequence(engine::fadeTo(0.5s, game::held::free), engine::show()));
              }});
    tool(r, {.waiting = MouthStep::Plucker,
             .picked = s.pluckerThumb,
             .drag = &S::pluckerDrag,
             .inUse = s.plucker,
             .rings = {s.debrisRings.begin(), s.debrisRings.end()},
             .then = &fromThumb<&S::plucker, &S::pluckerThumb>});
    tool(r, {.waiting = MouthStep::Spray,
             .picked = s.spray,
             .drag = &S::sprayDrag,
             .loop = &S::sprayLoop,
             .loopFile = "spray.mp3",
             .then = +[](S& m) { m.sprayMist->setVisible(true); },
             .letGo =
                 +[](S& m) {
                     m.sprayLock = 1;
                     // 252 marks a spray on its way back. It fails the in-hand test in
                     // `sprayDrag`, and `releaseTool` looks for this value too when it makes the
                     // tools free again.
                     m.spray->setOpacity(252);
                 },
             .hides = {s.sprayMist}});
    return r;
}

}  // namespace game
