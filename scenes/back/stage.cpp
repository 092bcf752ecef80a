// The stage: the operating room, the patient lying on his front with the x-ray window over him,
// the stones, dust and pimples on his back, the pictures of the opened back, the two timing
// games, the four pop-up views, the corner buttons, and the pointers and rings that show later.

#include <array>

#include "scenes/back/back_surgery.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/timing_game.h"
#include "scenes/common/xray_window.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 screenMiddle{384.0f, 512.0f};

constexpr std::array<Vec2, 3> dustPlaces{{{166.8f, 736.5f}, {273.6f, 415.5f}, {495.6f, 630.1f}}};
constexpr std::array<Vec2, 3> pimplePlaces{{{273.6f, 540.8f}, {510.0f, 484.1f}, {262.8f, 346.1f}}};
constexpr std::array<Vec2, 4> stonePlaces{
    {{278.4f, 456.1f}, {522.0f, 606.6f}, {412.8f, 726.5f}, {482.4f, 379.5f}}};
constexpr Vec2 gelPlace{372.0f, 520.1f};

// Every picture of the cut and the opened back hangs from one centre.
constexpr Vec2 openingCentre{386.4f, 525.5f};
constexpr float openedBackWidth = 0.03f;  // a slit until the first timing game spreads it
constexpr std::array<Vec2, 3> standPartPlaces{{{436.8f, 390.3f}, {354.8f, 558.0f}, {431.2f, 551.7f}}};
constexpr std::array<Vec2, 3> bloodPlaces{{{381.6f, 439.9f}, {388.8f, 520.1f}, {387.6f, 661.6f}}};
// Spot 1 grows leftwards from its right edge, spots 2 and 3 rightwards from their left edge.
constexpr std::array<Vec2, 3> bloodAnchors{{{1, 0.5f}, {0, 0.5f}, {0, 0.5f}}};

constexpr Vec2 timingBarPlace{726.0f, 522.8f};
constexpr Vec2 timingMarkerStart{726.0f, 396.6f};
constexpr float timingRise = 257;
constexpr auto timingHalf = 2s;

constexpr int cornerButtonOrder = 100;
constexpr Vec2 levelButtonPlace{72.0f, 955.5f};
constexpr Vec2 nextButtonPlace{-208.0f, 955.5f};  // left of the screen until the finale

constexpr Vec2 popupBonePlace{556.8f, 643.6f};
constexpr std::array<Vec2, 6> fragmentPlaces{{{284.4f, 663.4f},
                                              {346.8f, 712.1f},
                                              {415.2f, 697.7f},
                                              {382.8f, 623.8f},
                                              {444.0f, 634.6f},
                                              {458.4f, 675.2f}}};
constexpr std::array<Vec2, 4> laserDotPlaces{
    {{136.8f, 597.6f}, {136.8f, 393.0f}, {693.6f, 896.9f}, {687.6f, 497.6f}}};

constexpr Vec2 mazeBoneWait{-436.4f, 876.2f};
struct Bar {
    Vec2 at;
    float kx;
    float ky;
};
// The maze's walls, invisible bars over the picture of the way; the last is its exit.
constexpr std::array<Bar, 12> mazeWallBars{{{{396.0f, 995.2f}, 20, 2},
                                            {{633.6f, 741.0f}, 2, 20},
                                            {{440.4f, 508.4f}, 10, 1},
                                            {{232.8f, 415.5f}, 1, 5},
                                            {{448.8f, 312.8f}, 11, 1},
                                            {{706.8f, 174.0f}, 1, 15},
                                            {{190.8f, 798.6f}, 12, 1},
                                            {{420.0f, 727.4f}, 1, 3},
                                            {{174.0f, 671.5f}, 12, 1},
                                            {{240.0f, 122.6f}, 12, 1},
                                            {{472.8f, 25.2f}, 1, 5},
                                            {{591.6f, 4.5f}, 2, 2}}};

constexpr Vec2 boneMarkPlace{384.0f, 552.0f};
// The nerve pop-up draws over the corner buttons and the red screen.
constexpr float nerveGlobalOrder = 5;
constexpr std::array<Vec2, 3> wholeNervePlaces{{{397.2f, 558.0f}, {396.0f, 637.3f}, {397.2f, 331.7f}}};
constexpr std::array<Vec2, 3> leftNervePlaces{{{211.2f, 710.3f}, {208.8f, 530.9f}, {228.0f, 416.5f}}};
constexpr std::array<Vec2, 3> rightNervePlaces{{{588.0f, 408.3f}, {598.8f, 741.0f}, {571.2f, 276.7f}}};

constexpr std::array<Vec2, 3> dustPointerPlaces{{{250.8f, 838.3f}, {369.6f, 527.3f}, {627.6f, 735.5f}}};
constexpr Vec2 anaesthesiaRingPlace{454.8f, 544.5f};
constexpr Vec2 markerRingPlace{387.6f, 748.2f};
constexpr Vec2 stapleRingPlace{388.8f, 686.9f};
constexpr Vec2 cutterRingPlace{387.6f, 748.2f};
constexpr std::array<Vec2, 3> spotPointerPlaces{{{405.6f, 457.9f}, {422.4f, 563.4f}, {428.8f, 706.7f}}};
constexpr std::array<Vec2, 4> dotPointerPlaces{
    {{201.6f, 662.5f}, {195.6f, 452.5f}, {650.4f, 965.4f}, {661.2f, 561.6f}}};
constexpr Vec2 scissorsRingPlace{380.4f, 658.9f};

// Pointers bob towards what they point at; the right-hand dot pointers face the other way.
constexpr float pointerScale = 0.5f;
constexpr float pointerTurn = -135;
constexpr float mirroredPointerTurn = -225;
constexpr Vec2 pointerBob{20, 20};
constexpr Vec2 mirroredPointerBob{-20, 20};
// The dust pointers stand 130 to 170 from the middle of their spots, and the dot pointers 65 to
// 90 from their dots: further off than a half-size hand reaches from its own middle. They are held
// from a point back along the hand instead, so that the fingertip stands `reach` design units from
// the pointer's place and bobs onto what it points at. The hand's fingertip is drawn 60 above the
// middle of its picture.
constexpr float fingertipAbove = 60;
constexpr float dustReach = 120;
constexpr float leftDotReach = 88;
constexpr float rightDotReach = 66;
// The spot pointers stand up and right of the cut, their line crossing each blood spot close to
// its anchored edge: the spot's fresh nick is drawn there, and each fingertip rests on it.
constexpr std::array<float, 3> spotReaches{50, 36, 42};

void holdBack(engine::Sprite& pointer, float reach) {
    const float h = pointer.contentSize().height;
    pointer.setAnchor({0.5f, (h / 2 + fingertipAbove - reach / pointerScale) / h});
}
constexpr float pulseSmall = 0.8f;
constexpr float pulseLarge = 0.9f;

engine::Action spin() { return engine::forever(engine::rotateBy(5s, 360)); }
engine::Action ringPulse() {
    return engine::forever(
        engine::sequence(engine::scaleTo(0.5s, pulseSmall), engine::scaleTo(0.5s, pulseLarge)));
}
engine::Action bob(Vec2 by) {
    return engine::forever(engine::sequence(engine::moveBy(0.5s, by), engine::moveBy(0.5s, {-by.x, -by.y})));
}
engine::Action buttonPulse() {
    return engine::forever(engine::sequence(engine::scaleTo(0.5s, 0.9f), engine::scaleTo(0.5s, 1.0f)));
}

}  // namespace

void Back_Surgery::buildStage() {
    const DesignUnits& u = units;
    background = addSprite(*this, "back_surgery_bgkvx.png", screenMiddle, design(), u);
    xrayPicture = addSprite(*this, "x-ray_bodykvx.png", screenMiddle, design(), u);
    // The patient is drawn everywhere but under the machine's screen, where his spine shows.
    XrayWindow window;
    window.build(*this, "back_surgery_characterkvx.png", screenMiddle, "x-ray_machine2kvx.png", u,
                 {.bodyShown = true, .spareNode = false});
    patient = window.body;
    xrayClip = window.window;
    windowStencil = window.lens;
    bedSheet = addSprite(*this, "back_badsheetkvx.png", screenMiddle, design(), u);
}

void Back_Surgery::buildItems() {
    const DesignUnits& u = units;
    for (int k = 1; k <= 3; ++k) {
        dustSpots[k - 1] =
            addSprite(*this, numbered("dust_000%dkvx.png", k), dustPlaces[k - 1], perAxis(), u);
    }
    for (std::size_t i = 0; i < pimples.size(); ++i) {
        pimples[i] = addSprite(*this, "REd_pimple_01kvx.png", pimplePlaces[i], perAxis(), u);
    }
    for (std::size_t i = 0; i < stones.size(); ++i) {
        stones[i] = addSprite(*this, "stone_001kvx.png", stonePlaces[i], perAxis(), u);
    }
    for (int k = 1; k <= 3; ++k) {
        gelLayers[k - 1] = addSprite(*this, numbered("Gel_0%dkvx.png", k), gelPlace, perAxis(), u);
        gelLayers[k - 1]->setOpacity(0);
    }

    // The marker line and the cut show from their top edge down as they fill.
    for (auto [line, picture] :
         {std::pair{&markerLine, "mark)linekvx.png"}, std::pair{&cutLine, "body_open_01kvx.png"}}) {
        *line = addChild(makeDownwardReveal(picture));
        place(**line, openingCentre, u);
        applyScale(**line, design(), u);
    }
    cutBack = hidden(addSprite(*this, numbered("body_open_00%dkvx.png", 1), openingCentre, perAxis(), u));
    openedBack = hidden(addSprite(*this, numbered("body_open_00%dkvx.png", 2), openingCentre,
                                  perAxis(openedBackWidth, 1), u));
    fullOpening = hidden(addSprite(*this, "hola_full_01kvx.png", openingCentre, design(), u));
    for (int k = 1; k <= 3; ++k) {
        standParts[k - 1] = hidden(
            addSprite(*this, numbered("stand_part_0%dkvx.png", k), standPartPlaces[k - 1], perAxis(), u));
    }
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* spot =
            addSprite(*this, numbered("blood_0%dkvx.png", k), bloodPlaces[k - 1], perAxis(), u);
        spot->setAnchor(bloodAnchors[k - 1]);
        spot->setScale(0);
        bloodSpots[k - 1] = spot;
    }

    // Both markers slide from the scene's first moment, hidden or not.
    for (Sprites2* pair : {&timingPair1, &timingPair2}) {
        (*pair)[0] =
            hidden(addSprite(*this, numbered("stnad_progressbar%dkvx.png", 1), timingBarPlace, perAxis(), u));
        (*pair)[1] = hidden(
            addSprite(*this, numbered("stnad_progressbar%dkvx.png", 2), timingMarkerStart, perAxis(), u));
        (*pair)[1]->run(timingSlide(timingRise * u.fy, timingHalf));
    }

    redScreen = addSprite(*this, "Red_Screenkvx.png", screenMiddle, design(), u, cornerButtonOrder);
    redScreen->setOpacity(0);
    levelButton = addSprite(*this, "level_buttonkvx.png", levelButtonPlace, design(), u, cornerButtonOrder);
    moreGamesButton = addSprite(*this, "Moregameskvx.png", {0, 0}, design(), u, cornerButtonOrder);
    park(*moreGamesButton, moreGamesAway);  // in the layer's own points
    moreGamesButton->run(buttonPulse());
    nextButton = addSprite(*this, "next_buttonkvx.png", nextButtonPlace, design(), u, cornerButtonOrder);
    nextButton->run(buttonPulse());
}

void Back_Surgery::buildPopups() {
    const DesignUnits& u = units;
    bonePopup = addClosedLayer(*this);
    mazePopup = addClosedLayer(*this);
    boneMakingPopup = addClosedLayer(*this);
    nervePopup = addClosedLayer(*this);

    addSprite(*bonePopup, "Popup_01_bgkvx.png", screenMiddle, design(), u);
    popupBone = addSprite(*bonePopup, "bonekvx.png", popupBonePlace, design(), u);
    firstBonePicture = addSprite(*bonePopup, "bone_01kvx.png", screenMiddle, design(), u);
    for (int k = 1; k <= 6; ++k) {
        boneFragments[k - 1] =
            addSprite(*bonePopup, numbered("breack_bone_0%dkvx.png", k), fragmentPlaces[k - 1], perAxis(), u);
    }
    secondBonePicture = addSprite(*bonePopup, "bone_02kvx.png", screenMiddle, design(), u);
    for (std::size_t i = 0; i < laserDots.size(); ++i) {
        laserDots[i] = addSprite(*bonePopup, "laser_datkvx.png", laserDotPlaces[i], perAxis(), u);
    }

    addSprite(*mazePopup, "Popup_02_bgkvx.png", screenMiddle, design(), u);
    addSprite(*mazePopup, "Popup_waykvx.png", screenMiddle, design(), u);
    // The bone and the walls belong to the layer: they do not scale with the maze's view.
    mazeBone = addSprite(*this, "bonekvx.png", mazeBoneWait, design(), u);
    for (std::size_t i = 0; i < mazeWalls.size(); ++i) {
        const Bar& bar = mazeWallBars[i];
        mazeWalls[i] = hidden(addSprite(*this, "Gen_efaultkvx.png", bar.at, perAxis(bar.kx, bar.ky), u));
    }

    addSprite(*boneMakingPopup, "bone_making_Popupkvx.png", screenMiddle, design(), u);
    artificialBonePart =
        addSprite(*boneMakingPopup, "bone_artificial_partkvx.png", screenMiddle, design(), u);
    boneMark = addSprite(*boneMakingPopup, "bone_markkvx.png", boneMarkPlace, design(), u);
    artificialBone = addSprite(*boneMakingPopup, "artificial_popupkvx.png", boneMarkPlace, design(), u);
    artificialBone->setOpacity(0);

    auto lifted = [](engine::Sprite* s) {
        s->setGlobalZOrder(nerveGlobalOrder);
        return s;
    };
    lifted(addSprite(*nervePopup, "nus_connect_popupkvx.png", screenMiddle, design(), u));
    for (int k = 1; k <= 3; ++k) {
        wholeNerves[k - 1] = lifted(addSprite(*nervePopup, numbered("Green_full_nus%dkvx.png", k),
                                              wholeNervePlaces[k - 1], design(), u));
        wholeNerves[k - 1]->setOpacity(0);
    }
    for (int k = 1; k <= 3; ++k) {
        leftNerveEnds[k - 1] = lifted(addSprite(*nervePopup, numbered("Green_cut_nus_01%dkvx.png", k),
                                                leftNervePlaces[k - 1], design(), u));
    }
    for (int k = 1; k <= 3; ++k) {
        rightNerveEnds[k - 1] = lifted(addSprite(*nervePopup, numbered("Green_cut_nus_0%dkvx.png", k),
                                                 rightNervePlaces[k - 1], design(), u));
    }
}

void Back_Surgery::buildMarkers() {
    const DesignUnits& u = units;
    auto pointer = [&](Vec2 at, float turn, Vec2 by) {
        engine::Sprite* s =
            hidden(addSprite(*this, "Hand_Indicatorkvx.png", at, perAxis(pointerScale, pointerScale), u));
        s->setRotation(turn);
        s->run(bob(u.at(by.x, by.y)));
        return s;
    };
    auto ring = [&](Vec2 at, Scale s, const engine::Action& motion) {
        engine::Sprite* r = hidden(addSprite(*this, "Roundkvx.png", at, s, u));
        r->run(motion);
        return r;
    };
    for (std::size_t i = 0; i < dustPointers.size(); ++i) {
        dustPointers[i] = pointer(dustPointerPlaces[i], pointerTurn, pointerBob);
        holdBack(*dustPointers[i], dustReach);
    }
    for (std::size_t i = 0; i < stoneRings.size(); ++i)
        stoneRings[i] = ring(stonePlaces[i], perAxis(), spin());
    for (std::size_t i = 0; i < pimpleRings.size(); ++i)
        pimpleRings[i] = ring(pimplePlaces[i], perAxis(), spin());
    anaesthesiaRing = ring(anaesthesiaRingPlace, design(pulseLarge), ringPulse());
    markerRing = ring(markerRingPlace, design(), spin());
    stapleRing = ring(stapleRingPlace, design(), spin());
    cutterRing = ring(cutterRingPlace, design(pulseLarge), ringPulse());
    for (std::size_t i = 0; i < spotPointers.size(); ++i) {
        spotPointers[i] = pointer(spotPointerPlaces[i], pointerTurn, pointerBob);
        holdBack(*spotPointers[i], spotReaches[i]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        dotPointers[i] = pointer(dotPointerPlaces[i], pointerTurn, pointerBob);
        holdBack(*dotPointers[i], leftDotReach);
    }
    for (std::size_t i = 2; i < 4; ++i) {
        dotPointers[i] = pointer(dotPointerPlaces[i], mirroredPointerTurn, mirroredPointerBob);
        holdBack(*dotPointers[i], rightDotReach);
    }
    for (std::size_t i = 0; i < fragmentRings.size(); ++i)
        fragmentRings[i] = ring(fragmentPlaces[i], perAxis(), spin());
    scissorsRing = ring(scissorsRingPlace, design(), spin());
}

}  // namespace game
