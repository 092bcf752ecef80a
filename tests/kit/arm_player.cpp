// The arm surgery played as a child would: take the due tool from the panel and bring its
// working end to the ring, the spot or the picture it belongs on, rub where the hint rubs, and
// tap what is to be tapped. The player aims by reading the scene and never writes to it.

#include "tests/kit/arm_player.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::ArmsurgeryView;
using Step = game::ArmStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{620, 780}, {140, 140}};

constexpr int rubStrokes = 400;
constexpr float rubReach = 12;

// Working ends from the finger, in design units: where each tool's tip is tested.
constexpr Vec2 scopeTip{-60, 60};
constexpr Vec2 sprayTip{50, 80};
constexpr Vec2 scissorsTip{0, -50};
constexpr Vec2 holerTip{12, -99};
constexpr Vec2 driverTip{40, -80};
constexpr Vec2 syringeTip{-93, -60};
constexpr Vec2 stickTip{50, -50};
constexpr float sweepHeight = 335;
constexpr float sweepEnd = 360;

bool onScreen(const engine::Node& node) { return showsOnScreen(node); }

// Where the finger must be for a tool whose working end is `tip` away to reach `target`.
Vec2 fingerFor(const engine::Node& target, Vec2 tip = {}) {
    return target.parent()->toWorldSpace(target.position() - tip);
}

// The due tool, once it rests where it can be taken, to `target`, held `tip` from its end.
std::optional<Gesture> toTarget(const engine::Node& tool, const engine::Node& target, Vec2 tip = {}) {
    if (!onScreen(tool) || tool.opacity() != game::held::free) return std::nullopt;
    return drag(tool, {fingerFor(target, tip)});
}

// The same, to a target the child cannot see but the hint hand shows. While a step is not yet
// due, or its tool still on its way, there is no gesture: the child watches.
std::optional<Gesture> toHinted(const ArmsurgeryView& s, const engine::Node& tool, const engine::Node& target,
                                Vec2 tip = {}) {
    if (!onScreen(*s.hintHand)) return std::nullopt;
    std::optional<Gesture> g = toTarget(tool, target, tip);
    if (g) g = g->hintedBy(*s.hintHand);
    return g;
}

std::optional<Gesture> rubOn(const ArmsurgeryView& s, const engine::Node& tool, const engine::Node& spot,
                             Vec2 tip) {
    if (!onScreen(tool) || tool.opacity() != game::held::free || !onScreen(*s.hintHand)) return std::nullopt;
    return rub(tool, fingerFor(spot, tip), rubReach, rubStrokes).hintedBy(*s.hintHand);
}

std::optional<Gesture> tapShowing(const engine::Node& target) {
    if (!onScreen(target)) return std::nullopt;
    return tap(target);
}

// The opener taps once it has stopped working from the last tap.
std::optional<Gesture> tapOpener(const ArmsurgeryView& s) {
    if (s.opener->runningActions() != 0) return std::nullopt;
    return tapShowing(*s.opener);
}

// A tap where the tap hint bounces, once it shows.
std::optional<Gesture> tapHinted(const ArmsurgeryView& s, const engine::Node& target) {
    if (!onScreen(*s.hintHand)) return std::nullopt;
    return tapShowing(target);
}

// A germ once it is out of the big germ's mouth, full size; the child watches until one is.
std::optional<Gesture> germ(const ArmsurgeryView& s) {
    for (const engine::Sprite* g : s.germs) {
        if (g->opacity() == game::held::free && g->scaleX() >= s.units.scale() && onScreen(*g))
            return tap(*g);
    }
    return std::nullopt;
}

// The holer to the next hole, the first whose mark is not yet in the plate: from the panel the
// first time, then, still in the hand, from the hole it drilled once the next hole's ring shows.
std::optional<Gesture> drill(const ArmsurgeryView& s) {
    const auto next = std::find_if(s.holeMarks.begin(), s.holeMarks.end(),
                                   [](const engine::Sprite* mark) { return mark->scaleX() == 0; });
    if (next == s.holeMarks.end()) return std::nullopt;
    const engine::Sprite& ring = *s.holeRings[static_cast<std::size_t>(next - s.holeMarks.begin())];
    if (s.holerThumb->opacity() == game::held::inHand) {
        if (!ring.isVisible()) return std::nullopt;
        return drag(*s.holer, {fingerFor(ring, holerTip)});
    }
    return toHinted(s, *s.holerThumb, ring, holerTip);
}

// A free syringe to its own line's ring, once the rings show. While a syringe is out on the arm,
// injecting or on its way home, the child watches. Half a second after it is home the next one may
// be taken, with nothing on the screen to tell: a syringe that does not come with the finger is
// simply taken again.
std::optional<Gesture> inject(const ArmsurgeryView& s) {
    const bool ringsShow = std::any_of(s.lineRings.begin(), s.lineRings.end(),
                                       [](const engine::Sprite* ring) { return onScreen(*ring); });
    bool oneIsOut = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const engine::Sprite& syringe = *s.syringes[k];
        const bool away =
            syringe.position() != s.syringeThumbs[k]->position() || syringe.runningActions() != 0;
        oneIsOut = oneIsOut || (onScreen(syringe) && away);
    }
    if (!ringsShow || oneIsOut) return std::nullopt;
    for (std::size_t k = 0; k < 3; ++k) {
        if (s.syringeThumbs[k]->opacity() == game::held::free) {
            return toTarget(*s.syringeThumbs[k], *s.lineRings[k], syringeTip);
        }
    }
    return std::nullopt;
}

// The gun sweeps along the wound at the height it is held at, from the outer end inwards.
std::optional<Gesture> sweep(const ArmsurgeryView& s) {
    if (!onScreen(*s.gun) || s.gun->opacity() != game::held::free) return std::nullopt;
    const Vec2 end = s.toWorldSpace(game::at(s, {sweepEnd, sweepHeight}));
    return drag(*s.gun, {end}).atSpeed(300);
}

// The cutter onto the guide line, which shows once the cutter is taken: where the hint ends.
std::optional<Gesture> cut(const ArmsurgeryView& s) {
    if (!onScreen(*s.cutterThumb) || s.cutterThumb->opacity() != game::held::free || !onScreen(*s.hintHand)) {
        return std::nullopt;
    }
    const engine::Rect line = s.guideLine->boundingBox();
    const Vec2 middle{line.origin.x + line.size.width / 2, line.origin.y + line.size.height / 2};
    return drag(*s.cutterThumb, {s.toWorldSpace(middle)}).hintedBy(*s.hintHand);
}

template <class F>
std::function<std::optional<Gesture>(const engine::Scene&)> onArm(F make) {
    return [make](const engine::Scene& running) -> std::optional<Gesture> {
        return make(*layerOf<ArmsurgeryView>(running));
    };
}

}  // namespace

const ArmsurgeryView* armOf(const engine::Scene& running) { return layerOf<ArmsurgeryView>(running); }

Table<engine::Scene> armTable() {
    return {
        .scene = "ArmsurgeryView",
        .step = [](const engine::Scene& s) { return armOf(s) ? armOf(s)->stepCode : -1; },
        .done = [](const engine::Scene& s) { return armOf(s) && showsOnScreen(*armOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const ArmsurgeryView& s = *armOf(running);
                return std::vector<ToolCheck>{
                    {"stethoscope", s.scope, std::nullopt}, {"oxygen mask", s.mask, std::nullopt},
                    {"cutter", s.cutter, std::nullopt},     {"holer", s.holer, std::nullopt},
                    {"driver", s.driver, std::nullopt},     {"staple gun", s.gun, std::nullopt},
                };
            },
        .rows =
            {
                {Step::Stethoscope, onArm([](const ArmsurgeryView& s) {
                     return toTarget(*s.scopeThumb, *s.scopeRing, scopeTip);
                 })},
                {Step::Spray,
                 onArm([](const ArmsurgeryView& s) { return rubOn(s, *s.spray, *s.painMark, sprayTip); })},
                {Step::Mask,
                 onArm([](const ArmsurgeryView& s) { return toTarget(*s.maskThumb, *s.maskRing); })},
                {Step::GermGame, onArm(germ)},
                {Step::DripBottle,
                 onArm([](const ArmsurgeryView& s) { return toTarget(*s.dripBottle, *s.dripStand); })},
                {Step::ScissorsDip,
                 onArm([](const ArmsurgeryView& s) { return toHinted(s, *s.scissorsThumb, *s.scissors); })},
                {Step::Iodine, onArm([](const ArmsurgeryView& s) {
                     return rubOn(s, *s.scissors, *s.popMarker, scissorsTip);
                 })},
                {Step::Pin,
                 onArm([](const ArmsurgeryView& s) { return toHinted(s, *s.pinThumb, *s.popMarker); })},
                {Step::Cutter, onArm(cut)},
                {Step::Opener,
                 onArm([](const ArmsurgeryView& s) { return toTarget(*s.openerThumb, *s.openerRing); })},
                {Step::OpenerTaps, onArm(tapOpener)},
                {Step::Plate,
                 onArm([](const ArmsurgeryView& s) { return toHinted(s, *s.plateThumb, *s.plate); })},
                {Step::Holer, onArm(drill)},
                {Step::Driver, onArm([](const ArmsurgeryView& s) {
                     return toHinted(s, *s.driverThumb, *s.holeMarks[0], driverTip);
                 })},
                {Step::PlateTap, onArm([](const ArmsurgeryView& s) { return tapHinted(s, *s.plate); })},
                {Step::Injections, onArm(inject)},
                {Step::CloseFirst, onArm([](const ArmsurgeryView& s) { return tapHinted(s, *s.opener); })},
                {Step::CloseSecond, onArm([](const ArmsurgeryView& s) { return tapHinted(s, *s.opener); })},
                {Step::CloseLast, onArm([](const ArmsurgeryView& s) { return tapHinted(s, *s.opener); })},
                {Step::StapleGun,
                 onArm([](const ArmsurgeryView& s) { return toTarget(*s.gunThumb, *s.stapleRing); })},
                {Step::Sweep, onArm(sweep)},
                {Step::Cream, onArm([](const ArmsurgeryView& s) {
                     return rubOn(s, *s.creamStick, *s.creamCoat, stickTip);
                 })},
                {Step::Roll, onArm([](const ArmsurgeryView& s) { return toTarget(*s.roll, *s.rollRing); })},
                {Step::Wrap, onArm([](const ArmsurgeryView& s) { return tapHinted(s, *s.roll); })},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(armOf(running)); },
        .keepOut = {levelButton},
    };
}

Table<engine::Scene> armTableUntil(
    game::ArmStep step, std::function<void(const game::ArmsurgeryView&, std::vector<ToolCheck>&)> more) {
    return endedWhen<ArmsurgeryView>(
        armTable(), [step](const ArmsurgeryView& s) { return s.stepCode == game::code(step); },
        std::move(more));
}

}  // namespace testkit
