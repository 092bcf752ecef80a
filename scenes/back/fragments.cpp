// The back, fourth stretch: in the bone pop-up the plucker pulls the six broken fragments out of
// the bone, one at a time and always in the same order, each dropped away over the panel.

#include <array>

#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/taking.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;

constexpr int fragmentCount = 6;
constexpr int codesPerFragment = 3;
constexpr Vec2 pluckerTip{-95, -50};
constexpr float hopHeight = 100;
constexpr Vec2 overThePanel{292.8f, 134.3f};
constexpr Vec2 fragmentDrop{-50, -800};
constexpr float dropHeight = 400;
constexpr float pluckerBehind = 1;
constexpr Vec2 pluckerHintStart{414.0f, 58.6f};
constexpr Vec2 boneTapHint{534.0f, 699.5f};

// Where the plucker stands with its tip on each fragment, and how far sideways the fragment is
// pulled out of the bone.
constexpr std::array<TakeSpot, fragmentCount> grips{{
    {{381.6f, 730.1f}, false, Vec2{-50, 0}},
    {{435.6f, 745.5f}, false, Vec2{-50, 0}},
    {{513.6f, 754.5f}, false, Vec2{-90, 0}},
    {{472.8f, 678.8f}, false, Vec2{-50, 0}},
    {{540.0f, 701.3f}, false, Vec2{50, 0}},
    {{596.4f, 732.8f}, false, Vec2{50, 0}},
}};

struct Fragment {
    float order;    // the fragment's drawing order while it is held, between the plucker's parts
    Vec2 nextHint;  // where the hint goes for the next fragment
};
constexpr std::array<Fragment, fragmentCount> pieces{{
    {2, {381.6f, 679.7f}},
    {5, {458.4f, 663.4f}},
    {5, {430.8f, 587.7f}},
    {5, {484.8f, 593.1f}},
    {5, {502.8f, 635.5f}},
    {5, {}},
}};

constexpr BackStep fragmentWaiting(int k) {
    return static_cast<BackStep>(code(BackStep::PluckerFirst) + codesPerFragment * k);
}

// Each fragment in turn: the plucker hops onto it, pulls it sideways out of the bone, carries
// it over the panel and lets it drop away, fading.
constexpr TakingLook plucking{.tipOffset = pluckerTip,
                              .hop = hopHeight,
                              .lift = 0.7s,
                              .throwBy = fragmentDrop,
                              .throwHeight = dropHeight,
                              .throwTime = 0.5s,
                              .fades = true,
                              .framesSwap = false,
                              .carry = TakingCarry{.to = overThePanel}};

// A sprite's drawing order, changed after `wait` by the layer.
void globalOrderAfter(Back_Surgery& s, engine::Seconds wait, engine::Node& node, float z) {
    after(s, wait, [&node, z] { node.setGlobalZOrder(z); });
}

}  // namespace

back::Rows back::fragments(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    for (int k = 0; k < fragmentCount; ++k) {
        const BackStep waiting = fragmentWaiting(k);
        tool(r, waiting,
             {.thumb = s.pluckerThumb,
              .shown = allOf(s.pluckerUse),
              .frames = allOf(s.pluckerUse),
              .caught = allOf(s.pluckerUse)});
        drag(r, waiting, &B::pluckFragment);
        if (k == 0) continue;
        // The plucker shows again on the panel with the next fragment's ring.
        const auto i = static_cast<std::size_t>(k);
        r.arrivals.push_back(
            {.waiting = code(waiting),
             .cues = {{s.pluckerThumb, showAfter(2.5s)}, {s.fragmentRings[i], showAfter(2.5s)}},
             .hintAt = 2.5s,
             .dueAt = 2.6s,
             .then = [&s] { s.scheduleTimer("rendomsound", 2s); }});
        steps::dragHint(r, waiting, {pluckerHintStart, pieces[i - 1].nextHint});
    }
    // The last fragment out, the loose bone is tapped to open the maze.
    r.arrivals.push_back({.waiting = code(BackStep::MazeTap), .hintAt = 3.5s, .dueAt = 3.6s});
    tapHintOn(r, BackStep::MazeTap, boneTapHint);
    return r;
}

bool Back_Surgery::pluckFragment(Vec2 p) {
    const TakingJob job{pluckerUse,    *pluckerProbe, fragmentRings, boneFragments,
                        fragmentFlags, grips,         plucking,      true};
    const auto hit = takeFirst(*this, job, p, toolHome, units);
    if (!hit) return false;
    const int k = static_cast<int>(*hit);
    const Fragment& f = pieces[*hit];
    hint.stop();
    stepCode = busy(fragmentWaiting(k));
    run(soundAfter(2.5s, "put_on_tray_metal.mp3"));
    globalOrderAfter(*this, 0.5s, *boneFragments[*hit], f.order);
    globalOrderAfter(*this, 0.5s, *pluckerUse[1], f.order + 1);
    globalOrderAfter(*this, 0.5s, *pluckerUse[0], pluckerBehind);

    if (k + 1 < fragmentCount) {
        arrive(fragmentWaiting(k + 1));
        return true;
    }
    const engine::Action sink = sinkOffPanel(2.5s, units.fy, true);
    pluckerThumb->run(sink);
    toolPanel->run(sink);
    scheduleTimer("Etc_Method", 2s);
    arrive(BackStep::MazeTap);
    return true;
}

}  // namespace game
