// The back, third stretch: a tap on the opened back opens the bone pop-up, and the laser, turned
// towards whichever side of the bone it is on, burns away the four dots on the bone.

#include <array>
#include <utility>

#include "engine/director.h"
#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/markers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

constexpr float toolComesBy = -500;
// Where the laser rests once it has come in from the right.
constexpr Vec2 laserRest{667.2f, 112.7f};
constexpr Vec2 laserHintStart{692.4f, 138.8f};
constexpr Vec2 laserHintEnd{168.0f, 366.9f};

// The laser points left of the line x = 415 and right of it; 415 itself counts as the right,
// so that a finger resting there still moves the laser.
constexpr float laserTurnsAt = 415;
constexpr Vec2 leftAnchor{0.25f, 0.8f};
constexpr Vec2 rightAnchor{0.75f, 0.8f};
constexpr Vec2 beamLeft{-195, 90};
constexpr Vec2 beamRight{195, 90};
constexpr Vec2 tipLeft{-225, 90};
constexpr Vec2 tipRight{225, 90};
// The beam's picture is lit only from its muzzle end to just past the burn point (the hand's laser
// fires it that way), and lying turned a quarter it has that end on the right, as the laser facing
// left needs. Turned round, the laser mirrors its beam along the picture's length, so that the
// beam still runs from the nozzle to the burn point and no further.
void faceBeam(engine::Sprite& beam, bool right) { beam.setFlippedY(right); }
constexpr float burnStep = 3.92f;
constexpr std::array<Vec2, 4> dotPlaces{
    {{136.8f, 597.6f}, {136.8f, 393.0f}, {693.6f, 896.9f}, {687.6f, 497.6f}}};
constexpr float dotBurstScale = 0.25f;

constexpr Vec2 beamRest{470.4f, 200.1f};
constexpr float laserLeavesBy = 800;
constexpr Vec2 pluckerHintStart{414.0f, 58.6f};
constexpr Vec2 pluckerHintEnd{319.2f, 623.8f};

// The laser let go: it faces left again and its beam goes back beside it, on a way home that a
// quick pick-up cuts short as it does the laser's.
void laserLetGo(Back_Surgery& s) {
    s.laserTool->setFlippedX(false);
    s.laserTool->setAnchor(leftAnchor);
    faceBeam(*s.laserLine, false);
    s.laserLine->setVisible(false);
    s.returns.track(*s.laserLine, s.laserLine->run(flyHome(at(s, beamRest))));
}

void laserPicked(Back_Surgery& s) { s.laserLine->setVisible(true); }

// Every dot the probe meets is burnt a little, and the bar gains a burn; each bursts where it
// lies in the pop-up, on the layer at the same place.
constexpr std::array<Cleared, 4> dotBursts{
    {{0, dotPlaces[0]}, {1, dotPlaces[1]}, {2, dotPlaces[2]}, {3, dotPlaces[3]}}};

RubJob burnJob(Back_Surgery& s) {
    return {.tip = *s.laserProbe,
            .items = s.laserDots,
            .step = wipeClean(burnStep),
            .bar = *s.laserBar,
            .loop = s.laserLoop,
            .pointers = s.dotPointers,
            .cleared = dotBursts,
            .burstScale = dotBurstScale,
            .endParksAt = at(s, parked)};
}

}  // namespace

back::Rows back::laser(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    // The laser and its beam come in from the right as the bone pop-up opens.
    const engine::Action comes = engine::sequence(
        engine::delay(1s), engine::moveBy(1s, {toolComesBy * s.units.fx, 0}).eased(engine::Ease::BackOut));
    steps::ArrivalRow laser{
        .waiting = code(BackStep::Laser),
        .cues = {{s.laserTool, comes}, {s.laserLine, comes}, {s.progressFrame, barIn(1s)}},
        .hintAt = 2s,
        .dueAt = 2.1s,
        .then = [&s] { s.scheduleTimer("ToolBack_Sound", 1s); }};
    for (engine::Sprite* pointer : s.dotPointers) laser.cues.push_back({pointer, showAfter(2s)});
    r.arrivals.push_back(std::move(laser));
    steps::dragHint(r, BackStep::Laser, {laserHintStart, laserHintEnd});
    // The panel rises again with the plucker on it.
    const engine::Action rise = riseOntoPanel(2s, s.units.fy);
    r.arrivals.push_back(
        {.waiting = code(BackStep::PluckerFirst),
         .cues = {{s.toolPanel, rise}, {s.pluckerThumb, rise}, {s.fragmentRings[0], showAfter(3s)}},
         .hintAt = 3s,
         .dueAt = 3.1s,
         .then = [&s] { toolChangeSounds(s, 1s, 2s); }});
    steps::dragHint(r, BackStep::PluckerFirst, {pluckerHintStart, pluckerHintEnd});
    tap(r, BackStep::BonePopupTap, &B::openBonePopup);
    r.pickUps.push_back({.waiting = code(BackStep::Laser),
                         .inHand = inHand(BackStep::Laser),
                         .tool = {.touched = s.laserTool,
                                  .frames = {s.laserTool, s.laserLine},
                                  .loop = &B::laserLoop,
                                  .loopFile = "Electric.mp3",
                                  .loopBeforeClick = false},
                         .then = laserPicked});
    r.flyBacks.push_back({.inHand = inHand(BackStep::Laser),
                          .waiting = code(BackStep::Laser),
                          .frames = {s.laserTool},
                          .hidesAtHome = false,
                          .loop = &B::laserLoop,
                          .also = laserLetGo,
                          .homeAt = at(s, laserRest)});
    drag(r, BackStep::Laser, &B::aimLaser);
    everyMove(r, &B::checkDots);
    return r;
}

bool Back_Surgery::openBonePopup(Vec2 p) {
    if (!openedBack->boundingBox().contains(p)) return false;
    stepCode = code(BackStep::BonePopupOpening);
    hint.stop();
    bonePopup->run(engine::scaleTo(1s, 1));
    play("button_touch123.mp3");
    play("tool_aayu.mp3");
    arrive(BackStep::Laser);
    return true;
}

bool Back_Surgery::aimLaser(Vec2 p) {
    const float turnsAt = laserTurnsAt * units.fx;
    if (laserTool->position().x < turnsAt) {
        laserTool->setPosition(p);
        laserTool->setFlippedX(false);
        laserTool->setAnchor(leftAnchor);
        laserLine->setPosition(p + units.at(beamLeft.x, beamLeft.y));
        faceBeam(*laserLine, false);
        laserProbe->setPosition(p + units.at(tipLeft.x, tipLeft.y));
    }
    if (laserTool->position().x >= turnsAt) {
        laserTool->setPosition(p);
        laserTool->setFlippedX(true);
        laserTool->setAnchor(rightAnchor);
        laserLine->setPosition(p + units.at(beamRight.x, beamRight.y));
        faceBeam(*laserLine, true);
        laserProbe->setPosition(p + units.at(tipRight.x, tipRight.y));
    }
    rubWhereItIs(burnJob(*this));
    return false;
}

bool Back_Surgery::checkDots(Vec2) {
    const RubJob job = burnJob(*this);
    if (!back::checkRubbed(*this, job)) return false;
    hidePointers(job);
    stepCode = code(BackStep::LaserDone);
    endRub(job);
    laserTool->setFlippedX(false);
    laserTool->setAnchor(leftAnchor);
    faceBeam(*laserLine, false);
    laserTool->run(
        engine::sequence(flyHome(at(*this, laserRest), 1s),
                         engine::moveBy(1s, {laserLeavesBy * units.fx, 0}).eased(engine::Ease::BackIn)));
    laserLine->setVisible(false);
    laserLine->run(
        engine::sequence(flyHome(at(*this, beamRest), 1s),
                         engine::moveBy(1s, {-toolComesBy * units.fx, 0}).eased(engine::Ease::BackIn)));
    progressFrame->run(barOut());
    laserBar->run(barOut());
    arrive(BackStep::PluckerFirst);
    return false;
}

}  // namespace game
