// The treatment's set-up: the order its nodes are built in, and the scene's own nodes. Each
// stretch builds its nodes in its own file, with their pictures, places, scales and first
// states; stage tools wait 500 or 1000 points off screen, pop-up views wait closed.

#include "scenes/common/panel_stage.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using flu::below1000;
using flu::right1000;

using flu::panelPlace;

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

// The treatment's node tree, built once in drawing order: the patient in bed and the tool panel,
// then each stretch's nodes, built by the stretch's own file beside their places (the order below
// is the order they are drawn in), and last the scene's drop zones, hint hands, progress bar and
// corner buttons.
void FlueCareVIew::buildStage() {
    buildPatient();
    toolPanel = addSprite(*this, "flue_panel.png", {panelPlace, below1000}, design(), units);
    buildMaskAndThermometer();
    buildMixingPopup();
    buildNoseDropper();
    buildMouthPopup();
    buildMouthMassesAndMarks();
    buildGermKiller();
    buildLaserAndMouthTool();
    buildGlucoseAndNose();
    buildHandPopup();
    buildCottonAndSyringe();
    buildMicroscope();
    buildBloodTestPopup();
    buildEyes();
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
    buildMagnifierZone();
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
    moreGamesButton = addSprite(*this, "flue_Moregames.png", {moreGamesFarthestAway}, design(), u);
    nextButton = addSprite(*this, "flue_next_button.png", {{1500, 477.7f}}, design(), u);
    nextButton->run(engine::forever(
        engine::sequence(engine::scaleTo(0.5s, 1.1f * u.scale()), engine::scaleTo(0.5s, u.scale()))));
}

}  // namespace game
