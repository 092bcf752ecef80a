// The touch-moved dispatch: the held tool's block runs by the step code, in the treatment's
// order. A block that hits ends the move; a move that hits nothing goes on to the next block.

#include <array>

#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using Block = bool (Hand_Surgery::*)(engine::Vec2);
struct DragBlock {
    Step waiting;  // the block runs at its in-hand value
    Block block;
};
constexpr std::array dragBlocks{
    DragBlock{Step::FirstCut, &Hand_Surgery::cutFirst},
    DragBlock{Step::SecondCut, &Hand_Surgery::cutSecond},
    DragBlock{Step::GlassShards, &Hand_Surgery::pluckGlass},
    DragBlock{Step::FrontStones, &Hand_Surgery::pluckStones},
};

}  // namespace

void Hand_Surgery::dragStep(engine::Vec2 p) {
    for (const DragBlock& drag : dragBlocks) {
        if (stepCode != inHand(drag.waiting)) continue;
        if ((this->*drag.block)(p)) return;
    }
}

}  // namespace game
