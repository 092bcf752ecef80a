// The rows of the steps from the front's rubbing on, until each stretch gives its own.

#include <utility>

#include "scenes/hand/step_kit.h"
#include "scenes/hand/stretches.h"

namespace game::hand {
namespace {

using H = Hand_Surgery;

// The laser's beam does not fly with the laser: it vanishes and slides back to its rest.
void beamHome(H& s) {
    using namespace std::chrono_literals;
    // Hidden before the move starts, so the half-second slide back is not seen.
    s.laserBeam->setVisible(false);
    // Without this the beam would stay where the laser was let go and show up there at the next
    // pick-up.
    s.laserBeam->run(engine::moveTo(0.5s, at(s, laserBeamRest)));
}

}  // namespace

// Builds the rows in three runs: pick-ups with their fly-backs, then taps, then drags. The sprite
// pointers are read from the scene during this call, so the sprites must be built before it. Loops
// and handlers go in as pointers to members, and are looked up on the scene only when a row is
// used.
Rows laterSteps(H& s) {
    using steps::ThumbBack;
    Rows r;
    rubber(r, Step::FrontDust, s.tissueThumb, s.tissueUse, &H::tissueLoopId);
    own(r, Step::FrontBlood, s.cottonUse[0], true, allOf(s.cottonUse), &H::cottonLoopId);
    tool(r, Step::FrontCreamTube, s.creamTubeThumb, {s.creamTubeUse}, {s.creamTubeUse}, s.creamTubeUse);
    // Written out by hand as a pair with the fly-back below. The step code goes from the waiting
    // value to the in-hand value when the cotton is picked up, and the drag handlers go by that
    // in-hand value.
    r.pickUps.push_back({.waiting = code(Step::FrontCreamRub),
                         .inHand = inHand(Step::FrontCreamRub),
                         .tool = {.touched = s.creamCottonThumb,
                                  .thumb = s.creamCottonThumb,
                                  .shown = {s.creamCottonUse},
                                  .frames = {s.creamCottonUse},
                                  .home = s.creamCottonUse,
                                  .loop = &H::creamRubLoopId}});
    // The way back from an early release: the same two codes as the pick-up, so the cotton can be
    // taken again. Both rows must name the same loop id, or the sound started by one could not be
    // ended through the other.
    r.flyBacks.push_back({.inHand = inHand(Step::FrontCreamRub),
                          .waiting = code(Step::FrontCreamRub),
                          .frames = {s.creamCottonUse},
                          .thumb = s.creamCottonThumb,
                          .thumbBack = ThumbBack::AfterFlight,
                          .loop = &H::creamRubLoopId});
    // The sprite's index must match the band-aid's place in the bandAids table, because
    // placeBandAid works out from the step code alone which one is in the hand.
    own(r, Step::BandAid1, s.frontBandAids[0]);
    // 2900 comes back for the ice bag, when band-aid 2 lies hidden on its wound.
    own(r, Step::BandAid2, s.frontBandAids[1]);
    // Applies to the row that own has just appended, so nothing may be added in between. The flag
    // is read at each test, not now: placeBandAid sets it once band-aid 2 lands, and from then on
    // this row refuses 2900.
    r.pickUps.back().also = [](const H& h) { return !h.bandAidOnWound[1]; };
    own(r, Step::BandAid3, s.frontBandAids[2]);
    own(r, Step::BandAid4, s.frontBandAids[3]);
    own(r, Step::IceRing, s.ringThumb, false);
    own(r, Step::IceOnFingers, s.filledBagThumb);
    tool(r, Step::Injection, s.injectionThumb, {s.injectionUse[0]}, {s.injectionUse[0]}, s.injectionUse[0]);
    // The same tube and thumbnail as for the front cuts; only the step code tells the two uses
    // apart.
    tool(r, Step::StoneWoundCream, s.creamTubeThumb, {s.creamTubeUse}, {s.creamTubeUse}, s.creamTubeUse);
    own(r, Step::XRay, s.xrayMachine, true, {s.xrayMachine, s.xrayStencil});
    tool(r, Step::Cutter, s.cutterThumb, {s.cutterUse}, {s.cutterUse}, s.cutterUse, ThumbBack::MovedHome);
    own(r, Step::FingerPart1, s.fingerPartUse[0]);
    own(r, Step::FingerPart2, s.fingerPartUse[1]);
    tool(r, Step::Plate, s.plateThumb, {s.plateUse}, {s.plateUse}, s.plateUse, ThumbBack::MovedHome);
    tool(r, Step::Magnifier, s.magnifierThumb, {s.magnifierUse}, {s.magnifierUse}, s.magnifierUse,
         ThumbBack::MovedHome);
    own(r, Step::Lens1, s.lensThumbs[0]);
    own(r, Step::Lens2, s.lensThumbs[1]);
    own(r, Step::Lens3, s.lensThumbs[2]);
    // The beam is shown with the laser but left out of the frames that fly home; beamHome brings
    // it back instead.
    tool(r, Step::LaserMark, s.laserThumb, {s.laserUse, s.laserBeam}, {s.laserUse}, s.laserUse,
         ThumbBack::AfterFlight, beamHome);
    tool(r, Step::LaserGerms, s.laserThumb, {s.laserUse, s.laserBeam}, {s.laserUse}, s.laserUse,
         ThumbBack::AfterFlight, beamHome);
    // Only the first frame shows at the pick-up, but all of them are listed to go home, so that no
    // later frame is left behind.
    tool(r, Step::StapleGun, s.stapleGunThumb, {s.stapleGunUse[0]}, allOf(s.stapleGunUse), s.stapleGunUse[0]);
    // Stapling picks up the gun where step 95 left it, and a release leaves it there.
    r.pickUps.push_back(
        {.waiting = code(Step::Stapling),
         .inHand = inHand(Step::Stapling),
         .tool = {.touched = s.stapleGunUse[0], .loop = &H::staplerLoopId, .loopFile = "Stapler_1.mp3"}});
    // No frames and no thumbnail, since nothing travels: a release only puts the step back to
    // waiting and ends the loop.
    r.flyBacks.push_back({.inHand = inHand(Step::Stapling),
                          .waiting = code(Step::Stapling),
                          .flies = false,
                          .loop = &H::staplerLoopId});
    tool(r, Step::FingerTape, s.fingerTapeThumb, {s.fingerTapeUse}, {s.fingerTapeUse}, s.fingerTapeUse);
    tool(r, Step::BackGlass, s.backTweezersThumb, {s.backTweezersUse[0]}, allOf(s.backTweezersUse),
         s.backTweezersUse[0]);
    tool(r, Step::BackStones, s.backTweezersThumb, {s.backTweezersUse[0]}, allOf(s.backTweezersUse),
         s.backTweezersUse[0]);
    rubber(r, Step::BackDust, s.backTissueThumb, s.backTissueUse, &H::backTissueLoopId);
    own(r, Step::BackBlood, s.backCottonUse[0], true, allOf(s.backCottonUse), &H::backCottonLoopId);
    tool(r, Step::BackCream, s.backCreamTubeThumb, {s.backCreamTubeUse}, {s.backCreamTubeUse},
         s.backCreamTubeUse);
    own(r, Step::BackBandAid1, s.backBandAids[0]);
    own(r, Step::BackBandAid2, s.backBandAids[1]);
    own(r, Step::BackBandAid3, s.backBandAids[2]);
    own(r, Step::BackBandAid4, s.backBandAids[3]);
    tool(r, Step::BackMagnifier, s.backMagnifierThumb, {s.backMagnifierUse}, {s.backMagnifierUse},
         s.backMagnifierUse);
    rubber(r, Step::NailDirt, s.dustTissueThumb, s.dustTissueUse, &H::nailDustLoopId);
    tool(r, Step::ExtraParts, s.extraPartsCutterThumb, {s.extraPartsCutterUse}, {s.extraPartsCutterUse},
         s.extraPartsCutterUse);
    own(r, Step::NailCutter, s.nailCutter[0], true, allOf(s.nailCutter));

    // The taps, after every pick-up.
    tap(r, Step::Chooser1, &H::chooseBandAidDesign);
    // One handler serves all four choosers: it finds the band-aid whose chooser code equals the
    // step code. Here the waiting value itself is compared, while the drags compare waiting plus
    // 1.
    tap(r, Step::Chooser2, &H::chooseBandAidDesign);
    tap(r, Step::Chooser3, &H::chooseBandAidDesign);
    // Reached from the fourth band-aid's pattern. Band-aid 2 is on its wound by then, so its
    // pick-up no longer claims the shared code.
    tap(r, Step::IceBag, &H::openIceBag);
    tap(r, Step::IceTray, &H::tapIceTray);
    // In play this comes before the ice bag. Rows are matched by step code, so their order here
    // need not follow the order of the steps.
    tap(r, Step::Chooser4, &H::chooseBandAidDesign);
    tap(r, Step::StoneWoundTap, &H::openStonePopup);
    // The first four taps find their row in stoneTaps and move the stone on: PopupStone2 sends it
    // to (475.199, 368.676) and arrives at PopupStone3. PopupStone5 has no row there, so the
    // handler runs past its loop, throws the stone away and arrives at StoneWoundCream.
    tap(r, Step::PopupStone1, &H::tapPopupStone);
    tap(r, Step::PopupStone2, &H::tapPopupStone);
    tap(r, Step::PopupStone3, &H::tapPopupStone);
    tap(r, Step::PopupStone4, &H::tapPopupStone);
    tap(r, Step::PopupStone5, &H::tapPopupStone);
    // A tap that hits no design returns false and leaves the step waiting. A hit dresses the
    // plaster and leads on to the x-ray.
    tap(r, Step::StoneWoundChooser, &H::chooseStoneWoundDesign);
    tap(r, Step::FingerTap, &H::tapFinger);
    tap(r, Step::BoneTap, &H::tapBone);
    tap(r, Step::GermJoin, &H::takeGermEnd);
    tap(r, Step::CloseTap, &H::tapToClose);
    tap(r, Step::TapeChooser, &H::chooseTape);
    // Taps on the back of the hand's chooser test its own state.
    r.pickUps.push_back({.take = &H::chooseBackDesign, .due = steps::Due::AnyStep});

    drag(r, Step::FrontDust, &H::rubDust);
    // Registered without a step, unlike the drag above, so the handler itself has to tell whether
    // it has anything to do.
    everyMove(r, &H::checkDust);
    drag(r, Step::FrontBlood, &H::rubBlood);
    everyMove(r, &H::checkBlood);
    drag(r, Step::FrontCreamTube, &H::creamCuts);
    drag(r, Step::FrontCreamRub, &H::rubCream);
    everyMove(r, &H::checkCream);
    // Returns false until the band-aid reaches its mark, then records it in bandAidOnWound, the
    // flag that the pick-up of band-aid 2 tests.
    drag(r, Step::BandAid1, &H::placeBandAid);
    drag(r, Step::BandAid2, &H::placeBandAid);
    drag(r, Step::BandAid3, &H::placeBandAid);
    drag(r, Step::BandAid4, &H::placeBandAid);
    drag(r, Step::IceRing, &H::dropIceRing);
    drag(r, Step::IceOnFingers, &H::coolFingers);
    drag(r, Step::Injection, &H::inject);
    // Once the tube's tip meets the ring, the handler takes over: the tube strokes the wound and
    // goes home by itself, and the chooser is set to open after 4 s.
    drag(r, Step::StoneWoundCream, &H::creamStoneWound);
    drag(r, Step::XRay, &H::xrayFinger);
    drag(r, Step::Cutter, &H::cutFinger);
    drag(r, Step::FingerPart1, &H::setFingerPart1);
    drag(r, Step::FingerPart2, &H::setFingerPart2);
    drag(r, Step::Plate, &H::fixPlate);
    drag(r, Step::Magnifier, &H::placeMagnifier);
    drag(r, Step::Lens1, &H::placeLens1);
    drag(r, Step::Lens2, &H::placeLens2);
    drag(r, Step::Lens3, &H::placeLens3);
    drag(r, Step::LaserMark, &H::laserFirstGerm);
    everyMove(r, &H::dragGerms);
    drag(r, Step::LaserGerms, &H::laserGerms);
    everyMove(r, &H::closeLaser);
    drag(r, Step::StapleGun, &H::placeGun);
    drag(r, Step::Stapling, &H::staple);
    everyMove(r, &H::closeStaples);
    drag(r, Step::FingerTape, &H::placeTape);
    drag(r, Step::BackGlass, &H::pluckBackGlass);
    drag(r, Step::BackStones, &H::pluckBackStones);
    drag(r, Step::BackDust, &H::rubBackDust);
    everyMove(r, &H::checkBackDust);
    drag(r, Step::BackBlood, &H::rubBackBlood);
    everyMove(r, &H::checkBackBlood);
    drag(r, Step::BackCream, &H::creamBackWounds);
    drag(r, Step::BackBandAid1, &H::dropBackBandAid1);
    drag(r, Step::BackBandAid2, &H::dropBackBandAid2);
    drag(r, Step::BackBandAid3, &H::dropBackBandAid3);
    drag(r, Step::BackBandAid4, &H::dropBackBandAid4);
    drag(r, Step::BackMagnifier, &H::magnifyNail);
    drag(r, Step::NailDirt, &H::rubNailDirt);
    everyMove(r, &H::checkNailDirt);
    drag(r, Step::ExtraParts, &H::cutExtraParts);
    drag(r, Step::NailCutter, &H::trimNail);
    return r;
}

}  // namespace game::hand
