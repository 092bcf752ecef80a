// Image buttons, menus of two-picture items, and boxes in screen pixels.

#include <cmath>
#include <utility>

#include "engine/director.h"
#include "engine/paint.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// True when the design point lands on the node's own content as drawn: through every scale,
// rotation and anchor above it, never while it or an ancestor is hidden or squashed to nothing.
bool landsOn(const Node& node, Vec2 point) {
    if (!node.isVisibleOnScreen()) return false;
    const Affine world = node.toWorld();
    if (paint::singular(world)) return false;
    const Vec2 local = world.inverse().apply(point);
    const Size size = node.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The nearest scroll view above `node`, which shares its touches.
ScrollView* enclosingScrollView(const Node& node) {
    for (Node* up = node.parent(); up != nullptr; up = up->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(up)) return view;
    }
    return nullptr;
}

}  // namespace

// --- image button ----------------------------------------------------------------------------------

ImageButton::ImageButton(std::string_view picture) : Sprite(picture) {}

bool ImageButton::hitTest(Vec2 p) const {
    if (!landsOn(*this, p)) return false;
    // Inside a scroll view only the part that shows can be touched.
    for (const Node* up = parent(); up != nullptr; up = up->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(up); view != nullptr && !view->showsPoint(p)) {
            return false;
        }
    }
    return true;
}

void ImageButton::notify(ButtonEvent event) {
    if (callback_) callback_(*this, event);
}

void ImageButton::letGo(ButtonEvent event) {
    tracking_ = false;
    inside_ = false;
    press(false);
    notify(event);
}

void ImageButton::press(bool down) {
    if (down == pressed_) return;
    pressed_ = down;
    if (down) {
        // The zoom is a factor on whatever the scale is now, so a pulse running on the button keeps
        // its own values.
        zoomApplied_ = 1 + pressZoom_;
        if (pressZoom_ == 0 || zoomApplied_ == 0) {
            zoomApplied_ = 0;
            return;
        }
        setScaleX(scaleX() * zoomApplied_);
        setScaleY(scaleY() * zoomApplied_);
        zoomedScale_ = {scaleX(), scaleY()};
        return;
    }
    // Take the factor off only where nothing has written the scale since: an action that did so
    // already holds the unzoomed value.
    if (zoomApplied_ != 0) {
        if (scaleX() == zoomedScale_.x) setScaleX(scaleX() / zoomApplied_);
        if (scaleY() == zoomedScale_.y) setScaleY(scaleY() / zoomApplied_);
    }
    zoomApplied_ = 0;
}

void ImageButton::onEnter() {
    Sprite::onEnter();
    if (listener_) return;
    TouchListener listener;
    listener.swallows = true;
    listener.began = [this](const Touch& touch) {
        if (!enabled_ || !hitTest(touch.location)) return false;
        scroller_ = enclosingScrollView(*this);
        if (scroller_ != nullptr) scroller_->dragBegan(touch.location);
        tracking_ = true;
        inside_ = true;
        lastPoint_ = touch.location;
        press(true);
        notify(ButtonEvent::Began);
        return true;
    };
    listener.moved = [this](const Touch& touch) {
        if (scroller_ != nullptr && scroller_->dragMoved(touch.location)) {
            // The drag belongs to the view now; the button lets go once.
            if (tracking_) letGo(ButtonEvent::Cancelled);
            return;
        }
        if (!tracking_) return;
        inside_ = hitTest(touch.location);
        lastPoint_ = touch.location;
        press(inside_);
        notify(ButtonEvent::Moved);
    };
    auto finish = [this](const Touch& touch, bool cancelled) {
        if (ScrollView* view = std::exchange(scroller_, nullptr)) {
            const bool scrolled = view->dragMoved(touch.location);
            view->dragEnded();
            if (scrolled && tracking_) letGo(ButtonEvent::Cancelled);
        }
        if (!tracking_) return;
        // The finger may have stopped where no move was delivered. A button that moved itself
        // away under a still finger still counts as released inside.
        if (!(touch.location == lastPoint_)) inside_ = hitTest(touch.location);
        letGo(!cancelled && inside_ ? ButtonEvent::Ended : ButtonEvent::Cancelled);
    };
    listener.ended = [finish](const Touch& touch) { finish(touch, false); };
    listener.cancelled = [finish](const Touch& touch) { finish(touch, true); };
    listener_ = listenTouches(*this, std::move(listener));
}

// --- menu ------------------------------------------------------------------------------------------

MenuItem::MenuItem(std::string_view normal, std::string_view selected, std::function<void()> activated)
    : Sprite(normal), normal_(normal), selected_(selected), activated_(std::move(activated)) {}

void MenuItem::setSelected(bool selected) {
    const std::string& want = selected && !selected_.empty() ? selected_ : normal_;
    if (pictureName() != want) setPicture(want);
}

void MenuItem::activate() {
    if (activated_) activated_();
}

Menu::Menu() = default;

void Menu::onEnter() {
    Node::onEnter();
    if (listener_) return;
    // The item in front under the finger: the last one drawn among its equals.
    auto itemAt = [this](Vec2 point) -> MenuItem* {
        const auto& kids = children();
        MenuItem* best = nullptr;
        for (const auto& child : kids) {
            auto* item = dynamic_cast<MenuItem*>(child.get());
            if (item == nullptr || !landsOn(*item, point)) continue;
            if (best == nullptr || item->localZOrder() >= best->localZOrder()) best = item;
        }
        return best;
    };
    TouchListener listener;
    listener.swallows = true;
    listener.began = [this, itemAt](const Touch& touch) {
        if (!enabled_ || !isVisibleOnScreen()) return false;
        pressed_ = itemAt(touch.location);
        if (pressed_ == nullptr) return false;
        pressed_->setSelected(true);
        return true;
    };
    listener.moved = [this, itemAt](const Touch& touch) {
        MenuItem* now = itemAt(touch.location);
        if (now == pressed_) return;
        if (pressed_ != nullptr) pressed_->setSelected(false);
        pressed_ = now;
        if (pressed_ != nullptr) pressed_->setSelected(true);
    };
    listener.ended = [this, itemAt](const Touch& touch) {
        MenuItem* item = pressed_;
        pressed_ = nullptr;
        if (item == nullptr) return;
        item->setSelected(false);
        if (itemAt(touch.location) == item) item->activate();
    };
    listener.cancelled = [this](const Touch&) {
        if (pressed_ != nullptr) pressed_->setSelected(false);
        pressed_ = nullptr;
    };
    listener_ = listenTouches(*this, std::move(listener));
}

// --- screen pixels ---------------------------------------------------------------------------------

Rect designBoxToScreenPixels(const Rect& designBox) {
    const Director& director = Director::get();
    const Vec2 a = director.designToPixel(designBox.origin);
    const Vec2 b = director.designToPixel({designBox.maxX(), designBox.maxY()});
    // Pixels count down from the top, so the box's upper edge gives the smaller y.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

}  // namespace engine
