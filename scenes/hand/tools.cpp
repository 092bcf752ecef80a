// The tool panel, a thumbnail for every tool, the tools in use that follow the finger, and the
// invisible probes and zones of the hit rules. Thumbnails wait 500 below the panel until their
// tool's arrival lifts them onto it.

#include <array>
#include <string>

#include "scenes/common/build_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 panelPlace{381.599f, 144.958f};
// Thumbnails and tools in use share one slot on the panel.
constexpr float slotX = 395.999f;
constexpr float onPanelY = 93.747f;
constexpr Vec2 thumbWait{slotX, onPanelY - panelRise};
constexpr Vec2 onPanel{slotX, onPanelY};
constexpr Vec2 handToolRest{384, 85.634f};  // cutter, plate, magnifier and laser
constexpr Vec2 gunRest{slotX, 93.944f};
constexpr Vec2 xrayMachineWait{384, -414.366f};
constexpr std::array<Vec2, 3> lensWaits{
    {{196.799f, -408.056f}, {391.199f, -408.056f}, {581.999f, -408.056f}}};
using hand::laserBeamRest;
constexpr Vec2 laserMuzzle{0.1f, 0.9f};
constexpr Vec2 scissorsCutPoint{0.75f, 0.75f};
constexpr float quarterTurn = 90;
constexpr float beamTurn = -90;

// The back of the hand's tools draw over the back view and its items.
constexpr int backToolOrder = 13;

struct Thumb {
    engine::Sprite* Hand_Surgery::*member;
    const char* picture;
    int z;
};
constexpr std::array<Thumb, 19> thumbs{{
    {&Hand_Surgery::scissorsThumb, "panal_scisserkvx.png", 0},
    {&Hand_Surgery::tweezersThumb, "Placker_Thumbkvx1kvx.png", 0},
    {&Hand_Surgery::tissueThumb, "tissue_thumbkvxkvx.png", 0},
    {&Hand_Surgery::creamTubeThumb, "Tube_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::creamCottonThumb, "Cotton_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::filledBagThumb, "KVTJ_iBag_usekvx.png", 0},
    {&Hand_Surgery::injectionThumb, "injection_panelkvx.png", 0},
    {&Hand_Surgery::cutterThumb, "Cutter_thumbkvxkvx.png", 0},
    {&Hand_Surgery::plateThumb, "Plate_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::magnifierThumb, "magnifying_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::laserThumb, "Leser_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::stapleGunThumb, "Gun_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::fingerTapeThumb, "F_Patto_Thumbkvxkvx.png", 0},
    {&Hand_Surgery::backTweezersThumb, "Placker_Thumbkvx1kvx.png", backToolOrder},
    {&Hand_Surgery::backTissueThumb, "tissue_thumbkvxkvx.png", backToolOrder},
    {&Hand_Surgery::backCreamTubeThumb, "Tube_Thumbkvxkvx.png", backToolOrder},
    {&Hand_Surgery::backMagnifierThumb, "magnifying_Thumbkvxkvx.png", backToolOrder},
    {&Hand_Surgery::dustTissueThumb, "tissue_thumbkvxkvx.png", backToolOrder},
    {&Hand_Surgery::extraPartsCutterThumb, "Extra_Parts_Cut_Thumbkvxkvx.png", backToolOrder},
}};

// Probes wait far right until their tool is in hand.
constexpr Vec2 tipWait{3131.605f, 559.200f};
constexpr Vec2 zoneWait{3266.399f, 537.239f};
constexpr Vec2 fingerToolTipWait{3422.399f, 821.183f};
constexpr Vec2 gunTipWait{3384, 512};
constexpr Vec2 tapeZoneWait{3393.599f, 524.620f};
constexpr float laserTipScale = 0.25f;
constexpr float gunTipScale = 0.5f;
constexpr float tapeZoneScale = 2;
constexpr Vec2 xrayGoal{422.399f, 821.183f};
constexpr Vec2 plateGoal{382.799f, 557.972f};
constexpr Vec2 tapeGoal{392.399f, 555.268f};
constexpr Vec2 screenMiddle{384, 512};
constexpr float tapZoneScale = 2;
constexpr Vec2 fingerTapPlace{392.399f, 558.873f};
constexpr Vec2 closingTapPlace{389.999f, 550.761f};
constexpr float germSpotScale = 0.5f;
constexpr std::array<Vec2, 3> germSpotPlaces{
    {{382.799f, 498.479f}, {393.599f, 524.620f}, {411.599f, 659.831f}}};
constexpr std::array<Vec2, 3> germSpot2Places{
    {{423.599f, 466.930f}, {447.599f, 487.662f}, {477.599f, 673.352f}}};

// A tool in use is made hidden; its pick-up shows it.
engine::Sprite* toolInUse(Hand_Surgery& s, const std::string& picture, Vec2 at, int z = 0) {
    engine::Sprite* sprite = addSprite(s, picture, at, design(), s.units, z);
    sprite->setVisible(false);
    return sprite;
}

// The front and the back of the hand each have their own tweezers and cotton ball.
void tweezersInUse(Hand_Surgery& s, Hand_Surgery::Sprites2& frames, int z) {
    for (int k = 1; k <= 2; ++k)
        frames[k - 1] = toolInUse(s, numbered("Placker_Thumbkvx0%dkvx.png", k), onPanel, z);
}

void cottonInUse(Hand_Surgery& s, Hand_Surgery::Sprites3& frames, int z) {
    // Frame 1 waits below the panel: it is the cotton's thumbnail too. The others fade in over it.
    for (int k = 1; k <= 3; ++k)
        frames[k - 1] = toolInUse(s, numbered("Cotton_00%dkvxkvx.png", k), k == 1 ? thumbWait : onPanel, z);
    for (engine::Sprite* frame : frames) frame->setVisible(true);
    frames[1]->setOpacity(0);
    frames[2]->setOpacity(0);
}

}  // namespace

void Hand_Surgery::buildToolPanel() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "panelkvx.png", panelPlace, design(), u);
    for (const Thumb& thumb : thumbs)
        this->*thumb.member = addSprite(*this, thumb.picture, thumbWait, design(), u, thumb.z);
    injectionThumb->setFlippedX(true);
    // A band-aid is its own thumbnail and its own tool in use.
    for (engine::Sprite*& bandAid : frontBandAids)
        bandAid = addSprite(*this, "01kvxkvx.png", thumbWait, design(), u);
    for (engine::Sprite*& bandAid : backBandAids)
        bandAid = addSprite(*this, "04kvxkvx.png", thumbWait, design(), u, backToolOrder);
}

void Hand_Surgery::buildToolsInUse() {
    buildCleaningToolsInUse();
    buildFingerToolsInUse();
    buildBackToolsInUse();
}

// The front's tools from the scissors to the syringe.
void Hand_Surgery::buildCleaningToolsInUse() {
    for (int k = 1; k <= 2; ++k)
        scissorsUse[k - 1] = toolInUse(*this, numbered("scissor_0%dkvx.png", k), onPanel);
    for (engine::Sprite* blade : scissorsUse) {
        blade->setRotation(quarterTurn);
        blade->setAnchor(scissorsCutPoint);
    }
    tweezersInUse(*this, tweezersUse, 0);
    tissueUse = toolInUse(*this, "tissue_yousekvxkvx.png", onPanel);
    cottonInUse(*this, cottonUse, 0);
    creamTubeUse = toolInUse(*this, "Tube_Usekvxkvx.png", onPanel);
    creamCottonUse = toolInUse(*this, "Cotton_001kvxkvx.png", onPanel);
    for (int k = 1; k <= 4; ++k)
        injectionUse[k - 1] = toolInUse(*this, numbered("injection_use_0%dkvx.png", k), onPanel);
    for (engine::Sprite* frame : injectionUse) frame->setFlippedX(true);
}

// The broken finger's tools, the close-up's magnifier, lenses and laser, and the finger's gun and tape.
void Hand_Surgery::buildFingerToolsInUse() {
    xrayMachine = toolInUse(*this, "x-ray_machinekvx.png", xrayMachineWait);
    xrayMachine->setVisible(true);
    cutterUse = toolInUse(*this, "Cutter_usekvxkvx.png", handToolRest);
    for (engine::Sprite*& part : fingerPartUse)
        part = toolInUse(*this, "S_Use_finger_2kvxkvx.png", thumbWait);
    fingerPartUse[0]->setFlippedX(true);
    plateUse = toolInUse(*this, "Plate_Usekvxkvx.png", handToolRest);
    magnifierUse = toolInUse(*this, "magnifying_Use_01kvxkvx.png", handToolRest);
    for (int k = 1; k <= 3; ++k)
        lensThumbs[k - 1] =
            toolInUse(*this, numbered("Magnifying_glass_thumb_%dkvxkvx.png", k), lensWaits[k - 1]);
    for (engine::Sprite* lens : lensThumbs) lens->setVisible(true);
    laserBeam = toolInUse(*this, "Leser_Linekvxkvx.png", laserBeamRest);
    laserBeam->setRotation(beamTurn);
    laserUse = toolInUse(*this, "Leser_Usekvxkvx.png", handToolRest);
    laserUse->setAnchor(laserMuzzle);
    for (int k = 1; k <= 2; ++k)
        stapleGunUse[k - 1] = toolInUse(*this, numbered("Gun_use%dkvxkvx.png", k), gunRest);
    for (engine::Sprite* frame : stapleGunUse) frame->setRotation(quarterTurn);
    fingerTapeUse = toolInUse(*this, "F_Patto_01kvxkvx.png", gunRest);
}

// The back of the hand's own set, drawn over the back view.
void Hand_Surgery::buildBackToolsInUse() {
    tweezersInUse(*this, backTweezersUse, backToolOrder);
    backTissueUse = toolInUse(*this, "tissue_yousekvxkvx.png", onPanel, backToolOrder);
    cottonInUse(*this, backCottonUse, backToolOrder);
    backCreamTubeUse = toolInUse(*this, "Tube_Usekvxkvx.png", onPanel, backToolOrder);
    backMagnifierUse = toolInUse(*this, "magnifying_Use_01kvxkvx.png", onPanel, backToolOrder);
    dustTissueUse = toolInUse(*this, "tissue_yousekvxkvx.png", onPanel, backToolOrder);
    extraPartsCutterUse = toolInUse(*this, "Extra_Parts_Cut_Usekvxkvx.png", onPanel, backToolOrder);
    // Frame 1 of the nail cutter is its thumbnail; frame 2, the shut cutter, shows only in hand.
    for (int k = 1; k <= 2; ++k)
        nailCutter[k - 1] = toolInUse(*this, numbered("Nail_Cuttar_%dkvxkvx.png", k),
                                      k == 1 ? thumbWait : onPanel, backToolOrder);
    nailCutter[0]->setVisible(true);
}

void Hand_Surgery::buildProbes() {
    const DesignUnits& u = units;
    auto probe = [&](float k, Vec2 at) {
        engine::Sprite* sprite = addSprite(*this, "Gen_efaultkvx.png", at, design(k), u);
        sprite->setVisible(false);
        return sprite;
    };
    scissorsTip = probe(1, tipWait);
    glassTweezersTip = probe(1, tipWait);
    stoneTweezersTip = probe(1, tipWait);
    tissueTip = probe(1, tipWait);
    cottonTip = probe(1, tipWait);
    creamTubeTip = probe(1, tipWait);
    creamCottonTip = probe(1, tipWait);
    injectionTip = probe(1, tipWait);
    stoneWoundCreamTip = probe(1, tipWait);
    xrayZone[1] = probe(1, zoneWait);
    cutterTip = probe(1, fingerToolTipWait);
    fingerPartTip = probe(1, fingerToolTipWait);
    plateZone[1] = probe(1, zoneWait);
    laserTip = probe(laserTipScale, screenMiddle);
    stapleGunTip = probe(gunTipScale, gunTipWait);
    fingerTapeZone[1] = probe(tapeZoneScale, tapeZoneWait);
    backGlassTweezersTip = probe(1, tipWait);
    backStoneTweezersTip = probe(1, tipWait);
    backTissueTip = probe(1, tipWait);
    backCottonTip = probe(1, tipWait);
    backCreamTubeTip = probe(1, tipWait);
    dustTissueTip = probe(1, tipWait);
    extraPartsCutterTip = probe(1, tipWait);
    nailCutterTip = probe(1, tipWait);

    xrayZone[0] = probe(1, xrayGoal);
    plateZone[0] = probe(1, plateGoal);
    fingerTapeZone[0] = probe(tapeZoneScale, tapeGoal);
    magnifierZone = probe(1, screenMiddle);
    for (engine::Sprite*& zone : lensZones) zone = probe(1, screenMiddle);
    tapZone68 = probe(tapZoneScale, fingerTapPlace);
    tapZone905 = probe(tapZoneScale, closingTapPlace);
    for (std::size_t i = 0; i < germSpots.size(); ++i) germSpots[i] = probe(germSpotScale, germSpotPlaces[i]);
    for (std::size_t i = 0; i < germSpots2.size(); ++i)
        germSpots2[i] = probe(germSpotScale, germSpot2Places[i]);
}

}  // namespace game
