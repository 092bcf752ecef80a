// A small child at every screen of the game: a storm of seeded random touches, drags, rubs,
// lifts on the same frame, cancels, lost focus, back presses and trips to the background,
// mostly on whatever can be seen and some anywhere. The game goes wherever the storm takes it
// (the exit pop-up's Yes, the next buttons, a quit and a fresh start), and must never crash,
// leak, freeze, lose a file or leave a tool's loop sounding on a screen it has left.
//
// BRACKENWOLD_STORM_EVENTS and BRACKENWOLD_STORM_SEED replay a storm of another length or seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/reward_callbacks.h"
#include "tests/kit/player.h"
#include "tests/shell_support.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Inputs handed to the game at each starting screen with the other tests. The whole storm is ten
// times this (100,000 a screen); under the sanitizers that takes minutes, so it runs on its own
// label, with BRACKENWOLD_STORM_EVENTS set.
constexpr long stormEvents = 10000;
// A step this long is a frozen game, even under the sanitizers, where building a scene takes seconds.
constexpr auto longestFairStep = std::chrono::seconds(20);
// A step that has not come back after this long will not: the watchdog ends the run with its story.
constexpr auto hungStep = std::chrono::seconds(60);
// Game time after the storm for things to settle, and the stretch that must then pass unchanged.
// A tool's sound may rightly run on for a few seconds after the finger has gone (the
// thermometer beeps out its reading), so the stretch is long enough for those to end.
constexpr double settleSeconds = 40;
constexpr double stillSeconds = 10;

long numberFrom(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtol(text, nullptr, 10);
}

// Each screen gets its own seed from its name, so that adding a screen changes no other storm.
std::uint32_t seedFor(std::string_view screen) {
    const long chosen = numberFrom("BRACKENWOLD_STORM_SEED", 0);
    if (chosen != 0) return static_cast<std::uint32_t>(chosen);
    std::uint32_t h = 2166136261u;
    for (const char c : screen) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Ends the program with a message when a step never returns; a hang would otherwise only show as
// a test that timed out, with no seed and no place.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  wake_.wait_for(lock, std::chrono::seconds(1));
                  if (started_ && Clock::now() - since_ > hungStep) {
                      std::fprintf(stderr, "storm hung in a step: %s\n", where_.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void enter(std::string where) {
        const std::lock_guard lock(mutex_);
        started_ = true;
        since_ = Clock::now();
        where_ = std::move(where);
    }
    void leave() {
        const std::lock_guard lock(mutex_);
        started_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool started_ = false;
    Clock::time_point since_;
    std::string where_;
    std::thread thread_;
};

struct Tally {
    long events = 0;
    long frames = 0;
    int launches = 0;
    int sceneChanges = 0;
    int backgrounds = 0;
    std::map<std::string, int> visited;
    std::map<std::string, std::set<int>> steps;  ///< step codes reached, in scenes with a test player
    std::set<std::string> finished;              ///< scenes played to their end
    std::chrono::nanoseconds longestStep{0};
    std::vector<std::string> faults;
};

// The storm at one starting screen. It keeps its own finger, so that it can put several things in
// one frame and lift a finger the game has already given up on.
class Storm {
public:
    Storm(std::string start, std::uint32_t seed) : start_(std::move(start)), seed_(seed), chance_(seed) {}

    Tally run(long events) {
        launch();
        while (tally_.events < events && tally_.faults.size() < 20) gesture();
        settle();
        collectMissing();
        return tally_;
    }

private:
    // --- the game --------------------------------------------------------------------------------

    void launch() {
        collectMissing();
        harness_.reset();
        shelltest::freshGlobals();
        bridge::setGameThread();
        harness_.emplace(testkit::HarnessOptions{.resources = BRACKENWOLD_RESOURCES, .seed = seed_});
        harness_->onStep([this](std::chrono::nanoseconds took) {
            tally_.longestStep = std::max(tally_.longestStep, took);
            if (took > longestFairStep)
                fault("a step took " + std::to_string(took.count() / 1000000) + " ms");
        });
        ++tally_.launches;
        background_ = false;
        down_ = false;
        touchLoops_.clear();
        const game::SceneEntry* entry = game::findScene(start_);
        ASSERT_NE(entry, nullptr);
        guarded([&] { harness_->open(entry->create()); });
        noteScene();
    }

    void collectMissing() {
        if (!harness_) return;
        for (const std::string& name : harness_->missingFiles()) fault("missing file: " + name);
        harness_->clearEvents();
    }

    void fault(const std::string& what) {
        if (tally_.faults.size() < 20)
            tally_.faults.push_back(what + " (event " + std::to_string(tally_.events) + ", on " +
                                    sceneName() + ")");
    }

    [[nodiscard]] std::string sceneName() const {
        return harness_ && harness_->scene() ? harness_->scene()->name() : "no scene";
    }

    void noteScene() {
        scene_ = harness_->scene();
        if (!scene_) {
            fault("nothing on stage");
            return;
        }
        ++tally_.visited[scene_->name()];
        player_ = testkit::findPlayer(scene_->name());
        // A new screen, a new mood. Some children reach for the back key all the time, some never,
        // and those get past the screens where it quits; some do as the treatment asks, and those
        // get to its end.
        backTemper_ = roll(9);
        obedience_ = 20 + 25 * roll(4);
    }

    template <class F>
    void guarded(F&& work) {
        watchdog_.enter(start_ + " seed " + std::to_string(seed_) + " event " +
                        std::to_string(tally_.events) + " on " + sceneName());
        work();
        watchdog_.leave();
    }

    // One frame of the game, and what must hold after it.
    void frame() {
        if (background_) return;  // the frame loop stands still in the background
        const auto loopsBefore = harness_->soundingLoopsById();
        const bool touching = down_ || touchedThisFrame_;
        touchedThisFrame_ = false;
        const engine::Scene* before = scene_;
        const std::string beforeName = sceneName();
        guarded([&] {
            harness_->step();
            if (++tally_.frames % 30 == 0) harness_->director().drawFrame();
        });
        if (harness_->director().hasEnded()) {
            // The child quit the game; the phone starts it afresh.
            launch();
            return;
        }
        if (harness_->scene() != before) {
            ++tally_.sceneChanges;
            for (const auto& [id, file] : harness_->soundingLoopsById()) {
                if (loopsBefore.contains(id))
                    fault("loop " + file + " still sounding after leaving " + beforeName);
            }
            touchLoops_.clear();
            collectMissing();  // and forget the events so far, which a long storm would pile up
            noteScene();
        } else if (touching) {
            for (const auto& [id, file] : harness_->soundingLoopsById()) {
                if (!loopsBefore.contains(id)) touchLoops_.insert(id);
            }
        }
        if (player_ && scene_) {
            if (const std::optional<int> step = player_->step(*scene_))
                tally_.steps[scene_->name()].insert(*step);
            if (player_->finished(*scene_)) tally_.finished.insert(scene_->name());
        }
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // --- the child ---------------------------------------------------------------------------------

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance_); }
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(chance_); }

    // Somewhere worth touching: inside a visible picture's box, now and then only among those in
    // front (a pop-up, a chooser), and now and then anywhere.
    Vec2 target() {
        if (roll(5) != 0) {
            const bool front = roll(3) == 0;
            float frontZ = -1e9f;
            std::vector<std::pair<float, engine::Rect>> boxes;
            for (const testkit::NodeView& view : harness_->nodes()) {
                if (!view.visible || view.opacity == 0 || view.box.width < 2 || view.box.height < 2) continue;
                const engine::Rect box = testkit::screenBox(*view.node);
                if (box.maxX() < 0 || box.maxY() < 0 || box.minX() > engine::designSize.width ||
                    box.minY() > engine::designSize.height)
                    continue;
                boxes.emplace_back(view.node->globalZOrder(), box);
                frontZ = std::max(frontZ, view.node->globalZOrder());
            }
            if (front) std::erase_if(boxes, [frontZ](const auto& b) { return b.first < frontZ; });
            if (!boxes.empty()) {
                const engine::Rect& box =
                    boxes[static_cast<std::size_t>(roll(static_cast<int>(boxes.size())))].second;
                return clamp({between(box.minX(), box.maxX()), between(box.minY(), box.maxY())});
            }
        }
        return {between(0, engine::designSize.width), between(0, engine::designSize.height)};
    }

    static Vec2 clamp(Vec2 p) {
        return {std::clamp(p.x, 0.0f, engine::designSize.width),
                std::clamp(p.y, 0.0f, engine::designSize.height)};
    }

    void send(PointerEvent::Kind kind, Vec2 p, int finger = 0) {
        if (background_) return;
        if (finger == 0) {
            touchedThisFrame_ = true;
            finger_ = clamp(p);
            down_ = kind == PointerEvent::Kind::Down || (down_ && kind == PointerEvent::Kind::Move);
        }
        harness_->director().pointer({kind, harness_->director().designToPixel(clamp(p)), finger});
        ++tally_.events;
    }
    void down(Vec2 p) { send(PointerEvent::Kind::Down, p); }
    void move(Vec2 p) { send(PointerEvent::Kind::Move, p); }
    void up() { send(PointerEvent::Kind::Up, finger_); }
    void cancel() { send(PointerEvent::Kind::Cancel, finger_); }
    void backKey() {
        if (background_) return;
        harness_->director().keyReleased(engine::KeyCode::Back);
        ++tally_.events;
    }
    void loseFocus() {
        if (background_) return;
        harness_->director().focusLost();
        down_ = false;
        ++tally_.events;
    }

    // A finger's way from here to `to`, one move a frame at `speed` units a second, wobbling.
    void travel(Vec2 to, float speed) {
        const Vec2 from = finger_;
        const int moves = std::max(1, static_cast<int>((to - from).length() / (speed / 60.0f)));
        for (int m = 1; m <= moves && down_; ++m) {
            const float t = static_cast<float>(m) / static_cast<float>(moves);
            move(from + (to - from) * t + Vec2{between(-4, 4), between(-4, 4)});
            frame();
        }
    }

    void lift() {
        switch (roll(8)) {
            case 0:
                cancel();
                break;
            case 1:
                loseFocus();
                break;
            default:
                up();
        }
    }

    void gesture() {
        if (down_) {
            // The game or the storm left a finger down: a child lifts it sooner or later.
            up();
            frame();
        }
        if (scene_ && player_ && roll(100) < obedience_ && playersGesture()) return;
        const int what = roll(100);
        if (what < 28) {  // a tap
            down(target());
            frames(1 + roll(roll(4) == 0 ? 40 : 4));
            up();
            frames(1 + roll(6));
        } else if (what < 50) {  // a drag to somewhere worth going
            down(target());
            frame();
            const int legs = 1 + roll(3);
            for (int leg = 0; leg < legs && down_; ++leg) travel(target(), between(200, 2500));
            if (roll(4) == 0) frames(roll(30));
            lift();
            frames(1 + roll(4));
        } else if (what < 62) {  // a rub back and forth over one place
            down(target());
            frame();
            travel(target(), between(600, 2000));
            const Vec2 centre = finger_;
            const float reach = between(10, 120);
            for (int stroke = roll(40); stroke > 0 && down_; --stroke) {
                move(centre + Vec2{stroke % 2 == 0 ? reach : -reach, between(-reach, reach) / 3});
                frame();
            }
            lift();
            frame();
        } else if (what < 67) {  // down and up on the same frame
            down(target());
            up();
            frames(1 + roll(3));
        } else if (what < 72) {  // a drag whose last move and lift share the frame: a lift on the hit
            down(target());
            frame();
            travel(target(), between(400, 2000));
            if (down_) {
                move(target());
                up();
            }
            frames(1 + roll(3));
        } else if (what < 76) {  // a second press before the first ends, and a second finger
            down(target());
            frame();
            down(target());
            send(PointerEvent::Kind::Down, target(), 1);
            frame();
            send(PointerEvent::Kind::Up, target(), 1);
            lift();
            frame();
        } else if (what < 80) {  // a flurry of everything within one frame
            for (int n = 2 + roll(6); n > 0; --n) {
                switch (roll(9)) {
                    case 0:
                        down(target());
                        break;
                    case 1:
                        move(target());
                        break;
                    case 2:
                        up();
                        break;
                    case 3:
                        cancel();
                        break;
                    case 4:
                        if (roll(8) < backTemper_) backKey();
                        break;
                    default:
                        move(target());
                }
            }
            frame();
        } else if (what < 84 && roll(8) < backTemper_) {  // the back key, now and then with a finger down
            if (roll(3) == 0) {
                down(target());
                frame();
            }
            backKey();
            frames(1 + roll(roll(3) == 0 ? 90 : 8));
        } else if (what < 87) {  // off to the background and back
            goBackground();
        } else {  // watching
            frames(1 + roll(roll(4) == 0 ? 240 : 30));
        }
    }

    // Now and then the child does what the treatment asks, so that the storm reaches its later
    // steps; the rest of the time it does anything at all.
    bool playersGesture() {
        if (const std::optional<Vec2> no = player_->exitNo(*scene_)) {
            down(*no);
            frame();
            up();
            frame();
            return true;
        }
        const std::optional<int> step = player_->step(*scene_);
        if (!step) return false;
        const std::optional<testkit::Gesture> g = player_->gesture(*scene_, *step);
        if (!g || (g->aim && !g->aim->isVisibleOnScreen() && !(g->hint && g->hint->isVisibleOnScreen())))
            return false;
        switch (g->kind) {
            case testkit::Gesture::Kind::Tap:
                down(g->path.front());
                frame();
                up();
                break;
            case testkit::Gesture::Kind::Drag:
                down(g->path.front());
                frame();
                for (std::size_t i = 1; i < g->path.size() && down_; ++i) travel(g->path[i], g->speed);
                if (down_) up();
                break;
            case testkit::Gesture::Kind::Key:
                backKey();
                break;
            case testkit::Gesture::Kind::Idle:
                frames(static_cast<int>(std::min(g->seconds, 10.0) * 60));
                break;
        }
        frame();
        return true;
    }

    void goBackground() {
        ++tally_.backgrounds;
        // The phone takes the touch away as it leaves the game.
        if (down_) loseFocus();
        application_.enterBackground(harness_->director());
        background_ = true;
        ++tally_.events;
        frames(roll(10));  // frames that do not come
        if (roll(4) == 0) {
            // Straight back, with a press on the way that arrives only once the game runs again.
            background_ = false;
            application_.enterForeground(harness_->director());
            down(target());
            frame();
            lift();
        } else {
            background_ = false;
            application_.enterForeground(harness_->director());
        }
        ++tally_.events;
        frame();
    }

    // Hands off, and the game must come to rest: on one screen for a while, not paused unless the
    // exit pop-up is asking, and no tool's loop sounding with no finger on the glass.
    void settle() {
        if (background_) {
            background_ = false;
            application_.enterForeground(harness_->director());
        }
        if (down_) up();
        frame();
        double stillSince = harness_->seconds();
        const double until = harness_->seconds() + settleSeconds;
        while (harness_->seconds() < until && harness_->seconds() - stillSince < stillSeconds) {
            const engine::Scene* before = scene_;
            frame();
            if (scene_ != before) stillSince = harness_->seconds();
        }
        if (harness_->seconds() - stillSince < stillSeconds)
            fault("the screens kept changing with no one touching");
        if (harness_->director().isPaused() && game::open_check == 0)
            fault("paused with no pop-up to come back from");
        for (const auto& [id, file] : harness_->soundingLoopsById()) {
            if (touchLoops_.contains(id))
                fault("loop " + file + " that a touch started still sounds at rest");
        }
    }

    std::string start_;
    std::uint32_t seed_;
    std::mt19937 chance_;
    shelltest::ScriptedPhone phone_;
    game::Application application_;
    std::optional<testkit::Harness> harness_;
    Watchdog watchdog_;
    const engine::Scene* scene_ = nullptr;
    std::unique_ptr<testkit::TestPlayer> player_;  // of the scene on stage, to tell how deep the storm got
    Vec2 finger_;
    bool down_ = false;
    bool background_ = false;
    bool touchedThisFrame_ = false;
    int backTemper_ = 8;  // in eighths of the back presses a child might make
    int obedience_ = 45;  // the share of gestures, in per cent, that do what the treatment asks
    // Loops that began on this screen while a finger was on it: a tool's, not the screen's own.
    std::set<std::uint32_t> touchLoops_;
    Tally tally_;
};

std::string report(const std::string& start, std::uint32_t seed, const Tally& t, double wall) {
    std::string line = start + " seed " + std::to_string(seed) + ": " + std::to_string(t.events) +
                       " events, " + std::to_string(t.frames) + " frames, " + std::to_string(t.sceneChanges) +
                       " scene changes, " + std::to_string(t.launches) + " launches, " +
                       std::to_string(t.backgrounds) + " backgrounds, longest step " +
                       std::to_string(t.longestStep.count() / 1000000) + " ms, " + std::to_string(wall) +
                       " s; visited";
    for (const auto& [name, times] : t.visited) {
        line += " " + name + "x" + std::to_string(times);
        if (const auto found = t.steps.find(name); found != t.steps.end())
            line += " (" + std::to_string(found->second.size()) + " steps" +
                    (t.finished.contains(name) ? ", to the end)" : ")");
    }
    return line;
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const game::SceneEntry& entry : game::allScenes()) names.emplace_back(entry.name);
    return names;
}

class ScreenStorm : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenStorm, TheGameOutlastsAChildAtEveryScreen) {
    const std::string start = GetParam();
    const std::uint32_t seed = seedFor(start);
    const auto began = Clock::now();
    const Tally t = Storm(start, seed).run(numberFrom("BRACKENWOLD_STORM_EVENTS", stormEvents));
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf("storm %s\n", report(start, seed, t, wall).c_str());
    for (const std::string& f : t.faults) ADD_FAILURE() << start << " seed " << seed << ": " << f;
    EXPECT_GT(t.frames, t.events / 10) << "the game kept stepping";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenStorm, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
