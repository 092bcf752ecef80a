#pragma once
// The hand's band-aids, front and back alike: each band-aid is dragged onto its wound's ring and
// placed there, a chooser opens for its pattern, the pattern dresses the wound's plaster, and the
// next band-aid comes; after the last one the group heals its own way.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/design_chooser.h"
#include "scenes/hand/stretches.h"

namespace game::hand {

/// One band-aid's steps and places (design points).
struct BandAidStep {
    Step waiting;              ///< the band-aid is due; then `inHand` and `busy` (placed)
    Step chooser;              ///< its pattern is due; `answered` once chosen
    engine::Vec2 lands;        ///< where it hops to on its wound
    engine::Vec2 nextHintEnd;  ///< the next band-aid's drag hint ends on the next wound
};

/// A group of four band-aids with their chooser.
struct BandAidGroup {
    std::span<const BandAidStep, 4> steps;
    const std::array<engine::Sprite*, 4>& bandAids;
    const std::array<engine::Sprite*, 4>& rings;
    const std::array<engine::Sprite*, 4>& covered;  ///< hidden under each plaster as it settles
    const std::array<std::array<engine::Sprite*, 10>, 4>& plasterSets;  ///< plaster k is entry k of set k
    DesignChooser chooser;
    void (*healed)(Hand_Surgery&);  ///< after the last pattern
};

/// The plaster of chooser pattern `design` (from 0), whichever chooser it came from.
std::string plasterPicture(std::size_t design);

/// The arrivals of a group's steps: each chooser is due 3.1 s after its band-aid is placed, and
/// each pattern chosen brings the next band-aid: its sounds at 2.5 s and 3.5 s, the band-aid on
/// the panel at 3.5 s, its ring and its hint from the panel to its wound at 4.5 s, and its step
/// due 0.1 s later. `secondDue`: while the second band-aid's waiting code means it, for a code
/// that means two steps.
void bandAidArrivals(Rows& r, Hand_Surgery& s, const BandAidGroup& group,
                     std::function<bool()> secondDue = {});

/// Band-aid k follows the finger; once on its ring it hops onto its wound and hides, and the
/// chooser opens. True when it was placed.
bool placeBandAid(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p);
/// The chooser of band-aid k takes the pattern under `p`, if any: the plaster is dressed and the
/// next band-aid comes, or the group heals. True when a pattern was taken.
bool chooseBandAidDesign(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p);

}  // namespace game::hand
