// The hand surgery's first stretch, played through its test player: the scissors' two cuts, the
// glass shards and the stones, up to the tissue's arrival; and the faults a quick or clumsy
// finger used to find there.

#include <gtest/gtest.h>

#include <set>

#include "app/globals.h"
#include "scenes/common/tool_moves.h"
#include "tests/hand_fixture.h"
#include "tests/hand_mischief.h"

namespace {

using engine::Vec2;
using game::code;
using game::Hand_Surgery;
using game::Step;

// The table, ended where the tissue is due; the thumbnails that have left must be off the panel.
testkit::Table<engine::Scene> toTheTissue() {
    return testkit::handTableUntil(Step::FrontDust,
                                   [](const Hand_Surgery& s, std::vector<testkit::ToolCheck>& tools) {
                                       const Vec2 panel = s.restingPlace(*s.scissorsUse[1]);
                                       const Vec2 below{panel.x, panel.y - game::panelRise};
                                       tools.push_back({"scissors thumbnail", s.scissorsThumb, below});
                                       tools.push_back({"tweezers thumbnail", s.tweezersThumb, below});
                                       tools.push_back({"tissue thumbnail", s.tissueThumb, panel});
                                   });
}

using Game = testkit::Hand;

TEST(HandSteps, PlaysCleanlyFromTheStartToTheTissue) {
    Game g;
    const testkit::Outcome o = g.play(toTheTissue());
    EXPECT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(o.gestures, 10);  // two cuts, four shards, four stones
    const Hand_Surgery& s = g.hand();
    for (int done : s.glassDone) EXPECT_EQ(done, game::ItemClosed);
    for (int done : s.stoneDone) EXPECT_EQ(done, game::ItemClosed);
    for (const engine::Sprite* piece : s.oldBandage)
        EXPECT_FALSE(piece->isVisible() && piece->position().y > 0);
    EXPECT_TRUE(g.h.saw("play", "Ouch.mp3"));
    EXPECT_TRUE(g.h.saw("play", "art_paper_scissors.mp3"));
}

TEST(HandSteps, FinishesUnderMischiefWithEverySeed) { expectCleanUnderMischief<Game>(toTheTissue, 12, 6); }

// The finger leaves on the very move that takes the fourth shard: the job closes there and
// then, and the shard's own callback does not open it again.
TEST(HandSteps, TheLastShardClosesTheJobAtOnceAndItStaysClosed) {
    Game g;
    g.playTo(Step::GlassShards);
    Hand_Surgery& s = g.hand();
    const Vec2 onShard4 = s.toWorldSpace(s.glassRings[3]->position() + Vec2{110 * s.units.fx, 0});
    g.liftOnTheLastHit(s.glassDone, s.glassRings, *s.tweezersThumb, onShard4);  // three taken already
    EXPECT_EQ(s.stepCode, 9);                                                   // closed on the hit
    g.h.wait(2.15);
    EXPECT_EQ(s.stepCode, 9);  // the shard's callback at 2.1 s left it closed
    g.h.wait(0.1);
    EXPECT_EQ(s.stepCode, code(Step::FrontStones));
    EXPECT_FALSE(s.tweezersUse[0]->isVisible());
    EXPECT_FALSE(s.tweezersUse[1]->isVisible());
    EXPECT_TRUE(s.tweezersThumb->isVisible());
    EXPECT_TRUE(s.stoneRings[0]->isVisible());
}

// A tool let go and caught again on its way home stays in the hand, shown; its thumbnail stays
// away; and its home is its place on the panel, not the point where it was caught.
TEST(HandSteps, AToolCaughtOnItsWayHomeStaysInTheHand) {
    Game g;
    g.h.wait(2);
    Hand_Surgery& s = g.hand();
    const Vec2 thumb = testkit::centreOf(*s.scissorsThumb);
    const Vec2 rest = s.restingPlace(*s.scissorsUse[1]);
    g.h.down(thumb);
    g.h.move({thumb.x + 60, thumb.y + 250});
    g.h.up();
    EXPECT_EQ(s.stepCode, code(Step::FirstCut));
    g.h.step(6);  // mid-flight
    g.h.down(thumb);
    EXPECT_EQ(s.stepCode, code(Step::FirstCut) + 1);
    EXPECT_EQ(s.toolHome, rest);
    g.h.move({600, 300});
    g.h.wait(1);
    g.h.move({610, 300});
    EXPECT_TRUE(s.scissorsUse[1]->isVisible());
    EXPECT_EQ(s.scissorsUse[1]->position(), s.toNodeSpace({610, 300}));
    EXPECT_FALSE(s.scissorsThumb->isVisible());
    EXPECT_FALSE(s.hintHand->isVisible());  // the hint the release set going was called off
    g.h.up();
    g.h.wait(1);
    EXPECT_FALSE(s.scissorsUse[0]->isVisible());
    EXPECT_FALSE(s.scissorsUse[1]->isVisible());
    EXPECT_EQ(s.scissorsUse[1]->position(), rest);
    EXPECT_TRUE(s.scissorsThumb->isVisible());
    EXPECT_TRUE(s.hintHand->isVisible());  // one drag hint again, once the tool is home
}

// Two quick taps on a tool leave one hint, not two fighting over the hand.
TEST(HandSteps, QuickTapsLeaveOneHint) {
    Game g;
    g.h.wait(2);
    Hand_Surgery& s = g.hand();
    const Vec2 thumb = testkit::centreOf(*s.scissorsThumb);
    g.h.tap(thumb);
    g.h.tap(thumb);
    g.h.wait(0.6);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_EQ(s.hintHand->runningActions(), 1u);
}

// The back key mid-drag, or a touch the system cancels, lets go of the tool as a lift does.
TEST(HandSteps, AKeyOrACancelMidDragIsARelease) {
    for (const bool key : {true, false}) {
        Game g;
        g.h.wait(2);
        Hand_Surgery& s = g.hand();
        g.h.down(testkit::centreOf(*s.scissorsThumb));
        g.h.move({500, 400});
        ASSERT_EQ(s.stepCode, code(Step::FirstCut) + 1);
        if (key) {
            g.h.key();
            EXPECT_EQ(game::open_check, 1);
        } else {
            engine::PointerEvent cancel;
            cancel.kind = engine::PointerEvent::Kind::Cancel;
            cancel.pixel = g.h.director().designToPixel({500, 400});
            g.h.director().pointer(cancel);
            g.h.step();
        }
        EXPECT_EQ(s.stepCode, code(Step::FirstCut)) << (key ? "key" : "cancel");
        // Later moves of that finger cut nothing.
        g.h.move(testkit::centreOf(*s.bandageRings[0]));
        EXPECT_EQ(s.stepCode, code(Step::FirstCut)) << (key ? "key" : "cancel");
        game::open_check = 0;
    }
}

}  // namespace
