#pragma once
// The hand surgery's own set-up word, beside the common build kit: the numbered picture series.

#include <string>

#include "scenes/common/build_kit.h"

namespace game::hand {

/// A picture name of a numbered series: `format` with its "%d" replaced by `k`.
std::string numbered(const char* format, int k);

}  // namespace game::hand
