#pragma once
// A staple gun swept along a row of marks: every mark the gun's tip meets is stapled (it shows,
// at full opacity) with a flash of the firing frame and the gun's noise, and the row is done once
// every mark is stapled. A stitching machine is the same sweep with one frame and pins that stay
// as they are set.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/types.h"
#include "shell/design_units.h"

namespace game {

/// A mark's opacity once stapled (and shown), and once the row is closed.
inline constexpr int markStapled = 255;
inline constexpr int markClosed = 254;

/// One gun over one row of marks.
struct StapleSweep {
    /// The ready frame, then the firing frame; a gun of one frame does not flash.
    std::span<engine::Sprite* const> gun;
    engine::Sprite& tip;
    std::span<engine::Sprite* const> marks;
    std::uint32_t loop;           ///< the gun's noise, resumed at each staple; 0: the level sounds its own
    engine::Seconds firing{0.2};  ///< how long the firing frame shows
    bool once = false;            ///< a mark already shown is passed over, not stapled again
    /// A gun of one frame that fires by its pictures: it shows them in turn, `firing` each, at
    /// every staple. None: it does not flash.
    std::vector<std::string> firingPictures{};
    /// The marks take staples in their order: only a mark at `markStapled` is ready, and each
    /// staple readies the next, which the same move may staple too.
    bool inOrder = false;
    /// The marks stand in a layer scaled by this at the scene's origin: their boxes are scaled
    /// into the tip's space.
    float marksScale = 1;
};

/// The first mark under the tip is stapled, even one stapled before; true when there was one.
bool stapleUnderTip(const StapleSweep& sweep);
/// Every mark under the tip is stapled, even ones stapled before unless the sweep staples once;
/// how many were.
std::size_t staplesUnderTip(const StapleSweep& sweep);
/// The narrow track a gun slides on along its cut, in design units: a gun past a test line is set
/// back onto the track, a little inside it, and a gun set back sideways takes its tip along.
struct GunTrack {
    struct Bound {
        float test;  ///< at or past this line the gun is set back
        float set;   ///< to this one
    };
    /// A side no gun is ever past: the track is open there.
    static constexpr float open = std::numeric_limits<float>::max();
    Bound low{-open, 0};
    Bound high{open, 0};
    Bound left{-open, 0};
    Bound right{open, 0};
    float tipAtLeft = 0;  ///< the tip's x once the gun is set back at the left
    float tipAtRight = 0;
};

/// Puts the gun's frames back on their track and the tip beside them, one test after the other.
void holdOnTrack(std::span<engine::Sprite* const> gun, engine::Node& tip, const GunTrack& track,
                 const DesignUnits& u);

/// True once every mark is stapled: the row closes (and `closeRow` keeps it from closing twice).
bool rowStapled(std::span<engine::Sprite* const> marks);
/// Marks every mark of the row closed.
void closeRow(std::span<engine::Sprite* const> marks);

/// Once every mark is stapled, the sweep ends: the row closes, the gun's noise stops and the gun
/// flies home in 1 s and hides (`cutsFlash`: its firing flash ends first). True when it ended.
bool endSweep(const StapleSweep& sweep, engine::Vec2 home, bool cutsFlash = false);

}  // namespace game
