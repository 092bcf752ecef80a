// The back surgery played as a child would: take the due tool from the panel and bring its
// working end to the ring or spot that shows, or along the hint. The player aims by reading the
// scene and never writes to it.

#include "tests/kit/back_player.h"

#include <algorithm>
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
