// drive: opens one screen without a window and plays it from commands on standard input.
//
//     build/release/drive [--seed N] SCENE
//
// Commands, one a line; the answer to each is flushed before the next is read:
//     wait SECONDS      run the game for that long (far faster than real time)
//     down X Y          put the finger down at a design point (each of these takes one frame)
//     move X Y          move the held finger
//     up                lift the finger
//     key               release the back key
//     play N            the scene's test player makes its next N gestures (and prints
//                       "finished" if that reached the end)
//     play              the test player plays to the end: prints "finished", or "stuck STEP"
//                       and then "why<TAB>reason", and exits with 1
//                       A fault the player finds (a touch on something unseen, a tool stranded,
//                       a tool loop still sounding, a missing file) is printed as
//                       "fault<TAB>what" before "finished", and the run then exits with 1.
//     shot FILE         saves the screen as a 768 x 1024 PNG through the real renderer
//     nodes             a line for each node with a picture or a data file: file, x, y (its
//                       anchor on the screen), box width and height on the screen, opacity,
//                       rotation, and 1 when it and its ancestors are visible, else 0
// Events are printed as they happen: SECONDS<TAB>KIND<TAB>NAME, with the kinds play, loop,
// pause, resume, stop (a sound file), scene (a class name), host (a Java method) and missing
// (a file name). Blank lines and lines starting with # are ignored.
//
// Exit status: 0 at the end of the input; 1 when stuck, at a fault, or when the game cannot
// start; 2 for bad usage or a bad command, after printing "error: ..." on standard output.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "tests/kit/harness.h"
#include "tests/kit/player.h"

namespace {

constexpr const char* usage = "usage: drive [--seed N] SCENE\n";

[[noreturn]] void fail(const std::string& message, int status) {
    std::cout << "error: " << message << '\n' << std::flush;
    std::exit(status);
}

std::optional<double> number(const std::string& word) {
    double value = 0;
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

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 1;
    std::string sceneName;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        if (arg == "--seed") {
            if (i + 1 >= argc) fail("--seed needs a number", 2);
            const std::string value = argv[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size())
                fail("bad seed \"" + value + "\"", 2);
        } else if (!arg.empty() && arg[0] == '-') {
            fail("unknown option " + arg, 2);
        } else if (sceneName.empty()) {
            sceneName = arg;
        } else {
            fail("one scene only", 2);
        }
    }
    if (sceneName.empty()) {
        std::cout << usage << std::flush;
        return 2;
    }
    if (!game::findScene(sceneName)) fail("unknown scene " + sceneName, 2);

    std::unique_ptr<testkit::Harness> harness;
    try {
        try {
            harness = std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = {}, .seed = seed, .drawing = true});
        } catch (const testkit::NoDrawing& e) {
            // Everything but `shot` works without a GL context.
            std::cerr << "warning: " << e.what() << "; shot will not work\n";
            harness = std::make_unique<testkit::Harness>(
                testkit::HarnessOptions{.resources = {}, .seed = seed, .drawing = false});
        }
    } catch (const std::exception& e) {
        fail(e.what(), 1);
    }
    harness->watch([](const testkit::Event& e) {
        std::cout << formatted(e.seconds, 3) << '\t' << e.kind << '\t' << e.name << '\n';
    });
    harness->open(sceneName);
    std::cout << std::flush;

    const std::unique_ptr<testkit::TestPlayer> player = testkit::findPlayer(sceneName);
    std::unique_ptr<testkit::Autoplay> autoplay;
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
        } else if (c.verb == "play") {
            if (!player) fail("no test player for " + sceneName, 2);
            if (!autoplay) autoplay = std::make_unique<testkit::Autoplay>(*harness, *player);
            if (c.args.size() > 1) fail("play takes one count at most", 2);
            if (c.args.size() == 1) {
                const auto n = number(c.args[0]);
                if (!n || *n < 1 || *n != static_cast<int>(*n)) fail("play needs a whole count", 2);
                const testkit::Outcome o = autoplay->play(static_cast<int>(*n));
                printFaults(o, faultsPrinted);
                if (o.end == testkit::Outcome::End::Stuck) stuck(o);
                if (o.end == testkit::Outcome::End::Finished) {
                    std::cout << "finished\n" << std::flush;
                    if (!o.faults.empty()) return 1;
                }
            } else {
                const testkit::Outcome o = autoplay->toEnd();
                printFaults(o, faultsPrinted);
                if (o.end == testkit::Outcome::End::Stuck) stuck(o);
                std::cout << "finished\n" << std::flush;
                if (!o.faults.empty()) return 1;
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
