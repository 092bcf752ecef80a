#pragma once
// The flu bed-room's test player, for tests that play it whole or stop part way.

#include "scenes/flu/flue_vew.h"
#include "tests/kit/player.h"

namespace testkit {

/// What the bed-room waits for, read from its nodes' states: the player's step codes.
enum class RoomDue : int {
    Busy = 0,     ///< something is moving; a child watches
    Litter,       ///< a piece of litter may be picked
    Cloth,        ///< the floor cloth may be lifted
    Cover,        ///< the dirty cover may be lifted
    CoverInHand,  ///< the cover was let go off the bin and still follows the next move
    Sheet,        ///< the clean sheet waits on the panel
    Spread,       ///< the laid sheet waits for a tap
    Next,         ///< the next button is on the screen
};

/// The bed-room's layer in a running scene, or null.
const game::FlueVew* roomOf(const engine::Scene& running);
/// What the bed-room waits for now.
RoomDue roomDue(const game::FlueVew& s);
/// The bed-room's table: from what is due to the gesture a child would make.
Table<engine::Scene> fluRoomTable();
/// The same table, ended once `due` comes.
Table<engine::Scene> fluRoomTableUntil(RoomDue due);

}  // namespace testkit
