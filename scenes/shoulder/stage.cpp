// The shoulder surgery's node tree, built once at creation in drawing order. The shoulder, the
// tool panel, the tip probe, the progress frame, the hint hand and the corner buttons are the
// scene's own; every other node is a stretch's, built by the stretch's file with its places.

#include "scenes/common/build_kit.h"
#include "scenes/common/progress_bar.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"

namespace game {
namespace {

using engine::Vec2;
using shoulder::screenMiddle;

// The panel waits above the screen until it comes down with the first tool.
constexpr Vec2 panelWait{380.4f, -500};
constexpr Vec2 frameWait{-400, 521.0f};
constexpr Vec2 barInFrame{68.4f, 277.6f};

}  // namespace

void Shoulder_surgery::buildStage() {
    const DesignUnits& u = units;
    background = addSprite(*this, "shoulder_view_bg.png", screenMiddle, design(), u);
    bodyShadow = addSprite(*this, "body_shadow.png", screenMiddle, design(), u);
    body = addSprite(*this, "body_.png", screenMiddle, design(), u);
    // What lies on the skin, under every tool.
    buildGelCoat();
    buildOpenersAndLines();
    buildBloodSpots();
    buildRedPoints();
    buildStitchMarks();
    buildPlasterHalves();
    // The panel and the tools of the first stretches.
    toolPanel = addSprite(*this, "penal.png", panelWait, design(), u);
    buildHammer();
    // The probe that stands for the tip of whichever tool is in the hand.
    tipProbe = hidden(addSprite(*this, "dummy_dot.png", parked, design(), u));
    buildXray();
    progressFrame = addSprite(*this, "Progress_Bar_Up_Part.png", frameWait, design(), u);
    progressBar = progressFrame->addChild(makeRisingBar("Progress_Bar_Down_Part.png"));
    place(*progressBar, barInFrame, u);
    buildJoystickAndInjection();
    buildGelAndClock();
    buildIncisionTools();
    // The bone pop-up, over the shoulder.
    buildBonePopup();
    buildPlatesAndScrews();
    // The later tools, the stickers and the calendar, the scissors and the finale.
    buildCottonStitchCreamTools();
    buildPlasterStickersAndCalendar();
    buildScissors();
    buildInjectionRing();
    hintHand = hidden(addSprite(*this, "Hand_Indicator.png", screenMiddle, design(), u, shoulder::hintOrder));
    hint = HintHand(hintHand);
    buildCutHalves();
    buttons.build(*this, {}, u);
}

}  // namespace game
