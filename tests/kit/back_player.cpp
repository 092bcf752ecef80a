// The back surgery played as a child would: take the due tool from the panel and bring its
// working end to the ring or spot that shows, or along the hint. The player aims by reading the
// scene and never writes to it.

#include "tests/kit/back_player.h"

#include <algorithm>
#include <array>
#include <span>

#include "scenes/common/tool_moves.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::Back_Surgery;
using Step = game::BackStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{0, 880}, {150, 150}};

// Working ends, from the finger: the tweezers' tips, the syringe's needle.
constexpr Vec2 tweezersTip{-110, 0};
constexpr Vec2 needle{-95, -50};
// The tissue rubs where the finger is, a little to and fro, until the spot has gone.
constexpr float rubReach = 25;
constexpr int rubStrokes = 30;
constexpr double lookAgain = 0.2;

bool onScreen(const engine::Node& node) { return insideScreen(centreOf(node)); }

// Where the finger must be for a tool whose working end is `tip` away from it to reach `target`.
Vec2 fingerFor(const Back_Surgery& s, const engine::Node& target, Vec2 tip) {
    return s.toWorldSpace(target.position() - tip);
}

// The first ring or spot still showing on the back, in the order the child sees them.
const engine::Sprite* firstShowing(std::span<engine::Sprite* const> marks) {
    const auto it = std::find_if(marks.begin(), marks.end(), [](const engine::Sprite* m) {
        return showsOnScreen(*m) && m->opacity() > 10;
    });
    return it == marks.end() ? nullptr : *it;
}

Gesture liftStones(const Back_Surgery& s) {
    const engine::Sprite* ring = firstShowing(s.stoneRings);
    if (!ring || !onScreen(*s.tweezersThumb)) return idle(lookAgain);
    return drag(*s.tweezersThumb, {fingerFor(s, *ring, tweezersTip)});
}

Gesture wipeDust(const Back_Surgery& s) {
    const engine::Sprite* spot = firstShowing(s.dustSpots);
    if (!spot || !onScreen(*s.tissueThumb)) return idle(lookAgain);
    return rub(*s.tissueThumb, s.toWorldSpace(spot->position()), rubReach, rubStrokes);
}

Gesture injectPimples(const Back_Surgery& s) {
    const engine::Sprite* ring = firstShowing(s.pimpleRings);
    if (!ring || !onScreen(*s.pimpleSyringeThumb)) return idle(lookAgain);
    return drag(*s.pimpleSyringeThumb, {fingerFor(s, *ring, needle)});
}

// The machine goes where the hint ends, and from there the child follows the spine that shows
// through its screen, down the middle of the back.
constexpr Vec2 spineTop{390, 470};
constexpr Vec2 spineLow{390, 620};
Gesture lookForSpine(const Back_Surgery& s) {
    if (!onScreen(*s.xrayMachine)) return idle(lookAgain);
    return drag(*s.xrayMachine, {s.hintPointB, game::at(s, spineTop), game::at(s, spineLow)})
        .atSpeed(500)
        .hintedBy(*s.hintHand);
}

// --- anaesthesia to the first timing game ----------------------------------------------------------

// Working ends from the finger: the gel tube's and the cotton's nozzle, the marker's and the
// cutter's points.
constexpr Vec2 nozzle{-95, 0};
constexpr Vec2 penPoint{-60, -90};
constexpr Vec2 bladePoint{-80, -90};
constexpr float wideRub = 40;
constexpr int longRub = 60;

Gesture anaesthesia(const Back_Surgery& s) {
    if (!onScreen(*s.anaesthesiaThumb)) return idle(lookAgain);
    return drag(*s.anaesthesiaThumb, {fingerFor(s, *s.anaesthesiaRing, needle)});
}

// The tube's nozzle goes where the hint ends; once the coat begins to show, the child rubs where
// it shows, until it is thick.
Gesture gel(const Back_Surgery& s) {
    if (!onScreen(*s.gelThumb)) return idle(lookAgain);
    const engine::Sprite* coat = firstShowing(s.gelLayers);
    const Vec2 spot = coat ? s.toWorldSpace(coat->position()) : s.hintPointB;
    return rub(*s.gelThumb, spot - game::at(s, nozzle), coat ? wideRub : rubReach, longRub)
        .hintedBy(*s.hintHand);
}

Gesture drawOnRing(const Back_Surgery& s, const engine::Node& thumb, const engine::Node& ring, Vec2 point) {
    if (!onScreen(thumb) || !ring.isVisible()) return idle(lookAgain);
    return drag(thumb, {fingerFor(s, ring, game::at(s, point))});
}

Gesture cotton(const Back_Surgery& s) {
    const engine::Sprite* spot = firstShowing(s.bloodSpots);
    if (!spot || !onScreen(*s.cottonThumb)) return idle(lookAgain);
    return rub(*s.cottonThumb, fingerFor(s, *spot, game::at(s, nozzle)), rubReach, rubStrokes);
}

// The stand goes where the hint ends, on the cut, and from there up along the cut to its top.
Gesture standIn(const Back_Surgery& s) {
    if (!onScreen(*s.stand) || !showsOnScreen(*s.cutBack)) return idle(lookAgain);
    const engine::Rect cut = screenBox(*s.cutBack);
    const Vec2 cutTop{(cut.minX() + cut.maxX()) / 2, cut.maxY()};
    return drag(*s.stand, {s.hintPointB, cutTop}).hintedBy(*s.hintHand);
}

// The child taps when the marker is in the bar's middle, where the hint hand hops.
Gesture timing(const Back_Surgery& s, const game::Back_Surgery::Sprites2& pair) {
    const float y = pair[1]->position().y;
    if (!pair[1]->isVisible() || y < game::at(s, {0, 480}).y || y > game::at(s, {0, 550}).y)
        return idle(0.05);
    return tap(s.hintPointC).hintedBy(*s.hintHand);
}

// --- the bone pop-up to the nerves -------------------------------------------------------------

constexpr Vec2 laserBeamTip{-225, 90};
constexpr Vec2 pluckerTip{-95, -50};
constexpr Vec2 machineTip{-20, -85};

Gesture laser(const Back_Surgery& s) {
    const engine::Sprite* dot = firstShowing(s.laserDots);
    // The laser's picture reaches past the right edge: the child takes it by its grip.
    const Vec2 grip = s.toWorldSpace(s.laserTool->position());
    if (!dot || !insideScreen(grip)) return idle(lookAgain);
    const Vec2 at = s.bonePopup->toWorldSpace(dot->position());
    // The dots on the right are burnt with the laser turned round.
    const Vec2 tip = at.x < game::at(s, {415, 0}).x ? laserBeamTip : Vec2{-laserBeamTip.x, laserBeamTip.y};
    const Vec2 centre = at - game::at(s, tip);
    std::vector<Vec2> via{centre};
    for (int i = 0; i < longRub; ++i) via.push_back(centre + Vec2{i % 2 == 0 ? rubReach : -rubReach, 0});
    return drag(grip, std::move(via));
}

Gesture plucker(const Back_Surgery& s) {
    const engine::Sprite* ring = firstShowing(s.fragmentRings);
    if (!ring || !onScreen(*s.pluckerThumb)) return idle(lookAgain);
    return drag(*s.pluckerThumb, {fingerFor(s, *ring, game::at(s, pluckerTip))});
}

// The maze's way, as its picture draws it: right, down, left, down, right, down to the exit.
constexpr std::array<Vec2, 7> mazeWay{{{63.6f, 885.0f},
                                       {517.0f, 885.0f},
                                       {517.0f, 590.0f},
                                       {110.0f, 590.0f},
                                       {110.0f, 218.0f},
                                       {590.0f, 218.0f},
                                       {590.0f, 10.0f}}};
Gesture walkMaze(const Back_Surgery& s) {
    std::vector<Vec2> way;
    for (std::size_t i = 1; i < mazeWay.size(); ++i) way.push_back(game::at(s, mazeWay[i]));
    return drag(*s.mazeBone, std::move(way)).atSpeed(300);
}

// The machine works on the bone mark, and on the new bone as it shows in the mark's place.
Gesture boneMachine(const Back_Surgery& s) {
    if (!onScreen(*s.boneMachineThumb)) return idle(lookAgain);
    const engine::Sprite& seen =
        s.boneMark->opacity() >= s.artificialBone->opacity() ? *s.boneMark : *s.artificialBone;
    const Vec2 at = s.boneMakingPopup->toWorldSpace(seen.position());
    return rub(*s.boneMachineThumb, at - game::at(s, machineTip), rubReach, longRub);
}

Gesture newBone(const Back_Surgery& s) {
    if (!onScreen(*s.artificialBoneTool)) return idle(lookAgain);
    return drag(*s.artificialBoneTool, {s.hintPointB}).hintedBy(*s.hintHand);
}

// Where each cut nerve's round tip is drawn, from the middle of its picture: left ends 1 to 3,
// then right ends 1 to 3.
constexpr std::array<Vec2, 3> leftTips{{{52.8f, 1.8f}, {57.6f, 6.3f}, {72.0f, -11.8f}}};
constexpr std::array<Vec2, 3> rightTips{{{-43.2f, 7.2f}, {-37.2f, 4.5f}, {-68.4f, 53.2f}}};

// The first nerve still cut: its left tip is drawn onto its right tip.
Gesture joinNerves(const Back_Surgery& s) {
    for (std::size_t k = 0; k < 3; ++k) {
        const engine::Sprite& left = *s.leftNerveEnds[k];
        if (!left.isVisible()) continue;
        const engine::Sprite& right = *s.rightNerveEnds[k];
        const Vec2 from = s.nervePopup->toWorldSpace(left.position() + game::at(s, leftTips[k]));
        const Vec2 to = s.nervePopup->toWorldSpace(right.position() + game::at(s, rightTips[k]));
        Gesture g = drag(from, {to});
        g.aim = &left;
        return g;
    }
    return idle(lookAgain);
}

// --- closing the back, to the finale -------------------------------------------------------------

constexpr Vec2 gunTip{-20, 60};

// The gun slides down the cut from its top to the cut's low end, over every mark, and back.
Gesture stapleSweep(const Back_Surgery& s) {
    const engine::Sprite& gun = *s.stapleGunUse[0];
    if (!showsOnScreen(*s.cutBack)) return idle(lookAgain);
    const Vec2 top = gun.position();
    const Vec2 low{top.x, screenBox(*s.cutBack).minY()};
    return drag(gun, {top, low, top}).atSpeed(300);
}

Gesture bandage(const Back_Surgery& s) {
    const engine::Sprite* ring = firstShowing(s.bandageRings);
    if (!ring || !onScreen(*s.bandageThumb)) return idle(lookAgain);
    return drag(*s.bandageThumb, {s.toWorldSpace(ring->position())});
}

Gesture scissorsCut(const Back_Surgery& s) {
    if (!onScreen(*s.scissorsThumb)) return idle(lookAgain);
    return drag(*s.scissorsThumb, {s.hintPointB}).hintedBy(*s.hintHand);
}

// The hand rubs the back to and fro along the hint's way across it.
Gesture massageBack(const Back_Surgery& s) {
    if (!onScreen(*s.massageHand)) return idle(lookAgain);
    const Vec2 middle = (s.hintPointA + s.hintPointB) * 0.5f;
    return rub(*s.massageHand, middle, 100, longRub).hintedBy(*s.hintHand);
}

std::function<Gesture(const engine::Scene&)> onBack(Gesture (*make)(const Back_Surgery&)) {
    return onLayer<Back_Surgery>(make);
}

// A thumbnail that has done its job waits 500 below its panel place.
Vec2 belowPanel(const Back_Surgery& s, Vec2 panelPlace) {
    return game::at(s, panelPlace) - Vec2{0, game::panelRise};
}

}  // namespace

const Back_Surgery* backOf(const engine::Scene& running) { return layerOf<Back_Surgery>(running); }

Table<engine::Scene> backTable() {
    return {
        .scene = "Back_Surgery",
        .step = [](const engine::Scene& s) { return backOf(s) ? backOf(s)->stepCode : -1; },
        .done = [](const engine::Scene& s) { return backOf(s) && showsOnScreen(*backOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const Back_Surgery& s = *backOf(running);
                std::vector<ToolCheck> tools{
                    {"tweezers frame 1", s.tweezersUse[0], std::nullopt},
                    {"tweezers frame 2", s.tweezersUse[1], std::nullopt},
                    {"tissue", s.tissueUse, std::nullopt},
                };
                for (std::size_t i = 0; i < s.pimpleSyringeUse.size(); ++i) {
                    tools.push_back({"pimple syringe frame " + std::to_string(i + 1), s.pimpleSyringeUse[i],
                                     std::nullopt});
                }
                if (s.stepCode >= game::code(Step::Dust)) {
                    tools.push_back({"tweezers thumbnail", s.tweezersThumb, belowPanel(s, {396.0f, 93.7f})});
                }
                if (s.stepCode >= game::code(Step::Anaesthesia)) {
                    tools.push_back({"x-ray machine", s.xrayMachine, belowPanel(s, {384.0f, 85.6f})});
                }
                return tools;
            },
        .rows =
            {
                {Step::Stones, onBack(liftStones)},
                {Step::Dust, onBack(wipeDust)},
                {Step::Pimples, onBack(injectPimples)},
                {Step::Xray, onBack(lookForSpine)},
                {Step::Anaesthesia, onBack(anaesthesia)},
                {Step::Gel, onBack(gel)},
                {Step::Marker, onLayer<Back_Surgery>([](const Back_Surgery& s) {
                     return drawOnRing(s, *s.markerThumb, *s.markerRing, penPoint);
                 })},
                {Step::Cutter, onLayer<Back_Surgery>([](const Back_Surgery& s) {
                     return drawOnRing(s, *s.cutterThumb, *s.cutterRing, bladePoint);
                 })},
                {Step::Cotton, onBack(cotton)},
                {Step::Stand, onBack(standIn)},
                {Step::FirstTiming,
                 onLayer<Back_Surgery>([](const Back_Surgery& s) { return timing(s, s.timingPair1); })},
                {Step::BonePopupTap,
                 onLayer<Back_Surgery>([](const Back_Surgery& s) { return tap(*s.openedBack); })},
                {Step::Laser, onBack(laser)},
                {Step::PluckerFirst, onBack(plucker)},
                {game::code(Step::PluckerFirst) + 3, onBack(plucker)},
                {game::code(Step::PluckerFirst) + 6, onBack(plucker)},
                {game::code(Step::PluckerFirst) + 9, onBack(plucker)},
                {game::code(Step::PluckerFirst) + 12, onBack(plucker)},
                {game::code(Step::PluckerFirst) + 15, onBack(plucker)},
                {Step::MazeTap, onLayer<Back_Surgery>([](const Back_Surgery& s) {
                     return tap(s.bonePopup->toWorldSpace(s.popupBone->position())).hintedBy(*s.hintHand);
                 })},
                {Step::Maze, onBack(walkMaze)},
                {Step::BoneMachineTap, onLayer<Back_Surgery>([](const Back_Surgery& s) {
                     return tap(s.hintPointC).hintedBy(*s.hintHand);
                 })},
                {Step::BoneMachine, onBack(boneMachine)},
                {Step::NewBone, onBack(newBone)},
                {Step::NervesTap,
                 onLayer<Back_Surgery>([](const Back_Surgery& s) { return tap(*s.artificialBoneTool); })},
                {Step::Nerves, onBack(joinNerves)},
                {Step::SecondTiming,
                 onLayer<Back_Surgery>([](const Back_Surgery& s) { return timing(s, s.timingPair2); })},
                {Step::StapleGun, onLayer<Back_Surgery>([](const Back_Surgery& s) {
                     return drawOnRing(s, *s.stapleGunThumb, *s.stapleRing, {0, 0});
                 })},
                {Step::Stapling, onBack(stapleSweep)},
                {Step::FirstBandage, onBack(bandage)},
                {game::code(Step::FirstBandage) + 3, onBack(bandage)},
                {game::code(Step::FirstBandage) + 6, onBack(bandage)},
                {game::code(Step::FirstBandage) + 9, onBack(bandage)},
                {game::code(Step::FirstBandage) + 12, onBack(bandage)},
                {game::code(Step::FirstBandage) + 15, onBack(bandage)},
                {Step::Scissors, onBack(scissorsCut)},
                {Step::Massage, onBack(massageBack)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(backOf(running)); },
        .keepOut = {levelButton},
    };
}

Table<engine::Scene> backTableUntil(
    game::BackStep step, std::function<void(const game::Back_Surgery&, std::vector<ToolCheck>&)> more) {
    return endedWhen<Back_Surgery>(
        backTable(), [step](const Back_Surgery& s) { return s.stepCode == game::code(step); },
        std::move(more));
}

}  // namespace testkit
