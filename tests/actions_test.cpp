// Actions: exact ends in whole ticks, start values, overlapping moves, start order, stopping and
// the callbacks that change everything while the actions run.

#include <cmath>
#include <string>
#include <vector>

#include "tests/runner_stage.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Actions = engine::testing::RunnerStage;

// Steps are counted from the one after `run`: its first pass reads the start values and moves
// nothing, so an action of k frames ends in step k + 1.
TEST_F(Actions, EqualTotalsEndInTheSameStepHoweverMadeUp) {
    // A step is a sixtieth of a second, so 1.5 s is 90 frames and ends in step 91 once the reading
    // pass is counted. The two carry-over rows use 1.5 frames a part: two parts make 3 frames and
    // end in step 4, four make 6 and end in step 7. Rounding each part up to 2 frames would end
    // them in steps 5 and 9 instead.
    struct Case {
        const char* name;
        Action action;
        int endStep;
    };
    const std::vector<Case> cases = {
        {"one delay of 1.5 s", delay(1.5s), 91},
        {"5 x 0.2 s then 0.5 s", sequence(repeat(5, delay(0.2s)), delay(0.5s)), 91},
        {"fifteen steps of 0.1 s", repeat(15, delay(0.1s)), 91},
        {"instant steps take no time", sequence(call([] {}), show(), delay(1.5s), hide(), place({1, 2})), 91},
        {"a together lasts as long as its longest part", together(delay(0.5s), delay(1.5s), call([] {})), 91},
        {"leftovers carry: 2 x 1.5 frames", sequence(delay(0.025s), delay(0.025s)), 4},
        {"leftovers carry through a repeat", repeat(4, moveBy(0.025s, {1, 0})), 7},
        {"an instant alone ends in its first pass", call([] {}), 1},
        {"zero-length interval", moveTo(0s, {5, 5}), 1},
        {"an eased sequence keeps its length", sequence(delay(0.5s), moveBy(1s, {9, 9})).eased(Ease::BackOut),
         91},
    };
    for (const Case& c : cases) {
        Node* node = add();
        node->run(c.action);
        // The count must be up before any step has run, even for an action that takes no time;
        // otherwise the wait below could not tell a finished action from one that never started.
        EXPECT_GT(node->runningActions(), 0u) << c.name;
        EXPECT_EQ(stepsUntil([&] { return node->runningActions() == 0; }), c.endStep) << c.name;
    }
    // Lengths are held in ticks, so five times 0.2 s plus 0.5 s can be compared with 1.5 s for
    // equality, with no tolerance.
    EXPECT_EQ(sequence(repeat(5, delay(0.2s)), delay(0.5s)).duration(), delay(1.5s).duration());
}

// The comparisons are exact on purpose. The targets are values a float cannot hold evenly, so a
// last frame worked out as start plus difference could miss them by a rounding error.
TEST_F(Actions, EveryActionEndsExactlyOnItsTarget) {
    struct Case {
        const char* name;
        Action action;
        std::function<void(Node&)> check;
    };
    const Vec2 target{123.456f, -0.1f};
    const std::vector<Case> cases = {
        {"move to", moveTo(0.37s, target), [&](Node& n) { EXPECT_EQ(n.position(), target); }},
        {"eased move to", moveTo(0.37s, target).eased(Ease::BackInOut),
         [&](Node& n) { EXPECT_EQ(n.position(), target); }},
        {"bouncing move to", moveTo(0.41s, target).eased(Ease::BounceIn),
         [&](Node& n) { EXPECT_EQ(n.position(), target); }},
        {"elastic move to", moveTo(0.41s, target).eased(Ease::ElasticInOut, 0.3f),
         [&](Node& n) { EXPECT_EQ(n.position(), target); }},
        {"jump to", jumpTo(0.33s, target, 80, 3), [&](Node& n) { EXPECT_EQ(n.position(), target); }},
        {"move by", moveBy(0.3s, {0.1f, 0.2f}),
         [](Node& n) {
             // The expected value is the same float addition the move makes from its start, so
             // both sides round alike; a written-out 0.4 and 7.9 might not match.
             EXPECT_EQ(n.position(), (Vec2{0.3f, 7.7f} + Vec2{0.1f, 0.2f}));
         }},
        {"scale to", scaleTo(0.29s, 0.3f, 1.7f),
         [](Node& n) {
             EXPECT_EQ(n.scaleX(), 0.3f);
             EXPECT_EQ(n.scaleY(), 1.7f);
         }},
        {"scale by", scaleBy(0.2s, 3), [](Node& n) { EXPECT_EQ(n.scaleX(), 1.5f); }},
        {"fade to", fadeTo(0.31s, 77), [](Node& n) { EXPECT_EQ(n.opacity(), 77); }},
        {"back-in fade out does not wrap", fadeOut(0.3s).eased(Ease::BackIn),
         [](Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"rotate by", rotateBy(0.3s, 33.3f), [](Node& n) { EXPECT_EQ(n.rotation(), 10.0f + 33.3f); }},
        {"turn about x", turnAboutXTo(0.3s, 89.9f), [](Node& n) { EXPECT_EQ(n.rotationX(), 89.9f); }},
        {"eased together", together(moveTo(0.3s, target), fadeTo(0.2s, 9)).eased(Ease::BackOut),
         [&](Node& n) {
             EXPECT_EQ(n.position(), target);
             EXPECT_EQ(n.opacity(), 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = add();
        // These starting values feed the relative rows: scale 0.5 times 3 gives 1.5, and rotation
        // 10 plus 33.3 gives the expected angle. They also differ from the targets, so an action
        // that did nothing would fail its row.
        node->setPosition({0.3f, 7.7f});
        node->setScale(0.5f);
        node->setRotation(10);
        node->setOpacity(200);
        node->run(c.action);
        // The end values are looked at only once the wait reports a positive number of steps; a
        // failure here leaves the whole test, and the remaining rows do not run.
        ASSERT_GT(stepsUntil([&] { return node->runningActions() == 0; }), 0);
        c.check(*node);
    }
}

TEST_F(Actions, OvershootingCurvesAreNotClamped) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values come in mirrored pairs that add up to 1: back-in gives -0.0876975 at the middle
    // where back-out gives 1.0876975, and bounce gives 0.234375 against 0.765625. Results below 0
    // or above 1 are the point of these rows, so a clamp in the curve would break them.
    const std::vector<Case> cases = {
        {Ease::BackIn, 0.5f, -0.0876975f},     {Ease::BackOut, 0.5f, 1.0876975f},
        {Ease::BackInOut, 0.25f, -0.0996818f}, {Ease::BackInOut, 0.75f, 1.0996818f},
        {Ease::BounceOut, 0.5f, 0.765625f},    {Ease::BounceIn, 0.5f, 0.234375f},
        {Ease::ElasticInOut, 0.5f, 0.5f},      {Ease::Linear, 0.3f, 0.3f},
    };
    for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
    for (Ease e : {Ease::Linear, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::BounceIn,
                   Ease::BounceOut, Ease::ElasticInOut}) {
        // Both ends are compared exactly, because an eased action can land on its target only if
        // its curve gives a true 0 and 1 there.
        EXPECT_EQ(applyEase(e, 0), 0.0f);
        EXPECT_EQ(applyEase(e, 1), 1.0f);
    }
    // A longer period swings more slowly: the curves differ in between.
    EXPECT_NE(applyEase(Ease::ElasticInOut, 0.3f, 0.3f), applyEase(Ease::ElasticInOut, 0.3f, 0.45f));

    Node* node = add();
    node->run(moveTo(1s, {100, 0}).eased(Ease::BackIn));
    // One reading pass and 15 frames bring the move to a quarter of its second, where the back-in
    // curve is about -0.064, so x is near -6.4.
    steps(16);
    EXPECT_LT(node->position().x, 0.0f) << "back-in first pulls the other way";
}

TEST_F(Actions, NoStepIsSkippedWhenOneAdvanceCoversSeveral) {
    Node* node = add();
    std::vector<Vec2> seen;
    const auto note = [&] { seen.push_back(node->position()); };
    node->run(sequence(moveTo(0.1s, {10, 0}), call(note), moveTo(0.1s, {20, 0}), call(note), place({5, 5}),
                       call(note), moveBy(0.2s, {1, 1}), call(note)));
    // The runner is driven directly here instead of through the director's steps. The advance by
    // nothing is the pass that reads the start values; the next covers 10 s at once, far more than
    // the 0.4 s the sequence needs.
    director->actions().advance(Ticks{0});
    director->actions().advance(toTicks(10s));
    // Each call must see the position as it stood at its own place in the sequence. The last entry
    // is the placed 5, 5 plus the move by 1, 1, so that move read its start after the placing and
    // not when the sequence began.
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 0}, {20, 0}, {5, 5}, {6, 6}}));
    EXPECT_EQ(node->runningActions(), 0u);
}

TEST_F(Actions, StartValuesAreReadAtTheFirstAdvanceAndOnEachRepeat) {
    Node* mover = add();
    mover->run(moveBy(0.5s, {10, 0}));
    mover->setPosition({100, 0});  // after run, before it first advances
    steps(31);
    EXPECT_EQ(mover->position(), (Vec2{110, 0}));

    Node* fader = add();
    fader->setOpacity(100);
    fader->run(fadeIn(1s));
    steps(1);
    EXPECT_EQ(fader->opacity(), 100) << "a fade-in starts from the present opacity";
    steps(30);
    // Half of the way from 100 to 255 is 177.5; the tolerance of 1 accepts rounding to either
    // side.
    EXPECT_NEAR(fader->opacity(), 178, 1);

    Node* stepper = add();
    stepper->run(repeat(3, moveBy(0.1s, {10, 0})));
    // Three passes of 6 frames and one reading pass make 19 steps. The later passes need no
    // reading step of their own, and each adds its 10 to where the one before ended.
    steps(19);
    EXPECT_EQ(stepper->position(), (Vec2{30, 0}));
}

TEST_F(Actions, RotateToTakesTheShortWayFromTheAngleModulo360) {
    struct Case {
        float from;
        float to;
        float halfway;
        float end;
    };
    // The start is first taken modulo 360, keeping its sign, and a difference beyond half a turn
    // is then corrected by one full turn. From 350 to 10 the difference of -340 becomes 20 and
    // ends at 370; from -370 the start is -10, so halfway to 0 is -5. Exactly 180 is left alone.
    // From 0 to 720 just one turn comes off, which leaves 360 and not 0.
    const std::vector<Case> cases = {
        {0, 90, 45, 90},  {350, 10, 360, 370}, {10, 350, 0, -10},     {370, 90, 50, 90},
        {-370, 0, -5, 0}, {0, 180, 90, 180},   {0, -181, 89.5f, 179}, {0, 720, 180, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        Node* node = add();
        node->setRotation(c.from);
        node->run(rotateTo(1s, c.to));
        // The reading pass and 30 frames reach the middle of the second; the 30 steps after the
        // check reach its end.
        steps(31);
        EXPECT_NEAR(node->rotation(), c.halfway, 1e-3f);
        steps(30);
        EXPECT_EQ(node->rotation(), c.end);
    }
    // To 720 from 0 is one full turn, and one more on each pass of a repeat.
    Node* wheel = add();
    wheel->run(repeat(2, rotateTo(1s, 720)));
    steps(31);
    EXPECT_NEAR(wheel->rotation(), 180, 1e-3f);
    steps(30);
    // The second pass began at once with no time left over, from 360 modulo 360.
    EXPECT_EQ(wheel->rotation(), 0);
    steps(30);
    EXPECT_NEAR(wheel->rotation(), 180, 1e-3f);
    steps(30);
    EXPECT_EQ(wheel->rotation(), 360);
    EXPECT_EQ(wheel->runningActions(), 0u);
}

TEST_F(Actions, OverlappingMovesAddUpAndOtherPropertiesTakeTheLaterOne) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        Vec2 end;
    };
    // A move adds its own share to the position each frame and does not write the position
    // outright. Two moves to, both read from 0, 0, therefore contribute 100, 0 and 0, 100 and end
    // at 100, 100, which is neither one's target.
    const std::vector<Case> cases = {
        {"two moves by", {moveBy(1s, {100, 0}), moveBy(1s, {0, 50})}, {100, 50}},
        {"move to beside a shorter move by", {moveTo(1s, {100, 0}), moveBy(0.5s, {0, 40})}, {100, 40}},
        {"a hop on the spot beside a move", {jumpBy(1s, {0, 0}, 50, 2), moveBy(1s, {30, 0})}, {30, 0}},
        {"two moves to", {moveTo(1s, {100, 0}), moveTo(1s, {0, 100})}, {100, 100}},
    };
    for (const Case& c : cases) {
        Node* node = add();
        for (const Action& a : c.actions) node->run(a);
        steps(61);
        EXPECT_EQ(node->position(), c.end) << c.name;
    }

    // A position set from outside half way through is kept as an offset: the move still adds its
    // remaining 50 in x, and the 20 in y stays.
    Node* pushed = add();
    pushed->run(moveTo(1s, {100, 0}));
    steps(31);
    pushed->setPosition(pushed->position() + Vec2{0, 20});  // setting cancels nothing
    steps(30);
    EXPECT_EQ(pushed->position(), (Vec2{100, 20}));
    EXPECT_EQ(pushed->runningActions(), 0u);

    // Scale, unlike position, is written outright, so the action started later has the last word.
    // After 15 frames the longer one alone would give 1.25, but the shorter one is half way from 1
    // to 3 and gives 2.
    Node* grown = add();
    grown->run(scaleTo(1s, 2));
    grown->run(scaleTo(0.5s, 3));
    steps(16);
    EXPECT_NEAR(grown->scaleX(), 2, 1e-4f) << "the later one wins while both run";
    steps(15);
    EXPECT_EQ(grown->scaleX(), 3);
    steps(30);
    // Once the shorter action is gone, the one still running writes its own value again, so the
    // scale falls back from 3 and ends at 2.
    EXPECT_EQ(grown->scaleX(), 2);
}

TEST_F(Actions, AJumpIsALinePlusArcsAndHopsOnTheSpotWithoutDrift) {
    Node* node = add();
    node->setPosition({40, 10});
    // Two hops in a second take 30 frames each. The first peaks after 15 frames, at 10 plus 50,
    // and lands after 30.
    node->run(repeat(3, jumpBy(1s, {0, 0}, 50, 2)));
    steps(16);
    EXPECT_NEAR(node->position().y, 60, 1e-3f) << "top of the first arc";
    steps(15);
    EXPECT_NEAR(node->position().y, 10, 1e-3f);
    // With the 31 steps before, this makes 181: three passes of 60 frames and the reading pass.
    // The exact comparison after it shows that the arcs of three passes leave no rounding error
    // behind.
    steps(150);
    EXPECT_EQ(node->position(), (Vec2{40, 10}));

    Node* leaper = add();
    leaper->run(jumpTo(1s, {100, 0}, 30, 1));
    steps(31);
    EXPECT_NEAR(leaper->position().x, 50, 1e-3f);
    EXPECT_NEAR(leaper->position().y, 30, 1e-3f);
}

TEST_F(Actions, AHugeRepeatCountsPassesAndRunsAtNormalSpeed) {
    Node* node = add();
    int ticks = 0;
    // The count is the largest a 32-bit unsigned number holds. The repeat must pace itself by its
    // body, 6 frames a pass, whatever total length such a count would give: 60 frames make 10
    // calls.
    node->run(sequence(call([] {}), repeat(4294967295u, sequence(delay(0.1s), call([&] { ++ticks; })))));
    steps(61);
    EXPECT_EQ(ticks, 10);
    EXPECT_GT(node->runningActions(), 0u);

    Node* spinner = add();
    spinner->run(forever(rotateBy(1s, 360)));
    spinner->run(sequence(delay(0.5s), repeat(4294967295u, moveBy(1s, {10, 0}))));
    // After 90 frames the delay of 30 and one move of 60 are over, so x is 10, while the endless
    // turn has gone through 540 degrees. The remainder is taken below so that the check holds
    // whether or not the node keeps the full turns.
    steps(91);
    EXPECT_EQ(spinner->position(), (Vec2{10, 0}));
    EXPECT_NEAR(std::fmod(spinner->rotation(), 360.0f), 180, 1e-2f);

    // A body that takes no time repeats once a step for ever, not for ever within one step.
    Node* counter = add();
    int calls = 0;
    counter->run(forever(call([&] { ++calls; })));
    // Five steps give five calls, so the very first pass counts: a call has no start value to wait
    // for.
    steps(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Actions, ActionsAndCallsGoInStartOrderAcrossNodes) {
    std::vector<std::string> log;
    Node* a = add();
    Node* b = add();
    // The nodes were added as a then b but are started as b, a, b, and the three calls fall due in
    // the same step. The log can match only if order follows the starts, not the order of the
    // nodes and not one node at a time.
    b->run(sequence(delay(0.5s), call([&] { log.push_back("b"); })));
    a->run(sequence(delay(0.5s), call([&] { log.push_back("a"); })));
    b->run(sequence(delay(0.5s), call([&] { log.push_back("b again"); })));
    steps(31);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b again"}));
}

TEST_F(Actions, AnActionStartedInACallbackBeginsNextPassWhereTheLastEnded) {
    Node* node = add();
    Node* other = add();
    std::vector<Vec2> seenByOther;
    node->run(sequence(moveTo(0.5s, {50, 0}), call([&] { node->run(moveBy(0.5s, {0, 10})); })));
    // Started later, it advances after the first in each pass; it sees the follower not yet moved.
    other->run(repeat(
        40, sequence(delay(Seconds{1.0 / 60}), call([&] { seenByOther.push_back(node->position()); }))));
    // The first move ends in step 31 and its callback starts the follower within that same pass.
    // The follower then needs a reading pass and 30 frames of its own, ending in step 62; the next
    // part of a sequence would have gone on without that extra step.
    steps(31);
    EXPECT_EQ(node->position(), (Vec2{50, 0}));
    EXPECT_GT(node->runningActions(), 0u) << "the follower counts straight away";
    steps(1);
    EXPECT_EQ(node->position(), (Vec2{50, 0})) << "its first pass reads the start";
    steps(30);
    EXPECT_EQ(node->position(), (Vec2{50, 10}));
}

TEST_F(Actions, ACallBesideAMoveFiresAsTheMoveStarts) {
    Node* node = add();
    node->setPosition({7, 7});
    // A position the node never has, so a call that did not fire cannot pass for one that did.
    Vec2 seen{-1, -1};
    node->run(together(moveTo(1s, {100, 0}), call([&] { seen = node->position(); })));
    steps(1);
    EXPECT_EQ(seen, (Vec2{7, 7}));
}

TEST_F(Actions, AnimationShowsItsFirstFrameAtOnceAndLeavesItsLast) {
    auto* sprite = scene->addChild(make<Sprite>("idle.png"));
    // Each picture lasts 6 frames, so the first holds through step 6 and the second appears in
    // step 7.
    const Action blink = animate({"a.png", "b.png", "c.png"}, 0.1s);
    EXPECT_EQ(blink.duration(), toTicks(0.3s));
    sprite->run(blink);
    steps(1);
    EXPECT_EQ(sprite->pictureName(), "a.png");
    steps(5);
    EXPECT_EQ(sprite->pictureName(), "a.png");
    steps(1);
    EXPECT_EQ(sprite->pictureName(), "b.png");
    // The animation is 18 frames long and ends in step 19, 12 after the 7 already run. The sprite
    // then keeps the last picture and does not go back to the one it was made with.
    EXPECT_EQ(stepsUntil([&] { return sprite->runningActions() == 0; }), 12);
    EXPECT_EQ(sprite->pictureName(), "c.png");
}

TEST_F(Actions, ALoopedOrRepeatedAnimationReadsEachPictureOnce) {
    // Each frame shown again comes from the pictures already loaded, pass after pass; they go
    // when the animation is stopped and the sprite shows only its last one.
    auto* looped = scene->addChild(make<Sprite>("idle.png"));
    auto* repeated = scene->addChild(make<Sprite>("idle.png"));
    looped->run(forever(animate({"a.png", "b.png"}, 0.1s)));
    repeated->run(repeat(5, animate({"b.png", "c.png"}, 0.1s)));
    // The baseline is taken before the first step, so whatever was decoded earlier stays out of
    // the count.
    const int before = renderer.decodes;
    steps(120);
    EXPECT_EQ(renderer.decodes - before, 3);  // a, b and c, once each
    EXPECT_EQ(repeated->runningActions(), 0);
    EXPECT_EQ(repeated->pictureName(), "c.png");
    // After 120 steps the loop is 119 frames in. A pass takes 12, which leaves 11, so the sprite
    // is showing b when it stops. The other one finished on c, and nothing holds a any longer.
    looped->stopAllActions();
    steps(1);
    EXPECT_EQ(director->textures().liveNames(), (std::vector<std::string>{"b.png", "c.png"}));
}

TEST_F(Actions, InstantsShowHidePlaceAndFlip) {
    auto* sprite = scene->addChild(make<Sprite>("a.png"));
    // None of the four uses any time, so one step carries them all out.
    sprite->run(sequence(hide(), flipX(true), flipY(true), place({3, 4})));
    steps(1);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(sprite->flippedX());
    EXPECT_TRUE(sprite->flippedY());
    EXPECT_EQ(sprite->position(), (Vec2{3, 4}));
    sprite->run(sequence(show(), flipX(false)));
    steps(1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(sprite->flippedX());
}

TEST_F(Actions, TheRunningCountIsALockThatOpensStraightAfterTheEndOrAStop) {
    Node* node = add();
    Node* watcher = add();
    // A count the node cannot reach here, so that a call that never ran is not mistaken for a
    // count of 0.
    std::size_t seenAfterEnd = 99;
    node->run(moveBy(0.5s, {1, 0}));
    // Started after the move, this runs after it in the pass in which the move ends.
    watcher->run(sequence(delay(0.5s), call([&] { seenAfterEnd = node->runningActions(); })));
    steps(31);
    EXPECT_EQ(seenAfterEnd, 0u);

    const ActionHandle handle = node->run(delay(1s));
    EXPECT_EQ(node->runningActions(), 1u);
    // The count must drop within the stop itself, with no step in between, since callers may test
    // it on the next line.
    node->stop(handle);
    EXPECT_EQ(node->runningActions(), 0u);
    node->stop(handle);  // a finished handle does nothing
    // A handle that never came from a run is accepted too and stops nothing.
    node->stop(ActionHandle{});

    node->run(delay(1s));
    node->run(delay(1s));
    EXPECT_EQ(node->runningActions(), 2u);
    node->stopAllActions();
    EXPECT_EQ(node->runningActions(), 0u);
}

TEST_F(Actions, StopAllLeavesValuesAndDropsCallsWhileChildrenAndTimersGoOn) {
    Node* node = add();
    Node* child = node->addChild(make<Node>());
    bool called = false;
    int timerRuns = 0;
    node->run(moveTo(1s, {60, 0}));
    node->run(sequence(delay(0.5s), call([&] { called = true; })));
    child->run(moveTo(1s, {0, 60}));
    node->schedule(
        "tick", [&] { ++timerRuns; }, TimerPlan{});
    // One reading pass and 15 of the move's 60 frames leave x at 15, still short of the call due
    // after 30 frames.
    steps(16);
    node->stopAllActions();
    const Vec2 left = node->position();
    EXPECT_NEAR(left.x, 15, 1e-3f);
    steps(60);
    EXPECT_EQ(node->position(), left);
    EXPECT_FALSE(called);
    EXPECT_EQ(child->position(), (Vec2{0, 60}));
    // The timer runs once a step, the first included: 16 before the stop and 60 after it. The
    // child's move was a separate action on another node, so it finished as well.
    EXPECT_EQ(timerRuns, 76);
}

TEST_F(Actions, ACallbackMayStopOrStartAnythingItsOwnActionIncluded) {
    Node* node = add();
    Node* other = add();
    std::vector<std::string> log;
    ActionHandle self;
    // The callback reads this handle, which works because starting an action does not carry it
    // out: the first call comes in the next step, after the assignment. Both calls would take
    // place in one pass, so the stop must take effect between two parts of the same sequence.
    self = node->run(sequence(call([&] {
                                  log.push_back("first");
                                  node->stop(self);
                              }),
                              call([&] { log.push_back("never"); })));
    // Stopping everything also drops the sequence that is calling, so its second call is lost.
    // What is started afterwards is not touched by that stop, but has to wait for the next pass,
    // which is why the log holds just one entry after the first step.
    other->run(sequence(call([&] {
                            other->stopAllActions();
                            other->run(call([&] { log.push_back("restarted"); }));
                            scene->addChild(make<Node>())->run(call([&] { log.push_back("new node"); }));
                        }),
                        call([&] { log.push_back("dropped"); })));
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(node->runningActions(), 0u);
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "restarted", "new node"}));
}

TEST_F(Actions, ACallbackMayPauseOrChangeScene) {
    Node* node = add();
    node->run(sequence(delay(0.1s), call([&] { director->pause(); }), moveBy(0.1s, {10, 0})));
    // The delay is 6 frames, so the pause is asked for in step 7. The move after it begins in that
    // same pass with no time left over and has read its start, so 6 steps after the resume are
    // enough to finish it.
    steps(7);
    EXPECT_TRUE(director->isPaused());
    steps(20);
    EXPECT_EQ(node->position(), (Vec2{0, 0}));
    director->resume();
    steps(6);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));

    bool oldSceneFired = false;
    node->run(sequence(call([&] { director->replaceScene(make<Scene>("Next")); }), delay(0.1s),
                       call([&] { oldSceneFired = true; })));
    node->run(moveBy(0.05s, {1, 0}));  // goes on using its node after asking
    steps(1);
    EXPECT_EQ(director->runningScene()->name(), "Next");
    // Ten steps are more than the 6 frames of the delay, so the last call would have come by now
    // had the old scene's action lived on.
    steps(10);
    EXPECT_FALSE(oldSceneFired);
}

TEST_F(Actions, HiddenNodesRunAndNodesOffStageOrCoveredWait) {
    Node* hidden = add();
    hidden->setVisible(false);
    hidden->run(moveTo(0.5s, {5, 0}));

    auto loose = make<Node>();
    // The scene takes over the ownership when the node is added, so a plain pointer is kept to
    // look at it afterwards.
    Node* late = loose.get();
    late->run(moveBy(0.5s, {10, 0}));
    steps(40);
    EXPECT_EQ(hidden->position(), (Vec2{5, 0}));
    EXPECT_EQ(late->position(), (Vec2{0, 0}));
    scene->addChild(std::move(loose));
    // Exactly one full run, reading pass included: none of the 40 steps spent off stage counted
    // towards the move.
    steps(31);
    EXPECT_EQ(late->position(), (Vec2{10, 0}));

    Node* below = add();
    below->run(moveBy(1s, {60, 0}));
    steps(31);
    director->pushScene(make<Scene>("Cover"));
    steps(1);
    // The position is read one step after the push and not assumed to be 30, so the check is only
    // that it stands still from then on.
    const float where = below->position().x;
    steps(60);
    EXPECT_EQ(below->position().x, where);
    director->popScene();
    steps(1);
    ASSERT_EQ(director->runningScene(), scene);
    steps(60);
    EXPECT_EQ(below->position(), (Vec2{60, 0}));
}

TEST_F(Actions, PauseFreezesActionsAndWhatStartsMeanwhileWaits) {
    Node* node = add();
    node->run(moveBy(1s, {60, 0}));
    steps(31);
    director->pause();
    Node* fresh = add();
    fresh->run(moveBy(0.1s, {6, 0}));
    steps(100);
    EXPECT_NEAR(node->position().x, 30, 1e-3f);
    EXPECT_EQ(fresh->position(), (Vec2{0, 0}));
    director->resume();
    // The older move has its start already and needs just its remaining 30 frames. The one started
    // during the pause still has its reading pass to make and is done after 7 steps.
    steps(30);
    EXPECT_EQ(node->position(), (Vec2{60, 0}));
    EXPECT_EQ(fresh->position(), (Vec2{6, 0}));
}

TEST_F(Actions, ProgressRunsABarAndATurnAboutTheHorizontalAxis) {
    auto* bar = scene->addChild(make<ProgressBar>("a.png"));
    bar->setPercentage(20);
    // The first part goes from 20 to 80 at one unit a frame, so it shows 50 after 30 frames and 79
    // after 59. In step 61 it reaches 80 and the second part starts within the same pass, writing
    // its own 100 over it; 80 is never seen between steps.
    bar->run(sequence(progressTo(1s, 80), progressFromTo(0.5s, 100, 0)));
    steps(31);
    EXPECT_NEAR(bar->percentage(), 50, 1e-3f);
    steps(29);
    EXPECT_NEAR(bar->percentage(), 79, 1e-3f);
    steps(1);
    EXPECT_EQ(bar->percentage(), 100) << "from-to begins at once, from its own value";
    steps(15);
    EXPECT_NEAR(bar->percentage(), 50, 1e-3f);
    steps(15);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(bar->runningActions(), 0u);

    Node* page = add();
    page->run(turnAboutXTo(0.5s, 90));
    steps(16);
    EXPECT_NEAR(page->rotationX(), 45, 1e-3f);
    steps(15);
    EXPECT_EQ(page->rotationX(), 90);
}

TEST_F(Actions, AStencilRunsWithTheClipThatOwnsIt) {
    auto* clip = scene->addChild(make<ClippingNode>());
    auto* stencil = clip->setStencil(make<Node>());
    // The stencil has no parent to lead to the stage, so whether its actions run has to be decided
    // by the clip that owns it.
    ASSERT_EQ(stencil->parent(), nullptr);
    stencil->run(moveTo(0.5s, {30, 0}));
    steps(31);
    EXPECT_EQ(stencil->position(), (Vec2{30, 0}));

    auto waiting = make<ClippingNode>();
    auto* offStage = waiting->setStencil(make<Node>());
    offStage->run(moveBy(0.5s, {5, 0}));
    steps(40);
    EXPECT_EQ(offStage->position(), (Vec2{0, 0})) << "its clip is not on stage yet";
    scene->addChild(std::move(waiting));
    steps(31);
    EXPECT_EQ(offStage->position(), (Vec2{5, 0}));
}

// A behaviour that records its start and stop under a number of its own, so the log shows which
// instance was started and which was stopped. The update copies the progress into the scale, where
// a test can read the last value it was given.
class Logged final : public TimedBehaviour {
public:
    explicit Logged(std::vector<std::string>& log, int id) : log_(log), id_(std::to_string(id)) {}
    void start(Node&) override { log_.push_back("start " + id_); }
    void update(Node& node, float t) override { node.setScale(t); }
    void stop(Node&) override { log_.push_back("stop " + id_); }

private:
    // The list belongs to the test and is only referred to, so it must outlive the behaviours that
    // write to it.
    std::vector<std::string>& log_;
    std::string id_;
};

TEST_F(Actions, CustomRunsStartAndStopOncePerPassAndOnlyStopIfStarted) {
    std::vector<std::string> log;
    int made = 0;
    // One action value is run several times below. The function is called for each pass that
    // begins, and the counter numbers what it makes, so two passes must log 1 and 2 and not one
    // number twice.
    const Action tracked = custom(0.1s, [&] { return std::make_unique<Logged>(log, ++made); });
    Node* node = add();
    node->run(repeat(2, tracked));
    steps(13);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "stop 1", "start 2", "stop 2"}));
    // The last update must be given exactly 1, not the progress of the frame before.
    EXPECT_EQ(node->scaleX(), 1.0f);

    log.clear();
    const ActionHandle running = node->run(tracked);
    // Three of the 7 steps a full run takes: the behaviour has started and is stopped part way, so
    // it still gets its one stop.
    steps(3);
    node->stop(running);
    node->run(sequence(delay(1s), tracked));
    node->run(tracked);
    node->stopAllActions();  // neither of these had started
    steps(10);
    EXPECT_EQ(log, (std::vector<std::string>{"start 3", "stop 3"}));
}

}  // namespace
