// The director: scene changes at the end of the step, the stack, pause, fades, fixed steps,
// posted work and the frame's coordinates.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/director.h"
#include "tests/quiet_platform.h"

namespace engine {
namespace {

using testing::Stage;

// A scene that notes when it goes on and off stage.
class Screen : public Scene {
public:
    // The log is held by reference and written again on exit, so it must outlive the scene.
    Screen(std::string name, std::vector<std::string>& log) : Scene(std::move(name)), log_(log) {}
    void onEnter() override { log_.push_back("enter " + name()); }
    void onExit() override { log_.push_back("exit " + name()); }

private:
    std::vector<std::string>& log_;
};

// A listener that claims every touch and counts the presses.
TouchListener counting(int& presses) {
    // The counter is captured by reference and must live as long as presses can reach the
    // listener. Returning true is what claims the touch.
    TouchListener listener;
    listener.began = [&presses](const Touch&) {
        ++presses;
        return true;
    };
    return listener;
}

// A key listener that counts releases.
KeyListener countingKeys(int& releases) {
    KeyListener listener;
    listener.released = [&releases](KeyCode) { ++releases; };
    return listener;
}

// The log belongs to this class and the director to its base, so by default the log would be
// destroyed first and the scenes' exit notes would land in a dead vector. The destructor resets
// the director early for that reason.
class DirectorTest : public Stage {
protected:
    // The scenes note their exit in the log, so they go first.
    ~DirectorTest() override { director.reset(); }
    // Ownership goes to the director; the raw pointer is good only while the scene is running or
    // covered on the stack.
    Screen* open(const std::string& name) {
        auto scene = make<Screen>(name, log);
        Screen* raw = scene.get();
        director->runWithScene(std::move(scene));
        return raw;
    }
    std::unique_ptr<Screen> screen(const std::string& name) { return make<Screen>(name, log); }
    // Runs `work` inside the next step, as a handler would.
    void duringStep(std::function<void()> work) {
        // Posted work runs inside the step that follows, so a scene change it asks for is settled
        // at the end of that same step and can be checked as soon as this returns.
        director->post(std::move(work));
        director->step();
    }
    // The director takes pointer events in frame pixels, so the design point is converted back
    // first.
    void touch(PointerEvent::Kind kind, Vec2 design) {
        director->pointer({kind, director->designToPixel(design), 0});
    }
    std::vector<std::string> log;
};

TEST_F(DirectorTest, SceneChangeWaitsForTheEndOfTheStepAndTheLastRequestWins) {
    Screen* first = open("First");
    auto* node = first->addChild(make<Node>());
    std::vector<std::string> seen;
    // Registered after First is open, so the list holds only later changes.
    director->onSceneChange([&seen](const Scene& s) { seen.push_back(s.name()); });
    duringStep([&] {
        director->replaceScene(screen("Second"));
        // The handler goes on using its nodes after asking.
        node->setPosition({1, 2});
        EXPECT_EQ(director->runningScene(), first);
        EXPECT_TRUE(node->isOnStage());
        // This push is overruled as well. Had it been carried out, First would be covered and not
        // exited, and the log would differ.
        director->pushScene(screen("Third"));
        director->replaceScene(screen("Fourth"));
    });
    ASSERT_NE(director->runningScene(), nullptr);
    EXPECT_EQ(director->runningScene()->name(), "Fourth");
    EXPECT_EQ(seen, std::vector<std::string>{"Fourth"}) << "the overruled scenes never went on stage";
    EXPECT_EQ(log, (std::vector<std::string>{"enter First", "exit First", "enter Fourth"}));
}

TEST_F(DirectorTest, PushAndPopWaitWhilePausedButReplaceDoesNot) {
    Screen* first = open("First");
    director->pause();
    // The request is made in a paused step and is kept, not dropped: the first step after resuming
    // carries it out.
    duringStep([&] { director->pushScene(screen("Over")); });
    steps(3);
    EXPECT_EQ(director->runningScene(), first) << "push waits while paused";
    director->resume();
    steps(1);
    EXPECT_EQ(director->runningScene()->name(), "Over");
    EXPECT_TRUE(first->isCovered());
    EXPECT_TRUE(first->isOnStage()) << "a covered scene stays where it stood";

    director->pause();
    duringStep([&] { director->popScene(); });
    EXPECT_EQ(director->runningScene()->name(), "Over") << "pop waits while paused";
    // The replace overrules the waiting pop and takes the place of Over at the top of the stack;
    // First stays underneath.
    duringStep([&] { director->replaceScene(screen("Instead")); });
    EXPECT_EQ(director->runningScene()->name(), "Instead") << "the last request, a replace, does not wait";
    director->resume();
    // Two more steps show that the overruled pop does not come back after resuming, which would
    // uncover First.
    steps(2);
    EXPECT_EQ(director->runningScene()->name(), "Instead");

    duringStep([&] { director->popScene(); });
    EXPECT_EQ(director->runningScene(), first);
    EXPECT_FALSE(first->isCovered());
}

TEST_F(DirectorTest, PopToRootLeavesTheBottomSceneAndPoppingTheLastEndsTheGame) {
    Screen* root = open("Root");
    // Each push gets its own step, because several requests in one step would leave just the last.
    for (const char* name : {"A", "B", "C"}) duringStep([&] { director->pushScene(screen(name)); });
    EXPECT_EQ(director->runningScene()->name(), "C");
    duringStep([&] { director->popToRootScene(); });
    EXPECT_EQ(director->runningScene(), root);
    EXPECT_FALSE(root->isCovered());
    EXPECT_FALSE(director->hasEnded());
    duringStep([&] { director->popScene(); });
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(DirectorTest, WorkStartedAtCreationBeginsOnStageAndADyingSceneFiresNothing) {
    open("First");
    int fired = 0;
    auto next = screen("Next");
    next->scheduleOnce(
        "soon", [&fired] { ++fired; }, Seconds{0.05});
    // Thirty steps are half a second, ten times the delay, so a timer that counted off stage would
    // have fired by now.
    steps(30);
    EXPECT_EQ(fired, 0) << "a scene not yet on stage waits";
    duringStep([&] { director->replaceScene(std::move(next)); });
    // The delay of 0.05 s is three steps. Two steps on stage (0.033 s) are too few and four (0.067
    // s) are enough; the exact third step is left out, where rounding could tip the result.
    steps(2);
    EXPECT_EQ(fired, 0);
    steps(2);
    EXPECT_EQ(fired, 1);

    Scene* doomed = director->runningScene();
    // The increments 1, 100 and 1000 differ so that a wrong total tells which timer fired. One
    // step passes before the scene is replaced, short of the three that these delays need.
    doomed->schedule("tick", [&fired] { fired += 100; }, {Seconds{0.05}, TimerPlan::forever, Seconds{0.05}});
    doomed->addChild(make<Node>())
        ->scheduleOnce(
            "later", [&fired] { fired += 1000; }, Seconds{0.05});
    duringStep([&] { director->replaceScene(screen("After")); });
    steps(30);
    EXPECT_EQ(fired, 1) << "the replaced scene's timers and actions died with it";
}

TEST_F(DirectorTest, CoveredSceneIsFrozenAndDeafAndGoesOnWhereItStood) {
    Screen* below = open("Below");
    int ticks = 0;
    int touches = 0;
    // An interval of zero ticks on every step, so a single step let through while covered would
    // show.
    below->schedule("tick", [&ticks] { ++ticks; }, {Seconds{0}, TimerPlan::forever, Seconds{0}});
    listenTouches(*below, counting(touches));
    auto* walker = below->addChild(make<Node>());
    walker->run(moveBy(Seconds{1}, {60, 0}));
    steps(5);
    const int before = ticks;
    duringStep([&] { director->pushScene(screen("Above")); });
    // Read after the push has taken effect, so the walker must keep exactly this position. The
    // step that carried the push could still move it.
    const float coveredAt = walker->position().x;
    steps(10);
    EXPECT_EQ(walker->position().x, coveredAt) << "actions wait while covered";
    touch(PointerEvent::Kind::Down, {100, 100});
    touch(PointerEvent::Kind::Up, {100, 100});
    steps(1);
    // One tick is allowed because the count was taken before the push step, and the scene is
    // covered only at the end of that step.
    EXPECT_LE(ticks - before, 1) << "no timers while covered";
    EXPECT_EQ(touches, 0) << "no touches while covered";
    const int frozen = ticks;
    duringStep([&] { director->popScene(); });
    steps(3);
    EXPECT_GT(ticks, frozen);
    EXPECT_GT(walker->position().x, coveredAt) << "and go on where they stood";
    touch(PointerEvent::Kind::Down, {100, 100});
    steps(1);
    EXPECT_EQ(touches, 1);
}

// Both scenes share one counter for presses and key releases, so input that slips through to
// either of them during the fade shows up in it.
TEST_F(DirectorTest, NoTouchOrKeyDuringAFadeAndTheSceneSwapsHalfWay) {
    Screen* first = open("First");
    int heard = 0;
    listenTouches(*first, counting(heard));
    listenKeys(*first, countingKeys(heard));
    auto next = screen("Next");
    listenTouches(*next, counting(heard));
    listenKeys(*next, countingKeys(heard));
    duringStep([&] { director->replaceSceneWithFade(std::move(next), Seconds{0.5}); });

    std::vector<float> cover;
    // Half a second is 30 steps and the swap falls near the 15th. The checks at 10 and 20 keep
    // clear of the midpoint on both sides, so they do not depend on the exact step.
    for (int i = 0; i < 30; ++i) {
        touch(PointerEvent::Kind::Down, {200, 200});
        touch(PointerEvent::Kind::Up, {200, 200});
        director->keyReleased(KeyCode::Back);
        steps(1);
        const auto& commands = director->buildFrame().commands();
        // The overlay is known by being the last command with an enormous global z, above anything
        // a scene would use. Element 7 is the alpha of its first vertex; a frame without the
        // overlay counts as 0.
        const bool overlay = !commands.empty() && commands.back().globalZ > 1e30f;
        cover.push_back(overlay ? commands.back().vertices[7] : 0.0f);
        if (i == 10) {
            EXPECT_EQ(director->runningScene(), first) << "still fading out";
        }
        if (i == 20) {
            EXPECT_EQ(director->runningScene()->name(), "Next") << "swapped half way";
        }
    }
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(*std::max_element(cover.begin(), cover.end()), 1.0f) << "black at the midpoint";
    EXPECT_EQ(cover.back(), 0.0f) << "the overlay is gone after the fade";
    // One press and one key release now reach the new scene, giving 2. This also shows that the
    // listeners worked and were merely held back.
    touch(PointerEvent::Kind::Down, {200, 200});
    director->keyReleased(KeyCode::Back);
    steps(1);
    EXPECT_EQ(heard, 2);
}

TEST_F(DirectorTest, PauseFreezesActionsAndTimersWhileInputAndNewNodesGoOn) {
    Screen* scene = open("Paused");
    int ticks = 0;
    scene->schedule("tick", [&ticks] { ++ticks; }, {Seconds{0}, TimerPlan::forever, Seconds{0}});
    auto* mover = scene->addChild(make<Node>());
    mover->run(moveBy(Seconds{1}, {60, 0}));
    steps(2);
    director->pause();
    const int before = ticks;
    const Vec2 pausedAt = mover->position();
    auto* late = scene->addChild(make<Node>());
    late->run(moveBy(Seconds{1}, {60, 0}));
    // The action is accepted and counted during the pause; it just does not advance.
    EXPECT_GT(late->runningActions(), 0u);
    int touched = 0;
    auto* added = scene->addChild(make<Sprite>("dot.png"));
    added->setPosition({100, 100});
    listenTouches(*added, counting(touched));
    // Even with no delay this must wait for the resume. Its 100 stands apart from the single ticks
    // of the scene's timer.
    added->scheduleOnce(
        "later", [&ticks] { ticks += 100; }, Seconds{0});
    touch(PointerEvent::Kind::Down, {100, 100});
    steps(20);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(mover->position(), pausedAt);
    EXPECT_EQ(late->position(), (Vec2{0, 0})) << "an action started while paused waits";
    EXPECT_EQ(touched, 1);
    // Plain nodes issue no draw commands, so the one command is the sprite's.
    EXPECT_EQ(director->buildFrame().commands().size(), 1u) << "the new sprite draws";
    director->resume();
    steps(2);
    // Strictly more than 100 needs both the sprite's timer and at least one new tick from the
    // scene's own.
    EXPECT_GT(ticks, before + 100) << "what was started meanwhile runs after resume";
    EXPECT_GT(mover->position().x, pausedAt.x);
    EXPECT_GT(late->position().x, 0);
}

TEST_F(DirectorTest, AdvanceRunsWholeStepsWithCappedCatchUp) {
    const struct {
        std::vector<double> elapsed;
        std::uint64_t steps;
    } cases[] = {
        {{1.0 / 60}, 1},      {{1.0 / 30}, 2}, {{0.01, 0.01}, 1}, {{0.005, 0.005, 0.007}, 1},  {{0.5}, 4},
        {{0.5, 1.0 / 60}, 5}, {{-1, 0}, 0},    {{1e300}, 4},      {{1.0 / 120, 1.0 / 120}, 1},
    };
    for (const auto& c : cases) {
        // Without this the remainder of one case would add to the next and could tip it over a
        // step.
        director->dropOwedTime();
        const std::uint64_t start = director->stepCount();
        for (const double s : c.elapsed) director->advance(Seconds{s});
        EXPECT_EQ(director->stepCount() - start, c.steps) << c.elapsed.front();
    }
}

TEST_F(DirectorTest, WorkPostedFromAnotherThreadRunsOnTheGameThreadAtTheNextStep) {
    open("Posted");
    const auto gameThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // Joining first means the post has finished, so the empty id below proves that the work was
    // queued and not run on the posting thread. It also makes reading the id free of a race.
    std::thread([&] { director->post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id{});
    steps(1);
    EXPECT_EQ(ranOn, gameThread);
}

TEST_F(DirectorTest, FramePixelsMapToTheDesignAreaClamped) {
    // The frame is half the 768 by 1024 design area, and y is flipped: pixel (96, 128) gives x =
    // 96 * 2 = 192 and y = 1024 - 128 * 2 = 768. Pixels outside are clamped first, so (-50, 600)
    // counts as (0, 512) and gives (0, 0).
    director->setFrameSize({384, 512});
    const struct {
        Vec2 pixel;
        Vec2 design;
    } cases[] = {
        {{0, 0}, {0, 1024}},  {{384, 512}, {768, 0}},    {{192, 256}, {384, 512}},
        {{-50, 600}, {0, 0}}, {{1000, -3}, {768, 1024}}, {{96, 128}, {192, 768}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(director->pixelToDesign(c.pixel), c.design) << c.pixel.x << "," << c.pixel.y;
    }
    EXPECT_EQ(director->designToPixel({384, 512}), (Vec2{192, 256}));
}

TEST(Chance, SeededRunsRepeatAndRangesIncludeBothEnds) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next32(), b.next32());
    const struct {
        int lo;
        int hi;
    } ranges[] = {{1, 3}, {-2, 2}, {7, 7}, {5, 1}};  // the last given the wrong way round
    for (const auto& r : ranges) {
        const int low = std::min(r.lo, r.hi);
        const int high = std::max(r.lo, r.hi);
        std::set<int> seen;
        // The widest range has five values, so 400 draws all but surely meet each one. The set's
        // size then proves that both ends are reached, and the bounds above that nothing else is.
        for (int i = 0; i < 400; ++i) {
            const int v = a.range(r.lo, r.hi);
            ASSERT_GE(v, low) << r.lo << ".." << r.hi;
            ASSERT_LE(v, high) << r.lo << ".." << r.hi;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1)) << r.lo << ".." << r.hi;
    }
    for (int i = 0; i < 1000; ++i) {
        const double x = a.real01();
        ASSERT_GE(x, 0.0);
        // Zero may come up but one may not, so scaling by n and truncating stays below n for small
        // n.
        ASSERT_LT(x, 1.0);
    }
}

TEST(DirectorWindow, WindowSizeIsTheFrameUntilTheDesignSizeIsSet) {
    // The platform holds plain pointers to these, so they are declared before the director and
    // outlive it.
    testing::MemoryFiles files;
    testing::QuietRenderer renderer;
    Platform platform;
    platform.files = &files;
    platform.renderer = &renderer;
    platform.frameSize = {1536, 2048};
    Director director(platform);
    EXPECT_EQ(director.windowSize(), (Size{1536, 2048}));
    director.setDesignSize(designSize);
    EXPECT_EQ(director.windowSize(), designSize);
    EXPECT_EQ(director.frameSize(), (Size{1536, 2048}));
    // The top right pixel of the frame maps to the top right of the design area, although the
    // frame is twice its size.
    EXPECT_EQ(director.pixelToDesign({1536, 0}), (Vec2{768, 1024}));
}

}  // namespace
}  // namespace engine
