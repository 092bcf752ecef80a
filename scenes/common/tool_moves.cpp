#include "scenes/common/tool_moves.h"

#include "scenes/common/scene_kit.h"

namespace game {

using namespace std::chrono_literals;

engine::Action toolArrival(engine::Seconds wait, const char* sound) {
    engine::Action rise = engine::moveBy(1s, {0, panelRise}).eased(engine::Ease::BackOut);
    if (sound) rise = engine::together(rise, engine::call([sound] { play(sound); }));
    return engine::sequence(engine::delay(wait), rise);
}

engine::Action toolDeparture(engine::Seconds wait, bool reveal, float by, engine::Seconds d) {
    const engine::Action sink = engine::moveBy(d, {0, -by}).eased(engine::Ease::BackIn);
    if (reveal) return engine::sequence(engine::delay(wait), engine::show(), sink);
    return engine::sequence(engine::delay(wait), sink);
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
