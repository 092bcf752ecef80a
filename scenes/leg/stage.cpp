// The stage: the operating room, the leg with the x-ray window in it, the branch and the spots
// of the early steps, the pictures of the opened leg, the tool panel with its eighteen
// thumbnails, the tool in use, the bars and the hint hands. The ice and clock pop-ups are built
// by their stretch (branch_to_ice.cpp), and so is the rash pop-up (rashes_to_plaster.cpp).

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/markers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/leg/leg_surgery.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using leg::bobDown;

// The middle of the stage in design units. Full-screen pictures are placed on it, and buildXray
// subtracts it to turn a stage position into an offset from the leg's middle.
constexpr Vec2 screenMiddle{384, 512};
constexpr int cornerOrder = 25;
constexpr float belowScreen = -200;

// Collapsed sideways until the opener spreads it.
engine::Sprite* collapsed(engine::Sprite* s) {
    // Only the width goes to zero. The height scale stays as addSprite left it, because openerTurn
    // reads scaleY back and widens the part without changing its height.
    s->setScaleX(0);
    return s;
}

// Ordered from the top of the wound down. buildOverlays loops over stitchMarks and indexes this
// array unchecked, so there must be at least as many places here as there are marks.
constexpr std::array<Vec2, 10> stitchPlaces{{{403.2f, 675.2f},
                                             {400.8f, 641.8f},
                                             {402.0f, 600.3f},
                                             {398.4f, 557.1f},
                                             {400.8f, 513.8f},
                                             {396.0f, 477.7f},
                                             {397.2f, 435.4f},
                                             {397.2f, 393.0f},
                                             {397.2f, 347.9f},
                                             {400.8f, 305.6f}}};
// The index ties each dot to its hand: buildEarlySpots derives tubeHands from these same points,
// so moving a dot moves its hand too.
constexpr std::array<Vec2, 3> tubeDotPlaces{{{396.0f, 417.4f}, {523.2f, 750.0f}, {255.6f, 618.4f}}};
constexpr std::array<Vec2, 2> hammerDotPlaces{{{267.6f, 777.0f}, {450.0f, 456.1f}}};
// Unlike the tube hands, these are written out by hand. Each lies 13.2 to the right of its hammer
// dot and about 73 above it (850 against 777), so a moved dot needs its entry here moved as well.
constexpr std::array<Vec2, 2> hammerHandPlaces{{{280.8f, 850.0f}, {463.2f, 530.0f}}};
constexpr std::array<Vec2, 2> bruisePlaces{{{312.0f, 858.1f}, {436.8f, 483.2f}}};
// Used twice, for the hole and for the ring turning around it, which keeps the two concentric.
constexpr std::array<Vec2, 2> holePlaces{{{385.2f, 637.3f}, {385.2f, 310.1f}}};
// These are not screw centres. With the anchor set in buildOverlays, each names a point on the
// screw's top edge, 15.6 left of its hole and some 50 above it.
constexpr std::array<Vec2, 2> screwPlaces{{{369.6f, 687.8f}, {369.6f, 362.4f}}};
// The lower line comes first. The order must match the picture numbers, since index 0 takes the
// picture numbered 1.
constexpr std::array<Vec2, 2> boneLinePlaces{{{386.4f, 350.6f}, {393.6f, 609.4f}}};

}  // namespace

void LegSurgery::buildStage() {
    const DesignUnits& u = units;
    background = addSprite(*this, "KVTJ_iLeg_Surgery_bg.png", screenMiddle, design(), u);
    levelButton = addSprite(*this, "level_button.png", Vec2{60, 957.3f}, design(), u, cornerOrder);
    moreGamesButton = addSprite(*this, "Moregames.png", moreGamesFarAway, design(), u, cornerOrder);
    nextButton = hidden(addSprite(*this, "next_button.png", Vec2{696.0f, 844.6f}, design(), u, cornerOrder));
    // scaleTo sets an absolute size, so both ends carry u.scale(); a bare 1 and 0.9 would lose the
    // fit to the screen. One full pulse lasts a second.
    const engine::Action corner = engine::forever(
        engine::sequence(engine::scaleTo(0.5s, u.scale()), engine::scaleTo(0.5s, 0.9f * u.scale())));
    moreGamesButton->run(corner);
    // The pulse already runs while the button is hidden, so showing it later is enough.
    nextButton->run(corner);
    shadow = addSprite(*this, "KVTJ_iShadow.png", screenMiddle, design(), u);
    xrayPicture = addSprite(*this, "KVTJ_X_ray_bg.png", Vec2{438.0f, 516.5f}, design(), u);
}

void LegSurgery::buildXray() {
    // This has to come first: the injury below is measured against xray.body and becomes its
    // child.
    xray.build(*this, "KVTJ_ileg.png", screenMiddle, "x-ray_machine2.png", units, {.bodyShown = true});
    // The injury is drawn on the leg, so that the window's outline and the scanner's view both
    // hold it; it stands in the leg's own space.
    const engine::Size leg = xray.body->contentSize();
    // The injury's place is known on the stage, the leg's middle is at screenMiddle, so the
    // difference is (8.4, 214.5): slightly right of the middle and well above it.
    const Vec2 fromMiddle = Vec2{392.4f, 726.5f} - screenMiddle;
    injury = xray.body->addChild(engine::make<engine::Sprite>("KVTJ_injury.png"));
    // A child's position counts from its parent's lower left corner, hence the half size. For a
    // leg picture of 600 by 1000 the injury would land at (308.4, 714.5). No units are applied,
    // because the child takes on the leg's own scale.
    injury->setPosition({leg.width / 2 + fromMiddle.x, leg.height / 2 + fromMiddle.y});
}

void LegSurgery::buildLines() {
    const DesignUnits& u = units;
    hair = addSprite(*this, "KVTJ_iHair.png", Vec2{386.4f, 558.9f}, design(), u);
    // Builds a bar that starts empty and is revealed by height alone. A midpoint with y at 1 makes
    // it grow from the top down, the way the tool is drawn along the leg. The layer takes
    // ownership through the move, and the returned pointer only refers to the bar.
    auto line = [this, &u](const char* picture, Vec2 at, Vec2 midpoint, bool narrow) {
        auto bar = std::make_unique<engine::ProgressBar>(picture);
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(0);
        bar->setPosition(u.at(at.x, at.y));
        bar->setScale(narrow ? 0.9f * u.scale() : u.scale());
        // Must follow setScale, which sets both axes and would overwrite it. The result is 0.9 of
        // the common scale in height and the plain horizontal factor in width.
        if (narrow) bar->setScaleX(u.fx);
        return addChild(std::move(bar));
    };
    markLine = line("KVTJ_iMark.png", {396.0f, 475.0f}, {0, 1}, true);
    // Same place, midpoint and scale as the mark line, so the cut runs exactly over the drawn
    // mark.
    cutLine = line("KVTJ_iCut01.png", {396.0f, 475.0f}, {0, 1}, true);
    stitchLine = line("KVTJ_Stiches_All.png", {400.8f, 491.3f}, {0.5f, 1}, false);
}

void LegSurgery::buildOverlays() {
    const DesignUnits& u = units;
    for (std::size_t i = 0; i < stitchMarks.size(); ++i) {
        stitchMarks[i] = hidden(addSprite(*this, "KVTJ_iStich.png", stitchPlaces[i], design(), u, 2));
    }
    plasterWrap = hidden(addSprite(*this, "KVTJ_iPlaster_Ani8.png", Vec2{384, 503.0f}, design(), u, 2));
    // This and the next three parts start with no width, and openerTurn spreads them. The wound
    // opening has an extra role there: the end of its widening is what moves the step code on.
    woundOpening = collapsed(addSprite(*this, "KVTJ_iinner_Part.png", Vec2{393.6f, 425.5f}, design(), u));
    fullBone = collapsed(addSprite(*this, "KVTJ_iFull_bone.png", Vec2{396.0f, 490.4f}, design(), u));
    boneInjury = collapsed(addSprite(*this, "KVTJ_iUp_Injury.png", Vec2{386.4f, 475.9f}, design(), u));
    rashPatch = collapsed(addSprite(*this, "KVTJ_iRashes_thumb.png", Vec2{396.0f, 490.4f}, design(), u));
    bonePiece = hidden(addSprite(*this, "KVTJ_iup_bone.png", Vec2{391.2f, 475.0f}, design(), u));
    for (std::size_t i = 0; i < boneCutLines.size(); ++i) {
        // Picture names count from 1 and the array from 0, so i = 0 loads KVTJ_iline_bone1.png and
        // i = 1 the second one.
        boneCutLines[i] = clear(addSprite(*this, numbered("KVTJ_iline_bone%d.png", static_cast<int>(i) + 1),
                                          boneLinePlaces[i], design(), u, 2));
    }
    halfBone = hidden(addSprite(*this, "KVTJ_ihalf_bone.png", Vec2{398.4f, 488.6f}, design(), u));
    metalFixation = hidden(addSprite(*this, "KVTJ_iMetal_final.png", Vec2{393.6f, 471.4f}, design(), u, 6));
    lowerBonePiece = hidden(addSprite(*this, "KVTJ_iup_bone.png", Vec2{384.0f, 258.7f}, design(), u, 6));
    for (std::size_t i = 0; i < holes.size(); ++i) {
        holes[i] = clear(addSprite(*this, "KVTJ_iHole.png", holePlaces[i], design(), u, 6));
    }
    for (std::size_t i = 0; i < holeRings.size(); ++i) {
        // Order 10 against the hole's 6 keeps the ring above both the hole and the screw.
        holeRings[i] = hidden(addSprite(*this, "KVTJ_iHole_indicator.png", holePlaces[i], design(), u, 10));
        holeRings[i]->run(engine::forever(engine::rotateBy(3s, 360)));
    }
    for (std::size_t i = 0; i < screws.size(); ++i) {
        screws[i] = hidden(addSprite(*this, "KVTJ_iScrew1.png", screwPlaces[i], design(), u, 6));
        // Moves the reference point from the picture's centre to its top edge, a fifth of the way
        // in from the left. screwPlaces is measured for this anchor, so changing one shifts the
        // screws unless the other changes too.
        screws[i]->setAnchor({0.2f, 1.0f});
    }
}

void LegSurgery::buildEarlySpots() {
    const DesignUnits& u = units;
    redScreen = hidden(addSprite(*this, "Red_Screen.png", screenMiddle, design(), u));
    redScreen->run(painPulse());
    toolPanel = addSprite(*this, "panel.png", Vec2{381, 164}, design(), u);
    branchDot = hidden(addSprite(*this, "KVTJ_iBranch_Dot.png", Vec2{414.0f, 703.1f}, design(), u, 2));
    branch = addSprite(*this, "KVTJ_iBranch_Full.png", Vec2{482.4f, 512}, design(), u, 2);
    // Makes a hidden hand that is already bobbing, so a step only has to show it. The bob is a
    // relative move that returns to its start, so the hand does not drift from the given place
    // however long it waits.
    auto pointingHand = [this, &u](Place at) {
        engine::Sprite* hand = hidden(addSprite(*this, "Hand_Indicator.png", at, design(), u, 2));
        hand->setFlippedY(true);
        hand->run(bobDown(u));
        return hand;
    };
    for (std::size_t i = 0; i < tubeDots.size(); ++i) {
        tubeDots[i] = clear(addSprite(*this, "KVTJ_iTube_Dot.png", tubeDotPlaces[i], design(), u, 2));
        tubeDots[i]->setRotation(dotToCream);
        tubeHands[i] = pointingHand(Place{tubeDotPlaces[i], {5, 100}});
    }
    for (std::size_t i = 0; i < hammerDots.size(); ++i) {
        hammerDots[i] = clear(addSprite(*this, "KVTJ_iDot_Hammer.png", hammerDotPlaces[i], design(), u, 2));
        hammerHands[i] = pointingHand(hammerHandPlaces[i]);
    }
    for (std::size_t i = 0; i < bruises.size(); ++i) {
        bruises[i] = clear(addSprite(*this, numbered("KVTJ_iIce_Bag_Dot%d.png", static_cast<int>(i) + 1),
                                     bruisePlaces[i], design(), u, 2));
    }
    iceBagParticle = addChild(engine::make<engine::ParticleSystem>("IceBagParticle.plist"), 2);
    // Parked by distance instead of being hidden: x = 3760.8 is far to the right of a stage whose
    // middle is at 384.
    place(*iceBagParticle, Vec2{3760.8f, -200}, u);
    iceBagParticle->setScale(u.scale());
}

void LegSurgery::buildThumbnails() {
    const DesignUnits& u = units;
    // Only x and the order differ between thumbnails. The x given here also holds when a thumbnail
    // leaves, since leaves changes the height alone.
    auto thumb = [this, &u](const char* picture, float x, int z) {
        return addSprite(*this, picture, Vec2{x, belowScreen}, design(), u, z);
    };
    machineCutterThumb = thumb("KVTJ_im_Cutter_thumb.png", 376.8f, 0);
    pluckerThumb = thumb("KVTJ_iPlucker_thumb.png", 388.8f, 0);
    trimmerThumb = thumb("KVTJ_iTrimmer_thumb.png", 388.8f, 0);
    tubeThumb = thumb("KVTJ_iTube_Thumb.png", 388.8f, 0);
    hammerThumb = thumb("KVTJ_iHammer_thumb.png", 388.8f, 0);
    iceBagThumb = thumb("KVTJ_iBag_use.png", 388.8f, 0);
    scannerThumb = thumb("KVTJ_iScanner_thumb.png", 388.8f, 0);
    markerThumb = thumb("KVTJ_iMarker_thumb.png", 388.8f, 0);
    cutterThumb = thumb("KVTJ_iCutter_thumb.png", 388.8f, 0);
    openerThumb = thumb("KVTJ_iopner_thumb.png", 388.8f, 0);
    // The same picture as machineCutterThumb but a separate sprite, because the two belong to
    // different steps and depart separately: the first when the plucker is due, this one when the
    // wire is.
    boneCutterThumb = thumb("KVTJ_im_Cutter_thumb.png", 376.8f, 0);
    wireThumb = thumb("KVTJ_iWire_thumb.png", 376.8f, 0);
    holerThumb = thumb("KVTJ_iHoler_thumb.png", 376.8f, 9);
    screwThumb = thumb("KVTJ_iScrew_thumb.png", 376.8f, 9);
    driverThumb = thumb("KVTJ_Driver_thumbqox.png", 376.8f, 9);
    secondOpenerThumb = thumb("KVTJ_iopner_thumb.png", 388.8f, 9);
    stitchGunThumb = thumb("KVTJ_iStich_Gun_Thumb.png", 388.8f, 9);
    plasterThumb = thumb("KVTJ_iPlaster_thumb.png", 388.8f, 9);
}

void LegSurgery::buildToolInUse() {
    const DesignUnits& u = units;
    // Created without a picture; takeTool supplies one for each tool. The blade, the chips and the
    // tube drop are its children, so they move, turn and scale with it. takeTool does not set
    // their visibility, so a step that shows one must also hide it.
    toolInUse = addChild(engine::make<engine::Sprite>(), 5);
    toolInUse->setScale(u.scale());
    // Negative orders put a child behind its parent's picture: the blade directly behind the tool,
    // the chips at -2 behind the blade.
    cutterBlade = hidden(toolInUse->addChild(engine::make<engine::Sprite>("KVTJ_plate_Cutter.png"), -1));
    cutterBlade->setPosition({62.4f, 38.8f});
    cutterBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    // Only the 109.2 follows the screen's width; the 30 is a fixed shift. With fx = 1 the chips
    // sit at x = 79.2, with fx = 0.5 at 24.6, measured in the tool's own space.
    const Vec2 chips{109.2f * u.fx - 30, 0};
    chipParticle = toolInUse->addChild(engine::make<engine::ParticleSystem>("eye_hair.plist"), -2);
    chipParticle->setPosition(chips);
    chipParticle->setVisible(false);
    secondChipParticle = toolInUse->addChild(engine::make<engine::ParticleSystem>("eye_hair 2.plist"), -2);
    secondChipParticle->setPosition(chips);
    secondChipParticle->setVisible(false);
    hairParticle = addChild(engine::make<engine::ParticleSystem>("eye_hair.plist"), 4);
    place(*hairParticle, Vec2{10900.2f, 54.1f}, u);
    hairParticle->setScale(u.scale());
    tipProbe = hidden(addSprite(*this, "CloseNormal.png", parked, design(2), u, 10));
    tubeDrop = hidden(toolInUse->addChild(engine::make<engine::Sprite>("KVTJ_iTube_Dot.png"), 5));
    tubeDrop->setPosition({13.2f, 237.1f});
    tubeDrop->run(engine::forever(engine::sequence(engine::fadeTo(0.25s, 255), engine::fadeTo(0.25s, 200))));
    // The two halves share one position but have orders 1 and 5. The branch has order 2, so it is
    // drawn between them and looks gripped.
    pluckerBack = hidden(addSprite(*this, "KVTJ_iPlucker_back.png", Vec2{376.8f, 87.4f}, design(), u, 1));
    pluckerFront = hidden(addSprite(*this, "KVTJ_iPlucker_up.png", Vec2{376.8f, 87.4f}, design(), u, 5));
}

void LegSurgery::buildBarsAndHands() {
    const DesignUnits& u = units;
    // Starts left of the screen. The bar inside is its child, so moving the frame brings both in.
    progressFrame = addSprite(*this, "Progress_Bar_Up_Part.png", Vec2{-200, 492.2f}, design(), u);
    auto bar = std::make_unique<engine::ProgressBar>("Progress_Bar_Down_Part.png");
    // A midpoint at the bottom with change in height only makes the bar fill upwards, opposite to
    // the lines on the leg.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    bar->setAnchor({0.1f, 0});
    bar->setPosition({43.2f, 25.2f});
    bar->setPercentage(0);
    rubbingBar = progressFrame->addChild(std::move(bar));
    hintHand = addSprite(*this, "Hand_Indicator.png", Vec2{5920.2f, 594.0f}, design(), u, 15);
    hintHand->setRotation(90);
    // HintHand works on the sprite it is given, so the hand must exist before this line.
    hint = HintHand(hintHand);
    targetHand = hidden(addSprite(*this, "Hand_Indicator.png", Vec2{426.0f, 809.5f}, design(), u, 15));
    targetHand->setFlippedY(true);
    targetHand->run(bobDown(u));
}

}  // namespace game
