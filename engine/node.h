#pragma once
// The scene graph: nodes, sprites, layers and scenes.
//
// Ownership: a node owns its children. Game code creates a node with `make<T>(...)`, hands it to
// `addChild`, and keeps the returned plain pointer in a field. Nothing is ever removed by the game;
// the whole tree goes when its scene is replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class DrawList;
class Scene;
class Texture;

/// How a timer repeats: `n` further runs after the first (so n + 1 in all), `forever`, or once.
struct TimerPlan {
    static constexpr std::uint32_t forever = 0xFFFFFFFFu;
    Seconds interval{0};              ///< time between runs; 0 runs it on every frame
    std::uint32_t repeats = forever;  ///< runs after the first one
    Seconds delay{0};                 ///< time before the first run
};

/// The base of everything in the scene graph.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree -------------------------------------------------------------------------------

    /// Adds `child` at local draw order `z` (and `tag`, when given) and returns it as a plain pointer.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adopt(std::move(child), z);
        return raw;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z, int tag) {
        T* raw = addChild(std::move(child), z);
        raw->setTag(tag);
        return raw;
    }
    /// The parent, or null for a scene, a stencil or a node not yet added.
    [[nodiscard]] Node* parent() const { return parent_; }
    /// The direct children in the order they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The direct children in drawing order: local order, then order of adding (or of reordering).
    [[nodiscard]] const std::vector<Node*>& drawOrder() const;
    /// The first direct child with this tag, or null.
    [[nodiscard]] Node* childByTag(int tag) const;
    /// The scene this node belongs to, or null while it is not in one.
    [[nodiscard]] Scene* scene() const;
    /// True while the node is part of the running scene (or of a covered one).
    [[nodiscard]] bool isOnStage() const { return onStage_; }
    /// True when this node is one the director steps each frame.
    [[nodiscard]] bool isSteppedEffect() const { return steppedEffect_; }
    /// The number of nodes in this branch, this one included, that the director steps.
    [[nodiscard]] std::int64_t steppedEffectsInBranch() const { return steppedEffects_; }

    // --- geometry -------------------------------------------------------------------------------

    /// Places the node; the point is where its anchor lands in the parent's unscaled pixels,
    /// measured from the parent's lower left corner.
    void setPosition(Vec2 p) { position_ = p; }
    [[nodiscard]] Vec2 position() const { return position_; }
    /// The anchor in fractions of the content size: (0, 0) lower left, (0.5, 0.5) the centre.
    void setAnchor(Vec2 a) { anchor_ = a; }
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    /// Scales both axes alike.
    void setScale(float s) {
        scaleX_ = s;
        scaleY_ = s;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    /// Rotation in degrees, clockwise; read back exactly as written.
    void setRotation(float degrees) { rotation_ = degrees; }
    [[nodiscard]] float rotation() const { return rotation_; }
    /// Turn about the horizontal axis in degrees: the node is drawn `cos` times as high.
    void setRotationX(float degrees) { rotationX_ = degrees; }
    [[nodiscard]] float rotationX() const { return rotationX_; }
    /// The unscaled size of the node's own content.
    void setContentSize(Size s) { contentSize_ = s; }
    [[nodiscard]] Size contentSize() const { return contentSize_; }

    /// The axis-aligned box of the node's own content after its anchor, scale and rotation, in
    /// the parent's space. Children, visibility, opacity and ancestors play no part.
    [[nodiscard]] virtual Rect boundingBox() const;
    /// Transform from this node's space to the parent's.
    [[nodiscard]] Affine toParent() const;
    /// Transform from this node's space to the scene's (the design area).
    [[nodiscard]] Affine toWorld() const;
    /// A point in this node's space seen in the scene's space.
    [[nodiscard]] Vec2 toWorldSpace(Vec2 local) const;
    /// A point in the scene's space seen in this node's space.
    [[nodiscard]] Vec2 toNodeSpace(Vec2 world) const;

    // --- appearance -------------------------------------------------------------------------------

    /// Shows or hides the node and, with it, all its children.
    void setVisible(bool v) { visible_ = v; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    /// True when the node and all its ancestors are visible.
    [[nodiscard]] bool isVisibleOnScreen() const;
    /// Opacity as a byte; a larger value wraps as a byte does (258 reads back as 2). It does not
    /// pass to children. Scenes keep state in it, so it reads back exactly.
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(opacity & 0xFF); }
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    /// Tints the node's content; white leaves it as drawn.
    void setColor(Color3B c) { color_ = c; }
    [[nodiscard]] Color3B color() const { return color_; }
    /// A number of the game's own; -1 until set.
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }
    /// Draw order among siblings; a negative order draws behind the parent. Changing it puts the
    /// node last among its new equals.
    void setLocalZOrder(int z);
    [[nodiscard]] int localZOrder() const { return localZ_; }
    /// Draw order across the whole frame (0 by default); larger draws later, ties keep tree order.
    /// It belongs to this node alone and is not inherited.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    [[nodiscard]] float globalZOrder() const { return globalZ_; }

    // --- actions -------------------------------------------------------------------------------

    /// Starts an action on this node; it first advances in the next pass over the actions.
    ActionHandle run(const Action& action);
    /// Stops one action started here; a finished or unknown handle does nothing.
    void stop(ActionHandle handle);
    /// Stops all actions of this node, leaving its values where they are and dropping its
    /// pending calls. Its children's actions and its timers go on.
    void stopAllActions();
    /// The number of this node's actions that have not ended: above 0 straight after `run`.
    [[nodiscard]] std::size_t runningActions() const;

    // --- timers -------------------------------------------------------------------------------

    /// Sets the timer `key` of this node. Setting a pending timer restarts it with the new plan.
    void schedule(std::string key, std::function<void()> routine, TimerPlan plan);
    /// Sets `key` to run once after `delay`.
    void scheduleOnce(std::string key, std::function<void()> routine, Seconds delay);
    /// Stops the timer `key`; an unknown key does nothing.
    void unschedule(std::string_view key);
    /// Stops every timer of this node.
    void unscheduleAll();
    /// True while the timer `key` is pending.
    [[nodiscard]] bool isScheduled(std::string_view key) const;

    // --- pictures -------------------------------------------------------------------------------

    /// Starts on pictures that this node's screen shows only later (a background it turns to, the
    /// frames of a series it steps through, a tool's other look) and holds them while the node
    /// lives, so that none is read and decoded in the frame that first shows it, nor again each
    /// time a sprite turns back to it. A missing one is reported now, once, as a sprite would.
    void holdPictures(const std::vector<std::string>& files);

    // --- life cycle (for subclasses) --------------------------------------------------------------

    /// Called when the node goes on stage, after its parent; start-up work waits until now.
    virtual void onEnter();
    /// Called when the node leaves the stage.
    virtual void onExit();
    /// Adds the node's own drawing to the frame; the default draws nothing.
    virtual void draw(DrawList& list, const Affine& world, float parentOpacity);
    /// True for nodes that draw something of their own (used by tools that list pictures).
    [[nodiscard]] virtual std::string_view pictureName() const { return {}; }

    /// Walks the subtree in draw order, calling `draw` on each visible node. Clipping nodes and
    /// scroll views wrap their children's drawing here.
    virtual void visit(DrawList& list, const Affine& parentWorld);

protected:
    /// A layer places itself by its lower left corner while scaling about its anchor.
    void setPlacesByCorner(bool yes) { placesByCorner_ = yes; }
    /// Marks the node as one the director steps each frame (a live particle system, a skeleton),
    /// so that its step walk can pass by whole branches that hold none.
    void setSteppedEffect(bool yes);

private:
    friend class Scene;
    friend class ClippingNode;
    void adopt(std::unique_ptr<Node> child, int z);
    void enterStage(Scene* scene);
    void exitStage();
    void sortChildren() const;
    void addSteppedEffects(std::int64_t delta);

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_;  // sorted lazily when first needed after a change
    mutable bool drawOrderDirty_ = false;
    std::uint64_t arrival_ = 0;  // order of adding among siblings, renewed by setLocalZOrder
    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float rotationX_ = 0;
    Size contentSize_;
    bool visible_ = true;
    bool placesByCorner_ = false;
    bool onStage_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    int localZ_ = 0;
    float globalZ_ = 0;
    bool steppedEffect_ = false;
    std::int64_t steppedEffects_ = 0;  // stepped effects in this branch, this node included
    std::unique_ptr<std::vector<std::shared_ptr<Texture>>> held_;  // see holdPictures
};

/// Creates a node of type T; hand it to `addChild`.
template <class T, class... Args>
std::unique_ptr<T> make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

/// A picture from a file. A sprite may start with no picture.
class Sprite : public Node {
public:
    /// A sprite with no picture yet.
    Sprite();
    /// A sprite showing the picture `file`; a missing or damaged file logs one error line and
    /// leaves an empty, usable sprite.
    explicit Sprite(std::string_view file);
    /// Shows another picture. Its size becomes the content size; nothing else changes.
    void setPicture(std::string_view file);
    /// The picture's file name, or empty.
    [[nodiscard]] std::string_view pictureName() const override { return file_; }
    /// True when the picture was found and decoded.
    [[nodiscard]] bool loaded() const;
    /// Mirrors the picture alone (not the anchor, the box or the children).
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    [[nodiscard]] bool flippedX() const { return flipX_; }
    [[nodiscard]] bool flippedY() const { return flipY_; }
    /// The shared texture, or null.
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }

    void draw(DrawList& list, const Affine& world, float parentOpacity) override;

private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A window-sized node whose position is its lower left corner and which scales about its anchor
/// (the centre by default). Scenes of the game derive from it.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4B color);
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;
};

/// The root of a screen. The director runs one scene at a time (others may wait beneath it).
class Scene : public Node {
public:
    /// A scene named after the screen class that fills it (tools print the name).
    explicit Scene(std::string name = "Scene");
    ~Scene() override;
    [[nodiscard]] const std::string& name() const { return name_; }
    /// True while another scene is pushed over this one: it is frozen and deaf until uncovered.
    [[nodiscard]] bool isCovered() const { return covered_; }

private:
    friend class Director;
    void goOnStage();
    void leaveStage();
    std::string name_;
    bool covered_ = false;
};

}  // namespace engine
