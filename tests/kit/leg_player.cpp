// The leg surgery played as a child would: take the due tool from the panel and bring its working
// end to the spot or hand that shows, or along the hint; tap what is to be tapped. The player
// aims by reading the scene and never writes to it.

#include "tests/kit/leg_player.h"

#include <algorithm>
#include <span>

#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::LegSurgery;
using Step = game::LegStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{0, 880}, {150, 150}};

constexpr double lookAgain = 0.2;

// Working ends from the finger, in design units.
constexpr Vec2 machineCutterGrip{-50, -75};
constexpr Vec2 pluckerJaws{-140, 20};
constexpr Vec2 trimmerComb{-40, 190};
constexpr Vec2 tubeNozzle{-70, 165};
constexpr Vec2 hammerFace{-75, 170};
constexpr Vec2 markerHeld{-100, -130};
constexpr Vec2 cutterHeld{-120, -50};
constexpr Vec2 drillBit{-20, -150};
constexpr Vec2 driverHeld{-45, 0};
constexpr Vec2 dropperTip{0, -80};

bool onScreen(const engine::Node& node) { return showsOnScreen(node); }

// Where the finger must be for a tool whose working end is `tip` away from it to reach `target`
// (a point of `target`'s parent), on the screen.
Vec2 fingerFor(const engine::Node& target, Vec2 tip) {
    return target.parent()->toWorldSpace(target.position() - tip);
}

Vec2 onScreenOf(const LegSurgery& s, Vec2 layerPoint) { return s.toWorldSpace(layerPoint); }

// A long rub at one place: enough passes for the longest job of the level.
Gesture rubAt(const engine::Node& tool, Vec2 centre, int strokes) { return rub(tool, centre, 12, strokes); }

// The point a hand that points down shows: the tip of its finger, at the bottom of its picture.
Vec2 pointedAt(const engine::Sprite& hand) {
    return hand.position() - Vec2{0, hand.boundingBox().size.height / 2};
}

// The cutter goes where the target hand that comes with it points: the branch's root.
Gesture cutBranch(const LegSurgery& s) {
    if (!onScreen(*s.machineCutterThumb)) return idle(lookAgain);
    return rubAt(*s.machineCutterThumb, onScreenOf(s, pointedAt(*s.targetHand) - machineCutterGrip), 400)
        .hintedBy(*s.hintHand);
}

Gesture pullStump(const LegSurgery& s) {
    if (!onScreen(*s.pluckerThumb) || !s.branchDot->isVisible()) return idle(lookAgain);
    return drag(*s.pluckerThumb, {fingerFor(*s.branchDot, pluckerJaws)});
}

Gesture shaveHair(const LegSurgery& s) {
    if (!onScreen(*s.trimmerThumb)) return idle(lookAgain);
    return rubAt(*s.trimmerThumb, fingerFor(*s.hair, trimmerComb), 400);
}

// The first spot still to be worked, as the hands that show at the pick-up point at them.
template <std::size_t N>
const engine::Sprite* firstPending(const std::array<engine::Sprite*, N>& spots,
                                   const std::function<bool(std::size_t)>& pending) {
    for (std::size_t i = 0; i < N; ++i) {
        if (pending(i)) return spots[i];
    }
    return nullptr;
}

Gesture cream(const LegSurgery& s) {
    const engine::Sprite* dot = firstPending(
        s.tubeDots, [&s](std::size_t i) { return s.tubeDots[i]->rotation() == game::dotToCream; });
    if (!dot || !onScreen(*s.tubeThumb)) return idle(lookAgain);
    return drag(*s.tubeThumb, {fingerFor(*dot, tubeNozzle)});
}

Gesture hammer(const LegSurgery& s) {
    const engine::Sprite* dot = firstPending(
        s.hammerDots, [&s](std::size_t i) { return s.hammerHands[i]->rotation() == game::spotToKnock; });
    if (!dot || !onScreen(*s.hammerThumb)) return idle(lookAgain);
    return drag(*s.hammerThumb, {fingerFor(*dot, hammerFace)});
}

Gesture tapShowing(const engine::Node& target) {
    if (!onScreen(target)) return idle(lookAgain);
    return tap(target);
}

Gesture ring(const LegSurgery& s) {
    if (!onScreen(*s.ringThumb)) return idle(lookAgain);
    return drag(*s.ringThumb, {onScreenOf(s, s.targetHand->position())});
}

Gesture iceBag(const LegSurgery& s) {
    const engine::Sprite* hand =
        firstPending(s.bagHands, [&s](std::size_t i) { return s.bagHands[i]->opacity() == game::SpotToDo; });
    if (!hand || !onScreen(*s.iceBagThumb)) return idle(lookAgain);
    return drag(*s.iceBagThumb, {onScreenOf(s, hand->position())});
}

// The scanner goes where the hint ends, over the crack.
Gesture scan(const LegSurgery& s) {
    if (!onScreen(*s.scannerThumb)) return idle(lookAgain);
    return drag(*s.scannerThumb, {onScreenOf(s, s.hintEnd)}).atSpeed(500).hintedBy(*s.hintHand);
}

// A tool whose own picture must meet the target hand, held `held` from the finger.
Gesture toTargetHand(const LegSurgery& s, const engine::Node& thumb, Vec2 held) {
    if (!onScreen(thumb)) return idle(lookAgain);
    return drag(thumb, {fingerFor(*s.targetHand, game::at(s, held))});
}

Gesture drill(const LegSurgery& s) {
    const engine::Sprite* hole =
        firstPending(s.holes, [&s](std::size_t i) { return s.holeRings[i]->opacity() == game::SpotToDo; });
    if (!hole || !onScreen(*s.holerThumb)) return idle(lookAgain);
    return drag(*s.holerThumb, {fingerFor(*hole, game::at(s, drillBit))});
}

// The screw and the driver go to the hole the drag hint ends beside.
const engine::Sprite& hintedHole(const LegSurgery& s) {
    auto away = [&s](const engine::Sprite* hole) {
        const Vec2 d = hole->position() - s.hintEnd;
        return d.x * d.x + d.y * d.y;
    };
    return **std::min_element(
        s.holes.begin(), s.holes.end(),
        [&away](const engine::Sprite* a, const engine::Sprite* b) { return away(a) < away(b); });
}

Gesture screw(const LegSurgery& s) {
    if (!onScreen(*s.screwThumb)) return idle(lookAgain);
    return drag(*s.screwThumb, {fingerFor(hintedHole(s), {0, 0})});
}

Gesture driver(const LegSurgery& s) {
    if (!onScreen(*s.driverThumb)) return idle(lookAgain);
    return drag(*s.driverThumb, {fingerFor(hintedHole(s), game::at(s, driverHeld))});
}

Gesture dropper(const LegSurgery& s) {
    const engine::Sprite* rash =
        firstPending(s.rashes, [&s](std::size_t i) { return s.rashes[i]->opacity() == game::SpotToDo; });
    if (!rash || s.rashPopup->scaleX() < s.units.scale() || !onScreen(*s.dropper)) {
        return idle(lookAgain);
    }
    // The dropper lies over the bottle's dropper, which is what the child sees.
    return drag(*s.dropper, {fingerFor(*rash, game::at(s, dropperTip))});
}

Gesture germ(const LegSurgery& s) {
    const engine::Sprite* g = firstPending(s.germs, [&s](std::size_t i) {
        return s.germs[i]->isVisible() && s.germs[i]->opacity() == game::SpotToDo;
    });
    if (!g) return idle(lookAgain);
    return tap(*g);
}

Gesture stitches(const LegSurgery& s) {
    if (s.stitchGunState == static_cast<int>(game::StitchGunState::Done)) {
        if (!onScreen(*s.plasterThumb)) return idle(lookAgain);
        return drag(*s.plasterThumb, {fingerFor(*s.targetHand, {0, 0})});
    }
    if (!onScreen(*s.toolInUse)) return idle(lookAgain);
    const Vec2 top = s.toolInUse->position();
    return drag(*s.toolInUse,
                {onScreenOf(s, top - Vec2{0, 20}), onScreenOf(s, {top.x, game::at(s, {0, 200}).y})})
        .atSpeed(300);
}

std::function<Gesture(const engine::Scene&)> onLeg(Gesture (*make)(const LegSurgery&)) {
    return onLayer<LegSurgery>(make);
}

template <class F>
std::function<Gesture(const engine::Scene&)> onLegDo(F make) {
    return onLayer<LegSurgery>(make);
}

}  // namespace

const LegSurgery* legOf(const engine::Scene& running) { return layerOf<LegSurgery>(running); }

Table<engine::Scene> legTable() {
    return {
        .scene = "LegSurgery",
        .step = [](const engine::Scene& s) { return legOf(s) ? legOf(s)->stepCode : -1; },
        .done = [](const engine::Scene& s) { return legOf(s) && showsOnScreen(*legOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const LegSurgery& s = *legOf(running);
                return std::vector<ToolCheck>{
                    {"plucker front", s.pluckerFront, std::nullopt},
                    {"plucker back", s.pluckerBack, std::nullopt},
                    {"dropper in use", s.dropperInUse, std::nullopt},
                };
            },
        .rows =
            {
                {Step::MachineCutter, onLeg(cutBranch)},
                {Step::Plucker, onLeg(pullStump)},
                {Step::Trimmer, onLeg(shaveHair)},
                {Step::Tube, onLeg(cream)},
                {Step::Hammer, onLeg(hammer)},
                {Step::IcePopup, onLegDo([](const LegSurgery& s) { return tapShowing(*s.iceBagThumb); })},
                {Step::TrayTaps, onLegDo([](const LegSurgery& s) { return tapShowing(*s.tray); })},
                {Step::Ring, onLeg(ring)},
                {Step::IceBag, onLeg(iceBag)},
                {Step::Scanner, onLeg(scan)},
                {Step::Marker,
                 onLegDo([](const LegSurgery& s) { return toTargetHand(s, *s.markerThumb, markerHeld); })},
                {Step::Cutter,
                 onLegDo([](const LegSurgery& s) { return toTargetHand(s, *s.cutterThumb, cutterHeld); })},
                {Step::Opener, onLegDo([](const LegSurgery& s) {
                     return toTargetHand(s, *s.openerThumb, {0, 0});
                 })},
                {Step::OpenerTaps, onLegDo([](const LegSurgery& s) { return tapShowing(*s.placedOpener); })},
                {Step::BoneCutter, onLegDo([](const LegSurgery& s) {
                     return toTargetHand(s, *s.boneCutterThumb, {0, 0});
                 })},
                {Step::Wire, onLegDo([](const LegSurgery& s) {
                     return toTargetHand(s, *s.wireThumb, {0, 0});
                 })},
                {Step::WireTaps, onLegDo([](const LegSurgery& s) { return tapShowing(*s.toolInUse); })},
                {Step::Holer, onLeg(drill)},
                {Step::Screw, onLeg(screw)},
                {Step::Driver, onLeg(driver)},
                {Step::RashPopup, onLegDo([](const LegSurgery& s) { return tapShowing(*s.rashPatch); })},
                {Step::Dropper, onLeg(dropper)},
                {Step::Drop, onLegDo([](const LegSurgery& s) { return tapShowing(*s.dropperInUse); })},
                {Step::Germs, onLeg(germ)},
                {Step::ClosingTaps, onLegDo([](const LegSurgery& s) { return tapShowing(*s.placedOpener); })},
                {Step::StitchGun, onLegDo([](const LegSurgery& s) {
                     return toTargetHand(s, *s.stitchGunThumb, {0, 0});
                 })},
                {Step::StitchSweep, onLeg(stitches)},
                {Step::PlasterTaps, onLegDo([](const LegSurgery& s) { return tapShowing(*s.toolInUse); })},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(legOf(running)); },
        .keepOut = {levelButton},
    };
}

Table<engine::Scene> legTableUntil(
    game::LegStep step, std::function<void(const game::LegSurgery&, std::vector<ToolCheck>&)> more) {
    return endedWhen<LegSurgery>(
        legTable(), [step](const LegSurgery& s) { return s.stepCode == game::code(step); }, std::move(more));
}

}  // namespace testkit
