/*
 * Turns each hint into a sequence of actions run on one hand sprite, whose action list is the only
 * record of what is going on. A drag, tap, press or pulse clears that list, poses the sprite and
 * runs its own sequence, so nothing carries over but the sprite's last rotation and scale. A
 * delayed hint joins the list without clearing it, and so is dropped by whatever clears it next.
 * The mode switch at the end only picks one of these calls.
 */
#include "scenes/common/hint_hand.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float tapHeight = 30;
constexpr float pulseShrink = 0.9f;
constexpr engine::Seconds pulseTime = 0.25s;

}  // namespace

void HintHand::drag(engine::Vec2 start, engine::Vec2 end) {
    hand_->stopAllActions();
    hand_->setRotation(turns_.drag);
    hand_->setPosition(start);
    hand_->setVisible(true);
    // The way back is travelled hidden, so the hand seems to start afresh; one pass lasts 2.5 s.
    hand_->run(engine::forever(engine::sequence(engine::moveTo(2s, end), engine::hide(),
                                                engine::moveTo(0.5s, start), engine::show())));
}

void HintHand::drag(const std::vector<engine::Vec2>& path, const DragPace& pace) {
    // An empty path returns before anything is stopped, so a hint already running goes on.
    if (path.empty()) return;
    const bool waitsHidden = pace.hiddenAtStart > engine::Seconds{0};
    hand_->stopAllActions();
    hand_->setRotation(pace.turn);
    hand_->setPosition(path.front());
    hand_->setVisible(!waitsHidden);
    std::vector<engine::Action> steps;
    if (waitsHidden) steps.push_back(engine::show());
    // The hand already stands on point 0, so three points make two legs, 1.4 s at the default
    // pace.
    for (std::size_t i = 1; i < path.size(); ++i) steps.push_back(engine::moveTo(pace.leg, path[i]));
    // The position is set only once, before the loop: with `backTo` given, later passes set off
    // from there and not from the path's first point.
    steps.insert(steps.end(), {engine::delay(pace.rest), engine::hide(),
                               engine::moveTo(pace.back, pace.backTo.value_or(path.front()))});
    // Here the pass ends hidden and the show that heads the next pass ends the wait; `hiddenRest`
    // and `shownRest` play no part.
    if (waitsHidden) {
        steps.push_back(engine::delay(pace.hiddenAtStart));
    } else {
        if (pace.hiddenRest > engine::Seconds{0}) steps.push_back(engine::delay(pace.hiddenRest));
        steps.push_back(engine::show());
        if (pace.shownRest > engine::Seconds{0}) steps.push_back(engine::delay(pace.shownRest));
    }
    hand_->run(engine::forever(engine::sequence(std::move(steps))));
}

void HintHand::tap(engine::Vec2 at) {
    hand_->stopAllActions();
    hand_->setRotation(turns_.tap);
    hand_->setPosition(at);
    hand_->setVisible(true);
    // The jump lands where it began, so repeating it never makes the hand drift.
    hand_->run(engine::forever(engine::jumpTo(1s, at, tapHeight, 1)));
}

// The rotation stays as the last hint left it. The presses are counted, not endless: the hand then
// stays in sight at scale `high` until another call.
void HintHand::press(engine::Vec2 at, float low, float high, engine::Seconds half, engine::Seconds wait,
                     std::uint32_t times) {
    hand_->stopAllActions();
    hand_->setPosition(at);
    hand_->setVisible(true);
    hand_->run(engine::sequence(
        engine::delay(wait),
        engine::repeat(times, engine::sequence(engine::scaleTo(half, low), engine::scaleTo(half, high)))));
}

void HintHand::pulse(engine::Vec2 at, float turn, float scale) {
    hand_->stopAllActions();
    hand_->setRotation(turn);
    hand_->setPosition(at);
    hand_->setVisible(true);
    hand_->run(engine::forever(engine::sequence(engine::scaleTo(pulseTime, pulseShrink * scale),
                                                engine::scaleTo(pulseTime, scale))));
}

void HintHand::stop() {
    hand_->stopAllActions();
    hand_->setVisible(false);
}

void HintHand::after(engine::Seconds wait, std::function<void()> hint) {
    // The wait runs on the hand itself, so that a stop drops it with the running hint.
    hand_->run(engine::sequence(engine::delay(wait), engine::call(std::move(hint))));
}

void showHintMode(HintHand& hint, int mode, const HintPoints& points) {
    switch (mode) {
        case hintModes::dragHint:
            hint.drag(points.dragFrom, points.dragTo);
            break;
        case hintModes::tapHint:
            hint.tap(points.tapAt);
            break;
        case hintModes::stopHint:
            hint.stop();
            break;
        default:
            break;
    }
}

}  // namespace game
