// The tool panel and every tool of the level: the thumbnails waiting below the panel, the tools
// in use waiting hidden on their thumbnails' spots, the staple marks, the bandages, the invisible
// probes and zones, the bars and the hint hand. The calendar and the healing clock are built by
// their stretch (closing.cpp).

#include <array>

#include "scenes/back/back_surgery.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/progress_bar.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Design units, which u.at turns into window points when the panel is placed. The panel is the
// first sprite added at draw order 0, so thumbnails built after it at the same order lie over it.
constexpr Vec2 panelPlace{381.6f, 145.0f};
// Thumbnails wait 500 below their panel spots; these are the spots.
constexpr Vec2 narrowSpot{396.0f, 93.7f};
constexpr Vec2 wideSpot{384.0f, 85.6f};
constexpr Vec2 standSpot{384.0f, 120.6f};
constexpr Vec2 artificialBoneSpot{386.4f, 97.4f};
// An offset in points, added after the design point is converted, so the window does not scale it.
// Where conversion changes nothing, the wide spot's 85.6 becomes -414.4, and a rise of 500 points
// brings it back exactly.
constexpr Vec2 belowPanel{0, -500};
// The laser and the massage hand wait right of the screen.
constexpr Vec2 laserWait{1167.2f, 112.7f};
constexpr Vec2 laserAnchor{0.25f, 0.8f};
constexpr Vec2 massageWait{1035.2f, 532.7f};
constexpr Vec2 massageAnchor{0.15f, 0.5f};

constexpr std::array<Vec2, 2> carriedStonePlaces{{{193.2f, 65.8f}, {192.0f, 114.5f}}};
constexpr Vec2 carriedFragmentPlace{193.2f, 65.8f};
constexpr Vec2 laserLinePlace{970.4f, 200.1f};
constexpr float laserLineTurn = -90;
constexpr float stapleGunTurn = 90;
constexpr float scissorsTurn = -90;

constexpr float stapleMarkX = 385.2f;
// From top to bottom, in step with stapleMarks. The gaps run between about 18 and 21 units, so the
// heights can't be replaced by one fixed step.
constexpr std::array<float, 19> stapleMarkHeights{686.7f, 666.9f, 646.1f, 627.2f, 606.5f, 587.5f, 566.8f,
                                                  546.1f, 525.4f, 507.3f, 489.3f, 471.3f, 453.3f, 435.3f,
                                                  417.3f, 399.3f, 381.3f, 363.3f, 345.3f};
// Opacity runs to 255, so 5 is about 2 percent. A mark made visible still can't really be seen
// until its opacity is raised as well.
constexpr int stapleMarkWaiting = 5;
// Left and right places alternate, starting on the left. buildStaplesAndBandages picks each anchor
// from whether the number is odd or even, so reordering this list would make bandages grow from
// the wrong end.
constexpr std::array<Vec2, 6> bandagePlaces{{{128.4f, 292.1f},
                                             {643.2f, 348.8f},
                                             {118.8f, 405.6f},
                                             {672.0f, 469.6f},
                                             {78.0f, 542.6f},
                                             {722.4f, 635.5f}}};
constexpr std::array<Vec2, 6> bandageRingPlaces{{{140.4f, 264.1f},
                                                 {636.0f, 343.4f},
                                                 {133.2f, 379.5f},
                                                 {646.8f, 445.3f},
                                                 {87.6f, 522.8f},
                                                 {715.2f, 621.1f}}};

// Exactly 500 design units left of barPlace at the same height: -444.8 + 500 = 55.2. Unlike the
// thumbnails' 500 points, this distance follows the window.
constexpr Vec2 barFrameWait{-444.8f, 575.1f};
constexpr Vec2 barPlace{55.2f, 575.1f};
constexpr int hintHandOrder = 10;
constexpr Vec2 hintHandWait{2227.2f, 319.2f};

}  // namespace

void Back_Surgery::buildToolPanel() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "panelkvx.png", panelPlace, design(), u);
    for (int k = 1; k <= 2; ++k) {
        carriedStones[k - 1] = hidden(
            addSprite(*this, numbered("use_stone_0%dkvx.png", k), carriedStonePlaces[k - 1], perAxis(), u));
    }
    for (int k = 1; k <= 6; ++k) {
        // All six fragments lie on one place, so any two shown together would overlap.
        carriedFragments[k - 1] = hidden(
            addSprite(*this, numbered("breack_bone_0%dkvx.png", k), carriedFragmentPlace, perAxis(), u));
    }
    // Thumbnails stay visible and are out of sight by position alone, so moving one up is enough
    // to show it.
    auto thumb = [&](const char* picture, Vec2 spot) {
        return addSprite(*this, picture, Place{spot, belowPanel}, design(), u);
    };
    tweezersThumb = thumb("Placker_Thumbkvx1kvx.png", narrowSpot);
    tissueThumb = thumb("tissue_panelkvx.png", wideSpot);
    pimpleSyringeThumb = thumb("injection_panelkvx.png", wideSpot);
    // The same picture and spot as the pimple syringe's thumbnail, but a sprite of its own, so the
    // two can be moved and hidden separately.
    anaesthesiaThumb = thumb("injection_panelkvx.png", wideSpot);
    gelThumb = thumb("Gel_panelkvx.png", wideSpot);
    markerThumb = thumb("panel_markerkvx.png", wideSpot);
    cutterThumb = thumb("cuting_tool_panelkvx.png", wideSpot);
    cottonThumb = thumb("cotton_panelkvx.png", wideSpot);
    // The stand's spot is 35 units higher than the wide one: 120.6 against 85.6.
    stand = thumb("stand_panelkvx.png", standSpot);
    pluckerThumb = thumb("plucker_panelkvx.png", narrowSpot);
    stapleGunThumb = thumb("Gun_Thumbkvx.png", narrowSpot);
    bandageThumb = thumb("Bandage_panelkvx.png", narrowSpot);
    scissorsThumb = thumb("panal_scisserkvx.png", narrowSpot);
}

// These sprites are built at the spot itself, without the belowPanel offset. Once a thumbnail has
// risen, hiding it and showing its tool swaps the two in place.
void Back_Surgery::buildToolsInUse() {
    const DesignUnits& u = units;
    for (int k = 1; k <= 2; ++k) {
        tweezersUse[k - 1] =
            hidden(addSprite(*this, numbered("Placker_Thumbkvx0%dkvx.png", k), narrowSpot, perAxis(), u));
    }
    tissueUse = hidden(addSprite(*this, "tissue_usekvx.png", wideSpot, design(), u));
    for (int k = 1; k <= 4; ++k) {
        pimpleSyringeUse[k - 1] =
            hidden(addSprite(*this, numbered("injection_use_0%dkvx.png", k), wideSpot, perAxis(), u));
    }
    // Not hidden, unlike its neighbours here: it waits below the panel as a thumbnail does, and
    // the same sprite is both what rises and what is used. The artificial bone is built the same
    // way.
    xrayMachine = addSprite(*this, "x-ray_machinekvx.png", Place{wideSpot, belowPanel}, design(), u);
    for (int k = 1; k <= 4; ++k) {
        // The zeros in the format are the only difference from the pimple syringe's series: k = 1
        // gives injection_use_0001kvx.png here and injection_use_01kvx.png there.
        anaesthesiaUse[k - 1] =
            hidden(addSprite(*this, numbered("injection_use_000%dkvx.png", k), wideSpot, perAxis(), u));
    }
    gelTube = hidden(addSprite(*this, "Gel_use_toolkvx.png", wideSpot, design(), u));
    markerUse = hidden(addSprite(*this, "use_markerkvx.png", wideSpot, design(), u));
    cutterUse = hidden(addSprite(*this, "cuting_tool_usekvx.png", wideSpot, design(), u));
    cottonUse = hidden(addSprite(*this, "cotton_usekvx.png", wideSpot, design(), u));
    // Added before the laser tool at the same draw order, so the tool lies over its line.
    laserLine = hidden(addSprite(*this, "Leser_Linekvxkvx.png", laserLinePlace, design(), u));
    laserLine->setRotation(laserLineTurn);
    laserTool = addSprite(*this, "laser_toolkvx.png", laserWait, design(), u);
    laserTool->setAnchor(laserAnchor);
    for (int k = 1; k <= 2; ++k) {
        pluckerUse[k - 1] =
            hidden(addSprite(*this, numbered("plucker_back%dkvx.png", k), narrowSpot, perAxis(), u));
    }
    // The bone machine's three frames are one series; the first is its thumbnail.
    boneMachineThumb =
        addSprite(*this, numbered("Machin_up_0%dkvx.png", 1), Place{narrowSpot, belowPanel}, perAxis(), u);
    // Frames 2 and 3 go to slots 0 and 1, hence k - 2. Anything that plays the whole series has to
    // take frame 1 from boneMachineThumb.
    for (int k = 2; k <= 3; ++k) {
        boneMachineUse[k - 2] =
            hidden(addSprite(*this, numbered("Machin_up_0%dkvx.png", k), narrowSpot, perAxis(), u));
    }
    artificialBoneTool =
        addSprite(*this, "artificial_bonekvx.png", Place{artificialBoneSpot, belowPanel}, design(), u);
}

void Back_Surgery::buildStaplesAndBandages() {
    const DesignUnits& u = units;
    // The loop runs over stapleMarks but also indexes the heights, so the array may have at most
    // as many marks as there are heights, 19.
    for (std::size_t i = 0; i < stapleMarks.size(); ++i) {
        stapleMarks[i] = hidden(
            addSprite(*this, "staplaer_pinkvx.png", {stapleMarkX, stapleMarkHeights[i]}, perAxis(), u));
        stapleMarks[i]->setOpacity(stapleMarkWaiting);
    }
    for (int k = 1; k <= 2; ++k) {
        stapleGunUse[k - 1] =
            hidden(addSprite(*this, numbered("Gun_use%dkvx.png", k), narrowSpot, perAxis(), u));
        // Both frames get the same turn, so that swapping them does not make the gun jump. The
        // scissors' two frames are treated alike for the same reason.
        stapleGunUse[k - 1]->setRotation(stapleGunTurn);
    }
    // Bandages grow from their outer end: the odd ones from the left, the even ones from the right.
    for (int k = 1; k <= 6; ++k) {
        engine::Sprite* b =
            addSprite(*this, numbered("bandage_use_%dkvx.png", k), bandagePlaces[k - 1], perAxis(), u);
        // The anchored edge stays on the bandage's place while the width grows: bandage 1 keeps
        // its left edge at x 128.4 and spreads right, bandage 2 keeps its right edge at 643.2 and
        // spreads left.
        b->setAnchor({k % 2 == 1 ? 0.0f : 1.0f, 0.5f});
        // This replaces the width scale addSprite has just set, so it must come after it. The
        // bandage is visible but has no width; its full width is scale u.fx, not 1, while its
        // height is already right.
        b->setScaleX(0);
        placedBandages[k - 1] = b;
    }
    for (std::size_t i = 0; i < bandageRings.size(); ++i) {
        bandageRings[i] = hidden(addSprite(*this, "Roundkvx.png", bandageRingPlaces[i], perAxis(), u));
        // Five seconds a turn is 72 degrees a second. The turn is relative, so the loop has no
        // seam, and a ring is already spinning when it is shown.
        bandageRings[i]->run(engine::forever(engine::rotateBy(5s, 360)));
    }
    bandageRoll = hidden(addSprite(*this, "bandage_use_toolkvx.png", narrowSpot, design(), u));
    for (int k = 1; k <= 2; ++k) {
        scissorsUse[k - 1] =
            hidden(addSprite(*this, numbered("scissor_0%dkvx.png", k), narrowSpot, perAxis(), u));
        scissorsUse[k - 1]->setRotation(scissorsTurn);
        scissorsUse[k - 1]->setFlippedX(true);
    }
    massageHand = addSprite(*this, "massage_handkvx.png", massageWait, design(), u);
    massageHand->setAnchor(massageAnchor);
}

void Back_Surgery::buildProbes() {
    const DesignUnits& u = units;
    // One picture serves for every probe and zone, so the scale alone decides how large each is:
    // perAxis(2, 6) is twice as wide and six times as tall as perAxis().
    auto probe = [&](Vec2 at, Scale s) { return hidden(addSprite(*this, "Gen_efaultkvx.png", at, s, u)); };
    // Probes with an x above 3000 are parked far right of the zones and can't meet one until they
    // are moved. This one stands 3000 units right of artificialBoneZone: 3408 against 408.
    boneMachineProbe = probe({3408.0f, 644.5f}, perAxis());
    timingTapZone = probe({409.6f, 528.2f}, perAxis(2, 6));
    massageZone = probe({393.6f, 545.4f}, perAxis(6, 8));
    massageProbe = probe({3266.4f, 537.2f}, perAxis(6, 8));
    spineZone = probe({390.0f, 555.3f}, design());
    xrayProbe = probe({3266.4f, 537.2f}, design());
    stapleGunProbe = probe({3408.0f, 644.5f}, perAxis(2, 1));
    constexpr std::array<Vec2, 3> leftHandles{{{264.0f, 712.1f}, {266.4f, 537.2f}, {300.0f, 404.7f}}};
    // The left handles run from top to bottom but these do not, so the same index does not mean
    // the same height on both sides.
    constexpr std::array<Vec2, 3> rightHandles{{{544.8f, 415.5f}, {561.6f, 745.5f}, {502.8f, 329.9f}}};
    for (std::size_t i = 0; i < 3; ++i) leftNerveHandles[i] = probe(leftHandles[i], design(2));
    for (std::size_t i = 0; i < 3; ++i) rightNerveHandles[i] = probe(rightHandles[i], design(2));
    for (std::size_t i = 0; i < 3; ++i) {
        // Read back from the built handles, so the rests are in window points rather than design
        // units and must be taken before anything moves a handle. Left handles fill slots 0 to 2
        // and right ones 3 to 5: right handle 1 rests in slot 4.
        nerveHandleRests[i] = leftNerveHandles[i]->position();
        nerveHandleRests[i + 3] = rightNerveHandles[i]->position();
    }
    artificialBoneZone = probe({408.0f, 644.5f}, perAxis());
    boneMachineTapZone = probe({408.0f, 644.5f}, perAxis(2, 2));
    pluckerProbe = probe({388.8f, 532.7f}, perAxis());
    laserProbe = probe({388.8f, 532.7f}, perAxis());
    standZone = probe({388.8f, 664.3f}, perAxis());
    cottonProbe = probe({3372.0f, 520.1f}, perAxis());
    cutterProbe = probe({3372.0f, 520.1f}, perAxis());
    markerProbe = probe({3372.0f, 520.1f}, perAxis());
    gelZone = probe({372.0f, 520.1f}, perAxis(1, 4));
    gelProbe = probe({3131.6f, 559.2f}, perAxis());
    anaesthesiaProbe = probe({3131.6f, 559.2f}, perAxis());
    pimpleSyringeProbe = probe({3131.6f, 559.2f}, perAxis());
    tweezersProbe = probe({3131.6f, 559.2f}, perAxis());
    tissueProbe = probe({3131.6f, 559.2f}, perAxis(0.5f, 0.5f));
}

void Back_Surgery::buildBars() {
    const DesignUnits& u = units;
    progressFrame = addSprite(*this, "progressbar_backkvx.png", barFrameWait, design(), u);
    // All six share one place where the frame arrives; only the running job's bar shows.
    for (engine::ProgressBar** bar :
         {&boneMachineBar, &laserBar, &dustBar, &gelBar, &bloodBar, &massageBar}) {
        *bar = addChild(makeRisingBar("progressbar_topkvx.png"));
        place(**bar, barPlace, u);
        applyScale(**bar, design(), u);
    }
    hintHand = hidden(addSprite(*this, "Hand_Indicatorkvx.png", hintHandWait, design(), u, hintHandOrder));
    // Takes the sprite's pointer, so it must follow the line that builds the sprite.
    hint = HintHand(hintHand);
}

}  // namespace game
