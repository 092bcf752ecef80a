// The treatment's set-up: every node the twelve stages will use, built in creation order with its
// picture, place, scale and first state. Stage tools wait 500 or 1000 points off screen; pop-up
// views wait closed at (1200, 0).

#include <string>

#include "scenes/common/panel_stage.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using flu::below1000;
using flu::below500;
using flu::right1000;

constexpr engine::Vec2 popupRest{1200, 0};
constexpr engine::Vec2 screenMiddle{384, 512};

engine::ParticleSystem* addDust(engine::Node& parent, const DesignUnits& u) {
    auto* dust = parent.addChild(engine::make<engine::ParticleSystem>("greenDust.plist"));
    place(*dust, {{650.4f, 320.9f}}, u);
    applyScale(*dust, design(), u);
    dust->setDuration(-1);
    dust->setVisible(false);
    return dust;
}

engine::Layer* addPopup(engine::Node& parent) {
    auto* view = parent.addChild(engine::make<engine::Layer>());
    view->setPosition(popupRest);
    view->setScale(0);
    return view;
}

// A picture that fills a pop-up, from its middle, and waits with it: a backdrop or a close-up.
engine::Sprite* addPopupArt(engine::Node& view, const char* picture, const DesignUnits& u) {
    auto* art = addSprite(view, picture, {screenMiddle}, design(), u);
    art->setOpacity(flu::NotYet);
    return art;
}

// A ring that waits hidden, pulsing, for its stage.
engine::Sprite* addRing(engine::Node& parent, engine::Vec2 at, float k, int opacity, bool shown,
                        const DesignUnits& u, float a = 0.5f, float b = 0.6f) {
    auto* ring = addSprite(parent, "Round.png", {at}, design(k), u);
    ring->setOpacity(opacity);
    ring->setVisible(shown);
    ring->run(pulse(a, b));
    return ring;
}

}  // namespace

void FlueCareVIew::buildPatient() {
    const DesignUnits& u = units;
    pillow = addSprite(*this, "flue_pilow.png", {{369.6f, 531.8f}}, design(), u);
    patient = addChild(engine::make<engine::Skeleton>("Boy.json", "Boy.atlas", u.scale()));
    patient->setPosition(at(*this, {357.6f, 208.2f}));
    patient->setTimeScale(0.2f);
    patient->setOpacity(flu::Done);
    patientMood("Sad");
    bodyArt = addSprite(*this, "flue_kid_body.png", {{374.4f, 430.0f}}, design(), u);
    bodyArt->setVisible(false);
    eyeTapTarget = addSprite(*this, "flue_lens.png", {{339.6f, 751.8f}}, design(), u);
    eyeTapTarget->setVisible(false);
    eyeTapTarget->setOpacity(flu::NotYet);
    noseTapTarget = addSprite(*this, "flue_red_nose.png", {{339.6f, 728.3f}}, design(), u);
    noseTapTarget->setVisible(false);
    noseTapTarget->setOpacity(flu::NotYet);
    eyebrowArt = addSprite(*this, "flue_kid_eyebrow.png", {{373.2f, 417.4f}}, design(), u);
    eyebrowArt->setVisible(false);
    dripBottle = addSprite(*this, "flue_glucose_bottle_bg.png", {{678.0f, 749.1f}}, design(), u);
    dripBottle->setVisible(false);
    lipsArt = addSprite(*this, "flue_sad_lips.png", {{378.0f, 422.8f}}, design(), u);
    lipsArt->setVisible(false);
    hairArt = addSprite(*this, "flue_kids_Hair.png", {{340.8f, 853.6f}}, design(), u);
    hairArt->setVisible(false);
    blanket = addSprite(*this, "flue_chadar.png", {{386.4f, 512.9f}}, perAxis(), u);
    blanket->setOpacity(flu::NotYet);
}

void FlueCareVIew::buildEarlyTools() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "flue_panel.png", {{378.0f, 167.7f}, below1000}, design(), u);
    maskThumb = addSprite(*this, "flue_panel_mask.png", {{376.8f, 82.0f}, below1000}, design(), u);
    wornMask = addSprite(*this, "flue_use_mask.png", {{344.4f, 697.7f}}, design(), u);
    wornMask->setVisible(false);
    thermometerThumb =
        addSprite(*this, "flue_thermomiter_panel.png", {{376.8f, 82.0f}, below1000}, design(), u);
    thermometerInUse =
        addSprite(*this, "flue_thermomiter_use.png", {{376.8f, 82.0f}, below1000}, design(), u);
    thermometerInUse->setVisible(false);
    thermometerReading = addSprite(*thermometerInUse, "flue_miter.png", {{87.6f, 147.8f}}, design(), u);
    thermometerReading->setOpacity(0);
    thermometerGlow = addSprite(*this, "flue_thermomiter_light.png", {{339.6f, 813.1f}}, design(), u);
    thermometerGlow->setOpacity(0);
}

void FlueCareVIew::buildMixingPopup() {
    mixingPopup = addPopup(*this);
    engine::Layer& v = *mixingPopup;
    buildMixingShelves(v);
    buildMixingBowl(v);
    buildMixingBottles(v);
}

// The dimmed room, the two shelves, the strip below and the recipe along the top.
void FlueCareVIew::buildMixingShelves(engine::Layer& v) {
    const DesignUnits& u = units;
    mixingBackdrop = addPopupArt(v, "black_bg.png", u);
    upperShelf = addSprite(v, "flue_panelWood.png", {{386.4f, 704.0f}, {0, -100}}, design(), u);
    upperShelf->setOpacity(flu::NotYet);
    lowerShelf = addSprite(v, "flue_panelWood.png", {{390.0f, 496.7f}, {0, -80}}, design(), u);
    lowerShelf->setOpacity(flu::NotYet);
    mixingStrip = addSprite(v, "flue_down_panel.png", {{388.8f, 38.8f}}, design(), u);
    constexpr std::array<engine::Vec2, 3> plusSigns{{{208.8f, 906.8f}, {392.4f, 906.8f}, {566.4f, 907.7f}}};
    for (std::size_t k = 0; k < plusSigns.size(); ++k) {
        recipePlusSigns[k] = addSprite(v, "flue_plus.png", {plusSigns[k], {0, -50}}, design(), u);
        recipePlusSigns[k]->setOpacity(flu::NotYet);
    }
    constexpr std::array<engine::Vec2, 4> recipes{
        {{660.0f, 907.7f}, {475.2f, 912.2f}, {303.6f, 913.1f}, {118.8f, 911.3f}}};
    for (int n = 1; n <= 4; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_panel_liquid_0%d.png", n);
        recipeLiquids[k] = addSprite(v, picture, {recipes[k], {0, -50}}, design(), u);
        recipeLiquids[k]->setOpacity(flu::NotYet);
    }
}

// The bowl's back, the four pours above it and the four fills inside it.
void FlueCareVIew::buildMixingBowl(engine::Layer& v) {
    const DesignUnits& u = units;
    bowlBack = addSprite(v, "flue_bowl_back.png", {{367.2f, 128.9f}}, design(), u);
    constexpr std::array<const char*, 4> pours{"LiquiedYelloq_1.plist", "LiquiedSky.plist",
                                               "LiquiedPink.plist", "LiquiedPurple.plist"};
    for (std::size_t k = 0; k < pours.size(); ++k) {
        liquidPours[k] = v.addChild(engine::make<engine::ParticleSystem>(pours[k]));
        place(*liquidPours[k], {{385.2f, 228.1f}}, u);
        applyScale(*liquidPours[k], design(), u);
        liquidPours[k]->setDuration(-1);
        liquidPours[k]->setVisible(false);
    }
    constexpr std::array<engine::Vec2, 4> fills{
        {{260.4f, 49.6f}, {260.4f, 46.0f}, {261.6f, 48.7f}, {261.6f, 57.7f}}};
    for (int n = 1; n <= 4; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("liquid_bowl_0%d.png", n);
        bowlFills[k] = v.addChild(engine::make<engine::ProgressBar>(picture));
        place(*bowlFills[k], {fills[k]}, u);
        // A vertical bar that fills from its bottom edge.
        bowlFills[k]->setBarChangeRate({0, 1});
        bowlFills[k]->setMidpoint({1, 0});
        bowlFills[k]->setAnchor({0.1f, 0});
        bowlFills[k]->setPercentage(0);
    }
}

// The dropper, the ten bottles on the shelves, and the bowl's rim in front of all.
void FlueCareVIew::buildMixingBottles(engine::Layer& v) {
    const DesignUnits& u = units;
    dropperLiquid = addSprite(v, "tube_liquid.png", {{368.4f, 108.2f}}, perAxis(1, 0), u);
    dropperLiquid->setAnchor({0.5f, 0});
    mixingDropper = addSprite(v, "tube_01.png", {{649.2f, 82.0f}}, design(), u);
    mixingDropper->setOpacity(flu::MixingWaits);
    mixingDropper->setRotation(90);
    for (int n = 1; n <= 10; ++n) {
        const int k = n - 1;
        const bool upper = k < 5;
        constexpr std::array<float, 5> upperX{110.4f, 250.8f, 385.2f, 514.8f, 637.2f};
        constexpr std::array<float, 5> lowerX{116.4f, 248.4f, 376.8f, 513.6f, 638.4f};
        const engine::Vec2 spot{upper ? upperX[k] : lowerX[k - 5], upper ? 684.2f : 492.2f};
        bottles[k] = addSprite(v, numbered("liquid_bottle_%d.png", n), {spot}, design(), u);
        bottles[k]->setOpacity(flu::NotYet);
    }
    bowlFront = addSprite(v, "flue_bowl_top.png", {{367.2f, 128.9f}}, design(), u);
}

void FlueCareVIew::buildMouthPopup() {
    buildNoseDropper();
    mouthPopup = addPopup(*this);
    buildMouthInside(*mouthPopup);
    buildLaserAndMouthTool();
}

// The nose drops: the liquid in the tube, the drop and the dropper, in the room below the pop-up.
void FlueCareVIew::buildNoseDropper() {
    const DesignUnits& u = units;
    noseLiquidArt = addSprite(*this, "tube_liquid.png", {{345.6f, 716.6f}}, perAxis(), u);
    noseLiquidArt->setOpacity(0);
    noseLiquidArt->setAnchor({0.5f, 0});
    noseDrop = addSprite(*this, "flue_drop.png", {{344.4f, 744.6f}}, design(0.4f), u);
    noseDrop->setVisible(false);
    dropper = addSprite(*this, "tube_01.png", {{369.6f, 109.1f}, below1000}, design(), u);
    dropper->setRotation(90);
}

// Inside the mouth: the germs, the masses and laser marks with their rings, the tongue and the germ killer.
void FlueCareVIew::buildMouthInside(engine::Layer& v) {
    const DesignUnits& u = units;
    mouthBackdrop = addPopupArt(v, "flue_mouth_inside_bg.png", u);
    germs = v.addChild(engine::make<engine::Skeleton>("germs.json", "germs.atlas", u.scale()));
    germs->setPosition(at(*this, {386.4f, 34.3f}));
    germs->setTimeScale(0.3f);
    germs->setOpacity(flu::Placed);
    germs->setAnimation(0, "animation", true);
    constexpr auto& masses = flu::mouthMassPlaces;
    for (int n = 1; n <= 6; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_mouth_inside_mass_0%d.png", n);
        mouthMasses[k] = addSprite(v, picture, {masses[k]}, design(), u);
        mouthMasses[k]->setOpacity(flu::NotYet);
        mouthMassRings[k] = addRing(v, masses[k], 0.5f, flu::NotYet, false, u);
    }
    // Mark 4 sits 30 left of where its ring will be placed.
    std::array<engine::Vec2, 4> marks = flu::laserRingPlaces;
    marks[3].x -= flu::fourthMarkAside;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        laserMarks[k] = addSprite(v, "flue_leasar_mark.png", {marks[k]}, design(), u);
        laserMarks[k]->setOpacity(flu::NotYet);
        laserMarkRings[k] = addRing(v, marks[k], 0.5f, flu::NotYet, false, u);
    }
    tongue = addSprite(v, "flue_mouth_inside_tong.png", {{376.8f, 941.1f}}, design(), u);
    tongue->setOpacity(flu::NotYet);
    germKiller = addSprite(v, "flue_germs_killer.png", {{366.0f, 915.8f}}, design(), u);
    germKiller->setOpacity(flu::NotYet);
    germKiller->run(pulse(0.97f, 1, 0.4s));
    germKillerEye = addSprite(*germKiller, "flue_germs_killer_eye.png", {{94.8f, 93.7f}}, design(), u);
    germKillerEye->setOpacity(flu::NotYet);
    germKillerMouth = addSprite(*germKiller, "flue_germs_killer_mouth.png", {{82.8f, 63.1f}}, design(), u);
    germKillerMouth->setOpacity(flu::NotYet);
}

// The laser with its beam, the mouth's dust and the mouth cleaning tool, above the pop-up.
void FlueCareVIew::buildLaserAndMouthTool() {
    const DesignUnits& u = units;
    laser = addSprite(*this, "Leser.png", {{712.8f, 70.3f}, below500}, design(0.9f), u);
    laser->setAnchor({0.3f * u.fx, 0.8f * u.fy});
    laserBeam = addSprite(*laser, "lesar_.png", {{-85, 940}}, design(), u);
    laserBeamGlow = addSprite(*laser, "lesar_01.png", {{-180, 965}}, design(), u);
    for (engine::Sprite* beam : {laserBeam, laserBeamGlow}) {
        beam->setOpacity(0);
        beam->setVisible(false);
        beam->run(flu::blink());
    }
    mouthDust = addDust(*this, u);
    mouthCleaningTool =
        addSprite(*this, "flue_nose_clean_tool.png", {{657.6f, 147.8f}, below500}, design(0.9f), u);
    mouthCleaningTool->setRotation(-30);
}

void FlueCareVIew::buildMiddleTools() {
    const DesignUnits& u = units;
    glucosePopup = addPopup(*this);
    glucoseBackdrop = addPopupArt(*glucosePopup, "black_bg.png", u);
    glucoseBottle = addPopupArt(*glucosePopup, "flue_glucose_bottle.png", u);
    dripNeedle = addSprite(*this, "injection_use_04.png", {{580.8f, 220.8f}, right1000}, design(), u);

    nosePopup = addPopup(*this);
    engine::Layer& v = *nosePopup;
    noseBackdrop = addPopupArt(v, "black_bg.png", u);
    noseArt = addPopupArt(v, "flue_nose_popup.png", u);
    constexpr std::array<engine::Vec2, 3> masses{{{338.4f, 516.5f}, {457.2f, 619.3f}, {466.8f, 520.1f}}};
    for (int n = 1; n <= 3; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_nose_mass_0%d.png", n);
        noseMasses[k] = addSprite(v, picture, {masses[k]}, design(), u);
        noseMasses[k]->setOpacity(flu::NotYet);
        noseMassRings[k] = addRing(v, masses[k], 0.5f, flu::NotYet, true, u);
    }
    nosePanel = addSprite(*this, "flue_panel.png", {{378.0f, 167.7f}, below1000}, design(), u);
    noseCleaningThumb =
        addSprite(*this, "flue_nose_clean_tool_panel.png", {{381.6f, 82.9f}, below1000}, design(), u);
    noseDust = addDust(*this, u);
    noseCleaningTool =
        addSprite(*this, "flue_nose_clean_tool.png", {{381.6f, 82.9f}, below1000}, design(), u);
    noseCleaningTool->setRotation(-30);
    noseCleaningTool->setVisible(false);
}

void FlueCareVIew::buildHandPopup() {
    const DesignUnits& u = units;
    handPopup = addPopup(*this);
    engine::Layer& v = *handPopup;
    handBackdrop = addPopupArt(v, "black_bg.png", u);
    handPopupFrame = addPopupArt(v, "flue_hadn_popup.png", u);
    handArt = addPopupArt(v, "flue_Hand.png", u);
    // The ring is the scene's own, drawn over the whole hand pop-up, its microscope too.
    handRing = addRing(*this, {370.8f, 609.4f}, 1, flu::Available, false, u, 1.1f, 1);
}

void FlueCareVIew::buildLateTools() {
    const DesignUnits& u = units;
    scissorCottonThumb =
        addSprite(*this, "flue_scissor_cotton_panel.png", {{381.6f, 82.9f}, below1000}, design(), u);
    scissorCottonTool =
        addSprite(*this, "flue_scissor_cotton_use.png", {{381.6f, 82.9f}, below1000}, design(), u);
    scissorCottonTool->setVisible(false);
    syringe = addSprite(*this, "injection_use_01.png", {{393.6f, 115.4f}, below1000}, design(), u);
    // The microscope is built now but belongs to the hand pop-up, where the blood sample goes.
    engine::Layer& hand = *handPopup;
    microscopeStrip = addSprite(hand, "flue_down_panel-copy.png", {{388.8f, 48.7f}, below1000}, plain(0), u);
    microscopePanel = addSprite(hand, "flue_microscop_pnale.png", {{391.2f, 287.5f}, below1000}, plain(0), u);
    microscopeSlide = addSprite(hand, "flue_microscop_blood.png", {{345.6f, 222.6f}}, plain(0), u);
    bloodTestSyringe = addSprite(*this, "injection_use_04.png", {{648.0f, 672.5f}, right1000}, design(), u);
}

void FlueCareVIew::buildBloodAndEyePopups() {
    const DesignUnits& u = units;
    bloodTestPopup = addPopup(*this);
    bloodTestBackdrop = addPopupArt(*bloodTestPopup, "flue_blood_test_bg.png", u);
    constexpr std::array<engine::Vec2, 8> bloodSpots{{{104.4f, 155.9f},
                                                      {361.2f, 279.4f},
                                                      {110.4f, 790.0f},
                                                      {664.8f, 900.5f},
                                                      {116.4f, 574.2f},
                                                      {681.6f, 504.8f},
                                                      {663.6f, 127.1f},
                                                      {423.6f, 719.3f}}};
    for (int n = 1; n <= 8; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_blood_test_germs_0%d.png", n);
        bloodGerms[k] = addSprite(*bloodTestPopup, picture, {bloodSpots[k]}, design(), u);
        bloodGerms[k]->setOpacity(flu::NotYet);
        bloodGerms[k]->run(pulse(1.1f, 1));
    }
    magnifier = addSprite(*bloodTestPopup, "flue_blood_black_Screen.png", {{428.4f, 714.8f}}, design(), u);
    magnifier->setOpacity(flu::MagnifierWaits);

    eyePopup = addPopup(*this);
    engine::Layer& v = *eyePopup;
    eyeBackdrop = addPopupArt(v, "black_bg.png", u);
    eyeArt = addPopupArt(v, "flue_eyepopup.png", u);
    constexpr std::array<engine::Vec2, 3> dust{{{123.6f, 392.1f}, {246.0f, 402.9f}, {505.2f, 521.0f}}};
    for (int n = 1; n <= 3; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_eyedust_0%d.png", n);
        eyeDust[k] = addSprite(v, picture, {dust[k]}, design(), u);
        eyeDust[k]->setVisible(false);
        eyeDustRings[k] = addRing(v, dust[k], 0.5f, flu::NotYet, false, u);
    }

    eyePanel = addSprite(*this, "flue_panel.png", {{378.0f, 111.7f}, below1000}, design(), u);
    constexpr std::array<engine::Vec2, 2> eyes{{{181.2f, 472.3f}, {573.6f, 467.8f}}};
    for (std::size_t k = 0; k < eyes.size(); ++k) {
        eyeRings[k] = addRing(*this, eyes[k], 1, flu::NotYet, false, u);
        eyeDrops[k] = addSprite(*this, "flue_drop.png", {eyes[k]}, design(), u);
        eyeDrops[k]->setOpacity(flu::NotYet);
        eyeDrops[k]->setVisible(false);
    }
    eyeDropBottle = addSprite(*this, "flue_eyedrop.png", {{392.4f, 144.2f}, below1000}, design(), u);
    eyeDustParticle = addDust(*this, u);
    eyeCleanStick =
        addSprite(*this, "flue_eyeclean_stick_panel.png", {{378.0f, 79.3f}, below1000}, design(0.9f), u);
    eyeCleanStick->setRotation(-30);
}

void FlueCareVIew::buildZonesAndButtons() {
    const DesignUnits& u = units;
    tipProbe = addSprite(*this, "CloseSelected.png", {{600.0f, 184.8f}}, design(), u);
    tipProbe->setVisible(false);
    // The drop zone starts on the face, then waits parked until a stage moves it.
    dropZone = addSprite(*this, "CloseSelected.png", {{344.4f, 697.7f}}, design(2), u);
    place(*dropZone, {{-1200, 439.1f}}, u);
    dropZone->setVisible(false);
    handZone = addSprite(*this, "CloseSelected.png", {{459.6f, 394.8f}}, design(2), u);
    handZone->setVisible(false);
    handZone->setOpacity(flu::NotYet);
    magnifierZone = addSprite(*this, "CloseSelected.png", {{428.4f, 714.8f}}, design(), u);
    magnifierZone->setVisible(false);
    const panel::HintHands hands = panel::addHintHands(*this, u);
    hintHand = hands.hand;
    tapHintHand = hands.tapHand;

    progressFrame = addSprite(*this, "back.png", {{698.4f, 511.1f}, right1000}, design(), u);
    progressFill = progressFrame->addChild(engine::make<engine::ProgressBar>("top.png"), 2);
    progressFill->setPosition(at(*this, {37.2f, 30.6f}));
    progressFill->setBarChangeRate({0, 1});
    progressFill->setMidpoint({1, 0});
    progressFill->setAnchor({0.1f, 0});
    progressFill->setPercentage(100);

    levelButton = addSprite(*this, "flue_level_button.png", {{62.4f, 964.5f}}, design(), u);
    moreGamesButton = addSprite(*this, "flue_Moregames.png", {{200000, 200000}}, design(), u);
    nextButton = addSprite(*this, "flue_next_button.png", {{1500, 477.7f}}, design(), u);
    nextButton->run(engine::forever(
        engine::sequence(engine::scaleTo(0.5s, 1.1f * u.scale()), engine::scaleTo(0.5s, u.scale()))));
}

}  // namespace game
