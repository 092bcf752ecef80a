#pragma once
// The front of the foot's test player. The scene has no step code, so the player names what is
// due itself, from what a child can see: which tool waits on the panel, and what is left on the foot.

#include "scenes/foot/front_foot.h"
#include "tests/kit/player.h"

namespace testkit {

enum class FrontFootDue : int {
    Busy = -1,  ///< nothing to do: the scene plays a sequence
    Cutter = 1,
    Stick,
    Bandage,
    Plaster,
    Sticker,
};

const game::FrontFoot* frontFootOf(const engine::Scene& running);
FrontFootDue frontFootDue(const game::FrontFoot& s);
/// The treatment from the bandages to the finale, as the scene starts it.
Table<engine::Scene> frontFootTable();

}  // namespace testkit
