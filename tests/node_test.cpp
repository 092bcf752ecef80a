// The scene graph: boxes, placement, appearance read-back, draw order, pictures and files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/node.h"
#include "tests/quiet_platform.h"

namespace engine {
namespace {

using testing::Stage;

// The four numbers are compared one by one with an absolute tolerance, so a failure says which
// side is off and `what` says in which case. Near 3e6 neighbouring floats are 0.25 apart, so for a
// box that far out the tolerance amounts to equality.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance) << what;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance) << what;
}

// Rows are filled in by position, so the order of the fields matters. Rotation is in degrees,
// clockwise when positive, and `expected` holds the box's lower left corner and then its size.
struct BoxCase {
    const char* what;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    float rotation;
    Vec2 position;
    Rect expected;
};

// The anchor is the point of the node that lands on its position, and scale and rotation work
// about it. Doubled with the anchor at the upper right, 100 x 50 becomes 200 x 100 and lies wholly
// to the lower left of (0, 0), so its origin is (-200, -100).
TEST(BoundingBox, FollowsAnchorScaleAndRotationInTheParentsSpace) {
    // A turned rectangle's box is w·cos + h·sin wide and w·sin + h·cos high. At 45 degrees sine
    // and cosine are equal, so both sides come to 150 · 0.7071, about 106.07.
    const float diagonal = 150.0f * std::sqrt(0.5f);  // 100 x 50 turned by 45 degrees
    // Two rows fix conventions. A scale of -0.01 makes the width -1, so the node spans 10 down to
    // 9, and the box must start at the smaller edge and keep a positive size. Turned 90 degrees
    // about its lower left, the corner (100, 0) goes to (0, -100) and (0, 50) to (50, 0), which
    // shows that positive angles are clockwise.
    const BoxCase cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {200, 300}, {{150, 275}, {100, 50}}},
        {"lower left anchor", {0, 0}, 1, 1, 0, {200, 300}, {{200, 300}, {100, 50}}},
        {"upper right anchor, doubled", {1, 1}, 2, 2, 0, {0, 0}, {{-200, -100}, {200, 100}}},
        {"per axis", {0.5f, 0.5f}, 2, 0.5f, 0, {0, 0}, {{-100, -12.5f}, {200, 25}}},
        {"scale 0 is a point", {0.5f, 0.5f}, 0, 0, 0, {200, 300}, {{200, 300}, {0, 0}}},
        {"slightly negative mirrors", {0, 0}, -0.01f, 1, 0, {10, 10}, {{9, 10}, {1, 50}}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {200, 300}, {{175, 250}, {50, 100}}},
        {"turned clockwise about a corner", {0, 0}, 1, 1, 90, {0, 0}, {{0, -100}, {50, 100}}},
        {"eighth turn",
         {0.5f, 0.5f},
         1,
         1,
         45,
         {0, 0},
         {{-diagonal / 2, -diagonal / 2}, {diagonal, diagonal}}},
        {"millions away", {0.5f, 0.5f}, 1, 1, 0, {3e6f, -2e6f}, {{3e6f - 50, -2e6f - 25}, {100, 50}}},
    };
    // A new node for each row keeps one row's scale or rotation out of the next.
    for (const BoxCase& c : cases) {
        Node node;
        node.setContentSize({100, 50});
        node.setAnchor(c.anchor);
        node.setScaleX(c.scaleX);
        node.setScaleY(c.scaleY);
        node.setRotation(c.rotation);
        node.setPosition(c.position);
        expectRect(node.boundingBox(), c.expected, c.what);
    }
}

// A box is given in the space of the node's parent and covers the node's own content only. If the
// parent's scale of 3 and its position leaked in, the child's box would start at (560, 590) and be
// 300 x 150; if the grandchild counted, the box would reach far past 100 x 50.
TEST(BoundingBox, IgnoresVisibilityOpacityChildrenAndAncestors) {
    Node parent;
    parent.setContentSize({10, 10});
    parent.setScale(3);
    parent.setPosition({500, 500});
    auto* child = parent.addChild(make<Node>());
    child->setContentSize({100, 50});
    child->setPosition({20, 30});
    auto* grandchild = child->addChild(make<Node>());
    grandchild->setContentSize({1000, 1000});
    grandchild->setPosition({-500, -500});
    child->setVisible(false);
    child->setOpacity(0);
    expectRect(child->boundingBox(), {{20, 30}, {100, 50}}, "child");
    expectRect(parent.boundingBox(), {{500, 500}, {30, 30}}, "parent");
}

// Touching counts as overlapping, and a node at scale 0 still takes part as a single point at its
// position, whatever its size and anchor. The box ends at 150, so a dot at (150, 150) hits its
// corner and one at x = 151 misses. Both directions are asked because the answer must not depend
// on which box is the receiver.
TEST(BoundingBox, EdgesAndScaleZeroPointsOverlap) {
    const Rect box{{100, 100}, {50, 50}};
    Node dot;
    dot.setContentSize({40, 40});
    dot.setAnchor({0.5f, 0.5f});
    dot.setScale(0);
    const struct {
        Vec2 at;
        bool overlaps;
    } cases[] = {
        {{120, 120}, true}, {{150, 150}, true}, {{100, 125}, true}, {{151, 125}, false}, {{0, 0}, false}};
    for (const auto& c : cases) {
        dot.setPosition(c.at);
        EXPECT_EQ(dot.boundingBox().intersects(box), c.overlaps) << c.at.x << "," << c.at.y;
        EXPECT_EQ(box.intersects(dot.boundingBox()), c.overlaps) << c.at.x << "," << c.at.y;
    }
    // This node has no content size, while `dot` has one scaled away. Both boxes are bare points,
    // and equal points must still meet.
    Node other;
    other.setScale(0);
    other.setPosition({150, 150});
    dot.setPosition({150, 150});
    EXPECT_TRUE(dot.boundingBox().intersects(other.boundingBox())) << "two points in one place";
}

// A child's origin is the parent's lower left corner, not its anchor. Centred on (400, 500), a 200
// x 100 parent has that corner at (300, 450), so a child at (200, 100) is at (500, 550).
TEST(Placement, ChildrenSitOnTheParentsUnscaledLowerLeft) {
    Node parent;
    parent.setContentSize({200, 100});
    parent.setAnchor({0.5f, 0.5f});
    parent.setPosition({400, 500});
    auto* child = parent.addChild(make<Node>());
    EXPECT_EQ(child->toWorldSpace({0, 0}), (Vec2{300, 450}));
    child->setPosition({200, 100});
    EXPECT_EQ(child->toWorldSpace({0, 0}), (Vec2{500, 550}));
    // At scale 2 the parent's corner moves to (400 - 200, 500 - 100) = (200, 400), and the child's
    // offset doubles to (400, 200), which gives (600, 600).
    parent.setScale(2);
    // Scaled about the parent's anchor: its upper right corner moves out twice as far.
    EXPECT_EQ(child->toWorldSpace({0, 0}), (Vec2{600, 600}));
    // The way back goes through the inverted transform, which may round, hence a tolerance here
    // and exact equality above.
    const Vec2 back = child->toNodeSpace({600, 600});
    EXPECT_NEAR(back.x, 0, 1e-4f);
    EXPECT_NEAR(back.y, 0, 1e-4f);
}

// Unlike a plain node, a layer's position places its lower left corner whatever the anchor, and
// the anchor serves as the pivot alone. Halved about the centre, the pivot is (100 + 384, 50 +
// 512) = (484, 562) and the 384 x 512 box around it starts at (292, 306).
TEST_F(Stage, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
    const struct {
        const char* what;
        Vec2 anchor;
        float scale;
        Rect expected;
    } cases[] = {
        {"unscaled", {0.5f, 0.5f}, 1, {{100, 50}, {768, 1024}}},
        {"halved about the centre", {0.5f, 0.5f}, 0.5f, {{292, 306}, {384, 512}}},
        {"anchor moved, unscaled: only the pivot moves", {0, 0}, 1, {{100, 50}, {768, 1024}}},
        {"halved about the lower left", {0, 0}, 0.5f, {{100, 50}, {384, 512}}},
        {"halved about the upper right", {1, 1}, 0.5f, {{484, 562}, {384, 512}}},
    };
    for (const auto& c : cases) {
        Layer layer;
        EXPECT_EQ(layer.contentSize(), designSize) << "a layer is window-sized";
        layer.setPosition({100, 50});
        layer.setAnchor(c.anchor);
        layer.setScale(c.scale);
        expectRect(layer.boundingBox(), c.expected, c.what);
    }
}

// Opacity wraps modulo 256 and is not clamped: 256 reads back as 0, 258 as 2 and -1 as 255.
// Rotation comes back as the very float written, not folded into one turn, so 720.5 stays 720.5.
TEST(Appearance, OpacityIsAByteAndRotationReadsBackExactly) {
    const struct {
        int written;
        int read;
    } opacities[] = {{0, 0}, {1, 1}, {128, 128}, {255, 255}, {256, 0}, {258, 2}, {-1, 255}};
    Node node;
    for (const auto& c : opacities) {
        node.setOpacity(c.written);
        EXPECT_EQ(node.opacity(), c.read) << c.written;
    }
    for (const float r : {33.3f, 1e-7f, 720.5f, -45.25f, 359.99997f, 1e9f}) {
        node.setRotation(r);
        EXPECT_EQ(node.rotation(), r);
    }
    // A node that was given no tag reports -1.
    EXPECT_EQ(node.tag(), -1);
}

// Texture names of the quads in the order the renderer draws them: by global order, ties in
// the order the tree was visited.
std::vector<std::string> drawn(const DrawList& list) {
    // The pointers refer into the list's own commands, so the list must stay unchanged until the
    // names are taken.
    std::vector<const DrawCommand*> quads;
    // Clip and triangle commands are passed over, so the result lists quads alone.
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Quad) quads.push_back(&c);
    }
    // The sort has to be stable: quads with equal global order must keep the order in which the
    // visit added them, and an unstable sort could swap them.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const DrawCommand* l, const DrawCommand* r) { return l->globalZ < r->globalZ; });
    std::vector<std::string> names;
    for (const DrawCommand* c : quads) names.push_back(c->texture != nullptr ? c->texture->name() : "colour");
    return names;
}

// Opacity and visibility behave differently down the tree. A parent at opacity 0 vanishes while
// its child still draws at full strength, but a hidden parent takes its whole subtree off the
// screen.
TEST_F(Stage, OpacityStaysWithItsNodeAndVisibilityPassesDown) {
    files.addPicture("parent.png", 10, 10);
    files.addPicture("child.png", 10, 10);
    Scene scene;
    auto* parent = scene.addChild(make<Sprite>("parent.png"));
    parent->setPosition({100, 100});
    auto* child = parent->addChild(make<Sprite>("child.png"));
    parent->setOpacity(0);
    DrawList list;
    scene.visit(list, Affine{});
    ASSERT_EQ(drawn(list), std::vector<std::string>{"child.png"});
    // A vertex is eight floats: x, y, u, v and then the four colour values, so index 7 is the
    // first corner's alpha. Command 0 is the child's quad, since the fully transparent parent adds
    // none.
    EXPECT_FLOAT_EQ(list.commands()[0].vertices[7], 1.0f) << "the child keeps its own opacity";
    parent->setOpacity(255);
    parent->setVisible(false);
    list.clear();
    scene.visit(list, Affine{});
    EXPECT_TRUE(list.commands().empty());
    // isVisible reads the node's own flag, which hiding the parent leaves alone; isVisibleOnScreen
    // takes the ancestors into account.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleOnScreen());
}

// Setting a local order also moves the node behind its siblings of that order. Raising a to 1 and
// putting it back to 0 therefore gives b, c, a and not the order of adding. Children with a
// negative order are drawn before their parent, the rest after it.
TEST_F(Stage, DrawOrderFollowsLocalOrderAndReorderingGoesLastAmongEquals) {
    for (const char* name : {"a.png", "b.png", "c.png", "p.png"}) files.addPicture(name, 10, 10);
    const struct {
        const char* what;
        std::vector<std::pair<char, int>> reorders;  // node and its new local order
        std::vector<std::string> expected;
    } cases[] = {
        {"order of adding", {}, {"p.png", "a.png", "b.png", "c.png"}},
        {"raised", {{'a', 1}}, {"p.png", "b.png", "c.png", "a.png"}},
        {"last among new equals", {{'a', 1}, {'b', 1}}, {"p.png", "c.png", "a.png", "b.png"}},
        {"back to 0 goes after the others at 0", {{'a', 1}, {'a', 0}}, {"p.png", "b.png", "c.png", "a.png"}},
        {"negative draws behind the parent", {{'c', -1}}, {"c.png", "p.png", "a.png", "b.png"}},
    };
    for (const auto& c : cases) {
        Scene scene;
        auto* parent = scene.addChild(make<Sprite>("p.png"));
        Sprite* nodes[3] = {parent->addChild(make<Sprite>("a.png")), parent->addChild(make<Sprite>("b.png")),
                            parent->addChild(make<Sprite>("c.png"))};
        // The letter is turned into an index, 'a' to 0 and 'c' to 2, so rows may name just these
        // three. The changes are applied in the order written, which the row that moves a twice
        // depends on.
        for (const auto& [which, z] : c.reorders) nodes[which - 'a']->setLocalZOrder(z);
        DrawList list;
        scene.visit(list, Affine{});
        EXPECT_EQ(drawn(list), c.expected) << c.what;
    }
}

// Local order arranges siblings, while global order sorts quads across the whole tree. The 5 given
// to a is a local order, so at first it merely draws last.
TEST_F(Stage, GlobalOrderSortsTheWholeFrameAndIsNotInherited) {
    for (const char* name : {"a.png", "b.png", "b-child.png", "c.png"}) files.addPicture(name, 10, 10);
    Scene scene;
    auto* a = scene.addChild(make<Sprite>("a.png"), 5);
    auto* b = scene.addChild(make<Sprite>("b.png"));
    b->addChild(make<Sprite>("b-child.png"));
    scene.addChild(make<Sprite>("c.png"));
    DrawList list;
    scene.visit(list, Affine{});
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"b.png", "b-child.png", "c.png", "a.png"}));
    // With a and b at global order 1, b-child and c stay at 0 and come first, so a child can end
    // up behind its own parent. Between b and a the tie falls back to tree order, where a is still
    // last through its local 5.
    b->setGlobalZOrder(1);
    a->setGlobalZOrder(1);
    list.clear();
    scene.visit(list, Affine{});
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"b-child.png", "c.png", "b.png", "a.png"}))
        << "ties keep tree order; the child stays at 0";
}

// Of the six sprites, one draws at first: the others are left of the screen, above it, fully
// transparent, squashed to no width, or inside a view at scale 0. None of these may leave a
// command behind.
TEST_F(Stage, OffScreenTransparentAndFlatPicturesCostNoDrawing) {
    Scene scene;
    auto* on = scene.addChild(make<Sprite>("dot.png"));
    on->setPosition({384, 512});
    scene.addChild(make<Sprite>("dot.png"))->setPosition({-100, 512});
    scene.addChild(make<Sprite>("dot.png"))->setPosition({384, 5000});
    scene.addChild(make<Sprite>("dot.png"))->setOpacity(0);
    // Flattened in the middle of the screen: by its own width, or inside a view closed to scale 0.
    auto* unrolled = scene.addChild(make<Sprite>("dot.png"));
    unrolled->setPosition({384, 512});
    unrolled->setScaleX(0);
    auto* view = scene.addChild(make<Node>());
    view->setScale(0);
    view->addChild(make<Sprite>("dot.png"))->setPosition({384, 512});
    DrawList list;
    scene.visit(list, Affine{});
    EXPECT_EQ(list.commands().size(), 1u);
    // Opened, both draw again.
    unrolled->setScaleX(1);
    view->setScale(1);
    list.clear();
    scene.visit(list, Affine{});
    EXPECT_EQ(list.commands().size(), 3u);
}

// Changing the picture replaces the content size and leaves the other settings as they were. The
// box must still differ, since it is worked out from the size, which goes from 100 x 50 to 300 x
// 20.
TEST_F(Stage, NewPictureBringsItsSizeAndChangesNothingElse) {
    Sprite sprite;
    EXPECT_FALSE(sprite.loaded());
    EXPECT_EQ(sprite.contentSize(), (Size{0, 0}));
    sprite.setPicture("card.png");
    sprite.setAnchor({0.2f, 0.7f});
    sprite.setScale(1.5f);
    sprite.setPosition({12, 34});
    sprite.setRotation(10);
    sprite.setOpacity(77);
    sprite.setFlippedX(true);
    const Rect before = sprite.boundingBox();
    sprite.setPicture("wide [2] copy.png");
    EXPECT_TRUE(sprite.loaded());
    EXPECT_EQ(sprite.contentSize(), (Size{300, 20}));
    EXPECT_EQ(sprite.anchor(), (Vec2{0.2f, 0.7f}));
    EXPECT_EQ(sprite.position(), (Vec2{12, 34}));
    EXPECT_EQ(sprite.scaleX(), 1.5f);
    EXPECT_EQ(sprite.rotation(), 10.0f);
    EXPECT_EQ(sprite.opacity(), 77);
    EXPECT_TRUE(sprite.flippedX());
    EXPECT_NE(sprite.boundingBox(), before);
}

// A flip swaps texture coordinates and moves no geometry. If it mirrored the node instead, the
// child at (210, 205) would jump to the other side of the card.
TEST_F(Stage, FlipsMirrorThePictureAlone) {
    Scene scene;
    auto* sprite = scene.addChild(make<Sprite>("card.png"));
    sprite->setPosition({200, 200});
    sprite->setAnchor({0, 0});
    auto* child = sprite->addChild(make<Node>());
    child->setPosition({10, 5});
    const Rect box = sprite->boundingBox();
    const Vec2 childAt = child->toWorldSpace({0, 0});
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(sprite->boundingBox(), box);
    EXPECT_EQ(child->toWorldSpace({0, 0}), childAt);
    DrawList list;
    scene.visit(list, Affine{});
    const auto& v = list.commands().at(0).vertices;
    // The lower left corner stays where it was and shows the picture's upper right texel.
    EXPECT_EQ((Vec2{v[0], v[1]}), (Vec2{200, 200}));
    // The v coordinate runs downwards, so an unflipped lower left corner would carry (0, 1). With
    // both flips it carries (1, 0).
    EXPECT_EQ((Vec2{v[2], v[3]}), (Vec2{1, 0}));
}

// A bad name is reported once, however many sprites ask for it: the second sprite adds neither a
// line nor a callback. The sprite stays a working node of size 0 x 0, so it can be placed and
// given children.
TEST_F(Stage, MissingOrDamagedPictureGivesOneLineAndAUsableSprite) {
    files.addJunk("broken.png");
    std::vector<std::string> reported;
    onBadFile([&reported](std::string_view name) { reported.emplace_back(name); });
    for (const char* name : {"nowhere.png", "broken.png"}) {
        ::testing::internal::CaptureStderr();
        Sprite first(name);
        Sprite second(name);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(name), std::string::npos) << errors;
        EXPECT_FALSE(first.loaded());
        first.setPosition({5, 6});
        first.addChild(make<Node>());
        EXPECT_EQ(first.boundingBox(), (Rect{{5, 6}, {0, 0}}));
    }
    // The handler holds a reference to the local `reported`, so it has to be removed before that
    // vector goes.
    onBadFile(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"nowhere.png", "broken.png"}));
}

// Three sprites with two names cost two decodes, as equal names share one texture. The bytes are
// counted at four per pixel: (5000 + 100) · 4 = 20400. The inner block ends the sprites' lives,
// and with the last holder gone the cache must count nothing.
TEST_F(Stage, TexturesAreSharedByNameAndGoWhenNoSpriteHoldsThem) {
    auto& cache = director->textures();
    {
        Sprite a("card.png");
        Sprite b("card.png");
        Sprite c("dot.png");
        EXPECT_EQ(a.texture(), b.texture());
        EXPECT_EQ(renderer.decodes, 2);
        EXPECT_EQ(cache.liveCount(), 2u);
        EXPECT_EQ(cache.liveBytes(), (100u * 50 + 10 * 10) * 4);
    }
    EXPECT_EQ(cache.liveCount(), 0u);
    EXPECT_EQ(cache.liveBytes(), 0u);
}

TEST_F(Stage, PicturesHeldAheadAreReadOnceAndGoWithTheirScene) {
    auto& cache = director->textures();
    auto owned = make<Scene>("Held");
    // The plain pointer is taken before ownership moves to the director. It is good for as long as
    // the director keeps this scene, so it is not used after replaceScene.
    Scene* scene = owned.get();
    director->runWithScene(std::move(owned));
    ::testing::internal::CaptureStderr();
    scene->holdPictures({"card.png", "dot.png", "nowhere.png"});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1)
        << "the missing one, named at once: " << errors;
    EXPECT_EQ(renderer.decodes, 2);
    // A sprite turning back and forth between held pictures reads and decodes neither again.
    auto* sprite = scene->addChild(make<Sprite>("card.png"));
    // Each change drops the sprite's hold on the picture before. Without the scene's own hold the
    // texture would go and have to be decoded again at the next turn.
    for (int i = 0; i < 3; ++i) {
        sprite->setPicture("dot.png");
        sprite->setPicture("card.png");
    }
    EXPECT_EQ(renderer.decodes, 2);
    EXPECT_EQ(sprite->contentSize(), (Size{100, 50}));
    EXPECT_EQ(cache.liveNames(), (std::vector<std::string>{"card.png", "dot.png"}));
    director->replaceScene(make<Scene>("Next"));
    // The count is read after one step with the new scene, when the old scene and its sprite are
    // expected to be gone.
    steps(1);
    EXPECT_EQ(cache.liveCount(), 0u) << "the held pictures go with the scene that held them";
}

// The first frame is made larger than the second at each place: 72 floats against 32, a clip
// against a triangle, and a quad against an endClip that carries none. Vertices left over from
// reused storage would show as a wrong size or a wrong value.
TEST(DrawListReuse, AFrameKeepsNoneOfTheLastFramesVertices) {
    // Vertex storage passes from frame to frame; what a command holds is its own all the same.
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<Vec2> nine(9, Vec2{5, 5});
    list.addTriangles(nine, {1, 1, 1, 1}, 0);
    list.beginClip(false, 1);
    list.addQuad(nullptr, corners, uv, {1, 1, 1, 1}, 0);
    list.endStencil();
    list.endClip();
    list.clear();
    EXPECT_TRUE(list.commands().empty());
    list.addQuad(nullptr, corners, uv, {0.5f, 0.5f, 0.5f, 0.5f}, 2);
    list.addTriangles({{1, 2}, {3, 4}, {5, 6}}, {0, 0, 0, 1}, 0);
    list.endClip();
    ASSERT_EQ(list.commands().size(), 3u);
    const auto& quad = list.commands()[0].vertices;
    ASSERT_EQ(quad.size(), 32u);
    // Floats 8 to 15 are the second corner: position (1, 0), texture (1, 1) and the colour of this
    // frame.
    EXPECT_EQ(std::vector<float>(quad.begin() + 8, quad.begin() + 16),
              (std::vector<float>{1, 0, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(list.commands()[1].vertices.size(), 24u);
    // Index 16 is the x of the third triangle corner, (5, 6).
    EXPECT_EQ(list.commands()[1].vertices[16], 5.0f);
    EXPECT_TRUE(list.commands()[2].vertices.empty());
}

// A transform squashed to nothing has determinant 0, and dividing by it would give infinities or
// NaN. The inverse is the identity instead, without the offset of 5, so (3, 4) maps to itself. The
// node at scale 0 checks that touch conversion through toNodeSpace stays finite too.
TEST(Affine, SingularTransformsInvertToTheIdentity) {
    const Affine squashed{0, 0, 0, 0, 5, 5};
    const Affine identity;
    const Affine inverse = squashed.inverse();
    EXPECT_EQ(inverse.apply({3, 4}), identity.apply({3, 4}));
    Node node;
    node.setScale(0);
    node.setPosition({10, 10});
    const Vec2 p = node.toNodeSpace({20, 20});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// Builds a small tree for each test: `res` is the folder to be served, `secret.txt` lies beside
// it, and `link.txt` inside it points out to the secret.
class FolderFilesTest : public ::testing::Test {
protected:
    FolderFilesTest() {
        // A folder of its own, made anew: a name built from the seed could meet one left by a
        // run that was stopped, or by another run at the same moment.
        std::string pattern = (std::filesystem::temp_directory_path() / "folder-files-XXXXXX").string();
        // mkdtemp creates the folder and writes the name it chose over the X's in `pattern`, so
        // `root` can be set only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a folder for the test");
        root = pattern;
        std::filesystem::create_directories(root / "res" / "sub");
        write(root / "res" / "Hand [left] 2.png", "pic");
        write(root / "res" / "sub" / "deep.png", "deep");
        write(root / "secret.txt", "secret");
        std::filesystem::create_symlink(root / "secret.txt", root / "res" / "link.txt");
    }
    // remove_all deletes a symbolic link itself and does not follow it.
    ~FolderFilesTest() override { std::filesystem::remove_all(root); }
    static void write(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a test reads it. It makes no folders; the parent must be there already.
        std::ofstream(path) << text;
    }
    std::filesystem::path root;
};

// A name has to match in case even on a file system that ignores case. Names that climb out with
// "..", a link whose target is outside, a folder and an empty name all count as not found, and
// read and find must agree on that.
TEST_F(FolderFilesTest, NamesAreExactAndNeverLeaveTheFolder) {
    const FolderFiles files((root / "res").string());
    const struct {
        const char* name;
        const char* content;  // null: not found
    } cases[] = {
        {"Hand [left] 2.png", "pic"},
        {"sub/deep.png", "deep"},
        {"hand [left] 2.png", nullptr},
        {"../secret.txt", nullptr},
        {"sub/../../secret.txt", nullptr},
        {"link.txt", nullptr},
        {"sub", nullptr},
        {"", nullptr},
        {"missing.png", nullptr},
    };
    for (const auto& c : cases) {
        const auto bytes = files.read(c.name);
        if (c.content == nullptr) {
            EXPECT_FALSE(bytes.has_value()) << c.name;
            EXPECT_FALSE(files.find(c.name).has_value()) << c.name;
        } else {
            ASSERT_TRUE(bytes.has_value()) << c.name;
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.content);
        }
    }
    // Joining an absolute path to a folder with std::filesystem discards the folder, so such a
    // name has to be refused, not just appended.
    EXPECT_FALSE(files.find((root / "secret.txt").string()).has_value()) << "an absolute path";
}

TEST_F(FolderFilesTest, ReadsEveryByteOfLargeBinaryAndEmptyFiles) {
    // Read in one piece by its size: a tune's worth of every byte value, and an empty file, which
    // is there and has nothing in it.
    std::string tune(300 * 1024 + 7, '\0');
    // Since 131 is odd, i · 131 runs through all 256 byte values, and adding i / 251 shifts the
    // pattern every 251 bytes, so a block that is lost, repeated or misplaced changes the
    // comparison.
    for (std::size_t i = 0; i < tune.size(); ++i) tune[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    std::ofstream(root / "res" / "tune.mp3", std::ios::binary) << tune;
    write(root / "res" / "empty.png", "");
    const FolderFiles files((root / "res").string());
    const auto bytes = files.read("tune.mp3");
    ASSERT_TRUE(bytes.has_value());
    // Compared inside EXPECT_TRUE so that a failure prints the length and not 300 KB of binary.
    EXPECT_TRUE(std::string(bytes->begin(), bytes->end()) == tune) << "read " << bytes->size() << " bytes";
    const auto empty = files.read("empty.png");
    // An empty file must give an empty value that is present; an absent one means the file was not
    // found.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace engine
