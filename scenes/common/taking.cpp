/*
 * Carries one drag move of a taking tool through to the taken item's flight. Each call first puts
 * the tool and its tip at the finger, then looks for a pending item under the tip; without one,
 * nothing else happens. A hit marks the item, then starts separate timed actions on the tool, the
 * item and the layer, which share no signal and agree only through their durations.
 */
#include "scenes/common/taking.h"

#include "scenes/common/markers.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {

using namespace std::chrono_literals;

namespace {

// The first pending item; in order, the tip must meet that one.
std::optional<std::size_t> touchedItem(const TakingJob& job) {
    if (!job.inOrder) return firstTouched(job.tip, job.rings, job.states);
    for (std::size_t i = 0; i < job.rings.size() && i < job.states.size(); ++i) {
        // Items already taken or closed are passed over; the first pending one settles the answer,
        // so a tip lying on item 2 takes nothing while item 1 is pending.
        if (job.states[i] != ItemPending) continue;
        if (touches(job.tip, *job.rings[i])) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

// The tool's way from the item: straight home, or carried first.
engine::Action wayHome(const TakingLook& look, engine::Vec2 home, const DesignUnits& u) {
    if (!look.carry) return backHome(home);
    const TakingCarry& c = *look.carry;
    return engine::sequence(engine::delay(c.pause), engine::moveTo(c.way, u.at(c.to.x, c.to.y)),
                            engine::moveTo(0.01s, home), engine::hide());
}

}  // namespace

std::optional<std::size_t> takeFirst(engine::Node& layer, const TakingJob& job, engine::Vec2 finger,
                                     engine::Vec2 home, const DesignUnits& u) {
    const TakingLook& look = job.look;
    followFinger(job.tool, job.tip, finger, u.at(look.tipOffset.x, look.tipOffset.y));
    const auto hit = touchedItem(job);
    if (!hit) return std::nullopt;
    // Marked before any action starts, so the next move can't take the same item again while it is
    // still flying. The index also reads `spots` and `items` unchecked: both must reach as far as
    // the rings.
    job.states[*hit] = ItemTaken;
    play(look.gripSound);
    park(*job.rings[*hit], parked);
    job.rings[*hit]->setVisible(false);

    const TakeSpot& spot = job.spots[*hit];
    const engine::Vec2 grip = u.at(spot.grip.x, spot.grip.y);
    const engine::Vec2 by = spot.pull.value_or(look.liftBy);
    const engine::Vec2 lift = u.at(by.x, by.y);
    const engine::Action hop = engine::jumpTo(0.5s, grip, look.hop, 1);
    const engine::Action way = wayHome(look, home, u);
    if (look.framesSwap) {
        // The open frame shows on the way; on the item the closed one takes its place.
        job.tool[0]->run(engine::sequence(hop, engine::hide(), engine::moveBy(look.lift, lift), way));
        job.tool[1]->run(engine::sequence(hop, engine::show(), engine::moveBy(look.lift, lift), way));
    } else {
        for (engine::Sprite* frame : job.tool)
            frame->run(engine::sequence(hop, engine::moveBy(look.lift, lift), way));
    }
    const engine::Action thrown =
        engine::jumpBy(look.throwTime, u.at(look.throwBy.x, look.throwBy.y), look.throwHeight, 1);
    // The 0.5 s wait equals the tool's hop, so item and tool rise together; with the default 1 s
    // lift the throw starts at 1.5 s, just as the tool turns to its way home.
    job.items[*hit]->run(
        engine::sequence(engine::delay(0.5s), engine::moveBy(look.lift, lift),
                         look.fades ? engine::together(engine::fadeOut(0.25s), thrown) : thrown));
    if (spot.hurts) layer.run(soundAfter(0.5s, look.hurtSound));
    layer.run(soundAfter(0.5s, look.dropSound));
    return hit;
}

}  // namespace game
