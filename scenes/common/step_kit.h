#pragma once
// One way to write the steps of a thumbnail-step treatment. For each step a level gives rows:
// its pick-up (or tap), its drag, its fly-back for a tool let go too early, its end, its arrival
// and its hint. The kit's dispatcher runs them: one pick-up, one drag walk, one release, one end.
// What differs between levels is a field of a row or of the level's wiring, never new code.
//
// How a stretch hands its rows to the level: the file of a stretch writes a function
//
//     steps::Rows<Hand_Surgery> hand::frontCleaning(Hand_Surgery& s);
//
// that fills one `Rows` with every row of its steps (positions and handlers beside it), and the
// level's table joins the stretches in playing order:
//
//     steps::Rows<Hand_Surgery> hand::table(Hand_Surgery& s) {
//         return steps::join({hand::frontCleaning(s), hand::frontRubbing(s), ...});
//     }
//
// The scene keeps a `StepKit` member wired to its step code, its tools' home and its returns,
// and its touch handlers call `kit.pickUp(table(*this), p)`, `kit.drag(...)` and
// `kit.release(...)`. Rows may hold the scene's nodes: the table is built once, after the scene's
// nodes exist. Where the tool of a step depends on the state (which opener is due), the stretch
// gives one row for each and a condition that says which is due (`also`, `held`, `when`).
// Rows are tested in the order of the table. A pick-up walk stops at the first row that takes the
// touch (unless that row says `Walk::GoOn`): a due row whose test misses lets the later rows try.
// A drag walk stops as each row's `walk` says; a release flies the first due row home, or every
// due row with `Wiring::releasesEvery`.

#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game::steps {

/// When a row is due: at its step's code, or at any step, testing its own state. A level without
/// a step code (its state kept in its nodes) has only rows due at any step: there a row due at a
/// step is never due (and stops a debug build), and an arrival writes no code.
enum class Due { AtStep, AnyStep };

/// What a row's answer does to the walk over the pick-up or drag rows.
enum class Walk {
    StopOnHit,   ///< a hit (the handler's true) ends the walk; a miss goes on to the next row
    StopAtStep,  ///< the first drag row due ends the move, hit or miss
    GoOn,        ///< the walk goes on whatever the answer: every row hears every touch
};

/// How a released tool's thumbnail comes back.
enum class ThumbBack {
    None,         ///< it stays as it is (a tool that is its own thumbnail)
    AfterFlight,  ///< it shows again once the tool has flown home
    MovedHome,    ///< it flies home beside the tool and shows
};

/// When the step's hint comes back after an early release.
enum class HintBack {
    None,       ///< no hint
    AfterWait,  ///< `FlyBackRow::hintWait` after the release, unless a pick-up comes first
    OnLanding,  ///< as the tool lands home
};

/// Which value an early release restores, and when.
enum class Restore {
    AtOnce,     ///< the step's waiting code, at the release
    OnLanding,  ///< the level's in-flight code at the release, the waiting code as the tool lands
};

/// Where a released tool's loop ends.
enum class LoopEnd {
    Own,        ///< the row's loop alone stops
    AllSounds,  ///< every sound effect stops at once
};

/// The two values of a level's touch lock (`Wiring::lock`).
inline constexpr int unlocked = 0;  ///< a touch may take the due step
inline constexpr int locked = 1;    ///< no pick-up or tap is due until the level opens it

template <class S>
using Handler = bool (S::*)(engine::Vec2);
template <class S>
using Check = bool (*)(const S&);
template <class S>
using Extra = void (*)(S&);

/// The state of a tool kept in a node's opacity, for a level without a step code: the tool is
/// taken only while the node reads `ready`, and the pick-up writes `held`.
struct OpacityState {
    engine::Sprite* node = nullptr;  ///< null: the step code alone says when the tool is due
    int ready = 0;
    int held = 0;
};

/// A pick-up by data: what the finger lands on, what hides and shows, what sounds while it is held.
template <class S>
struct Tool {
    engine::Sprite* touched = nullptr;    ///< what the finger must land on
    engine::Sprite* thumb = nullptr;      ///< hidden at the pick-up; null for a tool that is its own
    bool thumbStays = false;              ///< the thumbnail stays on the panel under the tool
    std::vector<engine::Node*> shown{};   ///< shown at the pick-up
    std::vector<engine::Node*> frames{};  ///< a pick-up catches these on their way home
    engine::Node* home = nullptr;         ///< whose resting place is home; null: the home stays
    std::uint32_t S::*loop = nullptr;     ///< the loop that sounds while held, started paused
    const char* loopFile = "towel.mp3";
    /// A tool that is its own thumbnail waits below the panel where it was built, and rests on
    /// the panel once it has risen.
    bool risesOntoPanel = false;
    /// A second thing the finger may land on to take the tool (the bottle beside its applicator).
    engine::Sprite* orTouched = nullptr;
    /// Any touch at the step takes the tool, wherever it lands.
    bool anywhere = false;
    /// Their actions end at the pick-up: a thumbnail still rising, a tool still on its way home.
    std::vector<engine::Node*> stopped{};
    /// Jumps to the finger at the pick-up; null: it waits where it is for the first move.
    engine::Node* toFinger = nullptr;
    /// The tool's state in an opacity, tested before the finger and written at the pick-up.
    OpacityState state{};
    /// The thumbnail takes this opacity instead of hiding (its state while the tool is held).
    std::optional<int> thumbOpacity{};
    /// The pick-up's own click instead of the level's; `silent`: none at all.
    const char* sound = nullptr;
    bool silent = false;
    /// Whether the loop starts (paused) before the click or after it, where this tool's pick-up
    /// orders them otherwise than the level's other tools; unset: the level's order.
    std::optional<bool> loopBeforeClick{};
};

/// A step's pick-up or tap. Either `take`, the level's own handler (true when it took the
/// touch), or else the kit's pick-up by `tool`.
template <class S>
struct PickUpRow {
    int waiting = 0;  ///< the step code at which it is due
    int inHand = 0;   ///< written by the kit's pick-up
    Handler<S> take = nullptr;
    Tool<S> tool{};
    Due due = Due::AtStep;
    Check<S> also = nullptr;      ///< a further condition, for a waiting code that means two steps
    Extra<S> then = nullptr;      ///< what the pick-up does besides, once the tool is in the hand
    Walk walk = Walk::StopOnHit;  ///< `GoOn`: the touch goes on to the later rows once taken
};

/// A step's drag: the held tool follows the finger and works on what its tip meets.
template <class S>
struct DragRow {
    int inHand = 0;  ///< the step code at which it runs
    Handler<S> drag = nullptr;
    Walk walk = Walk::StopOnHit;
    Due due = Due::AtStep;
    Check<S> also = nullptr;  ///< a further condition: a tool that keeps its state, held
    /// The tool's state in an opacity: the drag runs only while the node reads `held`.
    OpacityState state{};
};

/// A step's fly-back: the tool let go before its job was done goes home and waits again.
template <class S>
struct FlyBackRow {
    int inHand = 0;
    int waiting = 0;
    std::vector<engine::Node*> frames{};      ///< fly home
    bool hidesAtHome = true;                  ///< the frames hide as they land
    bool flies = true;                        ///< false: the tool stays where the finger left it
    std::vector<engine::Node*> hideAtOnce{};  ///< vanish with the release
    std::vector<engine::Node*> stopped{};     ///< their actions end at the release
    engine::Node* thumb = nullptr;
    ThumbBack thumbBack = ThumbBack::None;
    std::uint32_t S::*loop = nullptr;
    LoopEnd loopEnd = LoopEnd::Own;
    Restore restore = Restore::AtOnce;
    HintBack hintBack = HintBack::AfterWait;
    engine::Seconds hintWait{0.5};
    Extra<S> also = nullptr;  ///< what is the tool's own (a beam that stays, a cap put back)
    Due due = Due::AtStep;
    /// Due only while this holds: at any step, the tool's state that says "held"; at its step,
    /// which of the step's tools is the one in the hand.
    Check<S> held = nullptr;
    std::optional<engine::Vec2> homeAt{};  ///< a home of the row's own, in the scene's space
    Extra<S> landed = nullptr;             ///< as the tool lands home (with `Wiring::landSound`)
    /// A panel-stage tool that flies home in a plain move whatever the scene's landing ease.
    bool plainFlight = false;
    /// The tool's state in an opacity: the row is due only while the node reads `held`, and the
    /// release writes `ready` at once, so that the tool is free again the moment it is let go.
    OpacityState state{};
};

/// A step's end: runs when the level's end call comes at the step's busy code.
template <class S>
struct EndRow {
    int busy = 0;
    void (S::*end)() = nullptr;
};

/// What a hint hand shows: a drag from one point to another, or a tap on one point.
enum class HintKind { Drag, Tap };

/// What a hint row is found by: the waiting code of its step, or, in a panel-stage scene, the
/// hint's name in the scene's own enum of hints (0 none).
struct HintKey {
    int value = 0;
    constexpr HintKey() = default;
    constexpr HintKey(int code) : value(code) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr HintKey(E name) : value(static_cast<int>(name)) {}
    friend constexpr bool operator==(HintKey, HintKey) = default;
};

/// A step's hint: a drag from `start` to `end`, or a tap on `start`, as design points. One row
/// type for both kinds of scene: a thumbnail-step level finds it by the waiting code it is due
/// at; a panel-stage scene calls it by its name, as `panel::handAction` does, and its hand takes
/// `turn` and `back`.
struct HintRow {
    using Kind = HintKind;
    HintKey waiting{};  ///< the step code it is due at, or the hint's name
    engine::Vec2 start{};
    engine::Vec2 end{};
    float turn = -90;           ///< the hand's turn on a panel stage's drag
    engine::Seconds back{0.3};  ///< the hand's way back to the start on a panel stage's drag
    /// The points a drag passes between its start and its end.
    std::vector<engine::Vec2> turns{};
    /// Where a panel stage's hand goes back to between passes; none: the start.
    std::optional<engine::Vec2> backTo{};
    Kind kind = Kind::Drag;
    /// `AnyStep`: due whatever the code, while `when` says it is.
    Due due = Due::AtStep;
    /// Due only while this holds (which of a step's tools is due, or which of two steps a waiting
    /// code means); empty: always.
    std::function<bool()> when{};
    /// What the hint shows besides as it comes: a mark that pulses, tools that show again.
    std::function<void()> also{};
    /// Where the hint starts, or ends, when that is read from the scene as the hint shows (beside
    /// a tool where it was placed, on a node), as a point of the scene's layer in place of the
    /// design point `start` or `end`; empty: the design point. A level's `showHint` reads them
    /// through `startIn` and `endIn`.
    std::function<engine::Vec2()> startAt{};
    std::function<engine::Vec2()> endAt{};

    /// The start as a point of the layer: `startAt`'s, or `start` through `toLayer`.
    template <class ToLayer>
    [[nodiscard]] engine::Vec2 startIn(ToLayer toLayer) const {
        return startAt ? startAt() : toLayer(start);
    }
    /// The end as a point of the layer: `endAt`'s, or `end` through `toLayer`.
    template <class ToLayer>
    [[nodiscard]] engine::Vec2 endIn(ToLayer toLayer) const {
        return endAt ? endAt() : toLayer(end);
    }
};

/// A node's part of a step's arrival: the choreography it runs, such as `toolArrival(3s)`.
struct Cue {
    engine::Node* node = nullptr;
    engine::Action move;
    /// The node comes to rest at `lands`: a pick-up before it is there puts it there at once.
    bool settles = false;
    engine::Vec2 lands{};
};

/// A step's arrival: its tools and markers come and its waiting code is written. A level runs it
/// either by the waiting code it brings (`arrive`) or by the hand-over code the step code holds
/// when the step before ends (`arriveFrom`, with `from`); both run the row the same way: the code
/// is written (at once, or at `dueAt`), the cues start, `then` schedules what is not a node's
/// move (the arrival's sounds), and the step's hint row shows at `hintAt`.
struct ArrivalRow {
    int waiting = 0;
    std::vector<Cue> cues{};
    /// When the step's hint row shows, after the arrival starts; none: the hint is a cue's own.
    std::optional<engine::Seconds> hintAt{};
    /// When the waiting code is written, after the arrival starts; none: at once, before `then`.
    std::optional<engine::Seconds> dueAt{};
    int from = 0;  ///< the hand-over code it comes at, for `arriveFrom`
    std::function<void()> then{};
    /// A further condition, for a waiting code that means two steps.
    std::function<bool()> when{};
};

/// Every row of a stretch, or of a level's whole table.
template <class S>
struct Rows {
    std::vector<PickUpRow<S>> pickUps{};
    std::vector<DragRow<S>> drags{};
    std::vector<FlyBackRow<S>> flyBacks{};
    std::vector<EndRow<S>> ends{};
    std::vector<HintRow> hints{};
    std::vector<ArrivalRow> arrivals{};
};

/// The stretches' rows one after the other, in the order given.
template <class S>
Rows<S> join(std::initializer_list<Rows<S>> stretches) {
    Rows<S> all;
    auto append = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    for (const Rows<S>& r : stretches) {
        append(all.pickUps, r.pickUps);
        append(all.drags, r.drags);
        append(all.flyBacks, r.flyBacks);
        append(all.ends, r.ends);
        append(all.hints, r.hints);
        append(all.arrivals, r.arrivals);
    }
    return all;
}

/// Where every tool rests when it is not in the hand: the home a released tool flies back to.
class RestingPlaces {
public:
    /// Notes the resting place of every pick-up's home node, as it stands now.
    template <class S>
    void note(const Rows<S>& rows) {
        places_.clear();
        for (const PickUpRow<S>& row : rows.pickUps) {
            const Tool<S>& t = row.tool;
            if (!t.home) continue;
            add(*t.home, t.home->position() + engine::Vec2{0, t.risesOntoPanel ? panelRise : 0});
        }
    }
    /// Notes one more resting place.
    void add(const engine::Node& node, engine::Vec2 place) { places_.emplace_back(&node, place); }
    /// The node's resting place, or its position when none was noted.
    [[nodiscard]] engine::Vec2 of(const engine::Node& node) const {
        for (const auto& [noted, place] : places_) {
            if (noted == &node) return place;
        }
        return node.position();
    }

private:
    std::vector<std::pair<const engine::Node*, engine::Vec2>> places_;
};

/// How a level's scene is wired to the kit: the members the dispatcher reads and writes, and the
/// few habits that are the level's own.
template <class S>
struct Wiring {
    int S::*code = nullptr;             ///< the step code; null: the level keeps its state in its nodes
    engine::Vec2 S::*home = nullptr;    ///< where a tool let go flies back to
    ToolReturns S::*returns = nullptr;  ///< the tools on their way home
    HintHand S::*hint = nullptr;        ///< stopped at every pick-up
    const char* pickSound = "tap.mp3";  ///< at every pick-up by data
    /// A tool's loop starts (paused) before the pick-up's click rather than after it.
    bool loopBeforeClick = false;
    /// A hint of the level's own (not a `HintHand`), stopped at every pick-up by data.
    void (S::*stopHint)() = nullptr;
    const char* backSound = "general_tools_back_to_place.mp3";
    engine::Seconds backSoundAfter{0};  ///< after the release
    /// The plain flight home of a level with a `landSound`; with the eased flight (0.5 s, as
    /// `ToolReturns::flyHome` makes it) the wait before a landing restores the step or the hint.
    engine::Seconds flight{0.5};
    engine::Ease flightEase = engine::Ease::BackInOut;  ///< how the eased flight eases
    int inFlight = 0;  ///< the code while a tool flies home, for `Restore::OnLanding`
    /// Where a tool rests when it is not in the hand; null: where its home node stands at the pick-up.
    engine::Vec2 (S::*restingPlace)(const engine::Node&) const = nullptr;
    void (S::*replayHint)() = nullptr;  ///< the hint that a release brings back
    /// Shows a step's hint row after a wait: how the level's hint hand takes a drag or a tap.
    void (S::*showHint)(const HintRow&, engine::Seconds) = nullptr;
    bool lockTouch = false;  ///< a touch let go by the level (the exit pop-up) is ignored to its end
    /// Where a tool lands with a sound (the panel-stage scenes): its flight is a plain move of
    /// `flight`, the sound plays as it lands and the row's `landed` runs; null: the eased flight,
    /// with `backSound` at the release.
    const char* landSound = nullptr;
    bool releasesEvery = false;  ///< every due fly-back row flies, not only the first
    /// A pick-up of a tool with a loop first stops the loop its field still names, so that a loop
    /// left paused by an earlier release is not orphaned.
    bool stopsOldLoop = false;
    /// The plain flight home of a `landSound` level, eased this way; none: a plain move.
    std::optional<engine::Ease> landingEase{};
    /// The touch lock: while it is set no pick-up or tap is due, and every pick-up by data sets
    /// it; the level's timer opens it again. Null: the level has none.
    int S::*lock = nullptr;
};

/// The dispatcher: a member of the scene, wired to it once, run with the level's table.
template <class S>
class StepKit {
public:
    StepKit(S& scene, Wiring<S> wiring) : s_(scene), w_(wiring) {}

    /// The due step's pick-up or tap; true when a row took the touch. Rows are tried in the
    /// table's order, each reading the step code afresh: a row that takes the touch ends the walk
    /// (unless it goes on), so the code it writes is not heard by a later row on the same touch.
    /// A handler that means its touch to take the next step's tool too calls `pickUp` again
    /// itself (the shoulder's last closing tap takes the opener under the finger).
    bool pickUp(const Rows<S>& rows, engine::Vec2 p) {
        if (w_.lock && s_.*w_.lock != unlocked) return false;
        bool took = false;
        for (const PickUpRow<S>& row : rows.pickUps) {
            if (row.due == Due::AtStep && !at(row.waiting)) continue;
            if (row.also && !row.also(s_)) continue;
            bool hit = false;
            if (row.take) {
                hit = (s_.*row.take)(p);
            } else if (touched(row.tool, p)) {
                take(row, p);
                hit = true;
            }
            took = took || hit;
            if (hit && row.walk != Walk::GoOn) return true;
        }
        return took;
    }

    /// The drag walk: every due row in order, each row's `walk` saying whether the move goes on.
    void drag(const Rows<S>& rows, engine::Vec2 p) {
        for (const DragRow<S>& row : rows.drags) {
            if (row.due == Due::AtStep && !at(row.inHand)) continue;
            if (row.also && !row.also(s_)) continue;
            if (row.state.node && row.state.node->opacity() != row.state.held) continue;
            const bool hit = (s_.*row.drag)(p);
            if (row.walk == Walk::StopAtStep || (row.walk == Walk::StopOnHit && hit)) return;
        }
    }

    /// The early release of the tool in hand, if any; true when a row flew one home.
    bool release(const Rows<S>& rows) {
        bool flew = false;
        for (const FlyBackRow<S>& row : rows.flyBacks) {
            if (row.due == Due::AtStep && !at(row.inHand)) continue;
            if (row.held && !row.held(s_)) continue;
            if (row.state.node && row.state.node->opacity() != row.state.held) continue;
            flyBack(row);
            flew = true;
            if (!w_.releasesEvery) return true;
        }
        return flew;
    }

    /// The end of the step at its busy code, if a row has one; true when one ran.
    bool end(const Rows<S>& rows) {
        for (const EndRow<S>& row : rows.ends) {
            if (!at(row.busy)) continue;
            (s_.*row.end)();
            return true;
        }
        return false;
    }

    /// The hint row of a waiting code, or null.
    static const HintRow* hintOf(const Rows<S>& rows, int waiting) {
        for (const HintRow& row : rows.hints) {
            if (row.waiting == waiting && (!row.when || row.when())) return &row;
        }
        return nullptr;
    }

    /// The hint row of the waiting code `waiting` after `wait`, as the level's hint hand takes it;
    /// true when the step has one.
    bool hintAfter(const Rows<S>& rows, int waiting, engine::Seconds wait) {
        const HintRow* hint = hintOf(rows, waiting);
        if (!hint || !w_.showHint) return false;
        (s_.*w_.showHint)(*hint, wait);
        return true;
    }

    /// The arrival of the step whose waiting code is `waiting`; false when no row has one, which
    /// is a mistake in the level's table: callers check it.
    [[nodiscard]] bool arrive(const Rows<S>& rows, int waiting) {
        for (const ArrivalRow& row : rows.arrivals) {
            if (row.waiting != waiting || (row.when && !row.when())) continue;
            run(rows, row);
            return true;
        }
        return false;
    }

    /// The arrival of the hand-over code the step code holds; false when no row has one, which
    /// is a mistake in the level's table: callers check it.
    [[nodiscard]] bool arriveFrom(const Rows<S>& rows) {
        for (const ArrivalRow& row : rows.arrivals) {
            if (!at(row.from) || (row.when && !row.when())) continue;
            run(rows, row);
            return true;
        }
        return false;
    }

    /// Starts one cue of an arrival; one that settles is noted for the next pick-up.
    void start(const Cue& cue) {
        const engine::ActionHandle handle = cue.node->run(cue.move);
        if (cue.settles) landings_.push_back({cue.node, handle, cue.lands});
    }

    /// Every hint row due now, in the table's order, each with what it shows besides.
    void hint(const Rows<S>& rows) {
        for (const HintRow& row : rows.hints) {
            if (row.due == Due::AtStep && !at(row.waiting.value)) continue;
            if (row.when && !row.when()) continue;
            if (row.also) row.also();
            if (w_.showHint) (s_.*w_.showHint)(row, engine::Seconds{0});
        }
    }

    /// A touch begins, and treats until it ends or the level lets go of it.
    void touchBegins() { live_ = true; }
    /// True while the touch still treats.
    [[nodiscard]] bool touchLive() const { return !w_.lockTouch || live_; }
    /// The touch ends; false when it had been let go already.
    bool touchEnds() {
        const bool was = touchLive();
        live_ = false;
        return was;
    }

private:
    // True when the step code reads `step`. A level without a step code is at no step: a row due
    // at one is a mistake in its table, never a reason to read a member it does not have.
    [[nodiscard]] bool at(int step) const {
        assert(w_.code && "a row due at a step needs the level's step code");
        return w_.code && s_.*w_.code == step;
    }

    void run(const Rows<S>& rows, const ArrivalRow& row) {
        landings_.clear();
        if (w_.code && !row.dueAt) s_.*w_.code = row.waiting;
        for (const Cue& cue : row.cues) start(cue);
        if (row.then) row.then();
        if (row.hintAt) hintAfter(rows, row.waiting, *row.hintAt);
        if (w_.code && row.dueAt) s_.run(setCodeAfter(*row.dueAt, s_.*w_.code, row.waiting));
    }

    static bool touched(const Tool<S>& t, engine::Vec2 p) {
        if (t.state.node && t.state.node->opacity() != t.state.ready) return false;
        if (t.anywhere) return true;
        if (t.touched && t.touched->boundingBox().contains(p)) return true;
        return t.orTouched && t.orTouched->boundingBox().contains(p);
    }

    void take(const PickUpRow<S>& row, engine::Vec2 p) {
        const Tool<S>& t = row.tool;
        settle();
        for (engine::Node* node : t.stopped) node->stopAllActions();
        if (w_.code) s_.*w_.code = row.inHand;
        if (w_.lock) s_.*w_.lock = locked;
        // A hint still waiting to start goes with the running one.
        if (w_.hint) (s_.*w_.hint).stop();
        if (w_.stopHint) (s_.*w_.stopHint)();
        if (t.loop && w_.stopsOldLoop && s_.*t.loop != 0) engine::Director::get().audio().stop(s_.*t.loop);
        const bool loopFirst = t.loopBeforeClick.value_or(w_.loopBeforeClick);
        if (t.loop && loopFirst) s_.*t.loop = pausedLoop(t.loopFile);
        if (!t.silent) play(t.sound ? t.sound : w_.pickSound);
        if (t.loop && !loopFirst) s_.*t.loop = pausedLoop(t.loopFile);
        if (t.state.node) t.state.node->setOpacity(t.state.held);
        {
            // A tool caught on its way home stays in the hand, and its thumbnail stays away.
            std::vector<engine::Node*> mine = t.frames;
            mine.insert(mine.end(), t.shown.begin(), t.shown.end());
            if (t.thumb) mine.push_back(t.thumb);
            (w_.returns ? s_.*w_.returns : ownReturns_).cancel(mine);
        }
        if (t.thumb && t.thumbOpacity) {
            t.thumb->setOpacity(*t.thumbOpacity);
        } else if (t.thumb && !t.thumbStays) {
            t.thumb->setVisible(false);
        }
        for (engine::Node* node : t.shown) node->setVisible(true);
        if (t.home && w_.home) {
            s_.*w_.home = w_.restingPlace ? (s_.*w_.restingPlace)(*t.home) : t.home->position();
        }
        if (t.toFinger) t.toFinger->setPosition(p);
        if (row.then) row.then(s_);
    }

    // What every fly-back does first: the step code goes back (or into flight), what vanishes
    // with the release vanishes; then the tool flies the level's way.
    void flyBack(const FlyBackRow<S>& row) {
        if (w_.code) s_.*w_.code = row.restore == Restore::AtOnce ? row.waiting : w_.inFlight;
        if (row.state.node) row.state.node->setOpacity(row.state.ready);
        if (!row.flies) {
            if (row.loop) engine::Director::get().audio().stop(s_.*row.loop);
            if (row.also) row.also(s_);
            return;
        }
        for (engine::Node* node : row.hideAtOnce) node->setVisible(false);
        for (engine::Node* node : row.stopped) node->stopAllActions();
        if (row.loopEnd == LoopEnd::AllSounds) stopSoundsNow();
        if (w_.landSound) {
            flyPlainAndLand(row);
        } else {
            flyEasedHome(row);
        }
    }

    // The row's own home, or the level's. A level that flies tools home without wiring a home is
    // a mistake in its wiring: the tool then stays where the finger left it.
    [[nodiscard]] engine::Vec2 homeOf(const FlyBackRow<S>& row) const {
        if (row.homeAt) return *row.homeAt;
        assert(w_.home && "a fly-back without a home of its own needs the level's home");
        if (w_.home) return s_.*w_.home;
        return row.frames.empty() ? engine::Vec2{} : row.frames.front()->position();
    }

    // The level's tools on their way home; a level that flies tools without wiring them is a
    // mistake in its wiring, and its flights are then kept by the kit (a pick-up still cancels them).
    [[nodiscard]] ToolReturns& returns() {
        assert(w_.returns && "a fly-back needs the level's returns");
        return w_.returns ? s_.*w_.returns : ownReturns_;
    }

    // What runs after `wait`, unless a pick-up comes first: on the level's hint hand, or, where
    // the level wired none (a mistake in its wiring), on the scene.
    void afterOnHint(engine::Seconds wait, std::function<void()> then) {
        assert(w_.hint && "a hint that comes back after a wait needs the level's hint hand");
        if (w_.hint) {
            (s_.*w_.hint).after(wait, std::move(then));
        } else {
            after(s_, wait, std::move(then));
        }
    }

    // The panel-stage way: the tool's own state comes back first, and its plain flight lands
    // with the level's landing sound, where the row's `landed` runs.
    void flyPlainAndLand(const FlyBackRow<S>& row) {
        if (row.also) row.also(s_);
        const engine::Vec2 home = homeOf(row);
        for (engine::Node* frame : row.frames) {
            returns().flyPlain(
                *frame, home, w_.flight,
                [this, file = w_.landSound, landed = row.landed] {
                    play(file);
                    if (landed) landed(s_);
                },
                row.plainFlight ? std::nullopt : w_.landingEase);
        }
    }

    // The thumbnail-step way: the back sound, the eased flight home, the thumbnail back as the
    // row says, the tool's loop ended, and the hint and the waiting code back after their waits.
    void flyEasedHome(const FlyBackRow<S>& row) {
        if (w_.backSoundAfter > engine::Seconds{0}) {
            after(s_, w_.backSoundAfter, [file = w_.backSound] { play(file); });
        } else {
            engine::Director::get().audio().play(w_.backSound);
        }
        const engine::Vec2 home = homeOf(row);
        for (engine::Node* frame : row.frames) {
            returns().flyHome(*frame, home, row.hidesAtHome, w_.flightEase);
        }
        if (row.also) row.also(s_);
        if (row.thumb && row.thumbBack == ThumbBack::AfterFlight) returns().showThumb(*row.thumb);
        if (row.thumb && row.thumbBack == ThumbBack::MovedHome) returns().moveThumb(*row.thumb, home);
        if (row.loop && row.loopEnd == LoopEnd::Own) engine::Director::get().audio().stop(s_.*row.loop);
        if (row.hintBack == HintBack::AfterWait && w_.replayHint) {
            afterOnHint(row.hintWait, [this] { (s_.*w_.replayHint)(); });
        }
        const bool restores = row.restore == Restore::OnLanding;
        const bool hints = row.hintBack == HintBack::OnLanding && w_.replayHint;
        if (!restores && !hints) return;
        s_.run(engine::sequence(engine::delay(w_.flight),
                                engine::call([this, waiting = row.waiting, restores, hints] {
                                    if (restores && w_.code) s_.*w_.code = waiting;
                                    if (hints) (s_.*w_.replayHint)();
                                })));
    }

    // What is still arriving lands at once, so that a tool caught as it rises gets its resting
    // place as home, not the point where the finger met it. Once: what moved since stays.
    void settle() {
        for (const Landing& landing : landings_) {
            landing.node->stop(landing.move);
            landing.node->setPosition(landing.at);
        }
        landings_.clear();
    }

    struct Landing {
        engine::Node* node;
        engine::ActionHandle move;
        engine::Vec2 at;
    };

    S& s_;
    Wiring<S> w_;
    ToolReturns ownReturns_;  ///< for a level that wired no returns of its own
    bool live_ = false;
    std::vector<Landing> landings_;
};

}  // namespace game::steps
