// The house rules, checked on every source of the game: includes point down the layers desktop,
// app, shell, scenes/common, scenes/<level>, bridge, engine. The scenes use the shell, and both
// use the globals, the banner keeper and the scene table of app/ (screens open one another by
// name through the table, never by including one another). Only the scene table knows the
// treatments, and treatments never include each other. The engine's core reaches the machine
// only through its services: SDL and GL are for its back ends and the desktop program, JNI for
// the bridge.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where a file sits among the layers, from the top.
struct Layer {
    int rank = -1;      // -1: not a layer of the game (tests, tools)
    std::string level;  // the folder of a treatment
    bool backEnd = false;
};

Layer layerOf(std::string_view path) {
    const auto under = [&](std::string_view folder) { return path.starts_with(folder); };
    if (under("desktop/")) return {0, {}, false};
    if (under("app/")) return {1, {}, false};
    if (under("shell/")) return {2, {}, false};
    if (under("scenes/common/")) return {3, {}, false};
    if (under("scenes/")) {
        const std::string_view rest = path.substr(7);
        return {4, std::string(rest.substr(0, rest.find('/'))), false};
    }
    if (under("bridge/")) return {5, {}, false};
    if (under("engine/sdl/") || under("engine/headless/")) return {6, {}, true};
    if (under("engine/")) return {6, {}, false};
    return {};
}

// What is wrong with `from` including "included" (a path from the project's root), if anything.
std::optional<std::string> brokenRule(std::string_view from, std::string_view included) {
    const Layer a = layerOf(from);
    const Layer b = layerOf(included);
    if (b.rank < 0) return "the game includes nothing from tests or tools";
    if (b.rank == 4 && a.level != b.level) {
        if (from == "app/scene_table.cpp") return std::nullopt;
        if (a.rank == 4) return "treatments never include each other";
        return "only the scene table knows the treatments";
    }
    if (b.backEnd && !a.backEnd && a.rank != 0) return "only the desktop program sees the engine's back ends";
    if (a.rank == 6 && !a.backEnd && b.backEnd)
        return "the engine's core sees its back ends only through its services";
    if (a.backEnd && b.backEnd && from.starts_with("engine/sdl/") && included.starts_with("engine/headless/"))
        return "the real back ends do not lean on the windowless ones";
    if (b.rank >= a.rank) return std::nullopt;
    // Upwards only by the named exceptions.
    const bool screen = a.rank == 2 || a.rank == 3 || a.rank == 4;
    if ((a.rank == 3 || a.rank == 4) && (b.rank == 2 || b.rank == 3)) return std::nullopt;
    if (screen &&
        (included == "app/globals.h" || included == "app/application.h" || included == "app/scene_table.h"))
        return std::nullopt;
    return "includes point down the layers";
}

// What is wrong with `from` including <header>, if anything.
std::optional<std::string> brokenSystemRule(std::string_view from, std::string_view header) {
    if (header.find('.') == std::string_view::npos) return std::nullopt;  // the standard library
    const Layer a = layerOf(from);
    if (a.backEnd) return std::nullopt;
    if (a.rank == 6 && (header.starts_with("nlohmann/") || header == "pugixml.hpp")) return std::nullopt;
    if (a.rank == 5 && header == "jni.h") return std::nullopt;
    if (a.rank == 0 && header.starts_with("SDL")) return std::nullopt;
    return "only the engine's back ends see the machine (SDL, GL), and only the bridge sees JNI";
}

struct Include {
    std::string from;
    std::string header;
    bool system = false;
    int line = 0;
};

std::vector<Include> includesOfTheGame() {
    const fs::path root = BRACKENWOLD_SOURCE;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const char* folder : {"desktop", "app", "shell", "scenes", "bridge", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string text; std::getline(in, text);) {
                ++number;
                std::smatch m;
                if (std::regex_search(text, m, include)) found.push_back({from, m[2], m[1] == "<", number});
            }
        }
    }
    return found;
}

TEST(HouseRules, EveryIncludeOfTheGameKeepsThem) {
    const std::vector<Include> includes = includesOfTheGame();
    ASSERT_GT(includes.size(), 500u) << "the sources were not found under " << BRACKENWOLD_SOURCE;
    for (const Include& i : includes) {
        const auto broken = i.system ? brokenSystemRule(i.from, i.header) : brokenRule(i.from, i.header);
        EXPECT_FALSE(broken) << i.from << ":" << i.line << " includes " << (i.system ? "<" : "\"") << i.header
                             << (i.system ? ">" : "\"") << ": " << broken.value_or("");
    }
}

TEST(HouseRules, TheCheckTellsAllowedIncludesFromBrokenOnes) {
    struct Case {
        const char* from;
        const char* included;
        bool allowed;
    };
    for (const Case& c : std::array{
             Case{"desktop/main.cpp", "engine/sdl/sdl_window.h", true},
             Case{"app/application.cpp", "bridge/promolance.h", true},
             Case{"app/scene_table.cpp", "scenes/hand/hand_surgery.h", true},
             Case{"shell/splash.cpp", "app/globals.h", true},
             Case{"shell/splash.cpp", "app/scene_table.h", true},
             Case{"scenes/hand/plasters.cpp", "scenes/common/tool_drag.h", true},
             Case{"scenes/common/level_exit.cpp", "shell/exit_popup.h", true},
             Case{"scenes/flu/flue_vew.cpp", "app/application.h", true},
             Case{"bridge/promolance.h", "engine/node.h", true},
             Case{"engine/sdl/ttf_fonts.cpp", "engine/services.h", true},
             Case{"engine/headless/quiet_audio.h", "engine/sdl/sound_book.h", true},
             Case{"bridge/reward_callbacks.cpp", "app/globals.h", false},
             Case{"engine/label.cpp", "engine/sdl/ttf_fonts.h", false},
             Case{"engine/sdl/mixer_audio.cpp", "engine/headless/quiet_audio.h", false},
             Case{"engine/director.cpp", "app/globals.h", false},
             Case{"scenes/hand/hand_surgery.cpp", "scenes/flu/flue_vew.h", false},
             Case{"scenes/common/bursts.cpp", "scenes/hand/hand_surgery.h", false},
             Case{"shell/level_end_screen.cpp", "scenes/shoulder/shoulder_surgery.h", false},
             Case{"shell/title.cpp", "app/application.cpp", false},
             Case{"app/application.cpp", "desktop/desktop_loop.h", false},
             Case{"scenes/flu/blood_test.cpp", "engine/sdl/mixer_audio.h", false},
             Case{"shell/splash.cpp", "tests/kit/harness.h", false},
         }) {
        EXPECT_EQ(!brokenRule(c.from, c.included).has_value(), c.allowed) << c.from << " -> " << c.included;
    }
    EXPECT_FALSE(brokenSystemRule("scenes/hand/plasters.cpp", "vector"));
    EXPECT_FALSE(brokenSystemRule("bridge/jni_side.h", "jni.h"));
    EXPECT_FALSE(brokenSystemRule("engine/sdl/picture.cpp", "SDL_image.h"));
    EXPECT_TRUE(brokenSystemRule("engine/label.cpp", "SDL_ttf.h"));
    EXPECT_TRUE(brokenSystemRule("shell/title.cpp", "SDL.h"));
    EXPECT_TRUE(brokenSystemRule("app/application.cpp", "jni.h"));
}

}  // namespace
