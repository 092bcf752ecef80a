// The horizontal scroll view: a clipped window onto a wider container.

#include <algorithm>
#include <cmath>

#include "engine/paint.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// How far a finger on a button must travel sideways before the view takes the drag.
constexpr float dragThreshold = 10;
// A flick keeps going and slows by this rate per second.
constexpr float inertiaDecay = 3.5f;
constexpr float slowestFlick = 8;
// Past an end the content follows the finger at half speed, then springs back in this time.
constexpr float rubberBand = 0.5f;
constexpr float bounceSeconds = 0.3f;
// Finger motion older than this says nothing about the speed of a flick.
constexpr float flickWindow = 0.1f;

float easeOutCubic(float t) {
    const float u = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - u * u * u;
}

}  // namespace

struct ScrollView::Motion {
    Size containerSize;
    // The finger.
    bool touching = false;
    bool dragging = false;
    Vec2 start;
    Vec2 last;
    float clock = 0;  // seconds since the view went on stage, for the flick speed
    struct Sample {
        float at;
        float dx;
    };
    std::vector<Sample> samples;
    // What moves the container when no finger does.
    enum class Glide { None, Inertia, Timed } glide = Glide::None;
    float velocity = 0;
    float from = 0;
    float to = 0;
    float elapsed = 0;
    float length = 0;
};

ScrollView::ScrollView(Size viewSize) : motion_(std::make_shared<Motion>()) {
    setContentSize(viewSize);
    container_ = addChild(make<Node>());
    setContainerSize(viewSize);
}

void ScrollView::setContainerSize(Size size) {
    // The container is never smaller than the view, and its top edge lines up with the view's.
    const Size view = contentSize();
    motion_->containerSize = {std::max(size.width, view.width), std::max(size.height, view.height)};
    container_->setContentSize(motion_->containerSize);
    placeContainer(std::clamp(container_->position().x, minOffset(), 0.0f));
}

float ScrollView::minOffset() const {
    return std::min(0.0f, contentSize().width - motion_->containerSize.width);
}

float ScrollView::offset() const { return container_->position().x; }

void ScrollView::placeContainer(float x) {
    container_->setPosition({x, contentSize().height - motion_->containerSize.height});
}

void ScrollView::scrollToLeft(Seconds d) {
    Motion& m = *motion_;
    m.glide = Motion::Glide::Timed;
    m.from = offset();
    m.to = 0;
    m.elapsed = 0;
    m.length = static_cast<float>(d.count());
    if (m.length <= 0) {
        placeContainer(m.to);
        m.glide = Motion::Glide::None;
    }
}

void ScrollView::scrollToRight(Seconds d) {
    scrollToLeft(d);
    motion_->to = minOffset();
    if (motion_->glide == Motion::Glide::None) placeContainer(motion_->to);
}

void ScrollView::stopScroll() {
    motion_->glide = Motion::Glide::None;
    motion_->velocity = 0;
}

bool ScrollView::showsPoint(Vec2 point) const {
    if (!isVisibleOnScreen()) return false;
    const Affine world = toWorld();
    if (paint::singular(world)) return false;
    const Vec2 local = world.inverse().apply(point);
    const Size view = contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= view.width && local.y <= view.height;
}

void ScrollView::dragBegan(Vec2 point) {
    Motion& m = *motion_;
    // A finger on the content stops whatever was moving it.
    stopScroll();
    m.touching = true;
    m.dragging = false;
    m.start = point;
    m.last = point;
    m.samples.clear();
}

bool ScrollView::dragMoved(Vec2 point) {
    Motion& m = *motion_;
    if (!m.touching) return false;
    if (!m.dragging) {
        if (std::abs(point.x - m.start.x) <= dragThreshold) return false;
        m.dragging = true;
    }
    const Affine world = toWorld();
    if (paint::singular(world)) return true;
    const Affine back = world.inverse();
    float dx = back.apply(point).x - back.apply(m.last).x;
    m.last = point;
    const float x = offset();
    if (x + dx > 0 || x + dx < minOffset()) dx *= rubberBand;
    placeContainer(x + dx);
    m.samples.push_back({m.clock, dx});
    std::erase_if(m.samples,
                  [&m](const Motion::Sample& sample) { return m.clock - sample.at > flickWindow; });
    return true;
}

void ScrollView::dragEnded() {
    Motion& m = *motion_;
    if (!m.touching) return;
    m.touching = false;
    if (!m.dragging) return;
    m.dragging = false;
    float moved = 0;
    for (const auto& sample : m.samples) {
        if (m.clock - sample.at <= flickWindow) moved += sample.dx;
    }
    m.velocity = moved / flickWindow;
    m.glide = Motion::Glide::Inertia;
}

void ScrollView::tick(float dt) {
    Motion& m = *motion_;
    m.clock += dt;
    if (m.touching) return;
    const float lo = minOffset();
    float x = offset();
    switch (m.glide) {
        case Motion::Glide::None:
            return;
        case Motion::Glide::Timed:
            m.elapsed += dt;
            placeContainer(m.from + (m.to - m.from) * easeOutCubic(m.elapsed / m.length));
            if (m.elapsed >= m.length) m.glide = Motion::Glide::None;
            return;
        case Motion::Glide::Inertia:
            if (x <= 0 && x >= lo) {
                x += m.velocity * dt;
                m.velocity *= std::exp(-inertiaDecay * dt);
                placeContainer(x);
                if (std::abs(m.velocity) < slowestFlick) m.velocity = 0;
                if (m.velocity != 0 && x <= 0 && x >= lo) return;
            }
            // Past an end (or come to rest): spring back inside.
            m.velocity = 0;
            m.glide = Motion::Glide::None;
            if (x > 0 || x < lo) {
                m.glide = Motion::Glide::Timed;
                m.from = x;
                m.to = std::clamp(x, lo, 0.0f);
                m.elapsed = 0;
                m.length = bounceSeconds;
            }
            return;
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    if (listener_) return;
    // Inertia, bounces and timed scrolls move on with the logic step and freeze with the game.
    schedule(
        "scroll view motion", [this] { tick(static_cast<float>(toSeconds(frameTicks))); }, TimerPlan{});
    TouchListener listener;
    listener.swallows = true;
    listener.began = [this](const Touch& touch) {
        if (!showsPoint(touch.location)) return false;
        dragBegan(touch.location);
        return true;
    };
    listener.moved = [this](const Touch& touch) { dragMoved(touch.location); };
    listener.ended = [this](const Touch& touch) {
        dragMoved(touch.location);
        dragEnded();
    };
    listener_ = listenTouches(*this, std::move(listener));
}

void ScrollView::draw(DrawList& list, const Affine& world, float parentOpacity) {
    // The view has no picture of its own; its children draw inside the clip.
    (void)list;
    (void)world;
    (void)parentOpacity;
}

void ScrollView::visit(DrawList& list, const Affine& parentWorld) {
    if (!isVisible()) return;
    const Affine world = toParent().then(parentWorld);
    if (paint::singular(world)) return;
    const Size view = contentSize();
    list.beginClip(false, 1);
    list.addTriangles(
        {world.apply({0, 0}), world.apply({view.width, 0}), world.apply({view.width, view.height}),
         world.apply({0, 0}), world.apply({view.width, view.height}), world.apply({0, view.height})},
        Color4F{1, 1, 1, 1}, globalZOrder());
    list.endStencil();
    Node::visit(list, parentWorld);
    list.endClip();
}

}  // namespace engine
