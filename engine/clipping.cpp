// Clipping nodes and draw nodes.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/paint.h"
#include "engine/services.h"
#include "engine/widgets.h"

namespace engine {

// --- clipping ------------------------------------------------------------------------------------

ClippingNode::ClippingNode() = default;

void ClippingNode::adoptStencil() {
    // The stencil has no parent, yet its actions must run while the clip is on stage.
    if (ownedStencil_ && isOnStage() && !ownedStencil_->isOnStage()) ownedStencil_->enterStage(scene());
}

void ClippingNode::onEnter() {
    Node::onEnter();
    adoptStencil();
}

void ClippingNode::onExit() {
    if (ownedStencil_ && ownedStencil_->isOnStage()) ownedStencil_->exitStage();
    Node::onExit();
}

void ClippingNode::visit(DrawList& list, const Affine& parentWorld) {
    if (!isVisible()) return;
    // Without a stencil, or with a hidden one, nothing is marked: a plain clip shows nothing and an
    // inverted one shows everything, so neither needs a clip at all.
    if (stencil_ == nullptr || !stencil_->isVisible()) {
        if (inverted_) Node::visit(list, parentWorld);
        return;
    }
    // The stencil is placed in the clip's own space, wherever else it may also be drawn.
    const Affine world = toParent().then(parentWorld);
    list.beginClip(inverted_, threshold_);
    stencil_->visit(list, world);
    list.endStencil();
    Node::visit(list, parentWorld);
    list.endClip();
}

// --- draw node -------------------------------------------------------------------------------------

namespace {

// Enough segments that a dot looks round at its size, and no more.
// Clamped before the conversion, so a radius that is huge or not a number is no trouble.
int segmentsFor(float radius) {
    const float wanted = std::ceil(radius * 0.8f);
    return wanted > 12 ? static_cast<int>(std::min(wanted, 64.0f)) : 12;
}

}  // namespace

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color) {
    const int n = segmentsFor(radius);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    Vec2 previous{centre.x + radius, centre.y};
    for (int i = 1; i <= n; ++i) {
        const float t = step * static_cast<float>(i);
        const Vec2 next{centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)};
        triangles_.insert(triangles_.end(), {centre, previous, next});
        colors_.push_back(color);
        previous = next;
    }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const float r = radius > 0 ? radius : lineWidth_ / 2;
    const Vec2 d = to - from;
    const float length = d.length();
    if (length > 0) {
        const Vec2 side{-d.y / length * r, d.x / length * r};
        triangles_.insert(triangles_.end(),
                          {from + side, from - side, to - side, from + side, to - side, to + side});
        colors_.push_back(color);
        colors_.push_back(color);
    }
    // Round caps, so that joined segments leave no notch.
    drawDot(from, r, color);
    drawDot(to, r, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill) {
    // A fan from the first point: the polygons drawn here are convex.
    for (std::size_t i = 2; i < points.size(); ++i) {
        triangles_.insert(triangles_.end(), {points[0], points[i - 1], points[i]});
        colors_.push_back(fill);
    }
}

void DrawNode::clear() {
    triangles_.clear();
    colors_.clear();
}

void DrawNode::draw(DrawList& list, const Affine& world, float parentOpacity) {
    (void)parentOpacity;
    if (colors_.empty() || (opacity() == 0 && !list.markingStencil())) return;
    const float opacity = static_cast<float>(this->opacity()) / 255.0f;
    const Color3B tint = color();
    // Runs of one colour go out as one command.
    std::vector<Vec2> run;
    for (std::size_t t = 0; t < colors_.size(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) run.push_back(world.apply(triangles_[t * 3 + k]));
        if (t + 1 == colors_.size() || !(colors_[t + 1] == colors_[t])) {
            Color4F c = colors_[t];
            c.r *= tint.r / 255.0f;
            c.g *= tint.g / 255.0f;
            c.b *= tint.b / 255.0f;
            list.addTriangles(run, paint::premultiplied(c, opacity), globalZOrder());
            run.clear();
        }
    }
}

}  // namespace engine
