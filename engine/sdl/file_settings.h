#pragma once
// Stored settings in one JSON file in the player's preferences folder. Every change is written
// at once and atomically (a temporary file, synced, then renamed over the old one), so that the
// game being killed at any moment loses no value it had stored before.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services.h"

namespace engine {

class FileSettings final : public Settings {
public:
    /// Settings kept in `folder` (made when missing). A damaged file is renamed aside and the
    /// defaults apply; a folder that cannot be written, or a file there that cannot be read,
    /// gives one warning, and values then live in memory only (an unreadable file is never
    /// written over). Values of kinds the game does not use are kept in the file as they were.
    explicit FileSettings(std::string folder);
    /// Settings in the player's preferences folder for this game.
    static FileSettings inPreferences();

    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const override;
    void setBool(std::string_view key, bool value) override;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const override;
    void setInt(std::string_view key, int value) override;

    /// The file the values are kept in.
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    using Value = std::variant<bool, int>;
    void load();
    void set(std::string_view key, Value value);
    bool write() const;

    std::string folder_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> others_;  // other kinds of value, as JSON text
    bool unreadable_ = false;  // the file is there but could not be read: it is left alone
    bool warned_ = false;
};

}  // namespace engine
