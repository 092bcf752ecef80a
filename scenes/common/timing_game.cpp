/*
 * Judges a tap by the marker's height and schedules the answer to a miss. The tap itself leaves
 * `code` alone and does not stop the marker; on a miss, delayed actions on `owner` bring the hint
 * and then write `waiting`. A win schedules nothing, and `closeTiming` is a separate call.
 */
#include "scenes/common/timing_game.h"

#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"

namespace game {

TimingOutcome judgeTiming(float height, WinBand band) {
    if (height > band.high) return TimingOutcome::HighMiss;
    if (height < band.low) return TimingOutcome::LowMiss;
    return TimingOutcome::Win;
}

engine::Action timingSlide(float rise, engine::Seconds each) {
    // Both moves are relative, so the marker swings between its height at the start and `rise`
    // above it: from 100 with a rise of 300, up to 400 and back.
    return engine::forever(
        engine::sequence(engine::moveBy(each, {0, rise}), engine::moveBy(each, {0, -rise})));
}

TimingOutcome tapTiming(const TimingGame& game, engine::Node& owner, int& code, int waiting,
                        const std::function<void()>& hint) {
    const TimingOutcome outcome = judgeTiming(game.marker.position().y, game.band);
    const MissAnswer& a = game.answer;
    switch (outcome) {
        case TimingOutcome::Win:
            break;
        case TimingOutcome::HighMiss:
            for (const char* sound : a.highSounds) play(sound);
            game.painFlash.run(engine::sequence(engine::fadeTo(a.flashIn, 255), engine::delay(a.flashHold),
                                                engine::fadeTo(a.flashOut, 0)));
            after(owner, a.highHintAt, hint);
            owner.run(setCodeAfter(a.highAgainAt, code, waiting));
            break;
        case TimingOutcome::LowMiss:
            if (a.lowSound) play(a.lowSound);
            after(owner, a.lowHintAt, hint);
            owner.run(setCodeAfter(a.lowAgainAt, code, waiting));
            break;
    }
    return outcome;
}

void closeTiming(const TimingGame& game, engine::Vec2 parking) {
    for (engine::Sprite* part : {&game.bar, &game.marker}) {
        // Ends the endless slide, which would otherwise go on moving the parked marker.
        part->stopAllActions();
        part->setVisible(false);
        part->setPosition(parking);
    }
}

}  // namespace game
