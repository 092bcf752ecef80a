/*
 * Turns the program's arguments into options and builds the help text. Parsing walks the list
 * once, with an index that valueOf moves on when a value stands in its own argument. The first
 * problem ends it with an empty result and a message in error. Scene and level are checked against
 * each other after the walk, so their order does not matter.
 */
#include "desktop/command_line.h"

#include <charconv>

namespace desktop {
namespace {

// The value of `--name VALUE` or `--name=VALUE`, advancing past it.
std::optional<std::string_view> valueOf(std::string_view name, const std::vector<std::string_view>& arguments,
                                        std::size_t& at, std::string& error) {
    const std::string_view argument = arguments[at];
    // The caller has already matched the name, so one character decides: "--level=3" gives "3",
    // and "--level=" gives an empty value that the caller must refuse.
    if (argument.size() > name.size() && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    // A following option is not taken as the value: "--scene --level 2" fails at --scene.
    if (at + 1 >= arguments.size() || arguments[at + 1].starts_with("--")) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
    }
    // Moves the caller's index onto the value, so the loop does not read it as an option.
    return arguments[++at];
}

// Looking for '=' right after the name keeps longer words out: "--levels" does not match
// "--level".
bool isOption(std::string_view argument, std::string_view name) {
    return argument == name ||
           (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string_view>& arguments, std::string& error) {
    Options options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--help" || argument == "-h") {
            // The walk goes on, so a bad argument after --help still gives an error.
            options.help = true;
        } else if (isOption(argument, "--scene")) {
            const auto value = valueOf("--scene", arguments, at, error);
            if (!value) return std::nullopt;
            if (value->empty()) {
                error = "--scene needs a scene name";
                return std::nullopt;
            }
            options.scene = std::string(*value);
        } else if (isOption(argument, "--level")) {
            const auto value = valueOf("--level", arguments, at, error);
            if (!value) return std::nullopt;
            int level = 0;
            const auto [end, problem] = std::from_chars(value->data(), value->data() + value->size(), level);
            // The number must use up the whole text: "3x" stops at the x and is refused, as are
            // "0", "-2" and values too large for an int.
            if (problem != std::errc{} || end != value->data() + value->size() || level <= 0) {
                error = "--level needs a level number, not '" + std::string(*value) + "'";
                return std::nullopt;
            }
            options.level = level;
        } else {
            error = "unknown option '" + std::string(argument) + "' (--help lists the options)";
            return std::nullopt;
        }
    }
    if (!options.scene.empty() && options.level != 0) {
        error = "give either --scene or --level, not both";
        return std::nullopt;
    }
    return options;
}

std::string helpText(const std::vector<std::string_view>& sceneNames) {
    std::string text =
        "usage: brackenwold [--scene NAME | --level N]\n"
        "  --scene NAME  open a screen by its class name\n"
        "  --level N     open the surgery of level N\n"
        "  --help        show this text\n"
        "Escape is the back key; the left mouse button is the finger.\n";
    if (sceneNames.empty()) {
        text += "The scene table holds no screens yet.\n";
    } else {
        text += "Screens:\n";
        for (const std::string_view name : sceneNames) text += "  " + std::string(name) + "\n";
    }
    return text;
}

}  // namespace desktop
