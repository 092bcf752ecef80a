// Bar-type progress indicators: a picture cropped by a percentage.

#include <algorithm>

#include "engine/paint.h"
#include "engine/widgets.h"

namespace engine {

ProgressBar::ProgressBar(std::string_view picture) : sprite_(std::make_unique<Sprite>(picture)) {
    // The bar takes the picture's size and, like a sprite, is placed by its centre.
    setContentSize(sprite_->contentSize());
    setAnchor({0.5f, 0.5f});
}

void ProgressBar::setPercentage(float percent) {
    // Rubbing adds 100/245 to the present value 245 times; in single precision the sum may pass
    // 100 by a hair, and the clamp makes it read exactly 100. NaN reads as empty.
    percent_ = percent >= 0 ? std::min(percent, 100.0f) : 0.0f;
}

void ProgressBar::setMidpoint(Vec2 m) {
    midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)};
}

std::string_view ProgressBar::pictureName() const { return sprite_->pictureName(); }

namespace {

// The shown part of one axis: a span that grows from the midpoint, kept inside the picture.
void cropAxis(float midpoint, float rate, float fraction, float& lo, float& hi) {
    const float r = std::clamp(rate, 0.0f, 1.0f);
    const float span = (1 - r) + r * fraction;
    lo = midpoint - span / 2;
    hi = midpoint + span / 2;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    lo = std::max(lo, 0.0f);
}

}  // namespace

void ProgressBar::draw(DrawList& list, const Affine& world, float parentOpacity) {
    (void)parentOpacity;
    const auto& texture = sprite_->texture();
    if (!texture || (percent_ <= 0 && (rate_.x != 0 || rate_.y != 0))) return;
    const float opacity =
        static_cast<float>(this->opacity()) * static_cast<float>(sprite_->opacity()) / (255.0f * 255.0f);
    if (opacity <= 0) return;
    Vec2 lo;
    Vec2 hi;
    const float fraction = percent_ / 100.0f;
    cropAxis(midpoint_.x, rate_.x, fraction, lo.x, hi.x);
    cropAxis(midpoint_.y, rate_.y, fraction, lo.y, hi.y);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const Color3B a = color();
    const Color3B b = sprite_->color();
    const Color3B tint{static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
                       static_cast<std::uint8_t>(a.b * b.b / 255)};
    paint::addCroppedQuad(list, texture.get(), world, sprite_->contentSize(), lo, hi,
                          paint::premultiplied(tint, opacity), globalZOrder(), sprite_->flippedX(),
                          sprite_->flippedY());
}

}  // namespace engine
