// The last stretch: after the calendar the scissors cut the plaster open, then the finale (a
// sparkle over the whole screen, a cheer, the plaster halves and stickers falling away) brings
// the next button, which leads to the level-end screen.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;

// The blades' tip, from the finger; the scissors are drawn over the plaster.
constexpr Vec2 bladeTip{-90, 30};
constexpr float scissorsOrder = 3;
// The cut runs from the plaster's top left down along the shoulder.
constexpr Vec2 cutFrom{91.2f, 417.4f};
constexpr Vec2 cutTo{220.8f, 806.8f};
constexpr engine::Seconds cutting = 1.5s;
using shoulder::homeFlight;
constexpr engine::Seconds snip = 0.2s;
constexpr engine::Seconds cottonFlies = 1s;

constexpr Vec2 nextButtonPlace{67.2f, 718.4f};
using shoulder::screenMiddle;
constexpr float halfTurn = 50;
constexpr engine::Seconds turning = 0.5s;
constexpr float fallDepth = 1200;
using shoulder::departure;

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

constexpr Vec2 scissorsWait{367.2f, -300};
constexpr int cottonOrder = 9;
constexpr Vec2 cottonAtBlades{217, 175};
constexpr std::array cutHalfPlaces{Vec2{207.6f, 661.6f}, Vec2{496.8f, 708.5f}};
constexpr int cutHalfOrder = 900;

}  // namespace

void Shoulder_surgery::buildScissors() {
    const DesignUnits& u = units;
    scissorsPanel = addSprite(*this, "panal_scisser.png", {scissorsWait}, design(), u);
    scissorsInUse = hidden(addSprite(*this, "scissor_01.png", {scissorsWait}, design(), u));
    cottonParticles = scissorsInUse->addChild(
        engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), cottonOrder);
    cottonParticles->setPosition(cottonAtBlades);
    cottonParticles->setDuration(-1);
    cottonParticles->setStartColor({1, 1, 1, 1});
    cottonParticles->setEndColor({1, 1, 1, 1});
    // Shown only while the scissors cut.
    cottonParticles->setVisible(false);
}

void Shoulder_surgery::buildCutHalves() {
    for (int k = 1; k <= 2; ++k) {
        plasterCutHalves[k - 1] = hidden(addSprite(*this, numbered("final_plaster_cut_%d.png", k),
                                                   cutHalfPlaces[k - 1], design(), units, cutHalfOrder));
    }
}

shoulder::Rows shoulder::scissorsAndFinale(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    // No box to hit: any touch at this step takes the scissors.
    tool(r, S::ScissorsWaiting, {.thumb = s.scissorsPanel, .tool = s.scissorsInUse, .anywhere = true});
    arrival(r, S::Calendar, S::ScissorsWaiting,
            {arrivalSound(s, 0.3s), rise(s, *s.scissorsPanel, 0s, shoulder::panelSpot, true)});
    dragHint(r, S::ScissorsWaiting, {{402.0f, 49.6f}, {475.2f, 659.8f}});
    drag(r, S::ScissorsWaiting, &H::cutPlaster, steps::Walk::StopAtStep);
    end(r, S::PlasterCut, &H::levelFinale);
    return r;
}

bool Shoulder_surgery::cutPlaster(engine::Vec2 p) {
    scissorsInUse->setGlobalZOrder(scissorsOrder);
    if (!placeOnMark({.tool = std::span(&scissorsInUse, 1),
                      .mark = *plasterHalf1,
                      .tip = tipProbe,
                      .tipOffset = bladeTip,
                      .sound = "art_paper_scissors.mp3",
                      .soundLoops = true,
                      .markGoes = MarkGoes::Stays,
                      .code = &stepCode,
                      .placed = code(S::PlasterCut)},
                     p)) {
        return false;
    }
    cottonParticles->setVisible(true);
    cottonParticles->run(engine::sequence(engine::delay(cottonFlies), engine::hide()));
    scissorsInUse->run(engine::forever(engine::animate({"scissor_01.png", "scissor_02.png"}, snip)));
    // The snipping stops, the panel shows and the finale starts in one call: a stop of the
    // scissors' actions ahead of a separate call would cancel that call, and the level would
    // never end.
    strokeLine(std::span(&scissorsInUse, 1), nullptr,
               {.from = at(*this, cutFrom), .to = at(*this, cutTo), .along = cutting, .back = homeFlight},
               savedPosition, [this] {
                   scissorsInUse->stopAllActions();
                   stopSoundsNow();
                   scissorsPanel->setVisible(true);
                   toolCompleted(0);
               });
    return true;
}

void Shoulder_surgery::levelFinale() {
    buttons.next->setPosition(at(*this, nextButtonPlace));
    stepCode = code(S::Finished);
    stopSoundsNow();
    play("magic_wand.mp3");
    setRandom_Soun();

    stepDoneBurst(at(*this, screenMiddle), "successSparkle_fullScreen.plist");
    stepBurst->setDuration(-1);

    stitchCreamLayer->setOpacity(0);
    play("last_cheer.mp3");
    plasterCutHalves[0]->setVisible(true);
    plasterCutHalves[0]->run(
        engine::together(engine::rotateTo(turning, -halfTurn), engine::moveBy(0.8s, {0, -fallDepth})));
    plasterCutHalves[1]->setVisible(true);
    plasterCutHalves[1]->run(
        engine::together(engine::rotateTo(turning, halfTurn), engine::moveBy(1.0s, {0, -fallDepth})));
    for (engine::ProgressBar* half : {plasterHalf1, plasterHalf2}) {
        half->run(engine::sequence(engine::hide(), shoulder::sinkAway(1000)));
    }
    stickerLayer->run(engine::moveBy(departure, {0, -5000}));
    scissorsPanel->setVisible(true);
    scissorsInUse->setVisible(false);
    scissorsPanel->run(engine::moveBy(departure, {0, -500}));
}

}  // namespace game
