// The hand surgery's second stretch, played through its test player: the tissue on the dust, the
// cotton on the blood, the tube on the cuts and the cotton rubbing the cream in, up to the first
// band-aid; and the rubbing's counts, ends and leftovers, rub by rub.

#include <gtest/gtest.h>

#include <set>

#include "app/globals.h"
#include "scenes/common/markers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "tests/hand_fixture.h"
#include "tests/hand_mischief.h"

namespace {

using engine::Vec2;
using game::code;
using game::Hand_Surgery;
using game::inHand;
using game::Step;

constexpr Vec2 tissueTip{0, 0};
constexpr Vec2 cottonTip{-135, 0};
constexpr Vec2 creamCottonTip{-125, 0};
constexpr Vec2 tubeTip{-130, 90};

// Stands for the first stretch: what the two cuts, the shards and the stones leave behind, and
// what the stone close brings in by the time the tissue is due.
void afterTheStones(Hand_Surgery& s) {
    const game::DesignUnits& u = s.units;
    s.hint.stop();
    for (engine::Sprite* ring : s.bandageRings) {
        ring->setVisible(false);
        game::park(*ring, {2000, 2000});
    }
    s.oldBandage[0]->setVisible(false);
    s.oldBandage[3]->setVisible(false);
    // Lifted by 20 and thrown by (100, -800): they land behind the panel.
    for (auto* items : {&s.glassShards, &s.stones}) {
        for (engine::Sprite* item : *items) item->setPosition(item->position() + u.at(100, -780));
    }
    s.glassDone.fill(game::ItemClosed);
    s.stoneDone.fill(game::ItemClosed);
    s.scissorsThumb->setPosition(s.scissorsThumb->position() - Vec2{0, game::panelRise});
    s.tissueThumb->setPosition(s.tissueThumb->position() + Vec2{0, game::panelRise});
    s.progressFrame->setPosition(s.progressFrame->position() + Vec2{game::barSlide, 0});
    for (engine::Sprite* pointer : s.dustPointers) pointer->setVisible(true);
    testkit::dueWithHint(s, Step::FrontDust, {433.199f, 62.197f}, {355.199f, 544.451f});
}

struct Game : testkit::Hand {
    explicit Game(std::uint32_t seed = 1) : Hand(seed) {
        h.wait(1.5);  // the scissors have risen onto the panel
        afterTheStones(hand());
        h.step();
    }
    // Where the finger goes for a tool whose working end is `tip` away to be on `target`.
    Vec2 fingerOn(const engine::Node& target, Vec2 tip, float dx = 0) const {
        const Hand_Surgery& s = hand();
        return s.toWorldSpace(target.position() - s.units.at(tip.x, tip.y)) + Vec2{dx, 0};
    }
    // `n` moves over one item, one a frame, each one rub.
    void rubOn(const engine::Node& item, Vec2 tip, int n) {
        const Vec2 at = fingerOn(item, tip);
        for (int i = 0; i < n; ++i) h.move(at + Vec2{i % 2 == 0 ? 20.0f : -20.0f, 0});
    }
};

// The table, ended where the first band-aid is due; the tools of the stretch must have left.
testkit::Table<engine::Scene> toTheBandAid() {
    return testkit::handTableUntil(
        Step::BandAid1, [](const Hand_Surgery& s, std::vector<testkit::ToolCheck>& tools) {
            const Vec2 panel = s.restingPlace(*s.tissueUse);
            const Vec2 below{panel.x, panel.y - game::panelRise};
            tools.push_back({"tissue thumbnail", s.tissueThumb, below});
            tools.push_back({"tube thumbnail", s.creamTubeThumb, below});
            tools.push_back({"cream cotton thumbnail", s.creamCottonThumb, below});
            tools.push_back({"band-aid 1", s.frontBandAids[0], s.restingPlace(*s.frontBandAids[0])});
        });
}

TEST(HandRubbing, PlaysCleanlyFromTheTissueToTheFirstBandAid) {
    Game g;
    const testkit::Outcome o = g.play(toTheBandAid());
    EXPECT_TRUE(o.clean()) << o.summary();
    const Hand_Surgery& s = g.hand();
    for (int done : s.creamDone) EXPECT_EQ(done, game::ItemClosed);
    std::vector<const engine::Sprite*> cleared(s.dustSpots.begin(), s.dustSpots.end());
    cleared.insert(cleared.end(), s.dustPointers.begin(), s.dustPointers.end());
    cleared.insert(cleared.end(), s.bloodStains.begin(), s.bloodStains.end());
    cleared.insert(cleared.end(), s.bloodPointers.begin(), s.bloodPointers.end());
    for (const engine::Sprite* item : cleared) EXPECT_EQ(item->position(), game::parked);
    for (const engine::Sprite* cut : s.woundCuts) EXPECT_EQ(cut->opacity(), 0);
    // The cream ends three rubs early: its last blob stays, faint, on its cut.
    int leftOnCut = 0;
    for (const engine::Sprite* blob : s.creamBlobs) {
        EXPECT_EQ(blob->opacity(), game::restingOpacity);
        if (blob->position() != game::parked) ++leftOnCut;
    }
    EXPECT_EQ(leftOnCut, 1);
    EXPECT_TRUE(s.bandaidRings[0]->isVisible());
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_TRUE(g.h.saw("play", "cream_squeez.mp3"));
    EXPECT_TRUE(g.h.saw("resume", "towel.mp3"));
}

TEST(HandRubbing, FinishesUnderMischiefWithEverySeed) { expectCleanUnderMischief<Game>(toTheBandAid, 12, 6); }

// 245 rubs fill a bar, however its sum of 245 shares rounds, and it reports full only once.
TEST(HandRubbing, TheLastOf245RubsFillsTheBarOnce) {
    engine::ProgressBar bar("progressbar_topkvx.png");
    for (int i = 1; i < game::rubsToFill; ++i) game::addRub(bar);
    EXPECT_LT(bar.percentage(), 100);
    EXPECT_FALSE(game::barFilled(bar));
    game::addRub(bar);
    EXPECT_EQ(bar.percentage(), 100);
    EXPECT_TRUE(game::barFilled(bar));
    EXPECT_EQ(bar.percentage(), 99);
    EXPECT_FALSE(game::barFilled(bar));
}

// Each dust spot takes 35 rubs; the rub that clears the seventh ends the job in that move, and
// the next move bursts all seven spots once more.
TEST(HandRubbing, TheDustEndsOnTheRubThatClearsTheLastSpot) {
    Game g;
    Hand_Surgery& s = g.hand();
    g.h.down(testkit::centreOf(*s.tissueThumb));
    for (int k = 0; k < 6; ++k) {
        g.rubOn(*s.dustSpots[k], tissueTip, 35);
        EXPECT_EQ(s.dustSpots[k]->position(), game::parked) << "spot " << k + 1;
        EXPECT_EQ(s.dustSpots[k]->opacity(), game::restingOpacity);
        EXPECT_FALSE(s.dustPointers[k]->isVisible());
    }
    g.rubOn(*s.dustSpots[6], tissueTip, 34);
    EXPECT_EQ(s.stepCode, inHand(Step::FrontDust));
    EXPECT_EQ(s.dustSpots[6]->opacity(), 17);
    g.rubOn(*s.dustSpots[6], tissueTip, 1);
    EXPECT_EQ(s.stepCode, code(Step::FrontDust) + 2);
    EXPECT_FALSE(g.h.sounding(s.tissueLoopId));
    g.h.clearEvents();
    g.h.move({400, 500});
    int bursts = 0;
    for (const testkit::Event& e : g.h.events())
        bursts += e.kind == "play" && e.name == "particles_sound.mp3";
    EXPECT_EQ(bursts, 7);
    g.h.move({410, 500});
    EXPECT_EQ(s.dustSpots[0]->opacity(), game::restingOpacity);
    g.h.up();
    g.h.wait(3.2);
    EXPECT_EQ(s.stepCode, code(Step::FrontBlood));
    EXPECT_FALSE(s.tissueUse->isVisible());
    EXPECT_TRUE(s.bloodPointers[0]->isVisible());
}

// The blood bar is full three rubs before the fourth stain is gone: that stain is wiped out with
// the job's end and bursts on the next move. The cotton reddens by one a rub.
TEST(HandRubbing, TheBloodEndsThreeRubsEarly) {
    Game g;
    g.playTo(Step::FrontBlood);
    Hand_Surgery& s = g.hand();
    g.h.down(testkit::centreOf(*s.cottonUse[0]));
    for (int k = 0; k < 3; ++k) g.rubOn(*s.bloodStains[k], cottonTip, 62);
    g.rubOn(*s.bloodStains[3], cottonTip, 58);
    EXPECT_EQ(s.stepCode, inHand(Step::FrontBlood));
    g.rubOn(*s.bloodStains[3], cottonTip, 1);
    EXPECT_EQ(s.stepCode, code(Step::FrontBlood) + 2);
    EXPECT_EQ(s.bloodStains[3]->opacity(), 0);
    EXPECT_EQ(s.cottonUse[2]->opacity(), 245);
    EXPECT_EQ(s.cottonUse[1]->opacity(), 0);
    g.h.move({400, 500});
    EXPECT_EQ(s.bloodStains[3]->position(), game::parked);
    g.h.up();
    g.h.wait(3.2);
    EXPECT_EQ(s.stepCode, code(Step::FrontCreamTube));
    EXPECT_TRUE(s.creamRings[0]->isVisible());
}

// A rubbing tool let go goes home and falls silent; the job keeps what was done.
TEST(HandRubbing, ALetGoTissueKeepsTheWorkDone) {
    Game g;
    Hand_Surgery& s = g.hand();
    g.h.down(testkit::centreOf(*s.tissueThumb));
    g.rubOn(*s.dustSpots[0], tissueTip, 10);
    EXPECT_TRUE(g.h.sounding(s.tissueLoopId));
    g.h.up();
    EXPECT_EQ(s.stepCode, code(Step::FrontDust));
    EXPECT_FALSE(g.h.sounding(s.tissueLoopId));
    g.h.wait(1);
    EXPECT_FALSE(s.tissueUse->isVisible());
    EXPECT_TRUE(s.tissueThumb->isVisible());
    EXPECT_EQ(s.dustSpots[0]->opacity(), 255 - 70);
    const float afterTen = s.tissueBar->percentage();
    EXPECT_GT(afterTen, 4);
    g.h.down(testkit::centreOf(*s.tissueThumb));
    g.rubOn(*s.dustSpots[0], tissueTip, 25);
    EXPECT_EQ(s.dustSpots[0]->position(), game::parked);
    EXPECT_GT(s.tissueBar->percentage(), afterTen);
    g.h.up();
}

// The finger leaves on the very move that creams the fourth cut: the job closes there and then,
// and that cut's own callback does not open it again.
TEST(HandRubbing, TheLastCutClosesTheTubeAtOnceAndItStaysClosed) {
    Game g;
    g.playTo(Step::FrontCreamTube);
    Hand_Surgery& s = g.hand();
    const Vec2 onCut4 = g.fingerOn(*s.creamRings[3], tubeTip);
    g.liftOnTheLastHit(s.creamDone, s.creamRings, *s.creamTubeThumb, onCut4);  // three creamed already
    EXPECT_EQ(s.stepCode, code(Step::FrontCreamTube) + 3);
    for (int done : s.creamDone) EXPECT_EQ(done, game::ItemClosed);
    g.h.wait(2.15);
    EXPECT_EQ(s.stepCode, code(Step::FrontCreamTube) + 3);  // the cut's callback left it closed
    g.h.wait(2);
    EXPECT_EQ(s.stepCode, code(Step::FrontCreamRub));
    EXPECT_FALSE(s.creamTubeUse->isVisible());
    EXPECT_EQ(s.creamBlobs[3]->opacity(), 255);
    EXPECT_EQ(s.woundCuts[3]->opacity(), 0);
    EXPECT_TRUE(s.creamRubPointers[0]->isVisible());
    EXPECT_LT((s.creamCottonThumb->position() - s.restingPlace(*s.creamCottonUse)).length(), 0.01f);
}

}  // namespace
