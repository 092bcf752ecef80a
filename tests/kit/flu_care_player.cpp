// The flu treatment played as a child would: take the tool that waits on the screen and bring it
// where the hint hand points, or tap what the tap hint marks. The player aims by reading the scene
// and never writes to it.

#include "tests/kit/flu_care_player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::FlueCareVIew;
namespace flu = game::flu;

// The corner buttons: a stray finger there would leave the level.
const engine::Rect cornerButtons{{0, 900}, {130, 124}};

int state(const engine::Node* n) { return n->opacity(); }

// A tool is due only once it is on the screen: a child cannot reach one still on its way in.
bool shows(const engine::Node* n) { return showsOnScreen(*n); }

// Most of the laser's picture hangs below the screen even at home: the part by the finger shows.
constexpr Vec2 laserGrip{-60, 80};
bool gripShows(const FlueCareVIew& s) {
    const Vec2 grip = s.toWorldSpace(s.laser->position()) + laserGrip;
    return s.laser->isVisibleOnScreen() && insideScreen(grip);
}

// The tap hint bounces by `target`, which is on the screen at its size: the child taps there (the
// same hand later points at other things, once the target's pop-up has shrunk away).
bool pointsAt(const engine::Node& hint, const engine::Node& target) {
    constexpr float by = 200;
    const engine::Rect box = screenBox(target);
    return hint.isVisible() && shows(&target) && box.size.width > 1 && box.size.height > 1 &&
           (centreOf(hint) - centreOf(target)).length() < by;
}

// The newest germ a child could still tap: rising, on the screen, below the top edge it leaves by.
const engine::Node* tappableGerm(const FlueCareVIew& s) {
    constexpr float leavesAt = 950;
    for (int tag = s.germTagCounter; tag >= FlueCareVIew::firstGermTag; --tag) {
        const engine::Node* germ = s.childByTag(tag);
        if (!germ || state(germ) != flu::Available || germ->rotation() != flu::Pending) continue;
        if (shows(germ) && centreOf(*germ).y < leavesAt) return germ;
    }
    return nullptr;
}

// The first blood germ still to catch, or null.
const engine::Sprite* nextBloodGerm(const FlueCareVIew& s) {
    for (const engine::Sprite* germ : s.bloodGerms) {
        if (germ->rotation() == flu::Pending) return germ;
    }
    return nullptr;
}

// A pending germ lies under the magnifier's zone: a fresh touch catches it.
bool germUnderLens(const FlueCareVIew& s) {
    return std::any_of(s.bloodGerms.begin(), s.bloodGerms.end(), [&](const engine::Sprite* germ) {
        return germ->rotation() == flu::Pending && FlueCareVIew::overlaps(*germ, *s.magnifierZone);
    });
}

// The first eye still waiting for its drop, or null.
const engine::Sprite* nextEye(const FlueCareVIew& s) {
    for (const engine::Sprite* drop : s.eyeDrops) {
        if (drop->rotation() == flu::Pending) return drop;
    }
    return nullptr;
}

// How to tell that something is due, in playing order; the first that holds is due. A stretch
// adds its own lines at its place.
struct Detector {
    FluDue due;
    bool (*holds)(const FlueCareVIew&);
};
constexpr std::array detectors{
    Detector{FluDue::Mask,
             [](const FlueCareVIew& s) { return state(s.wornMask) == flu::Available && shows(s.maskThumb); }},
    Detector{FluDue::Thermometer,
             [](const FlueCareVIew& s) {
                 return state(s.wornMask) == flu::Done && state(s.thermometerInUse) == flu::Available &&
                        shows(s.thermometerThumb);
             }},
    Detector{FluDue::Bottle10, [](const FlueCareVIew& s) { return state(s.bottles[9]) == flu::Available; }},
    Detector{FluDue::Bottle4, [](const FlueCareVIew& s) { return state(s.bottles[3]) == flu::Available; }},
    Detector{FluDue::Bottle6, [](const FlueCareVIew& s) { return state(s.bottles[5]) == flu::Available; }},
    Detector{FluDue::Bottle7, [](const FlueCareVIew& s) { return state(s.bottles[6]) == flu::Available; }},
    Detector{FluDue::MixingDropper,
             [](const FlueCareVIew& s) { return state(s.mixingDropper) == flu::Available; }},
    Detector{FluDue::MixingDropperTap,
             [](const FlueCareVIew& s) {
                 return state(s.mixingDropper) == flu::NotYet && pointsAt(*s.tapHintHand, *s.mixingDropper);
             }},
    Detector{FluDue::WornMaskTap, [](const FlueCareVIew& s) { return state(s.wornMask) == flu::NotYet; }},
    Detector{FluDue::NoseDrops,
             [](const FlueCareVIew& s) {
                 return state(s.wornMask) == flu::Tapped && state(s.dropper) == flu::Available &&
                        shows(s.dropper);
             }},
    // The middle of the treatment, from the germs to the nose cleaning.
    Detector{FluDue::GermTap,
             [](const FlueCareVIew& s) { return s.germsTapped < 8 && tappableGerm(s) != nullptr; }},
    Detector{FluDue::GermKiller, [](const FlueCareVIew& s) { return state(s.germKiller) == flu::Available; }},
    Detector{FluDue::Laser,
             [](const FlueCareVIew& s) { return state(s.laser) == flu::Available && gripShows(s); }},
    Detector{FluDue::MouthCleaning,
             [](const FlueCareVIew& s) {
                 return state(s.mouthCleaningTool) == flu::Available && shows(s.mouthCleaningTool);
             }},
    Detector{
        FluDue::DripNeedle,
        [](const FlueCareVIew& s) { return state(s.dripNeedle) == flu::Available && shows(s.dripNeedle); }},
    Detector{FluDue::NoseTap, [](const FlueCareVIew& s) { return state(s.noseTapTarget) == flu::Available; }},
    Detector{FluDue::NoseCleaning,
             [](const FlueCareVIew& s) {
                 return state(s.noseCleaningTool) == flu::Available && shows(s.noseCleaningThumb);
             }},
    // The last stretch: the blanket and the hand, the blood test, the eyes.
    Detector{FluDue::Blanket, [](const FlueCareVIew& s) { return state(s.blanket) == flu::Available; }},
    Detector{FluDue::HandTap, [](const FlueCareVIew& s) { return state(s.handZone) == flu::Available; }},
    Detector{FluDue::HandCotton,
             [](const FlueCareVIew& s) {
                 return state(s.scissorCottonTool) == flu::Available && shows(s.scissorCottonThumb);
             }},
    Detector{FluDue::Syringe,
             [](const FlueCareVIew& s) { return state(s.syringe) == flu::Available && shows(s.syringe); }},
    Detector{FluDue::BloodTestSyringe,
             [](const FlueCareVIew& s) {
                 return state(s.bloodTestSyringe) == flu::Available && shows(s.bloodTestSyringe);
             }},
    Detector{FluDue::BloodGermCatch,
             [](const FlueCareVIew& s) { return state(s.magnifier) == flu::InHand && germUnderLens(s); }},
    Detector{FluDue::Magnifier,
             [](const FlueCareVIew& s) {
                 const int m = state(s.magnifier);
                 return (m == flu::Available || m == flu::InHand) && nextBloodGerm(s);
             }},
    Detector{FluDue::EyeTap, [](const FlueCareVIew& s) { return state(s.eyeTapTarget) == flu::Available; }},
    Detector{FluDue::EyeDrop,
             [](const FlueCareVIew& s) {
                 return state(s.eyeDropBottle) == flu::Available && shows(s.eyeDropBottle) && nextEye(s);
             }},
    Detector{FluDue::EyeDust,
             [](const FlueCareVIew& s) {
                 return state(s.eyeCleanStick) == flu::Available && shows(s.eyeCleanStick);
             }},
};

// A design point of the scene on the screen.
Vec2 onScreen(const FlueCareVIew& s, Vec2 design) { return s.toWorldSpace(at(s, design)); }

// The face and the forehead, where the hint hand points the mask and the thermometer.
constexpr Vec2 face{344.4f, 697.7f};
// The nose, where the dropper goes, and the germs in the mouth, where the germ killer goes.
constexpr Vec2 nose{345.6f, 750.0f};
constexpr Vec2 germsInTheMouth{382.8f, 99.2f};

// Rubs the first pending item of a job with its tool: the finger keeps the tool's probe on the
// item, the probe being `probe` from the tool.
template <std::size_t N>
Gesture rubFirst(const engine::Node& tool, Vec2 from, const std::array<engine::Sprite*, N>& items,
                 Vec2 probe) {
    // Each item wears down in 123 moves and clears on the next; two moves a stroke.
    constexpr float reach = 10;
    constexpr int strokes = 90;
    for (const engine::Sprite* item : items) {
        if (item->rotation() != flu::Pending) continue;
        Gesture g = rub(tool, centreOf(*item) - probe, reach, strokes);
        g.path.front() = from;
        return g;
    }
    return drag(tool, {from});
}

// Where each tool's probe is from the finger: the laser is held far from its nozzle.
constexpr Vec2 laserProbe{-400, 110};
constexpr Vec2 mouthProbe{30, 80};
constexpr Vec2 noseProbe{30, 80};

Gesture pour(const FlueCareVIew& s, std::size_t bottle) {
    return drag(*s.bottles[bottle], {centreOf(*s.bowlBack)});
}

// Once the nose is clean, every tool of the middle has left with its stage, to where it waits
// off the screen, or hidden.
void addMiddleTools(const FlueCareVIew& s, std::vector<ToolCheck>& tools) {
    if (s.noseMassesCleared < 3) return;
    tools.insert(tools.end(), {
                                  {"dropper", s.dropper, at(s, {369.6f, 109.1f}) - Vec2{0, 1000}},
                                  {"germ killer", s.germKiller, std::nullopt},
                                  {"laser", s.laser, at(s, {712.8f, 70.3f - 1000})},
                                  {"mouth cleaning tool", s.mouthCleaningTool, at(s, {712.8f, 70.3f - 700})},
                                  {"drip needle", s.dripNeedle, at(s, {580.8f, 220.8f}) + Vec2{1000, 0}},
                                  {"nose-cleaning tool", s.noseCleaningTool, std::nullopt},
                              });
}

// The last stretch's rubbing: small strokes, enough to wear a good part of an item away each time,
// the finger placed so that the tool's probe (`tip` from it) lies on the item.
constexpr float rubReach = 20;
constexpr int rubStrokes = 40;
constexpr Vec2 cottonTip{-50, 20};
constexpr Vec2 stickTip{45, 70};
Vec2 fingerFor(const FlueCareVIew& s, const engine::Node& target, Vec2 tip) {
    return s.toWorldSpace(s.toNodeSpace(centreOf(target)) - tip);
}

Gesture cleanHand(const FlueCareVIew& s) {
    return rub(*s.scissorCottonThumb, fingerFor(s, *s.handZone, cottonTip), rubReach, rubStrokes);
}

Gesture cleanEyes(const FlueCareVIew& s) {
    for (const engine::Sprite* dust : s.eyeDust) {
        if (dust->rotation() == flu::Pending) {
            return rub(*s.eyeCleanStick, fingerFor(s, *dust, stickTip), rubReach, rubStrokes);
        }
    }
    return idle(0.5);
}

// The magnifier goes over the next germ; it is dragged from wherever it lies.
Gesture magnifierOverGerm(const FlueCareVIew& s) {
    const engine::Sprite* germ = nextBloodGerm(s);
    if (!germ) return idle(0.5);
    return drag(*s.magnifier, {centreOf(*germ)});
}

Gesture dropInEye(const FlueCareVIew& s) {
    const engine::Sprite* eye = nextEye(s);
    if (!eye) return idle(0.5);
    return drag(*s.eyeDropBottle, {centreOf(*eye)});
}

// The last stretch's tools rest hidden, or where their stage puts them: at their place while the
// stage has them on the screen, below or beside it before and after; the stick leaves from beside
// its place.
Vec2 restsAt(const FlueCareVIew& s, const engine::Node& tool, Vec2 place, Vec2 away,
             std::optional<Vec2> doneBy = std::nullopt) {
    if (doneBy && state(&tool) == flu::Done) return at(s, *doneBy) + away;
    return shows(&tool) ? at(s, place) : at(s, place) + away;
}
void addLastTools(const FlueCareVIew& s, std::vector<ToolCheck>& tools) {
    constexpr Vec2 below{0, -1000};
    constexpr Vec2 beside{1000, 0};
    tools.insert(tools.end(), {
                                  {"scissor-cotton", s.scissorCottonTool, std::nullopt},
                                  {"syringe", s.syringe, restsAt(s, *s.syringe, {393.6f, 115.4f}, below)},
                                  {"blood-test syringe", s.bloodTestSyringe,
                                   restsAt(s, *s.bloodTestSyringe, {648.0f, 672.5f}, beside)},
                                  {"eye-drop bottle", s.eyeDropBottle,
                                   restsAt(s, *s.eyeDropBottle, {392.4f, 144.2f}, below)},
                                  {"eye-clean stick", s.eyeCleanStick,
                                   restsAt(s, *s.eyeCleanStick, {378.0f, 79.3f}, below, Vec2{384, 147.8f})},
                              });
}

template <class F>
std::function<Gesture(const engine::Scene&)> onCare(F make) {
    return onLayer<FlueCareVIew>(make);
}

}  // namespace

const FlueCareVIew* fluCareOf(const engine::Scene& running) { return layerOf<FlueCareVIew>(running); }

FluDue fluCareDue(const FlueCareVIew& s) {
    for (const Detector& d : detectors) {
        if (d.holds(s)) return d.due;
    }
    return FluDue::Busy;
}

Table<engine::Scene> fluCareTable() {
    return {
        .scene = "FlueCareVIew",
        .step =
            [](const engine::Scene& s) {
                return static_cast<int>(fluCareOf(s) ? fluCareDue(*fluCareOf(s)) : FluDue::Busy);
            },
        .done =
            [](const engine::Scene& s) {
                const FlueCareVIew* care = fluCareOf(s);
                return care && shows(care->nextButton);
            },
        .tools =
            [](const engine::Scene& running) {
                const FlueCareVIew& s = *fluCareOf(running);
                std::vector<ToolCheck> tools{
                    {"mask", s.maskThumb, std::nullopt},
                    {"thermometer", s.thermometerInUse, std::nullopt},
                };
                addMiddleTools(s, tools);
                addLastTools(s, tools);
                return tools;
            },
        .rows =
            {
                {FluDue::Mask,
                 onCare([](const FlueCareVIew& s) { return drag(*s.maskThumb, {onScreen(s, face)}); })},
                // The thermometer goes where the hint hand's drag ends, on the forehead.
                {FluDue::Thermometer, onCare([](const FlueCareVIew& s) {
                     return drag(*s.thermometerThumb, {s.toWorldSpace(s.dropZone->position())});
                 })},
                {FluDue::Bottle10, onCare([](const FlueCareVIew& s) { return pour(s, 9); })},
                {FluDue::Bottle4, onCare([](const FlueCareVIew& s) { return pour(s, 3); })},
                {FluDue::Bottle6, onCare([](const FlueCareVIew& s) { return pour(s, 5); })},
                {FluDue::Bottle7, onCare([](const FlueCareVIew& s) { return pour(s, 6); })},
                {FluDue::MixingDropper, onCare([](const FlueCareVIew& s) {
                     return drag(*s.mixingDropper, {centreOf(*s.bowlBack)});
                 })},
                {FluDue::MixingDropperTap, onCare([](const FlueCareVIew& s) {
                     return tap(*s.mixingDropper).hintedBy(*s.tapHintHand);
                 })},
                {FluDue::WornMaskTap,
                 onCare([](const FlueCareVIew& s) { return tap(*s.wornMask).hintedBy(*s.tapHintHand); })},
                // The middle of the treatment, from the nose drops to the nose cleaning.
                {FluDue::NoseDrops,
                 onCare([](const FlueCareVIew& s) { return drag(*s.dropper, {onScreen(s, nose)}); })},
                // A rising germ never rests: the child taps it at once, where it is.
                {FluDue::GermTap, onCare([](const FlueCareVIew& s) {
                     const engine::Node* germ = tappableGerm(s);
                     return germ ? tap(centreOf(*germ)) : idle(0.1);
                 })},
                {FluDue::GermKiller, onCare([](const FlueCareVIew& s) {
                     return drag(*s.germKiller, {onScreen(s, germsInTheMouth)});
                 })},
                {FluDue::Laser, onCare([](const FlueCareVIew& s) {
                     return rubFirst(*s.laser, s.toWorldSpace(s.laser->position()) + laserGrip, s.laserMarks,
                                     laserProbe);
                 })},
                {FluDue::MouthCleaning, onCare([](const FlueCareVIew& s) {
                     return rubFirst(*s.mouthCleaningTool, centreOf(*s.mouthCleaningTool), s.mouthMasses,
                                     mouthProbe);
                 })},
                {FluDue::DripNeedle, onCare([](const FlueCareVIew& s) {
                     return drag(*s.dripNeedle, {s.toWorldSpace(s.dropZone->position())});
                 })},
                {FluDue::NoseTap, onCare([](const FlueCareVIew& s) {
                     return tap(*s.noseTapTarget).hintedBy(*s.tapHintHand);
                 })},
                {FluDue::NoseCleaning, onCare([](const FlueCareVIew& s) {
                     return rubFirst(*s.noseCleaningThumb, centreOf(*s.noseCleaningThumb), s.noseMasses,
                                     noseProbe);
                 })},
                // The last stretch: the blanket and the hand, the blood test, the eyes.
                {FluDue::Blanket,
                 onCare([](const FlueCareVIew& s) { return tap(*s.blanket).hintedBy(*s.tapHintHand); })},
                // The hand's spot cannot be seen: the tap hint points at it.
                {FluDue::HandTap,
                 onCare([](const FlueCareVIew& s) { return tap(*s.handZone).hintedBy(*s.tapHintHand); })},
                {FluDue::HandCotton, onCare(cleanHand)},
                {FluDue::Syringe,
                 onCare([](const FlueCareVIew& s) { return drag(*s.syringe, {centreOf(*s.handRing)}); })},
                {FluDue::BloodTestSyringe, onCare([](const FlueCareVIew& s) {
                     return drag(*s.bloodTestSyringe, {centreOf(*s.microscopeSlide)});
                 })},
                {FluDue::Magnifier, onCare(magnifierOverGerm)},
                {FluDue::BloodGermCatch, onCare([](const FlueCareVIew& s) { return tap(*s.magnifier); })},
                {FluDue::EyeTap,
                 onCare([](const FlueCareVIew& s) { return tap(*s.eyeTapTarget).hintedBy(*s.tapHintHand); })},
                {FluDue::EyeDrop, onCare(dropInEye)},
                {FluDue::EyeDust, onCare(cleanEyes)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(fluCareOf(running)); },
        .keepOut = {cornerButtons},
    };
}

Table<engine::Scene> fluCareTableUntil(FluDue due) {
    return endedWhen<FlueCareVIew>(fluCareTable(),
                                   [due](const FlueCareVIew& s) { return fluCareDue(s) == due; });
}

}  // namespace testkit
