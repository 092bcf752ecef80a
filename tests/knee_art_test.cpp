// The knee's pictures where the scene puts them: what is drawn (the opaque pixels, not the boxes)
// is read from the pictures as loaded and placed by the running scene. The plates laid in the bone
// pop-up rest on the bone drawn under them, the slanted plate of the lower pair among them.

#include <gtest/gtest.h>

#include "tests/knee_fixture.h"

namespace {

using testkit::Knee;
using testkit::Vec2;
using Step = game::KneeStep;

constexpr int drawnAlpha = 128;

// The alpha of a sprite's picture at a point on the screen, 0 outside the picture.
int alphaAt(const engine::Sprite& sprite, Vec2 onScreen) {
    const auto& texture = sprite.texture();
    if (!texture) return 0;
    const Vec2 local = sprite.toNodeSpace(onScreen);
    const engine::Size size = sprite.contentSize();
    const int x = static_cast<int>(local.x / size.width * static_cast<float>(texture->width()));
    const int y = texture->height() - 1 -
                  static_cast<int>(local.y / size.height * static_cast<float>(texture->height()));
    if (local.x < 0 || local.y < 0 || x >= texture->width() || y < 0) return 0;
    return texture->alphaAt(x, y);
}

// The share of a plate's drawn pixels that lie over drawn pixels of the bone.
double shareOnBone(const engine::Sprite& plate, const engine::Sprite& bone) {
    const auto& texture = plate.texture();
    EXPECT_NE(texture, nullptr) << plate.pictureName();
    if (!texture) return 0;
    const int w = texture->width();
    const int h = texture->height();
    const engine::Size size = plate.contentSize();
    int drawn = 0;
    int onBone = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (texture->alphaAt(x, y) <= drawnAlpha) continue;
            ++drawn;
            const Vec2 local{(static_cast<float>(x) + 0.5f) / static_cast<float>(w) * size.width,
                             (static_cast<float>(h - y) - 0.5f) / static_cast<float>(h) * size.height};
            if (alphaAt(bone, plate.toWorldSpace(local)) > drawnAlpha) ++onBone;
        }
    }
    return drawn == 0 ? 0 : static_cast<double>(onBone) / drawn;
}

TEST(KneeArt, TheLowerPlatesRestOnTheSawnShinBone) {
    Knee g;
    // The second set of screws is driven; the driver's tour ends and the flap scissors come.
    const testkit::Outcome o = g.playUntil(Step::FlapClosing);
    ASSERT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
    ASSERT_TRUE(g.waitForTouch(Step::FlapClosing, 15));
    const engine::Sprite& shin = *g.s().cutPieces[0];
    ASSERT_EQ(shin.pictureName(), "Cut_Bone_01L.png");
    ASSERT_GT(shin.opacity(), 250) << "the sawn shin shows";
    // The plate across the head of the shin and the slanted one lie wholly on bone; the upright
    // one reaches the wound's lower edge, where its foot meets the skin.
    const engine::Sprite& across = *g.s().plate1_zone;
    const engine::Sprite& slanted = *g.s().plate3_zones_2[0];
    const engine::Sprite& upright = *g.s().plate3_zones_2[1];
    ASSERT_NE(slanted.rotation(), 0) << "one plate of the lower pair is laid slanting";
    for (const engine::Sprite* plate : {&across, &slanted, &upright}) ASSERT_TRUE(plate->isVisible());
    EXPECT_GT(shareOnBone(across, shin), 0.98) << "the plate across lies over the gap above the shin";
    EXPECT_GT(shareOnBone(slanted, shin), 0.98) << "the slanted plate hangs off the side of the shin";
    EXPECT_GT(shareOnBone(upright, shin), 0.9);
}

}  // namespace
