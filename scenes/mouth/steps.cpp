// The mouth surgery's pick-ups, taps and early releases: which sprite each waiting value tests,
// what follows the finger, what the pick-up shows and what a release flies home and frees again.

#include "scenes/mouth/steps.h"

#include <utility>
#include <vector>

#include "engine/director.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/opacity_tools.h"
#include "scenes/common/scene_kit.h"

namespace game {
namespace mouth {
namespace {

using namespace std::chrono_literals;
using S = MouthSurgeryView;

// A tool of the mouth: taken at 255, held at 254, its in-hand code the next after its waiting one;
// a release brings no hint back by itself (the level's release does).
using Tool = steps::OpacityTool<S, MouthStep>;

// Gives each tool row the same options. Because the in-hand code is the waiting code plus 1, the
// value after a tool's waiting step in MouthStep has to stay reserved for it; a new step put there
// would be mistaken for the tool in hand.
void tool(Rows& r, const Tool& t) {
    steps::opacityTool(r, t, {.inHandAfter = 1, .hintBack = steps::HintBack::None});
}

// A tool in use that starts from its thumbnail's place.
template <engine::Sprite* S::*InUse, engine::Sprite* S::*Thumb>
void fromThumb(S& s) {
    (s.*InUse)->setPosition((s.*Thumb)->position());
}

}  // namespace

// Picks the number of the hint for the step that is waiting. In the handlers below, 2 goes with
// tapPoint and 1 with the path from hintStart to hintEnd. A value that matches none of the five
// cases, even one with no name in MouthStep, gives 1.
int releaseHint(int waiting) {
    switch (static_cast<MouthStep>(waiting)) {
        case MouthStep::Plucker:
        case MouthStep::CavityTool:
        case MouthStep::Forceps:
        case MouthStep::BoxTooth:
        case MouthStep::RingButton:
            return 2;
        default:
            return 1;
    }
}

// Binds the general rub to this scene's probe and bar, so a caller supplies only what differs
// between steps. It dereferences both, so the stage must be built first. `items` is a view of the
// caller's sprites, and they have to stay alive during the call.
RubMove rubAtProbe(MouthSurgeryView& s, std::span<engine::Sprite* const> items, RubStep step, float share,
                   std::uint32_t loop, std::function<bool(const engine::Sprite&)> takes,
                   std::function<void(std::size_t)> onRub) {
    const RubJob job{.tip = *s.probe,
                     .items = items,
                     .step = step,
                     .takes = std::move(takes),
                     .bar = *s.bar,
                     .share = share,
                     .sound = RubSound::OnItemsTaking,
                     .loop = loop,
                     .onRub = std::move(onRub)};
    return rubWhereItIs(job);
}

// Builds the rows from the sprite pointers as they are now, so it must run after the build
// methods; a pointer read earlier would not be the finished sprite. Single-sprite tools go through
// tool(), while steps with several candidates or a handler of their own use steps::tap.
Rows table(MouthSurgeryView& s) {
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
                  // The brush was built at its panel slot, so it is moved to where the thumbnail
                  // really stands before the drag begins.
                  fromThumb<&S::brush, &S::brushThumb>(m);
                  m.pasteStrip->setVisible(false);
              },
          .letGo =
              +[](S& m) {
                  // The strip was made invisible at the pick-up, so the fade itself is not seen:
                  // the strip reappears when show() ends the sequence, half a second after the
                  // release.
                  m.pasteStrip->run(engine::sequence(engine::fadeTo(0.5s, game::held::free), engine::show()));
              }});
    // All the debris rings light up at once, since the plucker may go to any piece.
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
                     // On release the spray is locked and given opacity 252, which is neither the
                     // free 255 nor the held 254. A pick-up that asks for 255 refuses it until
                     // something sets it back.
                     m.sprayLock = 1;
                     m.spray->setOpacity(252);
                 },
             .hides = {s.sprayMist}});
    // Goes to the finger instead of starting from the thumbnail, so it needs no fromThumb step.
    // The gun below does the same.
    tool(r, {.waiting = MouthStep::CavityTool,
             .picked = s.cavityThumb,
             .drag = &S::cavityDrag,
             .inUse = s.cavityTool,
             .rings = {s.cavityRings.begin(), s.cavityRings.end()},
             .toFinger = true});
    tool(r, {.waiting = MouthStep::Drill,
             .picked = s.drill,
             .drag = &S::drillDrag,
             .loop = &S::drillLoop,
             .loopFile = "pour_oil_to_car.mp3"});
    tool(r, {.waiting = MouthStep::Forceps,
             .picked = s.forcepsThumb,
             .drag = &S::forcepsDrag,
             .inUse = s.forceps,
             .rings = {s.toothRings.begin(), s.toothRings.end()},
             .then = &fromThumb<&S::forceps, &S::forcepsThumb>});
    // Several teeth can be taken here, so no single sprite can be named as picked. boxToothTake
    // finds the touched one and sets the in-hand code itself, and the drag row pushed next is
    // keyed to that same code.
    steps::tap(r, MouthStep::BoxTooth, &S::boxToothTake);
    r.drags.push_back(
        {.inHand = inHandOf(MouthStep::BoxTooth), .drag = &S::boxToothDrag, .walk = steps::Walk::GoOn});
    tool(r, {.waiting = MouthStep::Ring, .picked = s.ringThumb, .drag = &S::ringDrag});
    tool(r, {.waiting = MouthStep::RingButton,
             .picked = s.ringButtonThumb,
             .drag = &S::ringButtonDrag,
             .inUse = s.ringButton,
             .thumbStays = true});
    // The button rings stay shown after a release.
    r.flyBacks.back().hideAtOnce.clear();
    // back() is the row that the RingButton call has just added, so these edits must stay directly
    // behind it; a row slipped in between would get them instead. The rings go into `shown` here
    // and not through .rings, so the pick-up shows them while the hide list stays cleared.
    r.pickUps.back().tool.shown.insert(r.pickUps.back().tool.shown.end(), s.ringButtonRings.begin(),
                                       s.ringButtonRings.end());
    steps::tap(r, MouthStep::RingTap, &S::ringTap);
    tool(r, {.waiting = MouthStep::Injection,
             .picked = s.injection,
             .drag = &S::injectionDrag,
             .loop = &S::injectionLoop,
             .loopFile = "injection_levels11.mp3"});
    tool(r, {.waiting = MouthStep::Tongue,
             .picked = s.tongueCleaner,
             .drag = &S::tongueDrag,
             .loop = &S::tongueLoop,
             .loopFile = "JOQ_cotton_rub.mp3"});
    tool(r, {.waiting = MouthStep::Remover,
             .picked = s.remover,
             .drag = &S::removerDrag,
             .loop = &S::waterLoop,
             .loopFile = "JOQ_snd_liquidsuck.mp3",
             .then = +[](S& m) { m.throatRing->setVisible(true); }});
    // Shares waterLoop with the Remover step. stepCode holds one value at a time, so the two tools
    // are never in hand together and one member is enough; swabLoop is shared in the same way.
    tool(r, {.waiting = MouthStep::Bottle,
             .picked = s.bottleThumb,
             .drag = &S::bottleDrag,
             .loop = &S::waterLoop,
             .loopFile = "Effect_water.mp3",
             .then = +[](S& m) { m.throatRing->setVisible(true); }});
    steps::tap(r, MouthStep::LipTap, &S::lipTap);
    tool(r, {.waiting = MouthStep::Swab,
             .picked = s.swab,
             .drag = &S::swabDrag,
             .loop = &S::swabLoop,
             .loopFile = "cotton.mp3"});
    tool(r, {.waiting = MouthStep::CreamDip,
             .picked = s.creamSwab,
             .drag = &S::dipDrag,
             .loop = &S::dipLoop,
             .loopFile = "drop.mp3"});
    // Picks the same sprite as CreamDip. Only the waiting code tells the two apart and selects the
    // drag and the sound. The swab is held upright at rotation 0 and laid back to 90 on release.
    tool(r, {.waiting = MouthStep::CreamLip,
             .picked = s.creamSwab,
             .drag = &S::creamDrag,
             .loop = &S::swabLoop,
             .loopFile = "cotton.mp3",
             .then = +[](S& m) { m.creamSwab->setRotation(0); },
             .letGo = +[](S& m) { m.creamSwab->setRotation(90); }});
    tool(r, {.waiting = MouthStep::Gun,
             .picked = s.gunThumb,
             .drag = &S::gunDrag,
             .inUse = s.gun,
             .rings = {s.gunRing},
             .toFinger = true});
    // The second use of the gun: the Gun step drags it from its thumbnail, and here the gun itself
    // is touched where it stands. gunTake does the pick-up, so the drag row is again added by
    // hand.
    steps::tap(r, MouthStep::GunTap, &S::gunTake);
    r.drags.push_back(
        {.inHand = inHandOf(MouthStep::GunTap), .drag = &S::sweepDrag, .walk = steps::Walk::GoOn});
    return r;
}

}  // namespace mouth

using namespace std::chrono_literals;
using mouth::code;

// Returns false when the touch misses, leaving all state as it was. A hit moves to FirstTapDone, a
// step between the two taps, and the second tap is not awaited until stepAfter sets OpenMouth one
// second later.
bool MouthSurgeryView::patientFirstTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = code(MouthStep::FirstTapDone);
    touchLock = 1;
    play("button_touch.mp3");
    mood("Dirty Mouth", false);
    // Set before the hint is scheduled, because the hint that appears a second later points here.
    tapPoint = {340, 600};
    handactionAfter(*this, 1s, 2);
    stepAfter(*this, 1s, MouthStep::OpenMouth);
    arm("touchmanage", 1s);
    return true;
}

// Runs on one clock: the mouth opens from 0 to 0.5 s, brush and tube set off at 1 s, and at 2 s
// the hint starts and touchmanage fires. The delays are separate numbers, so changing one means
// checking the others.
bool MouthSurgeryView::patientSecondTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = code(MouthStep::Tube);
    touchLock = 1;
    play("button_touch.mp3");
    mouthPopup->run(engine::together(engine::scaleTo(0.5s, units.scale()),
                                     engine::call([] { play("pop_up_open.mp3"); })));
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

// Besides the box, the opacity must still be free. The handler sets it to 254, so a second touch
// on the same ring fails this test and cannot start the sequence twice.
bool MouthSurgeryView::ringTap(engine::Vec2 p) {
    if (ring->opacity() != held::free || !ring->boundingBox().contains(p)) return false;
    // The ring's box is in the ring layer, which stands where the scene does until it drops.
    hint.stop();
    stepCode = code(MouthStep::RingGone);
    touchLock = 1;
    play("put_on_tray_metal.mp3");
    ring->setOpacity(254);
    after(*this, 1s, [this] {
        burst("shoes_particle.plist", {374.39917f, 639.098572f}, 0, "coloring_selected.mp3");
    });
    arm("appreciate_sound", 1s);
    // Moves the layer, not the ring, so the ring buttons and their target rings leave with it.
    ringLayer->run(engine::together(engine::moveBy(1s, {0, -1000}),
                                    engine::call([] { play("tool_back_to_place.mp3"); })));
    // The injection waits 2 s and travels for 1 s, so it is in place at 3 s, just when the step
    // below becomes Injection. Lengthening either part without the 3 s delays would open the step
    // while the tool is still moving.
    injection->run(engine::sequence(
        engine::delay(2s),
        engine::together(engine::moveTo(1s, pt(343.199188f, 85.634003f)).eased(engine::Ease::BackOut),
                         engine::call([] { play("panel_come.mp3"); }))));
    hintStart = {376.799194f, 73.01432f};
    hintEnd = {381.599182f, 546.25354f};
    arm("touchmanage", 3s);
    after(*this, 3s, [this] {
        handaction(1);
        stepCode = code(MouthStep::Injection);
    });
    return true;
}

// The patient is the target again, as for the first two taps; the step alone decides which handler
// gets the touch. LipOpening fills the 2 s in which the lip opens and the swab arrives, and Swab
// follows.
bool MouthSurgeryView::lipTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = code(MouthStep::LipOpening);
    touchLock = 1;
    play("button_touch.mp3");
    lipPopup->run(engine::together(engine::scaleTo(0.5s, units.scale()),
                                   engine::call([] { play("pop_up_open.mp3"); })));
    arrival(swab, 1s);
    hintStart = {375.599182f, 75.718559f};
    hintEnd = {380.399139f, 364.169067f};
    after(*this, 2s, [this] {
        handaction(1);
        stepCode = code(MouthStep::Swab);
    });
    arm("touchmanage", 2s);
    arm("progressbar_Come", 2s);
    return true;
}

// Takes the first tooth that is both free and under the touch, so where boxes overlap the lower
// index wins. If none fits, it returns false and changes nothing.
bool MouthSurgeryView::boxToothTake(engine::Vec2 p) {
    for (std::size_t i = 0; i < boxTeeth.size(); ++i) {
        engine::Sprite* t = boxTeeth[i];
        // The boxes are in tray coordinates, so the touch is shifted first. With the tray at {0,
        // -500}, a touch at {277, -389} becomes {277, 111}, on the first tooth.
        if (t->opacity() != held::free || !t->boundingBox().contains(p - teethTray->position())) continue;
        hint.stop();
        stepCode = mouth::inHandOf(MouthStep::BoxTooth);
        touchLock = 1;
        play("button_touch.mp3");
        t->setOpacity(held::inHand);
        // Saved before the drag moves the tooth, or its place in the tray would be lost. It is a
        // tray position and must be used as one.
        home = t->position();
        // Counts from 1, like the picture numbers, while the arrays count from 0: for i = 2 this
        // is 3, and the ring shown is toothRings[2].
        chosenBoxTooth = static_cast<int>(i) + 1;
        toothRings[i]->setVisible(true);
        return true;
    }
    return false;
}

// The gun is a child of the view, so the touch is tested unshifted, unlike the box teeth. Opacity
// 254 marks it as held and makes a second touch fail the first test.
bool MouthSurgeryView::gunTake(engine::Vec2 p) {
    if (gun->opacity() != held::free || !gun->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = mouth::inHandOf(MouthStep::GunTap);
    touchLock = 1;
    play("button_touch.mp3");
    gun->setOpacity(held::inHand);
    // Swaps the two pictures without end, so whatever finishes the step has to stop it. The
    // stapler sound is only prepared paused here, with its handle kept in staplerLoop.
    gun->run(engine::forever(engine::animate({"Gun_use1qox.png", "Gun_use2qox.png"}, 0.25s)));
    staplerLoop = pausedLoop("Stapler.mp3");
    return true;
}

}  // namespace game
