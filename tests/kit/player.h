#pragma once
// Test players: each treatment is played by one table from the step code that is due to the
// gesture a child would make then. A player only touches the screen, only where something can be
// seen (or where a hint points), and reads the scene to aim but never writes to it.
//
// A level adds its own table and nothing else:
//
//     const testkit::Table<HandSurgery> handTable{
//         .scene = "Hand_Surgery",
//         .step = [](const HandSurgery& s) { return static_cast<int>(s.step()); },
//         .done = [](const HandSurgery& s) { return s.nextButton().isVisibleOnScreen(); },
//         .tools = [](const HandSurgery& s) {
//             return std::vector<testkit::ToolCheck>{{"scissors", &s.scissorsThumb(), scissorsHome}};
//         },
//         .rows = {
//             {Step::ScissorsWaiting, [](const HandSurgery& s) {
//                  return testkit::drag(s.scissorsThumb(), {firstCut.from, firstCut.to});
//              }},
//         },
//     };
//
// and one line in players.cpp. `Autoplay` then plays it cleanly, or with mischief between the
// gestures, and checks the end.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "tests/kit/harness.h"

namespace testkit {

// --- gestures ----------------------------------------------------------------------------------

/// One thing a child does: a tap, a drag (a rub is a drag that goes back and forth), the back
/// key, or nothing for a while.
struct Gesture {
    enum class Kind { Tap, Drag, Key, Idle };
    Kind kind = Kind::Tap;
    std::vector<Vec2> path;  ///< the tap point, or the drag from pick-up to release
    float speed = 900;       ///< of a drag, in units a second
    double seconds = 0;      ///< of an idle wait
    /// What the first touch lands on; it must be on the screen before the child acts.
    const engine::Node* aim = nullptr;
    /// A hint that shows where to act, for a target that cannot itself be seen.
    const engine::Node* hint = nullptr;

    /// The same gesture, aimed where `pointer` shows.
    [[nodiscard]] Gesture hintedBy(const engine::Node& pointer) const;
    /// The same drag at another speed.
    [[nodiscard]] Gesture atSpeed(float unitsPerSecond) const;
};

/// A tap at a point.
Gesture tap(Vec2 p);
/// A tap in the middle of a node as it is on the screen.
Gesture tap(const engine::Node& target);
/// A drag from a point through `via` (the last is the release).
Gesture drag(Vec2 from, std::vector<Vec2> via);
/// A drag that picks up `tool` in its middle and goes through `via`.
Gesture drag(const engine::Node& tool, std::vector<Vec2> via);
/// Picks up `tool`, goes to `centre` and rubs there: `strokes` passes of `reach` to either side.
Gesture rub(const engine::Node& tool, Vec2 centre, float reach, int strokes);
/// The back key.
Gesture backKey();
/// Waits without touching (a step that asks the child to watch).
Gesture idle(double seconds);

// --- the player ----------------------------------------------------------------------------------

/// A tool the end checks look at: at the end it must be hidden, or back at its home.
struct ToolCheck {
    std::string name;
    const engine::Node* node = nullptr;
    std::optional<Vec2> home;  ///< its place in its parent; none: it must be hidden
};

/// What `Autoplay` asks of a player. Most players are a `Table`; tests may write their own.
class TestPlayer {
public:
    virtual ~TestPlayer() = default;
    /// The class name of the scene it plays.
    [[nodiscard]] virtual std::string_view scene() const = 0;
    /// The step code that is due, or nothing when the running scene is not the player's.
    [[nodiscard]] virtual std::optional<int> step(const engine::Scene& running) const = 0;
    /// True once the treatment has reached its end.
    [[nodiscard]] virtual bool finished(const engine::Scene& running) const = 0;
    /// The gesture the child makes at `step`, or nothing while the step asks nothing of the child.
    [[nodiscard]] virtual std::optional<Gesture> gesture(const engine::Scene& running, int step) const = 0;
    /// The tools the end checks look at.
    [[nodiscard]] virtual std::vector<ToolCheck> tools(const engine::Scene& running) const = 0;
    /// True when the back key opens an exit pop-up on this screen.
    [[nodiscard]] virtual bool hasExitPopup() const = 0;
    /// Where the exit pop-up's No is while it is open, or nothing while none is showing.
    [[nodiscard]] virtual std::optional<Vec2> exitNo(const engine::Scene& running) const = 0;
    /// Places where a stray finger must not land (the corner buttons that leave the scene).
    [[nodiscard]] virtual std::vector<engine::Rect> keepOut() const = 0;
    /// Where a tap opens the exit pop-up on a screen that ignores the back key, or nothing where
    /// the back key opens it.
    [[nodiscard]] virtual std::optional<Vec2> exitTap(const engine::Scene& running) const {
        (void)running;
        return std::nullopt;
    }
};

/// A row of a table: at `step`, the gesture that `make` aims from the scene.
template <class S>
struct Row {
    template <class Code>
    Row(Code code, std::function<std::optional<Gesture>(const S&)> make)
        : step(static_cast<int>(code)), gesture(std::move(make)) {}
    int step;
    /// Nothing while the step asks nothing of the child yet (a germ still on its way out).
    std::function<std::optional<Gesture>(const S&)> gesture;
};

/// A treatment's whole test player, as data.
template <class S>
struct Table {
    std::string scene;                                      ///< the scene's class name
    std::function<int(const S&)> step;                      ///< the step code that is due
    std::function<bool(const S&)> done;                     ///< the treatment's end
    std::function<std::vector<ToolCheck>(const S&)> tools;  ///< tools to check at the end
    std::vector<Row<S>> rows;                               ///< step code to gesture
    std::function<std::optional<Vec2>(const S&)> exitNo;    ///< the exit pop-up's No, if any
    std::vector<engine::Rect> keepOut;                      ///< where stray fingers must not land
    /// Where a tap opens the exit pop-up on a screen deaf to the back key; none: the key does.
    std::function<std::optional<Vec2>(const S&)> exitTap = {};
    /// The class names of the games the scene pushes over itself, which the same table plays.
    std::vector<std::string> covers = {};
};

/// Plays a table.
template <class S>
class TablePlayer final : public TestPlayer {
public:
    explicit TablePlayer(Table<S> table) : table_(std::move(table)) {}
    [[nodiscard]] std::string_view scene() const override { return table_.scene; }
    [[nodiscard]] std::optional<int> step(const engine::Scene& running) const override {
        const S* s = mine(running);
        return s ? std::optional<int>(table_.step(*s)) : std::nullopt;
    }
    [[nodiscard]] bool finished(const engine::Scene& running) const override {
        const S* s = mine(running);
        return s && table_.done(*s);
    }
    [[nodiscard]] std::optional<Gesture> gesture(const engine::Scene& running, int step) const override {
        const S* s = mine(running);
        if (!s) return std::nullopt;
        for (const Row<S>& row : table_.rows) {
            if (row.step == step) return row.gesture(*s);
        }
        return std::nullopt;
    }
    [[nodiscard]] std::vector<ToolCheck> tools(const engine::Scene& running) const override {
        const S* s = mine(running);
        return s && table_.tools ? table_.tools(*s) : std::vector<ToolCheck>{};
    }
    [[nodiscard]] bool hasExitPopup() const override { return static_cast<bool>(table_.exitNo); }
    [[nodiscard]] std::optional<Vec2> exitNo(const engine::Scene& running) const override {
        const S* s = mine(running);
        return s && table_.exitNo ? table_.exitNo(*s) : std::nullopt;
    }
    [[nodiscard]] std::vector<engine::Rect> keepOut() const override { return table_.keepOut; }
    [[nodiscard]] std::optional<Vec2> exitTap(const engine::Scene& running) const override {
        const S* s = mine(running);
        return s && table_.exitTap ? table_.exitTap(*s) : std::nullopt;
    }

private:
    const S* mine(const engine::Scene& running) const {
        const bool played =
            running.name() == table_.scene ||
            std::find(table_.covers.begin(), table_.covers.end(), running.name()) != table_.covers.end();
        return played ? dynamic_cast<const S*>(&running) : nullptr;
    }
    Table<S> table_;
};

/// A player made from a table.
template <class S>
std::unique_ptr<TestPlayer> makePlayer(Table<S> table) {
    return std::make_unique<TablePlayer<S>>(std::move(table));
}

// --- the registry --------------------------------------------------------------------------------

using PlayerFactory = std::function<std::unique_ptr<TestPlayer>()>;

/// The test player of the scene called `name`, or null when it has none.
std::unique_ptr<TestPlayer> findPlayer(std::string_view name);
/// Adds or replaces the player of a scene (tests with scenes of their own).
void registerPlayer(std::string name, PlayerFactory factory);
/// The names of every scene that has a player.
std::vector<std::string> playerNames();

// --- playing -------------------------------------------------------------------------------------

/// How to play.
struct PlayOptions {
    std::optional<std::uint32_t> mischief{};  ///< a seed for mischief between gestures; none plays cleanly
    double patience = 60;                     ///< game seconds without progress before it counts as stuck
    int triesPerStep = 25;                    ///< gestures at one step code before it counts as stuck
    int maxGestures = 5000;                   ///< gestures in all before it counts as stuck
};

/// Where a play stands.
struct Outcome {
    enum class End { Playing, Finished, Stuck };
    End end = End::Playing;
    int step = -1;                    ///< the step code last seen
    std::string why;                  ///< what kept it from going on, when stuck
    std::vector<std::string> faults;  ///< what the end checks and the aim checks found
    int gestures = 0;                 ///< table gestures made
    int mischief = 0;                 ///< mischief made
    std::vector<std::string> tricks;  ///< the kinds of mischief made, in order
    /// Reached the end with nothing wrong.
    [[nodiscard]] bool clean() const { return end == End::Finished && faults.empty(); }
    /// One line for a test's failure message.
    [[nodiscard]] std::string summary() const;
};

/// Plays a scene through its player, gesture by gesture.
class Autoplay {
public:
    Autoplay(Harness& harness, const TestPlayer& player, PlayOptions options = {});
    /// Makes up to `n` of the table's gestures (with mischief between them, if asked for); stops
    /// early at the end or when stuck. The end checks run once, when the end is reached.
    Outcome play(int n);
    /// Plays to the end, then runs the end checks.
    Outcome toEnd();
    /// The end checks: no tool stranded, no tool loop still sounding, no missing file.
    [[nodiscard]] std::vector<std::string> endChecks();
    /// Where it stands.
    [[nodiscard]] const Outcome& outcome() const { return outcome_; }
    /// Calls `observer` with the name of each trick of mischief as it begins (drive prints them).
    void onTrick(std::function<void(std::string_view trick)> observer) {
        trickObserver_ = std::move(observer);
    }

private:
    enum class Mischief {
        EarlyRelease,
        PickUpDuringFlyBack,
        DoubleTap,
        PickUpDuringArrival,
        LiftOnTheHit,
        StrayDrag,
        ExitAndNo
    };
    enum class Readiness { Ready, Changed, Stuck };
    static const char* nameOf(Mischief m);
    bool nextGesture();
    void finish();
    bool stuck(std::string why);
    Readiness waitUntilReady(int step, bool hurry);
    void perform(const Gesture& g, int step, std::optional<Mischief> how);
    void releaseEarly(const Gesture& g);
    void catchInFlight(const Gesture& g);
    void dragLiftingOnHit(const Gesture& g, int step);
    void strayDrag();
    void exitAndNo();
    void checkAim(const Gesture& g);
    std::optional<Mischief> pickMischief(const Gesture& g);
    [[nodiscard]] std::optional<int> dueStep() const;

    Harness& harness_;
    const TestPlayer& player_;
    PlayOptions options_;
    Outcome outcome_;
    std::mt19937 chance_;
    std::function<void(std::string_view)> trickObserver_;
    int triesHere_ = 0;
    bool checked_ = false;
};

}  // namespace testkit
