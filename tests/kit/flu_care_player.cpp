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
};

// A design point of the scene on the screen.
Vec2 onScreen(const FlueCareVIew& s, Vec2 design) { return s.toWorldSpace(s.at(design)); }

// The face and the forehead, where the hint hand points the mask and the thermometer.
constexpr Vec2 face{344.4f, 697.7f};

Gesture pour(const FlueCareVIew& s, std::size_t bottle) {
    return drag(*s.bottles[bottle], {centreOf(*s.bowlBack)});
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
                return std::vector<ToolCheck>{
                    {"mask", s.maskThumb, std::nullopt},
                    {"thermometer", s.thermometerInUse, std::nullopt},
                };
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
