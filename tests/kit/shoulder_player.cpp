// The shoulder surgery played as a child would: take the due tool from the panel and bring its
// working end to the mark that shows once it is in the hand, or to where the hint points. The
// player aims by reading the scene and never writes to it.

#include "tests/kit/shoulder_player.h"

#include <algorithm>

#include "app/globals.h"
#include "scenes/shoulder/panel_moves.h"
#include "tests/kit/level_table.h"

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
bool onScreen(const engine::Node& node) { return insideScreen(centreOf(node)); }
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

// --- closing the wound, to the finale --------------------------------------------------------------

// Where the tools work, from the finger: the cotton's tip, the stitcher's needle, the cream's
// blob (the applicator hangs 50 below the finger), the plaster roll, the scissors' blades.
constexpr Vec2 cottonTip{75, 60};
constexpr Vec2 stitcherTip{-75, 60};
constexpr Vec2 creamBlob{80, 70};
constexpr Vec2 rollGrip{0, 50};
constexpr Vec2 bladeTip{-90, 30};
// Low on the tool panel, where the openers go out.
constexpr Vec2 openerDrop{380.4f, 63.1f};
constexpr std::size_t stickersToPlace = 3;

// The child taps the wound while it still gapes.
Gesture closingTap(const Shoulder_surgery& s) {
    if (s.closingTaps < 1 || s.closingTaps > 3) return idle(lookAgain);
    return tap(*s.crackPicture);
}

// Each opener in turn goes down onto the panel.
Gesture openerOut(const Shoulder_surgery& s) {
    if (s.openerSide < 1 || s.openerSide > 2) return idle(lookAgain);
    return drag(*s.openerInUse[s.openerSide - 1], {s.toWorldSpace(game::at(s, openerDrop))});
}

// The cotton dabs at each spot still there, a little to and fro, until it has gone.
Gesture cottonWipe(const Shoulder_surgery& s) {
    if (!onScreen(*s.cottonThumb)) return idle(lookAgain);
    std::vector<Vec2> via;
    for (const engine::Sprite* spot : s.bloodSpots) {
        if (spot->opacity() == 0) continue;
        const Vec2 at = fingerFor(s, *spot, cottonTip);
        for (int k = 0; k < 20; ++k) via.push_back(at + Vec2{k % 2 == 0 ? 6.0f : -6.0f, 0});
    }
    if (via.empty()) return idle(lookAgain);
    return drag(*s.cottonThumb, via);
}

// The stitcher runs along the cut over every pin not yet set.
Gesture stitching(const Shoulder_surgery& s) {
    if (!onScreen(*s.stitchingThumb)) return idle(lookAgain);
    std::vector<Vec2> via;
    for (const engine::Sprite* pin : s.stitchPins) {
        if (!pin->isVisible()) via.push_back(fingerFor(s, *pin, stitcherTip));
    }
    if (via.empty()) return idle(lookAgain);
    return drag(*s.stitchingThumb, via);
}

// The cream is rubbed over the wound until it covers it.
Gesture creaming(const Shoulder_surgery& s) {
    if (!onScreen(*s.creamApplicator)) return idle(lookAgain);
    return rub(*s.creamApplicator, fingerFor(s, *s.stitchCreamLayer, creamBlob), 50, 30);
}

// The roll goes onto the drop zone that the hint points at.
Gesture plaster(const Shoulder_surgery& s) {
    if (!onScreen(*s.plasterThumb)) return idle(lookAgain);
    return drag(*s.plasterThumb, {fingerFor(s, *s.redPoints[0], rollGrip)});
}

// Once the first half is laid, the roll waits at the left edge for its tap.
Gesture plasterRollTap(const Shoulder_surgery& s) {
    if (s.plasterHalves != 2) return idle(lookAgain);
    return tap(*s.plasterInUse);
}

// A few stickers on the plaster, then the done button.
Gesture stickers(const Shoulder_surgery& s) {
    if (s.stickerState != 1) return idle(lookAgain);
    std::size_t placed = 0;
    for (const auto& sticker : s.stickerLayer->children()) placed += sticker->opacity() == 254 ? 1 : 0;
    if (placed >= stickersToPlace && s.stickerDoneButton->isVisible()) return tap(*s.stickerDoneButton);
    const std::size_t k = placed % s.stickerThumbs.size();
    return drag(*s.stickerThumbs[k],
                {s.toWorldSpace(s.stickerSpots[placed % s.stickerSpots.size()]->position())});
}

// Any touch takes the scissors; the child takes them from the panel to the plaster.
Gesture scissors(const Shoulder_surgery& s) {
    if (!onScreen(*s.scissorsPanel)) return idle(lookAgain);
    return drag(*s.scissorsPanel, {centreOf(*s.plasterHalf1) - bladeTip});
}

template <class F>
std::function<Gesture(const engine::Scene&)> onShoulder(F make) {
    return onLayer<Shoulder_surgery>(make);
}

// A thumbnail that has done its job waits 500 below its panel place.
Vec2 belowPanel(const Shoulder_surgery& s, Vec2 panelPlace) { return game::at(s, panelPlace) - Vec2{0, 500}; }

}  // namespace

const Shoulder_surgery* shoulderOf(const engine::Scene& running) {
    return layerOf<Shoulder_surgery>(running);
}

Table<engine::Scene> shoulderTable() {
    return {
        .scene = "Shoulder_surgery",
        .step = [](const engine::Scene& s) { return shoulderOf(s) ? shoulderOf(s)->stepCode : -1; },
        .done =
            [](const engine::Scene& s) {
                return shoulderOf(s) && showsOnScreen(*shoulderOf(s)->buttons.next);
            },
        .tools =
            [](const engine::Scene& running) {
                const Shoulder_surgery& s = *shoulderOf(running);
                using game::shoulder::panelSpot;
                // Tools in use are out of sight once their job is done; used thumbnails wait below.
                std::vector<ToolCheck> tools{
                    {"hammer", s.hammerInUse, std::nullopt},
                    {"hammer thumbnail", s.hammerThumb, belowPanel(s, panelSpot)},
                    {"x-ray", s.xrayInUse, std::nullopt},
                    {"x-ray thumbnail", s.xrayThumb, std::nullopt},
                    {"syringe", s.injectionInUse, std::nullopt},
                    {"syringe thumbnail", s.injectionThumb, belowPanel(s, panelSpot)},
                    {"scissors", s.scissorsInUse, std::nullopt},
                };
                if (s.stepCode != game::code(Step::Finished)) return tools;
                // Once the level is over, the last stretch's tools have gone as well: the
                // openers fell from the panel, the cream set sank 300 from its places, and the
                // loops that stood for the cotton's and stitcher's sounds keep their thumbnails
                // hidden.
                const auto sunk = [&s](Vec2 place, float by) { return game::at(s, place) - Vec2{0, by}; };
                const Vec2 openerGone = sunk({390.0f, 78.4f}, 500);
                tools.insert(tools.end(),
                             {
                                 {"opener 1", s.openerInUse[0], openerGone},
                                 {"opener 2", s.openerInUse[1], openerGone},
                                 {"cotton thumbnail", s.cottonThumb, std::nullopt},
                                 {"stitching machine", s.stitchingInUse, std::nullopt},
                                 {"stitching thumbnail", s.stitchingThumb, std::nullopt},
                                 {"cream bottle", s.creamBottle, sunk({354.0f, 123.5f}, 300)},
                                 {"cream cap", s.creamCap, sunk({232.8f, 61.3f}, 300)},
                                 {"cream applicator", s.creamApplicator, sunk({476.4f, 57.7f}, 300)},
                                 {"loaded cream applicator", s.creamApplicatorLoaded, std::nullopt},
                                 {"plaster roll", s.plasterInUse, std::nullopt},
                                 {"plaster thumbnail", s.plasterThumb, belowPanel(s, panelSpot)},
                             });
                return tools;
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
                // Closing the wound, to the finale.
                {Step::ClosingTaps, onShoulder(closingTap)},
                {Step::OpenerOutWaiting, onShoulder(openerOut)},
                {Step::CottonWaiting, onShoulder(cottonWipe)},
                {Step::StitchingWaiting, onShoulder(stitching)},
                {Step::CreamWaiting, onShoulder(creaming)},
                {Step::PlasterWaiting, onShoulder(plaster)},
                {Step::PlasterRoll, onShoulder(plasterRollTap)},
                {Step::Stickers, onShoulder(stickers)},
                {Step::ScissorsWaiting, onShoulder(scissors)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(shoulderOf(running)); },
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
    return endedWhen<Shoulder_surgery>(
        shoulderTable(), [step](const Shoulder_surgery& s) { return s.stepCode == game::code(step); },
        std::move(more));
}

}  // namespace testkit
