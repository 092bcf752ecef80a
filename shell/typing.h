#pragma once
// Typed text: a label whose letters start transparent and are revealed one a tick. The story
// select and the story intro both type this way.

#include <cstddef>

#include "engine/widgets.h"

namespace game {

/// The time between two letters.
inline constexpr engine::Seconds typingTick{0.06};

/// Reveals the letter at `index` in `colour` and moves on (spaces take a tick but show nothing).
/// Returns false, with `index` back at 0, once the text is all shown.
inline bool typeNextLetter(engine::Label& label, std::size_t& index, engine::Color3B colour) {
    if (index >= label.length()) {
        index = 0;
        return false;
    }
    if (engine::Sprite* letter = label.letter(index)) {
        letter->setColor(colour);
        letter->setOpacity(255);
    }
    ++index;
    return true;
}

}  // namespace game
