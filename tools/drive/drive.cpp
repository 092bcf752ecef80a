// drive: opens one screen without a window and plays it from commands on standard input.
//
//     build/release/drive [--seed N] [--mischief SEED] [--second-run] [--levelno N] [--story N] SCENE
//
// Options:
//     --seed N          seeds the game's random source (1 when not given)
//     --mischief SEED   `play` and `trace` play with the tests' mischief under SEED: the same
//                       tricks in the same order as a test's mischief run with that seed, each
//                       printed as an event of the kind mischief; the game's random source takes
//                       the same seed, as in those runs, unless --seed is given
//     --second-run      starts as the app's second run: the stored settings are as the first
//                       run left them, and a rating may be asked for
//     --levelno N       the level the game counts itself at (`LEVELNO`), 0 when not given
//     --story N         the story chosen on the story select (`StoryManage`), which the story
//                       intro `StoryPart` tells; 1 when not given
//
// Commands, one a line; the answer to each is flushed before the next is read:
//     wait SECONDS      run the game for that long (far faster than real time)
//     down X Y          put the finger down at a design point (each of these takes one frame)
//     move X Y          move the held finger
//     up                lift the finger
//     key               release the back key
//     reward loaded     the phone reports a rewarded video loaded; also `reward failed` (it failed
//                       to load) and `reward earned` (it was watched to the end). Each comes from
//                       another thread through the library's exported callback, as the phone's
//                       do, and acts on the game thread within the frame it takes
//     play N            the scene's test player makes its next N gestures (and prints
//                       "finished" if that reached the end)
//     play              the test player plays to the end: prints "finished", or "stuck STEP"
//                       and then "why<TAB>reason", and exits with 1
//                       A fault the player finds (a touch on something unseen, a tool stranded,
//                       a tool loop still sounding, a missing file) is printed as
//                       "fault<TAB>what" before "finished", and the run then exits with 1.
//     trace             plays to the end as `play` does, and after each gesture prints
//                       "gesture<TAB>N<TAB>SECONDS" and then what `nodes` prints: with the
//                       events between them, a record of the whole play to compare two builds by
//     shot FILE         saves the screen as a 768 x 1024 PNG through the real renderer
//     nodes             a line for each node with a picture or a data file: file, x, y (its
//                       anchor on the screen), box width and height on the screen, opacity,
//                       rotation, and 1 when it and its ancestors are visible, else 0
// Events are printed as they happen: SECONDS<TAB>KIND<TAB>NAME, with the kinds play, loop,
// pause, resume, stop (a sound file; a sound that plays once stops when its length has run out),
// scene (a class name), host (a Java method), missing (a file name) and mischief (a trick).
// Blank lines and lines starting with # are ignored.
//
// Exit status: 0 at the end of the input; 1 when stuck, at a fault, or when the game cannot
// start; 2 for bad usage or a bad command (a word for a number, or a number that is not finite,
// among them), after printing "error: ..." on standard output.

#include <jni.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/reward_callbacks.h"
#include "tests/kit/harness.h"
#include "tests/kit/player.h"

// The rewarded-video callbacks the library exports to the phone's Java side.
extern "C" {
JNIEXPORT void JNICALL Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardADLoaded(JNIEnv*,
                                                                                                  jobject);
JNIEXPORT void JNICALL
Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardAdFailedToLoad(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnUserEarnedReward(JNIEnv*,
                                                                                                    jobject);
}

namespace {

constexpr const char* usage =
    "usage: drive [--seed N] [--mischief SEED] [--second-run] [--levelno N] [--story N] SCENE\n";

[[noreturn]] void fail(const std::string& message, int status) {
    std::cout << "error: " << message << '\n' << std::flush;
    std::exit(status);
}

// A finite number, or nothing: "nan" and "inf" are words like any other.
std::optional<double> number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Int>
std::optional<Int> whole(const std::string& word) {
    Int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string formatted(double value, int decimals = 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void printFaults(const testkit::Outcome& o, std::size_t& printed) {
    for (; printed < o.faults.size(); ++printed) std::cout << "fault\t" << o.faults[printed] << '\n';
}

[[noreturn]] void stuck(const testkit::Outcome& o) {
    std::cout << "stuck " << o.step << '\n' << "why\t" << o.why << '\n' << std::flush;
    std::exit(1);
}

struct Command {
    std::string verb;
    std::vector<std::string> args;
};

Command parse(const std::string& line) {
    std::istringstream in(line);
    Command c;
    in >> c.verb;
    for (std::string word; in >> word;) c.args.push_back(word);
    return c;
}

// A point from the command's arguments, or an error that ends the run.
testkit::Vec2 pointOf(const Command& c) {
    if (c.args.size() != 2) fail(c.verb + " needs X and Y", 2);
    const auto x = number(c.args[0]);
    const auto y = number(c.args[1]);
    if (!x || !y) fail(c.verb + " needs numbers, not \"" + c.args[0] + " " + c.args[1] + "\"", 2);
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

void noArguments(const Command& c) {
    if (!c.args.empty()) fail(c.verb + " takes no arguments", 2);
}

void printNodes(const testkit::Harness& harness) {
    for (const testkit::NodeView& n : harness.nodes()) {
        std::cout << n.file << '\t' << formatted(n.position.x) << '\t' << formatted(n.position.y) << '\t'
                  << formatted(n.box.width) << '\t' << formatted(n.box.height) << '\t' << n.opacity << '\t'
                  << formatted(n.rotation) << '\t' << (n.visible ? 1 : 0) << '\n';
    }
}

// Calls one of the exported callbacks from a thread of its own, as the phone's Java side does,
// then runs the frame in which the game thread takes it up.
void deliverReward(testkit::Harness& harness, const Command& c) {
    using Callback = void (*)(JNIEnv*, jobject);
    Callback callback = nullptr;
    const std::string what = c.args.size() == 1 ? c.args[0] : "";
    if (what == "loaded")
        callback = Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardADLoaded;
    if (what == "failed")
        callback = Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardAdFailedToLoad;
    if (what == "earned")
        callback = Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnUserEarnedReward;
    if (!callback) fail("reward needs loaded, failed or earned", 2);
    std::thread phone([callback] { callback(nullptr, nullptr); });
    phone.join();
    harness.step();
}

struct Options {
    std::optional<std::uint32_t> seed;
    std::optional<std::uint32_t> mischief;
    bool secondRun = false;
    int levelNo = 0;
    std::optional<int> story;
    std::string scene;
};

std::string valueOf(int argc, char** argv, int& i, const std::string& option) {
    if (i + 1 >= argc) fail(option + " needs a number", 2);
    return argv[++i];
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            std::exit(0);
        }
        if (arg == "--seed" || arg == "--mischief") {
            const std::string value = valueOf(argc, argv, i, arg);
            const auto seed = whole<std::uint32_t>(value);
            if (!seed) fail("bad seed \"" + value + "\"", 2);
            (arg == "--seed" ? o.seed : o.mischief) = *seed;
        } else if (arg == "--levelno" || arg == "--story") {
            const std::string value = valueOf(argc, argv, i, arg);
            const auto number = whole<int>(value);
            if (!number)
                fail("bad " + std::string(arg == "--story" ? "story" : "level") + " number \"" + value + "\"",
                     2);
            if (arg == "--story") {
                o.story = *number;
            } else {
                o.levelNo = *number;
            }
        } else if (arg == "--second-run") {
            o.secondRun = true;
        } else if (!arg.empty() && arg[0] == '-') {
            fail("unknown option " + arg, 2);
        } else if (o.scene.empty()) {
            o.scene = arg;
        } else {
            fail("one scene only", 2);
        }
    }
    if (o.scene.empty()) {
        std::cout << usage << std::flush;
        std::exit(2);
    }
    return o;
}

std::unique_ptr<testkit::Harness> startGame(std::uint32_t seed) {
    try {
        try {
            return std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = {}, .seed = seed, .drawing = true});
        } catch (const testkit::NoDrawing& e) {
            // Everything but `shot` works without a GL context.
            std::cerr << "warning: " << e.what() << "; shot will not work\n";
            return std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = {}, .seed = seed, .drawing = false});
        }
    } catch (const std::exception& e) {
        fail(e.what(), 1);
    }
}

// Ends the run as `play` does: "finished" (exit 1 after a fault) or stuck.
void concludeIfOver(const testkit::Outcome& o, std::size_t& faultsPrinted) {
    printFaults(o, faultsPrinted);
    if (o.end == testkit::Outcome::End::Stuck) stuck(o);
    if (o.end == testkit::Outcome::End::Finished) {
        std::cout << "finished\n" << std::flush;
        if (!o.faults.empty()) std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!game::findScene(options.scene)) fail("unknown scene " + options.scene, 2);

    bridge::setGameThread();
    const std::unique_ptr<testkit::Harness> harness =
        startGame(options.seed.value_or(options.mischief.value_or(1)));
    harness->watch([](const testkit::Event& e) {
        std::cout << formatted(e.seconds, 3) << '\t' << e.kind << '\t' << e.name << '\n';
    });
    if (options.secondRun) {
        // What the splash of the first run stored, and what the splash of the second one sets.
        harness->director().settings().setBool(game::firstTimeRateUsKey, true);
        game::RateUsManage = true;
    }
    game::LEVELNO = options.levelNo;
    if (options.story) game::StoryManage = *options.story;
    harness->open(options.scene);
    std::cout << std::flush;

    const std::unique_ptr<testkit::TestPlayer> player = testkit::findPlayer(options.scene);
    std::unique_ptr<testkit::Autoplay> autoplay;
    const auto startPlaying = [&] {
        if (!player) fail("no test player for " + options.scene, 2);
        if (autoplay) return;
        autoplay = std::make_unique<testkit::Autoplay>(*harness, *player,
                                                       testkit::PlayOptions{.mischief = options.mischief});
        autoplay->onTrick([&harness](std::string_view trick) {
            std::cout << formatted(harness->seconds(), 3) << "\tmischief\t" << trick << '\n';
        });
    };
    std::size_t faultsPrinted = 0;

    for (std::string line; std::getline(std::cin, line);) {
        const Command c = parse(line);
        if (c.verb.empty() || c.verb[0] == '#') continue;
        if (c.verb == "wait") {
            const auto seconds = c.args.size() == 1 ? number(c.args[0]) : std::nullopt;
            if (!seconds || *seconds < 0) fail("wait needs a number of seconds", 2);
            harness->wait(*seconds);
        } else if (c.verb == "down") {
            harness->down(pointOf(c));
        } else if (c.verb == "move") {
            harness->move(pointOf(c));
        } else if (c.verb == "up") {
            noArguments(c);
            harness->up();
        } else if (c.verb == "key") {
            noArguments(c);
            harness->key();
        } else if (c.verb == "reward") {
            deliverReward(*harness, c);
        } else if (c.verb == "play") {
            startPlaying();
            if (c.args.size() > 1) fail("play takes one count at most", 2);
            if (c.args.size() == 1) {
                const auto n = number(c.args[0]);
                if (!n || *n < 1 || *n != static_cast<int>(*n)) fail("play needs a whole count", 2);
                concludeIfOver(autoplay->play(static_cast<int>(*n)), faultsPrinted);
            } else {
                concludeIfOver(autoplay->toEnd(), faultsPrinted);
            }
        } else if (c.verb == "trace") {
            noArguments(c);
            startPlaying();
            while (true) {
                const int before = autoplay->outcome().gestures;
                const testkit::Outcome& o = autoplay->play(1);
                if (o.gestures > before) {
                    std::cout << "gesture\t" << o.gestures << '\t' << formatted(harness->seconds(), 3)
                              << '\n';
                    printNodes(*harness);
                }
                concludeIfOver(o, faultsPrinted);
                if (o.end != testkit::Outcome::End::Playing) break;
            }
        } else if (c.verb == "shot") {
            if (c.args.size() != 1) fail("shot needs one file name", 2);
            if (!harness->shot(c.args[0])) fail("cannot save " + c.args[0], 1);
        } else if (c.verb == "nodes") {
            noArguments(c);
            printNodes(*harness);
        } else {
            fail("unknown command " + c.verb, 2);
        }
        std::cout << std::flush;
    }
    return 0;
}
