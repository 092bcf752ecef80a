// The touch-moved dispatch: the held tool's block runs by the step code, in the treatment's
// order. A block that hits ends the move; a move that hits nothing goes on to the next block.

#include <array>

#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using Block = bool (Hand_Surgery::*)(engine::Vec2);
// Most blocks run at their step's in-hand value; the checks of a job run on every move.
enum class Runs { InHand, EveryMove };
struct DragBlock {
    Step waiting;  // the block runs at its in-hand value
    Block block;
    Runs runs = Runs::InHand;
};
constexpr std::array dragBlocks{
    DragBlock{Step::FirstCut, &Hand_Surgery::cutFirst},
    DragBlock{Step::SecondCut, &Hand_Surgery::cutSecond},
    DragBlock{Step::GlassShards, &Hand_Surgery::pluckGlass},
    DragBlock{Step::FrontStones, &Hand_Surgery::pluckStones},
    DragBlock{Step::FrontDust, &Hand_Surgery::rubDust},
    DragBlock{Step::FrontDust, &Hand_Surgery::checkDust, Runs::EveryMove},
    DragBlock{Step::FrontBlood, &Hand_Surgery::rubBlood},
    DragBlock{Step::FrontBlood, &Hand_Surgery::checkBlood, Runs::EveryMove},
    DragBlock{Step::FrontCreamTube, &Hand_Surgery::creamCuts},
    DragBlock{Step::FrontCreamRub, &Hand_Surgery::rubCream},
    DragBlock{Step::FrontCreamRub, &Hand_Surgery::checkCream, Runs::EveryMove},
    // --- band-aids, ice bag, injection and the stone wound ---
    DragBlock{Step::BandAid1, &Hand_Surgery::placeBandAid},
    DragBlock{Step::BandAid2, &Hand_Surgery::placeBandAid},
    DragBlock{Step::BandAid3, &Hand_Surgery::placeBandAid},
    DragBlock{Step::BandAid4, &Hand_Surgery::placeBandAid},
    DragBlock{Step::IceRing, &Hand_Surgery::dropIceRing},
    DragBlock{Step::IceOnFingers, &Hand_Surgery::coolFingers},
    DragBlock{Step::Injection, &Hand_Surgery::inject},
    DragBlock{Step::StoneWoundCream, &Hand_Surgery::creamStoneWound},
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
    DragBlock{Step::GermJoin, &Hand_Surgery::dragGerms, Runs::EveryMove},
    DragBlock{Step::LaserGerms, &Hand_Surgery::laserGerms},
    DragBlock{Step::LaserGerms, &Hand_Surgery::closeLaser, Runs::EveryMove},
    DragBlock{Step::StapleGun, &Hand_Surgery::placeGun},
    DragBlock{Step::Stapling, &Hand_Surgery::staple},
    DragBlock{Step::Stapling, &Hand_Surgery::closeStaples, Runs::EveryMove},
    DragBlock{Step::FingerTape, &Hand_Surgery::placeTape},
    // The back of the hand and the nail.
    DragBlock{Step::BackGlass, &Hand_Surgery::pluckBackGlass},
    DragBlock{Step::BackStones, &Hand_Surgery::pluckBackStones},
    DragBlock{Step::BackDust, &Hand_Surgery::rubBackDust},
    DragBlock{Step::BackDust, &Hand_Surgery::checkBackDust, Runs::EveryMove},
    DragBlock{Step::BackBlood, &Hand_Surgery::rubBackBlood},
    DragBlock{Step::BackBlood, &Hand_Surgery::checkBackBlood, Runs::EveryMove},
    DragBlock{Step::BackCream, &Hand_Surgery::creamBackWounds},
    DragBlock{Step::BackBandAid1, &Hand_Surgery::dropBackBandAid1},
    DragBlock{Step::BackBandAid2, &Hand_Surgery::dropBackBandAid2},
    DragBlock{Step::BackBandAid3, &Hand_Surgery::dropBackBandAid3},
    DragBlock{Step::BackBandAid4, &Hand_Surgery::dropBackBandAid4},
    DragBlock{Step::BackMagnifier, &Hand_Surgery::magnifyNail},
    DragBlock{Step::NailDirt, &Hand_Surgery::rubNailDirt},
    DragBlock{Step::NailDirt, &Hand_Surgery::checkNailDirt, Runs::EveryMove},
    DragBlock{Step::ExtraParts, &Hand_Surgery::cutExtraParts},
    DragBlock{Step::NailCutter, &Hand_Surgery::trimNail},
};

}  // namespace

void Hand_Surgery::dragStep(engine::Vec2 p) {
    for (const DragBlock& drag : dragBlocks) {
        if (drag.runs == Runs::InHand && stepCode != inHand(drag.waiting)) continue;
        if ((this->*drag.block)(p)) return;
    }
}

}  // namespace game
