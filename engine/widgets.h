#pragma once
// Widgets: image buttons, a horizontal scroll view, a menu of two-picture items, text labels,
// progress bars, clipping, draw nodes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

class ScrollView;

// --- image button ------------------------------------------------------------------------------

/// What happened to a button, as its callback hears it.
enum class ButtonEvent : int { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// A picture that reacts to touches. It swallows every touch that lands on it, callback or not,
/// and is hit through its full transform (never under a scale-0 ancestor or while hidden).
class ImageButton : public Sprite {
public:
    explicit ImageButton(std::string_view picture);
    /// Called with the button and what happened; Ended means released inside.
    void onTouch(std::function<void(ImageButton&, ButtonEvent)> callback) { callback_ = std::move(callback); }
    /// Zoom added to the scale while pressed (0 for none); it never fights the button's own actions.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }
    [[nodiscard]] float pressZoom() const { return pressZoom_; }
    /// Turns touch handling off or on.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// True when the design point `p` lands on the button as drawn.
    [[nodiscard]] bool hitTest(Vec2 p) const;

    void onEnter() override;

private:
    friend class ScrollView;
    void press(bool down);
    void notify(ButtonEvent event);
    void letGo(ButtonEvent event);
    std::function<void(ImageButton&, ButtonEvent)> callback_;
    ListenerId listener_;
    float pressZoom_ = 0.1f;
    float zoomApplied_ = 0;  // the factor put on the scale by the press, 0 when none
    Vec2 zoomedScale_;       // the scale the press left, to tell whether anything wrote it since
    Vec2 lastPoint_;
    ScrollView* scroller_ = nullptr;  // the scroll view this touch was shared with, if any
    bool enabled_ = true;
    bool pressed_ = false;   // zoomed in: the finger is down on the button
    bool tracking_ = false;  // this touch still belongs to the button
    bool inside_ = false;
};

// --- horizontal scroll view --------------------------------------------------------------------

/// A clipped, horizontally scrolling window onto a container, with inertia and bounce. A drag
/// that starts on a child button scrolls and cancels the button.
class ScrollView : public Node {
public:
    /// A view of `viewSize` over an empty container.
    explicit ScrollView(Size viewSize);
    /// The node to add the scrolling content to.
    [[nodiscard]] Node& container() { return *container_; }
    /// Sets the container's size; one taller than the view is aligned to its top.
    void setContainerSize(Size size);
    /// Scrolls to the left or right end over `d`, slowing at the end; a new scroll replaces the old.
    void scrollToLeft(Seconds d);
    void scrollToRight(Seconds d);
    /// Stops any scroll and inertia where it is.
    void stopScroll();
    /// The container's horizontal offset (0 at the left end, negative further right).
    [[nodiscard]] float offset() const;

    void onEnter() override;
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;
    void visit(DrawList& list, const Affine& parentWorld) override;

private:
    friend class ImageButton;
    // A child button shares its touches with the view, which may take the drag over.
    void dragBegan(Vec2 point);
    bool dragMoved(Vec2 point);  // true once the drag scrolls
    void dragEnded();
    [[nodiscard]] bool showsPoint(Vec2 point) const;
    void tick(float dt);
    void placeContainer(float x);
    [[nodiscard]] float minOffset() const;
    Node* container_ = nullptr;
    ListenerId listener_;
    struct Motion;
    std::shared_ptr<Motion> motion_;
};

// --- menu of two-picture items -------------------------------------------------------------------

/// A menu item with a normal and a selected picture, calling `activated` on release inside.
class MenuItem : public Sprite {
public:
    MenuItem(std::string_view normal, std::string_view selected, std::function<void()> activated);
    void setSelected(bool selected);
    void activate();

private:
    std::string normal_;
    std::string selected_;
    std::function<void()> activated_;
};

/// A node holding menu items; it claims touches that land on an item.
class Menu : public Node {
public:
    Menu();
    MenuItem* addItem(std::unique_ptr<MenuItem> item) { return addChild(std::move(item)); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void onEnter() override;

private:
    ListenerId listener_;
    MenuItem* pressed_ = nullptr;
    bool enabled_ = true;
};

/// A box in design units (lower left origin) as frame pixels from the top left of the screen.
Rect designBoxToScreenPixels(const Rect& designBox);

// --- text -----------------------------------------------------------------------------------

/// Text in a TTF font. Each letter is a sprite reached by character index (spaces count but have
/// none); a letter's colour and opacity replace the label's.
class Label : public Node {
public:
    /// Text in `font` (a ".ttf" file) at `pointSize`; `box` fixes the width and height and wraps
    /// words (zero for one free line).
    Label(std::string_view text, std::string_view font, float pointSize, Size box = {});
    void setText(std::string_view text);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setBold(bool bold);
    /// The distance from one line's top to the next's, in the label's units; 0 (the default)
    /// keeps the font's own.
    void setLineHeight(float height);
    /// The letter sprite at character index `i`, or null for a space, a line break or past the end.
    [[nodiscard]] Sprite* letter(std::size_t i);
    /// Number of characters (code points) in the text.
    [[nodiscard]] std::size_t length() const;
    /// True when the font was found.
    [[nodiscard]] bool loaded() const;
    enum class Align { Left, Center, Right };
    void setAlignment(Align a);

    void draw(DrawList& list, const Affine& world, float parentOpacity) override;

    class Letter;

private:
    void layout();
    void syncLetters();
    std::string text_;
    std::string font_;
    float pointSize_;
    Size box_;
    bool bold_ = false;
    float lineHeight_ = 0;
    Align align_ = Align::Center;
    std::vector<Sprite*> letters_;
    std::vector<Letter*> pool_;  // letter sprites made so far; those not in use are hidden
    bool loaded_ = false;
};

// --- progress bar -----------------------------------------------------------------------------

/// A picture cropped by a percentage. The crop grows from `midpoint` (0-1 in each axis) at `rate`
/// per axis (an axis of rate 0 stays whole). The box is the whole picture at any percentage.
class ProgressBar : public Node {
public:
    explicit ProgressBar(std::string_view picture);
    /// Sets the percentage as a 32-bit float, clamped to 0-100.
    void setPercentage(float percent);
    [[nodiscard]] float percentage() const { return percent_; }
    void setMidpoint(Vec2 m);
    [[nodiscard]] Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    [[nodiscard]] Vec2 barChangeRate() const { return rate_; }
    [[nodiscard]] Sprite& sprite() { return *sprite_; }
    [[nodiscard]] std::string_view pictureName() const override;
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;

private:
    std::unique_ptr<Sprite> sprite_;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

// --- clipping and drawing ----------------------------------------------------------------------

/// Draws its children only where its stencil marks (or, inverted, only where it does not).
/// The stencil is a subtree that is never drawn and belongs to no parent; a hidden stencil marks
/// nothing. One sprite may be both a stencil here and drawn content elsewhere.
class ClippingNode : public Node {
public:
    ClippingNode();
    /// Uses a node owned by the clip as its stencil, returning it.
    template <class T>
    T* setStencil(std::unique_ptr<T> stencil) {
        T* raw = stencil.get();
        ownedStencil_ = std::move(stencil);
        stencil_ = raw;
        adoptStencil();
        return raw;
    }
    /// Uses a node that lives elsewhere in the tree as the stencil too (it keeps its own place).
    void setSharedStencil(Node* stencil) { stencil_ = stencil; }
    [[nodiscard]] Node* stencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    [[nodiscard]] bool inverted() const { return inverted_; }
    /// Pixels of the stencil with alpha at or below `t` mark nothing; 1 (the default) marks the
    /// stencil pictures' whole rectangles.
    void setAlphaThreshold(float t) { threshold_ = t; }
    [[nodiscard]] float alphaThreshold() const { return threshold_; }

    void onEnter() override;
    void onExit() override;
    void visit(DrawList& list, const Affine& parentWorld) override;

private:
    void adoptStencil();
    friend class Node;
    std::unique_ptr<Node> ownedStencil_;
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float threshold_ = 1;
};

/// Draws round dots, segments and polygons; can serve as a stencil.
class DrawNode : public Node {
public:
    DrawNode() = default;
    void drawDot(Vec2 centre, float radius, Color4F color);
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void drawPolygon(const std::vector<Vec2>& points, Color4F fill);
    void clear();
    /// Width of lines drawn without a radius.
    void setLineWidth(float w) { lineWidth_ = w; }
    [[nodiscard]] float lineWidth() const { return lineWidth_; }
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;

private:
    std::vector<Vec2> triangles_;
    std::vector<Color4F> colors_;  // one per triangle
    float lineWidth_ = 1;
};

}  // namespace engine
