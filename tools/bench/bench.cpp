// bench: how fast each treatment opens and runs, and what it holds.
//
//     build/release/bench [--every N] [--opens N] [--rounds N] [SCENE...]
//
// Plays each screen that has a test player (or only the SCENEs named) from a cold start to its
// end, through the real renderer (offscreen) and the real mixer (SDL's dummy device when there is
// no other), and prints a tab-separated table with a header line. A screen that one of them pushes
// (the nose's two games) gets a row of its own, from the frame that first shows it.
//     scene         the screen's class name
//     open_ms       creation to the first frame drawn, texture cache cold (pictures the frame
//                   does not show may still be decoding on other threads): for a pushed screen,
//                   the logic step that builds and pushes it, its draw list and its first frame
//     decode_ms     decoding the pictures the screen holds at its first frame (those the screen
//                   under it did not hold already), once each on one core: the floor; both the
//                   median of --opens cold starts (default 3; a pushed screen's of its one start)
//     frame_p50_ms  the game's and the engine's work for a frame: the logic step, the draw list,
//     frame_p99_ms  its planning into draw calls and the pixels of pictures decoded meanwhile put
//                   in place (waiting for those the frame shows that are still being decoded),
//                   without the driver's drawing; the median and the 99th percentile of every
//                   frame after the first, by the clock
//     cpu_p50_ms    the same by the game thread's processor time, which leaves out the time other
//     cpu_p99_ms    programs had its core (and a wait for a picture another thread decodes)
//     start_p99_ms  the 99th percentile of the processor time over the first tenth of those
//     end_p99_ms    frames, and over the last, so that a level that slows down as it goes shows
//     slowest_ms    the slowest of those frames, so that a first use that costs a frame shows
//                   (the error stream names the pictures first held in it)
//     draws_max     the most draw calls in one frame, counted in every frame
//     texture_mb    the most texture memory held at once while the screen was on stage
// Only every Nth frame (default 4) is handed to the driver to draw, as drawing offscreen costs
// far more than on a device; every frame is planned and counted all the same.
// Lines on the error stream give, for each row, the median frame and the median number of draw
// commands (pictures, particles, shapes) in the first and last tenth, and where the slowest frame
// was, so that one can tell whether a level does more work for each thing drawn or draws more.
// With --rounds N the SCENEs (by default every screen with a test player) are played in turn N
// times over by one game, as a child plays level after level, a row for each play, and the
// process's resident memory after each round goes to the error stream, so that memory that grows
// from round to round shows. Pictures two screens share may then still be held when the next
// opens, so open_ms is not cold there.
//
// Exit status: 0 when every play reached its end; 1 when one did not, or when the game cannot
// start (after printing "error: ..." on standard output); 2 for bad usage.

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/frame_plan.h"
#include "engine/sdl/picture.h"
#include "tests/kit/harness.h"
#include "tests/kit/player.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The calling thread's processor time so far.
std::chrono::nanoseconds processorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The value below which `share` of the sorted values lie.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

// The first (or last) tenth of `all`, or all of it when there are too few for tenths to mean much.
std::vector<double> tenth(const std::vector<double>& all, bool atStart) {
    if (all.size() < 20) return all;
    const auto count = static_cast<std::ptrdiff_t>(all.size() / 10);
    const auto from = atStart ? all.begin() : all.end() - count;
    return {from, from + count};
}

// The process's resident memory in megabytes, or 0 where the system does not tell.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A whole number from 1, for an option; nothing when `value` is not one.
std::optional<int> countFrom(const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 1) return std::nullopt;
    return number;
}

struct Row {
    std::string scene;
    double openMs = 0;
    double decodeMs = 0;
    std::vector<double> frames;     // the work of each frame after the first, by the clock
    std::vector<double> processor;  // and by the game thread's processor time
    std::vector<double> commands;   // draw commands in each of those frames' lists
    int drawsMax = 0;
    std::size_t textureBytes = 0;
    double slowestMs = 0;
    std::vector<std::string> slowestNew;  // pictures first held in the slowest frame
};

// Decodes each named picture once, one after another, the way the floor is meant.
double decodeMillis(engine::Files& files, const std::vector<std::string>& names) {
    std::vector<std::vector<std::uint8_t>> bytes;
    for (const std::string& name : names) {
        if (auto read = files.read(name)) bytes.push_back(std::move(*read));
    }
    const auto start = Clock::now();
    for (const auto& b : bytes) {
        if (!engine::decodePicture(b)) std::cerr << "bench: a picture would not decode\n";
    }
    return millis(Clock::now() - start);
}

// The names in `now` that are not in `before` (both in name order).
std::vector<std::string> added(const std::vector<std::string>& now, const std::vector<std::string>& before) {
    std::vector<std::string> fresh;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(fresh));
    return fresh;
}

struct Opening {
    double openMs = 0;
    double decodeMs = 0;
};

// Opens `scene` on `harness` and draws its first frame: how long that took, and the floor.
Opening openOnce(testkit::Harness& harness, const std::string& scene) {
    engine::Director& director = harness.director();
    engine::Renderer& renderer = director.renderer();
    const std::vector<std::string> before = director.textures().liveNames();
    const auto start = Clock::now();
    const auto startOnProcessor = processorTime();
    harness.open(scene);
    const auto built = Clock::now();
    const auto builtOnProcessor = processorTime();
    const engine::DrawList& list = director.buildFrame();
    renderer.settle(list);
    const auto settled = Clock::now();
    renderer.render(list);
    Opening opening;
    opening.openMs = millis(Clock::now() - start);
    // The game thread's processor time for the building too: on a busy machine the clock also
    // counts the time other programs had its core.
    std::fprintf(stderr,
                 "bench: %s: opened in %.1f ms: %.1f to build it (%.1f of processor time), %.1f more "
                 "for the pictures it shows, %.1f to draw\n",
                 scene.c_str(), opening.openMs, millis(built - start),
                 millis(builtOnProcessor - startOnProcessor), millis(settled - built),
                 millis(Clock::now() - settled));
    opening.decodeMs = decodeMillis(director.files(), added(director.textures().liveNames(), before));
    return opening;
}

// Plays `scene` to its end on `harness`, a row for it and one for each screen it pushes.
std::vector<Row> measure(testkit::Harness& harness, const std::string& scene, int every, bool& finished) {
    engine::Director& director = harness.director();
    engine::Renderer& renderer = director.renderer();
    std::vector<Row> rows;
    engine::FramePlan plan;
    // The renderer's own count takes in whole pages and text; the cache's is the floor without it.
    const auto heldBytes = [&] { return std::max(renderer.textureBytes(), director.textures().liveBytes()); };
    const auto count = [&](Row& row) {
        row.drawsMax = std::max(row.drawsMax, static_cast<int>(plan.runs.size()));
        row.textureBytes = std::max(row.textureBytes, heldBytes());
    };

    {
        const Opening opening = openOnce(harness, scene);
        Row& row = rows.emplace_back();
        row.scene = director.runningScene() ? director.runningScene()->name() : scene;
        row.openMs = opening.openMs;
        row.decodeMs = opening.decodeMs;
        engine::planFrame(director.buildFrame(), director.windowSize(), plan);
        count(row);
    }

    std::vector<std::string> live = director.textures().liveNames();
    std::size_t framesSeen = 0;
    harness.onStep([&](std::chrono::nanoseconds stepTime) {
        const auto built = Clock::now();
        const auto builtOnProcessor = processorTime();
        const engine::DrawList& list = director.buildFrame();
        renderer.settle(list);  // plans the frame as drawing it would, and waits for what it shows
        const double work = millis(stepTime + (Clock::now() - built));
        const double worked =
            millis(testkit::Harness::lastStepProcessorTime() + (processorTime() - builtOnProcessor));
        engine::planFrame(list, director.windowSize(), plan);  // again, only to count its draw calls

        const engine::Scene* running = director.runningScene();
        const std::string name = running ? running->name() : "";
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.scene == name; });
        if (row == rows.end()) {
            // A screen put on stage from this one: this frame is its opening, drawn whatever N is.
            const auto drawing = Clock::now();
            renderer.render(list);
            Row& opened = rows.emplace_back();
            opened.scene = name;
            opened.openMs = work + millis(Clock::now() - drawing);
            std::fprintf(stderr,
                         "bench: %s: opened in %.1f ms: %.1f for the step that builds it, %.1f more for "
                         "the pictures it shows, %.1f to draw\n",
                         name.c_str(), opened.openMs, millis(stepTime), millis(drawing - built),
                         millis(Clock::now() - drawing));
            opened.decodeMs = decodeMillis(director.files(), added(director.textures().liveNames(), live));
            row = rows.end() - 1;
        } else {
            if (row->frames.empty() || work > row->slowestMs) {
                row->slowestMs = work;
                row->slowestNew = added(director.textures().liveNames(), live);
            }
            row->frames.push_back(work);
            row->processor.push_back(worked);
            row->commands.push_back(static_cast<double>(list.commands().size()));
            if (++framesSeen % static_cast<std::size_t>(every) == 0) renderer.render(list);
        }
        count(*row);
        live = director.textures().liveNames();
    });
    const auto player = testkit::findPlayer(scene);
    const testkit::Outcome outcome = testkit::Autoplay(harness, *player).toEnd();
    harness.onStep({});
    finished = outcome.clean();
    if (!finished) std::cerr << "bench: " << scene << " did not play through: " << outcome.summary() << '\n';

    for (const Row& row : rows) {
        if (row.frames.empty()) continue;
        const auto slowest = std::max_element(row.frames.begin(), row.frames.end());
        std::fprintf(stderr,
                     "bench: %s: %zu frames; median %.3f ms and %.0f draw commands in the first tenth, "
                     "%.3f ms and %.0f in the last; slowest %.2f ms at frame %td\n",
                     row.scene.c_str(), row.frames.size(), percentile(tenth(row.frames, true), 0.5),
                     percentile(tenth(row.commands, true), 0.5), percentile(tenth(row.frames, false), 0.5),
                     percentile(tenth(row.commands, false), 0.5), *slowest, slowest - row.frames.begin());
        if (!row.slowestNew.empty()) {
            std::string names;
            for (const std::string& name : row.slowestNew) names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "bench: %s: the slowest frame first held %s\n", row.scene.c_str(),
                         names.c_str());
        }
    }
    return rows;
}

// A line of the table; the header goes before the first, once a game could start.
void print(const Row& r) {
    static bool headed = false;
    if (!headed) {
        std::cout << "scene\topen_ms\tdecode_ms\tframe_p50_ms\tframe_p99_ms\tcpu_p50_ms\tcpu_p99_ms"
                     "\tstart_p99_ms\tend_p99_ms\tslowest_ms\tdraws_max\ttexture_mb\n";
        headed = true;
    }
    std::printf("%s\t%.1f\t%.1f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.2f\t%d\t%.1f\n", r.scene.c_str(),
                r.openMs, r.decodeMs, percentile(r.frames, 0.50), percentile(r.frames, 0.99),
                percentile(r.processor, 0.50), percentile(r.processor, 0.99),
                percentile(tenth(r.processor, true), 0.99), percentile(tenth(r.processor, false), 0.99),
                r.slowestMs, r.drawsMax, static_cast<double>(r.textureBytes) / (1024.0 * 1024.0));
    std::fflush(stdout);
}

testkit::HarnessOptions harnessOptions() {
    return {.resources = {}, .seed = 1, .drawing = true, .mixing = true};
}

}  // namespace

int main(int argc, char** argv) {
    int every = 4;
    int rounds = 0;
    int opens = 3;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: bench [--every N] [--opens N] [--rounds N] [SCENE...]\n";
            return 0;
        }
        if ((arg == "--every" || arg == "--opens" || arg == "--rounds") && i + 1 < argc) {
            const auto number = countFrom(argv[++i]);
            if (!number) {
                std::cout << "error: " << arg << " needs a whole number from 1\n";
                return 2;
            }
            (arg == "--every" ? every : arg == "--opens" ? opens : rounds) = *number;
            continue;
        }
        if (!testkit::findPlayer(arg)) {
            std::cout << "error: no test player for \"" << arg << "\"\n";
            return 2;
        }
        scenes.push_back(arg);
    }
    if (scenes.empty()) scenes = testkit::playerNames();

    // The mixer needs a device; without a sound card SDL's dummy one takes the mix.
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);

    bool allFinished = true;
    try {
        if (rounds == 0) {
            // Each screen in a game of its own, so that every one opens cold.
            for (const std::string& scene : scenes) {
                // The opening is timed over several cold starts, as one can be slowed by others.
                std::vector<double> openMs;
                std::vector<double> decodeMs;
                for (int i = 1; i < opens; ++i) {
                    testkit::Harness harness(harnessOptions());
                    const Opening opening = openOnce(harness, scene);
                    openMs.push_back(opening.openMs);
                    decodeMs.push_back(opening.decodeMs);
                }
                testkit::Harness harness(harnessOptions());
                bool finished = false;
                std::vector<Row> rows = measure(harness, scene, every, finished);
                openMs.push_back(rows.front().openMs);
                decodeMs.push_back(rows.front().decodeMs);
                rows.front().openMs = percentile(openMs, 0.5);
                rows.front().decodeMs = percentile(decodeMs, 0.5);
                for (const Row& row : rows) print(row);
                allFinished = allFinished && finished;
            }
        } else {
            testkit::Harness harness(harnessOptions());
            double firstResident = 0;
            for (int round = 1; round <= rounds; ++round) {
                for (const std::string& scene : scenes) {
                    bool finished = false;
                    for (const Row& row : measure(harness, scene, every, finished)) print(row);
                    allFinished = allFinished && finished;
                }
                const double resident = residentMb();
                if (round == 1) firstResident = resident;
                std::fprintf(stderr, "bench: round %d: resident %.1f MB (%+.1f %% of the first round)\n",
                             round, resident, firstResident > 0 ? (resident / firstResident - 1) * 100 : 0.0);
            }
        }
    } catch (const std::exception& e) {
        // No resources, no graphics context: nothing can be measured.
        std::cout << "error: " << e.what() << '\n' << std::flush;
        return 1;
    }
    return allFinished ? 0 : 1;
}
