// The close-ups and pop-up views, all built closed: panels and layers at scale 0, pieces hidden,
// transparent or parked. The steps open them by scaling up and showing the pieces one by one.

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/markers.h"
#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using engine::Vec2;

template <std::size_t N>
using Points = std::array<Vec2, N>;

constexpr Vec2 screenMiddle{384, 512};

// --- finger surgery ---
constexpr Vec2 cutRevealPlace{391.199f, 557.972f};
constexpr Vec2 openCutPlace{388.799f, 557.972f};
constexpr float closedCutWidth = 0.12f;  // the cut reads as a slit until it is opened
struct Bone {
    Vec2 at;
    float scaleX;  // times fx; 0 keeps a bone of zero width until its step
    float scaleY;  // times fy
    float rotation;
};
constexpr std::array<Bone, 3> bones{{
    {{388.799f, 567.887f}, 0, 0.8f, 0},
    {{383.999f, 629.183f}, 0, 0.75f, 5},
    {{389.999f, 562.479f}, 1, 0.8f, 0},
}};
constexpr Vec2 boneHangsFromTop{0.5f, 1};
constexpr float stitchX = 392.399f;
constexpr std::array<float, 10> stitchYs{723.831f, 693.183f, 658.028f, 621.070f, 585.014f,
                                         548.056f, 508.394f, 474.141f, 436.282f, 404.732f};
constexpr int stitchOpacity = 5;
constexpr float stitchTurn = 90;
constexpr Vec2 tapeOnFinger{395.999f, 603.042f};
constexpr Vec2 tapeWaits{2397.199f, 596.732f};

// --- nail ---
constexpr Vec2 trimmedNailPlace{389.999f, 663.437f};
constexpr float trimmedNailHeight = 0.95f;
constexpr Vec2 longNailPlace{389.999f, 671.549f};
constexpr Vec2 nailDustPlace{391.199f, 666.141f};
constexpr Points<2> extraPartPlaces{{{323.999f, 643.606f}, {454.799f, 632.789f}}};

// --- laser close-up ---
constexpr int closeupOrder = 6;
constexpr Points<5> closeupGermPlaces{{{310.799f, 583.211f},
                                       {425.999f, 673.352f},
                                       {465.599f, 493.972f},
                                       {459.599f, 400.225f},
                                       {334.799f, 386.704f}}};

// --- ice bag ---
constexpr int icePopupOrder = 3;
constexpr int iceCubeOrder = 2;
constexpr Vec2 iceTablePlace{384, 80.226f};
constexpr Vec2 iceTrayPlace{153.599f, 98.254f};
constexpr Vec2 iceBagPlace{615.599f, 54};
constexpr Vec2 bagStandsOnItsBottom{0.5f, 0};
constexpr Vec2 iceCubeWait{4820.399f, 512};
constexpr Vec2 ringThumbPlace{374.399f, 74.817f};
constexpr Points<6> cubePlacesInBag{{{548.399f, 121.690f},
                                     {639.599f, 128.000f},
                                     {679.199f, 115.381f},
                                     {599.999f, 139.719f},
                                     {562.799f, 178.479f},
                                     {652.799f, 179.380f}}};
constexpr Points<6> cubePlacesOnTray{{{143.999f, 154.141f},
                                      {177.599f, 137.916f},
                                      {218.399f, 118.986f},
                                      {81.599f, 146.028f},
                                      {117.599f, 126.197f},
                                      {159.599f, 106.366f}}};

// --- choosers: two rows of five patterns ---
constexpr std::array<float, 5> patternXs{122.399f, 262.799f, 400.799f, 536.399f, 657.599f};
constexpr float upperRowY = 560.676f;
constexpr float lowerRowY = 360.676f;
constexpr std::array<float, 5> tapeXs{144, 264, 384, 504, 624};
constexpr float tapeRowY = 483.155f;
// Pop-ups that must draw over every ordinary node, whatever their parent.
constexpr float popupGlobalOrder = 5;

// --- stone and laser pop-ups ---
constexpr Vec2 popupStonePlace{391.199f, 100.958f};
constexpr Points<3> blueGermPlaces{{{385.199f, 499.380f}, {382.799f, 467.831f}, {391.199f, 604.845f}}};

// --- healing clock ---
constexpr int clockOrder = 100;
constexpr ClockLayout clockLayout{{396.507f, 523.600f},
                                  {393.199f, 516.986f},
                                  {396.507f, 527.200f},
                                  {393.199f, 517.887f},
                                  {397.408f, 524.800f}};

engine::Layer* addClosedLayer(engine::Node& parent, int z) {
    auto* layer = parent.addChild(engine::make<engine::Layer>(), z);
    layer->setScale(0);
    return layer;
}

}  // namespace

void Hand_Surgery::buildFingerPopup() {
    const DesignUnits& u = units;
    popupBackdrop = addSprite(*this, "back_screenkvx.png", screenMiddle, design(), u);
    popupBackdrop->setVisible(false);
    fingerPopup = addSprite(*this, "Finger_Surgery_Popupkvxkvx.png", screenMiddle, design(), u);
    fingerPopup->setScale(0);

    // The cut is uncovered from its top downwards as the cutter runs along it.
    auto reveal = engine::make<engine::ProgressBar>("Cut_01kvxkvx.png");
    if (reveal->sprite().loaded()) {
        reveal->setMidpoint({0.5f, 1});
        reveal->setBarChangeRate({0, 1});
        reveal->setPercentage(0);
        reveal->setPosition(u.at(cutRevealPlace.x, cutRevealPlace.y));
        applyScale(*reveal, design(), u);
        fingerCutReveal = addChild(std::move(reveal));
    }

    auto openCut = [&](const char* picture) {
        engine::Sprite* cut = addSprite(*this, picture, openCutPlace, perAxis(), u);
        cut->setScaleX(u.fx * closedCutWidth);
        cut->setVisible(false);
        return cut;
    };
    openCutBelow = openCut("Cut_02kvxkvx.png");
    for (int k = 1; k <= 3; ++k)
        fingerBones[k - 1] =
            addSprite(*this, numbered("F_Bone_0%dkvxkvx.png", k), bones[k - 1].at, perAxis(), u);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        fingerBones[i]->setScaleX(u.fx * bones[i].scaleX);
        fingerBones[i]->setScaleY(u.fy * bones[i].scaleY);
        fingerBones[i]->setRotation(bones[i].rotation);
    }
    fingerBones[0]->setAnchor(boneHangsFromTop);
    fingerBones[2]->setVisible(false);
    openCutAbove = openCut("Cut_03kvxkvx.png");

    for (std::size_t i = 0; i < stitches.size(); ++i) {
        stitches[i] = addSprite(*this, "Stichkvxkvx.png", {stitchX, stitchYs[i]}, perAxis(), u);
        stitches[i]->setVisible(false);
        stitches[i]->setOpacity(stitchOpacity);
        stitches[i]->setRotation(stitchTurn);
    }
    for (int k = 1; k <= 5; ++k)
        fingerTapes[k - 1] = addSprite(*this, numbered("F_Patto_0%dkvxkvx.png", k),
                                       k == 1 ? tapeOnFinger : tapeWaits, perAxis(), u);
    for (engine::Sprite* tape : fingerTapes) tape->setVisible(false);
}

void Hand_Surgery::buildNailPopup() {
    const DesignUnits& u = units;
    nailPopup = addClosedLayer(*this, 0);
    nailPopupBg = addSprite(*nailPopup, "Nail_P_Bgkvxkvx.png", screenMiddle, design(), u);
    for (int k = 1; k <= 2; ++k)
        bigNails[k - 1] = addSprite(*nailPopup, numbered("Naaaail_%dkvxkvx.png", k),
                                    k == 1 ? trimmedNailPlace : longNailPlace, perAxis(), u);
    bigNails[0]->setScaleY(u.fy * trimmedNailHeight);
    bigNails[0]->setOpacity(0);
    nailDust = addSprite(*nailPopup, "F_Dustkvxkvx.png", nailDustPlace, design(), u);
    for (int k = 1; k <= 2; ++k)
        extraParts[k - 1] = addSprite(*nailPopup, numbered("Extra_Parts_0%dkvxkvx.png", k),
                                      extraPartPlaces[k - 1], perAxis(), u);
}

void Hand_Surgery::buildLaserCloseup() {
    const DesignUnits& u = units;
    laserBackdrop = addSprite(*this, "BGkvxkvx.png", screenMiddle, design(), u, closeupOrder);
    laserBackdrop->setScale(0);
    for (int k = 1; k <= 3; ++k)
        zoomViews[k - 1] =
            addSprite(*this, numbered("Zoom_%dkvxkvx.png", k), screenMiddle, perAxis(), u, closeupOrder);
    for (engine::Sprite* view : zoomViews) view->setOpacity(0);
    // The germs start below the views; the lenses raise them when the close-up opens.
    for (int k = 1; k <= 5; ++k)
        closeupGerms[k - 1] =
            addSprite(*this, numbered("Games_0%dkvxkvx.png", k), closeupGermPlaces[k - 1], design(), u);
    for (engine::Sprite* germ : closeupGerms) germ->setScale(0);
    magnifierInUse = addSprite(*this, "magnifying_Usekvxkvx.png", screenMiddle, design(), u);
    magnifierInUse->setScale(0);
}

void Hand_Surgery::buildIcePopup() {
    const DesignUnits& u = units;
    iceBagLayer = addClosedLayer(*this, icePopupOrder);
    iceBackdrop = addSprite(*iceBagLayer, "KVTJ_iTrans_Bgkvx.png", screenMiddle, design(), u);
    iceTable = addSprite(*iceBagLayer, "KVTJ_iTable_Icekvx.png", iceTablePlace, design(), u);
    iceTray = addSprite(*iceBagLayer, "KVTJ_iTray1kvx.png", iceTrayPlace, design(), u);
    iceBag = addSprite(*iceBagLayer, "KVTJ_ibag01kvx.png", iceBagPlace, design(), u);
    iceBag->setAnchor(bagStandsOnItsBottom);
    for (std::size_t i = 0; i < iceCubes.size(); ++i) {
        iceCubes[i] = addSprite(*iceBagLayer, "KVTJ_iice_usekvx.png", iceCubeWait, design(), u, iceCubeOrder);
        iceCubes[i]->setVisible(false);
    }
    for (std::size_t i = 0; i < iceSpots.size(); ++i) {
        iceSpots[i] = u.at(cubePlacesInBag[i].x, cubePlacesInBag[i].y);
        iceCubes[i]->setPosition(iceSpots[i]);
    }
    for (std::size_t i = 0; i < traySpots.size(); ++i)
        traySpots[i] = u.at(cubePlacesOnTray[i].x, cubePlacesOnTray[i].y);
    ringThumb = addSprite(*iceBagLayer, "KVTJ_iRing_thumbkvx.png", ringThumbPlace, design(), u);
}

void Hand_Surgery::buildChoosers() {
    const DesignUnits& u = units;
    auto chooser = [&](engine::Sprite** backdrop, engine::Sprite*& panel, Sprites10& designs) {
        if (backdrop) {
            *backdrop = addSprite(*this, "back_screenkvx.png", screenMiddle, design(), u);
            (*backdrop)->setVisible(false);
        }
        panel = addSprite(*this, "Poppokvxkvx.png", screenMiddle, design(), u);
        panel->setScale(0);
        for (int k = 1; k <= 10; ++k)
            designs[k - 1] = addSprite(*this, numbered("0%dkvxkvx.png", k), {}, design(), u);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            designs[i]->setScale(0);
            designs[i]->setPosition(u.at(patternXs[i % 5], i < 5 ? upperRowY : lowerRowY));
        }
    };
    chooser(&frontChooserBackdrop, frontChooserPanel, frontChooserDesigns);
    chooser(&backChooserBackdrop, backChooserPanel, backChooserDesigns);
    // The stone wound's chooser shows the front chooser's backdrop.
    chooser(nullptr, woundChooserPanel, woundChooserDesigns);
}

void Hand_Surgery::buildStoneAndLaserPopups() {
    const DesignUnits& u = units;
    stoneLayer = addClosedLayer(*this, 0);
    stonePopupBg = addSprite(*stoneLayer, "Stone_Pop_BGkvxkvx.png", screenMiddle, design(), u);
    stonePopupStone = addSprite(*stoneLayer, "Stone_Pop_Stonekvxkvx.png", popupStonePlace, design(), u);

    laserLayer = addClosedLayer(*this, 0);
    laserPopupBg = addSprite(*laserLayer, "Leser_R_Pop_BGkvxkvx.png", screenMiddle, design(), u);
    laserPopupBg2 = addSprite(*laserLayer, "Leser_R_Pop_BG_01kvxkvx.png", screenMiddle, design(), u);
    for (int k = 1; k <= 3; ++k)
        blueGerms[k - 1] = addSprite(*laserLayer, numbered("Blue_0%dkvxkvx.png", k), {}, design(), u);
    for (int k = 1; k <= 3; ++k)
        blueGermsB[k - 1] = addSprite(*laserLayer, numbered("Blue_000%dkvxkvx.png", k), {}, design(), u);
    for (std::size_t i = 0; i < blueGermPlaces.size(); ++i) {
        for (engine::Sprite* germ : {blueGerms[i], blueGermsB[i]})
            germ->setPosition(u.at(blueGermPlaces[i].x, blueGermPlaces[i].y));
        blueGerms[i]->setOpacity(0);
    }
    for (const auto& child : laserLayer->children()) child->setGlobalZOrder(popupGlobalOrder);
}

void Hand_Surgery::buildTapeChooserAndClock() {
    const DesignUnits& u = units;
    tapeChooserPanel = addSprite(*this, "Poppopkvxkvx.png", screenMiddle, design(), u);
    tapeChooserPanel->setScale(0);
    tapeChooserPanel->setGlobalZOrder(popupGlobalOrder);
    for (int k = 1; k <= 5; ++k)
        tapeDesigns[k - 1] = addSprite(*this, numbered("F_T_0%dkvxkvx.png", k), {}, design(), u);
    for (std::size_t i = 0; i < tapeDesigns.size(); ++i) {
        tapeDesigns[i]->setPosition(u.at(tapeXs[i], tapeRowY));
        tapeDesigns[i]->setScale(0);
        tapeDesigns[i]->setGlobalZOrder(popupGlobalOrder);
    }
    clock.build(*this, clockLayout, u, clockOrder);
}

}  // namespace game
