// The plaster and the stickers: the roll dragged onto the shoulder lays the first half of the
// plaster, a tap on the roll the second; then the child decorates the plaster with as many
// stickers as liked, and the done button opens the calendar whose flip is the healing time;
// its close brings the scissors.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;

constexpr Vec2 rollGrip{0, 50};
// The first half unrolls from the roll's start at the wound's lower right up to the left edge,
// where the roll waits half off screen for its tap.
constexpr Vec2 firstRollFrom{580.8f, 722.0f};
constexpr Vec2 firstRollTo{9.6f, 555.3f};
constexpr engine::Seconds firstHalf = 1.2s;
constexpr engine::Seconds firstRoll = 1.5s;
// The second half unrolls back to the right.
constexpr Vec2 secondRollFrom{72.0f, 574.2f};
constexpr Vec2 secondRollTo{736.8f, 729.2f};
constexpr float secondRollTurn = -30;
constexpr engine::Seconds secondHalf = 1.0s;
constexpr engine::Seconds secondRoll = 1.3s;
using shoulder::full;
using shoulder::homeFlight;
namespace halves = shoulder::halves;

constexpr engine::Seconds stickerBack = 0.3s;
constexpr engine::Seconds stickerAway = 0.1s;
constexpr engine::Seconds stickerRest = 0.3s;
constexpr int untouchedSticker = 255;
constexpr int placedSticker = 254;
constexpr engine::Seconds calendarOpens = 0.7s;
// Once its pages are turned, the calendar waits a moment and closes with a praise and a burst.
constexpr engine::Seconds calendarLingers = 0.2s;
constexpr engine::Seconds calendarCloses = 0.7s;
constexpr float calendarBurstFor = 2;

// The roll's drop zone, red point 1, lies at the wound's lower right.
constexpr Vec2 plasterDropZone{610.8f, 799.5f};
constexpr float stickerThumbScale = 0.7f;
constexpr engine::Seconds stickerGrows = 1s;

// Sticker states: waiting for a pick, one held, one just placed, the decorating done.
constexpr int stickerReady = 1;
constexpr int stickerHeld = 2;
constexpr int stickerPlaced = 3;
constexpr int stickersOver = 78;

engine::Action stopEffectsAndPraise(Shoulder_surgery& s) {
    return engine::call([&s] {
        stopSoundsNow();
        s.setRandom_Soun();
    });
}

// The sticker thumbnails grow onto the panel, each with its sound and the hint.
std::vector<steps::Cue> stickersGrow(Shoulder_surgery& s) {
    std::vector<steps::Cue> cues;
    for (engine::Sprite* sticker : s.stickerThumbs) {
        cues.push_back(
            {sticker, engine::together(engine::scaleTo(stickerGrows, stickerThumbScale * s.units.scale()),
                                       engine::call([&s] {
                                           play("Entry_SFX.mp3");
                                           s.HandIndicator(0);
                                       }))});
    }
    return cues;
}

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::addBar;
using shoulder::lowPanel;
using shoulder::popupOrder;

constexpr Vec2 plasterHalf1Place{379.2f, 668.8f};
constexpr Vec2 plasterHalf2Place{379.2f, 649.0f};
constexpr std::array stickerThumbPlaces{Vec2{182.4f, 63.1f}, Vec2{296.4f, 75.7f}, Vec2{405.6f, 74.8f},
                                        Vec2{499.2f, 64.0f}, Vec2{582.0f, 50.5f}};
constexpr std::array stickerSpotPlaces{Vec2{447.6f, 827.5f}, Vec2{502.8f, 779.7f}, Vec2{553.2f, 730.1f},
                                       Vec2{592.8f, 655.3f}, Vec2{598.8f, 539.0f}, Vec2{306.0f, 785.1f},
                                       Vec2{266.4f, 694.1f}, Vec2{252.0f, 594.0f}, Vec2{256.8f, 531.8f},
                                       Vec2{152.4f, 720.2f}, Vec2{108.0f, 614.8f}, Vec2{135.6f, 513.8f},
                                       Vec2{429.6f, 526.4f}};
constexpr Vec2 stickerDonePlace{680.4f, 203.7f};

}  // namespace

void Shoulder_surgery::buildPlasterHalves() {
    plasterHalf1 = addBar(*this, makeLineReveal("youse_plaster_1.png", true), plasterHalf1Place, units);
    plasterHalf2 = addBar(*this, makeLineReveal("youse_plaster_2.png"), plasterHalf2Place, units);
}

void Shoulder_surgery::buildPlasterStickersAndCalendar() {
    const DesignUnits& u = units;
    plasterThumb = addSprite(*this, "plaster_thumb.png", lowPanel, design(), u);
    plasterInUse = addSprite(*this, "plaster_icon_youse.png", lowPanel, design(), u);
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* sticker =
            addSprite(*this, numbered("sticker_%d.png", k), stickerThumbPlaces[k - 1], design(), u);
        sticker->setScale(0);
        stickerThumbs[k - 1] = sticker;
    }
    for (std::size_t i = 0; i < stickerSpots.size(); ++i) {
        stickerSpots[i] = hidden(addSprite(*this, "final1.png", stickerSpotPlaces[i], design(), u));
        stickerSpots[i]->setColor({0, 0, 255});
    }
    stickerDoneButton =
        hidden(addSprite(*this, "next_buttonqox.png", {stickerDonePlace}, design(), u, popupOrder));
    stickerLayer = addChild(engine::make<engine::Layer>(), popupOrder);
    stickerLayer->setScale(u.scale());
    calendar.build(*this, {}, u);
}

shoulder::Rows shoulder::plasterAndStickers(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    tool(r, S::PlasterWaiting, {.thumb = s.plasterThumb, .tool = s.plasterInUse});
    tap(r, S::PlasterRoll, &H::tapPlasterRoll);
    // The stickers and their done button test their own state, at any step.
    anyTap(r, &H::pickSticker);
    anyTap(r, &H::stickersDone);
    arrival(r, S::ToPlaster, S::PlasterWaiting, oneThumb(s, *s.plasterThumb), [&s] {
        s.plasterHalves = halves::started;
        s.redPoints[0]->setPosition(at(s, plasterDropZone));
    });
    arrival(r, S::ToStickers, S::Stickers, stickersGrow(s), [&s] { s.stickerState = stickerReady; });
    dragHint(r, S::PlasterWaiting, {{402.0f, 44.2f}, {624.0f, 743.7f}},
             [&s] { return s.plasterHalves == halves::firstLaid; });
    dragHint(r, S::PlasterWaiting, {{402.0f, 44.2f}, {480.0f, 848.2f}},
             [&s] { return s.plasterHalves == halves::started; });
    dragHint(r, S::Stickers, {{393.6f, 28.8f}, {393.6f, 801.4f}, {555.6f, 573.3f}});
    dragHint(r, S::PlasterRoll, {{67.2f, 552.6f}, {69.6f, 554.4f}},
             [&s] { return s.plasterHalves == halves::firstLaid; });
    drag(r, S::PlasterWaiting, &H::layPlaster, steps::Walk::StopAtStep);
    everyMove(r, &H::dragSticker, steps::Walk::GoOn);
    end(r, S::PlasterRoll, &H::plasterDone);
    return r;
}

// --- the plaster -----------------------------------------------------------------------------------

bool Shoulder_surgery::layPlaster(engine::Vec2 p) {
    plasterInUse->setPosition(p + rollGrip);
    if (!touches(*plasterInUse, *redPoints[0])) return false;
    stepCode = code(S::PlasterRoll);
    engine::Director::get().audio().play("paper-rip.mp3", true);
    park(*redPoints[0], at(*this, parked));
    if (plasterHalves != halves::started) return false;
    plasterHalves = halves::firstLaid;
    plasterHalf1->run(engine::progressTo(firstHalf, full));
    plasterInUse->setPosition(at(*this, firstRollFrom));
    plasterInUse->run(engine::sequence(engine::moveTo(firstRoll, at(*this, firstRollTo)), engine::flipX(true),
                                       stopEffectsAndPraise(*this),
                                       engine::call([this] { HandIndicator(0); })));
    return true;
}

bool Shoulder_surgery::tapPlasterRoll(engine::Vec2 p) {
    if (plasterHalves != halves::firstLaid || !plasterInUse->boundingBox().contains(p)) return false;
    plasterHalves = halves::secondLaid;
    hint.stop();
    // A tap while the first half still unrolls ends that roll where it is, turned round, so
    // that one roll runs at a time and the first one's end cannot cut the second rip short.
    plasterInUse->stopAllActions();
    plasterInUse->setFlippedX(true);
    plasterInUse->setRotation(secondRollTurn);
    engine::Director::get().audio().play("paper-rip.mp3", true);
    plasterHalf2->run(engine::progressTo(secondHalf, full));
    plasterInUse->setPosition(at(*this, secondRollFrom));
    plasterInUse->run(
        engine::sequence(engine::moveTo(secondRoll, at(*this, secondRollTo)), stopEffectsAndPraise(*this)));
    after(*this, 2.3s, [] { play("Pachhu_gayu.mp3"); });
    plasterInUse->run(engine::sequence(engine::delay(2.0s), engine::moveTo(homeFlight, savedPosition),
                                       engine::hide(), stopSounds()));
    thumbReturns(*plasterThumb, 2.5s);
    return true;
}

void Shoulder_surgery::plasterDone() {
    if (plasterHalves != halves::secondLaid) return;
    plasterHalves = halves::over;
    stepCode = code(S::ToStickers);
    stopSoundsNow();
    stepDoneChime(crackPicture->position());
    departureSound();
    thumbLeaves(*plasterThumb);
}

// --- the stickers ------------------------------------------------------------------------------------

bool Shoulder_surgery::pickSticker(engine::Vec2 p) {
    if (stickerState != stickerReady) return false;
    // One sticker for each touch: where two thumbnails overlap, the first in the row gives it.
    for (std::size_t i = 0; i < stickerThumbs.size(); ++i) {
        if (!stickerThumbs[i]->boundingBox().contains(p)) continue;
        stickerState = stickerHeld;
        play("tap.mp3");
        hint.stop();
        // A new sticker of the thumbnail's picture, in the sticker layer's space: the layer
        // carries the design scale.
        auto* sticker = stickerLayer->addChild(
            engine::make<engine::Sprite>(std::string(stickerThumbs[i]->pictureName())));
        sticker->setPosition(stickerLayer->toNodeSpace(toWorldSpace(p)));
        stickerInHand = sticker;
        savedPosition = sticker->position();
        return true;
    }
    return false;
}

bool Shoulder_surgery::dragSticker(engine::Vec2 p) {
    if (stickerState != stickerHeld || !stickerInHand) return false;
    stickerInHand->setPosition(stickerLayer->toNodeSpace(toWorldSpace(p)));
    return true;
}

bool Shoulder_surgery::dropSticker(engine::Vec2 p) {
    if (stickerState != stickerHeld || !stickerInHand) return false;
    engine::Sprite& sticker = *stickerInHand;
    // The sticker's box as the spots see it, in the scene's own space.
    const engine::Rect box = stickerLayer->toParent().applyToBox(sticker.boundingBox());
    const bool placed =
        sticker.opacity() == untouchedSticker &&
        std::any_of(stickerSpots.begin(), stickerSpots.end(),
                    [&box](const engine::Sprite* spot) { return box.intersects(spot->boundingBox()); });
    if (placed) {
        stickerDoneButton->setVisible(true);
        stickerState = stickerPlaced;
        sticker.stopAllActions();
        sticker.setOpacity(placedSticker);
        // It lands where the finger leaves it, which the last move may not have reached.
        sticker.setPosition(stickerLayer->toNodeSpace(toWorldSpace(p)));
        play("add.mp3");
        after(*this, stickerRest, [this] {
            if (stickerState == stickerPlaced) stickerState = stickerReady;
        });
        return true;
    }
    // Every spot missed: one flight back to where it was taken, then out of sight.
    stickerState = stickerReady;
    sticker.run(engine::sequence(
        engine::moveTo(stickerBack, savedPosition), engine::hide(),
        engine::moveTo(stickerAway, stickerLayer->toNodeSpace(toWorldSpace(at(*this, parked))))));
    return true;
}

bool Shoulder_surgery::stickersDone(engine::Vec2 p) {
    if (!stickerDoneButton->isVisible() || !stickerDoneButton->boundingBox().contains(p)) return false;
    // A sticker still held by another finger goes with the decorating, not onto the panel.
    if (stickerState == stickerHeld && stickerInHand) {
        stickerInHand->stopAllActions();
        stickerInHand->setVisible(false);
    }
    stickerInHand = nullptr;
    stickerState = stickersOver;
    stepCode = code(S::Calendar);
    stickerDoneButton->setVisible(false);
    for (engine::Sprite* thumb : stickerThumbs) {
        thumb->setVisible(false);
        park(*thumb, at(*this, parked));
    }
    setRandom_Soun();
    calendar.layer->setPosition({0, 0});
    calendar.open();
    scheduleOnce(
        "calendar", [this] { calenderAction(0); }, calendarOpens);
    return true;
}

// --- the calendar --------------------------------------------------------------------------------

void Shoulder_surgery::calenderAction(float) {
    calendar.flip([this] { cl_completed(0); });
}

void Shoulder_surgery::cl_completed(float) {
    calendar.backdrop->run(
        engine::sequence(engine::delay(calendarLingers), engine::fadeTo(calendarCloses, 0)));
    setRandom_Soun();
    stepDoneBurst(redPoints[2]->position());
    stepBurst->setDuration(calendarBurstFor);
    calendar.layer->run(engine::sequence(
        engine::delay(calendarLingers),
        engine::together(engine::scaleTo(calendarCloses, 0), engine::call([] { play("pop_up_open.mp3"); })),
        engine::call([this] { tool_come(0); })));
}

}  // namespace game
