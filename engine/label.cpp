// Text labels: one sprite a letter, laid out in a font from the platform's fonts.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/director.h"
#include "engine/paint.h"
#include "engine/services.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// Code points of UTF-8 text; a broken sequence reads as one replacement character.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    // The lead byte gives the number of continuation bytes and the top bits; each continuation
    // byte adds six more. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = -1;
        char32_t cp = 0;
        if (lead < 0x80) {
            extra = 0;
            cp = lead;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            extra = 1;
            cp = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            cp = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
            cp = lead & 0x07u;
        }
        // A stray continuation byte or a lead of F8 and above leaves `extra` at -1, which must be
        // ruled out before the cast. The bound keeps a sequence cut off at the end of the text
        // from being read past it.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0u) == 0x80u;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips only one byte, so a good character after a broken lead survives: C3 41 reads
            // as U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\r'; }

// Glyph pictures are shared by every label in the same font, size and weight.
std::shared_ptr<Texture> glyphTexture(const Font& font, const std::string& fontKey, char32_t cp) {
    // Weak pointers, so the cache itself keeps no picture alive. An expired entry is drawn again
    // and overwritten under the same name.
    static std::map<std::string, std::weak_ptr<Texture>> glyphs;
    const std::string name = "glyph " + fontKey + " U+" + std::to_string(static_cast<std::uint32_t>(cp));
    if (auto it = glyphs.find(name); it != glyphs.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    std::optional<Image> image = font.draw(cp);
    // The font has no picture for this character; layout then leaves its letter null.
    if (!image) return nullptr;
    auto texture = Director::get().renderer().makeTexture(name, std::move(*image));
    glyphs[name] = texture;
    return texture;
}

}  // namespace

// A letter draws its own glyph with its own colour and opacity, whatever the label's.
class Label::Letter : public Sprite {
public:
    std::shared_ptr<Texture> glyph;
    Color3B pushedColor;  // what the label last gave it, to tell whether the game has set its own
    std::uint8_t pushedOpacity = 255;

    void draw(DrawList& list, const Affine& world, float parentOpacity) override {
        (void)parentOpacity;
        // Spare letters in the pool have no glyph and draw nothing.
        if (!glyph || opacity() == 0) return;
        paint::addCroppedQuad(list, glyph.get(), world, contentSize(), {0, 0}, {1, 1},
                              paint::premultiplied(color(), static_cast<float>(opacity()) / 255.0f),
                              globalZOrder());
    }
};

Label::Label(std::string_view text, std::string_view font, float pointSize, Size box)
    : text_(text), font_(font), pointSize_(pointSize), box_(box) {
    setAnchor({0.5f, 0.5f});
    layout();
    // Without a director, layout cannot look up a font at all, so such a label is just not loaded
    // and nothing is reported.
    if (!loaded_ && Director::exists()) reportBadFile(font_, "missing or damaged font");
}

void Label::setText(std::string_view text) {
    // The early return also matters for looks: a layout gives every letter the label's colour
    // again, so setting the same text keeps colours the game gave to single letters.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    layout();
}

void Label::setLineHeight(float height) {
    if (height == lineHeight_) return;
    lineHeight_ = height;
    layout();
}

void Label::setAlignment(Align a) {
    if (a == align_) return;
    align_ = a;
    layout();
}

bool Label::loaded() const { return loaded_; }

// Counts characters, with spaces and line breaks, not visible letters: "a\nb" has 3.
std::size_t Label::length() const { return letters_.size(); }

// Null for an index past the end, a blank, a character without a glyph, or when no font is loaded.
// The label keeps ownership, and the next layout may reuse the same letter for another character.
Sprite* Label::letter(std::size_t i) {
    if (i >= letters_.size()) return nullptr;
    syncLetters();
    return letters_[i];
}

void Label::syncLetters() {
    const Color3B tint = color();
    const std::uint8_t alpha = opacity();
    for (Letter* letter : pool_) {
        // A letter still wearing the last pushed colour follows the label; any other keeps its
        // own. With white pushed, a letter set to red stays red when the label turns blue. One
        // whose colour happens to equal the pushed one follows again. Opacity is judged
        // separately.
        if (letter->color() == letter->pushedColor) letter->setColor(tint);
        if (letter->opacity() == letter->pushedOpacity) letter->setOpacity(alpha);
        letter->pushedColor = tint;
        letter->pushedOpacity = alpha;
    }
}

void Label::draw(DrawList& list, const Affine& world, float parentOpacity) {
    // The label has no picture of its own; its letters are its children.
    (void)list;
    (void)world;
    (void)parentOpacity;
    // Node::visit calls draw before it visits children at z 0 and above, so those show a change of
    // the label's colour in the same frame.
    syncLetters();
}

// Rebuilds everything from the text: finds the font, measures characters, breaks lines, sets the
// content size, then places letters from the pool.
void Label::layout() {
    const std::vector<char32_t> chars = decodeUtf8(text_);
    letters_.assign(chars.size(), nullptr);
    // Letters are never removed, only hidden, so a shorter text leaves spares for a later longer
    // one.
    for (Letter* letter : pool_) {
        letter->setVisible(false);
        letter->glyph.reset();
    }

    const Font* font = nullptr;
    std::string fontKey;
    if (Director::exists() && Director::get().fonts() != nullptr) {
        if (auto path = Director::get().files().find(font_)) {
            // The rounded size goes into the key as well, so 11.6 and 12 points share glyph
            // pictures. Anything that rounds below 1 becomes 1.
            const int size = std::max(1, static_cast<int>(std::lround(pointSize_)));
            font = Director::get().fonts()->open(*path, size, bold_);
            fontKey = font_ + ' ' + std::to_string(size) + (bold_ ? " bold" : "");
        }
    }
    loaded_ = font != nullptr;
    if (font == nullptr) {
        setContentSize(box_);
        return;
    }

    // Pen positions of each character on its line, with kerning.
    std::vector<float> penX(chars.size(), 0);
    // Distance from each character's pen position to the next. Kerning is folded into the left one
    // of a pair: an advance of 10 with kerning -1 becomes 9. A line break takes no width.
    std::vector<float> advance(chars.size(), 0);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != U'\n') advance[i] = static_cast<float>(font->metrics(chars[i]).advance);
        if (i > 0 && !isBlank(chars[i]) && !isBlank(chars[i - 1])) {
            advance[i - 1] += static_cast<float>(font->kerning(chars[i - 1], chars[i]));
        }
    }

    // Lines as ranges of characters; wrapping breaks at the last space that fits, or inside a
    // word too long for the box.
    struct Line {
        // Half open: `end` is the first character not on the line.
        std::size_t begin, end;
    };
    std::vector<Line> lines;
    const float wrap = box_.width > 0 ? box_.width : 0;
    std::size_t begin = 0;
    float width = 0;
    std::size_t lastSpace = SIZE_MAX;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (chars[i] == U' ') lastSpace = i;
        // Blanks never force a break, and `i > begin` puts at least one character on a line,
        // however narrow the box. With a box of 50 and characters 10 wide, "aaa bbb" breaks at the
        // second b: the line is 0 to 3, the space is dropped, and the next begins at 4.
        if (wrap > 0 && width + advance[i] > wrap && !isBlank(chars[i]) && i > begin) {
            if (lastSpace != SIZE_MAX && lastSpace >= begin) {
                lines.push_back({begin, lastSpace});
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i});
                begin = i;
            }
            lastSpace = SIZE_MAX;
            width = 0;
            // Measures what moved down to the new line; in the example that is one b, so 10.
            for (std::size_t k = begin; k < i; ++k) width += advance[k];
        }
        width += advance[i];
    }
    // Runs for empty text too, so there is always a line and the `lines.size() - 1` below cannot
    // wrap round.
    lines.push_back({begin, chars.size()});

    const float lineSkip = lineHeight_ > 0 ? lineHeight_ : static_cast<float>(font->lineSkip());
    const float height = static_cast<float>(font->lineHeight());
    float widest = 0;
    std::vector<float> lineWidth;
    for (const Line& line : lines) {
        std::size_t end = line.end;
        while (end > line.begin && isBlank(chars[end - 1])) --end;  // trailing spaces take no room
        float w = 0;
        for (std::size_t k = line.begin; k < end; ++k) w += advance[k];
        lineWidth.push_back(w);
        widest = std::max(widest, w);
    }
    // Line spacing counts between lines only: three lines with a skip of 20 and a height of 24
    // take 64.
    const float textHeight = lineSkip * static_cast<float>(lines.size() - 1) + height;
    // Each axis is settled alone: a positive box side wins, otherwise the measured text decides.
    const Size size = box_.width > 0 || box_.height > 0 ? Size{box_.width > 0 ? box_.width : widest,
                                                               box_.height > 0 ? box_.height : textHeight}
                                                        : Size{widest, textHeight};
    setContentSize(size);

    std::size_t used = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // A line of 60 in a width of 100 leaves 40, so it starts at 0, 20 or 40 by alignment.
        const float free = size.width - lineWidth[l];
        float x = align_ == Align::Left ? 0 : align_ == Align::Center ? free / 2 : free;
        // The y axis points up, so lines are laid from the top edge down and a taller box keeps
        // its spare room below.
        const float top = size.height - lineSkip * static_cast<float>(l);
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const float pen = x;
            // The pen moves on before the checks, so blanks and missing glyphs still take their
            // room.
            x += advance[i];
            if (isBlank(chars[i])) continue;
            auto glyph = glyphTexture(*font, fontKey, chars[i]);
            if (!glyph) continue;
            Letter* letter = nullptr;
            if (used < pool_.size()) {
                letter = pool_[used];
            } else {
                letter = addChild(make<Letter>());
                pool_.push_back(letter);
            }
            ++used;
            const int minx = font->metrics(chars[i]).minX;
            letter->glyph = std::move(glyph);
            letter->setContentSize(
                {static_cast<float>(letter->glyph->width()), static_cast<float>(letter->glyph->height())});
            letter->setAnchor({0, 0});
            // Only a negative minX shifts the picture: at pen 30, -2 gives 28 while 3 stays at 30.
            // With the text height of 64 above, the last line has its top at 24 and its letters at
            // y 0.
            letter->setPosition({pen + static_cast<float>(std::min(0, minx)), top - height});
            letter->setVisible(true);
            // New text starts in the label's own colour and opacity.
            letter->setColor(color());
            letter->setOpacity(opacity());
            // Recording the same values marks the letter as following the label, which syncLetters
            // relies on.
            letter->pushedColor = color();
            letter->pushedOpacity = opacity();
            letters_[i] = letter;
        }
    }
}

}  // namespace engine
