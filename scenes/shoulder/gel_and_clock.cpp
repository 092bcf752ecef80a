// The gel and the healing clock: the child opens the gel bottle, rubs gel onto the sore shoulder
// with the applicator while the bar fills, and then watches the clock turn for 8 s while the gel
// soaks in.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;

// The cap is set down beside the bottle while the gel is in use.
constexpr Vec2 capAside{546.0f, 47.8f};
constexpr engine::Seconds capMove = 0.2s;

// Each touching rub adds this much to the bar and thickens the gel by two, up to 200; the next
// rub lays the thick gel, the one after that finishes.
constexpr float rubShare = 0.9f;
constexpr RubStep thickening{.by = 2, .until = 200};
constexpr int fullGel = 255;
constexpr engine::Seconds gelFrame = 0.3s;
// A wait the applicator runs for ever while the rubbing sound is on.
constexpr engine::Seconds rubbingMarker = 0.1s;

using shoulder::homeFlight;
// The bottle, its cap and the applicator sink off the panel, and the frame leaves the side.
constexpr engine::Seconds toolsLinger = 0.3s;
constexpr float toolsSink = 300;
constexpr float frameLeaves = 300;
constexpr engine::Seconds frameTime = 0.7s;

constexpr engine::Seconds clockOpens = 0.5s;
constexpr engine::Seconds clockTurns = 8s;
constexpr engine::Seconds clockStays = 1s;
constexpr engine::Seconds clockCloses = 0.5s;
constexpr float clockBurstFor = 1;

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::belowPanel;
using shoulder::offRight;
using shoulder::popupOrder;

constexpr Vec2 gelCoatPlace{429.6f, 677.0f};
constexpr ClockLayout clockLayout{.face = {396.5f, 473.6f},
                                  .hand1 = {393.2f, 467.0f},
                                  .hand1Hop = {396.5f, 477.2f},
                                  .hand2 = {393.2f, 467.9f},
                                  .hand2Hop = {397.4f, 474.8f}};

}  // namespace

void Shoulder_surgery::buildGelCoat() {
    // The gel on the skin, unseen until it is rubbed in.
    gelLayer = addSprite(*this, "gel_cream_body_1.png", {gelCoatPlace}, design(), units);
    gelLayer->setOpacity(0);
}

void Shoulder_surgery::buildGelAndClock() {
    const DesignUnits& u = units;
    gelBottle = addSprite(*this, "Gel_bottle.png", belowPanel, design(), u);
    gelCap = addSprite(*this, "Gel_bottle_cap.png", belowPanel, design(), u);
    gelApplicator = addSprite(*this, "Gel_use_tool.png", offRight, design(), u);
    gelApplicatorLoaded = addSprite(*this, "Gel_use_tool_cream.png", offRight, design(), u);
    clockPopup = addClosedLayer(*this);
    clock.build(*clockPopup, clockLayout, u, popupOrder,
                {.backdrop = "bg_transqox.png",
                 .face = "clock_part_01.png",
                 .hand1 = "clock_part_1.png",
                 .hand2 = "clock_part_2.png"});
    // The backdrop is the pop-up's own, shown with it; it lies under the clock.
    clock.clockBackdrop->setVisible(true);
    clock.clockBackdrop->setLocalZOrder(0);
}

shoulder::Rows shoulder::gelAndClock(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    // The bottle stays on the panel; the applicator itself is the tool and its place is home. Let
    // go early, its cap goes back beside the bottle and the loaded tip goes away.
    own(r, S::GelWaiting,
        {.tool = s.gelApplicator,
         .then = [](H& h) { h.setCapAside(*h.gelBottle, *h.gelCap, capAside); },
         .back = [](H& h) { h.putCapBack(*h.gelCap, *h.gelApplicatorLoaded); },
         .orTouched = s.gelBottle},
        {s.gelCap});
    arrival(r, S::ToGel, S::GelWaiting,
            {arrivalSound(s, 0.3s), rise(s, *s.gelBottle, 0.3s, shoulder::panelSpot),
             rise(s, *s.gelCap, 0.3s, {375.6f, 132.5f}), rise(s, *s.gelApplicator, 0.3s, {476.4f, 57.7f}),
             frameComesIn(s, true)});
    dragHint(r, S::GelWaiting, {{402.0f, 49.6f}, {475.2f, 659.8f}});
    drag(r, S::GelWaiting, &H::rubGel, steps::Walk::StopAtStep);
    end(r, S::GelSpread, &H::gelDone);
    end(r, S::GelLeaving, &H::clockStarts);
    end(r, S::ClockRunning, &H::clockDone);
    return r;
}

// --- what the gel and the cream share ----------------------------------------------------------------

void Shoulder_surgery::setCapAside(engine::Sprite& bottle, engine::Sprite& cap, engine::Vec2 aside) {
    bottle.stopAllActions();
    cap.stopAllActions();
    secondSavedPosition = cap.position();
    cap.run(engine::moveTo(capMove, at(*this, aside)));
}

void Shoulder_surgery::putCapBack(engine::Sprite& cap, engine::Sprite& loaded) {
    park(loaded);  // as points, with no design factor
    cap.run(engine::moveTo(homeFlight, secondSavedPosition));
}

void Shoulder_surgery::applicatorGoesHome(engine::Sprite& applicator, engine::Sprite& loaded,
                                          const engine::Action& first) {
    progressBar->setPercentage(shoulder::full);
    loaded.setVisible(false);
    park(loaded);  // as points, with no design factor
    after(*this, 0.3s, [] { play("Pachhu_gayu.mp3"); });
    applicator.run(engine::sequence(first, engine::moveTo(homeFlight, savedPosition),
                                    engine::call([this] { toolCompleted(0); })));
}

RubJob Shoulder_surgery::applicatorJob(engine::Sprite& applicator, engine::Sprite& loaded,
                                       engine::Sprite*& layer, RubStep step, float share) {
    // The applicator's own empty loop marks the rubbing sound as playing.
    return {.tip = loaded,
            .items = std::span(&layer, 1),
            .step = step,
            .bar = *progressBar,
            .share = share,
            .gainsOnTouch = true,
            .sound = RubSound::StartsOnAnItem,
            .marker = &applicator,
            .keep = engine::forever(engine::delay(rubbingMarker)),
            .loopFile = "rubbing_cream.mp3"};
}

bool Shoulder_surgery::applicatorMeets(engine::Sprite& applicator, engine::Sprite& loaded, engine::Vec2 p,
                                       const engine::Node& layer) {
    applicator.setPosition(p + shoulder::applicatorGrip);
    loaded.setVisible(true);
    loaded.setPosition(applicator.position() + shoulder::loadedTip);
    return touches(loaded, layer);
}

void Shoulder_surgery::applicatorJobLeaves(engine::Sprite& bottle, engine::Sprite& cap,
                                           engine::Sprite& applicator, engine::Sprite& loaded,
                                           engine::Vec2 burstAt, void (Shoulder_surgery::*then)(float)) {
    stepDoneChime(burstAt);
    park(loaded);  // as points, with no design factor
    departureSound();
    for (engine::Sprite* thing : {&bottle, &cap, &applicator}) {
        thing->run(engine::sequence(engine::delay(toolsLinger), shoulder::sinkAway(toolsSink)));
    }
    progressFrame->run(engine::sequence(shoulder::slideAway(frameLeaves, frameTime),
                                        engine::call([this, then] { (this->*then)(0); })));
}

// --- the gel -------------------------------------------------------------------------------------------

bool Shoulder_surgery::rubGel(engine::Vec2 p) {
    if (!applicatorMeets(*gelApplicator, *gelApplicatorLoaded, p, *gelLayer)) return false;
    RubJob gel = applicatorJob(*gelApplicator, *gelApplicatorLoaded, gelLayer, thickening, rubShare);
    // The first rub of each pick-up only starts the sound.
    gel.firstRubOnlySounds = true;
    gel.worn = [this](std::size_t) {
        gelThickens();
        return true;
    };
    rubWhereItIs(gel);
    return true;
}

void Shoulder_surgery::gelThickens() {
    if (gelLayer->opacity() != fullGel) {
        gelLayer->setOpacity(fullGel);
        gelLayer->run(engine::animate({"gel_cream_body_2.png", "gel_cream_body_3.png"}, gelFrame));
        return;
    }
    stepCode = code(S::GelSpread);
    // The applicator's marker keeps running: the sounds stop on the way.
    applicatorGoesHome(*gelApplicator, *gelApplicatorLoaded,
                       engine::sequence(engine::delay(0s), stopSounds()));
}

void Shoulder_surgery::gelDone() {
    stepCode = code(S::GelLeaving);
    stopSoundsNow();
    applicatorJobLeaves(*gelBottle, *gelCap, *gelApplicator, *gelApplicatorLoaded, redPoints[2]->position(),
                        &Shoulder_surgery::toolCompleted);
}

void Shoulder_surgery::clockStarts() {
    stepCode = code(S::ClockRunning);
    clockPopup->run(engine::together(engine::scaleTo(clockOpens, units.scale()),
                                     engine::call([] { play("pop_up_open.mp3"); })));
    clock.turn(
        clockOpens, clockTurns,
        [] { engine::Director::get().audio().play("timer_clock_tick_loop12.mp3", true); },
        [this] { toolCompleted(0); });
}

void Shoulder_surgery::clockDone() {
    stepCode = code(S::ToMarker);
    // This ends the tick.
    stopSoundsNow();
    play("magic_wand.mp3");
    setRandom_Soun();
    // The gel has soaked in.
    gelLayer->run(engine::sequence(engine::delay(clockStays), engine::fadeTo(clockCloses, 0)));
    clockPopup->run(engine::sequence(
        engine::delay(clockStays),
        engine::together(engine::scaleTo(clockCloses, 0), engine::call([] { play("popup_close.mp3"); })),
        engine::call([this] {
            stepDoneBurst(gelLayer->position());
            stepBurst->setDuration(clockBurstFor);
            tool_come(0);
        })));
}

}  // namespace game
