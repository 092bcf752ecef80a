/*
 * Keeps flags and whole numbers in memory and mirrors them to a JSON file on POSIX calls.
 * Construction loads the file once; after that the getters answer from the map alone, and a setter
 * that changes something writes the complete set again. Helpers report failure through their
 * result and leave the cause in errno, which the loader uses to tell a first start from an
 * unreadable file and the setter puts in its warning. No failure reaches the caller of a setter.
 */
#include "engine/sdl/file_settings.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "settings.json";

// Writes all of `text` to a new file at `path` and makes sure it is on the disk.
bool writeSynced(const std::string& path, const std::string& text) {
    // Truncation matters because a killed run may have left a longer temporary file under this
    // name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text: if 4096 of 5000 bytes go out, the next round
        // starts at byte 4096 with 904 left.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even when the sync failed.
    return ::close(fd) == 0 && synced;
}

// The rename itself lives in the folder's entry list, which needs its own sync.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The whole of the file at `path`, or nothing with errno telling why.
std::optional<std::string> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    std::array<char, 4096> block{};
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Closing may change errno, and load() decides by it whether the file is merely
            // absent.
            const int why = errno;
            ::close(fd);
            errno = why;
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(block.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// A free name beside `path` for keeping a damaged file.
std::string asideName(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code error;
    // With .damaged and .damaged-2 both present, the result is .damaged-3. A failed existence
    // check counts as a free name.
    for (int n = 2; fs::exists(name, error) && n < 1000; ++n) name = path + ".damaged-" + std::to_string(n);
    return name;
}

}  // namespace

FileSettings::FileSettings(std::string folder) : folder_(std::move(folder)) {
    // An empty folder leaves the path empty, which turns off loading and makes each write fail, so
    // values stay in memory.
    if (!folder_.empty()) path_ = (fs::path(folder_) / fileName).string();
    load();
}

FileSettings FileSettings::inPreferences() {
    char* folder = SDL_GetPrefPath("Brackenwold", "Brackenwold");
    std::string path = folder != nullptr ? folder : "";
    SDL_free(folder);
    return FileSettings(std::move(path));
}

void FileSettings::load() {
    if (path_.empty()) return;
    const auto text = readWhole(path_);
    if (!text) {
        // No file, or no folder, is a first start; a file that is there but cannot be read is
        // the player's stored game, and is left as it is.
        if (errno == ENOENT || errno == ENOTDIR) return;
        unreadable_ = true;
        warned_ = true;
        std::cerr << "warning: cannot read stored settings " << path_ << " (" << std::strerror(errno)
                  << "); the game goes on with the defaults, and leaves the file as it is\n";
        return;
    }
    // With exceptions off, bad text, an empty file included, comes back as a discarded value.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        const std::string aside = asideName(path_);
        std::error_code error;
        fs::rename(path_, aside, error);
        std::cerr << "warning: stored settings " << path_ << " were damaged; kept as " << aside
                  << ", starting from the defaults\n";
        return;
    }
    // Values of another kind than ours are not read, but kept for the next write as they were.
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_unsigned() && value.get<unsigned long long>() <= INT_MAX) {
            // 2147483647 still fits and is taken as an int; 2147483648 falls through and is kept
            // as text.
            values_[key] = static_cast<int>(value.get<unsigned long long>());
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX) {
            // Unsigned values are shut out of this branch because a huge one, such as
            // 18446744073709551615, would turn into -1 as a long long and pass the range test.
            values_[key] = static_cast<int>(value.get<long long>());
        } else {
            others_[key] = value.dump();
        }
    }
}

bool FileSettings::getBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key stored as the other kind gives the fallback: an int 1 does not read as true.
    const bool* value = std::get_if<bool>(&it->second);
    return value != nullptr ? *value : fallback;
}

int FileSettings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : fallback;
}

void FileSettings::setBool(std::string_view key, bool value) { set(key, value); }

void FileSettings::setInt(std::string_view key, int value) { set(key, value); }

void FileSettings::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Variants compare by kind first, so true replaces a stored 1.
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (auto other = others_.find(key); other != others_.end()) others_.erase(other);
    if (unreadable_) return;
    // The write comes before the warned_ test so that later changes are still tried after a
    // warning; one that succeeds also stores values whose own write failed.
    if (!write() && !warned_) {
        warned_ = true;
        std::cerr << "warning: cannot store settings in "
                  << (folder_.empty() ? "a preferences folder" : folder_) << " (" << std::strerror(errno)
                  << "); they last until the game ends\n";
    }
}

bool FileSettings::write() const {
    if (path_.empty()) {
        errno = ENOENT;
        return false;
    }
    std::error_code error;
    // The error is not looked at here, since a missing folder makes the open of the temporary file
    // fail.
    fs::create_directories(folder_, error);
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, text] : others_) json[key] = nlohmann::json::parse(text, nullptr, false);
    for (const auto& entry : values_) {
        std::visit([&json, &entry](auto v) { json[entry.first] = v; }, entry.second);
    }
    const std::string temporary = path_ + ".tmp";
    // The replace handler swaps invalid UTF-8 for a substitute character where the default would
    // throw.
    if (!writeSynced(temporary, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) {
        const int why = errno;
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace engine
