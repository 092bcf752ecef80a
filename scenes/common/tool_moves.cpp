/*
 * Builds the tools' moves as actions and hands them back; nothing moves until a caller runs one on
 * a node. Arrivals and departures only fill in a ThumbMove and go through thumbMove, while the hop
 * and the two ways home stand alone.
 */
#include "scenes/common/tool_moves.h"

#include "scenes/common/scene_kit.h"

namespace game {

using namespace std::chrono_literals;

engine::Action thumbMove(const ThumbMove& m) {
    // `to` wins over `by`, which is never empty: with neither given, the move still rises by the
    // default 500.
    engine::Action go = m.to ? engine::moveTo(m.time, *m.to) : engine::moveBy(m.time, m.by);
    if (m.ease != engine::Ease::Linear) go = go.eased(m.ease);
    // Joined to the move rather than to the whole sequence, so the sound waits out the delay too.
    if (m.sound) go = engine::together(go, engine::call([sound = m.sound] { play(sound); }));
    if (m.reveal) return engine::sequence(engine::delay(m.wait), engine::show(), go);
    return engine::sequence(engine::delay(m.wait), go);
}

engine::Action toolArrival(engine::Seconds wait, const char* sound) {
    return thumbMove({.wait = wait, .sound = sound});
}

engine::Action toolDeparture(engine::Seconds wait, bool reveal, float by, engine::Seconds d) {
    // `by` is a distance downwards, hence the minus: the default 500 moves the thumbnail by {0,
    // -500}.
    return thumbMove(
        {.wait = wait, .by = {0, -by}, .time = d, .ease = engine::Ease::BackIn, .reveal = reveal});
}

engine::Action hop(engine::Vec2 to) {
    return engine::together(engine::jumpTo(1s, to, 50, 1), engine::call([] { play("bubble_pop.mp3"); }));
}

engine::Action flyHome(engine::Vec2 home, engine::Seconds d) {
    return engine::moveTo(d, home).eased(engine::Ease::BackInOut);
}

engine::Action backHome(engine::Vec2 home) {
    return engine::sequence(engine::moveTo(0.5s, home).eased(engine::Ease::BackIn), engine::hide());
}

}  // namespace game
