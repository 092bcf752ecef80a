/*
 * Formats one integer into a picture name of at most 95 characters.
 */
#include "scenes/hand/build_kit.h"

#include <cstdio>

namespace game::hand {

std::string numbered(const char* format, int k) {
    char name[96];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

}  // namespace game::hand
