#pragma once
// Typed text: a label whose letters start transparent and are revealed one a tick. The story
// select and the story intro both type this way.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/director.h"
#include "engine/widgets.h"

namespace game {

/// The time between two letters.
inline constexpr engine::Seconds typingTick{0.06};

/// The box the typed text is laid out in, centred where it stands.
inline constexpr engine::Size typedBox{750, 150};

/// The distance between two lines of typed text. The font's own spacing is 38 at this size, and
/// a story told in four lines would put its last line below the bottom of the screen: the story's
/// box reaches 9 units under it. At 34 four lines end above the edge, descenders and all.
inline constexpr float typedLineHeight = 34;

/// Adds a typed label to `screen` at `centre`: `text` in bold "arlrdbd.ttf" at 30, left-aligned in
/// `typedBox`, black and transparent until typed. The box starts where it would, but ends as far
/// inside the window's right edge as it starts inside the left one: at 750 the last word of a
/// line would otherwise be cut off by the edge of the screen.
inline engine::Label* addTypedLabel(engine::Node& screen, std::string_view text, engine::Vec2 centre,
                                    int order) {
    const float left = centre.x - typedBox.width / 2;
    const float screenWidth = engine::Director::get().windowSize().width;
    const float width = std::clamp(screenWidth - 2 * left, 1.0f, typedBox.width);
    auto* label = screen.addChild(
        engine::make<engine::Label>(text, "arlrdbd.ttf", 30, engine::Size{width, typedBox.height}), order);
    label->setAlignment(engine::Label::Align::Left);
    label->setColor({0, 0, 0});
    label->setOpacity(0);
    label->setBold(true);
    label->setLineHeight(typedLineHeight);
    label->setPosition({left + width / 2, centre.y});
    return label;
}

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
