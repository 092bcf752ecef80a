#pragma once
// Joining cut strands end to end (the hand's germs, the back's nerves): three strands, each cut
// in two, whose ends the finger carries one at a time onto their partner. A held end sounds a
// loop; a joined strand shows whole and its two ends leave the screen; an end let go goes back
// to where it was made.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/hint_hand.h"
#include "shell/design_units.h"

namespace game {

/// One end of a strand: its handle, its state (`ItemState`) and its partner's handle.
struct StrandEnd {
    engine::Sprite* spot = nullptr;
    int* state = nullptr;
    engine::Sprite* other = nullptr;
    std::size_t strand = 0;
    bool first = true;  ///< the strand's first end (its second is the partner)
};

/// Which free end under the finger a touch takes.
enum class EndPick {
    First,    ///< the first in order, strand 1's first end before the others
    Nearest,  ///< the nearest, so that two ends on top of each other are never taken together
};

struct Strands {
    static constexpr std::size_t count = 3;
    using Sprites = std::array<engine::Sprite*, count>;

    /// Strand k's first end at k, its second end at k + 3.
    std::array<StrandEnd, 2 * count> ends{};
    /// Where each end of `ends` was made, and goes back to when let go.
    std::array<engine::Vec2, 2 * count> rests{};
    std::array<std::uint32_t, count>* loops = nullptr;  ///< the loop of each strand's held end
    const Sprites* wholes = nullptr;                    ///< a strand joined reads `joined` here
    std::vector<const Sprites*> hiddenAtJoin{};         ///< the cut pictures a join hides
    EndPick pick = EndPick::First;
    const char* firstLoop = "Electrick.mp3";   ///< sounds while a first end is held
    const char* secondLoop = "Electrick.mp3";  ///< while a second end is held
    HintHand* hint = nullptr;                  ///< stopped as an end is taken
    const DesignUnits* units = nullptr;        ///< the window the ends leave
    /// The opacity of a whole strand once it is joined.
    static constexpr std::uint8_t joined = 250;
};

/// Each strand's first end at k and its second at k + 3, with their states.
std::array<StrandEnd, 2 * Strands::count> strandEnds(const Strands::Sprites& firsts,
                                                     const Strands::Sprites& seconds,
                                                     std::array<int, Strands::count>& firstStates,
                                                     std::array<int, Strands::count>& secondStates);

/// A touch at `p` takes a free end under it: it stops wherever it was going, its loop starts and
/// "button_touch123.mp3" clicks. The end taken, or null.
const StrandEnd* takeStrandEnd(Strands& s, engine::Vec2 p);
/// Every held end follows the finger; one that meets its partner joins its strand: the two ends
/// leave the screen, the strand shows whole, its loop stops and `joinedOne` runs. True once every
/// strand is whole, on the very move that joins the last.
bool carryStrandEnds(Strands& s, engine::Vec2 p, const std::function<void()>& joinedOne);
/// Every held end let go goes back to where it was made in 0.5 s and its loop stops; `firstBack`
/// runs when one of them is strand 1's.
void releaseStrandEnds(Strands& s, const std::function<void()>& firstBack);

/// How long an end let go takes to go back.
inline constexpr engine::Seconds strandEndBack{0.5};

}  // namespace game
