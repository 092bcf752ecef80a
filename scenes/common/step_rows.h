#pragma once
// The short ways a stretch writes its rows for the step kit, one for each kind of row, over the
// scene and its step enum. Where levels answer a touch differently (a drag that ends the move
// at its step, a check of every move that lets later rows hear it too), the difference is an
// argument, not a second helper of the same name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/step_kit.h"

namespace game::steps {

/// A step's code: the integer the scene stores.
template <class E>
requires std::is_enum_v<E>
constexpr int code(E step) { return static_cast<int>(step); }

/// A step's code `By` after its waiting code, for a level whose enum names only the waiting one:
/// `busy(Step::Plate)`.
template <int By>
struct CodeAfter {
    template <class E>
    requires std::is_enum_v<E>
    constexpr int operator()(E waiting) const { return code(waiting) + By; }
};
/// While the step's tool follows the finger.
inline constexpr CodeAfter<1> inHand{};
/// A tap step's tap is answered, so that a second tap finds nothing.
inline constexpr CodeAfter<1> answered{};
/// The step's job runs after the hit, and a release flies nothing home.
inline constexpr CodeAfter<2> busy{};
/// The step's job is done for good, and the next step's arrival is under way.
inline constexpr CodeAfter<3> closed{};

/// Every frame of a tool, as they follow the finger and fly home.
template <std::size_t N>
std::vector<engine::Node*> allOf(const std::array<engine::Sprite*, N>& frames) {
    return {frames.begin(), frames.end()};
}

// The handlers are not deduced: the rows give the scene.
template <class S>
using HandlerOf = std::type_identity_t<Handler<S>>;

/// The step's drag at its in-hand code; by default a hit ends the move and a miss goes on.
template <class S, class E>
void drag(Rows<S>& r, E waiting, HandlerOf<S> handler, Walk walk = Walk::StopOnHit) {
    r.drags.push_back({.inHand = inHand(waiting), .drag = handler, .walk = walk});
}

/// A check run on every move whatever the step code; by default a hit ends the move.
template <class S>
void everyMove(Rows<S>& r, HandlerOf<S> handler, Walk walk = Walk::StopOnHit) {
    r.drags.push_back({.drag = handler, .walk = walk, .due = Due::AnyStep});
}

/// The step's tap handler, at its waiting code.
template <class S, class E>
void tap(Rows<S>& r, E waiting, HandlerOf<S> handler) {
    r.pickUps.push_back({.waiting = code(waiting), .take = handler});
}

/// A tap handler tested at every step, checking its own state.
template <class S>
void anyTap(Rows<S>& r, HandlerOf<S> handler) {
    r.pickUps.push_back({.take = handler, .due = Due::AnyStep});
}

/// The step's end, when the level's end call comes at `busy`.
template <class S, class E>
void end(Rows<S>& r, E busy, std::type_identity_t<void (S::*)()> handler) {
    r.ends.push_back({.busy = code(busy), .end = handler});
}

/// A tool in use taken from a thumbnail of its own on the panel: what its pick-up shows and what
/// an early release flies home and brings back, for both rows of its step.
template <class S>
struct ThumbTool {
    engine::Sprite* thumb = nullptr;      ///< touched; hidden at the pick-up, unless it stays
    std::vector<engine::Node*> shown{};   ///< shown at the pick-up
    std::vector<engine::Node*> frames{};  ///< fly home at an early release, and hide there
    std::vector<engine::Node*> caught{};  ///< a pick-up catches these on their way home; empty: `frames`
    engine::Node* home = nullptr;         ///< whose resting place is home; null: the first shown
    /// The thumbnail stays on the panel under the tool (a rubbing tool), so a release has none to
    /// bring back.
    bool thumbStays = false;
    ThumbBack thumbBack = ThumbBack::AfterFlight;  ///< how a hidden thumbnail comes back
    std::uint32_t S::*loop = nullptr;              ///< started paused at the pick-up, stopped at the release
    const char* loopFile = "towel.mp3";
    std::optional<bool> loopBeforeClick{};  ///< unset: the level's own order of loop and click
    Extra<S> letGo = nullptr;  ///< what an early release does besides (a beam that stays, a cap put back)

    // A level's own ways with its tools, for both rows.
    engine::Sprite* orTouched = nullptr;            ///< a second thing the finger may take the tool from
    bool anywhere = false;                          ///< any touch at the step takes the tool
    bool toFinger = false;                          ///< the first shown jumps to the finger at the pick-up
    std::vector<engine::Node*> stopped{};           ///< their actions end at the pick-up
    std::vector<engine::Node*> stoppedAtRelease{};  ///< their actions end at an early release
    std::vector<engine::Node*> hideAtOnce{};        ///< vanish with an early release
    Check<S> dueWhile = nullptr;                    ///< of the step's tools, this one is due while it holds
    Extra<S> then = nullptr;                        ///< what the pick-up does besides
    LoopEnd loopEnd = LoopEnd::Own;
    Restore restore = Restore::AtOnce;
    HintBack hintBack = HintBack::AfterWait;
};

namespace detail {
// What every tool's two rows take from its `ThumbTool` besides what `tool` and `own` write.
template <class S>
void withWays(Rows<S>& r, const ThumbTool<S>& t) {
    PickUpRow<S>& pick = r.pickUps.back();
    pick.tool.orTouched = t.orTouched;
    pick.tool.anywhere = t.anywhere;
    pick.tool.stopped = t.stopped;
    pick.tool.toFinger = t.toFinger ? t.shown.front() : nullptr;
    pick.tool.loopBeforeClick = t.loopBeforeClick;
    pick.also = t.dueWhile;
    pick.then = t.then;
    FlyBackRow<S>& back = r.flyBacks.back();
    back.stopped = t.stoppedAtRelease;
    back.loopEnd = t.loopEnd;
    back.restore = t.restore;
    back.hintBack = t.hintBack;
    back.held = t.dueWhile;
    back.hideAtOnce = t.hideAtOnce;
}
}  // namespace detail

/// The pick-up and the fly-back of the step at `waiting` whose tool has a thumbnail of its own.
template <class S, class E>
void tool(Rows<S>& r, E waiting, ThumbTool<S> t) {
    engine::Node* home = t.home ? t.home : t.shown.front();
    r.pickUps.push_back({.waiting = code(waiting),
                         .inHand = inHand(waiting),
                         .tool = {.touched = t.thumb,
                                  .thumb = t.thumb,
                                  .thumbStays = t.thumbStays,
                                  .shown = t.shown,
                                  .frames = t.caught.empty() ? t.frames : t.caught,
                                  .home = home,
                                  .loop = t.loop,
                                  .loopFile = t.loopFile}});
    r.flyBacks.push_back({.inHand = inHand(waiting),
                          .waiting = code(waiting),
                          .frames = t.frames,
                          .thumb = t.thumbStays ? nullptr : t.thumb,
                          .thumbBack = t.thumbStays ? ThumbBack::None : t.thumbBack,
                          .loop = t.loop,
                          .also = t.letGo});
    detail::withWays(r, t);
}

/// A tool that is its own thumbnail, picked up where it lies and only moved home when let go:
/// `frames` (the tool alone when empty) fly home and stay in sight. `rises`: it waits below the
/// panel and rests on it; `loop` sounds while it is held.
template <class S, class E>
void own(Rows<S>& r, E waiting, engine::Sprite* it, bool rises = true, std::vector<engine::Node*> frames = {},
         std::type_identity_t<std::uint32_t S::*> loop = nullptr) {
    if (frames.empty()) frames = {it};
    r.pickUps.push_back(
        {.waiting = code(waiting),
         .inHand = inHand(waiting),
         .tool = {.touched = it, .frames = frames, .home = it, .loop = loop, .risesOntoPanel = rises}});
    r.flyBacks.push_back({.inHand = inHand(waiting),
                          .waiting = code(waiting),
                          .frames = std::move(frames),
                          .hidesAtHome = false,
                          .loop = loop});
}

/// A tool that is its own thumbnail, with the ways of a `ThumbTool`: `thumb` is the tool, taken
/// where it lies and never hidden for it; let go early, `frames` (the tool alone when empty) fly
/// home and stay in sight. It rests on the panel when `rises`.
template <class S, class E>
void own(Rows<S>& r, E waiting, ThumbTool<S> t, bool rises) {
    engine::Sprite* it = t.thumb;
    if (t.frames.empty()) t.frames = {it};
    r.pickUps.push_back({.waiting = code(waiting),
                         .inHand = inHand(waiting),
                         .tool = {.touched = it,
                                  .shown = t.shown,
                                  .frames = t.frames,
                                  .home = it,
                                  .loop = t.loop,
                                  .loopFile = t.loopFile,
                                  .risesOntoPanel = rises}});
    r.flyBacks.push_back({.inHand = inHand(waiting),
                          .waiting = code(waiting),
                          .frames = t.frames,
                          .hidesAtHome = false,
                          .loop = t.loop,
                          .also = t.letGo});
    detail::withWays(r, t);
}

/// The arrival at the hand-over code `from`: `waiting` is written at once, then `then` runs and
/// the cues start.
template <class S, class E>
void arrival(Rows<S>& r, E from, E waiting, std::vector<Cue> cues, std::function<void()> then = {}) {
    r.arrivals.push_back(
        {.waiting = code(waiting), .cues = std::move(cues), .from = code(from), .then = std::move(then)});
}

/// The arrival of the level's first step, run once as the level opens (`StepKit::arrive`, after
/// the table is built): `waiting` is written, the first tool's `cues` start, `then` runs (the
/// arrival's sound, what shows with it), and the step's hint row shows `hintAt` later, while the
/// tool may still be coming: taking it before then cancels the hint.
template <class S, class E>
void opening(Rows<S>& r, E waiting, std::vector<Cue> cues, engine::Seconds hintAt,
             std::function<void()> then = {}) {
    r.arrivals.push_back(
        {.waiting = code(waiting), .cues = std::move(cues), .hintAt = hintAt, .then = std::move(then)});
}

/// The drag hint of the step at `waiting`, through `path` (design points: start, turns, end);
/// due while `when` holds, when it is given (which of the step's tools is due).
template <class S, class E>
void dragHint(Rows<S>& r, E waiting, std::vector<engine::Vec2> path, std::function<bool()> when = {}) {
    HintRow row{.waiting = code(waiting), .start = path.front(), .end = path.back(), .when = std::move(when)};
    row.turns.assign(path.begin() + 1, path.end() - 1);
    r.hints.push_back(std::move(row));
}

}  // namespace game::steps

namespace game {
using steps::answered;
using steps::busy;
using steps::closed;
using steps::code;
using steps::inHand;
}  // namespace game
