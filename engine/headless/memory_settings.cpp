/*
 * Reads typed settings from a map; an absent key or a value of another type gives the caller's
 * fallback.
 */
#include "engine/headless/memory_settings.h"

namespace engine {

bool MemorySettings::getBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // An int 1 is not converted to true.
    const bool* value = std::get_if<bool>(&it->second);
    return value != nullptr ? *value : fallback;
}

int MemorySettings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : fallback;
}

}  // namespace engine
