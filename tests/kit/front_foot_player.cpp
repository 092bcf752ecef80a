// The front of the foot played as a child would: take the tool that waits on the panel and bring
// it where the hint hand points, onto what is still left on the foot. The player aims by reading
// the scene and never writes to it.

#include "tests/kit/front_foot_player.h"

#include <optional>
#include <vector>

#include "tests/kit/harness.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::FrontFoot;
namespace ff = game::frontfoot;

// The corner buttons: a stray finger there would leave the level.
const engine::Rect cornerButtons{{0, 900}, {130, 124}};

int state(const engine::Node* n) { return n->opacity(); }
bool pending(const engine::Node* n) { return n->rotation() == ff::Pending; }
// A tool is due only once it is on the screen: a child cannot reach one still on its way in.
bool shows(const engine::Node* n) { return showsOnScreen(*n); }

// Where the finger goes so that a tool's probe, `tip` from it, lands on `target`.
Vec2 fingerFor(const FrontFoot& s, const engine::Node& target, Vec2 tip) {
    return s.toWorldSpace(s.toNodeSpace(centreOf(target)) - tip);
}

constexpr Vec2 cutterTip{-90, -20};
constexpr Vec2 stickTip{0, -35};

const engine::Sprite* dueNail(const FrontFoot& s) {
    for (std::size_t k = 0; k < s.longNail.size(); ++k) {
        if (pending(s.longNail[k])) return s.nailRing[k];
    }
    return nullptr;
}
const engine::Sprite* dueBandage(const FrontFoot& s) {
    for (const engine::Sprite* b : s.bandage) {
        if (state(b) == ff::Available && pending(b) && shows(b)) return b;
    }
    return nullptr;
}
const engine::Sprite* dueGraze(const FrontFoot& s) {
    for (std::size_t k = 0; k < s.injury.size(); ++k) {
        if (pending(s.injury[k])) return s.injuryRing[k];
    }
    return nullptr;
}
std::optional<std::size_t> dueSticker(const FrontFoot& s) {
    for (std::size_t k = 0; k < s.sticker.size(); ++k) {
        const engine::Sprite* st = s.sticker[k];
        // Its ring must stand on the foot, where the arrival puts it.
        if (state(st) == ff::Available && pending(st) && shows(st) &&
            insideScreen(centreOf(*s.stickerRing[k])))
            return k;
    }
    return std::nullopt;
}

struct Detector {
    FrontFootDue due;
    bool (*holds)(const FrontFoot&);
};

const std::array detectors{
    Detector{FrontFootDue::Cutter,
             [](const FrontFoot& s) {
                 return state(s.cutter) == ff::Available && state(s.cutterThumb) == ff::Available &&
                        shows(s.cutterThumb) && dueNail(s);
             }},
    Detector{FrontFootDue::Stick,
             [](const FrontFoot& s) {
                 return state(s.creamStick) == ff::Available && shows(s.creamStick) && s.creamSpots < 9;
             }},
    Detector{FrontFootDue::Bandage,
             [](const FrontFoot& s) { return s.bandagesDone == 0 && dueBandage(s) && dueGraze(s); }},
    Detector{FrontFootDue::Plaster,
             [](const FrontFoot& s) {
                 return state(s.plasterThumb) == ff::Available && shows(s.plasterThumb) &&
                        s.injuryRing[0]->isVisible();
             }},
    Detector{FrontFootDue::Sticker, [](const FrontFoot& s) { return dueSticker(s).has_value(); }},
};

template <class F>
std::function<std::optional<Gesture>(const engine::Scene&)> onFoot(F make) {
    return [make](const engine::Scene& running) -> std::optional<Gesture> {
        return make(*frontFootOf(running));
    };
}

}  // namespace

const FrontFoot* frontFootOf(const engine::Scene& running) { return layerOf<FrontFoot>(running); }

FrontFootDue frontFootDue(const FrontFoot& s) {
    for (const Detector& d : detectors) {
        if (d.holds(s)) return d.due;
    }
    return FrontFootDue::Busy;
}

Table<engine::Scene> frontFootTable() {
    using F = const FrontFoot&;
    return {
        .scene = "FrontFoot",
        .step =
            [](const engine::Scene& s) {
                return static_cast<int>(frontFootOf(s) ? frontFootDue(*frontFootOf(s)) : FrontFootDue::Busy);
            },
        .done =
            [](const engine::Scene& s) {
                const FrontFoot* f = frontFootOf(s);
                return f && shows(f->nextButton);
            },
        .tools =
            [](const engine::Scene& running) {
                const FrontFoot& s = *frontFootOf(running);
                std::vector<ToolCheck> tools{{"plaster", s.plasterThumb, std::nullopt}};
                for (const engine::Sprite* b : s.bandage) {
                    if (state(b) != ff::Done) tools.push_back({"bandage", b, std::nullopt});
                }
                if (s.nailsCut == 5) tools.push_back({"nail cutter", s.cutter, std::nullopt});
                return tools;
            },
        .rows =
            {
                {FrontFootDue::Cutter,
                 onFoot([](F s) { return drag(*s.cutterThumb, {fingerFor(s, *dueNail(s), cutterTip)}); })},
                // The stick goes over the grazes, through the places still to wipe.
                {FrontFootDue::Stick, onFoot([](F s) {
                     std::vector<Vec2> via;
                     for (const engine::Sprite* spot : s.wipeSpot) {
                         if (state(spot) == ff::Available) via.push_back(fingerFor(s, *spot, stickTip));
                     }
                     return drag(*s.creamStick, via).atSpeed(300);
                 })},
                {FrontFootDue::Bandage,
                 onFoot([](F s) { return drag(*dueBandage(s), {centreOf(*dueGraze(s))}); })},
                {FrontFootDue::Plaster,
                 onFoot([](F s) { return drag(*s.plasterThumb, {centreOf(*s.injuryRing[0])}); })},
                // Each sticker goes where the hint points, onto the ring that shows as it is taken.
                {FrontFootDue::Sticker, onFoot([](F s) {
                     const std::size_t k = *dueSticker(s);
                     return drag(*s.sticker[k], {centreOf(*s.stickerRing[k])});
                 })},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(frontFootOf(running)); },
        .keepOut = {cornerButtons},
    };
}

}  // namespace testkit
