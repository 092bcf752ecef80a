// Timers: once, repeating, every frame and counted; no drift; set and stopped from inside a
// timer; a pending timer set again restarts; they keep step with actions of equal length.

#include <string>
#include <vector>

#include "tests/runner_stage.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Timers = engine::testing::RunnerStage;

// Like an action, a timer's first pass moves its clock by nothing: steps are counted from the
// one after it is set, and a timer due after k frames runs in step k + 1.
TEST_F(Timers, RunsAtItsDueStepsForEachKindOfPlan) {
    struct Case {
        const char* name;
        TimerPlan plan;
        int stepsRun;
        std::vector<int> runSteps;
    };
    const std::vector<Case> cases = {
        {"once after 1 s", {1s, 0, 1s}, 200, {61}},
        {"every 0.5 s, first at once", {0.5s, TimerPlan::forever, 0s}, 100, {1, 31, 61, 91}},
        {"every frame", {0s, TimerPlan::forever, 0s}, 4, {1, 2, 3, 4}},
        {"every frame after 0.1 s, three runs", {0s, 2, 0.1s}, 20, {7, 8, 9}},
        {"counted: 3 more after 0.5 s, 0.1 s apart", {0.1s, 3, 0.5s}, 200, {31, 37, 43, 49}},
        // 1.5 frames apart: due at 0, 15000, 30000 ... ticks; a timer that restarted its clock
        // at each run would drift to one run every other frame.
        {"no drift at 0.025 s", {0.025s, TimerPlan::forever, 0s}, 7, {1, 3, 4, 6, 7}},
    };
    for (const Case& c : cases) {
        Node* node = add();
        std::vector<int> ran;
        int step = 0;
        node->schedule(
            "t", [&] { ran.push_back(step); }, c.plan);
        for (step = 1; step <= c.stepsRun; ++step) director->step();
        EXPECT_EQ(ran, c.runSteps) << c.name;
        node->unscheduleAll();
    }
}

TEST_F(Timers, ATimerAndADelayOfEqualLengthFireInTheSameStepTheTimerLast) {
    Node* node = add();
    std::vector<std::string> log;
    int step = 0;
    const auto note = [&](const char* what) { log.push_back(std::to_string(step) + " " + what); };
    node->scheduleOnce(
        "t", [&] { note("timer"); }, 0.75s);
    node->run(sequence(delay(0.75s), call([&] { note("delay"); })));
    for (step = 1; step <= 60; ++step) director->step();
    EXPECT_EQ(log, (std::vector<std::string>{"46 delay", "46 timer"}));

    // Set together from inside a callback, they still keep step.
    log.clear();
    node->run(call([&] {
        node->scheduleOnce(
            "u", [&] { note("timer"); }, 0.5s);
        node->run(sequence(delay(0.5s), call([&] { note("delay"); })));
    }));
    const int base = step;
    for (; step <= base + 40; ++step) director->step();
    const std::string due = std::to_string(base + 31);
    EXPECT_EQ(log, (std::vector<std::string>{due + " delay", due + " timer"}));
}

TEST_F(Timers, SettingAPendingTimerRestartsItAndItStillRunsOnce) {
    Node* node = add();
    std::vector<int> ran;
    int step = 0;
    node->scheduleOnce(
        "k", [&] { ran.push_back(step); }, 1s);
    for (step = 1; step <= 30; ++step) director->step();
    node->scheduleOnce(
        "k", [&] { ran.push_back(step); }, 1s);
    for (; step <= 200; ++step) director->step();
    EXPECT_EQ(ran, (std::vector<int>{91}));
    EXPECT_FALSE(node->isScheduled("k"));

    // A repeating one takes the new interval, counted from the new setting.
    ran.clear();
    node->schedule(
        "r", [&] { ran.push_back(step); }, TimerPlan{0.5s, TimerPlan::forever, 0.5s});
    const int base = step;
    for (; step <= base + 40; ++step) director->step();
    node->schedule(
        "r", [&] { ran.push_back(step); }, TimerPlan{0.25s, 1, 0.25s});
    for (; step <= base + 200; ++step) director->step();
    EXPECT_EQ(ran, (std::vector<int>{base + 30, base + 41 + 15, base + 41 + 30}));
}

TEST_F(Timers, ATimerMaySetOrStopTimersItselfIncluded) {
    Node* node = add();
    Node* other = add();
    std::vector<std::string> log;
    int runs = 0;
    node->schedule(
        "self",
        [&] {
            ++runs;
            if (runs == 3) node->unschedule("self");
        },
        TimerPlan{});
    node->scheduleOnce(
        "killer",
        [&] {
            other->unschedule("victim");
            node->scheduleOnce(
                "again", [&] { log.push_back("again"); }, 0s);
        },
        0.1s);
    other->scheduleOnce(
        "victim", [&] { log.push_back("victim"); }, 0.1s);
    // A once timer that sets itself again runs again after the new delay.
    int echoes = 0;
    std::function<void()> echo = [&] {
        if (++echoes < 3) node->scheduleOnce("echo", echo, 0.05s);
    };
    node->scheduleOnce("echo", echo, 0.05s);
    steps(60);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(node->isScheduled("self"));
    EXPECT_EQ(log, (std::vector<std::string>{"again"}))
        << "the victim was due in the same step, after the killer";
    EXPECT_EQ(echoes, 3);
    EXPECT_FALSE(node->isScheduled("echo"));
}

TEST_F(Timers, OneLongAdvanceRunsEachDueTimeOnce) {
    Node* node = add();
    int runs = 0;
    node->schedule(
        "t", [&] { ++runs; }, TimerPlan{0.025s, 9, 0s});
    director->timers().advance(Ticks{0});
    EXPECT_EQ(runs, 1);
    director->timers().advance(toTicks(0.1s));
    EXPECT_EQ(runs, 5);
    director->timers().advance(toTicks(10s));
    EXPECT_EQ(runs, 10);
}

TEST_F(Timers, TimersFreezeWhilePausedOffStageOrCoveredAndStopWithTheirNode) {
    Node* node = add();
    int runs = 0;
    node->schedule(
        "t", [&] { ++runs; }, TimerPlan{});
    steps(5);
    director->pause();
    steps(5);
    EXPECT_EQ(runs, 5);
    director->resume();
    steps(1);
    EXPECT_EQ(runs, 6);

    auto loose = make<Node>();
    int looseRuns = 0;
    loose->scheduleOnce(
        "t", [&] { ++looseRuns; }, 0.1s);
    steps(20);
    EXPECT_EQ(looseRuns, 0);
    Node* placed = scene->addChild(std::move(loose));
    steps(6);
    EXPECT_EQ(looseRuns, 0);
    steps(1);
    EXPECT_EQ(looseRuns, 1);

    director->pushScene(make<Scene>("Cover"));
    steps(1);
    const int coveredAt = runs;
    steps(10);
    EXPECT_EQ(runs, coveredAt);
    director->popScene();
    steps(2);
    EXPECT_EQ(runs, coveredAt + 1);

    node->stopAllActions();
    steps(1);
    EXPECT_EQ(runs, coveredAt + 2) << "stopping actions leaves the timers";
    EXPECT_TRUE(node->isScheduled("t"));
    node->unscheduleAll();
    placed->unschedule("unknown");
    steps(3);
    EXPECT_EQ(runs, coveredAt + 2);
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(Timers, ADyingSceneDropsItsTimersWithoutRunningThem) {
    Node* node = add();
    bool ran = false;
    node->scheduleOnce(
        "t", [&] { ran = true; }, 0.5s);
    director->replaceScene(make<Scene>("Next"));
    steps(60);
    EXPECT_FALSE(ran);
}

}  // namespace
