#include "scenes/common/taking.h"

#include "scenes/common/markers.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {

using namespace std::chrono_literals;

std::optional<std::size_t> takeFirst(engine::Node& layer, const TakingJob& job, engine::Vec2 finger,
                                     engine::Vec2 home, const DesignUnits& u) {
    const TakingLook& look = job.look;
    followFinger(job.tool, job.tip, finger, u.at(look.tipOffset.x, look.tipOffset.y));
    const auto hit = firstTouched(job.tip, job.rings, job.states);
    if (!hit) return std::nullopt;
    job.states[*hit] = ItemTaken;
    play(look.gripSound);
    park(*job.rings[*hit], parked);
    job.rings[*hit]->setVisible(false);

    const TakeSpot& spot = job.spots[*hit];
    const engine::Vec2 grip = u.at(spot.grip.x, spot.grip.y);
    const engine::Vec2 lift = u.at(look.liftBy.x, look.liftBy.y);
    const engine::Action hop = engine::jumpTo(0.5s, grip, look.hop, 1);
    // The open frame shows on the way; on the item the closed one takes its place.
    job.tool[0]->run(engine::sequence(hop, engine::hide(), engine::moveBy(1s, lift), backHome(home)));
    job.tool[1]->run(engine::sequence(hop, engine::show(), engine::moveBy(1s, lift), backHome(home)));
    job.items[*hit]->run(
        engine::sequence(engine::delay(0.5s), engine::moveBy(1s, lift),
                         engine::jumpBy(1s, u.at(look.throwBy.x, look.throwBy.y), look.throwHeight, 1)));
    if (spot.hurts) layer.run(soundAfter(0.5s, look.hurtSound));
    layer.run(soundAfter(0.5s, look.dropSound));
    return hit;
}

}  // namespace game
