// bench: how fast each treatment opens and runs, and what it holds.
//
//     build/release/bench [--every N] [--rounds N] [SCENE]
//
// Plays each screen that has a test player (or only SCENE) from a cold start to its end, through
// the real renderer (offscreen) and the real mixer (SDL's dummy device when there is no other),
// and prints a tab-separated table with a header line:
//     scene         the screen's class name
//     open_ms       creation to the first frame handed to the renderer, texture cache cold
//     decode_ms     decoding the pictures the first frame uses, once each on one core: the floor
//     frame_p50_ms  the median of the game's and the engine's work for a frame (a logic step and
//     frame_p99_ms  its draw list), without the driver's drawing; and the 99th percentile
//     draws_max     the most draw calls in one drawn frame
//     texture_mb    the most texture memory the screen held at once
// Only every Nth frame (default 4) is drawn, as drawing offscreen costs far more than on a device.
// Lines on the error stream compare the first and last tenth of each play, by the median frame
// and the median number of draw commands (pictures, particles, shapes) the frame put out, and
// name the slowest frame, so that a level that slows down as it goes shows, and whether it does
// more work for each thing drawn or only draws more things; and so that a first use that costs a
// frame shows.
// With --rounds N each screen is played N times over in the one process, a row for each round,
// and the process's resident memory after each round goes to the error stream, so that memory
// that grows from round to round shows.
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
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/picture.h"
#include "tests/kit/harness.h"
#include "tests/kit/player.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The value below which `share` of the sorted values lie.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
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
    double frameP50 = 0;
    double frameP99 = 0;
    int drawsMax = 0;
    double textureMb = 0;
    bool finished = false;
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

Row measure(const std::string& scene, int every) {
    Row row;
    row.scene = scene;
    testkit::Harness harness({.resources = {}, .seed = 1, .drawing = true, .mixing = true});
    engine::Director& director = harness.director();

    const auto start = Clock::now();
    harness.open(scene);
    director.drawFrame();
    row.openMs = millis(Clock::now() - start);
    row.decodeMs = decodeMillis(director.files(), director.textures().liveNames());

    std::vector<double> frames;
    std::vector<double> commands;  // draw commands in each frame's list
    // The renderer's own count takes in whole pages and text; the cache's is the floor without it.
    const auto heldBytes = [&] {
        return std::max(director.renderer().textureBytes(), director.textures().liveBytes());
    };
    std::size_t textureBytes = heldBytes();
    harness.onStep([&](std::chrono::nanoseconds stepTime) {
        const auto built = Clock::now();
        const engine::DrawList& list = director.buildFrame();
        frames.push_back(millis(stepTime + (Clock::now() - built)));
        commands.push_back(static_cast<double>(list.commands().size()));
        if (frames.size() % static_cast<std::size_t>(every) == 0) {
            director.renderer().render(list);
            row.drawsMax = std::max(row.drawsMax, director.renderer().drawCalls());
        }
        textureBytes = std::max(textureBytes, heldBytes());
    });
    const auto player = testkit::findPlayer(scene);
    const testkit::Outcome outcome = testkit::Autoplay(harness, *player).toEnd();
    harness.onStep({});
    row.finished = outcome.clean();
    if (!row.finished)
        std::cerr << "bench: " << scene << " did not play through: " << outcome.summary() << '\n';

    row.frameP50 = percentile(frames, 0.50);
    row.frameP99 = percentile(frames, 0.99);
    row.textureMb = static_cast<double>(textureBytes) / (1024.0 * 1024.0);
    if (frames.size() >= 20) {
        const auto tenth = static_cast<std::ptrdiff_t>(frames.size() / 10);
        const auto medianOf = [tenth](const std::vector<double>& all, bool atStart) {
            const auto from = atStart ? all.begin() : all.end() - tenth;
            return percentile(std::vector<double>(from, from + tenth), 0.5);
        };
        const auto slowest = std::max_element(frames.begin(), frames.end());
        std::fprintf(stderr,
                     "bench: %s: %zu frames; median %.3f ms and %.0f draw commands in the first tenth, "
                     "%.3f ms and %.0f in the last; slowest %.2f ms at frame %td\n",
                     scene.c_str(), frames.size(), medianOf(frames, true), medianOf(commands, true),
                     medianOf(frames, false), medianOf(commands, false), *slowest, slowest - frames.begin());
    }
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    int every = 4;
    int rounds = 1;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: bench [--every N] [--rounds N] [SCENE]\n";
            return 0;
        }
        if ((arg == "--every" || arg == "--rounds") && i + 1 < argc) {
            const auto number = countFrom(argv[++i]);
            if (!number) {
                std::cout << "error: " << arg << " needs a whole number from 1\n";
                return 2;
            }
            (arg == "--every" ? every : rounds) = *number;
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
    bool headed = false;
    for (const std::string& scene : scenes) {
        double firstResident = 0;
        for (int round = 1; round <= rounds; ++round) {
            Row r;
            try {
                r = measure(scene, every);
            } catch (const std::exception& e) {
                // No resources, no graphics context: nothing can be measured.
                std::cout << "error: " << e.what() << '\n' << std::flush;
                return 1;
            }
            if (!headed) {
                std::cout << "scene\topen_ms\tdecode_ms\tframe_p50_ms\tframe_p99_ms\tdraws_max\ttexture_mb\n";
                headed = true;
            }
            allFinished = allFinished && r.finished;
            std::printf("%s\t%.1f\t%.1f\t%.3f\t%.3f\t%d\t%.1f\n", r.scene.c_str(), r.openMs, r.decodeMs,
                        r.frameP50, r.frameP99, r.drawsMax, r.textureMb);
            std::fflush(stdout);
            if (rounds > 1) {
                const double resident = residentMb();
                if (round == 1) firstResident = resident;
                std::fprintf(stderr, "bench: %s: round %d: resident %.1f MB (%+.1f %% of the first round)\n",
                             scene.c_str(), round, resident,
                             firstResident > 0 ? (resident / firstResident - 1) * 100 : 0.0);
            }
        }
    }
    return allFinished ? 0 : 1;
}
