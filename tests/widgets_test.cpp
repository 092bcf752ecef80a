// Buttons, scroll views, menus, labels, bars, clips and draw nodes on a windowless stage.

#include <cmath>
#include <filesystem>

#include "tests/stage_fixture.h"

using namespace engine;
using namespace std::chrono_literals;
using Kind = DrawCommand::Kind;

namespace {

// Shared stage for the widget tests. The picture sizes matter, because the tests work out hit
// points and crops from them: the button reaches 50 to each side of its centre and 25 up and down,
// and the bar is 200 by 40.
class Widgets : public stage::Stage {
protected:
    Widgets() {
        picture("button.png", 100, 50);
        picture("bar.png", 200, 40);
        picture("normal.png", 60, 60);
        picture("selected.png", 60, 60);
        start();
    }

    /// A button at `at` that logs what its callback hears.
    ImageButton* button(Node& parent, Vec2 at) {
        // The parent owns the button and the pointer returned is only borrowed. The callback
        // writes into this fixture's log, so buttons sharing a test also share one list.
        auto* b = parent.addChild(make<ImageButton>("button.png"));
        b->setPosition(at);
        b->onTouch([this](ImageButton&, ButtonEvent e) { heard.push_back(static_cast<int>(e)); });
        return b;
    }

    // Events as numbers: 0 for the press, 1 for a move, 2 for a release that counts as a tap, 3
    // for a press that was cancelled.
    std::vector<int> heard;
};

// --- image button ----------------------------------------------------------------------------------

TEST_F(Widgets, ButtonEventsFollowTheFinger) {
    // A path's last point is used for the release alone, so a path of two points has no moves. The
    // button spans x 350 to 450 here, which puts 600 well off it and 410 back on.
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        std::vector<int> events;
    };
    const std::vector<Case> cases{
        {"tap", {{400, 300}, {400, 300}}, {0, 2}},
        {"slide within", {{400, 300}, {420, 310}, {420, 310}}, {0, 1, 2}},
        {"slide off and let go", {{400, 300}, {600, 300}, {600, 300}}, {0, 1, 3}},
        {"off and back on", {{400, 300}, {600, 300}, {410, 300}, {410, 300}}, {0, 1, 1, 2}},
        {"miss", {{10, 10}, {10, 10}}, {}},
    };
    ImageButton* b = button(*scene, {400, 300});
    for (const Case& c : cases) {
        heard.clear();
        down(c.path.front());
        // Skips the first and last points. The bound is written as i + 1 because the size is
        // unsigned and the test must not rest on subtracting from it.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(heard, c.events) << c.name;
        // The press effect has to be gone after each path, the cancelled one included, or the next
        // case would start from a button still zoomed.
        EXPECT_FLOAT_EQ(b->scaleX(), 1) << c.name;
    }
}

// A button with no callback still takes the touch, so a layer behind it hears nothing. The second
// touch, away from the button, proves that the layer was listening all along.
TEST_F(Widgets, ButtonSwallowsEvenWithoutCallback) {
    int behind = 0;
    TouchListener layer;
    // The count is raised before it is compared, so this claims each touch it is offered.
    layer.began = [&behind](const Touch&) { return ++behind > 0; };
    listenTouches(*scene, layer);
    auto* silent = scene->addChild(make<ImageButton>("button.png"));
    silent->setPosition({400, 300});
    down({400, 300});
    up({400, 300});
    EXPECT_EQ(behind, 0);
    down({100, 900});
    up({100, 900});
    EXPECT_EQ(behind, 1);
}

TEST_F(Widgets, ButtonIsHitThroughItsFullTransform) {
    auto* holder = scene->addChild(make<Node>());
    ImageButton* b = button(*holder, {0, 0});
    holder->setPosition({400, 500});
    holder->setRotation(90);  // the 100 x 50 picture now stands 50 wide and 100 tall
    // Turned upright, the button reaches 50 up and down but 25 sideways: a point 40 above the
    // centre hits and one 40 to the right misses.
    EXPECT_TRUE(b->hitTest({400, 540}));
    EXPECT_FALSE(b->hitTest({440, 500}));
    holder->setRotation(0);
    holder->setScale(2);
    // At double scale the half width is 100, so a point 90 to the right of the centre is inside.
    EXPECT_TRUE(b->hitTest({490, 500}));
    holder->setScale(0);
    EXPECT_FALSE(b->hitTest({400, 500}));  // squashed to a point, never hit
    holder->setScale(1);
    holder->setVisible(false);
    EXPECT_FALSE(b->hitTest({400, 500}));
    holder->setVisible(true);
    // Going through zero scale and hiding must leave no trace: the same button takes an ordinary
    // tap once its holder is restored.
    down({400, 500});
    up({400, 500});
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
}

// The zoom multiplies the scale that was set instead of replacing it: 0.5 with a zoom of 0.2 reads
// 0.5 x 1.2 = 0.6 while pressed. On release the factor is dropped, so no saved scale can overwrite
// one set in the meantime.
TEST_F(Widgets, PressZoomIsAFactorThatNeverFightsTheScale) {
    ImageButton* b = button(*scene, {400, 300});
    b->setScale(0.5f);
    b->setPressZoom(0.2f);
    down({400, 300});
    EXPECT_FLOAT_EQ(b->scaleX(), 0.6f);
    up({400, 300});
    EXPECT_FLOAT_EQ(b->scaleX(), 0.5f);

    // A pulse writes the scale while the finger is down: its value stands after the release.
    down({400, 300});
    b->setScale(0.85f);
    up({400, 300});
    EXPECT_FLOAT_EQ(b->scaleX(), 0.85f);

    // A zoom of 0 makes the factor 1, so pressing leaves the scale as it is.
    b->setPressZoom(0);
    down({400, 300});
    EXPECT_FLOAT_EQ(b->scaleX(), 0.85f);
    up({400, 300});
    EXPECT_FLOAT_EQ(b->scaleX(), 0.85f);
}

// The button jumps 3600 to the right as it is pressed, yet a release at the old place is reported
// as a tap and not as a cancel. A game may therefore move a button from its own press callback
// without losing the end event.
TEST_F(Widgets, ButtonMovedByItsOwnCallbackStillEnds) {
    auto* b = scene->addChild(make<ImageButton>("button.png"));
    b->setPosition({400, 300});
    b->onTouch([this](ImageButton& self, ButtonEvent e) {
        heard.push_back(static_cast<int>(e));
        if (e == ButtonEvent::Began) self.setPosition({4000, 300});
    });
    down({400, 300});
    up({400, 300});
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
}

// --- scroll view -------------------------------------------------------------------------------------

class Scrolling : public Widgets {
protected:
    // The view covers x 0 to 768 and y 0 to 400 of the stage. Its container is wider and taller
    // than that, so it can scroll sideways from offset 0 down to 768 - 3500 = -2732.
    Scrolling() {
        view = scene->addChild(make<ScrollView>(Size{768, 400}));
        view->setAnchor({0.5f, 0.5f});
        view->setPosition({384, 200});
        view->setContainerSize({3500, 500});
        card = button(view->container(), {190, 300});
    }
    ScrollView* view = nullptr;
    ImageButton* card = nullptr;
};

TEST_F(Scrolling, TallContainerIsAlignedToTheTop) {
    // The container's bottom sits at 400 - 500 = -100 so that the two tops meet. This brings the
    // card's height of 300 to 200 on the stage.
    EXPECT_FLOAT_EQ(view->container().position().y, -100);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    // The card at 300 in a container 500 tall, under a view 400 tall from y 0 to 400.
    EXPECT_TRUE(card->hitTest({190, 200}));
}

// Once the finger has travelled far enough the view takes the touch over: the card hears a cancel
// in place of moves or a release, and loses its press zoom.
TEST_F(Scrolling, DragStartedOnAButtonScrollsAndCancelsIt) {
    down({190, 200});
    move({150, 200});
    move({100, 200});
    up({100, 200});
    EXPECT_EQ(heard, (std::vector<int>{0, 3}));
    // The finger goes 90 to the left in all. The check leaves up to 10 of that for travel spent
    // before the view starts to follow.
    EXPECT_LT(view->offset(), -80);
    EXPECT_FLOAT_EQ(card->scaleX(), 1);
    // A tap still presses it.
    heard.clear();
    // A released drag may still be coasting, so the view is stopped before the card's place is
    // read; otherwise the tap could land where the card no longer is.
    view->stopScroll();
    // Half of the 100 by 50 picture, that is the card's centre, wherever the drag has left it.
    const Vec2 at = card->toWorldSpace({50, 25});
    down(at);
    up(at);
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
}

TEST_F(Scrolling, TimedScrollsReachTheEndAndANewOneTakesOver) {
    view->scrollToRight(4s);
    wait(1);
    const float early = view->offset();
    // A steady scroll would have covered a quarter of 2732, about 683, by now.
    EXPECT_LT(early, -1000);  // slowing towards the end, so well past a quarter
    wait(3);
    EXPECT_FLOAT_EQ(view->offset(), 768 - 3500);

    view->scrollToLeft(1s);
    wait(0.5);
    // Starts while the leftward scroll is halfway through its time. If both kept running, the
    // offset would not settle exactly on the right end a second later.
    view->scrollToRight(1s);  // replaces the scroll to the left
    wait(1);
    EXPECT_FLOAT_EQ(view->offset(), 768 - 3500);

    view->scrollToLeft(1s);
    wait(0.5);
    view->stopScroll();
    // Stopping leaves the content where it is, without going on to the target or back to the
    // start.
    const float stopped = view->offset();
    wait(1);
    EXPECT_FLOAT_EQ(view->offset(), stopped);
}

// Two rules of letting go: inside the range the content keeps some of the finger's speed, and
// beyond an end it comes back to rest exactly on that end.
TEST_F(Scrolling, FlicksCoastAndBounceBackFromTheEnds) {
    down({500, 100});
    move({480, 100});
    move({380, 100});
    up({380, 100});
    const float released = view->offset();
    wait(1);
    EXPECT_LT(view->offset(), released - 10);  // went on coasting

    view->stopScroll();
    // A scroll of zero length puts the content at the left end, so the rightward drag that follows
    // pulls it beyond its range.
    view->scrollToLeft(0s);
    down({200, 100});
    move({260, 100});
    move({400, 100});
    up({400, 100});
    EXPECT_GT(view->offset(), 0);  // dragged past the left end
    wait(2);
    EXPECT_FLOAT_EQ(view->offset(), 0);
}

TEST_F(Scrolling, ViewClipsItsContentAndMayBeScaled) {
    // The view draws like a clip: its own shape goes first as the stencil, then the content, and
    // the pop comes last so that nothing drawn later is cut. The amount of content is left open.
    const auto& commands = frame();
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front().kind, Kind::PushClip);
    EXPECT_EQ(commands[1].kind, Kind::Triangles);
    EXPECT_EQ(commands[2].kind, Kind::StencilDone);
    EXPECT_EQ(commands.back().kind, Kind::PopClip);

    view->setScale(0);
    EXPECT_FALSE(card->hitTest({190, 200}));
    EXPECT_TRUE(frame().empty());
    // The card's centre is 190 - 384 = -194 from the view's centre, which halves to -97 and gives
    // 287. The old point at 190 is now outside the view too, as its left edge has moved in to 192.
    view->setScale(0.5f);  // about its centre (384, 200): the card's centre lands at (287, 200)
    EXPECT_TRUE(card->hitTest({287, 200}));
    EXPECT_FALSE(card->hitTest({190, 200}));
}

// --- menu and screen boxes -------------------------------------------------------------------------

TEST_F(Widgets, MenuItemActivatesOnReleaseOverIt) {
    auto* menu = scene->addChild(make<Menu>());
    int activated = 0;
    auto* item = menu->addItem(make<MenuItem>("normal.png", "selected.png", [&activated] { ++activated; }));
    item->setPosition({100, 100});
    down({100, 100});
    EXPECT_EQ(item->pictureName(), "selected.png");
    up({100, 100});
    EXPECT_EQ(item->pictureName(), "normal.png");
    EXPECT_EQ(activated, 1);
    down({100, 100});
    move({300, 300});
    up({300, 300});
    EXPECT_EQ(activated, 1);
}

TEST_F(Widgets, DesignBoxesBecomeFramePixelsFromTheTopLeft) {
    director->setFrameSize({1536, 2048});
    director->setDesignSize(designSize);
    // Design units count up from the bottom and frame pixels down from the top, with two pixels to
    // a unit here. The box's top is at 900 + 100 = 1000, which is 24 below the top of a design
    // 1024 tall, so its pixel y is 48.
    const Rect px = designBoxToScreenPixels({{100, 900}, {200, 100}});
    EXPECT_EQ(px, (Rect{{200, 48}, {400, 200}}));
}

// --- progress bar -------------------------------------------------------------------------------------

TEST_F(Widgets, BarCropsFromItsMidpointAtItsRate) {
    // On an axis with rate 1 the shown length is the percentage of the full length, and with rate
    // 0 it is the whole. The midpoint shares out the part left over: at 25 percent from the right,
    // 50 of 200 are shown, starting at 1 x (200 - 50) = 150.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;  // in the 200 x 40 picture's own units
    };
    const std::vector<Case> cases{
        {{0, 0.5f}, {1, 0}, 25, {{0, 0}, {50, 40}}},       // fills from the left
        {{1, 0}, {1, 0}, 25, {{150, 0}, {50, 40}}},        // from the right
        {{0.5f, 0.5f}, {1, 0}, 50, {{50, 0}, {100, 40}}},  // from the middle outwards
        {{0.5f, 1}, {0, 1}, 25, {{0, 30}, {200, 10}}},     // from the top down, full width
        {{0.5f, 0}, {0, 1}, 50, {{0, 0}, {200, 20}}},      // upwards from the bottom
        {{-1, -1}, {0, 1}, 50, {{0, 0}, {200, 20}}},       // midpoint clamped to the corner
        {{1, 0}, {1, 1}, 50, {{100, 0}, {100, 20}}},       // both axes, from the lower right
        {{0, 0}, {0, 0}, 0, {{0, 0}, {200, 40}}},          // no rate: always whole
    };
    auto* bar = scene->addChild(make<ProgressBar>("bar.png"));
    bar->setAnchor({0, 0});
    bar->setPosition({10, 20});
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 1u);
        // Each vertex takes eight floats: x, y, u, v, then four for colour. The third vertex
        // therefore starts at index 16.
        const auto& v = commands[0].vertices;  // lower left first, upper right third
        // Takes off the bar's position of (10, 20) to get back to the picture's own units.
        const Rect shown{{v[0] - 10, v[1] - 20}, {v[16] - v[0], v[17] - v[1]}};
        EXPECT_EQ(shown, c.shown) << c.midpoint.x << "," << c.midpoint.y << " " << c.percent;
        // The picture's texture follows the crop: u along x, v from the top.
        EXPECT_FLOAT_EQ(v[2], c.shown.minX() / 200);
        // The picture's v runs downwards while the crop is measured upwards, hence the flip: a
        // crop starting at 30 of 40 has its lower edge at v 0.25.
        EXPECT_FLOAT_EQ(v[3], 1 - c.shown.minY() / 40);
        // Cropping changes what is drawn but not the bar's size, so layout around it does not
        // shift as it fills.
        EXPECT_EQ(bar->boundingBox(), (Rect{{10, 20}, {200, 40}}));
    }
    // The last case left the rate at zero, where a bar is drawn whole at any percentage. It needs
    // a rate again before 0 percent can mean that nothing is drawn.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    EXPECT_TRUE(frame().empty());
}

// Values outside 0 to 100 are pulled to the nearer end, and a percentage that is not a number
// reads as 0, so it cannot spread into later sums.
TEST_F(Widgets, BarPercentageIsClampedAndRubsAddUpToExactlyOneHundred) {
    ProgressBar bar("bar.png");
    for (const auto& [set, read] : std::vector<std::pair<float, float>>{
             {-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {100.0001f, 100}, {1e9f, 100}, {NAN, 0}}) {
        bar.setPercentage(set);
        EXPECT_EQ(bar.percentage(), read) << set;
    }
    // A rubbing job: 245 rubs of 100/245, summed in single precision, the last one fills it.
    bar.setPercentage(0);
    // One rub adds about 0.408, so 244 of them reach only about 99.59 and the bar must not look
    // finished yet.
    for (int rub = 1; rub <= 245; ++rub) {
        bar.setPercentage(bar.percentage() + 100.0f / 245);
        if (rub == 244) {
            EXPECT_LT(bar.percentage(), 100);
        }
    }
    // Compared exactly on purpose of the rule above: a sum left a hair below 100 by rounding would
    // fail a job that waits for a full bar.
    EXPECT_EQ(bar.percentage(), 100.0f);
}

// --- clipping ----------------------------------------------------------------------------------------

std::vector<Kind> kinds(const std::vector<DrawCommand>& commands) {
    // Reduces a frame to the order of its commands, which is what nesting is judged by: each push
    // needs its stencil, its end mark, the content and a matching pop.
    std::vector<Kind> out;
    for (const auto& c : commands) out.push_back(c.kind);
    return out;
}

TEST_F(Widgets, ClipsNestAndMayBeInverted) {
    auto* outer = scene->addChild(make<ClippingNode>());
    outer->setStencil(make<Sprite>("bar.png"));
    // The inner clip is inverted, so its button shows outside the dot, and the outer clip limits
    // all of it to the bar's shape.
    auto* inner = outer->addChild(make<ClippingNode>());
    inner->setInverted(true);
    inner->setAlphaThreshold(0.05f);
    auto* lens = inner->setStencil(make<DrawNode>());
    lens->drawDot({0, 0}, 30, {1, 1, 1, 1});
    inner->addChild(make<Sprite>("button.png"));
    const auto& commands = frame();
    EXPECT_EQ(kinds(commands), (std::vector<Kind>{Kind::PushClip, Kind::Quad, Kind::StencilDone,
                                                  Kind::PushInvertedClip, Kind::Triangles, Kind::StencilDone,
                                                  Kind::Quad, Kind::PopClip, Kind::PopClip}));
    // By index: 1 is the outer stencil, 4 the inner dot and 6 the button. The threshold set on the
    // inner clip reaches its own stencil and neither of the others.
    EXPECT_EQ(commands[1].alphaThreshold, 1);  // whole rectangles by default
    EXPECT_FLOAT_EQ(commands[4].alphaThreshold, 0.05f);
    EXPECT_EQ(commands[6].alphaThreshold, 1);  // content is never a stencil mark

    // A transparent stencil still marks its shape; only hiding it takes the mark away.
    const std::vector<Kind> marked = kinds(commands);
    outer->stencil()->setOpacity(0);
    lens->setOpacity(0);
    EXPECT_EQ(kinds(frame()), marked);
    outer->stencil()->setOpacity(255);

    // A hidden stencil marks nothing: the plain clip shows nothing, the inverted one everything.
    lens->setVisible(false);
    // With nothing marked, the inverted clip needs no clipping at all: its push and pop are gone
    // and the button's quad is drawn straight inside the outer clip.
    EXPECT_EQ(kinds(frame()),
              (std::vector<Kind>{Kind::PushClip, Kind::Quad, Kind::StencilDone, Kind::Quad, Kind::PopClip}));
    outer->stencil()->setVisible(false);
    EXPECT_TRUE(frame().empty());
}

// A shared stencil is borrowed, not adopted: the sprite stays a child of the inner clip, which
// positions and draws it, while the outer clip draws it once more as its mark. The inner clip has
// no stencil of its own and, being inverted, shows everything.
TEST_F(Widgets, OneSpriteIsBothStencilAndContent) {
    auto* clip = scene->addChild(make<ClippingNode>());
    auto* inner = clip->addChild(make<ClippingNode>());
    inner->setInverted(true);
    auto* patient = inner->addChild(make<Sprite>("bar.png"));
    patient->setPosition({300, 300});
    clip->setSharedStencil(patient);
    EXPECT_EQ(patient->parent(), inner);
    const auto& commands = frame();
    // Marked by the outer clip and drawn inside the inner one, at the same place both times.
    ASSERT_EQ(kinds(commands),
              (std::vector<Kind>{Kind::PushClip, Kind::Quad, Kind::StencilDone, Kind::Quad, Kind::PopClip}));
    EXPECT_EQ(commands[1].vertices, commands[3].vertices);
}

// A stencil hangs on its clip outside the tree of children, so it has no parent. It must still
// count as being on stage, or a mask animated by actions would stand still.
TEST_F(Widgets, StencilsRunActionsThoughTheyHaveNoParent) {
    auto* clip = scene->addChild(make<ClippingNode>());
    auto* stencil = clip->setStencil(make<Sprite>("bar.png"));
    EXPECT_EQ(stencil->parent(), nullptr);
    EXPECT_TRUE(stencil->isOnStage());
    stencil->run(moveBy(0.5s, {100, 0}));
    wait(1);
    EXPECT_FLOAT_EQ(stencil->position().x, 100);
}

// Shapes of one colour that follow each other share a command, so the two red dots make the first
// and the blue segment the second.
TEST_F(Widgets, DrawNodeDotsAreRoundAndTinted) {
    auto* dots = scene->addChild(make<DrawNode>());
    dots->drawDot({100, 100}, 20, {1, 0, 0, 1});
    dots->drawDot({200, 100}, 20, {1, 0, 0, 1});
    dots->drawSegment({0, 0}, {50, 0}, 2, {0, 0, 1, 0.5f});
    dots->setOpacity(128);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 2u);  // one run for each colour
    const auto& v = commands[0].vertices;
    for (std::size_t i = 0; i < v.size(); i += 8) {
        // Measures each vertex from the nearer dot: x 150 is halfway between the centres at 100
        // and 200. The extra 0.01 in the limit allows for rounding.
        const float r = std::hypot(v[i] - (v[i] < 150 ? 100.0f : 200.0f), v[i + 1] - 100);
        EXPECT_LE(r, 20.01f);
    }
    EXPECT_NEAR(v[4], 128 / 255.0f, 1e-6);  // premultiplied red at half opacity
    // Index 6 is blue. The segment's own alpha of 0.5 and the node's 128 of 255 multiply to about
    // 0.25, and the colour is stored already multiplied by it.
    EXPECT_NEAR(commands[1].vertices[6], 0.5f * 128 / 255.0f, 1e-6);
    dots->clear();
    EXPECT_TRUE(frame().empty());
}

// --- labels ------------------------------------------------------------------------------------------

class Labels : public Widgets {
protected:
    // Puts a system font into the test folder under the name the labels ask for. The copy throws
    // if that font is not installed, so these tests depend on it.
    Labels() {
        std::filesystem::copy_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                                   folder + "/arial.ttf");
    }
};

TEST_F(Labels, LettersAreReachedByCharacterIndex) {
    auto* label = scene->addChild(make<Label>("Hi there, é!", "arial.ttf", 30));
    ASSERT_TRUE(label->loaded());
    // Counted in characters: é takes two bytes in UTF-8, so the same text is 13 bytes long. Index
    // 12 is just past the end and gives null.
    EXPECT_EQ(label->length(), 12u);
    EXPECT_NE(label->letter(0), nullptr);
    EXPECT_EQ(label->letter(2), nullptr);   // a space counts, but has no letter
    EXPECT_NE(label->letter(10), nullptr);  // é is one character
    EXPECT_EQ(label->letter(12), nullptr);
    EXPECT_LT(label->letter(0)->position().x, label->letter(1)->position().x);
    // Glyphs are shared: the two e's and the two h's make one picture each.
    const int made = renderer.imagesMade;
    scene->addChild(make<Label>("there", "arial.ttf", 30));
    // Same font, same size and letters already drawn, so the second label needs no new picture.
    EXPECT_EQ(renderer.imagesMade, made);
}

TEST_F(Labels, LetterColourAndOpacityReplaceTheLabels) {
    // Typed text: the label starts transparent and each letter is revealed on its own.
    auto* label = scene->addChild(make<Label>("AB C", "arial.ttf", 30, Size{750, 150}));
    label->setColor({0, 0, 0});
    label->setOpacity(0);
    // Fully transparent letters are left out of the frame instead of being drawn invisibly.
    EXPECT_EQ(quads(), 0u);
    Sprite* a = label->letter(0);
    a->setColor({235, 85, 119});
    // The letter's own opacity takes the place of the label's 0. If the two were multiplied, the
    // letter would stay hidden.
    a->setOpacity(255);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].vertices[4], 235 / 255.0f, 1e-6);
    // The label's later changes reach only the letters the game has not set.
    label->setOpacity(255);
    // A, B and C; the space takes an index but draws nothing.
    EXPECT_EQ(quads(), 3u);
    EXPECT_EQ(label->letter(1)->color(), (Color3B{0, 0, 0}));
    EXPECT_EQ(label->letter(0)->color(), (Color3B{235, 85, 119}));
}

TEST_F(Labels, WordsWrapInsideTheBoxFromItsTop) {
    const std::string text = "WELCOME TO OUR MULTI SPECIALIST HOSPITAL. WE WILL TRY OUR BEST.";
    auto* label = scene->addChild(make<Label>(text, "arial.ttf", 30, Size{300, 150}));
    label->setAlignment(Label::Align::Left);
    label->setBold(true);
    EXPECT_EQ(label->contentSize(), (Size{300, 150}));
    float top = 0;
    float bottom = 1e9f;
    for (std::size_t i = 0; i < label->length(); ++i) {
        // Spaces give null, so they are passed over. A letter's position is its lower left corner,
        // so adding its size gives the right and top edges.
        if (Sprite* s = label->letter(i)) {
            EXPECT_GE(s->position().x, -2);
            EXPECT_LE(s->position().x + s->contentSize().width, 302) << i;
            top = std::max(top, s->position().y + s->contentSize().height);
            bottom = std::min(bottom, s->position().y);
        }
    }
    // Text starts at the top of the box and grows downwards: the highest letter touches 150, and
    // the lowest has to be below 60, which takes more than one line.
    EXPECT_FLOAT_EQ(top, 150);
    EXPECT_LT(bottom, 150 - 3 * 30);  // several lines
    // A word is never split: "SPECIALIST" stays on one line.
    const std::size_t s = text.find("SPECIALIST");
    EXPECT_FLOAT_EQ(label->letter(s)->position().y, label->letter(s + 9)->position().y);
}

TEST_F(Labels, MissingFontGivesOneErrorAndAnEmptyLabel) {
    auto* label = scene->addChild(make<Label>("0%", "fonts/nothing.ttf", 40));
    EXPECT_FALSE(label->loaded());
    EXPECT_EQ(badFiles, (std::vector<std::string>{"fonts/nothing.ttf"}));
    EXPECT_EQ(label->letter(0), nullptr);
    // New text on a label without a font must neither fail nor report the file a second time.
    label->setText("50%");
    scene->addChild(make<Label>("again", "fonts/nothing.ttf", 40));
    EXPECT_EQ(badFiles.size(), 1u) << "one line for the file, however many labels ask for it";
    EXPECT_TRUE(frame().empty());
}

TEST_F(Labels, AFontCutInHalfIsDamagedAndNamedOnce) {
    const auto whole = std::filesystem::file_size(folder + "/arial.ttf");
    std::filesystem::copy_file(folder + "/arial.ttf", folder + "/half.ttf");
    // Only the front half of the file is kept, so the font may still open while glyphs further on
    // are lost. The label has to notice that and not show blanks.
    std::filesystem::resize_file(folder + "/half.ttf", whole / 2);
    auto* label = scene->addChild(make<Label>("0%", "half.ttf", 40));
    EXPECT_FALSE(label->loaded()) << "a font whose glyphs come out blank opened as if whole";
    label->setText("50%");
    scene->addChild(make<Label>("again", "half.ttf", 20));
    EXPECT_EQ(badFiles, (std::vector<std::string>{"half.ttf"}));
    // The damage is tied to the one file: the whole font still loads afterwards.
    EXPECT_TRUE(scene->addChild(make<Label>("0%", "arial.ttf", 40))->loaded());
}

// A letter's own opacity lasts only as long as the text it was set for: after new text the first
// letter is back to the label's 255.
TEST_F(Labels, NewTextReusesLettersAndStartsInTheLabelsColours) {
    auto* label = scene->addChild(make<Label>("0", "arial.ttf", 40));
    label->letter(0)->setOpacity(10);
    label->setText("100%");
    EXPECT_EQ(label->length(), 4u);
    EXPECT_EQ(label->letter(0)->opacity(), 255);
    label->setText("7");
    // Going from four letters to one must leave no spare letters on screen.
    EXPECT_EQ(quads(), 1u);
}

}  // namespace
