#pragma once
// The flu treatment's test player. The scene has no step code, so the player names what is due
// itself, from the states a child can see: which tool waits on the screen, which target waits
// for a tap.

#include <functional>

#include "scenes/flu/flue_care_view.h"
#include "tests/kit/player.h"

namespace testkit {

/// What is due in the flu treatment, in playing order; a stretch adds its own after these.
enum class FluDue : int {
    Busy = -1,  ///< nothing to do: the scene plays a sequence
    Mask = 1,
    Thermometer,
    Bottle10,
    Bottle4,
    Bottle6,
    Bottle7,
    MixingDropper,
    MixingDropperTap,
    WornMaskTap,
    NoseDrops,
    // The middle of the treatment, from the germs to the nose cleaning.
    GermTap,
    GermKiller,
    Laser,
    MouthCleaning,
    DripNeedle,
    NoseTap,
    NoseCleaning,
    // The last stretch: the blanket and the hand, the blood test, the eyes.
    Blanket,
    HandTap,
    HandCotton,
    Syringe,
    BloodTestSyringe,
    Magnifier,       ///< bring the magnifier over the next germ
    BloodGermCatch,  ///< touch again to catch the germ under it
    EyeTap,
    EyeDrop,
    EyeDust,
};

/// The flu treatment's layer in a running scene, or null.
const game::FlueCareVIew* fluCareOf(const engine::Scene& running);
/// What is due now.
FluDue fluCareDue(const game::FlueCareVIew& s);
/// The flu treatment's table: from what is due to the gesture a child would make.
Table<engine::Scene> fluCareTable();
/// The same table, ended once `due` comes due.
Table<engine::Scene> fluCareTableUntil(FluDue due);

}  // namespace testkit
