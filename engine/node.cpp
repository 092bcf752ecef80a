// The scene graph: transforms, draw order, the stage, and the few node kinds everything else
// builds on.

#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/runners.h"
#include "engine/services.h"

namespace engine {

// --- affine transforms -----------------------------------------------------------------------

Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    // A node at scale 0 has no inverse; callers get the identity rather than infinities.
    if (det == 0 || !std::isfinite(det)) return {};
    const auto k = [det](double v) { return static_cast<float>(v / det); };
    return {k(d),
            k(-b),
            k(-c),
            k(a),
            k(static_cast<double>(c) * ty - static_cast<double>(d) * tx),
            k(static_cast<double>(b) * tx - static_cast<double>(a) * ty)};
}

namespace {

// The axis-aligned box around four corners.
Rect boxAround(const Vec2 (&corners)[4]) {
    float lx = corners[0].x, hx = corners[0].x, ly = corners[0].y, hy = corners[0].y;
    for (const Vec2& p : corners) {
        lx = std::min(lx, p.x);
        hx = std::max(hx, p.x);
        ly = std::min(ly, p.y);
        hy = std::max(hy, p.y);
    }
    return {{lx, ly}, {hx - lx, hy - ly}};
}

}  // namespace

Rect Affine::applyToBox(const Rect& box) const {
    const Vec2 corners[4] = {apply({box.minX(), box.minY()}), apply({box.maxX(), box.minY()}),
                             apply({box.maxX(), box.maxY()}), apply({box.minX(), box.maxY()})};
    return boxAround(corners);
}

namespace {

// Order of adding, shared by all nodes, so that a reordered node sorts after every sibling
// that already has its new order.
std::uint64_t nextArrival = 0;

// Sine and cosine of a clockwise angle in degrees, exact at the quarter turns that scenes use
// all the time, so that boxes of nodes turned by 90 degrees have no crumbs.
void sinCos(float degrees, float& s, float& c) {
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = turns / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr float sines[4] = {0, 1, 0, -1};
        static constexpr float cosines[4] = {1, 0, -1, 0};
        const int q = (static_cast<int>(quarter) % 4 + 4) % 4;
        s = sines[q];
        c = cosines[q];
        return;
    }
    const double r = turns * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

// Premultiplies a tint by an opacity in [0, 1].
Color4F premultiplied(Color3B c, float alpha) {
    return {c.r / 255.0f * alpha, c.g / 255.0f * alpha, c.b / 255.0f * alpha, alpha};
}

// The area worth drawing: the design area, or the window when it is larger.
Rect visibleArea() {
    Size s = designSize;
    if (Director::exists()) {
        const Size w = Director::get().windowSize();
        s = {std::max(s.width, w.width), std::max(s.height, w.height)};
    }
    return {{0, 0}, s};
}

}  // namespace

// --- node ----------------------------------------------------------------------------------

Node::Node() : arrival_(nextArrival++) {}

Node::~Node() {
    // Pending actions, timers and listeners die with their owner, firing nothing.
    if (Director::exists()) {
        Director& director = Director::get();
        director.actions().forget(*this);
        director.timers().forget(*this);
        director.input().forget(*this);
    }
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    if (!child) return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->localZ_ = z;
    raw->arrival_ = nextArrival++;
    children_.push_back(std::move(child));
    drawOrderDirty_ = true;
    addSteppedEffects(raw->steppedEffects_);
    if (onStage_) raw->enterStage(scene());
}

void Node::setSteppedEffect(bool yes) {
    if (steppedEffect_ == yes) return;
    steppedEffect_ = yes;
    addSteppedEffects(yes ? 1 : -1);
}

void Node::addSteppedEffects(std::int64_t delta) {
    if (delta == 0) return;
    for (Node* node = this; node != nullptr; node = node->parent_) node->steppedEffects_ += delta;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Scene* Node::scene() const {
    // A node learns its scene as it goes on stage, and nothing leaves a tree while on it: the
    // runners ask this of every action and timer each step.
    if (onStage_) return scene_;
    const Node* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    if (const auto* s = dynamic_cast<const Scene*>(root)) return const_cast<Scene*>(s);
    // A stencil belongs to no parent; it learns its scene when its clip goes on stage.
    return root->scene_;
}

void Node::enterStage(Scene* scene) {
    if (onStage_) return;
    scene_ = scene;
    onStage_ = true;
    onEnter();
    // By index: an onEnter may add children, and those have entered already.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->enterStage(scene);
}

void Node::exitStage() {
    if (!onStage_) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->exitStage();
    onExit();
    onStage_ = false;
}

void Node::holdPictures(const std::vector<std::string>& files) {
    if (!Director::exists()) return;
    if (!held_) held_ = std::make_unique<std::vector<std::shared_ptr<Texture>>>();
    for (const std::string& file : files) {
        if (auto texture = Director::get().textures().get(file)) held_->push_back(std::move(texture));
    }
}

void Node::onEnter() {}

void Node::onExit() {}

void Node::draw(DrawList& list, const Affine& world, float parentOpacity) {
    (void)list;
    (void)world;
    (void)parentOpacity;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    arrival_ = nextArrival++;
    if (parent_ != nullptr) parent_->drawOrderDirty_ = true;
}

void Node::sortChildren() const {
    if (!drawOrderDirty_ && drawOrder_.size() == children_.size()) return;
    drawOrder_.clear();
    drawOrder_.reserve(children_.size());
    for (const auto& child : children_) drawOrder_.push_back(child.get());
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* l, const Node* r) {
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
    });
    drawOrderDirty_ = false;
}

const std::vector<Node*>& Node::drawOrder() const {
    sortChildren();
    return drawOrder_;
}

Affine Node::toParent() const {
    float s = 0, c = 1;
    if (rotation_ != 0) sinCos(rotation_, s, c);
    float fold = 1;
    if (rotationX_ != 0) {
        float unused = 0;
        sinCos(rotationX_, unused, fold);
    }
    const float sx = scaleX_;
    const float sy = scaleY_ * fold;
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Clockwise rotation in a y-up space, after scaling, about the anchor.
    Affine t{c * sx, -s * sx, s * sy, c * sy, 0, 0};
    const Vec2 turnedPivot = t.apply(pivot);
    // A layer's position is its lower left corner; other nodes are placed by their anchor.
    const Vec2 place = placesByCorner_ ? position_ + pivot : position_;
    t.tx = place.x - turnedPivot.x;
    t.ty = place.y - turnedPivot.y;
    return t;
}

Affine Node::toWorld() const {
    Affine t = toParent();
    for (const Node* n = parent_; n != nullptr; n = n->parent_) t = t.then(n->toParent());
    return t;
}

Vec2 Node::toWorldSpace(Vec2 local) const { return toWorld().apply(local); }

Vec2 Node::toNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }

Rect Node::boundingBox() const { return toParent().applyToBox({{0, 0}, contentSize_}); }

bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

ActionHandle Node::run(const Action& action) { return Director::get().actions().start(*this, action); }

void Node::stop(ActionHandle handle) { Director::get().actions().stop(handle); }

void Node::stopAllActions() { Director::get().actions().stopAll(*this); }

std::size_t Node::runningActions() const { return Director::get().actions().count(*this); }

void Node::schedule(std::string key, std::function<void()> routine, TimerPlan plan) {
    Director::get().timers().set(*this, std::move(key), std::move(routine), plan.interval, plan.repeats,
                                 plan.delay);
}

void Node::scheduleOnce(std::string key, std::function<void()> routine, Seconds delay) {
    Director::get().timers().set(*this, std::move(key), std::move(routine), delay, 0, delay);
}

void Node::unschedule(std::string_view key) { Director::get().timers().unset(*this, key); }

void Node::unscheduleAll() { Director::get().timers().unsetAll(*this); }

bool Node::isScheduled(std::string_view key) const { return Director::get().timers().isSet(*this, key); }

void Node::visit(DrawList& list, const Affine& parentWorld) {
    if (!visible_) return;
    const Affine world = toParent().then(parentWorld);
    sortChildren();
    // By index and re-reading the order: drawing may lay out children (labels do).
    std::size_t i = 0;
    for (; i < drawOrder_.size() && drawOrder_[i]->localZ_ < 0; ++i) drawOrder_[i]->visit(list, world);
    draw(list, world, 1.0f);
    sortChildren();
    for (i = 0; i < drawOrder_.size(); ++i) {
        if (drawOrder_[i]->localZ_ >= 0) drawOrder_[i]->visit(list, world);
    }
}

// --- sprite --------------------------------------------------------------------------------

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::string_view file) : Sprite() { setPicture(file); }

void Sprite::setPicture(std::string_view file) {
    file_ = std::string(file);
    texture_ = nullptr;
    if (file_.empty()) return;
    if (Director::exists()) texture_ = Director::get().textures().get(file_);
    if (texture_) {
        setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
    }
}

bool Sprite::loaded() const { return texture_ != nullptr; }

void Sprite::draw(DrawList& list, const Affine& world, float parentOpacity) {
    // A stencil marks by its picture's shape, however transparent the sprite is.
    if (!texture_ || (opacity() == 0 && !list.markingStencil())) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                             world.apply({0, s.height})};
    const Rect box = boxAround(corners);  // the same corners world.applyToBox would make
    // Off the screen, or flattened to nothing (a closed pop-up, a bandage not yet unrolled), a
    // picture costs no drawing.
    const bool flat = box.size.width <= 0 || box.size.height <= 0;
    if (!list.markingStencil() && (flat || !box.intersects(visibleArea()))) return;
    // Texture rows run from the top; a flip swaps the picture's corners, nothing else.
    const float u0 = flipX_ ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const float vBottom = flipY_ ? 0.0f : 1.0f;
    const float vTop = 1.0f - vBottom;
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    list.addQuad(texture_.get(), corners, uv, premultiplied(color(), opacity() / 255.0f * parentOpacity),
                 globalZOrder());
}

// --- layers ----------------------------------------------------------------------------------

Layer::Layer() {
    setPlacesByCorner(true);
    setAnchor({0.5f, 0.5f});
    setContentSize(Director::exists() ? Director::get().windowSize() : designSize);
}

ColorLayer::ColorLayer(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Affine& world, float parentOpacity) {
    if (opacity() == 0 && !list.markingStencil()) return;
    const Size s = contentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                             world.apply({0, s.height})};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.addQuad(nullptr, corners, uv, premultiplied(color(), opacity() / 255.0f * parentOpacity),
                 globalZOrder());
}

// --- scene ----------------------------------------------------------------------------------

Scene::Scene(std::string name) : name_(std::move(name)) {
    setContentSize(Director::exists() ? Director::get().windowSize() : designSize);
}

Scene::~Scene() = default;

void Scene::goOnStage() { enterStage(this); }

void Scene::leaveStage() { exitStage(); }

}  // namespace engine
