#pragma once
// A level's praise bursts by table: the burst at the step just done (`Etc_Method`), chosen by
// the step code, with the next tool's sounds after it; and the small burst at a single item,
// chosen by the name of its timer. A level writes its tables and its slot for the last burst;
// the bursts themselves are `stepDoneBurst` with the level's praise voice.

#include <span>
#include <string_view>

#include "engine/effects.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/bursts.h"

namespace game {

/// The burst of the step whose code is `step`: at `at` (design points), `k` times the design
/// scale; `backAfter` and `comeAfter` later the tool-back and tool-come sounds play (0: none).
struct StepBurst {
    int step = 0;
    engine::Vec2 at{};
    float k = 1;
    engine::Seconds backAfter{0};
    engine::Seconds comeAfter{0};
    /// Above 0: the burst draws at this global order (over a pop-up), not above everything.
    float lifted = 0;
};

/// The burst at one item, by the name of the timer that brings it.
struct ItemBurst {
    std::string_view timer;
    engine::Vec2 at{};
    float k = 0.25f;
};

/// The level's praise burst at `at` (design points), `k` times the design scale, kept in `slot`.
template <class S>
void praiseBurst(S& s, engine::ParticleSystem*& slot, engine::Vec2 at, float k) {
    slot = stepDoneBurst(s, s.units.at(at.x, at.y), {.look = {.k = k}, .praise = [&s] { s.rendomsound(); }});
}

/// The burst of the step code that holds now, and the next tool's sounds after it, by the
/// level's timers "ToolBack_Sound" and "ToolCome_Sound"; false when no row has that code.
template <class S>
bool burstAtStep(S& s, engine::ParticleSystem*& slot, std::span<const StepBurst> rows) {
    for (const StepBurst& burst : rows) {
        if (s.stepCode != burst.step) continue;
        praiseBurst(s, slot, burst.at, burst.k);
        if (burst.lifted > 0) {
            slot->setLocalZOrder(0);
            slot->setGlobalZOrder(burst.lifted);
        }
        if (burst.backAfter > engine::Seconds{0}) s.scheduleTimer("ToolBack_Sound", burst.backAfter);
        if (burst.comeAfter > engine::Seconds{0}) s.scheduleTimer("ToolCome_Sound", burst.comeAfter);
        return true;
    }
    return false;
}

/// The burst of the item whose timer is `timer`; false for a timer of no item.
template <class S>
bool burstAtItem(S& s, engine::ParticleSystem*& slot, std::span<const ItemBurst> rows,
                 std::string_view timer) {
    for (const ItemBurst& burst : rows) {
        if (burst.timer != timer) continue;
        praiseBurst(s, slot, burst.at, burst.k);
        return true;
    }
    return false;
}

}  // namespace game
