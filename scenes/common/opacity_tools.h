#pragma once
// A tool of a level that tells the held tool by its opacity (free, held), written once: what the
// finger lands on, what it works with, its rings and its loop, and the kit's pick-up, drag and
// fly-back rows made from them. A level's differences (whether the in-hand code is the waiting
// code or the next one, whether the drag and the release read the opacity, how the hint comes
// back, what every release does besides) are its rules.

#include <cstdint>
#include <vector>

#include "engine/node.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/step_rows.h"

namespace game {

/// The opacities that say where a tool told by its opacity is: free to be taken, in the hand,
/// used for good.
namespace held {
inline constexpr int free = 255;
inline constexpr int inHand = 254;
inline constexpr int used = 253;
}  // namespace held

}  // namespace game

namespace game::steps {

/// A tool by opacity. `picked` is what the finger lands on, free and held by the rules' two
/// opacities; where the tool has a separate tool in use (`inUse`), the pick-up hides `picked`
/// (unless `thumbStays`) and shows it, and a release flies it home and hides it, `picked` showing
/// again as it lands; a tool that is its own thumbnail flies home itself and stays in sight.
/// `rings` show at the pick-up and hide at the release; `loop` starts paused at the pick-up and
/// stops at the release.
template <class S, class Step>
struct OpacityTool {
    Step waiting;
    engine::Sprite* picked;
    Handler<S> drag;
    engine::Sprite* inUse = nullptr;
    std::vector<engine::Node*> rings{};
    std::uint32_t S::*loop = nullptr;
    const char* loopFile = nullptr;
    Extra<S> then = nullptr;
    /// What the release does besides; null: the rules' `letGo`.
    Extra<S> letGo = nullptr;
    /// Due at any step while this holds, rather than at `waiting`.
    Check<S> dueWhile = nullptr;
    /// Their actions end at the release, before the fly-back; `hides` vanish with it.
    std::vector<engine::Node*> stops{};
    std::vector<engine::Node*> hides{};
    /// The tool in use jumps to the finger at the pick-up.
    bool toFinger = false;
    /// The thumbnail stays on the panel under the tool in use, and nothing comes back at the release.
    bool thumbStays = false;
};

/// How a level writes its tools by opacity.
template <class S>
struct OpacityRules {
    int free = held::free;
    int held = held::inHand;
    /// The in-hand code: the waiting code plus this.
    int inHandAfter = 0;
    /// The drag runs, and the release is due, only while the tool reads `held`; the release frees
    /// it at once.
    bool readsState = false;
    HintBack hintBack = HintBack::AfterWait;
    engine::Seconds hintWait{0.5};
    /// What every release does besides, for a tool that names no `letGo` of its own.
    Extra<S> letGo = nullptr;
};

/// The pick-up, drag and fly-back rows of `t`, written by `rules`, added to `r`.
template <class S, class Step>
void opacityTool(Rows<S>& r, const OpacityTool<S, Step>& t, const OpacityRules<S>& rules) {
    const OpacityState state{.node = t.picked, .ready = rules.free, .held = rules.held};
    const OpacityState rowState = rules.readsState ? state : OpacityState{};
    engine::Node* flying = t.inUse ? static_cast<engine::Node*>(t.inUse) : t.picked;
    std::vector<engine::Node*> shown;
    if (t.inUse) shown.push_back(t.inUse);
    shown.insert(shown.end(), t.rings.begin(), t.rings.end());
    std::vector<engine::Node*> hidden = t.rings;
    hidden.insert(hidden.end(), t.hides.begin(), t.hides.end());
    const Due due = t.dueWhile ? Due::AnyStep : Due::AtStep;
    const int waiting = code(t.waiting);
    const int inHand = waiting + rules.inHandAfter;
    const bool thumbBack = t.inUse && !t.thumbStays;
    r.pickUps.push_back({.waiting = waiting,
                         .inHand = inHand,
                         .tool = {.touched = t.picked,
                                  .thumb = t.inUse ? t.picked : nullptr,
                                  .thumbStays = t.thumbStays,
                                  .shown = shown,
                                  .frames = {flying},
                                  .home = t.picked,
                                  .loop = t.loop,
                                  .loopFile = t.loopFile ? t.loopFile : "",
                                  .toFinger = t.toFinger ? flying : nullptr,
                                  .state = state},
                         .due = due,
                         .also = t.dueWhile,
                         .then = t.then});
    r.drags.push_back({.inHand = inHand,
                       .drag = t.drag,
                       .walk = Walk::GoOn,
                       .due = due,
                       .also = t.dueWhile,
                       .state = rowState});
    r.flyBacks.push_back({.inHand = inHand,
                          .waiting = waiting,
                          .frames = {flying},
                          .hidesAtHome = t.inUse != nullptr,
                          .hideAtOnce = hidden,
                          .stopped = t.stops,
                          .thumb = thumbBack ? t.picked : nullptr,
                          .thumbBack = thumbBack ? ThumbBack::AfterFlight : ThumbBack::None,
                          .loop = t.loop,
                          .hintBack = rules.hintBack,
                          .hintWait = rules.hintWait,
                          .also = t.letGo ? t.letGo : rules.letGo,
                          .due = due,
                          .state = rowState});
}

}  // namespace game::steps
