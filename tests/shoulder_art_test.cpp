// The shoulder surgery's pictures where the scene puts them, read from their opaque pixels: the
// boy's head lies whole on the screen and clear of the level button, and in the bone pop-up the
// shaping press and the driver stay out of the tray and inside it, so that one frame and one tray
// show.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/kit/drawn.h"
#include "tests/shoulder_fixture.h"

namespace {

using testkit::drawnOf;
using testkit::Shoulder;
using testkit::Vec2;
using Step = game::ShoulderStep;

TEST(ShoulderArt, TheBoysHeadLiesWholeOnTheScreenClearOfTheLevelButton) {
    Shoulder g;
    g.h.wait(1.0);
    const game::Shoulder_surgery& s = g.s();
    const float screenTop = g.at({0, 1024}).y;
    // His shoulders and head are the top of the picture: nothing of him is cut by the top edge.
    EXPECT_LT(drawnOf(*s.body).top, screenTop - 4);
    // The button wobbles on its place; a little room round it keeps it off his hair all the way.
    const testkit::Drawn button = drawnOf(*s.buttons.level);
    ASSERT_TRUE(button.any());
    const Vec2 middle{(button.left + button.right) / 2, (button.bottom + button.top) / 2};
    const float reach = (button.right - button.left) / 2 + 8;
    const auto nearButton = [middle, reach](Vec2 p) {
        return std::hypot(p.x - middle.x, p.y - middle.y) < reach;
    };
    EXPECT_FALSE(drawnOf(*s.body, 128, nearButton).any()) << "the level button lies on the boy";
}

TEST(ShoulderArt, TheShapingPressAndTheDriverKeepToTheBonePopup) {
    Shoulder g;
    ASSERT_TRUE(g.playUntil(Step::ShapingCutterWaiting).clean());
    g.h.wait(1.5);  // the press has grown to its full size
    const game::Shoulder_surgery& s = g.s();
    const testkit::Drawn tray = drawnOf(*s.popupPanel);
    const testkit::Drawn press = drawnOf(*s.boneMakingPopup);
    ASSERT_TRUE(press.any());
    EXPECT_GT(press.bottom, tray.top) << "the shaping press lies over the tray";

    ASSERT_TRUE(g.playUntil(Step::DriverWaiting).clean());
    g.h.wait(1.5);  // the driver has come up to its place on the tray
    const testkit::Drawn driver = drawnOf(*s.driverThumb);
    ASSERT_TRUE(driver.any());
    EXPECT_GT(driver.bottom, tray.bottom) << "the driver sticks out below the tray";
    EXPECT_LT(driver.top, tray.top);
    EXPECT_GT(driver.left, tray.left);
    EXPECT_LT(driver.right, tray.right);
}

}  // namespace
