// The teeth: three cavities drilled clean in their close-up, four broken teeth pulled, four new
// ones fitted from the tooth box, the ring laid over them and its four buttons pressed on.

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

// Carries the tooth treatment from the first cavity to the tap that drops the finished ring, with
// teeth() binding the waiting steps to their handlers. A drag handler checks that its tool or
// tooth is at the in-hand opacity, follows the finger and returns false until the work of its step
// is done. It then marks the tool used, moves the step code on at once, and queues animations,
// sounds and the next waiting step on delays counted from that moment. Opacity doubles as the
// state of tools, rings and gaps, while running counts decide whether a step repeats or gives way
// to the next.
constexpr Vec2 cavitySlot{379.2f, 87.4f};
constexpr Vec2 cavityRest{382.8f, 39.7f};
constexpr Vec2 drillAt{364.8f, 896};
constexpr Vec2 forcepsSlot{360, 81.1f};
constexpr Vec2 ringButtonSlot{475.2f, 64.9f};
// Indexed like toothRings: entry t is where the forceps hop to pull tooth t, so the order must
// match that array.
constexpr std::array<Vec2, 4> toothPulls{{{366, 564.3f}, {428.4f, 558}, {495.6f, 553.5f}, {555.6f, 552.6f}}};
// Places the tooth rings take after the last pull, when they are reused to mark where the box
// teeth go. The order must match toothRings, and through it boxTeeth.
constexpr std::array<Vec2, 4> brokenPlaces{
    {{280.8f, 645.4f}, {338.4f, 646.3f}, {409.2f, 640}, {468, 644.5f}}};

// Scaling and sound start together over 0.5s. The lambda keeps only the pointer, so the name must
// outlive the action; a string literal does.
engine::Action popupScale(float to, const char* sound) {
    return engine::together(engine::scaleTo(0.5s, to), engine::call([sound] { play(sound); }));
}

}  // namespace

bool MouthSurgeryView::cavityDrag(engine::Vec2 p) {
    // The hit below sets the thumb to used, so drags that arrive while the popup opens stop at
    // this test.
    if (cavityThumb->opacity() != held::inHand) return false;
    cavityTool->setPosition(p);
    probe->setPosition(p + Vec2{0, 100});
    bool hit = false;
    for (std::size_t j = 0; j < cavityRings.size(); ++j) {
        engine::Sprite* r = cavityRings[j];
        if (!touches(*probe, *r)) continue;
        hit = true;
        cavityTool->setVisible(false);
        hint.stop();
        stepCode = code(MouthStep::Drill);
        cavityThumb->setOpacity(held::used);
        ++cavitiesFilled;
        r->setVisible(false);
        park(*r);
        // Ring j and cavity j belong together, so the two arrays must keep the same order.
        cavities[j]->run(engine::sequence(engine::delay(1s), engine::hide()));
        cavityPopup->run(popupScale(units.scale(), "pop_up_open.mp3"));
        // The 1s wait and the 1s move add up to 2s, the same delay the hint and the touch release
        // use below.
        drill->run(engine::sequence(
            engine::delay(1s), engine::together(engine::moveTo(1s, pt(drillAt)).eased(engine::Ease::BackOut),
                                                engine::call([] { play("panel_come.mp3"); }))));
        // drillDrag leaves the fill at 0 and the drill used, so both are reset here for every new
        // cavity.
        cavityFill->setPercentage(100);
        drill->setOpacity(held::free);
        dragHintAfter(2s, {381.6f, 926.6f}, {376.8f, 620.2f});
        arm("touchmanage", 2s);
    }
    return hit;
}

bool MouthSurgeryView::drillDrag(engine::Vec2 p) {
    if (drill->opacity() != held::inHand) return false;
    drill->setPosition(p);
    probe->setPosition(p + Vec2{0, -100});
    probe->setVisible(false);
    // Each touching drag takes off 0.25, so going from 100 to 1 needs 396 of them. The test for
    // more than 1 stops the fall exactly there.
    if (touches(*probe, *cavityFill) && cavityFill->percentage() > 1) {
        cavityFill->setPercentage(cavityFill->percentage() - 0.25f);
        resumeLoop(drillLoop);
    }
    // An exact float comparison, which works because 0.25 and its multiples have exact binary
    // forms. A step such as 0.1 could pass 1 without equalling it, and the drilling would not end.
    if (cavityFill->percentage() != 1) return false;
    after(*this, 0s, [this] {
        drill->run(
            engine::together(engine::moveTo(1s, pt(drillAt) + Vec2{0, 1000}).eased(engine::Ease::BackIn),
                             engine::call([] { play("tool_back_to_place.mp3"); })));
    });
    stopLoop(drillLoop);
    // Moving from 1 to 0 empties the fill and also keeps the comparison above from matching again
    // before the next refill.
    cavityFill->setPercentage(0);
    // Set on every finished cavity, even when another is to follow; in that case the delayed step
    // below puts CavityTool back after 3s.
    stepCode = code(MouthStep::Forceps);
    drill->setOpacity(held::used);
    after(*this, 0s, [this] {
        stepBurst = addBurst(*this, "BAckgrpund_3.plist", pt(368.4f, 622.9f), {.seconds = 0});
        play("starTouch.mp3");
    });
    arm("appreciate_sound", 0.5s);
    cavityPopup->run(engine::sequence(engine::delay(2s), popupScale(0, "popup_close.mp3")));
    cavityThumb->setPosition(pt(cavitySlot));
    cavityThumb->setVisible(true);
    tapPoint = {358.8f, 104.6f};
    handactionAfter(*this, 3s, 2);
    arm("touchmanage", 3s);
    // cavityDrag has already counted this cavity: 1 or 2 sends the player back for another, 3
    // takes the other branch and brings the forceps.
    if (cavitiesFilled <= 2) {
        // The same thumb serves all the cavities, so it must be free again before it can be picked
        // up. The tool itself waits hidden at its rest place.
        cavityThumb->setOpacity(held::free);
        cavityTool->setPosition(pt(cavityRest));
        cavityTool->setVisible(false);
        stepAfter(*this, 3s, MouthStep::CavityTool);
    } else {
        cavitiesFilled = 4;
        // The timings follow on: the cavity tool leaves at 1s, the forceps come at 2s and their
        // step opens at 3s.
        departure(cavityThumb, cavitySlot, 1s, "tool_back_to_place.mp3");
        arrival(forcepsThumb, 2s);
        stepAfter(*this, 3s, MouthStep::Forceps);
    }
    return true;
}

bool MouthSurgeryView::forcepsDrag(engine::Vec2 p) {
    if (forcepsThumb->opacity() != held::inHand) return false;
    forceps->setPosition(p);
    probe->setPosition(p + Vec2{-90, 90});
    // The halved probe covers less ground, which helps tell neighbouring teeth apart. The fourth
    // pull restores the full scale for the later steps.
    probe->setScale(units.scale() / 2);
    // The array size stands for no tooth met. When the probe meets several rings, the lowest free
    // index wins.
    std::size_t t = toothRings.size();
    for (std::size_t i = 0; i < toothRings.size(); ++i) {
        if (touches(*probe, *toothRings[i]) && toothRings[i]->opacity() == held::free) {
            t = i;
            break;
        }
    }
    if (t == toothRings.size()) return false;
    engine::Sprite* r = toothRings[t];
    // No longer free, so this tooth cannot be chosen twice; the rings become free again only after
    // the fourth pull.
    r->setOpacity(held::inHand);
    r->setVisible(false);
    park(*r);
    ++brokenPulled;
    forcepsThumb->setOpacity(held::used);
    stepCode = code(MouthStep::BoxTooth);
    if (t == 1 || t == 3) play("ouchh_sound.mp3");
    engine::Sprite* tooth = brokenTeeth[t];
    // The tooth vanishes and the forceps close at 1.8s, then open at 2s, just when the tooth's own
    // sequence shows it again and makes it jump out.
    run(engine::sequence(engine::delay(1.8s), engine::call([this, tooth] {
                             tooth->setVisible(false);
                             forceps->setPicture("pakad_2vyq.png");
                             play("tweezers_close_on_thorm.mp3");
                         }),
                         engine::delay(0.2s),
                         engine::call([this] { forceps->setPicture("pakad_1vyq.png"); })));
    // Read before the tooth moves, so both targets count from its resting place: first 30 left and
    // 30 up, then 30 right and 1030 down.
    const Vec2 at = tooth->position();
    tooth->run(engine::sequence(engine::delay(2s), engine::show(),
                                engine::together(engine::jumpTo(0.5s, at + Vec2{-30, 30}, 50, 1),
                                                 engine::call([] { play("jump_once.mp3"); })),
                                engine::moveTo(0.5s, at + Vec2{30, -1030})));
    // After pulls 1 to 3 the forceps go home at 3s and their thumb fades back to free by 3.5s,
    // when the Forceps step returns. The touch release comes a little later, at 3.6s.
    if (brokenPulled <= 3) {
        after(*this, 3s, [this] {
            returnHome(forceps, "return_tool.mp3", true);
            forcepsThumb->run(engine::sequence(engine::fadeTo(0.5s, held::free), engine::show()));
            arm("touchmanage", 0.6s);
            handactionAfter(*this, 0.6s, 2);
        });
        stepAfter(*this, 3.5s, MouthStep::Forceps);
    } else {
        brokenPulled = 5;
        probe->setScale(units.scale());
        after(*this, 3s, [this] {
            returnHome(forceps, "return_tool.mp3", true);
            // The thumb is shown but stays used, unlike after the earlier pulls, so it cannot be
            // taken again before it leaves at 4s.
            forcepsThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
        });
        departure(forcepsThumb, forcepsSlot, 4s, "tool_back_to_place.mp3");
        arrival(teethTray, 5s);
        tapPoint = {384, 120};
        arm("touchmanage", 6s);
        handactionAfter(*this, 6s, 2);
        stepAfter(*this, 6s, MouthStep::BoxTooth);
        // Makes the rings ready for their second use: free, hidden and at the new places.
        // boxToothTake then shows the one that belongs to the chosen tooth.
        after(*this, 6s, [this] {
            for (std::size_t i = 0; i < toothRings.size(); ++i) {
                toothRings[i]->setOpacity(held::free);
                toothRings[i]->setVisible(false);
                toothRings[i]->setPosition(pt(brokenPlaces[i]));
            }
        });
    }
    arm("appreciate_sound", 3.5s);
    const Vec2 pull = pt(toothPulls[t]);
    // After the hop the forceps rock to 10 degrees, back, to -10 and back, 1s in all, and end
    // upright.
    forceps->run(engine::sequence(hop(pull), engine::rotateTo(0.25s, 10), engine::rotateTo(0.25s, 0),
                                  engine::rotateTo(0.25s, -10), engine::rotateTo(0.25s, 0)));
    return true;
}

bool MouthSurgeryView::boxToothTake(engine::Vec2 p) {
    for (std::size_t i = 0; i < boxTeeth.size(); ++i) {
        engine::Sprite* t = boxTeeth[i];
        // The teeth are placed relative to the tray, so the finger is brought into the tray's
        // space first. With the tray at (384, 100), a finger at (400, 130) is tested as (16, 30).
        if (t->opacity() != held::free || !t->boundingBox().contains(p - teethTray->position())) continue;
        hint.stop();
        stepCode = mouth::inHandOf(MouthStep::BoxTooth);
        touchLock = 1;
        play("button_touch.mp3");
        t->setOpacity(held::inHand);
        home = t->position();
        // Stored from 1 up, so that 0 can mean no tooth: index 2 is kept as 3, and boxToothDrag
        // takes the 1 off again.
        chosenBoxTooth = static_cast<int>(i) + 1;
        toothRings[i]->setVisible(true);
        return true;
    }
    return false;
}

bool MouthSurgeryView::boxToothDrag(engine::Vec2 p) {
    // The tooth is read at the hit: what runs later acts on the gap of this tooth.
    const int k = chosenBoxTooth;
    if (k < 1 || k > static_cast<int>(boxTeeth.size())) return false;
    const auto i = static_cast<std::size_t>(k - 1);
    engine::Sprite* tooth = boxTeeth[i];
    if (tooth->opacity() != held::inHand) return false;
    tooth->setPosition(p - teethTray->position());
    engine::Sprite* gap = toothGaps[i];
    const engine::Rect box = tooth->boundingBox();
    // The gaps stand in scene space, so the tooth's box is moved out of the tray's space before
    // the two are compared.
    const engine::Rect moved{box.origin + teethTray->position(), box.size};
    // Only the gap with the tooth's own index counts; dropping it over another gap does nothing.
    if (!moved.intersects(gap->boundingBox()) || gap->opacity() != held::free) return false;
    hint.stop();
    stepCode = code(MouthStep::Ring);
    gap->setOpacity(held::inHand);
    tooth->setOpacity(held::used);
    toothRings[i]->setOpacity(held::inHand);
    toothRings[i]->setVisible(false);
    park(*toothRings[i]);
    ++boxTeethFitted;
    // The hop runs on a child of the tray, so the gap's place is converted back by taking the
    // tray's position off.
    tooth->run(engine::sequence(hop(gap->position() - teethTray->position()), engine::hide()));
    after(*this, 1s, [this, gap] {
        gap->setVisible(true);
        stepBurst = addBurst(*this, "Cavity.plist", gap->position(), {.seconds = 1});
        play("coloring_selected.mp3");
    });
    arm("appreciate_sound", 1s);
    // The step already reads Ring; for teeth 1 to 3 it goes back to BoxTooth after 1s, together
    // with the touch release.
    if (boxTeethFitted <= 3) {
        handactionAfter(*this, 1s, 2);
        stepAfter(*this, 1s, MouthStep::BoxTooth);
        arm("touchmanage", 1s);
    } else {
        // The fourth tooth ends the step: the tray leaves at 1s, the ring and its button come in
        // from 2s to 3s, and Ring opens at 3s.
        boxTeethFitted = 5;
        teethTray->run(thumbMove({.wait = 1s,
                                  .by = {0, -panelRise},
                                  .ease = engine::Ease::BackIn,
                                  .sound = "tool_back_to_place.mp3"}));
        ringThumb->run(thumbMove({.wait = 2s, .to = pt(261.6f, 69.4f), .sound = "panel_come.mp3"}));
        ringButtonThumb->run(engine::sequence(
            engine::delay(2s), engine::moveTo(1s, pt(ringButtonSlot)).eased(engine::Ease::BackOut)));
        hintStart = {261.6f, 74.8f};
        hintEnd = {357.6f, 646.3f};
        arm("touchmanage", 3s);
        handactionAfter(*this, 3s, 1);
        stepAfter(*this, 3s, MouthStep::Ring);
    }
    return true;
}

bool MouthSurgeryView::ringDrag(engine::Vec2 p) {
    if (ringThumb->opacity() != held::inHand) return false;
    ringThumb->setPosition(p);
    if (!touches(*ringThumb, *ring)) return false;
    hint.stop();
    ringThumb->setOpacity(held::used);
    stepCode = code(MouthStep::RingButton);
    // The dragged thumb hops onto the ring's place and hides; 1s after the hit the fixed ring is
    // shown there instead.
    ringThumb->run(engine::sequence(hop(ring->position()), engine::hide()));
    after(*this, 1s, [this] {
        ring->setVisible(true);
        stepBurst = addBurst(*this, "toolParticle_5.plist", ring->position(), {.seconds = 1});
        play("coloring_selected.mp3");
    });
    arm("appreciate_sound", 1s);
    tapPoint = {476.4f, 79.3f};
    arm("touchmanage", 1s);
    handactionAfter(*this, 1s, 2);
    stepAfter(*this, 1s, MouthStep::RingButton);
    return true;
}

bool MouthSurgeryView::ringButtonDrag(engine::Vec2 p) {
    // The thumb holds the state while ringButton is the sprite that moves, so the test and the
    // used mark both belong on the thumb.
    if (ringButtonThumb->opacity() != held::inHand) return false;
    ringButton->setPosition(p);
    std::size_t t = ringButtonRings.size();
    for (std::size_t i = 0; i < ringButtonRings.size(); ++i) {
        if (touches(*ringButton, *ringButtonRings[i]) && ringButtonRings[i]->opacity() == held::free) {
            t = i;
            break;
        }
    }
    if (t == ringButtonRings.size()) return false;
    engine::Sprite* r = ringButtonRings[t];
    r->setOpacity(held::inHand);
    r->setVisible(false);
    park(*r);
    ++ringButtonsPlaced;
    ringButtonThumb->setOpacity(held::used);
    // teeth() adds no row for RingSetting, so none of its pick-ups answers while the button
    // settles.
    stepCode = code(MouthStep::RingSetting);
    engine::Sprite* placed = ringButtons[t];
    ringButton->run(engine::sequence(hop(placed->position()), engine::hide()));
    after(*this, 1s, [this, placed] {
        placed->setVisible(true);
        stepBurst = addBurst(*this, "Cavity.plist", placed->position(), {.seconds = 1});
        play("coloring_selected.mp3");
    });
    arm("appreciate_sound", 1s);
    if (ringButtonsPlaced <= 3) {
        handactionAfter(*this, 1s, 2);
        // Buttons 1 to 3 reopen the step here. The thumb has to be free as well as the code
        // restored, since a pick-up needs both.
        after(*this, 1s, [this] {
            stepCode = code(MouthStep::RingButton);
            ringButtonThumb->setOpacity(held::free);
        });
        arm("touchmanage", 2s);
    } else {
        ringButtonsPlaced = 5;
        // After the fourth button the thumb stays used and leaves, and no waiting step is set
        // here; healingClock is started instead.
        departure(ringButtonThumb, ringButtonSlot, 1s, "tool_back_to_place.mp3");
        healingClock();
    }
    return true;
}

bool MouthSurgeryView::ringTap(engine::Vec2 p) {
    if (ring->opacity() != held::free || !ring->boundingBox().contains(p)) return false;
    // The ring's box is in the ring layer, which stands where the scene does until it drops.
    hint.stop();
    stepCode = code(MouthStep::RingGone);
    touchLock = 1;
    play("put_on_tray_metal.mp3");
    // One below free, so a second tap on the falling ring fails the first test.
    ring->setOpacity(254);
    after(*this, 1s, [this] {
        burst("shoes_particle.plist", {374.39917f, 639.098572f}, 0, "coloring_selected.mp3");
    });
    arm("appreciate_sound", 1s);
    ringLayer->run(engine::together(engine::moveBy(1s, {0, -1000}),
                                    engine::call([] { play("tool_back_to_place.mp3"); })));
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

// --- the rows ------------------------------------------------------------------------------------

mouth::Rows mouth::teeth(MouthSurgeryView& s) {
    using S = MouthSurgeryView;
    Rows r;
    // The thumb carries the state while a separate sprite follows the finger; the rings are the
    // targets cavityDrag tests.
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
    // The forceps start from their thumbnail's place, set by fromThumb at the pick-up.
    tool(r, {.waiting = MouthStep::Forceps,
             .picked = s.forcepsThumb,
             .drag = &S::forcepsDrag,
             .inUse = s.forceps,
             .rings = {s.toothRings.begin(), s.toothRings.end()},
             .then = &fromThumb<&S::forceps, &S::forcepsThumb>});
    // Four teeth can be taken here, so a single-sprite tool row would not fit. The tap chooses one
    // and sets the code to BoxTooth plus one, the value the drag row below waits for.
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
    // Both edits reach the RingButton rows through back(), so they must come right after that tool
    // call, before another row is added. This one adds the button rings to what the pick-up shows.
    r.pickUps.back().tool.shown.insert(r.pickUps.back().tool.shown.end(), s.ringButtonRings.begin(),
                                       s.ringButtonRings.end());
    steps::tap(r, MouthStep::RingTap, &S::ringTap);
    return r;
}

}  // namespace game
