// The desktop program: the game in a portrait window, with the mouse as the finger and Escape
// as the back key. `--scene` and `--level` open a screen straight away.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/globals.h"
#include "app/scene_table.h"
#include "desktop/command_line.h"
#include "desktop/desktop_loop.h"
#include "engine/director.h"
#include "engine/sdl/file_settings.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/ttf_fonts.h"

namespace {

constexpr int badUsage = 2;
constexpr int cannotRun = 1;

int complain(std::string_view message, int status) {
    std::cerr << "brackenwold: " << message << '\n';
    return status;
}

// The baked resources sit beside the program, wherever it is started from.
std::string resourcesFolder() {
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return (folder / "Resources").string();
}

// The screen the command line asks for: how to make it, and the level it stands for.
struct Opening {
    std::function<std::unique_ptr<engine::Scene>()> create;
    int level = 0;
};

std::optional<Opening> chosenOpening(const desktop::Options& options, std::string& error) {
    if (!options.scene.empty()) {
        const game::SceneEntry* entry = game::findScene(options.scene);
        if (!entry) {
            error = "no screen called '" + options.scene + "' (--help lists them)";
            return std::nullopt;
        }
        return Opening{entry->create, entry->level};
    }
    if (options.level != 0) {
        // Levels 1 to 9 always open something: a level the game does not have yet leads back to
        // the story select, as it does in play. The scene is made once the game runs.
        if (options.level >= 1 && options.level <= 9) {
            const int level = options.level;
            return Opening{[level] { return game::surgeryScene(level); }, level};
        }
        error = "no surgery for level " + std::to_string(options.level);
        return std::nullopt;
    }
    return Opening{};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = desktop::parseCommandLine(arguments, error);
    if (!options) return complain(error, badUsage);
    std::vector<std::string_view> names;
    for (const game::SceneEntry& entry : game::allScenes()) names.push_back(entry.name);
    if (options->help) {
        std::cout << desktop::helpText(names);
        return 0;
    }
    const auto opening = chosenOpening(*options, error);
    if (!opening) return complain(error, badUsage);
    if (names.empty()) std::cerr << "brackenwold: the scene table holds no screens yet\n";

    const std::string folder = resourcesFolder();
    if (!std::filesystem::is_directory(folder)) {
        return complain("no resources folder at " + folder + " (the build bakes it)", cannotRun);
    }

    const game::ContextRequest request = game::Application::contextRequest();
    const engine::ContextBits bits{request.red,   request.green,   request.blue,         request.alpha,
                                   request.depth, request.stencil, request.multisampling};
    const auto window = engine::SdlWindow::open(game::Application::viewName, bits, &error);
    if (!window) return complain(error, cannotRun);
    engine::GlRenderer renderer(window->drawableSize());
    if (!renderer.ready())
        return complain("the graphics context cannot draw (its shaders failed)", cannotRun);

    engine::FolderFiles files(folder);
    const auto audio = engine::MixerAudio::open(files);
    engine::FileSettings settings = engine::FileSettings::inPreferences();
    engine::TtfFonts fonts;
    engine::Platform platform;
    platform.files = &files;
    platform.renderer = &renderer;
    platform.audio = audio.get();
    platform.settings = &settings;
    platform.fonts = &fonts;
    platform.frameSize = window->size();
    engine::Director director(platform);

    game::Application application;
    desktop::AppHooks hooks;
    hooks.start = [&application, &opening](engine::Director& d) {
        application.start(d);
        if (opening->create) {
            if (opening->level > 0) game::LEVELNO = opening->level;
            if (auto scene = opening->create(); !scene) {
                std::cerr << "brackenwold: the chosen screen could not be made\n";
            } else if (d.runningScene()) {
                d.replaceScene(std::move(scene));  // the start-up's own first scene gives way after one step
            } else {
                d.runWithScene(std::move(scene));
            }
        }
        if (!d.runningScene()) d.runWithScene(engine::make<engine::Scene>("Empty"));
    };
    hooks.background = [&application](engine::Director& d) { application.enterBackground(d); };
    hooks.foreground = [&application](engine::Director& d) { application.enterForeground(d); };
    desktop::DesktopLoop(*window, renderer, director).run(hooks);
    return 0;
}
