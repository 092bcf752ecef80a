// The drip bottle hung on its stand, and the close-up of the wound: the scissors dipped in the
// iodine and rubbed over the spot, the pin pressed in, and the close-up closing as the cutter
// comes.

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

// Design coordinates: the handlers put this point, scissorsRest and pinPressed through pt() before
// a node gets them, while iodineTip goes to rubbed() as it stands.
constexpr Vec2 bottleHung{44.4f, 896.9f};
constexpr Vec2 scissorsRest{210, 82.9f};
constexpr Vec2 iodineTip{0, -50};
constexpr int iodineFull = 239;
constexpr float iodineGain = 0.41f;
constexpr Vec2 pinPressed{384, 512};

}  // namespace

// Builds one row for each drag of this stretch, tying the step that waits for it to the sprite
// picked up, the handler that follows the finger and, for three of them, a sound loop. The
// handlers start and stop that loop themselves, so a row's loop member must be the one its handler
// uses.
arm::Rows arm::closeUp(ArmsurgeryView& s) {
    Rows r;
    tool(r, {.waiting = ArmStep::DripBottle, .picked = s.dripBottle, .drag = &ArmsurgeryView::bottleDrag});
    tool(r, {.waiting = ArmStep::ScissorsDip,
             .picked = s.scissorsThumb,
             .drag = &ArmsurgeryView::dipDrag,
             .loop = &ArmsurgeryView::dipLoop,
             .loopFile = "drop.mp3"});
    tool(r, {.waiting = ArmStep::Iodine,
             .picked = s.scissors,
             .drag = &ArmsurgeryView::iodineDrag,
             .loop = &ArmsurgeryView::scissorsLoop,
             .loopFile = "cotton.mp3"});
    tool(r, {.waiting = ArmStep::Pin,
             .picked = s.pinThumb,
             .drag = &ArmsurgeryView::pinDrag,
             .loop = &ArmsurgeryView::pinLoop,
             .loopFile = "pour_oil_to_car.mp3"});
    return r;
}

// Follows the finger and returns false until the bottle's box overlaps the stand's. The overlap
// moves stepCode on at once, and the rest runs on delays counted from that moment: bottle hung at
// 1s, close-up opened at 3s, tools up at 4s, next step at 5s.
bool ArmsurgeryView::bottleDrag(Vec2 p) {
    dripBottle->setPosition(p);
    if (!dripBottle->boundingBox().intersects(dripStand->boundingBox())) return false;
    stepCode = code(ArmStep::DripHung);
    dripBottle->setOpacity(held::used);
    dripBottle->run(engine::sequence(hop(pt(bottleHung.x, bottleHung.y)), engine::hide()));
    // These two points belong to the coming ScissorsDip drag, not to this one, and must be set
    // before that step falls due.
    dragStart = pt(238.8f, 76.6f);
    dragEnd = pt(508.8f, 219);
    run(later(1s, [this] {
        hungBottle->setVisible(true);
        dripTop->setVisible(true);
        burst("newParticles_4.plist", pt(80.4f, 609.4f), 0, "coloring_selected.mp3");
        appreciate_sound();
    }));
    // The stand is hidden as the close-up opens; pinDrag brings it back once the close-up is
    // closing.
    run(later(3s, [this] {
        dripBottle->setVisible(false);
        dripTop->setVisible(false);
        dripStand->setVisible(false);
        closeUp->run(arm::popupOpens(units));
    }));
    run(later(4s, [this] {
        scissorsThumb->run(rise());
        iodine->run(rise(false));
        iodineTop->run(rise(false));
    }));
    dueAfter(5s, ArmStep::ScissorsDip);
    return true;
}

// The target is the scissors sprite itself, used as a place here although its show() comes a
// second later. The dragged thumb hops there and hides, and the scissors take over for the dip.
bool ArmsurgeryView::dipDrag(Vec2 p) {
    scissorsThumb->setPosition(p);
    if (!scissorsThumb->boundingBox().intersects(scissors->boundingBox())) return false;
    stepCode = code(ArmStep::Dipped);
    scissorsThumb->setOpacity(held::used);
    scissorsThumb->run(engine::sequence(hop(scissors->position()), engine::hide()));
    dragStart = pt(510, 205.5f);
    dragEnd = pt(476.4f, 464.2f);
    const Vec2 up = pt(505.2f, 238.9f);
    const Vec2 down = pt(505.2f, 288.9f);
    // The wait and four half-second moves add up to 1 + 4 x 0.5 = 3s, which is when the callback
    // below stops the loop and opens the Iodine step. Change one and the other has to follow.
    scissors->run(engine::sequence(engine::delay(1s), engine::show(), engine::moveTo(0.5s, up),
                                   engine::moveTo(0.5s, down), engine::moveTo(0.5s, up),
                                   engine::moveTo(0.5s, down)));
    auto& audio = engine::Director::get().audio();
    // The capture refers to the audio object itself, not to the local name, so that object has to
    // outlive the delay.
    run(later(1s, [this, &audio] { audio.resume(dipLoop); }));
    run(later(3s, [this, &audio] {
        audio.stop(dipLoop);
        burst("shoes_particle.plist", scissors->position(), 0, "coloring_selected.mp3");
        progressbar_Come();
        handaction(1);
        stepCode = code(ArmStep::Iodine);
        touchmanage();
    }));
    arm("appreciate_sound", 4s);
    return true;
}

// rubbed() does the work of each move and keeps this returning false until popMarker's rub,
// counted up by 1, reaches 239. The finish then sets the marker's opacity to 255 and the bar to
// 100, so both end full whatever the last move left.
bool ArmsurgeryView::iodineDrag(Vec2 p) {
    if (!arm::rubbed(*this, scissors, p, iodineTip, popMarker, {.by = 1, .until = iodineFull}, iodineGain,
                     scissorsLoop)) {
        return false;
    }
    const Vec2 rest = pt(scissorsRest.x, scissorsRest.y);
    // The thumb is moved to the resting point before it is shown, so that it appears exactly where
    // the scissors land.
    scissorsThumb->setPosition(rest);
    hint.stop();
    stepCode = code(ArmStep::IodineDone);
    engine::Director::get().audio().stop(scissorsLoop);
    play("coloring_selected.mp3");
    burst("startBlink.plist", popMarker->position(), 100);
    popMarker->setOpacity(255);
    scissors->setOpacity(held::used);
    progressBar->setPercentage(100);
    // The scissors arrive and hide at 0.5s, the moment the thumb's delay ends and it shows in the
    // same spot.
    scissors->run(engine::sequence(moveWith(0.5s, rest, "return_tool.mp3"), engine::hide()));
    scissorsThumb->run(
        engine::sequence(engine::delay(0.5s), engine::show(), engine::delay(0.5s), engine::hide()));
    dragStart = pt(326.4f, 96.5f);
    dragEnd = pt(532.8f, 441.7f);
    run(later(1s, [this] {
        scissorsThumb->run(arm::leaveTo(pt(210, -417.1f)));
        iodine->run(arm::sink(false));
        iodineTop->run(arm::sink(false));
        progressbar_go();
        appreciate_sound();
    }));
    run(later(2s, [this] { pinThumb->run(rise()); }));
    dueAfter(3s, ArmStep::Pin);
    return true;
}

// Ends the close-up. From the moment the pin touches the marker, the pin shows at 1s, the loop
// stops at 4s, the pop-up closes at 5s, the cutter rises at 6s and its step is due at 7s.
bool ArmsurgeryView::pinDrag(Vec2 p) {
    pinThumb->setPosition(p);
    if (!pinThumb->boundingBox().intersects(popMarker->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::Pinned);
    pinThumb->setOpacity(held::used);
    pinThumb->run(engine::sequence(hop(pt(pinPressed.x, pinPressed.y)), engine::hide()));
    dragStart = pt(370.8f, 69.4f);
    dragEnd = pt(482.4f, 304.7f);
    auto& audio = engine::Director::get().audio();
    run(later(1s, [this, &audio] {
        popPin->setVisible(true);
        audio.resume(pinLoop);
        // Started at 1s and lasting 3s, the fade ends at 4s together with the loop. The marker's
        // position still serves the burst there, since fading changes only its opacity.
        popMarker->run(engine::fadeTo(3s, 0));
    }));
    run(later(4s, [this, &audio] {
        audio.stop(pinLoop);
        burst("bg_popup_atm.plist", popMarker->position(), 0, "coloring_selected.mp3");
        appreciate_sound();
        play("particles_sparkle12.mp3");
        burst("end_part.plist", pt(384, 512), 100);
    }));
    run(later(5s, [this] { closeUp->run(arm::popupCloses()); }));
    // Undoes the hiding done in bottleDrag, with hungBottle now standing in for the bottle that
    // was dragged.
    run(later(5.5s, [this] {
        dripBottle->setVisible(false);
        hungBottle->setVisible(true);
        dripTop->setVisible(true);
        dripStand->setVisible(true);
    }));
    run(later(6s, [this] { cutterThumb->run(rise()); }));
    dueAfter(7s, ArmStep::Cutter);
    return true;
}

}  // namespace game
