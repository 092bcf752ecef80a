// The closing: three opener taps close the wound, the staple gun set on its ring sweeps six
// staples along it, the cream is rubbed on, the plaster roll wraps the arm in five taps, and
// the finale brings the next button.

#include <array>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

constexpr Vec2 openerRest{411.6f, 76.6f};
constexpr Vec2 gunOnWound{642, 334.4f};
constexpr float sweepHeight = 335;
// Hits the sweep needs before it finishes, so stapleMarks has to offer at least this many marks.
constexpr int staples = 6;
// Opacity doubles as a state flag here: gunTake accepts the gun only at held::free, and the
// sweep's end puts this value in its place.
constexpr int gunSwept = 250;
constexpr Vec2 creamTip{50, -50};
constexpr int creamFull = 239;
constexpr float creamGain = 0.41f;
constexpr Vec2 rollOnArm{372, 269.5f};
// Opacity the roll carries while a wrap is under way; wrapTap looks for held::used, which the roll
// gets back after each of the first four wraps.
constexpr int rollWrapping = 252;
constexpr int wraps = 5;

// Where the roll goes at each wrapping tap, and where the next tap's hint points.
struct Wrap {
    Vec2 to;
    Vec2 nextHint;
};
// Indexed by wrapCount - 1 after the count has gone up: the first tap reads entry 0 and the fourth
// entry 3. The fifth has no entry, because it travels in two legs through lastWrapVia and has no
// further tap to hint at.
constexpr std::array<Wrap, wraps - 1> wrapTable{{
    {{357.6f, 198.3f}, {354, 236.2f}},
    {{451.2f, 275.8f}, {447.6f, 307.4f}},
    {{481.2f, 176.7f}, {480, 218.1f}},
    {{536.4f, 283.9f}, {541.2f, 319.1f}},
}};
constexpr Vec2 lastWrapVia{609.6f, 190.2f};
constexpr Vec2 lastWrapTo{614.4f, 279.4f};

}  // namespace

// Lists the steps from the first closing tap to the last wrap. The three closing steps share one
// handler, which reads stepCode to tell them apart, and a single Wrap row serves all five wraps
// because wrapTap returns to that step itself.
arm::Rows arm::closing(ArmsurgeryView& s) {
    Rows r;
    steps::tap(r, ArmStep::CloseFirst, &ArmsurgeryView::closingTap);
    steps::tap(r, ArmStep::CloseSecond, &ArmsurgeryView::closingTap);
    steps::tap(r, ArmStep::CloseLast, &ArmsurgeryView::closingTap);
    tool(r, {.waiting = ArmStep::StapleGun,
             .picked = s.gunThumb,
             .drag = &ArmsurgeryView::gunDrag,
             .inUse = s.gun,
             .rings = {s.stapleRing},
             .toFinger = true});
    // The sweep's gun is taken where it stands and let go where it is (ArmsurgeryView::releaseTool).
    steps::tap(r, ArmStep::Sweep, &ArmsurgeryView::gunTake);
    // This row is pushed by hand because the gun already stands on the wound. Its held value must
    // match the held::inHand that gunTake sets.
    r.drags.push_back({.inHand = code(ArmStep::Sweep),
                       .drag = &ArmsurgeryView::sweepDrag,
                       .walk = steps::Walk::GoOn,
                       .state = {.node = s.gun, .ready = held::free, .held = held::inHand}});
    tool(r, {.waiting = ArmStep::Cream,
             .picked = s.creamStick,
             .drag = &ArmsurgeryView::creamDrag,
             .loop = &ArmsurgeryView::stickLoop,
             .loopFile = "cotton.mp3"});
    tool(r, {.waiting = ArmStep::Roll,
             .picked = s.roll,
             .drag = &ArmsurgeryView::rollDrag,
             .rings = {s.rollRing}});
    steps::tap(r, ArmStep::Wrap, &ArmsurgeryView::wrapTap);
    return r;
}

// Accepts a tap only on the opener and only while its opacity is held::free. Each tap squeezes
// fullCut in height alone, to 0.7, 0.3 and then 0.1 of the window's vertical factor, while its
// width stays at units.fx.
bool ArmsurgeryView::closingTap(Vec2 p) {
    if (!opener->boundingBox().contains(p) || opener->opacity() != held::free) return false;
    hint.stop();
    touchLock = 1;
    play("put_sfx.mp3");
    opener->run(engine::animate({"opner_use1_Handqox.png", "opner_use2_Handqox.png"}, 0.25s));
    if (stepCode != code(ArmStep::CloseLast)) {
        // Read now and captured by value, since the delayed callback changes stepCode. CloseFirst
        // gives height 0.7 and leads to CloseSecond; CloseSecond gives 0.3 and leads to CloseLast.
        const bool first = stepCode == code(ArmStep::CloseFirst);
        fullCut->run(engine::scaleTo(0.5s, units.fx, (first ? 0.7f : 0.3f) * units.fy));
        run(later(0.5s,
                  [this] { burst("shoes_particle.plist", pt(469.2f, 298.4f), 0, "coloring_selected.mp3"); }));
        arm("appreciate_sound", 0.5s);
        run(later(1s, [this, first] {
            handaction(2);
            stepCode = code(first ? ArmStep::CloseSecond : ArmStep::CloseLast);
            opener->setOpacity(held::free);
        }));
        arm("touchmanage", 1s);
        return true;
    }
    // The third tap closes the wound to its cut line; the opener goes home and away.
    fullCut->run(engine::sequence(engine::scaleTo(0.5s, units.fx, 0.1f * units.fy), engine::hide()));
    // Timed to the end of the half-second squeeze, so the thin cut line replaces the cut just as
    // fullCut hides.
    run(later(0.5s, [this] {
        openedCut->setVisible(false);
        cutLine->setVisible(true);
        bigArm->setVisible(false);
        painMark->setVisible(false);
        burst("shoes_particle.plist", pt(469.2f, 298.4f), 0, "coloring_selected.mp3");
    }));
    arm("appreciate_sound", 0.5s);
    const Vec2 rest = pt(openerRest.x, openerRest.y);
    // The opener waits 1s, travels 0.5s and hides at 1.5s. The thumb, already placed at the same
    // rest point, shows at 1.5s and leaves at 2s, which clears the tray before the gun's thumb
    // rises at 3s.
    opener->run(engine::sequence(engine::delay(1s), moveWith(0.5s, rest, "return_tool.mp3"), engine::hide()));
    openerThumb->setPosition(rest);
    openerThumb->run(engine::sequence(engine::delay(1.5s), engine::show(), engine::delay(0.5s),
                                      arm::leaveTo(pt(openerRest.x, -423.4f))));
    gunThumb->run(engine::sequence(engine::delay(3s), rise()));
    dragStart = pt(376.8f, 69.4f);
    dragEnd = pt(561.6f, 302);
    // stepCode stays at CloseLast for these four seconds, until the gun's thumb has had its second
    // to rise.
    run(later(4s, [this] {
        handaction(1);
        stepCode = code(ArmStep::StapleGun);
    }));
    arm("touchmanage", 4s);
    return true;
}

// Drops the gun on the ring and leaves it visible on the wound, where the Sweep step picks it up
// again; other dragged tools hide after their hop. The hint points set here run from right to
// left, the way the sweep is shown to the player.
bool ArmsurgeryView::gunDrag(Vec2 p) {
    gun->setPosition(p);
    if (!gun->boundingBox().intersects(stapleRing->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::GunSet);
    gunThumb->setOpacity(held::used);
    stapleRing->setVisible(false);
    gun->run(hop(pt(gunOnWound.x, gunOnWound.y)));
    run(later(1s, [this] {
        burst("okiconsnow.plist", pt(gunOnWound.x, gunOnWound.y), 0, "coloring_selected.mp3");
    }));
    arm("appreciate_sound", 1s);
    dragStart = pt(636, 359.7f);
    dragEnd = pt(403.2f, 367.8f);
    run(later(1s, [this] {
        handaction(1);
        stepCode = code(ArmStep::Sweep);
    }));
    arm("touchmanage", 1s);
    mood("Shocked");
    return true;
}

// Takes the gun for the sweep. Its firing frames start at once and run until sweepDrag stops them,
// but the sound loop is only prepared here, paused, and first heard when a mark is hit.
bool ArmsurgeryView::gunTake(Vec2 p) {
    if (!gun->boundingBox().contains(p) || gun->opacity() != held::free) return false;
    hint.stop();
    touchLock = 1;
    play("button_touch.mp3");
    gun->setOpacity(held::inHand);
    staplerLoop = pausedLoop("Stapler.mp3");
    gun->run(engine::forever(engine::animate({"Gun_use1qox.png", "Gun_use2qox.png"}, 0.25s)));
    return true;
}

bool ArmsurgeryView::sweepDrag(Vec2 p) {
    // Only the finger's x is followed; the height is pinned so that the gun slides along the wound
    // however the finger strays.
    gun->setPosition({p.x, pt(0, sweepHeight).y});
    auto& audio = engine::Director::get().audio();
    for (engine::Sprite* mark : stapleMarks) {
        // A mark that was hit leaves held::free just below, so it counts once even if the gun
        // passes over it again. One move can hit several marks when their boxes overlap the gun
        // together.
        if (mark->opacity() != held::free || !gun->boundingBox().intersects(mark->boundingBox())) continue;
        ++stapleCount;
        mark->setOpacity(held::inHand);
        mark->setVisible(true);
        audio.resume(staplerLoop);
        if (stapleCount == staples) break;
    }
    if (stapleCount != staples) return false;
    // Going one past the target, to 7, makes the test above return false on any later call, so the
    // ending cannot run twice.
    stapleCount = staples + 1;
    stepCode = code(ArmStep::Swept);
    gun->setOpacity(gunSwept);
    audio.stop(staplerLoop);
    // Has to come before the move home is run, or it would cancel that move along with the endless
    // firing frames.
    gun->stopAllActions();
    mood("Sad");
    burst("quorvatelismfindgame.plist", pt(476.4f, 293), 0, "coloring_selected.mp3");
    arm("appreciate_sound", 1s);
    gun->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::hide()));
    // Shows as the gun finishes its half-second trip and hides.
    gunThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
    run(later(1s, [this] {
        gunThumb->run(arm::leaveTo(pt(372, -417.1f)));
        // The hung bottle is swapped back for dripBottle, so that bottle, stand and top slide out
        // to the left together, each to a negative x in the same second.
        hungBottle->setVisible(false);
        dripBottle->setVisible(true);
        dripBottle->run(engine::moveTo(1s, pt(-149.6f, 193.8f)).eased(engine::Ease::BackIn));
        dripStand->run(engine::moveTo(1s, pt(-435.2f, 962.7f)).eased(engine::Ease::BackIn));
        dripTop->run(engine::moveTo(1s, pt(-404, 946.5f)).eased(engine::Ease::BackIn));
    }));
    run(later(2s, [this] {
        bowlBack->run(rise());
        bowlFront->run(rise(false));
        creamStick->run(rise(false));
    }));
    // Hint points for the Cream drag, which opens at 3s, one second after the bowl and the stick
    // begin to rise.
    dragStart = pt(409.2f, 85.6f);
    dragEnd = pt(571.2f, 298.4f);
    run(later(3s, [this] {
        handaction(1);
        stepCode = code(ArmStep::Cream);
        touchmanage();
        progressbar_Come();
    }));
    return true;
}

// Works as iodineDrag does: rubbed() counts creamCoat up by 1 to 239, and the finish sets it to
// full opacity. The stick needs no separate thumb, so it goes home and leaves as the same sprite.
bool ArmsurgeryView::creamDrag(Vec2 p) {
    if (!arm::rubbed(*this, creamStick, p, creamTip, creamCoat, {.by = 1, .until = creamFull}, creamGain,
                     stickLoop)) {
        return false;
    }
    hint.stop();
    stepCode = code(ArmStep::Creamed);
    engine::Director::get().audio().stop(stickLoop);
    play("coloring_selected.mp3");
    burst("startBlink.plist", creamCoat->position(), 100);
    creamCoat->setOpacity(255);
    creamStick->setOpacity(held::used);
    progressBar->setPercentage(100);
    creamStick->run(moveWith(0.5s, home, "return_tool.mp3"));
    run(later(1s, [this] {
        creamStick->run(arm::leaveTo(pt(369.6f, -351.3f)));
        bowlFront->run(sink(false));
        bowlBack->run(sink(false));
    }));
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    // Rises at 2s, a second after the bowl starts to sink, and the Roll step follows at 3s.
    roll->run(engine::sequence(engine::delay(2s), rise()));
    dragStart = pt(400.8f, 72.1f);
    dragEnd = pt(375.6f, 300.2f);
    run(later(3s, [this] {
        handaction(1);
        stepCode = code(ArmStep::Roll);
    }));
    arm("touchmanage", 3s);
    return true;
}

// Sets the roll on its ring and keeps it in view for the wraps.
bool ArmsurgeryView::rollDrag(Vec2 p) {
    roll->setPosition(p);
    if (!roll->boundingBox().intersects(rollRing->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::RollSet);
    // This value is also what lets wrapTap accept the roll, unlike the opener and the gun, which
    // must be at held::free to be tapped.
    roll->setOpacity(held::used);
    rollRing->setVisible(false);
    roll->run(hop(pt(rollOnArm.x, rollOnArm.y)));
    run(later(1s, [this] { burst("okiconsnow.plist", pt(351.6f, 300.2f), 0, "coloring_selected.mp3"); }));
    arm("appreciate_sound", 1s);
    tapPoint = pt(349.2f, 315.5f);
    run(later(1s, [this] {
        handaction(2);
        stepCode = code(ArmStep::Wrap);
    }));
    arm("touchmanage", 1s);
    return true;
}

// One tap is one wrap lasting a second. Changing both stepCode and the roll's opacity at the start
// closes the handler to further taps until the callback for wraps one to four restores them.
bool ArmsurgeryView::wrapTap(Vec2 p) {
    if (!roll->boundingBox().contains(p) || roll->opacity() != held::used) return false;
    hint.stop();
    stepCode = code(ArmStep::Wrapping);
    touchLock = 1;
    play("button_touch.mp3");
    roll->setOpacity(rollWrapping);
    ++wrapCount;
    // Each wrap starts a sound of its own, already playing, and ripLoop keeps the handle so that
    // the callback a second later can stop it.
    ripLoop = engine::Director::get().audio().play("paper-rip.mp3", true);
    if (wrapCount < wraps) {
        const Wrap& w = wrapTable[static_cast<std::size_t>(wrapCount - 1)];
        roll->run(engine::moveTo(1s, pt(w.to.x, w.to.y)));
        tapPoint = pt(w.nextHint.x, w.nextHint.y);
    } else {
        // Two half-second legs keep the last wrap as long as the others, so the plaster picture
        // and the stop of the sound still fall at 1s.
        roll->run(engine::sequence(engine::moveTo(0.5s, pt(lastWrapVia.x, lastWrapVia.y)),
                                   engine::moveTo(0.5s, pt(lastWrapTo.x, lastWrapTo.y))));
    }
    // The count is copied into n, so the picture belongs to this tap: the third tap shows
    // Plaster3qox.png. The new picture appears when the roll arrives.
    run(later(1s, [this, n = wrapCount] {
        plaster->setPicture(numbered("Plaster%dqox.png", n));
        plaster->setVisible(true);
    }));
    arm("appreciate_sound", 1s);
    auto& audio = engine::Director::get().audio();
    if (wrapCount < wraps) {
        run(later(1s, [this, &audio] {
            stepCode = code(ArmStep::Wrap);
            roll->setOpacity(held::used);
            audio.stop(ripLoop);
            handaction(2);
        }));
        arm("touchmanage", 1s);
        return true;
    }
    // After the fifth wrap, neither the Wrap step nor held::used is restored, so the roll takes no
    // more taps. It goes home at 1s and leaves at 2s, and handactionAfter carries on at 3s.
    run(later(1s, [this, &audio] {
        audio.stop(ripLoop);
        roll->run(moveWith(0.5s, home, "return_tool.mp3"));
    }));
    run(later(2s, [this] { roll->run(arm::leaveTo(pt(393.6f, -412.6f))); }));
    handactionAfter(*this, 3s, 110);
    return true;
}

void ArmsurgeryView::finale() {
    finaleWithNext(*this, *nextButton, units, {.paperOrder = 0, .sparkleOrder = 100}, finaleBursts[0],
                   finaleBursts[1]);
}

}  // namespace game
