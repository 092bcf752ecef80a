// The examination, the first stretch of the shoulder surgery: the reflex hammer on three red
// points until the painful one is found, the x-ray lens over the shoulder until it finds the
// fracture under that point, and the injection at the pulsing ring.

#include <array>
#include <span>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/syringe.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;

// The hammer hangs right of the finger, its head 50 right of and 30 above its middle.
constexpr Vec2 hammerGrip{80, -10};
constexpr Vec2 hammerHead{50, 30};
// A light tap lands with the hammer this far from the point; the painful one at a fixed place.
constexpr Vec2 tapStance{-30, -40};
constexpr Vec2 painStance{399.6f, 680.6f};
constexpr std::size_t painfulPoint = 2;  // red point 3
// A red point keeps in its opacity whether the hammer has tapped it.
constexpr SpotMark tapMark{.in = SpotMark::In::Opacity, .toDo = 255, .done = 250};
constexpr std::array swing{40.0f, -40.0f, 40.0f, -40.0f, 0.0f};
constexpr engine::Seconds swingBeat = 0.2s;
using shoulder::homeFlight;
using shoulder::thumbBack;

// The syringe's needle reaches the ring from 40 below the finger.
constexpr Vec2 syringeGrip{0, 40};
constexpr Vec2 syringeStance{586.8f, 719.3f};

constexpr float leavesFar = 1000;

// The x-ray's target waits on the fracture, under the painful point; the joystick goes down.
constexpr Vec2 fractureSpot{469.2f, 655.3f};
constexpr Vec2 joystickAway{401.0f, -5000};
constexpr engine::Seconds joystickGoes = 0.8s;
// Where the joystick's button waits while the x-ray is let go.
constexpr Vec2 joystickButtonAway{4000, 1020};

engine::Action swingHammer() {
    std::vector<engine::Action> beats;
    beats.reserve(swing.size());
    for (const float angle : swing) beats.push_back(engine::rotateTo(swingBeat, angle));
    return engine::sequence(std::move(beats));
}

// The red points the hammer has not tapped yet show.
void showUntappedPoints(Shoulder_surgery& s) {
    for (std::size_t i = 0; i <= painfulPoint; ++i) {
        if (tapMark.pending(*s.redPoints[i])) s.redPoints[i]->setVisible(true);
    }
}

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::belowPanel;
using shoulder::hintOrder;
using shoulder::markTag;
using shoulder::screenMiddle;

constexpr std::array redPointPlaces{Vec2{207.6f, 733.7f}, Vec2{286.8f, 535.4f}, Vec2{469.2f, 655.3f}, parked,
                                    parked};
// His face in pain lies on his own face in the pain flash's picture, and under its red edge.
constexpr Vec2 ouchFacePlace{150, 899};
constexpr int ouchFaceOrder = -1;
constexpr Vec2 joystickPlace{401.0f, 120};
constexpr int joystickOrder = 5;
constexpr Vec2 targetRingPlace{469.2f, 655.3f};

}  // namespace

void Shoulder_surgery::buildRedPoints() {
    const DesignUnits& u = units;
    for (std::size_t i = 0; i < redPoints.size(); ++i) {
        redPoints[i] = hidden(addSprite(*this, "hammer_red_indicator.png", redPointPlaces[i], design(), u));
        redPoints[i]->setFlippedY(true);
        redPoints[i]->setTag(markTag);
    }
    redScreen = hidden(addSprite(*this, "Red_Screen.png", {screenMiddle}, design(), u));
    redScreen->run(painPulse());
    redScreen->addChild(engine::make<engine::Sprite>("body_ouch.png"), ouchFaceOrder)
        ->setPosition(ouchFacePlace);
}

void Shoulder_surgery::buildHammer() {
    hammerThumb = addSprite(*this, "hammer_thumb.png", belowPanel, design(), units);
    hammerInUse = addSprite(*this, "hammer_youse.png", parked, design(), units);
}

void Shoulder_surgery::buildXray() {
    const DesignUnits& u = units;
    skeleton = hidden(addSprite(*this, "skeleton.png", {screenMiddle}, design(), u));
    skeletonBack = hidden(addSprite(*this, "skeleton_back.png", {screenMiddle}, design(), u));
    xrayTarget = hidden(addSprite(*this, "hammer_red_indicator.png", parked, design(), u));
    // The window lies over the skeleton: its body copy hides the bones but under the lens.
    xray.build(*this, "body_.png", screenMiddle, "x-ray_machine2.png", u);
    xrayThumb = addSprite(*this, "x-ray_thumb.png", belowPanel, design(), u);
    xrayInUse = addSprite(*this, "x-ray_youse 2rr.png", parked, design(), u);
}

void Shoulder_surgery::buildJoystickAndInjection() {
    const DesignUnits& u = units;
    joystick = hidden(addSprite(*this, "joystick.png", {joystickPlace}, design(), u, joystickOrder));
    joystickButton =
        hidden(addSprite(*this, "joystick_red_button.png", {joystickPlace}, design(), u, joystickOrder));
    joystickPicture =
        hidden(addSprite(*this, "mini3joystick_am.png", {screenMiddle}, design(), u, joystickOrder));
    joystickPicture->setScale(0.6f * u.scale());
    joystickPicture->setColor({255, 255, 255});
    injectionThumb = addSprite(*this, "injection_thumb.png", belowPanel, design(), u);
    injectionInUse = addSprite(*this, "injection_use_0001qox.png", parked, design(), u);
}

void Shoulder_surgery::buildInjectionRing() {
    targetRing =
        hidden(addSprite(*this, "injection_indicator.png", {targetRingPlace}, design(), units, hintOrder));
    targetRing->run(pulse(0.7f * units.scale(), units.scale(), 0.5s));
}

shoulder::Rows shoulder::examination(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    // The hammer shows where it waits, and comes to the finger with the first move; the points
    // not yet tapped show.
    tool(r, S::HammerWaiting,
         {.thumb = s.hammerThumb,
          .tool = s.hammerInUse,
          .toFinger = false,
          .then = showUntappedPoints,
          .hideAtOnce = {s.redPoints[0], s.redPoints[1], s.redPoints[2]}});
    tool(r, S::XrayWaiting,
         {.thumb = s.xrayThumb,
          .tool = s.xrayInUse,
          .toFinger = false,
          .hideAtOnce = {s.xrayTarget, s.skeleton, s.skeletonBack, s.xray.body, s.xray.lens,
                         s.joystickPicture},
          .back = [](H& h) { h.joystickButton->setPosition(at(h, joystickButtonAway)); }});
    tool(r, S::InjectionWaiting, {.thumb = s.injectionThumb, .tool = s.injectionInUse, .then = [](H& h) {
                                      h.targetRing->setVisible(true);
                                  }});
    arrival(r, S::Start, S::HammerWaiting,
            {arrivalSound(s, 0.3s), rise(s, *s.hammerThumb, 0s, shoulder::panelSpot, true)});
    arrival(
        r, S::ToXray, S::XrayWaiting,
        {arrivalSound(s, 0.4s),
         {s.joystick, engine::moveTo(joystickGoes, at(s, joystickAway)).eased(engine::Ease::BackOut)},
         {s.joystickButton, engine::moveTo(joystickGoes, at(s, joystickAway)).eased(engine::Ease::BackOut)},
         rise(s, *s.xrayThumb, 0s, shoulder::panelSpot, true)},
        [&s] { s.xrayTarget->setPosition(at(s, fractureSpot)); });
    arrival(r, S::ToInjection, S::InjectionWaiting,
            {arrivalSound(s, 0.3s), rise(s, *s.toolPanel, 0s, shoulder::panelPlace),
             rise(s, *s.injectionThumb, 0.3s, shoulder::panelSpot, true)});
    dragHint(r, S::HammerWaiting, {{328.8f, 24.3f}, {328.8f, 50.5f}});
    dragHint(r, S::XrayWaiting, {{375.6f, 28.8f}, {487.2f, 611.2f}});
    dragHint(r, S::InjectionWaiting, {{354.0f, 25.2f}, {354.0f, 50.5f}});
    drag(r, S::HammerWaiting, &H::tapWithHammer, steps::Walk::StopAtStep);
    drag(r, S::XrayWaiting, &H::lookThroughXray, steps::Walk::StopAtStep);
    drag(r, S::InjectionWaiting, &H::inject, steps::Walk::StopAtStep);
    end(r, S::HammerSwing, &H::hammerTestDone);
    end(r, S::FractureFound, &H::fractureDone);
    end(r, S::Injecting, &H::injectionDone);
    return r;
}

// --- the hammer ---------------------------------------------------------------------------------

bool Shoulder_surgery::tapWithHammer(engine::Vec2 p) {
    hammerInUse->setPosition(p + hammerGrip);
    tipProbe->setPosition(hammerInUse->position() + hammerHead);
    const std::span<engine::Sprite* const> points(redPoints.data(), painfulPoint + 1);
    if (const auto hit = firstPending(
            points, tapMark, [this, points](std::size_t i) { return touches(*tipProbe, *points[i]); })) {
        const std::size_t i = *hit;
        engine::Sprite& point = *redPoints[i];
        ++hammerHits;
        auto& audio = engine::Director::get().audio();
        audio.play("hammer_dsfgdg.mp3", true);
        stepCode = code(S::HammerSwing);
        const engine::Action home =
            engine::sequence(engine::moveTo(homeFlight, savedPosition), engine::hide());
        if (i == painfulPoint) {
            redScreen->setVisible(true);
            audio.play("ouchh_sound.mp3");
            hammerInUse->stopAllActions();
            hammerInUse->setPosition(at(*this, painStance));
            point.run(pulse(1.1f * units.scale(), units.scale(), 1s));
            // The thumbnail's call ends the test; the hammer only goes home, so that no late
            // write of the swing's value can undo the hand-over.
            hammerInUse->run(engine::sequence(swingHammer(), stopSounds(), home));
            thumbReturns(*hammerThumb, thumbBack);
        } else {
            redScreen->setVisible(false);
            hammerInUse->setPosition(point.position() + tapStance);
            hammerInUse->run(engine::sequence(swingHammer(), stopSounds(), home,
                                              engine::call([this] { stepCode = code(S::HammerWaiting); })));
            hammerThumb->run(engine::sequence(engine::delay(thumbBack), engine::show()));
        }
        tapMark.markDone(point);
        for (std::size_t k = 0; k <= painfulPoint; ++k) redPoints[k]->setVisible(false);
        return true;
    }
    return false;
}

void Shoulder_surgery::hammerTestDone() {
    stepCode = code(S::ToXray);
    redScreen->stopAllActions();
    redScreen->setVisible(false);
    redPoints[painfulPoint]->setVisible(false);
    stepDoneChime(redPoints[painfulPoint]->position());
    departureSound();
    toolPanel->run(shoulder::sinkAway());
    thumbLeaves(*hammerThumb);
}

// --- the x-ray -------------------------------------------------------------------------------------

bool Shoulder_surgery::lookThroughXray(engine::Vec2 p) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(skeleton), static_cast<engine::Node*>(skeletonBack),
          static_cast<engine::Node*>(xray.body), xray.lens, static_cast<engine::Node*>(xrayTarget)}) {
        node->setVisible(true);
    }
    // The machine, its unseen probe and the lens all sit on the finger.
    if (!XrayScan{.lens = *xray.lens, .machine = *xrayInUse, .probe = *joystickPicture, .target = *xrayTarget}
             .over(p)) {
        return false;
    }
    engine::Director::get().audio().play("targetDetected.mp3", true);
    stepCode = code(S::FractureFound);
    joystickPicture->setVisible(false);
    after(*this, 0.8s, [] { play("Pachhu_gayu.mp3"); });
    xrayInUse->run(engine::sequence(engine::delay(0.5s), stopSounds(),
                                    engine::moveTo(homeFlight, savedPosition), engine::hide()));
    // The lens goes home in the machine's frame, not left on the skin till the bones hide.
    xray.lens->run(engine::sequence(engine::delay(0.5s), engine::moveTo(homeFlight, savedPosition)));
    for (engine::Sprite* bones : {skeleton, skeletonBack, xray.body}) {
        bones->run(engine::sequence(engine::delay(1s), engine::hide()));
    }
    thumbReturns(*xrayThumb, 1s);
    return true;
}

void Shoulder_surgery::fractureDone() {
    stepCode = code(S::ToInjection);
    for (engine::Sprite* node : {redPoints[painfulPoint], joystickPicture, xrayTarget})
        node->setVisible(false);
    stepDoneChime(redPoints[painfulPoint]->position());
    departureSound();
    for (engine::Sprite* node : {skeleton, skeletonBack, xray.body, joystick}) node->setVisible(false);
    xrayInUse->run(shoulder::slideAway(leavesFar));
    joystick->run(shoulder::sinkAway(leavesFar));
    joystickButton->run(shoulder::sinkAway(leavesFar));
    xrayThumb->setVisible(false);
    thumbLeaves(*xrayThumb, leavesFar);
}

// --- the injection ---------------------------------------------------------------------------------

bool Shoulder_surgery::inject(engine::Vec2 p) {
    injectionInUse->setPosition(p + syringeGrip);
    if (!touches(*injectionInUse, *targetRing)) return false;
    stepCode = code(S::Injecting);
    after(*this, 0.2s, [] { play("injection_levels11.mp3"); });
    targetRing->setVisible(false);
    injectionInUse->setPosition(at(*this, syringeStance));
    injectionInUse->run(syringePush(0.3s));
    after(*this, 1.3s, [] { play("Pachhu_gayu.mp3"); });
    injectionInUse->run(engine::sequence(engine::delay(1s), stopSounds(),
                                         engine::moveTo(homeFlight, savedPosition), engine::hide()));
    thumbReturns(*injectionThumb, thumbBack);
    return true;
}

void Shoulder_surgery::injectionDone() {
    stepCode = code(S::ToGel);
    stopSoundsNow();
    stepDoneChime(redPoints[painfulPoint]->position());
    injectionThumb->setPicture(emptySyringe);
    departureSound();
    thumbLeaves(*injectionThumb);
}

}  // namespace game
