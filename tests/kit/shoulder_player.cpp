// The shoulder surgery played as a child would: take the due tool from the panel and bring its
// working end to the mark that shows once it is in the hand, or to where the hint points. The
// player aims by reading the scene and never writes to it.

#include "tests/kit/shoulder_player.h"

#include <algorithm>

#include "app/globals.h"
#include "scenes/shoulder/step_kit.h"
#include "shell/exit_popup.h"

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

// --- the middle stretch: gel, incision, bone pop-up, plates and screws ---------------------------

// Where the finger must be for a tool whose working end is `tip` away from it to reach `target`,
// a node of the layer or of the bone pop-up.
Vec2 fingerOn(const engine::Node& target, Vec2 tip = {}) {
    return target.parent()->toWorldSpace(target.position() - tip);
}

// The loaded applicator's tip is 80 right of and 70 above the finger; the child rubs there until
// the gel is thick, more strokes than it needs.
constexpr Vec2 gelTip{80, 70};
constexpr float rubReach = 30;
constexpr int rubStrokes = 40;
Gesture rubGel(const Shoulder_surgery& s) {
    if (!onScreen(*s.gelApplicator)) return idle(lookAgain);
    return rub(*s.gelApplicator, fingerOn(*s.gelLayer, gelTip), rubReach, rubStrokes);
}

// Marker and cutter draw with their tip 70 left of and 30 below the finger.
constexpr Vec2 penTip{-70, -30};
Gesture drawLine(const engine::Node& thumb, const engine::Node& line) {
    if (!onScreen(thumb)) return idle(lookAgain);
    return drag(thumb, {fingerOn(line, penTip)});
}

// The opener goes into the cut, where the hint ends.
Gesture setOpener(const Shoulder_surgery& s) {
    if (!onScreen(*s.openerThumb)) return idle(lookAgain);
    return drag(*s.openerThumb, {fingerOn(*s.redPoints[0])});
}

// The cut is tapped where it was drawn; once the open wound hides it, the hint shows the spot.
Gesture tapWound(const Shoulder_surgery& s) { return tap(*s.cutLine).hintedBy(*s.hintHand); }

// The bone cutter and the blue piece go where the hint points, onto the bone.
Gesture onTheBone(const Shoulder_surgery& s, const engine::Node& thumb) {
    if (!onScreen(thumb)) return idle(lookAgain);
    return drag(thumb, {fingerOn(*s.redPoints[0])});
}

// The due plate onto its mark, which shows once the plate is in the hand.
Gesture layPlate(const Shoulder_surgery& s) {
    if (s.plateIndex < 1 || s.plateIndex > 2) return idle(lookAgain);
    const engine::Node& plate = *s.plateThumbs[s.plateIndex - 1];
    if (!onScreen(plate)) return idle(lookAgain);
    return drag(plate, {fingerOn(*s.plateMarks[s.plateIndex - 1])});
}

// The driver's tip, 20 left of and 70 below the finger, onto the first screw's mark.
constexpr Vec2 driverTip{-20, -70};
Gesture driveScrew(const Shoulder_surgery& s) {
    if (!onScreen(*s.driverThumb)) return idle(lookAgain);
    return drag(*s.driverThumb, {fingerOn(*s.holeMarks[0], driverTip)});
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
                // The middle stretch.
                {Step::GelWaiting, onShoulder(rubGel)},
                {Step::MarkerWaiting, onShoulder([](const Shoulder_surgery& s) {
                     return drawLine(*s.markerThumb, *s.markerLine);
                 })},
                {Step::CutterWaiting,
                 onShoulder([](const Shoulder_surgery& s) { return drawLine(*s.cutterThumb, *s.cutLine); })},
                {Step::OpenerWaiting, onShoulder(setOpener)},
                {Step::WoundTaps, onShoulder(tapWound)},
                {Step::BoneCutterWaiting,
                 onShoulder([](const Shoulder_surgery& s) { return onTheBone(s, *s.boneCutterThumb); })},
                {Step::BlueBoneWaiting,
                 onShoulder([](const Shoulder_surgery& s) { return onTheBone(s, *s.blueBoneThumb); })},
                {Step::ShapingCutterWaiting,
                 onShoulder([](const Shoulder_surgery& s) { return onTheBone(s, *s.boneCutterThumb); })},
                {Step::PlateWaiting, onShoulder(layPlate)},
                {Step::DriverWaiting, onShoulder(driveScrew)},
            },
        .exitNo = [](const engine::Scene& running) -> std::optional<Vec2> {
            const Shoulder_surgery* s = shoulderOf(running);
            if (!s || game::open_check == 0) return std::nullopt;
            for (const auto& child : s->children()) {
                const auto* popup = dynamic_cast<const game::Exit_PopUp_Ad_View*>(child.get());
                if (!popup || !popup->noButton()) continue;
                const Vec2 no = centreOf(*popup->noButton());
                if (no.x >= 0 && no.x <= 768 && no.y >= 0 && no.y <= 1024) return no;
            }
            return std::nullopt;
        },
        .keepOut = {levelButton},
        // Keys do nothing here: the level button opens the exit pop-up.
        .exitTap = [](const engine::Scene& running) -> std::optional<Vec2> {
            const Shoulder_surgery* s = shoulderOf(running);
            return s ? std::optional<Vec2>(centreOf(*s->buttons.level)) : std::nullopt;
        },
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
