#pragma once
// A staple gun swept along a row of marks: every mark the gun's tip meets is stapled with a flash
// of the firing frame and the gun's noise, and the row is done once every mark is stapled.

#include <cstdint>
#include <span>

#include "engine/node.h"
#include "engine/types.h"

namespace game {

/// A mark's opacity while it waits, once stapled, and once the row is closed.
inline constexpr int markStapled = 255;
inline constexpr int markClosed = 254;

/// One gun over one row of marks.
struct StapleSweep {
    std::span<engine::Sprite* const> gun;  ///< the ready frame, then the firing frame
    engine::Sprite& tip;
    std::span<engine::Sprite* const> marks;
    std::uint32_t loop;           ///< the gun's noise, resumed at each staple
    engine::Seconds firing{0.2};  ///< how long the firing frame shows
};

/// The first mark under the tip is stapled, even one stapled before; true when there was one.
bool stapleUnderTip(const StapleSweep& sweep);
/// Every mark under the tip is stapled, even ones stapled before; true when there was one.
bool staplesUnderTip(const StapleSweep& sweep);
/// True once every mark is stapled: the row closes (and `closeRow` keeps it from closing twice).
bool rowStapled(std::span<engine::Sprite* const> marks);
/// Marks every mark of the row closed.
void closeRow(std::span<engine::Sprite* const> marks);

}  // namespace game
