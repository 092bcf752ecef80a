/*
 * Moves each strand end through its states: pending when free, taken while held, closed once
 * joined, or back to pending when let go. A touch takes at most one end, each move carries the
 * taken ends and tests them against their partners, and a release sends back those still taken.
 * States, loop ids and whole pictures belong to the scene and are reached by pointer, so they must
 * outlive the `Strands` that refers to them.
 */
#include "scenes/common/joining.h"

#include <algorithm>
#include <limits>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

// A joined strand's two ends go far off, each its own way.
constexpr engine::Vec2 firstEndGone{2222, 4444};
constexpr engine::Vec2 secondEndGone{-2222, 4444};

// Squared distances order the same way as real ones, so no root is needed to find the nearest.
float distanceSquared(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

std::array<StrandEnd, 2 * Strands::count> strandEnds(const Strands::Sprites& firsts,
                                                     const Strands::Sprites& seconds,
                                                     std::array<int, Strands::count>& firstStates,
                                                     std::array<int, Strands::count>& secondStates) {
    std::array<StrandEnd, 2 * Strands::count> ends{};
    for (std::size_t k = 0; k < Strands::count; ++k) {
        // Strand 1 of 0 to 2, for example, fills entries 1 and 4, each naming the other's sprite
        // as its partner.
        ends[k] = {firsts[k], &firstStates[k], seconds[k], k, true};
        ends[k + Strands::count] = {seconds[k], &secondStates[k], firsts[k], k, false};
    }
    return ends;
}

const StrandEnd* takeStrandEnd(Strands& s, engine::Vec2 p) {
    const StrandEnd* taken = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const StrandEnd& end : s.ends) {
        if (*end.state != ItemPending || !end.spot->boundingBox().contains(p)) continue;
        if (s.pick == EndPick::First) {
            taken = &end;
            break;
        }
        const float distance = distanceSquared(end.spot->position(), p);
        // On equal distances the earlier end is kept.
        if (distance < best) {
            best = distance;
            taken = &end;
        }
    }
    if (!taken) return nullptr;
    // Reached only when an end was taken: a touch that misses leaves the hint running.
    if (s.hint) s.hint->stop();
    *taken->state = ItemTaken;
    // An end caught on its way back stays with the finger.
    taken->spot->stopAllActions();
    auto& audio = engine::Director::get().audio();
    (*s.loops)[taken->strand] = audio.play(taken->first ? s.firstLoop : s.secondLoop, true);
    audio.play("button_touch123.mp3");
    return taken;
}

bool carryStrandEnds(Strands& s, engine::Vec2 p, const std::function<void()>& joinedOne) {
    for (const StrandEnd& end : s.ends) {
        if (*end.state != ItemTaken) continue;
        end.spot->setPosition(p);
        if (!touches(*end.spot, *end.other)) continue;
        *end.state = ItemClosed;
        const std::size_t k = end.strand;
        // Either end may be the one carried, so the pair is sorted back into first and second to
        // send each to its own far point. Only the carried end becomes closed; its partner's state
        // is not changed here.
        engine::Node& first = end.first ? *end.spot : *end.other;
        engine::Node& second = end.first ? *end.other : *end.spot;
        first.setPosition(s.units->at(firstEndGone.x, firstEndGone.y));
        second.setPosition(s.units->at(secondEndGone.x, secondEndGone.y));
        (*s.wholes)[k]->setOpacity(Strands::joined);
        for (const Strands::Sprites* cut : s.hiddenAtJoin) (*cut)[k]->setVisible(false);
        engine::Director::get().audio().stop((*s.loops)[k]);
        if (joinedOne) joinedOne();
    }
    // The opacity itself records the join, so a whole picture must not start at 250. Once all are
    // joined, every later call returns true as well, even with no end held.
    return std::all_of(s.wholes->begin(), s.wholes->end(),
                       [](const engine::Sprite* whole) { return whole->opacity() == Strands::joined; });
}

void releaseStrandEnds(Strands& s, const std::function<void()>& firstBack) {
    for (std::size_t i = 0; i < s.ends.size(); ++i) {
        const StrandEnd& end = s.ends[i];
        if (*end.state != ItemTaken) continue;
        *end.state = ItemPending;
        // Each end goes back to where it was made, wherever it was let go.
        end.spot->run(engine::moveTo(strandEndBack, s.rests[i]));
        engine::Director::get().audio().stop((*s.loops)[end.strand]);
        // Index 0 is the first strand, and either of its ends counts. This runs at the release,
        // while the end is still on its way back.
        if (end.strand == 0 && firstBack) firstBack();
    }
}

}  // namespace game
