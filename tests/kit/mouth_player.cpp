// The mouth surgery played as a child would: tap the boxer where the hint bounces, take the due
// tool from the panel and bring its working end to the dirt, the bit of food, the germ, the tooth
// or the ring it belongs on, rub where the hint rubs, and sweep the gun along the lip. The player
// aims by reading the scene and never writes to it.

#include "tests/kit/mouth_player.h"

#include <array>

#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::MouthSurgeryView;
using Step = game::MouthStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{0, 880}, {150, 150}};

constexpr double lookAgain = 0.5;
constexpr float rubReach = 10;

// Working ends from the finger, in design units: where each tool's tip is tested.
constexpr Vec2 brushTip{-100, 0};
constexpr Vec2 pluckerTip{-100, 0};
constexpr Vec2 sprayTip{-100, 100};
constexpr Vec2 cavityTip{0, 100};
constexpr Vec2 drillTip{0, -100};
constexpr Vec2 forcepsTip{-90, 90};
constexpr Vec2 tongueTip{0, 60};
constexpr Vec2 swabTip{100, 0};
constexpr float sweepEnd = 250;

bool onScreen(const engine::Node& node) { return showsOnScreen(node); }

// Where the finger must be for a tool whose working end is `tip` away to reach `target`.
Vec2 fingerFor(const engine::Node& target, Vec2 tip = {}) {
    return target.parent()->toWorldSpace(target.position() - tip);
}

// The due tool is free and the hint shows what to do with it: the child acts.
bool ready(const MouthSurgeryView& s, const engine::Node& tool) {
    return onScreen(tool) && tool.opacity() == game::held::free && onScreen(*s.hintHand);
}

Gesture toTarget(const MouthSurgeryView& s, const engine::Node& tool, const engine::Node& target,
                 Vec2 tip = {}) {
    if (!ready(s, tool)) return idle(lookAgain);
    return drag(tool, {fingerFor(target, game::at(s, tip) - game::at(s, {0, 0}))});
}

Gesture toHinted(const MouthSurgeryView& s, const engine::Node& tool, const engine::Node& target) {
    if (!ready(s, tool)) return idle(lookAgain);
    return drag(tool, {fingerFor(target)}).hintedBy(*s.hintHand);
}

Gesture rubOn(const MouthSurgeryView& s, const engine::Node& tool, const engine::Node& spot, Vec2 tip,
              int strokes) {
    if (!ready(s, tool)) return idle(lookAgain);
    return rub(tool, fingerFor(spot, game::at(s, tip) - game::at(s, {0, 0})), rubReach, strokes)
        .hintedBy(*s.hintHand);
}

// A tap where the tap hint bounces on the boxer, once it shows.
Gesture tapPatient(const MouthSurgeryView& s) {
    if (!onScreen(*s.hintHand)) return idle(lookAgain);
    return tap(s.toWorldSpace(s.tapPoint)).hintedBy(*s.hintHand);
}

template <std::size_t N>
const engine::Sprite* first(const std::array<engine::Sprite*, N>& items,
                            const std::function<bool(std::size_t)>& pending) {
    for (std::size_t i = 0; i < N; ++i) {
        if (pending(i)) return items[i];
    }
    return nullptr;
}

Gesture brush(const MouthSurgeryView& s) {
    const engine::Sprite* dirt =
        first(s.toothDirt, [&s](std::size_t i) { return s.toothDirt[i]->opacity() >= 11; });
    if (!dirt) return idle(lookAgain);
    return rubOn(s, *s.brushThumb, *dirt, brushTip, 140);
}

Gesture pluck(const MouthSurgeryView& s) {
    const engine::Sprite* bit = first(s.debris, [&s](std::size_t i) {
        return s.debris[i]->isVisible() && s.debrisRings[i]->opacity() == game::held::free;
    });
    if (!bit) return idle(lookAgain);
    return toTarget(s, *s.pluckerThumb, *bit, pluckerTip);
}

Gesture sprayGerm(const MouthSurgeryView& s) {
    const engine::Sprite* germ = first(s.germs, [&s](std::size_t i) { return s.germs[i]->opacity() >= 11; });
    if (!germ) return idle(lookAgain);
    return rubOn(s, *s.spray, *germ, sprayTip, 14);
}

Gesture cavity(const MouthSurgeryView& s) {
    const engine::Sprite* hole =
        first(s.cavities, [&s](std::size_t i) { return s.cavities[i]->isVisible(); });
    if (!hole) return idle(lookAgain);
    return toTarget(s, *s.cavityThumb, *hole, cavityTip);
}

Gesture drillOut(const MouthSurgeryView& s) {
    if (!ready(s, *s.drill)) return idle(lookAgain);
    const engine::Rect box = s.cavityFill->boundingBox();
    const Vec2 middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    const Vec2 tip = game::at(s, drillTip) - game::at(s, {0, 0});
    return rub(*s.drill, s.cavityPopup->toWorldSpace(middle - tip), rubReach, 420).hintedBy(*s.hintHand);
}

Gesture pull(const MouthSurgeryView& s) {
    const engine::Sprite* tooth = first(s.brokenTeeth, [&s](std::size_t i) {
        return s.brokenTeeth[i]->isVisible() && s.toothRings[i]->opacity() == game::held::free;
    });
    if (!tooth) return idle(lookAgain);
    return toTarget(s, *s.forcepsThumb, *tooth, forcepsTip);
}

// A new tooth from the box into the gap of its own number, where the broken one stood.
Gesture fitTooth(const MouthSurgeryView& s) {
    if (!onScreen(*s.hintHand)) return idle(lookAgain);
    for (std::size_t k = 0; k < s.boxTeeth.size(); ++k) {
        const engine::Sprite& t = *s.boxTeeth[k];
        if (t.opacity() != game::held::free || !onScreen(t)) continue;
        return drag(t, {fingerFor(*s.toothGaps[k])});
    }
    return idle(lookAgain);
}

Gesture ringButton(const MouthSurgeryView& s) {
    const engine::Sprite* ring = first(s.ringButtonRings, [&s](std::size_t i) {
        return s.ringButtonRings[i]->opacity() == game::held::free;
    });
    if (!ring || !ready(s, *s.ringButtonThumb)) return idle(lookAgain);
    return drag(*s.ringButtonThumb, {fingerFor(*ring)}).hintedBy(*s.hintHand);
}

Gesture tapRing(const MouthSurgeryView& s) {
    if (!onScreen(*s.hintHand) || !onScreen(*s.ring)) return idle(lookAgain);
    return tap(*s.ring);
}

// The water remover rests with only its nozzle above the panel's edge: the child takes it there.
Gesture suck(const MouthSurgeryView& s) {
    const engine::Sprite& r = *s.remover;
    const Vec2 nozzle = s.toWorldSpace(r.position() + (game::at(s, {0, 25}) - game::at(s, {0, 0})));
    if (!r.isVisible() || r.opacity() != game::held::free || !onScreen(*s.hintHand) ||
        !insideScreen(nozzle)) {
        return idle(lookAgain);
    }
    return drag(nozzle, {fingerFor(*s.throatRing)}).hintedBy(*s.hintHand);
}

// The gun sweeps along the lip from where it stands, to the far end of the cut. The hint shows it
// the first time; a sweep let go early, even before its first stitch, brings no hint back, and the
// child sweeps the gun it sees lying there.
Gesture sweep(const MouthSurgeryView& s) {
    if (!onScreen(*s.gun) || s.gun->opacity() != game::held::free) return idle(lookAgain);
    const Vec2 from = s.gun->position();
    return drag(*s.gun, {s.toWorldSpace({game::at(s, {sweepEnd, 0}).x, from.y})}).atSpeed(300);
}

std::function<Gesture(const engine::Scene&)> onMouth(Gesture (*make)(const MouthSurgeryView&)) {
    return onLayer<MouthSurgeryView>(make);
}

template <class F>
std::function<Gesture(const engine::Scene&)> onMouthDo(F make) {
    return onLayer<MouthSurgeryView>(make);
}

}  // namespace

const MouthSurgeryView* mouthOf(const engine::Scene& running) { return layerOf<MouthSurgeryView>(running); }

Table<engine::Scene> mouthTable() {
    return {
        .scene = "MouthSurgeryView",
        .step = [](const engine::Scene& s) { return mouthOf(s) ? mouthOf(s)->stepCode : -1; },
        .done = [](const engine::Scene& s) { return mouthOf(s) && showsOnScreen(*mouthOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const MouthSurgeryView& s = *mouthOf(running);
                return std::vector<ToolCheck>{
                    {"tube", s.tube, std::nullopt},           {"brush", s.brush, std::nullopt},
                    {"plucker", s.plucker, std::nullopt},     {"cavity tool", s.cavityTool, std::nullopt},
                    {"forceps", s.forceps, std::nullopt},     {"ring button", s.ringButton, std::nullopt},
                    {"water bottle", s.bottle, std::nullopt}, {"stitch gun", s.gun, std::nullopt},
                };
            },
        .rows =
            {
                {Step::TapPatient, onMouth(tapPatient)},
                {Step::OpenMouth, onMouth(tapPatient)},
                {Step::Tube, onMouthDo([](const MouthSurgeryView& s) {
                     return toHinted(s, *s.tubeThumb, *s.pasteStrip);
                 })},
                {Step::Brush, onMouth(brush)},
                {Step::Plucker, onMouth(pluck)},
                {Step::Spray, onMouth(sprayGerm)},
                {Step::CavityTool, onMouth(cavity)},
                {Step::Drill, onMouth(drillOut)},
                {Step::Forceps, onMouth(pull)},
                {Step::BoxTooth, onMouth(fitTooth)},
                {Step::Ring,
                 onMouthDo([](const MouthSurgeryView& s) { return toHinted(s, *s.ringThumb, *s.ring); })},
                {Step::RingButton, onMouth(ringButton)},
                {Step::RingTap, onMouth(tapRing)},
                {Step::Injection,
                 onMouthDo([](const MouthSurgeryView& s) { return toTarget(s, *s.injection, *s.throat); })},
                {Step::Tongue, onMouthDo([](const MouthSurgeryView& s) {
                     return rubOn(s, *s.tongueCleaner, *s.tongueDirt, tongueTip, 260);
                 })},
                {Step::Remover, onMouth(suck)},
                {Step::Bottle, onMouthDo([](const MouthSurgeryView& s) {
                     return toHinted(s, *s.bottleThumb, *s.throatRing);
                 })},
                {Step::LipTap, onMouth(tapPatient)},
                {Step::Swab, onMouthDo([](const MouthSurgeryView& s) {
                     return rubOn(s, *s.swab, *s.lipBlood, swabTip, 260);
                 })},
                {Step::CreamDip,
                 onMouthDo([](const MouthSurgeryView& s) { return toHinted(s, *s.creamSwab, *s.bowlZone); })},
                {Step::CreamLip, onMouthDo([](const MouthSurgeryView& s) {
                     return rubOn(s, *s.creamSwab, *s.lipCream, swabTip, 260);
                 })},
                {Step::Gun,
                 onMouthDo([](const MouthSurgeryView& s) { return toHinted(s, *s.gunThumb, *s.gunRing); })},
                {Step::GunTap, onMouth(sweep)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(mouthOf(running)); },
        .keepOut = {levelButton},
    };
}

Table<engine::Scene> mouthTableUntil(
    game::MouthStep step, std::function<void(const game::MouthSurgeryView&, std::vector<ToolCheck>&)> more) {
    return endedWhen<MouthSurgeryView>(
        mouthTable(),
        // A pull or a fit passes through the next step's code with the touch still locked.
        [step](const MouthSurgeryView& s) { return s.stepCode == game::code(step) && s.touchLock == 0; },
        std::move(more));
}

}  // namespace testkit
