#pragma once
// The desktop program's command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What the player asked for on the command line.
struct Options {
    bool help = false;
    std::string scene;  ///< a screen by class name, or empty
    int level = 0;      ///< a surgery by number, or 0
};

/// The options in `arguments` (without the program's name), or nothing with a one-line `error`.
[[nodiscard]] std::optional<Options> parseCommandLine(const std::vector<std::string_view>& arguments,
                                                      std::string& error);

/// The text of `--help`, listing the screens that `--scene` can open.
[[nodiscard]] std::string helpText(const std::vector<std::string_view>& sceneNames);

}  // namespace desktop
