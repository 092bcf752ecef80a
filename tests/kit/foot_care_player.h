#pragma once
// The leg care's test player. The scene has no step code, so the player names what is due
// itself, from the states a child can see: which tool waits on the screen, which target waits
// for a tap.

#include "scenes/foot/foot_care_view.h"
#include "tests/kit/player.h"

namespace testkit {

/// What is due in the leg care, in playing order.
enum class FootDue : int {
    Busy = -1,  ///< nothing to do: the scene plays a sequence
    Vine = 1,
    EmptyBag,
    IceTray,
    IceRing,
    FullBag,
    Injection,
    InjectionTap,
    TubeCap,
    Tube,
    Plucker,
    Cotton,
    Strip,
    Design,
    BandageScissors,
    Magnifier,
    Lens,
    Germ,
    Tissue,
    FirstStitcher,
    FirstStitching,
    FirstPlaster,
    SecondStitcher,
    SecondStitching,
    SecondPlaster,
    HeelTap,
    CreamCap,
    CottonToJar,
    HeelCream,
    HeelTissue,
    HeelTubeCap,
    HeelTube,
};

/// The leg care's layer in a running scene, or null.
const game::footCareView* footCareOf(const engine::Scene& running);
/// What is due now.
FootDue footCareDue(const game::footCareView& s);
/// The leg care's table: from what is due to the gesture a child would make.
Table<engine::Scene> footCareTable();
/// The same table, ended once `due` comes due.
Table<engine::Scene> footCareTableUntil(FootDue due);

}  // namespace testkit
