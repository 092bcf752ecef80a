// The examination: the stethoscope on the chest, the pain spray on the sore spot, the oxygen
// mask on the face, the germ game in its pop-up and the healing clock, up to the drip bottle.

#include <array>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/healing_clock.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

constexpr Vec2 scopeTip{-60, 60};
constexpr Vec2 scopeLanding{237.6f, 478.6f};
constexpr Vec2 sprayTip{50, 80};
// The spray wears painMark down by 1 at a time to this limit, and sprayDrag then sets the opacity
// to 0 itself.
constexpr int painFloor = 30;
constexpr float sprayGain = 0.5f;
constexpr Vec2 maskLanding{363.6f, 759};

// The germ game.
constexpr Vec2 germOut{410.4f, 833.8f};
constexpr Vec2 cylinderMouth{164, 303};
// One round of the four points takes 4 x 3 = 12s and then repeats.
constexpr std::array<Vec2, 4> germPath{{{652.8f, 635.5f}, {418.8f, 730.1f}, {106.8f, 539}, {283.2f, 861.7f}}};
// Catches that end the game. germsCaught indexes germs while it is below this, so the indices used
// are 0 to 6 and germs must hold at least seven.
constexpr int lastGerm = 7;

// A squash and stretch in steps of `step`, each pair times the window's factors.
engine::Action wobble(const DesignUnits& u, engine::Seconds step, std::initializer_list<Vec2> scales) {
    std::vector<engine::Action> steps;
    for (Vec2 k : scales) steps.push_back(engine::scaleTo(step, k.x * u.fx, k.y * u.fy));
    return engine::sequence(std::move(steps));
}

}  // namespace

// Lists the stethoscope, spray and mask drags and the germ taps.
arm::Rows arm::examination(ArmsurgeryView& s) {
    Rows r;
    tool(r, {.waiting = ArmStep::Stethoscope,
             .picked = s.scopeThumb,
             .drag = &ArmsurgeryView::scopeDrag,
             .inUse = s.scope,
             .rings = {s.scopeRing},
             .loop = &ArmsurgeryView::heartbeatLoop,
             .loopFile = "steotscope_heart_beat.mp3"});
    tool(r, {.waiting = ArmStep::Spray,
             .picked = s.spray,
             .drag = &ArmsurgeryView::sprayDrag,
             .loop = &ArmsurgeryView::sprayLoop,
             .loopFile = "spray.mp3",
             .then =
                 [](ArmsurgeryView& a) {
                     a.sprayJet->setVisible(true);
                     a.spray->run(engine::forever(engine::animate({"Spray1qox.png", "Spray2qox.png"}, 0.5s)));
                     a.sprayShadow->setVisible(false);
                 },
             .letGo =
                 [](ArmsurgeryView& a) {
                     a.spray->setPicture("Spray1qox.png");
                     a.sprayShadow->run(engine::sequence(engine::fadeTo(0.5s, 255), engine::show()));
                     ArmsurgeryView::afterRelease(a);
                 },
             .stops = {s.spray},
             .hides = {s.sprayJet}});
    // Not tied to a step, so germTap has to guard itself with germMode.
    steps::anyTap(r, &ArmsurgeryView::germTap);
    tool(r, {.waiting = ArmStep::Mask,
             .picked = s.maskThumb,
             .drag = &ArmsurgeryView::maskDrag,
             .inUse = s.mask,
             .rings = {s.maskRing}});
    return r;
}

// The meeting test goes through probeMeets with the offset of the tip, not through the scope's
// whole box as in the mask's drag. The heartbeat plays from 1s to 4s, the scope is home at 5s as
// its thumb returns, and the spray is due at 7s.
bool ArmsurgeryView::scopeDrag(Vec2 p) {
    scope->setPosition(p);
    if (!probeMeets(*this, p, scopeTip, *scopeRing)) return false;
    scopeRing->setVisible(false);
    scopeThumb->setOpacity(held::used);
    stepCode = code(ArmStep::Heartbeat);
    scope->run(hop(pt(scopeLanding.x, scopeLanding.y)));
    dragStart = pt(150, 94.6f);
    dragEnd = pt(462, 315.5f);
    auto& audio = engine::Director::get().audio();
    run(later(1s, [this, &audio] {
        audio.resume(heartbeatLoop);
        heart->setVisible(true);
    }));
    run(later(4s, [this, &audio] {
        audio.stop(heartbeatLoop);
        heart->setVisible(false);
        scope->run(engine::sequence(moveWith(1s, home, "return_tool.mp3"), engine::hide()));
    }));
    run(later(4.5s,
              [this] { burst("newParticles_4.plist", pt(289.2f, 431.8f), 0, "coloring_selected.mp3"); }));
    run(later(5s, [this] {
        appreciate_sound();
        scopeThumb->setVisible(true);
        scopeThumb->run(sink());
    }));
    run(later(6s, [this] {
        spray->run(rise());
        progressbar_Come();
    }));
    run(later(7s, [this] {
        sprayShadow->setVisible(true);
        stepCode = code(ArmStep::Spray);
        handaction(1);
        touchmanage();
    }));
    return true;
}

// The same pattern as the iodine and cream rubs, but counting down, since the sore spot is to
// vanish.
bool ArmsurgeryView::sprayDrag(Vec2 p) {
    if (!arm::rubbed(*this, spray, p, sprayTip, painMark, {.by = -1, .until = painFloor}, sprayGain,
                     sprayLoop)) {
        return false;
    }
    auto& audio = engine::Director::get().audio();
    hint.stop();
    stepCode = code(ArmStep::Sprayed);
    audio.stop(sprayLoop);
    sprayJet->setVisible(false);
    play("coloring_selected.mp3");
    burst("startBlink.plist", painMark->position(), 100);
    painMark->setOpacity(0);
    spray->setOpacity(held::used);
    progressBar->setPercentage(100);
    // Ends the endless spraying frames first; otherwise they would overwrite the resting picture,
    // and called later this would cancel the trip home.
    spray->stopAllActions();
    spray->setPicture("Spray1qox.png");
    spray->run(moveWith(0.5s, home, "return_tool.mp3"));
    // The shadow returns when the spray lands at 0.5s and goes again at 1s, as the spray leaves.
    sprayShadow->run(
        engine::sequence(engine::delay(0.5s), engine::show(), engine::delay(0.5s), engine::hide()));
    dragStart = pt(399.6f, 163.2f);
    dragEnd = pt(358.8f, 848.2f);
    run(later(1s, [this] {
        spray->run(arm::leaveTo(pt(150, -389.1f)));
        progressbar_go();
        appreciate_sound();
    }));
    run(later(2s, [this] { maskThumb->run(rise()); }));
    dueAfter(3s, ArmStep::Mask);
    return true;
}

// Leaves the mask on the face through the germ game and the clock; Oven_Done_Sound takes it off.
// The oxygen shows at 1s and the pop-up opens at 2s, before handactionAfter takes over at 3s.
bool ArmsurgeryView::maskDrag(Vec2 p) {
    mask->setPosition(p);
    if (!mask->boundingBox().intersects(maskRing->boundingBox())) return false;
    stepCode = code(ArmStep::GermGame);
    maskThumb->setOpacity(held::used);
    maskRing->setVisible(false);
    mask->run(hop(pt(maskLanding.x, maskLanding.y)));
    mood("Shocked");
    run(later(1s, [this] { oxygen->setVisible(true); }));
    run(later(2s, [this] { germLayer->run(arm::popupOpens(units)); }));
    handactionAfter(*this, 3s, 101);
    return true;
}

void ArmsurgeryView::startGermGame() {
    const DesignUnits& u = units;
    const Vec2 stands = bigGermLayer->position();
    bigGermLayer->run(engine::forever(
        engine::sequence(engine::moveTo(5s, stands - Vec2{300 * u.fx, 0}), engine::moveTo(5s, stands))));
    // Runs alongside the sideways drift above, which is possible because one action changes the
    // position and the other only the scale.
    bigGermLayer->run(
        engine::forever(wobble(u, 1s, {{0.98f, 1}, {1, 0.98f}, {1, 1}, {1.1f, 0.98f}, {0.98f, 1}, {1, 1}})));
    germProbe->run(engine::forever(
        engine::sequence(engine::moveTo(5s, pt(313.2f, 93.7f)), engine::moveTo(5s, pt(610, 94)))));
    // The spits, shuts and wanders wait on a node of their own: a catch drops them and nothing
    // else, so that the banner keeper on the layer goes on.
    spitGerm();
    // The spit itself lasts 1s, so the wandering begins after it is over and the two moves do not
    // compete for the germ's position.
    germClock->run(later(2s, [this] { germWanders(); }));
    germMode = 1;
    arm("touchmanage", 1s);
}

// Sends out the next germ, the one at index germsCaught: after two catches that is germs[2]. It
// starts at the probe at a quarter of its size and grows to full size over a second. Once all
// seven are caught it does nothing.
void ArmsurgeryView::spitGerm() {
    if (germsCaught >= lastGerm) return;
    engine::Sprite& germ = *germs[static_cast<std::size_t>(germsCaught)];
    germMouth->setPicture("Smile_2qox.png");
    germ.setPosition(germProbe->position());
    germ.setScale(0.25f * units.scale());
    germ.run(engine::together(engine::rotateTo(1s, 720), engine::scaleTo(1s, units.scale()),
                              engine::moveTo(1s, pt(germOut.x, germOut.y)).eased(engine::Ease::BackOut),
                              engine::call([] { play("mouthgenerate.mp3"); })));
}

// Shuts the mouth and sends the current germ round its path until a catch stops it.
void ArmsurgeryView::germWanders() {
    germMouth->setPicture("Smile_1qox.png");
    if (germsCaught >= lastGerm) return;
    std::vector<engine::Action> legs;
    legs.reserve(germPath.size());
    for (Vec2 at : germPath) legs.push_back(engine::moveTo(3s, pt(at.x, at.y)));
    germs[static_cast<std::size_t>(germsCaught)]->run(engine::forever(engine::sequence(std::move(legs))));
}

// Catches at most one germ for each tap, as it returns from inside the loop. The germ's opacity
// leaves held::free, so it cannot be caught again on its way to the cylinder.
bool ArmsurgeryView::germTap(Vec2 p) {
    if (germMode != 1) return false;
    for (engine::Sprite* germ : germs) {
        if (!germ->boundingBox().contains(p) || germ->opacity() != held::free) continue;
        touchLock = 1;
        ++germsCaught;
        germ->stopAllActions();
        // Needed because germsCaught has already gone up: a wander still waiting here would act on
        // the next germ before it was spat out.
        germClock->stopAllActions();
        germ->setOpacity(held::inHand);
        play("bubble_pop.mp3");
        germTrail = addChild(engine::make<engine::ParticleSystem>("sc_move.plist"), 10);
        germTrail->setPosition(germ->position());
        germTrail->setScale(units.scale());
        germTrail->setVisible(true);
        germTrail->run(
            engine::sequence(engine::moveTo(1s, pt(cylinderMouth.x, cylinderMouth.y)), engine::hide()));
        germ->run(engine::sequence(
            engine::together(engine::moveTo(1s, pt(cylinderMouth.x, cylinderMouth.y))
                                 .eased(engine::Ease::ElasticInOut, 0.3f),
                             engine::scaleTo(1s, 0.5f * units.scale()), engine::rotateTo(1s, 720)),
            engine::hide()));
        // Timed to the germ's arrival at the cylinder. The two actions overlap, one turning it for
        // 1s in all and the other squashing it for 1.2s.
        run(later(1s, [this] {
            const DesignUnits& u = units;
            play("metalhitsound.mp3");
            cylinder->run(engine::sequence(engine::rotateTo(0.1s, -5), engine::rotateTo(0.1s, 5),
                                           engine::rotateTo(0.3s, -5), engine::rotateTo(0.3s, 5),
                                           engine::rotateTo(0.2s, 0)));
            cylinder->run(
                wobble(u, 0.2s, {{0.95f, 1}, {1, 0.9f}, {1, 1}, {1.1f, 0.95f}, {0.85f, 1}, {1, 1}}));
        }));
        arm("appreciate_sound", 1.5s);
        if (germsCaught < lastGerm) {
            // Spit at 3s and wander at 5s keep the same gap of 2s as the first germ had.
            germClock->run(later(3s, [this] { spitGerm(); }));
            germClock->run(later(5s, [this] { germWanders(); }));
            arm("touchmanage", 3s);
            return true;
        }
        // Closes germTap after the seventh catch. The delays below run on the view, not on
        // germClock.
        germMode = 2;
        run(later(3s, [this] {
            play("Change_Sound.mp3");
            burst("end_part.plist", pt(384, 512), 100);
        }));
        run(later(4s, [this] { germLayer->run(arm::popupCloses()); }));
        run(later(7s, [this] { clockLayer->run(arm::popupOpens(units)); }));
        run(later(8s, [this] {
            // The hands start at 8s and turn for 8s, so the done call armed for 16s comes as they
            // stop.
            turnClockHands(*clockFace, *clockHands[0], *clockHands[1], 8s);
            Oven_Timer_Sound();
        }));
        arm("Oven_Done_Sound", 16s);
        return true;
    }
    return false;
}

void ArmsurgeryView::Oven_Timer_Sound() { play("clock.mp3"); }

// More than a sound: it ends the clock and leads over to the drip. The clock closes at 1s, the
// mask goes home at 3s, the bottle rises at 5s and its step opens at 6s.
void ArmsurgeryView::Oven_Done_Sound() {
    // Comes first so that it cuts off the ticking and not the sparkle played next.
    stopSoundsNow();
    play("particles_sparkle12.mp3");
    mood("Sad");
    oxygen->setVisible(false);
    dragStart = pt(418.8f, 140.6f);
    dragEnd = pt(88.8f, 946.5f);
    // A wait of one sixtieth of a second, about 0.017s, puts this sound and burst after the stop
    // above.
    run(later(1.0s / 60, [this] {
        play("Change_Sound.mp3");
        burst("end_part.plist", pt(384, 512), 100);
    }));
    run(later(1s, [this] { clockLayer->run(arm::popupCloses()); }));
    run(later(3s, [this] {
        mask->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::hide()));
    }));
    run(later(3.5s, [this] { maskThumb->setVisible(true); }));
    run(later(4s, [this] {
        maskThumb->run(arm::leaveTo(pt(348, -293.6f)));
        appreciate_sound();
    }));
    run(later(5s, [this] { dripBottle->run(rise()); }));
    run(later(6s, [this] {
        handaction(1);
        stepCode = code(ArmStep::DripBottle);
        // The stand has to be in place from here on, as bottleDrag tests the bottle against its
        // box.
        dripStand->setVisible(true);
        dripTop->setVisible(true);
        touchmanage();
    }));
}

}  // namespace game
