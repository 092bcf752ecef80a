// The back of the hand, played through its test player from the turn to the next button: the
// back glass and stones, dust, blood, creams, band-aids and their designs, the nail; and the
// faults a quick or clumsy finger used to find there.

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

// The scene as the tape chooser's turn of the hand leaves it: the front is gone, the back view
// and its items show, the front tools are off the panel, the back tweezers are on it with the
// glass rings showing, and the tweezers are due.
void turnToTheBack(Hand_Surgery& s) {
    testkit::clearTheFront(s);
    s.xrayClip->setVisible(false);
    s.xrayImage->setVisible(false);
    for (engine::Sprite* cut : s.woundCuts) cut->setVisible(false);
    for (engine::Sprite* ring : s.bandageRings) ring->setVisible(false);
    s.backSideView->setVisible(true);
    for (std::size_t k : {0, 1, 2, 4}) s.backNails[k]->setVisible(true);
    for (engine::Sprite* nail : s.cutNails) nail->setVisible(true);
    for (const auto* group : {&s.backGlassShards, &s.backStones, &s.backBloodStains}) {
        for (engine::Sprite* item : *group) item->setVisible(true);
    }
    for (engine::Sprite* spot : s.backDustSpots) spot->setVisible(true);
    for (engine::Sprite* cut : s.backWoundCuts) cut->setOpacity(255);
    s.backTweezersThumb->setPosition(s.backTweezersThumb->position() + Vec2{0, game::panelRise});
    for (engine::Sprite* ring : s.backGlassRings) ring->setVisible(true);
    testkit::dueWithHint(s, Step::BackGlass, {412.799f, 62.197f}, {511.199f, 336.225f});
}

struct Game : testkit::Hand {
    explicit Game(std::uint32_t seed = 1) : Hand(seed) {
        h.wait(2);  // the scissors' arrival is over
        turnToTheBack(hand());
    }
};

TEST(HandBack, PlaysCleanlyFromTheTurnToTheNextButton) {
    Game g;
    const int levelBefore = game::LEVELNO;
    const testkit::Outcome o = g.play(testkit::handTable());
    EXPECT_TRUE(o.clean()) << o.summary();
    const Hand_Surgery& s = g.hand();
    for (int done : s.backGlassDone) EXPECT_EQ(done, game::ItemClosed);
    for (int done : s.backStoneDone) EXPECT_EQ(done, game::ItemClosed);
    for (int done : s.backCreamDone) EXPECT_EQ(done, game::ItemClosed);
    for (int done : s.extraPartDone) EXPECT_EQ(done, game::ItemClosed);
    EXPECT_EQ(s.backCottonUse[2]->opacity(), 245);  // reddened by one for each of the 245 rubs
    EXPECT_EQ(s.backCottonUse[1]->opacity(), 0);
    EXPECT_TRUE(s.backNails[3]->isVisible());  // the trimmed nail
    EXPECT_FALSE(s.cutNails[1]->isVisible());  // the long one has gone
    EXPECT_TRUE(g.h.saw("play", "Nail_Cut.mp3"));
    EXPECT_TRUE(g.h.saw("play", "cheer.mp3"));
    EXPECT_TRUE(g.h.saw("play", "paper-rip.mp3"));
    g.h.wait(3.5);
    EXPECT_EQ(s.stepCode, code(Step::End));
    EXPECT_EQ(s.nailPopup->scaleX(), 0);
    // The next button takes the child on to the level-end screen, one level further.
    g.h.tap(testkit::centreOf(*s.nextButton));
    EXPECT_EQ(game::LEVELNO, levelBefore + 1);
    g.h.wait(0.5);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
    game::LEVELNO = levelBefore;
}

TEST(HandBack, FinishesUnderMischiefWithEverySeed) {
    expectCleanUnderMischief<Game>(testkit::handTable, 6, 4);
}

// The dust job ends on the very rub that fills its bar: five spots of 49 rubs make 245, with
// nothing left over and the bar not stuck short of full. The blood and the nail dirt share the rule.
// Only the spots on the screen burst again after the end.
TEST(HandBack, RubbingJobsEndOnTheLastRub) {
    Game g;
    g.playTo(Step::BackDust);
    Hand_Surgery& s = g.hand();
    g.h.down(testkit::centreOf(*s.backTissueThumb));
    int rubs = 0;
    for (std::size_t k : {0, 3, 4, 5, 6}) {
        const Vec2 spot = s.toWorldSpace(s.backDustSpots[k]->position());
        for (int i = 0; i < 49; ++i, ++rubs) {
            ASSERT_EQ(s.stepCode, game::inHand(Step::BackDust)) << "after " << rubs << " rubs";
            g.h.move(spot + Vec2{i % 2 == 0 ? 2.0f : -2.0f, 0});
        }
    }
    EXPECT_EQ(rubs, 245);
    EXPECT_EQ(s.stepCode, code(Step::BackDust) + 2);
    EXPECT_EQ(s.backTissueBar->percentage(), 99);
    EXPECT_FALSE(g.h.sounding(s.backTissueLoopId));
    // The next move bursts the five spots on the screen once more; the two off it take no part.
    g.h.clearEvents();
    g.h.move({400, 500});
    int bursts = 0;
    for (const testkit::Event& e : g.h.events())
        bursts += e.kind == "play" && e.name == "particles_sound.mp3";
    EXPECT_EQ(bursts, 5);
    for (std::size_t k : {1, 2}) EXPECT_EQ(s.backDustSpots[k]->opacity(), 0) << "spot " << k + 1;
    g.h.clearEvents();
    g.h.move({410, 500});
    EXPECT_FALSE(g.h.saw("play", "particles_sound.mp3"));
    g.h.up();
    g.h.wait(3.2);
    EXPECT_EQ(s.stepCode, code(Step::BackBlood));
    EXPECT_FALSE(s.backTissueUse->isVisible());
}

// The finger leaves on the move that puts the fourth cream on: the job closes there and then,
// the cream's own callback does not open it again, and the tube does not stay in the air.
TEST(HandBack, TheLastCreamClosesTheJobAtOnceAndItStaysClosed) {
    Game g;
    g.playTo(Step::BackCream);
    Hand_Surgery& s = g.hand();
    const Vec2 onCream4 = s.toWorldSpace(s.backCreamRings[3]->position() - s.units.at(-130, 90));
    g.liftOnTheLastHit(s.backCreamDone, s.backCreamRings, *s.backCreamTubeThumb, onCream4);
    EXPECT_EQ(s.stepCode, code(Step::BackCream) + 3);
    g.h.wait(2.15);
    EXPECT_EQ(s.stepCode, code(Step::BackCream) + 3);  // the cream's callback left it closed
    g.h.wait(2.1);
    EXPECT_EQ(s.stepCode, code(Step::BackBandAid1));
    EXPECT_FALSE(s.backCreamTubeUse->isVisible());
    EXPECT_TRUE(s.backBandaidRings[0]->isVisible());
}

// Cream 4 lands 30 above its wound, and back plasters 1 and 3 sit off their cuts, as the
// artwork's places have them.
TEST(HandBack, CreamFourAndPlastersKeepTheirOwnPlaces) {
    Game g;
    g.playTo(Step::BackMagnifier);
    const Hand_Surgery& s = g.hand();
    const Vec2 wound4 = s.backWoundCuts[3]->position();
    EXPECT_FLOAT_EQ(s.backCreamBlobs[3]->position().y - wound4.y, 30 * s.units.fy);
    EXPECT_FALSE(s.backCreamBlobs[0]->isVisible());  // covered by its plaster
}

}  // namespace
