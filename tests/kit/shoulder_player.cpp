// The shoulder surgery played as a child would: take the due tool from the panel and bring its
// working end to the mark that shows once it is in the hand, or to where the hint points. The
// player aims by reading the scene and never writes to it.

#include "tests/kit/shoulder_player.h"

#include <algorithm>

#include "scenes/shoulder/step_kit.h"

namespace testkit {
namespace {

using game::Shoulder_surgery;
using Step = game::ShoulderStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{0, 880}, {140, 144}};

// Working ends, from the finger: the hammer's head, the syringe's needle.
constexpr Vec2 hammerHead{130, 20};
constexpr Vec2 needle{0, 40};

// Where the finger must be for a tool whose working end is `tip` away from it to reach `target`.
Vec2 fingerFor(const Shoulder_surgery& s, const engine::Node& target, Vec2 tip) {
    return s.toWorldSpace(target.position() - tip);
}

// A thumbnail still below the screen, or still to rise: a child waits until it is there.
bool onScreen(const engine::Node& node) {
    const engine::Rect screen{{0, 0}, {768, 1024}};
    return screen.contains(centreOf(node));
}
constexpr double lookAgain = 0.2;

// --- the examination ------------------------------------------------------------------------------

// The child taps the points in turn; the ones already tapped stay hidden, and the third hurts.
Gesture hammerTap(const Shoulder_surgery& s) {
    const auto& points = s.redPoints;
    const auto it = std::find_if(points.begin(), points.begin() + 3,
                                 [](const engine::Sprite* p) { return p->opacity() == 255; });
    if (it == points.begin() + 3 || !onScreen(*s.hammerThumb)) return idle(lookAgain);
    return drag(*s.hammerThumb, {fingerFor(s, **it, hammerHead)});
}

// The fracture cannot be seen until the lens is over it; the hint shows the way.
Gesture xrayLook(const Shoulder_surgery& s) {
    if (!onScreen(*s.xrayThumb)) return idle(lookAgain);
    return drag(*s.xrayThumb, {s.toWorldSpace(s.xrayTarget->position())}).atSpeed(600);
}

// The ring shows once the syringe is in the hand.
Gesture injection(const Shoulder_surgery& s) {
    if (!onScreen(*s.injectionThumb)) return idle(lookAgain);
    return drag(*s.injectionThumb, {fingerFor(s, *s.targetRing, needle)});
}

template <class F>
std::function<Gesture(const engine::Scene&)> onShoulder(F make) {
    return [make](const engine::Scene& running) { return make(*shoulderOf(running)); };
}

// A thumbnail that has done its job waits 500 below its panel place.
Vec2 belowPanel(const Shoulder_surgery& s, Vec2 panelPlace) {
    return game::shoulder::at(s, panelPlace) - Vec2{0, 500};
}

bool nextButtonShows(const Shoulder_surgery& s) {
    const engine::Rect screen{{0, 0}, {768, 1024}};
    return s.buttons.next->isVisibleOnScreen() && screen.contains(centreOf(*s.buttons.next));
}

}  // namespace

const Shoulder_surgery* shoulderOf(const engine::Scene& running) {
    for (const auto& child : running.children()) {
        if (const auto* s = dynamic_cast<const Shoulder_surgery*>(child.get())) return s;
    }
    return nullptr;
}

Table<engine::Scene> shoulderTable() {
    return {
        .scene = "Shoulder_surgery",
        .step = [](const engine::Scene& s) { return shoulderOf(s) ? shoulderOf(s)->stepCode : -1; },
        .done = [](const engine::Scene& s) { return shoulderOf(s) && nextButtonShows(*shoulderOf(s)); },
        .tools =
            [](const engine::Scene& running) {
                const Shoulder_surgery& s = *shoulderOf(running);
                using game::shoulder::panelSpot;
                // Tools in use are out of sight once their job is done; used thumbnails wait below.
                return std::vector<ToolCheck>{
                    {"hammer", s.hammerInUse, std::nullopt},
                    {"hammer thumbnail", s.hammerThumb, belowPanel(s, panelSpot)},
                    {"x-ray", s.xrayInUse, std::nullopt},
                    {"x-ray thumbnail", s.xrayThumb, std::nullopt},
                    {"syringe", s.injectionInUse, std::nullopt},
                    {"syringe thumbnail", s.injectionThumb, belowPanel(s, panelSpot)},
                };
            },
        .rows =
            {
                // The examination.
                {Step::HammerWaiting, onShoulder(hammerTap)},
                {Step::XrayWaiting, onShoulder(xrayLook)},
                {Step::InjectionWaiting, onShoulder(injection)},
            },
        .exitNo = {},
        .keepOut = {levelButton},
    };
}

Table<engine::Scene> shoulderTableUntil(
    game::ShoulderStep step,
    std::function<void(const game::Shoulder_surgery&, std::vector<ToolCheck>&)> more) {
    Table<engine::Scene> table = shoulderTable();
    table.done = [step](const engine::Scene& s) { return shoulderOf(s)->stepCode == game::code(step); };
    if (more) {
        const auto tools = table.tools;
        table.tools = [tools, more](const engine::Scene& running) {
            std::vector<ToolCheck> all = tools(running);
            more(*shoulderOf(running), all);
            return all;
        };
    }
    return table;
}

}  // namespace testkit
