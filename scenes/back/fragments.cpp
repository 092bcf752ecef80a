// The back, fourth stretch: in the bone pop-up the plucker pulls the six broken fragments out of
// the bone, one at a time and always in the same order, each dropped away over the panel.

#include <array>

#include "scenes/back/back_surgery.h"
#include "scenes/back/stretches.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace back;
using namespace std::chrono_literals;
using engine::Vec2;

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

struct Fragment {
    Vec2 grip;      // where the plucker stands with its tip on the fragment
    float pull;     // the fragment is pulled this far sideways out of the bone
    float order;    // the fragment's drawing order while it is held, between the plucker's parts
    Vec2 nextHint;  // where the hint goes for the next fragment
};
constexpr std::array<Fragment, fragmentCount> pieces{{
    {{381.6f, 730.1f}, -50, 2, {381.6f, 679.7f}},
    {{435.6f, 745.5f}, -50, 5, {458.4f, 663.4f}},
    {{513.6f, 754.5f}, -90, 5, {430.8f, 587.7f}},
    {{472.8f, 678.8f}, -50, 5, {484.8f, 593.1f}},
    {{540.0f, 701.3f}, 50, 5, {502.8f, 635.5f}},
    {{596.4f, 732.8f}, 50, 5, {}},
}};

constexpr int waitingFor(int k) { return code(BackStep::PluckerFirst) + codesPerFragment * k; }

// A sprite's drawing order, changed after `wait` by the layer.
void globalOrderAfter(Back_Surgery& s, engine::Seconds wait, engine::Node& node, float z) {
    after(s, wait, [&node, z] { node.setGlobalZOrder(z); });
}

}  // namespace

back::Rows back::fragments(Back_Surgery& s) {
    using B = Back_Surgery;
    Rows r;
    for (int k = 0; k < fragmentCount; ++k) {
        const auto waiting = static_cast<BackStep>(waitingFor(k));
        tool(r, waiting,
             {.thumb = s.pluckerThumb,
              .shown = allOf(s.pluckerUse),
              .frames = allOf(s.pluckerUse),
              .caught = allOf(s.pluckerUse)});
        drag(r, waiting, &B::pluckFragment);
    }
    return r;
}

bool Back_Surgery::pluckFragment(Vec2 p) {
    followFinger(pluckerUse, *pluckerProbe, p, units.at(pluckerTip.x, pluckerTip.y));
    const int k = (stepCode - code(BackStep::PluckerFirst)) / codesPerFragment;
    if (k < 0 || k >= fragmentCount) return false;
    engine::Sprite& ring = *fragmentRings[static_cast<std::size_t>(k)];
    if (!touches(*pluckerProbe, ring)) return false;
    const Fragment& f = pieces[static_cast<std::size_t>(k)];
    engine::Sprite& fragment = *boneFragments[static_cast<std::size_t>(k)];
    hint.stop();
    stepCode = waitingFor(k) + 2;
    play("open_the_popup.mp3");
    parkRing(ring);

    run(soundAfter(2.5s, "put_on_tray_metal.mp3"));
    const Vec2 pull = units.at(f.pull, 0);
    for (engine::Sprite* part : pluckerUse) {
        part->run(engine::sequence(engine::jumpTo(0.5s, at(*this, f.grip), hopHeight, 1),
                                   engine::moveBy(0.7s, pull), engine::delay(0.3s),
                                   engine::moveTo(1s, at(*this, overThePanel)),
                                   engine::moveTo(0.01s, toolHome), engine::hide()));
    }
    fragment.run(engine::sequence(
        engine::delay(0.5s), engine::moveBy(0.7s, pull),
        engine::together(engine::fadeOut(0.25s),
                         engine::jumpBy(0.5s, units.at(fragmentDrop.x, fragmentDrop.y), dropHeight, 1))));
    globalOrderAfter(*this, 0.5s, fragment, f.order);
    globalOrderAfter(*this, 0.5s, *pluckerUse[1], f.order + 1);
    globalOrderAfter(*this, 0.5s, *pluckerUse[0], pluckerBehind);
    run(soundAfter(0.5s, "Button_Drop_Sound.mp3"));

    if (k + 1 < fragmentCount) {
        pluckerThumb->run(showAfter(2.5s));
        run(setCodeAfter(2.6s, stepCode, waitingFor(k + 1)));
        fragmentRings[static_cast<std::size_t>(k) + 1]->run(showAfter(2.5s));
        scheduleTimer("rendomsound", 2s);
        dragHintAfter(*this, pluckerHintStart, f.nextHint, 2.5s);
        return true;
    }
    const engine::Action sink =
        engine::sequence(showAfter(2.5s), engine::moveBy(1s, {0, -panelRise * units.fy}));
    pluckerThumb->run(sink);
    toolPanel->run(sink);
    scheduleTimer("Etc_Method", 2s);
    hintPointC = at(*this, boneTapHint);
    hintAfter(3.5s, tapHint);
    run(setCodeAfter(3.6s, stepCode, code(BackStep::MazeTap)));
    return true;
}

}  // namespace game
