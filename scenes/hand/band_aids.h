#pragma once
// The hand's band-aids, front and back alike: each band-aid is dragged onto its wound's ring and
// placed there, a chooser opens for its pattern, the pattern dresses the wound's plaster, and the
// next band-aid comes; after the last one the group heals its own way.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/design_chooser.h"

namespace game {
class Hand_Surgery;
enum class Step : int;
}  // namespace game

namespace game::hand {

/// One band-aid's steps and places (design points).
struct BandAidStep {
    Step waiting;              ///< the band-aid is due; in hand one after, placed two after
    Step chooser;              ///< its pattern is due; chosen one after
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

/// Band-aid k follows the finger; once on its ring it hops onto its wound and hides, and the
/// chooser opens. True when it was placed.
bool placeBandAid(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p);
/// The chooser of band-aid k takes the pattern under `p`, if any: the plaster is dressed and the
/// next band-aid comes, or the group heals. True when a pattern was taken.
bool chooseBandAidDesign(Hand_Surgery& s, const BandAidGroup& group, std::size_t k, engine::Vec2 p);

}  // namespace game::hand
