// The step machine: touch began, moved and ended, and `toolCompleted`, each a short dispatch over
// a table from the step code to the handler of one stretch. A stretch adds its rows here.

#include <array>
#include <vector>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/tool_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/step_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using S = ShoulderStep;

// --- touch began: the pick-ups and taps of the waiting values --------------------------------

// Most rows wait for their step; a few (the stickers and their done button) test their own
// state at any step.
enum class When { AtStep, AnyStep };

struct PickRow {
    S waiting;
    bool (Shoulder_surgery::*pick)(engine::Vec2);
    When when = When::AtStep;
};
constexpr std::array pickRows{
    // The examination.
    PickRow{S::HammerWaiting, &Shoulder_surgery::pickHammer},
    PickRow{S::XrayWaiting, &Shoulder_surgery::pickXray},
    PickRow{S::InjectionWaiting, &Shoulder_surgery::pickInjection},
    // The middle stretch: gel, marker, cutter, openers and wound taps, bone pop-up, plates, driver.
    PickRow{S::GelWaiting, &Shoulder_surgery::pickGel},
    PickRow{S::MarkerWaiting, &Shoulder_surgery::pickMarker},
    PickRow{S::CutterWaiting, &Shoulder_surgery::pickCutter},
    PickRow{S::OpenerWaiting, &Shoulder_surgery::pickOpener},
    PickRow{S::WoundTaps, &Shoulder_surgery::tapWound},
    PickRow{S::BoneCutterWaiting, &Shoulder_surgery::pickBoneCutter},
    PickRow{S::BlueBoneWaiting, &Shoulder_surgery::pickBlueBone},
    PickRow{S::ShapingCutterWaiting, &Shoulder_surgery::pickShapingCutter},
    PickRow{S::PlateWaiting, &Shoulder_surgery::pickPlate},
    PickRow{S::DriverWaiting, &Shoulder_surgery::pickDriver},
    // Closing, cotton, stitching, cream, plaster, stickers and scissors.
    PickRow{S::ClosingTaps, &Shoulder_surgery::tapToClose},
    PickRow{S::OpenerOutWaiting, &Shoulder_surgery::pickOpenerOut},
    PickRow{S::CottonWaiting, &Shoulder_surgery::pickCotton},
    PickRow{S::StitchingWaiting, &Shoulder_surgery::pickStitching},
    PickRow{S::CreamWaiting, &Shoulder_surgery::pickCream},
    PickRow{S::PlasterWaiting, &Shoulder_surgery::pickPlaster},
    PickRow{S::PlasterRoll, &Shoulder_surgery::tapPlasterRoll},
    PickRow{S::Stickers, &Shoulder_surgery::pickSticker, When::AnyStep},
    PickRow{S::Stickers, &Shoulder_surgery::stickersDone, When::AnyStep},
    PickRow{S::ScissorsWaiting, &Shoulder_surgery::pickScissors},
};

// --- touch moved: the drags of the in-hand values ---------------------------------------------

struct DragRow {
    S inHand;
    void (Shoulder_surgery::*drag)(engine::Vec2);
    When when = When::AtStep;
};
constexpr std::array dragRows{
    DragRow{S::HammerInHand, &Shoulder_surgery::tapWithHammer},
    DragRow{S::XrayInHand, &Shoulder_surgery::lookThroughXray},
    DragRow{S::InjectionInHand, &Shoulder_surgery::inject},
    // The middle stretch.
    DragRow{S::GelInHand, &Shoulder_surgery::rubGel},
    DragRow{S::MarkerInHand, &Shoulder_surgery::drawMarkerLine},
    DragRow{S::CutterInHand, &Shoulder_surgery::cutAlongLine},
    DragRow{S::OpenerInHand, &Shoulder_surgery::setOpener},
    DragRow{S::BoneCutterInHand, &Shoulder_surgery::cutBone},
    DragRow{S::BlueBoneInHand, &Shoulder_surgery::layBlueBone},
    DragRow{S::ShapingCutterInHand, &Shoulder_surgery::shapeBone},
    DragRow{S::PlateInHand, &Shoulder_surgery::layPlate},
    DragRow{S::DriverInHand, &Shoulder_surgery::driveScrew},
    // Closing, cotton, stitching, cream, plaster, stickers and scissors.
    DragRow{S::OpenerOutInHand, &Shoulder_surgery::takeOpenerOut},
    DragRow{S::CottonInHand, &Shoulder_surgery::wipeBlood},
    DragRow{S::StitchingInHand, &Shoulder_surgery::stitch},
    DragRow{S::CreamInHand, &Shoulder_surgery::spreadCream},
    DragRow{S::PlasterInHand, &Shoulder_surgery::layPlaster},
    DragRow{S::Stickers, &Shoulder_surgery::dragSticker, When::AnyStep},
    DragRow{S::ScissorsInHand, &Shoulder_surgery::cutPlaster},
};

// --- toolCompleted: the step ends of the busy values ---------------------------------------------

struct EndRow {
    S busy;
    void (Shoulder_surgery::*end)();
};
constexpr std::array endRows{
    EndRow{S::HammerSwing, &Shoulder_surgery::hammerTestDone},
    EndRow{S::FractureFound, &Shoulder_surgery::fractureDone},
    EndRow{S::Injecting, &Shoulder_surgery::injectionDone},
    // The middle stretch.
    EndRow{S::GelSpread, &Shoulder_surgery::gelDone},
    EndRow{S::GelLeaving, &Shoulder_surgery::clockStarts},
    EndRow{S::ClockRunning, &Shoulder_surgery::clockDone},
    EndRow{S::MarkerDrawing, &Shoulder_surgery::markerDone},
    EndRow{S::Cutting, &Shoulder_surgery::cutDone},
    EndRow{S::OpenerSet, &Shoulder_surgery::openerDone},
    EndRow{S::LastWoundTap, &Shoulder_surgery::openBonePopup},
    EndRow{S::BoneCutting, &Shoulder_surgery::boneCutDone},
    EndRow{S::ShapingCut, &Shoulder_surgery::boneShaped},
    EndRow{S::PlateLaid, &Shoulder_surgery::plateDone},
    EndRow{S::ScrewsTurning, &Shoulder_surgery::screwsDone},
    // Closing, cotton, stitching, cream, plaster and the finale.
    EndRow{S::OpenerDropped, &Shoulder_surgery::openerOutDone},
    EndRow{S::SpotsWiped, &Shoulder_surgery::cottonDone},
    EndRow{S::Stitched, &Shoulder_surgery::stitchingDone},
    EndRow{S::Creamed, &Shoulder_surgery::creamDone},
    EndRow{S::PlasterRoll, &Shoulder_surgery::plasterDone},
    EndRow{S::PlasterCut, &Shoulder_surgery::levelFinale},
};

// --- touch ended: the fly-back of every tool let go too early ------------------------------------

constexpr engine::Seconds flight = 0.5s;
constexpr engine::Vec2 joystickButtonAway{4000, 1020};
using shoulder::loadedAway;

struct FlyBack {
    S inHand;
    S waiting;
    std::vector<engine::Node*> stopped;     // their actions end
    std::vector<engine::Node*> hideAtOnce;  // vanish with the release
    engine::Node* thumb;                    // shows again 0.5 s later, or null
    engine::Node* tool;                     // flies home
    bool hidesAtHome;
    engine::Node* cap = nullptr;     // the bottle's cap goes back beside it, and ...
    engine::Node* loaded = nullptr;  // ... the loaded tip goes away
};

template <std::size_t N>
engine::Node* nth(const std::array<engine::Sprite*, N>& items, int number) {
    return number >= 1 && number <= static_cast<int>(N) ? items[number - 1] : nullptr;
}

// Every in-hand value and how its tool goes home, in the order a release tests them.
std::vector<FlyBack> flyBacks(Shoulder_surgery& s) {
    engine::Node* opener = nth(s.openerInUse, s.openerSide);
    engine::Node* plate = nth(s.plateThumbs, s.plateIndex);
    return {
        {S::XrayInHand,
         S::XrayWaiting,
         {s.xrayThumb, s.xrayInUse},
         {s.xrayTarget, s.skeleton, s.skeletonBack, s.xray.body, s.xray.lens, s.joystickPicture},
         s.xrayThumb,
         s.xrayInUse,
         true},
        {S::HammerInHand,
         S::HammerWaiting,
         {s.hammerThumb, s.hammerInUse},
         {s.redPoints[0], s.redPoints[1], s.redPoints[2]},
         s.hammerThumb,
         s.hammerInUse,
         true},
        {S::InjectionInHand,
         S::InjectionWaiting,
         {s.injectionThumb, s.injectionInUse},
         {},
         s.injectionThumb,
         s.injectionInUse,
         true},
        {S::GelInHand,
         S::GelWaiting,
         {s.gelCap, s.gelApplicator},
         {},
         nullptr,
         s.gelApplicator,
         false,
         s.gelCap,
         s.gelApplicatorLoaded},
        {S::MarkerInHand,
         S::MarkerWaiting,
         {s.markerThumb, s.markerInUse},
         {},
         s.markerThumb,
         s.markerInUse,
         true},
        {S::CutterInHand,
         S::CutterWaiting,
         {s.cutterThumb, s.cutterInUse},
         {},
         s.cutterThumb,
         s.cutterInUse,
         true},
        {S::OpenerInHand, S::OpenerWaiting, {s.openerThumb, opener}, {}, s.openerThumb, opener, true},
        {S::BoneCutterInHand,
         S::BoneCutterWaiting,
         {s.boneCutterThumb, s.boneCutterInUse},
         {},
         s.boneCutterThumb,
         s.boneCutterInUse,
         true},
        {S::BlueBoneInHand, S::BlueBoneWaiting, {s.blueBoneThumb}, {}, nullptr, s.blueBoneThumb, false},
        {S::ShapingCutterInHand,
         S::ShapingCutterWaiting,
         {s.boneCutterThumb, s.boneCutterInUse},
         {},
         s.boneCutterThumb,
         s.boneCutterInUse,
         true},
        {S::PlateInHand, S::PlateWaiting, {plate}, {}, nullptr, plate, false},
        {S::DriverInHand,
         S::DriverWaiting,
         {s.driverThumb, s.driverInUse},
         {},
         s.driverThumb,
         s.driverInUse,
         true},
        {S::OpenerOutInHand, S::OpenerOutWaiting, {opener}, {}, nullptr, opener, false},
        {S::CottonInHand,
         S::CottonWaiting,
         {s.cottonThumb, s.cottonInUse},
         {},
         s.cottonThumb,
         s.cottonInUse,
         true},
        {S::StitchingInHand,
         S::StitchingWaiting,
         {s.stitchingThumb, s.stitchingInUse},
         {},
         s.stitchingThumb,
         s.stitchingInUse,
         true},
        {S::CreamInHand,
         S::CreamWaiting,
         {s.creamCap, s.creamApplicator},
         {},
         nullptr,
         s.creamApplicator,
         false,
         s.creamCap,
         s.creamApplicatorLoaded},
        {S::PlasterInHand,
         S::PlasterWaiting,
         {s.plasterThumb, s.plasterInUse},
         {},
         s.plasterThumb,
         s.plasterInUse,
         true},
        {S::ScissorsInHand,
         S::ScissorsWaiting,
         {s.scissorsPanel, s.scissorsInUse},
         {},
         s.scissorsPanel,
         s.scissorsInUse,
         true},
    };
}

}  // namespace

void Shoulder_surgery::beginStep(engine::Vec2 p) {
    // Each row tests the step code afresh, and no pick writes a value a later row waits for.
    for (const PickRow& row : pickRows) {
        const bool due = row.when == When::AnyStep || stepCode == code(row.waiting);
        if (due && (this->*row.pick)(p)) return;
    }
}

void Shoulder_surgery::dragStep(engine::Vec2 p) {
    for (const DragRow& row : dragRows) {
        // A row of any step checks its own state, and the step's row still runs after it.
        if (row.when == When::AnyStep) {
            (this->*row.drag)(p);
        } else if (stepCode == code(row.inHand)) {
            (this->*row.drag)(p);
            return;
        }
    }
}

void Shoulder_surgery::releaseTool(engine::Vec2 p) {
    // A held sticker, or else the tool of the in-hand value: at most one of them is in the hand.
    if (dropSticker(p)) return;
    for (const FlyBack& row : flyBacks(*this)) {
        if (stepCode != code(row.inHand) || !row.tool) continue;
        stepCode = code(S::FlyBack);
        for (engine::Node* node : row.hideAtOnce) node->setVisible(false);
        if (row.inHand == S::XrayInHand) joystickButton->setPosition(at(*this, joystickButtonAway));
        for (engine::Node* node : row.stopped) node->stopAllActions();
        // This ends every tool loop too.
        stopSoundsNow();
        after(*this, 0.3s, [] { play("general_tools_back_to_place.mp3"); });
        if (row.thumb) row.thumb->run(engine::sequence(engine::delay(flight), engine::show()));
        if (row.cap) {
            row.loaded->setPosition(loadedAway);
            row.cap->run(engine::moveTo(flight, secondSavedPosition));
        }
        const int waiting = code(row.waiting);
        const bool hides = row.hidesAtHome;
        engine::Node* tool = row.tool;
        row.tool->run(
            engine::sequence(flyHome(savedPosition, flight), engine::call([this, waiting, hides, tool] {
                                 stepCode = waiting;
                                 if (hides) tool->setVisible(false);
                                 HandIndicator(0);
                             })));
        return;
    }
}

void Shoulder_surgery::toolCompleted(float) {
    for (const EndRow& row : endRows) {
        if (stepCode == code(row.busy)) {
            (this->*row.end)();
            return;
        }
    }
}

void Shoulder_surgery::pickUp(const Pick& pick, engine::Vec2 finger, ShoulderStep inHand) {
    play("tap.mp3");
    hint.stop();
    settleArrival();
    if (pick.thumb) pick.thumb->stopAllActions();
    if (pick.tool && pick.tool != pick.thumb) pick.tool->stopAllActions();
    if (pick.thumb && pick.thumb != pick.tool) pick.thumb->setVisible(false);
    if (pick.tool) pick.tool->setVisible(true);
    const engine::Node* home = pick.home ? pick.home : pick.thumb;
    if (home) savedPosition = home->position();
    if (pick.tool && pick.toFinger) pick.tool->setPosition(finger);
    stepCode = code(inHand);
}

void Shoulder_surgery::stepDoneBurst(engine::Vec2 at, const char* file) {
    stepBurst = addChild(engine::make<engine::ParticleSystem>(file), burstOrder);
    stepBurst->setPosition(at);
    stepBurst->setScale(units.scale());
    stepBurst->setVisible(true);
}

void Shoulder_surgery::stepDoneChime(engine::Vec2 at) {
    play("magic_wand.mp3");
    setRandom_Soun();
    stepDoneBurst(at);
}

void Shoulder_surgery::thumbReturns(engine::Node& thumb, engine::Seconds wait) {
    thumb.run(
        engine::sequence(engine::delay(wait), engine::show(), engine::call([this] { toolCompleted(0); })));
}

void Shoulder_surgery::thumbLeaves(engine::Node& thumb, float by) {
    thumb.run(engine::sequence(shoulder::sinkAway(by), engine::call([this] { tool_come(0); })));
}

void Shoulder_surgery::departureSound() {
    after(*this, 0.5s, [] { play("Pachhu_gayu.mp3"); });
}

}  // namespace game
