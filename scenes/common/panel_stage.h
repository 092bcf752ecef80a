#pragma once
// What the panel-stage scenes share: the flu room, the flu treatment and the leg care's two scenes.
// A stage's tools come and go together from places off the screen, one hint hand loops a drag
// hint, a second one pulses on a spot to tap, and finished work is praised with a burst and a
// voice. Each scene gives its own stages and hints as tables; the routines here run them.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/placing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/tool_drag.h"
#include "shell/design_units.h"
#include "shell/exit_popup.h"

namespace game::panel {

using namespace std::chrono_literals;

/// Opacity states that every panel-stage scene tests: only an available node reacts.
inline constexpr int available = 255;
inline constexpr int inHand = 254;
inline constexpr int done = 253;

/// The exit pop-up goes on the scene's own layer at this draw order.
inline constexpr int exitPopUpOrder = 100;
/// Both hint hands draw over the scene's pieces.
inline constexpr int hintHandOrder = 10;
/// Bursts draw at the exit pop-up's order: over everything of the scene, and under a pop-up
/// opened after them.
inline constexpr int stageBurstOrder = exitPopUpOrder;

// --- the scene's life ----------------------------------------------------------------------------

/// The opening of creation: the scene prologue (reward listener cleared, banner kept now and
/// every second, rectangle banner hidden), the layer's `tag`, and the room's background.
engine::Sprite* openPanelStage(engine::Layer& layer, int tag, const DesignUnits& u,
                               const char* background = "flue_BG_01.png");

/// The touch prologue: where the touch is, in the layer's space.
engine::Vec2 touchPoint(const engine::Node& layer, const engine::Touch& touch);

/// The exit pop-up rule: while none is open, pauses the sound and the level and adds a pop-up to
/// `layer` at draw order 100. Returns it, or null when one is already open.
Exit_PopUp_Ad_View* openPanelExit(engine::Node& layer);

/// The last step of creation: a touch listener that swallows what it claims and a key listener,
/// delivering to the scene's `touchBegan`, `touchMoved`, `touchEnded` and `keyReleased`.
template <class S>
void listenPanelStage(S& scene) {
    engine::TouchListener touches;
    touches.began = [&scene](const engine::Touch& t) { return scene.touchBegan(t); };
    touches.moved = [&scene](const engine::Touch& t) { scene.touchMoved(t); };
    // No cancel of its own: a cancelled touch ends as a release does, so nothing stays in the air.
    touches.ended = [&scene](const engine::Touch& t) { scene.touchEnded(t); };
    touches.swallows = true;
    engine::listenTouches(scene, touches);
    engine::KeyListener keys;
    keys.released = [&scene](engine::KeyCode key) { scene.keyReleased(key); };
    engine::listenKeys(scene, keys);
}

// --- the corner buttons ----------------------------------------------------------------------------

/// The treatments' corner rules: more games first, then next, then level; the level and next
/// buttons click "Button_Click.mp3", the level button before its pop-up, and the next button
/// counts once by its state, shown or not. `nextLeadsOn`: the next button goes on to the next
/// level; otherwise it only clicks and marks itself used.
constexpr CornerButtonRules treatmentCorners(bool nextLeadsOn) {
    return {.order = {Corner::MoreGames, Corner::Next, Corner::Level},
            .levelSound = "Button_Click.mp3",
            .levelClicksFirst = true,
            .exitOrder = exitPopUpOrder,
            .moreGamesSound = "button_touch.mp3",
            .nextSound = "Button_Click.mp3",
            .nextMarksItselfUsed = true,
            .nextOnlyWhileShown = false,
            .nextLeadsOn = nextLeadsOn};
}

/// The scene's corner buttons under those rules, tested first on every touch: the drag hint
/// stops with the level button and with the next button. Returns what the touch did.
template <class S>
CornerTouch touchCorners(S& scene, engine::Vec2 p, bool nextLeadsOn) {
    const CornerTouch t = LevelButtons{scene.levelButton, scene.moreGamesButton, scene.nextButton}.touched(
        scene, p, treatmentCorners(nextLeadsOn));
    if (t.level || t.next) scene.stopHint();
    return t;
}

// --- building ------------------------------------------------------------------------------------

/// A pop-up view, closed: at scale 0, waiting at (1200, 0).
engine::Layer* addPopup(engine::Node& parent);
/// A ring that waits for its stage at `at`, `k` times the design scale, in the opacity state
/// `opacity`, shown or not, pulsing between `a` and `b`.
engine::Sprite* addRing(engine::Node& parent, engine::Vec2 at, float k, int opacity, bool shown,
                        const DesignUnits& u, float a = 0.5f, float b = 0.6f);

// --- praise and bursts ---------------------------------------------------------------------------

/// `randomSound`: one of nine praise voices, by a random number modulo 9.
void randomSound();

/// A particle burst of `file` at `at` (design units), at the design scale, emitting for
/// `seconds`, added to `layer` at draw order `z`. Bursts stay in the layer once spent.
engine::ParticleSystem* burst(engine::Node& layer, const char* file, engine::Vec2 at, float seconds,
                              const DesignUnits& u, int z = stageBurstOrder);

/// The level finale's confetti: "FinalParticle_1.plist" at `at` (design units), emitting for 3 s,
/// added to `layer` at draw order 5, at its own size, since it is made for the whole window.
engine::ParticleSystem* finaleConfetti(engine::Node& layer, engine::Vec2 at, const DesignUnits& u);

/// The tool burst that marks a step done: `ParticleCallTools(stepDoneKind)` and
/// `ToolBursts::stepDone` both give it.
inline constexpr int stepDoneKind = 3;

/// The latest tool burst of each kind, as `ParticleCallTools` leaves them.
class ToolBursts {
public:
    /// `ParticleCallTools(kind)`: the change sound, and for kinds 1 to 4 a fresh burst of that
    /// kind's file for 0.5 s, which becomes the latest of its kind.
    void call(engine::Node& layer, int kind);
    /// The step-done burst: the change sound and the burst of `stepDoneKind`, as a call of that
    /// kind gives them, but at `at` (design units), and a praise voice when `praise` is set.
    engine::ParticleSystem* stepDone(engine::Node& layer, engine::Vec2 at, bool praise, const DesignUnits& u);
    /// `callParticleBackground`: a random number first, then the change sound, and a burst of one
    /// of the four background files, chosen by the number's two lowest bits, in the middle of the
    /// screen for 0.5 s; it becomes the latest of that file's number.
    void background(engine::Node& layer);
    /// The latest burst of `kind` (1 to 4), or null.
    [[nodiscard]] engine::ParticleSystem* latest(int kind) const;

private:
    std::array<engine::ParticleSystem*, 4> latest_{};
};

/// The sparkle burst: "BAckgrpund_3.plist" at `at` (design units) for 0.7 s, a praise voice when
/// `praise` is set, then the change sound. The scene keeps the burst it returns.
engine::ParticleSystem* sparkleBurst(engine::Node& layer, engine::Vec2 at, bool praise, const DesignUnits& u);

// --- drops ---------------------------------------------------------------------------------------

/// A thing let go on its place hops there: after 0.2 s one hop of 30 onto `point`, in 0.3 s.
engine::Action hopOnto(engine::Vec2 point);

/// A stage tool let go on its mark, as `placeOnMark` places it: put on `place` (in the scene's
/// space) at once, hopping there (`hopOnto`), then doing what `landed` says. The mark stays, and
/// the tool's state, the hint and the sounds are the scene's own.
MarkPlacing dropOnto(engine::Sprite* const& tool, engine::Node& mark, engine::Vec2 place,
                     std::vector<engine::Action> landed = {});

// --- the progress bar ------------------------------------------------------------------------------

/// Where a scene's progress bar stands while a rubbing job runs, and where it waits.
struct BarPlaces {
    engine::Vec2 in{698.4f, 511.1f};
    engine::Vec2 out{1698.4f, 511.1f};
};

/// The modes of `progressBarComesOut`.
inline constexpr int barSlidesIn = 1;
inline constexpr int barSlidesOut = 2;

/// `progressBarComesOut(mode)`: `barSlidesIn` empties the bar and slides the frame in over 0.5 s,
/// `barSlidesOut` slides it out from wherever it is; other modes do nothing.
void progressBarComesOut(engine::Node& frame, engine::ProgressBar& fill, int mode, const DesignUnits& u,
                         const BarPlaces& places = {});

// --- hint hands ------------------------------------------------------------------------------------

/// The scene's two hint hands, both hidden over the scene: the drag hint's at half the design
/// scale, and the tap hint's at the design scale, pulsing for ever.
struct HintHands {
    engine::Sprite* hand = nullptr;
    engine::Sprite* tapHand = nullptr;
};
/// Where the tap hint's hand waits in the flu scenes before a stage first shows it.
inline constexpr engine::Vec2 fluTapHandWait{541.2f, 257.8f};
/// Adds both hands to `layer` at their waiting places, the tap hint's at `tapHandWait`.
HintHands addHintHands(engine::Layer& layer, const DesignUnits& u, engine::Vec2 tapHandWait = fluTapHandWait);

/// The drag hint of a scene's `handAction`, looping for ever (0.7 s to the end, hide, back, show):
/// from the row's start through its turns to its end (design points), the hand turned by `turn`
/// and coming back in `back`.
void playHint(engine::Sprite& hand, std::vector<engine::Vec2> path, float turn, engine::Seconds back,
              const DesignUnits& u, std::optional<engine::Vec2> backTo = std::nullopt);

/// `handAction(hint)`: the row named `hint` among `rows`, played on `hand`. A hint without a row
/// leaves the hand as it is.
template <class Rows, class Hint>
void handAction(engine::Sprite& hand, const Rows& rows, Hint hint, const DesignUnits& u) {
    for (const auto& row : rows) {
        if (row.waiting != hint) continue;
        std::vector<engine::Vec2> path{row.start};
        path.insert(path.end(), row.turns.begin(), row.turns.end());
        path.push_back(row.end);
        playHint(hand, std::move(path), row.turn, row.back, u, row.backTo);
        return;
    }
}

/// Stops the drag hint and hides the hand: a tool was picked up.
void stopHint(engine::Sprite& hand);

// --- stages ----------------------------------------------------------------------------------------

/// How a stage node moves in its 0.5 s plain move: by an offset in points from where it is at
/// the call, or to a design point.
struct StageMove {
    enum class Kind { By, To };
    Kind kind = Kind::By;
    engine::Vec2 amount;
    engine::Ease ease = engine::Ease::Linear;  ///< a plain move, or one eased this way
};
/// The usual moves.
constexpr StageMove by(engine::Vec2 offset) { return {StageMove::Kind::By, offset}; }
constexpr StageMove to(engine::Vec2 point) { return {StageMove::Kind::To, point}; }
constexpr StageMove rise(float points = 1000) { return by({0, points}); }
constexpr StageMove sink(float points = 1000) { return by({0, -points}); }
inline constexpr StageMove slideIn = by({-1000, 0});
inline constexpr StageMove slideOut = by({1000, 0});
/// The same move, eased.
constexpr StageMove eased(StageMove move, engine::Ease ease) {
    move.ease = ease;
    return move;
}

/// One node of a stage's `toolsComes` or `toolsGoes` case, with what its move's end does: the
/// arrival (or departure) sound, the stage's hint, and a routine of the scene's own. `before`
/// runs at the call, before the move starts (a zone placed, a panel scaled, old moves stopped).
/// `Stage` and `Hint` name the scene's stages and hints (enums of its own; hint 0 is none).
template <class S, class Stage = int, class Hint = int>
struct StageEntry {
    Stage stage;
    engine::Sprite* S::*node;
    StageMove move;
    bool sound = false;
    Hint hint{};  ///< 0: no hint
    void (S::*then)() = nullptr;
    void (S::*before)() = nullptr;
    engine::Seconds wait = 0s;  ///< before the move
};

/// A stretch's part of its scene's stages: the nodes it brings on screen and sends away, and its
/// drag hints. The scene joins its stretches' parts in playing order. A scene that numbers its
/// departures apart from its stages names them by `Away`.
template <class S, class Stage = int, class Hint = int, class Away = Stage>
struct StageRows {
    std::vector<StageEntry<S, Stage, Hint>> arrivals{};
    std::vector<StageEntry<S, Away, Hint>> departures{};
    std::vector<steps::HintRow> hints{};
};

/// The stretches' parts one after the other, in the order given.
template <class S, class Stage, class Hint, class Away = Stage>
StageRows<S, Stage, Hint, Away> joinStages(std::initializer_list<StageRows<S, Stage, Hint, Away>> stretches) {
    StageRows<S, Stage, Hint, Away> all;
    auto append = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    for (const StageRows<S, Stage, Hint, Away>& r : stretches) {
        append(all.arrivals, r.arrivals);
        append(all.departures, r.departures);
        append(all.hints, r.hints);
    }
    return all;
}

/// A panel-stage scene's stretch: the rows of its tools, and its part of the stages.
template <class S, class Stage = int, class Hint = int, class Away = Stage>
struct Stretch {
    steps::Rows<S> rows;
    StageRows<S, Stage, Hint, Away> stages{};
};

/// The stretches one after the other, in playing order: their rows and their stages.
template <class S, class Stage, class Hint, class Away = Stage>
Stretch<S, Stage, Hint, Away> joinStretches(std::initializer_list<Stretch<S, Stage, Hint, Away>> stretches) {
    Stretch<S, Stage, Hint, Away> all;
    for (const Stretch<S, Stage, Hint, Away>& stretch : stretches) {
        all.rows = steps::join<S>({all.rows, stretch.rows});
        all.stages = joinStages<S, Stage, Hint, Away>({all.stages, stretch.stages});
    }
    return all;
}

/// The 0.5 s plain move of a stage node, as an action; a move by an offset starts from wherever
/// the node is when it first advances.
engine::Action stageMove(StageMove move, const DesignUnits& u);

/// Runs every entry of `stage` at once; a stage without entries does nothing. `handAction` is
/// the scene's own, so that its hint cases apply.
template <class S, class Entries, class Stage>
void runStage(S& scene, const Entries& entries, Stage stage, const DesignUnits& u) {
    for (const auto& e : entries) {
        if (e.stage != stage) continue;
        if (e.before) (scene.*e.before)();
        const engine::Action arrive = engine::call([&scene, e] {
            if (e.sound) play("tools_comes.mp3");
            if (e.hint != decltype(e.hint){}) scene.handAction(e.hint);
            if (e.then) (scene.*e.then)();
        });
        (scene.*e.node)->run(engine::sequence(engine::delay(e.wait), stageMove(e.move, u), arrive));
    }
}

// --- the step kit's rows for a panel-stage scene ----------------------------------------------------
// A panel-stage scene's nodes keep their state: every row hears every touch and tests the states it
// reads, a drag runs while its tool is held, and a lift flies home every tool still held, with a
// plain flight that lands with its sound. A scene that also keeps a step code gives it, and its
// rows may then be due at a step; without one, they may not.

/// The scene's kit wiring: its tools' flights home kept in `returns`, its hint hand stopped by
/// `stopHint` at every pick-up, and its step code, if it has one.
/// The habits in which panel-stage scenes differ: whether a pick-up stops the loop its tool left
/// paused, and how a released tool's flight home is eased (none: a plain move).
struct StageHabits {
    bool stopsOldLoop = false;
    std::optional<engine::Ease> landingEase{};
};
template <class S>
steps::Wiring<S> stageWiring(ToolReturns S::*returns, void (S::*stopHint)(), bool lockTouch = false,
                             int S::*code = nullptr, StageHabits habits = {});

/// A pick-up or tap of the scene's own, tried on every touch; the touch goes on to the later
/// rows either way.
template <class S>
void pickRow(steps::Rows<S>& r, steps::Handler<S> take) {
    r.pickUps.push_back({.take = take, .due = steps::Due::AnyStep, .walk = steps::Walk::GoOn});
}

/// A tool that keeps its state in `node`'s opacity: taken only while it is available, and in
/// hand once taken.
inline steps::OpacityState stateIn(engine::Sprite* node) { return {node, available, inHand}; }

/// A tool that is its own thumbnail, taken where it lies while its opacity reads `ready` and
/// `held` once taken; `click` instead of the scene's own, when given.
template <class S>
steps::Tool<S> ownTool(engine::Sprite* tool, const char* click = nullptr, int ready = available,
                       int held = inHand) {
    return {.touched = tool, .frames = {tool}, .state = {tool, ready, held}, .sound = click};
}

/// A tool in use taken from its thumbnail: the thumbnail is touched and turns `thumbAway`, the
/// tool shows and keeps its state in its opacity, and `loop` (of `file`) sounds while it is held.
template <class S>
steps::Tool<S> thumbTool(engine::Sprite* thumb, engine::Sprite* tool, std::uint32_t S::*loop = nullptr,
                         const char* file = "towel.mp3", const char* click = nullptr, int ready = available,
                         int held = inHand, int thumbAway = 0) {
    return {.touched = thumb,
            .thumb = thumb,
            .shown = {tool},
            .frames = {tool},
            .loop = loop,
            .loopFile = file,
            .state = {tool, ready, held},
            .thumbOpacity = thumbAway,
            .sound = click};
}

/// A pick-up by data, tried on every touch (while `also` holds, when it is given): the tool is
/// taken when its state is available and the finger is on it, with the scene's click, its hint
/// stopped and its flight home cut short; `then` does what is the tool's own. The touch goes
/// on to the later rows either way.
template <class S>
void toolRow(steps::Rows<S>& r, steps::Tool<S> tool, steps::Extra<S> then = nullptr,
             steps::Check<S> also = nullptr) {
    r.pickUps.push_back({.tool = std::move(tool),
                         .due = steps::Due::AnyStep,
                         .also = also,
                         .then = then,
                         .walk = steps::Walk::GoOn});
}

/// A drag, run on every move (while `held`, when it is given); the walk goes on.
template <class S>
void dragRow(steps::Rows<S>& r, steps::Handler<S> drag, steps::Check<S> held = nullptr) {
    r.drags.push_back({.drag = drag, .walk = steps::Walk::GoOn, .due = steps::Due::AnyStep, .also = held});
}

/// An early release, while `held`: `atOnce` gives the tool its state back, and `moved` flies
/// home to `home` (in the scene's space), where `landed` runs after the landing sound.
/// `plain`: the flight is a plain move whatever the scene's landing ease.
template <class S>
void flyBackRow(steps::Rows<S>& r, steps::Check<S> held, engine::Node* moved, engine::Vec2 home,
                steps::Extra<S> atOnce, steps::Extra<S> landed = nullptr, bool plain = false) {
    r.flyBacks.push_back({.frames = {moved},
                          .hintBack = steps::HintBack::None,
                          .also = atOnce,
                          .due = steps::Due::AnyStep,
                          .held = held,
                          .homeAt = home,
                          .landed = landed,
                          .plainFlight = plain});
}

// --- fly-backs -------------------------------------------------------------------------------------

/// A tool let go off its target flies home in a plain move of 0.3 s and lands with this sound: the
/// step kit's plain flight, which a pick-up of the same tool cuts short.
inline constexpr engine::Seconds flyBackTime = 0.3s;
inline constexpr const char* landingSound = "tool_fly_back.mp3";

/// Every pick-up clicks this, its loop (if any) started first unless the tool orders them the
/// other way.
inline constexpr const char* pickUpSound = "Button_Click.mp3";

template <class S>
steps::Wiring<S> stageWiring(ToolReturns S::*returns, void (S::*stopHint)(), bool lockTouch, int S::*code,
                             StageHabits habits) {
    return {.code = code,
            .returns = returns,
            .pickSound = pickUpSound,
            .loopBeforeClick = true,
            .stopHint = stopHint,
            .flight = flyBackTime,
            .lockTouch = lockTouch,
            .landSound = landingSound,
            .releasesEvery = true,
            .stopsOldLoop = habits.stopsOldLoop,
            .landingEase = habits.landingEase};
}

}  // namespace game::panel
