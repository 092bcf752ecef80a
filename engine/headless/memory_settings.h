#pragma once
// Stored settings that live only as long as the object, for tests and tools.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services.h"

namespace engine {

class MemorySettings final : public Settings {
public:
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const override;
    void setBool(std::string_view key, bool value) override { values_[std::string(key)] = value; }
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const override;
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    /// Forgets every value, as on a first start.
    void clear() { values_.clear(); }

private:
    std::map<std::string, std::variant<bool, int>, std::less<>> values_;
};

}  // namespace engine
