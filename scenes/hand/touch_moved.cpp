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
    bool everyMove = false;  // a check that runs on every move, whatever is held
};
constexpr std::array dragBlocks{
    DragBlock{Step::FirstCut, &Hand_Surgery::cutFirst},
    DragBlock{Step::SecondCut, &Hand_Surgery::cutSecond},
    DragBlock{Step::GlassShards, &Hand_Surgery::pluckGlass},
    DragBlock{Step::FrontStones, &Hand_Surgery::pluckStones},
    // The broken finger, the germs, the staples and the tape.
    DragBlock{Step::XRay, &Hand_Surgery::xrayFinger},
    DragBlock{Step::Cutter, &Hand_Surgery::cutFinger},
    DragBlock{Step::FingerPart1, &Hand_Surgery::setFingerPart1},
    DragBlock{Step::FingerPart2, &Hand_Surgery::setFingerPart2},
    DragBlock{Step::Plate, &Hand_Surgery::fixPlate},
    DragBlock{Step::Magnifier, &Hand_Surgery::placeMagnifier},
    DragBlock{Step::Lens1, &Hand_Surgery::placeLens1},
    DragBlock{Step::Lens2, &Hand_Surgery::placeLens2},
    DragBlock{Step::Lens3, &Hand_Surgery::placeLens3},
    DragBlock{Step::LaserMark, &Hand_Surgery::laserFirstGerm},
    DragBlock{Step::GermJoin, &Hand_Surgery::dragGerms, true},
    DragBlock{Step::LaserGerms, &Hand_Surgery::laserGerms},
    DragBlock{Step::LaserGerms, &Hand_Surgery::closeLaser, true},
    DragBlock{Step::StapleGun, &Hand_Surgery::placeGun},
    DragBlock{Step::Stapling, &Hand_Surgery::staple},
    DragBlock{Step::Stapling, &Hand_Surgery::closeStaples, true},
    DragBlock{Step::FingerTape, &Hand_Surgery::placeTape},
};

}  // namespace

void Hand_Surgery::dragStep(engine::Vec2 p) {
    for (const DragBlock& drag : dragBlocks) {
        if (!drag.everyMove && stepCode != inHand(drag.waiting)) continue;
        if ((this->*drag.block)(p)) return;
    }
}

}  // namespace game
