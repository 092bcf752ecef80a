// The step kit on a tiny treatment of two steps: a tool with a thumbnail of its own, dragged onto
// a ring, and a tool that is its own thumbnail. The rows are all the treatment has; the kit's
// dispatcher picks up, walks the drags, flies tools home and ends steps by them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "scenes/common/panel_stage.h"
#include "scenes/common/step_kit.h"
#include "tests/kit/harness.h"

namespace {

using engine::Vec2;
using namespace std::chrono_literals;
namespace steps = game::steps;

constexpr int waiting = 0;
constexpr int inHand = 1;
constexpr int busy = 2;
constexpr int secondWaiting = 3;
constexpr int secondInHand = 4;
constexpr int flying = 99;

constexpr Vec2 thumbPlace{100, 100};
constexpr Vec2 ringPlace{500, 700};
constexpr Vec2 ownPlace{300, 100};
constexpr const char* picture = "Hand_Indicatorkvx.png";

class TinyTreatment : public engine::Scene {
public:
    TinyTreatment() : Scene("TinyTreatment") {
        auto sprite = [this](Vec2 at, bool shown) {
            engine::Sprite* s = addChild(engine::make<engine::Sprite>(picture));
            s->setPosition(at);
            s->setVisible(shown);
            return s;
        };
        thumb = sprite(thumbPlace, true);
        tool = sprite(thumbPlace, false);
        ring = sprite(ringPlace, true);
        own = sprite(ownPlace, true);
        marker = sprite(ringPlace, false);
        hint = game::HintHand(sprite({0, 0}, false));
    }

    bool hitRing(Vec2 p) {
        tool->setPosition(p);
        if (!tool->boundingBox().intersects(ring->boundingBox())) return false;
        stepCode = busy;
        return true;
    }
    bool countMove(Vec2) {
        ++movesSeen;
        return true;
    }
    bool dragOwn(Vec2 p) {
        own->setPosition(p);
        return false;
    }
    bool tapMarker(Vec2 p) {
        if (!marker->isVisible() || !marker->boundingBox().contains(p)) return false;
        ++markerTaps;
        return true;
    }
    void ringDone() { ++endsRun; }
    void hintAgain() { ++hintsReplayed; }
    [[nodiscard]] Vec2 restAt(const engine::Node& node) const { return node.position() + Vec2{0, 10}; }

    steps::Rows<TinyTreatment> rows() {
        using T = TinyTreatment;
        steps::Rows<T> first;
        first.pickUps.push_back({.waiting = waiting,
                                 .inHand = inHand,
                                 .tool = {.touched = thumb,
                                          .thumb = thumb,
                                          .shown = {tool},
                                          .frames = {tool},
                                          .home = thumb,
                                          .loop = &T::loopId}});
        first.drags.push_back({.inHand = inHand, .drag = &T::hitRing});
        first.flyBacks.push_back({.inHand = inHand,
                                  .waiting = waiting,
                                  .frames = {tool},
                                  .thumb = thumb,
                                  .thumbBack = steps::ThumbBack::AfterFlight,
                                  .loop = &T::loopId});
        first.ends.push_back({.busy = busy, .end = &T::ringDone});
        first.arrivals.push_back({.waiting = secondWaiting,
                                  .cues = {{marker, game::showAfter(0.2s)}},
                                  .hintAt = 0.3s,
                                  .dueAt = 0.5s});

        steps::Rows<T> second;
        second.pickUps.push_back({.waiting = secondWaiting,
                                  .inHand = secondInHand,
                                  .tool = {.touched = own, .frames = {own}, .home = own}});
        // Taps on the marker are taken at any step the marker shows, after the pick-up.
        second.pickUps.push_back({.take = &T::tapMarker, .due = steps::Due::AnyStep});
        second.drags.push_back({.inHand = secondInHand, .drag = &T::dragOwn});
        second.drags.push_back(
            {.drag = &T::countMove, .walk = steps::Walk::GoOn, .due = steps::Due::AnyStep});
        second.flyBacks.push_back({.inHand = secondInHand,
                                   .waiting = secondWaiting,
                                   .frames = {own},
                                   .hidesAtHome = false,
                                   .restore = steps::Restore::OnLanding,
                                   .hintBack = steps::HintBack::OnLanding});
        second.hints.push_back({.waiting = secondWaiting, .start = ownPlace, .end = ringPlace});
        return steps::join<T>({first, second});
    }

    void showHint(const steps::HintRow& row, engine::Seconds wait) {
        hint.after(wait, [this, end = row.end] { hintShownAt = end; });
    }

    int stepCode = waiting;
    Vec2 home;
    game::ToolReturns returns;
    game::HintHand hint;
    std::uint32_t loopId = 0;
    engine::Sprite* thumb = nullptr;
    engine::Sprite* tool = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* own = nullptr;
    engine::Sprite* marker = nullptr;
    int movesSeen = 0;
    int markerTaps = 0;
    int endsRun = 0;
    int hintsReplayed = 0;
    std::optional<Vec2> hintShownAt;

    steps::StepKit<TinyTreatment> kit{*this,
                                      {.code = &TinyTreatment::stepCode,
                                       .home = &TinyTreatment::home,
                                       .returns = &TinyTreatment::returns,
                                       .hint = &TinyTreatment::hint,
                                       .inFlight = flying,
                                       .restingPlace = &TinyTreatment::restAt,
                                       .replayHint = &TinyTreatment::hintAgain,
                                       .showHint = &TinyTreatment::showHint}};
    // The same treatment as a level with a touch lock would wire it.
    int touchLock = 0;
    steps::StepKit<TinyTreatment> lockedKit{*this,
                                            {.code = &TinyTreatment::stepCode,
                                             .home = &TinyTreatment::home,
                                             .returns = &TinyTreatment::returns,
                                             .hint = &TinyTreatment::hint,
                                             .lock = &TinyTreatment::touchLock}};
    // The same treatment wired with no home, no returns and no hint hand: a mistake in a level's
    // wiring, which the kit must survive.
    steps::StepKit<TinyTreatment> bareKit{
        *this, {.code = &TinyTreatment::stepCode, .replayHint = &TinyTreatment::hintAgain}};
};

struct StepKitTest : ::testing::Test {
    StepKitTest() : h({.resources = BRACKENWOLD_RESOURCES}) {
        h.open(engine::make<TinyTreatment>());
        s = static_cast<TinyTreatment*>(h.scene());
    }
    testkit::Harness h;
    TinyTreatment* s = nullptr;
};

TEST_F(StepKitTest, PicksUpDragsOntoTheRingAndEndsTheStep) {
    const steps::Rows<TinyTreatment> rows = s->rows();
    EXPECT_FALSE(s->kit.pickUp(rows, {700, 900}));  // beside every row
    ASSERT_TRUE(s->kit.pickUp(rows, thumbPlace));
    EXPECT_EQ(s->stepCode, inHand);
    EXPECT_FALSE(s->thumb->isVisible());
    EXPECT_TRUE(s->tool->isVisible());
    EXPECT_EQ(s->home, (thumbPlace + Vec2{0, 10}));  // the level's resting place
    EXPECT_TRUE(h.saw("loop", "towel.mp3"));

    // A miss goes on to the check of every move; the hit ends the walk before it.
    s->kit.drag(rows, {300, 400});
    EXPECT_EQ(s->movesSeen, 1);
    s->kit.drag(rows, ringPlace);
    EXPECT_EQ(s->stepCode, busy);
    EXPECT_EQ(s->movesSeen, 1);
    // Once the tool is busy a release flies nothing home.
    EXPECT_FALSE(s->kit.release(rows));
    EXPECT_TRUE(s->kit.end(rows));
    EXPECT_EQ(s->endsRun, 1);
    s->stepCode = secondWaiting;
    EXPECT_FALSE(s->kit.end(rows));
}

TEST_F(StepKitTest, AnEarlyReleaseFliesHomeAndAPickUpCatchesTheToolInFlight) {
    const steps::Rows<TinyTreatment> rows = s->rows();
    ASSERT_TRUE(s->kit.pickUp(rows, thumbPlace));
    s->kit.drag(rows, {300, 400});
    ASSERT_TRUE(s->kit.release(rows));
    EXPECT_EQ(s->stepCode, waiting);  // restored at once
    EXPECT_TRUE(h.saw("stop", "towel.mp3"));
    h.wait(0.7);
    EXPECT_EQ(s->tool->position(), s->home);
    EXPECT_FALSE(s->tool->isVisible());
    EXPECT_TRUE(s->thumb->isVisible());
    EXPECT_EQ(s->hintsReplayed, 1);

    // Caught on its way home: the tool stays in the hand and the thumbnail stays away.
    ASSERT_TRUE(s->kit.pickUp(rows, thumbPlace));
    s->kit.drag(rows, {300, 400});
    s->kit.release(rows);
    h.step(5);
    ASSERT_TRUE(s->kit.pickUp(rows, thumbPlace));
    h.wait(1);
    EXPECT_TRUE(s->tool->isVisible());
    EXPECT_FALSE(s->thumb->isVisible());
    // The hint of the first release was waiting; the pick-up ended it with the running one.
    EXPECT_EQ(s->hintsReplayed, 1);
}

TEST_F(StepKitTest, AKitWiredWithoutHomeReturnsOrHintLeavesAToolLetGoWhereItIs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const steps::Rows<TinyTreatment> rows = s->rows();
    ASSERT_TRUE(s->bareKit.pickUp(rows, thumbPlace));
    s->bareKit.drag(rows, {300, 400});
    // A debug build stops on the mistake in the wiring; a release build keeps the tool in sight.
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(s->bareKit.release(rows)), "home");
#ifdef NDEBUG
    EXPECT_EQ(s->stepCode, waiting);
    h.wait(0.7);
    EXPECT_EQ(s->tool->position(), (Vec2{300, 400}));
    EXPECT_TRUE(s->thumb->isVisible());
    EXPECT_EQ(s->hintsReplayed, 1) << "the hint still comes back after its wait";
#endif
}

TEST_F(StepKitTest, WhileTheTouchLockIsSetNoPickUpOrTapIsDueAndAPickUpSetsIt) {
    const steps::Rows<TinyTreatment> rows = s->rows();
    s->touchLock = 1;
    EXPECT_FALSE(s->lockedKit.pickUp(rows, thumbPlace));
    EXPECT_EQ(s->stepCode, waiting);
    s->marker->setVisible(true);
    EXPECT_FALSE(s->lockedKit.pickUp(rows, ringPlace));
    EXPECT_EQ(s->markerTaps, 0);
    s->touchLock = 0;
    ASSERT_TRUE(s->lockedKit.pickUp(rows, thumbPlace));
    EXPECT_EQ(s->stepCode, inHand);
    EXPECT_EQ(s->touchLock, 1);
    // The drag and the release do not ask the lock.
    s->lockedKit.drag(rows, {300, 400});
    EXPECT_TRUE(s->lockedKit.release(rows));
    EXPECT_EQ(s->stepCode, waiting);
}

TEST_F(StepKitTest, ArrivalThenAToolThatIsItsOwnThumbnailRestoresItsStepOnLanding) {
    const steps::Rows<TinyTreatment> rows = s->rows();
    EXPECT_FALSE(s->kit.arrive(rows, inHand));
    ASSERT_TRUE(s->kit.arrive(rows, secondWaiting));
    EXPECT_FALSE(s->marker->isVisible());
    h.wait(0.6);
    EXPECT_TRUE(s->marker->isVisible());
    EXPECT_EQ(s->hintShownAt, ringPlace);
    EXPECT_EQ(s->stepCode, secondWaiting);

    // The first pick-up row is not due at this step; the own tool's is.
    ASSERT_TRUE(s->kit.pickUp(rows, ownPlace));
    EXPECT_EQ(s->stepCode, secondInHand);
    EXPECT_TRUE(s->own->isVisible());
    s->kit.drag(rows, {600, 300});
    EXPECT_EQ(s->own->position(), (Vec2{600, 300}));
    ASSERT_TRUE(s->kit.release(rows));
    EXPECT_EQ(s->stepCode, flying);
    h.wait(0.6);
    EXPECT_EQ(s->stepCode, secondWaiting);
    EXPECT_TRUE(s->own->isVisible());  // it does not hide at home
    EXPECT_EQ(s->hintsReplayed, 1);

    // A row of any step takes its tap wherever the step code stands.
    s->stepCode = busy;
    EXPECT_TRUE(s->kit.pickUp(rows, ringPlace));
    EXPECT_EQ(s->markerTaps, 1);
}

// One waiting code may mean two steps (the hand's 2900: a band-aid, later the ice bag): each
// arrival and hint row says when it is the one, and the arrival's own extras come with it.
TEST_F(StepKitTest, AnArrivalAndItsHintAreTheRowsWhoseConditionHolds) {
    using T = TinyTreatment;
    bool later = false;
    int laterExtras = 0;
    steps::Rows<T> rows;
    rows.arrivals.push_back({.waiting = secondWaiting, .dueAt = 0.2s, .when = [&later] { return !later; }});
    rows.arrivals.push_back({.waiting = secondWaiting,
                             .hintAt = 0.3s,
                             .dueAt = 0.4s,
                             .then = [&laterExtras] { ++laterExtras; },
                             .when = [&later] { return later; }});
    rows.hints.push_back({.waiting = secondWaiting, .end = ownPlace, .when = [&later] { return !later; }});
    rows.hints.push_back({.waiting = secondWaiting, .end = ringPlace, .when = [&later] { return later; }});

    later = true;
    ASSERT_TRUE(s->kit.arrive(rows, secondWaiting));
    EXPECT_EQ(laterExtras, 1);
    h.wait(0.25);
    EXPECT_EQ(s->stepCode, waiting) << "the later row is due at 0.4 s, not the first at 0.2 s";
    h.wait(0.2);
    EXPECT_EQ(s->stepCode, secondWaiting);
    EXPECT_EQ(s->hintShownAt, ringPlace);

    // A hint by its waiting code alone, as a level's first step starts.
    s->hintShownAt.reset();
    later = false;
    ASSERT_TRUE(s->kit.hintAfter(rows, secondWaiting, 0.1s));
    EXPECT_FALSE(s->kit.hintAfter(rows, busy, 0.1s));
    h.wait(0.2);
    EXPECT_EQ(s->hintShownAt, ownPlace);
}

TEST_F(StepKitTest, WalksStopAsTheirRowsSay) {
    struct Case {
        steps::Walk walk;
        bool hits;
        int movesAfter;
    };
    const Case cases[] = {
        {steps::Walk::StopOnHit, true, 0},
        {steps::Walk::StopOnHit, false, 1},
        {steps::Walk::StopAtStep, false, 0},
        {steps::Walk::GoOn, true, 1},
    };
    for (const Case& c : cases) {
        s->movesSeen = 0;
        s->stepCode = inHand;
        steps::Rows<TinyTreatment> rows;
        rows.drags.push_back({.inHand = inHand, .drag = &TinyTreatment::hitRing, .walk = c.walk});
        rows.drags.push_back(
            {.drag = &TinyTreatment::countMove, .walk = steps::Walk::GoOn, .due = steps::Due::AnyStep});
        s->kit.drag(rows, c.hits ? ringPlace : Vec2{300, 400});
        EXPECT_EQ(s->movesSeen, c.movesAfter) << static_cast<int>(c.walk) << " hits " << c.hits;
    }
}

// A level without a step code keeps each tool's state in its opacity: every row hears every
// touch, a drag runs while its tool is held, and a lift flies home every tool still held.
constexpr int resting = 255;
constexpr int held = 254;
constexpr Vec2 homeA{100, 100};
constexpr Vec2 homeB{120, 100};  // overlapping A's, so one touch can take both

class StatefulTreatment : public engine::Scene {
public:
    StatefulTreatment() : Scene("StatefulTreatment") {
        for (engine::Sprite*& t : {std::ref(a), std::ref(b)}) {
            t = addChild(engine::make<engine::Sprite>(picture));
            t->setOpacity(resting);
        }
        a->setPosition(homeA);
        b->setPosition(homeB);
    }
    static bool take(engine::Sprite& t, Vec2 p) {
        if (t.opacity() != resting || !t.boundingBox().contains(p)) return false;
        t.setOpacity(held);
        return true;
    }
    bool takeA(Vec2 p) {
        engine::Node* const mine[] = {a};
        returns.cancel(mine);
        return take(*a, p);
    }
    bool takeB(Vec2 p) { return take(*b, p); }
    void letGo(engine::Sprite& t) {
        t.setOpacity(resting);
        ++restored;
    }
    void stopHint() { ++hintsStopped; }
    bool dragA(Vec2 p) {
        a->setPosition(p);
        return true;
    }
    template <engine::Sprite* StatefulTreatment::*T>
    static bool isHeld(const StatefulTreatment& s) {
        return (s.*T)->opacity() == held;
    }

    steps::Rows<StatefulTreatment> rows() {
        using T = StatefulTreatment;
        steps::Rows<T> r;
        for (steps::Handler<T> take : {&T::takeA, &T::takeB}) {
            r.pickUps.push_back({.take = take, .due = steps::Due::AnyStep, .walk = steps::Walk::GoOn});
        }
        r.drags.push_back({.drag = &T::dragA,
                           .walk = steps::Walk::GoOn,
                           .due = steps::Due::AnyStep,
                           .also = isHeld<&T::a>});
        // Let go, a tool rests again at once and flies home to where it was built.
        r.flyBacks.push_back({.frames = {a},
                              .hintBack = steps::HintBack::None,
                              .also = [](T& s) { s.letGo(*s.a); },
                              .due = steps::Due::AnyStep,
                              .held = isHeld<&T::a>,
                              .homeAt = homeA,
                              .landed = [](T& s) { ++s.landings; }});
        r.flyBacks.push_back({.frames = {b},
                              .hintBack = steps::HintBack::None,
                              .also = [](T& s) { s.letGo(*s.b); },
                              .due = steps::Due::AnyStep,
                              .held = isHeld<&T::b>,
                              .homeAt = homeB,
                              .landed = [](T& s) { ++s.landings; }});
        return r;
    }

    engine::Sprite* a = nullptr;
    engine::Sprite* b = nullptr;
    game::ToolReturns returns;
    int restored = 0;
    int landings = 0;
    int hintsStopped = 0;
    std::uint32_t loop = 0;
    steps::StepKit<StatefulTreatment> kit{*this,
                                          {.returns = &StatefulTreatment::returns,
                                           .flight = 0.3s,
                                           .landSound = "tool_fly_back.mp3",
                                           .releasesEvery = true}};
};

TEST(StepKitWithoutCode, EveryRowHearsTheTouchAndEveryHeldToolFliesHome) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<StatefulTreatment>());
    auto* s = static_cast<StatefulTreatment*>(h.scene());
    const steps::Rows<StatefulTreatment> rows = s->rows();

    EXPECT_FALSE(s->kit.pickUp(rows, {700, 900}));
    // One touch on both: the first row's take does not end the walk.
    ASSERT_TRUE(s->kit.pickUp(rows, {110, 100}));
    EXPECT_EQ(s->a->opacity(), held);
    EXPECT_EQ(s->b->opacity(), held);
    s->kit.drag(rows, {400, 500});
    EXPECT_EQ(s->a->position(), (Vec2{400, 500}));
    s->b->setPosition({600, 500});
    ASSERT_TRUE(s->kit.release(rows));
    EXPECT_EQ(s->restored, 2) << "both held tools are let go";
    EXPECT_FALSE(h.saw("play", "tool_fly_back.mp3")) << "the sound waits for the landing";
    EXPECT_FALSE(s->kit.release(rows)) << "nothing is held any more";
    h.wait(0.4);
    EXPECT_EQ(s->a->position(), homeA);
    EXPECT_EQ(s->b->position(), homeB);
    EXPECT_EQ(s->landings, 2);
    EXPECT_EQ(
        std::ranges::count_if(
            h.events(), [](const auto& e) { return e.kind == "play" && e.name == "tool_fly_back.mp3"; }),
        2);
    // A drag runs only while its tool is held.
    s->kit.drag(rows, {400, 500});
    EXPECT_EQ(s->a->position(), homeA);

    // A tool caught on its way home stays in the hand: its landing never comes.
    ASSERT_TRUE(s->kit.pickUp(rows, homeA - Vec2{5, 0}));
    s->letGo(*s->b);
    s->kit.drag(rows, {400, 500});
    s->kit.release(rows);
    h.step(5);
    ASSERT_TRUE(s->kit.pickUp(rows, s->a->position()));
    h.wait(0.5);
    EXPECT_EQ(s->landings, 2);
    EXPECT_NE(s->a->position(), homeA);
}

// A scene whose kit has no step code, as a panel-stage scene wires it, and the same scene once it
// gives its code. A null member pointer would reach the bytes just before the scene's first
// member: `guard` and `first` stand there, so that a stray read or write shows.
struct Codeless {
    bool tap(Vec2) {
        ++taps;
        return true;
    }
    void run(const engine::Action&) {}
    void stopHint() {}
    int first = 0;
    int code = 0;
    int taps = 0;
    int arrivals = 0;
    game::ToolReturns returns;
};

struct GuardedCodeless {
    std::array<unsigned char, 8> guard{};
    Codeless s;
};

TEST(StepKitWithoutCode, ARowDueAtAStepIsNeverDueAndAnArrivalWritesNoCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int arrivalCode = 0x0a0b0c;
    GuardedCodeless g;
    Codeless& s = g.s;
    steps::Rows<Codeless> rows;
    rows.pickUps.push_back({.waiting = 0, .take = &Codeless::tap});
    rows.arrivals.push_back({.waiting = arrivalCode, .then = [&s] { ++s.arrivals; }});

    steps::StepKit<Codeless> codeless{s, game::panel::stageWiring(&Codeless::returns, &Codeless::stopHint)};
    // A debug build stops on the mistake in the table; a release build answers "not due".
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(codeless.pickUp(rows, {})), "step code");
    EXPECT_EQ(s.taps, 0);
    ASSERT_TRUE(codeless.arrive(rows, arrivalCode));
    EXPECT_EQ(s.arrivals, 1) << "the arrival still runs";
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(g.guard, decltype(g.guard){});

    // Given its code, the same scene's rows are due at their steps and its arrivals write it.
    steps::StepKit<Codeless> coded{
        s, game::panel::stageWiring(&Codeless::returns, &Codeless::stopHint, false, &Codeless::code)};
    ASSERT_TRUE(coded.arrive(rows, arrivalCode));
    EXPECT_EQ(s.code, arrivalCode);
    EXPECT_FALSE(coded.pickUp(rows, {}));
    s.code = 0;
    EXPECT_TRUE(coded.pickUp(rows, {}));
    EXPECT_EQ(s.taps, 1);
    EXPECT_EQ(s.first, 0);
}

}  // namespace

// A level whose step ends hand over to the next arrival: the arrival of the hand-over code writes
// its waiting code at once, and a pick-up while a tool still rises lands it first, so that its
// home is its resting place and not where the finger caught it.
TEST_F(StepKitTest, AHandOverArrivalLandsWhatStillRisesAtThePickUpAndItsHintsComeInOrder) {
    using T = TinyTreatment;
    constexpr int handOver = 7;
    int extras = 0;
    s->stepCode = handOver;
    s->thumb->setPosition({100, -400});
    steps::Rows<T> rows;
    rows.arrivals.push_back({.waiting = waiting,
                             .cues = {{.node = s->thumb,
                                       .move = engine::moveTo(1s, thumbPlace),
                                       .settles = true,
                                       .lands = thumbPlace}},
                             .from = handOver,
                             .then = [&extras] { ++extras; }});
    // Taken by the ring or by the thumbnail; the tool jumps to the finger and the marker shows.
    rows.pickUps.push_back({.waiting = waiting,
                            .inHand = inHand,
                            .tool = {.touched = s->ring,
                                     .thumb = s->thumb,
                                     .shown = {s->tool},
                                     .home = s->thumb,
                                     .orTouched = s->thumb,
                                     .toFinger = s->tool},
                            .then = [](T& t) { t.marker->setVisible(true); }});
    rows.hints.push_back({.waiting = waiting, .end = ringPlace});
    rows.hints.push_back({.waiting = busy, .end = ownPlace});
    rows.hints.push_back({.end = thumbPlace, .due = steps::Due::AnyStep, .also = [&extras] { ++extras; }});

    ASSERT_TRUE(s->kit.arriveFrom(rows));
    EXPECT_EQ(s->stepCode, waiting);  // at once, not a step later
    EXPECT_EQ(extras, 1);
    EXPECT_FALSE(s->kit.arriveFrom(rows));  // nothing arrives at a waiting code

    // Both due hints come, in the table's order, the later one last; the other step's does not.
    s->kit.hint(rows);
    h.step(2);
    EXPECT_EQ(extras, 2);
    EXPECT_EQ(s->hintShownAt, thumbPlace);

    // Half way up, the finger lands on the rising thumbnail.
    h.wait(0.5);
    const Vec2 caught = s->thumb->position();
    ASSERT_NE(caught, thumbPlace);
    ASSERT_TRUE(s->kit.pickUp(rows, caught));
    EXPECT_EQ(s->thumb->position(), thumbPlace);
    EXPECT_EQ(s->home, (thumbPlace + Vec2{0, 10}));
    EXPECT_EQ(s->tool->position(), caught);
    EXPECT_TRUE(s->marker->isVisible());
    // It stays landed: the rise was stopped, not left to run on from there.
    h.wait(1);
    EXPECT_EQ(s->thumb->position(), thumbPlace);
}

TEST_F(StepKitTest, OfAStepsTwoToolsOnlyTheDueOneIsTakenFliesHomeAndHints) {
    // One step, two tools; the state says which is due (here the marker's taps: none, then one).
    // The rows are written once for both, each with its condition.
    using T = TinyTreatment;
    const steps::Check<T> firstDue = [](const T& t) { return t.markerTaps == 0; };
    const steps::Check<T> secondDue = [](const T& t) { return t.markerTaps == 1; };
    steps::Rows<T> rows;
    for (const auto& [tool, due] : {std::pair{s->thumb, firstDue}, std::pair{s->own, secondDue}}) {
        rows.pickUps.push_back({.waiting = waiting,
                                .inHand = inHand,
                                .tool = {.touched = tool, .frames = {tool}, .home = tool},
                                .also = due});
        rows.flyBacks.push_back(
            {.inHand = inHand, .waiting = waiting, .frames = {tool}, .hidesAtHome = false, .held = due});
    }
    rows.hints.push_back(
        {.waiting = waiting, .end = ringPlace, .when = [this] { return s->markerTaps == 0; }});
    rows.hints.push_back(
        {.waiting = waiting, .end = ownPlace, .when = [this] { return s->markerTaps == 1; }});

    EXPECT_EQ(steps::StepKit<T>::hintOf(rows, waiting)->end, ringPlace);
    EXPECT_FALSE(s->kit.pickUp(rows, ownPlace));  // not its turn
    ASSERT_TRUE(s->kit.pickUp(rows, thumbPlace));
    s->thumb->setPosition({300, 400});
    s->own->setPosition({600, 300});
    ASSERT_TRUE(s->kit.release(rows));
    h.wait(0.7);
    EXPECT_EQ(s->thumb->position(), (thumbPlace + Vec2{0, 10}));
    EXPECT_EQ(s->own->position(), (Vec2{600, 300}));  // the other tool stays where it is

    s->markerTaps = 1;
    EXPECT_EQ(steps::StepKit<T>::hintOf(rows, waiting)->end, ownPlace);
    s->kit.hint(rows);
    h.step(2);
    EXPECT_EQ(s->hintShownAt, ownPlace);  // the due tool's hint alone
    EXPECT_FALSE(s->kit.pickUp(rows, s->thumb->position()));
    EXPECT_TRUE(s->kit.pickUp(rows, s->own->position()));
}

// A pick-up by data where the tool keeps its state in an opacity: it is taken only while its
// state reads ready, and then held; its thumbnail fades to its own state instead of hiding, its
// loop starts before the click, and the level's own hint stops.
TEST(StepKitWithoutCode, APickUpByDataTestsAndWritesTheToolsOpacity) {
    using T = StatefulTreatment;
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<StatefulTreatment>());
    auto* s = static_cast<StatefulTreatment*>(h.scene());
    constexpr int thumbAway = 0;
    steps::Rows<T> rows;
    rows.pickUps.push_back({.tool = {.touched = s->b,
                                     .thumb = s->b,
                                     .shown = {s->a},
                                     .frames = {s->a},
                                     .loop = &T::loop,
                                     .loopFile = "beep.mp3",
                                     .state = {s->a, resting, held},
                                     .thumbOpacity = thumbAway},
                            .due = steps::Due::AnyStep,
                            .walk = steps::Walk::GoOn});
    steps::StepKit<T> kit{*s,
                          {.returns = &T::returns,
                           .pickSound = "Button_Click.mp3",
                           .loopBeforeClick = true,
                           .stopHint = &T::stopHint}};
    s->a->setVisible(false);

    s->a->setOpacity(held - 1);
    EXPECT_FALSE(kit.pickUp(rows, homeB)) << "not ready yet";
    s->a->setOpacity(resting);
    ASSERT_TRUE(kit.pickUp(rows, homeB));
    EXPECT_EQ(s->a->opacity(), held);
    EXPECT_TRUE(s->a->isVisible());
    EXPECT_EQ(s->b->opacity(), thumbAway);
    EXPECT_TRUE(s->b->isVisible()) << "the thumbnail fades, it does not hide";
    EXPECT_EQ(s->hintsStopped, 1);
    const auto& events = h.events();
    const auto loop = std::ranges::find_if(events, [](const auto& e) { return e.kind == "loop"; });
    const auto click =
        std::ranges::find_if(events, [](const auto& e) { return e.name == "Button_Click.mp3"; });
    ASSERT_NE(loop, events.end());
    ASSERT_NE(click, events.end());
    EXPECT_LT(loop - events.begin(), click - events.begin()) << "the loop starts before the click";
    EXPECT_FALSE(kit.pickUp(rows, homeB)) << "held, it is not taken again";
}

// A level whose pick-ups start the loop before the click may have a tool that clicks first: the
// tool's own order holds for it alone, and the level's other tools keep theirs.
TEST(StepKitWithoutCode, AToolMayClickBeforeItsLoopWhereTheLevelStartsTheLoopFirst) {
    using T = StatefulTreatment;
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<StatefulTreatment>());
    auto* s = static_cast<StatefulTreatment*>(h.scene());
    steps::Rows<T> rows;
    const auto row = [&](engine::Sprite* tool, const char* file, std::optional<bool> loopFirst) {
        rows.pickUps.push_back({.tool = {.touched = tool,
                                         .frames = {tool},
                                         .loop = &T::loop,
                                         .loopFile = file,
                                         .state = {tool, resting, held},
                                         .loopBeforeClick = loopFirst},
                                .due = steps::Due::AnyStep,
                                .walk = steps::Walk::GoOn});
    };
    row(s->a, "beep.mp3", std::nullopt);
    row(s->b, "towel.mp3", false);
    steps::StepKit<T> kit{*s,
                          {.returns = &T::returns, .pickSound = "Button_Click.mp3", .loopBeforeClick = true}};

    // What each pick-up sounds, in order: its loop's file or the click.
    const auto pickUp = [&](Vec2 p) {
        const std::size_t from = h.events().size();
        EXPECT_TRUE(kit.pickUp(rows, p));
        std::vector<std::string> heard;
        for (std::size_t i = from; i < h.events().size(); ++i) {
            const auto& e = h.events()[i];
            if (e.kind == "loop" || e.kind == "play") heard.emplace_back(e.name);
        }
        return heard;
    };
    s->b->setOpacity(held - 1);  // not ready: the first touch takes A alone
    EXPECT_EQ(pickUp(homeA), (std::vector<std::string>{"beep.mp3", "Button_Click.mp3"}))
        << "the level's order: the loop first";
    s->b->setOpacity(resting);
    EXPECT_EQ(pickUp(homeB), (std::vector<std::string>{"Button_Click.mp3", "towel.mp3"}))
        << "the tool's own order: the click first";
}

TEST_F(StepKitTest, AHintThatWaitsHiddenShowsAsItSetsOffAndAPulseBreathesInPlace) {
    engine::Sprite& hand = *s->hint.sprite();
    const Vec2 from{100, 100};
    const Vec2 to{100, 500};
    s->hint.drag({from, to}, {.leg = 1s, .rest = 0.5s, .back = 0.1s, .turn = 90, .hiddenAtStart = 0.5s});
    EXPECT_FALSE(hand.isVisible()) << "hidden until its first pass sets off";
    EXPECT_EQ(hand.rotation(), 90);
    h.wait(0.05);
    EXPECT_TRUE(hand.isVisible());
    h.wait(1.2);
    EXPECT_EQ(hand.position(), to) << "resting at the end";
    h.wait(0.5);
    EXPECT_FALSE(hand.isVisible()) << "waiting hidden at the start";
    EXPECT_EQ(hand.position(), from);
    h.wait(0.5);
    EXPECT_TRUE(hand.isVisible()) << "on its second pass";

    s->hint.pulse({300, 400}, 90, 2);
    EXPECT_TRUE(hand.isVisible());
    EXPECT_EQ(hand.position(), (Vec2{300, 400}));
    EXPECT_EQ(hand.runningActions(), 1u) << "the pulse replaces the drag";
    h.wait(0.3);  // on its way from the drag's scale to its own
    float least = 2;
    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        h.wait(1.0 / 60);
        least = std::min(least, hand.scaleX());
        most = std::max(most, hand.scaleX());
    }
    EXPECT_NEAR(least, 1.8f, 1e-4) << "down to 0.9 of its scale";
    EXPECT_NEAR(most, 2, 1e-4) << "and back";
    EXPECT_EQ(hand.position(), (Vec2{300, 400}));
}
