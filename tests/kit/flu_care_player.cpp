// The flu treatment played as a child would: take the tool that waits on the screen and bring it
// where the hint hand points, or tap what the tap hint marks. The player aims by reading the scene
// and never writes to it.

#include "tests/kit/flu_care_player.h"

#include <array>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "shell/exit_popup.h"

namespace testkit {
namespace {

using game::FlueCareVIew;
namespace flu = game::flu;

// The corner buttons: a stray finger there would leave the level.
const engine::Rect cornerButtons{{0, 900}, {130, 124}};

int state(const engine::Node* n) { return n->opacity(); }

// A tool is due only once it is on the screen: a child cannot reach one still on its way in.
bool shows(const engine::Node* n) {
    const Vec2 c = centreOf(*n);
    return n->isVisibleOnScreen() && c.x >= 0 && c.x <= 768 && c.y >= 0 && c.y <= 1024;
}

// Most of the laser's picture hangs below the screen even at home: the part by the finger shows.
constexpr Vec2 laserGrip{-60, 80};
bool gripShows(const FlueCareVIew& s) {
    const Vec2 grip = s.toWorldSpace(s.laser->position()) + laserGrip;
    return s.laser->isVisibleOnScreen() && grip.x >= 0 && grip.x <= 768 && grip.y >= 0 && grip.y <= 1024;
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
                 return state(s.mixingDropper) == flu::NotYet && s.dropperTapped == 0 &&
                        s.tapHintHand->isVisible();
             }},
    Detector{FluDue::WornMaskTap, [](const FlueCareVIew& s) { return state(s.wornMask) == flu::NotYet; }},
    Detector{FluDue::NoseDrops,
             [](const FlueCareVIew& s) {
                 return state(s.wornMask) == flu::Tapped && state(s.dropper) == flu::Available &&
                        shows(s.dropper);
             }},
    // The middle of the treatment, from the germs to the nose cleaning.
    Detector{FluDue::GermTap,
             [](const FlueCareVIew& s) {
                 return s.germsTapped < 8 && s.germTapLock == 0 && tappableGerm(s) != nullptr;
             }},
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
};

// A design point of the scene on the screen.
Vec2 onScreen(const FlueCareVIew& s, Vec2 design) { return s.toWorldSpace(s.at(design)); }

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
                                  {"dropper", s.dropper, s.at({369.6f, 109.1f}) - Vec2{0, 1000}},
                                  {"germ killer", s.germKiller, std::nullopt},
                                  {"laser", s.laser, s.at({712.8f, 70.3f - 1000})},
                                  {"mouth cleaning tool", s.mouthCleaningTool, s.at({712.8f, 70.3f - 700})},
                                  {"drip needle", s.dripNeedle, s.at({580.8f, 220.8f}) + Vec2{1000, 0}},
                                  {"nose-cleaning tool", s.noseCleaningTool, std::nullopt},
                              });
}

template <class F>
std::function<Gesture(const engine::Scene&)> onCare(F make) {
    return [make](const engine::Scene& running) { return make(*fluCareOf(running)); };
}

}  // namespace

const FlueCareVIew* fluCareOf(const engine::Scene& running) {
    for (const auto& child : running.children()) {
        if (const auto* care = dynamic_cast<const FlueCareVIew*>(child.get())) return care;
    }
    return nullptr;
}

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
            },
        .exitNo = [](const engine::Scene& running) -> std::optional<Vec2> {
            const FlueCareVIew* s = fluCareOf(running);
            if (!s || game::open_check == 0) return std::nullopt;
            for (const auto& child : s->children()) {
                const auto* popup = dynamic_cast<const game::Exit_PopUp_Ad_View*>(child.get());
                if (!popup || !popup->noButton()) continue;
                const Vec2 no = centreOf(*popup->noButton());
                if (no.x >= 0 && no.x <= 768 && no.y >= 0 && no.y <= 1024) return no;
            }
            return std::nullopt;
        },
        .keepOut = {cornerButtons},
    };
}

Table<engine::Scene> fluCareTableUntil(FluDue due) {
    Table<engine::Scene> table = fluCareTable();
    table.done = [due](const engine::Scene& s) { return fluCareOf(s) && fluCareDue(*fluCareOf(s)) == due; };
    return table;
}

}  // namespace testkit
