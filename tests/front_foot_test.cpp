// The front of the foot, played through its test player from the bandages to the finale and, from
// a start on the nail cutter, through the cutter and the cream bowl as well: cleanly, under
// mischief, and the quick fingers that used to strand a tool or end a stage twice.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "engine/director.h"
#include "scenes/common/scene_kit.h"
#include "tests/kit/front_foot_player.h"
#include "tests/kit/mischief.h"
#include "tests/level_fixture.h"

namespace {

using engine::Vec2;
using game::FrontFoot;
using testkit::FrontFootDue;
namespace ff = game::frontfoot;

struct Game : testkit::LevelFixture<FrontFoot> {
    explicit Game(std::uint32_t seed = 1) : LevelFixture("FrontFoot", std::nullopt, seed), foot(&layer()) {}
    [[nodiscard]] Vec2 screen(Vec2 design) const { return foot->toWorldSpace(game::at(*foot, design)); }
    bool waitFor(FrontFootDue due, double seconds = 20) {
        return waitUntil([this, due] { return testkit::frontFootDue(*foot) == due; }, seconds);
    }
    FrontFoot* foot;
};

// The same treatment started on the nail cutter, as no step of its own starts it.
struct NailsGame : Game {
    explicit NailsGame(std::uint32_t seed = 1) : Game(seed) {
        h.open(FrontFoot::createSceneWithNails());
        foot = &layer();
    }
};

Vec2 mid(const engine::Node& n) { return testkit::centreOf(n); }

void dragTo(testkit::Harness& h, Vec2 from, Vec2 to, int steps = 12) {
    h.down(from);
    h.step();
    for (int k = 1; k <= steps; ++k) {
        h.move(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
        h.step();
    }
    h.up();
    h.step();
}

TEST(FrontFoot, OpensWithItsToolsBelowAndItsRingsOnTheGrazes) {
    Game g;
    const FrontFoot& s = *g.foot;
    EXPECT_EQ(s.tag(), 1100);
    for (const engine::Sprite* tool :
         {s.toolPanel, s.bandage[0], s.plasterThumb, s.cutterThumb, s.creamStick, s.sticker[0], s.tattoo}) {
        EXPECT_LT(tool->position().y, 0) << tool->pictureName();
    }
    EXPECT_GT(s.nextButton->position().x, 768);
    EXPECT_EQ(s.plaster->percentage(), 0);
    g.h.wait(0.25);
    EXPECT_LT(s.toolPanel->position().y, 0);
    EXPECT_TRUE(s.injuryRing[0]->isVisible());
    const int comes = g.heard("tools_comes.mp3");
    g.h.wait(0.7);
    // The panel and the first bandage arrive together, each with its sound; the others wait below.
    EXPECT_EQ(g.heard("tools_comes.mp3"), comes + 2);
    EXPECT_NEAR(s.bandage[0]->position().y, g.screen({378.0f, 80.2f}).y, 0.5f);
    EXPECT_LT(s.bandage[1]->position().y, 0);
    // Made at scale 0, the nail rings already pulse at their own size.
    EXPECT_GE(s.nailRing[0]->scaleX(), 0.5f);
    EXPECT_TRUE(g.h.missingFiles().empty()) << g.h.missingFiles().front();
}

TEST(FrontFoot, PlaysFromTheBandagesToTheFinale) {
    Game g;
    const testkit::Outcome o = g.play(testkit::frontFootTable());
    EXPECT_TRUE(o.clean()) << o.summary();
    const FrontFoot& s = *g.foot;
    EXPECT_EQ(s.bandagesDone, 1);
    EXPECT_EQ(s.stickersPlaced, 4);
    EXPECT_EQ(g.heard("cheer.mp3"), 1);
    EXPECT_EQ(s.nailsCut, 0);  // the cutter's stage is not on this road
    EXPECT_NEAR(s.nextButton->position().x, g.screen({705.6f, 964.5f}).x, 0.5f);
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

TEST(FrontFoot, PlaysCleanlyUnderMischief) { expectCleanUnderMischief<Game>(testkit::frontFootTable, 5, 4); }

// Started on the nail cutter, the panel rises once, and the road runs through the cream bowl into
// the bandages and on to the end.
TEST(FrontFoot, PlaysTheNailCutterAndTheCreamBowlWhenStartedOnThem) {
    NailsGame g;
    const FrontFoot& s = *g.foot;
    g.h.wait(1.0);
    EXPECT_NEAR(s.toolPanel->position().y, g.screen({390.0f, 145.1f}).y, 0.5f);
    EXPECT_LT(s.bandage[0]->position().y, 0);
    const testkit::Outcome o = g.play(testkit::frontFootTable());
    EXPECT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(s.nailsCut, 5);
    EXPECT_EQ(s.creamSpots, 9);
    EXPECT_EQ(s.creamStencilsBuilt, 1);
    EXPECT_EQ(s.state(*s.creamStick), ff::Finished);
    EXPECT_EQ(s.stickersPlaced, 4);
    EXPECT_EQ(g.heard("cheer.mp3"), 1);
    for (const engine::Sprite* n : s.longNail) EXPECT_FALSE(n->isVisible());
}

TEST(FrontFoot, NailsAndCreamPlayCleanlyUnderMischief) {
    expectCleanUnderMischief<NailsGame>(testkit::frontFootTable, 4, 3);
}

// The mark of a covered graze stays on the graze: the first bandage laid on the third graze leaves
// the second bandage free to take.
TEST(FrontFoot, BandagesGoOnTheGrazesInAnyOrder) {
    Game g;
    FrontFoot& s = *g.foot;
    ASSERT_TRUE(g.waitFor(FrontFootDue::Bandage));
    g.h.wait(1);
    for (const std::size_t graze : {2U, 0U, 1U}) {
        ASSERT_TRUE(g.waitFor(FrontFootDue::Bandage)) << graze;
        const engine::Sprite* b = s.bandage[static_cast<std::size_t>(s.bandageCount - 1)];
        // Round by the side of the foot, so that no other graze is crossed on the way.
        g.h.down(mid(*b));
        g.h.step();
        for (const Vec2 p : {g.screen({60, 300}), g.screen({60, 760}), mid(*s.injuryRing[graze])}) {
            g.h.move(p);
            g.h.step();
        }
        g.h.up();
        g.h.step();
        EXPECT_EQ(s.injury[graze]->rotation(), ff::Marked) << graze;
    }
    EXPECT_EQ(s.bandagesDone, 1);
    g.h.wait(3.5);
    EXPECT_EQ(s.state(*s.plasterThumb), ff::Available);
    EXPECT_NEAR(s.plasterThumb->position().y, g.screen({384.0f, 64.9f}).y, 0.5f);
}

// Taken again while it flies home, a tool's first flight is dropped: it rests at home, on the screen.
TEST(FrontFoot, ATakeDuringTheFlightHomeCancelsIt) {
    Game g;
    FrontFoot& s = *g.foot;
    ASSERT_TRUE(g.waitFor(FrontFootDue::Bandage));
    g.h.wait(1);
    const Vec2 home = s.bandage[0]->position();
    dragTo(g.h, mid(*s.bandage[0]), g.screen({700, 950}));
    g.h.wait(0.1);
    g.h.down(mid(*s.bandage[0]));
    g.h.step();
    g.h.up();
    g.h.wait(1.0);
    EXPECT_NEAR(s.bandage[0]->position().x, home.x, 0.5f);
    EXPECT_NEAR(s.bandage[0]->position().y, home.y, 0.5f);
    EXPECT_EQ(s.state(*s.bandage[0]), ff::Available);
}

// The nail cutter taken again from its thumbnail while it flies home stays shown in the hand: the
// first flight's landing, which would hide it, is dropped with the flight.
TEST(FrontFoot, TheCutterTakenAgainInFlightStaysInTheHand) {
    NailsGame g;
    FrontFoot& s = *g.foot;
    ASSERT_TRUE(g.waitFor(FrontFootDue::Cutter));
    // Along the panel, clear of the toes.
    dragTo(g.h, mid(*s.cutterThumb), g.screen({720, 200}));
    ASSERT_EQ(s.nailsCut, 0);
    g.h.wait(0.1);
    g.h.down(mid(*s.cutterThumb));
    g.h.step();
    g.h.wait(0.6);
    EXPECT_EQ(s.state(*s.cutter), ff::InHand);
    EXPECT_TRUE(s.cutter->isVisible());
    EXPECT_EQ(s.state(*s.cutterThumb), ff::ThumbAway);
    g.h.up();
    g.h.wait(0.6);
    EXPECT_EQ(s.state(*s.cutter), ff::Available);
    EXPECT_FALSE(s.cutter->isVisible());
    EXPECT_EQ(s.state(*s.cutterThumb), ff::Available);
}

// The plaster's loop, left paused by a release, is gone before the exit pop-up's No resumes what
// it paused.
TEST(FrontFoot, NoLeavesNoPlasterLoopSounding) {
    Game g;
    FrontFoot& s = *g.foot;
    g.playThrough(testkit::endedWhen<FrontFoot>(testkit::frontFootTable(), [](const FrontFoot& f) {
        return testkit::frontFootDue(f) == FrontFootDue::Plaster;
    }));
    for (int k = 0; k < 2; ++k) {
        dragTo(g.h, mid(*s.plasterThumb), g.screen({650, 250}));
        g.h.wait(0.5);
    }
    g.h.tap(mid(*s.levelButton));
    g.h.wait(0.2);
    const std::optional<Vec2> no = testkit::exitPopupNo(g.foot);
    ASSERT_TRUE(no);
    g.h.tap(*no);
    g.h.wait(0.5);
    EXPECT_TRUE(g.h.soundingLoops().empty()) << g.h.soundingLoops().front();
}

// The fourth sticker laid at once after the third brings the finale once.
TEST(FrontFoot, QuickStickersBringOneFinale) {
    Game g;
    FrontFoot& s = *g.foot;
    g.playThrough(testkit::endedWhen<FrontFoot>(testkit::frontFootTable(), [](const FrontFoot& f) {
        return f.stickersPlaced == 2 && testkit::frontFootDue(f) == FrontFootDue::Sticker;
    }));
    for (const std::size_t k : {2U, 3U}) {
        dragTo(g.h, mid(*s.sticker[k]), mid(*s.stickerRing[k]));
        EXPECT_EQ(s.state(*s.sticker[k]), ff::Done) << k;
    }
    g.h.wait(3);
    EXPECT_EQ(g.heard("cheer.mp3"), 1);
}

// A touch on two stickers takes one: a sticker let go over its neighbour and caught again as it
// starts home is the only one in the hand, and once it is laid on its ring nothing stays held.
TEST(FrontFoot, ATouchOverTwoStickersTakesOne) {
    Game g;
    FrontFoot& s = *g.foot;
    g.playThrough(testkit::endedWhen<FrontFoot>(testkit::frontFootTable(), [](const FrontFoot& f) {
        return testkit::frontFootDue(f) == FrontFootDue::Sticker;
    }));
    auto held = [&s] {
        return std::count_if(s.sticker.begin(), s.sticker.end(),
                             [](const engine::Sprite* k) { return FrontFoot::state(*k) == ff::InHand; });
    };
    const Vec2 neighbour = mid(*s.sticker[1]);
    dragTo(g.h, mid(*s.sticker[0]), neighbour, 6);
    ASSERT_TRUE(s.sticker[0]->boundingBox().contains(s.toNodeSpace(neighbour)));
    g.h.down(neighbour);
    g.h.step();
    EXPECT_EQ(held(), 1);
    const std::size_t k = static_cast<std::size_t>(s.selectedSticker - 1);
    for (int n = 1; n <= 12; ++n) {
        g.h.move(neighbour + (mid(*s.stickerRing[k]) - neighbour) * (static_cast<float>(n) / 12));
        g.h.step();
    }
    g.h.up();
    g.h.wait(1);
    EXPECT_EQ(s.state(*s.sticker[k]), ff::Done);
    EXPECT_EQ(held(), 0);
    for (std::size_t j = 0; j < s.sticker.size(); ++j) {
        if (j != k) {
            EXPECT_EQ(s.state(*s.sticker[j]), ff::Available) << j;
        }
    }
}

// The ninth spot ends the cream stage once, however many stencils the move draws into: the bowl
// goes once and the first bandage rises once, to its place on the panel.
TEST(FrontFoot, TheLastWipedSpotEndsTheCreamOnce) {
    NailsGame g;
    FrontFoot& s = *g.foot;
    g.playThrough(testkit::endedWhen<FrontFoot>(testkit::frontFootTable(), [](const FrontFoot& f) {
        return testkit::frontFootDue(f) == FrontFootDue::Stick;
    }));
    // Every spot but the last, then the last alone, each with the stick's tip on it.
    auto fingerOn = [&s](const engine::Sprite& spot) {
        return s.toWorldSpace(s.toNodeSpace(mid(spot)) - Vec2{0, -35});
    };
    g.h.down(mid(*s.creamStick));
    g.h.step();
    for (std::size_t k = 0; k + 1 < s.wipeSpot.size(); ++k) {
        g.h.move(fingerOn(*s.wipeSpot[k]));
        g.h.step();
    }
    ASSERT_EQ(s.creamSpots, 8);
    ASSERT_EQ(s.creamStencilsBuilt, 1);
    const int changes = g.heard("Change_Sound.mp3");
    const int comes = g.heard("tools_comes.mp3");
    g.h.move(fingerOn(*s.wipeSpot[8]));
    g.h.step();
    g.h.up();
    EXPECT_EQ(s.creamSpots, 9);
    g.h.wait(2.2);
    EXPECT_EQ(g.heard("Change_Sound.mp3"), changes + 1);
    // The bowl's departure and the bandages' arrival: the panel's sound each, and bandage 1's.
    EXPECT_EQ(g.heard("tools_comes.mp3"), comes + 3);
    EXPECT_NEAR(s.bandage[0]->position().y, g.screen({378.0f, 80.2f}).y, 0.5f);
    EXPECT_NEAR(s.toolPanel->position().y, g.screen({390.0f, 145.1f}).y, 0.5f);
    EXPECT_NEAR(s.creamStick->position().y, g.screen({345.6f, 148.7f}).y - 1000, 0.5f);
    for (const engine::Sprite* c : s.cream) EXPECT_TRUE(c->isVisible());
}

// The fifth nail cut at once after the fourth sends the cutter away and brings the bowl once.
TEST(FrontFoot, QuickNailsBringTheBowlOnce) {
    NailsGame g;
    FrontFoot& s = *g.foot;
    g.playThrough(testkit::endedWhen<FrontFoot>(testkit::frontFootTable(), [](const FrontFoot& f) {
        return f.nailsCut == 3 && testkit::frontFootDue(f) == FrontFootDue::Cutter;
    }));
    dragTo(g.h, mid(*s.cutterThumb), s.toWorldSpace(s.nailRing[3]->position() - Vec2{-90, -20}));
    ASSERT_EQ(s.nailsCut, 4);
    ASSERT_TRUE(g.waitFor(FrontFootDue::Cutter, 3));
    dragTo(g.h, mid(*s.cutterThumb), s.toWorldSpace(s.nailRing[4]->position() - Vec2{-90, -20}));
    ASSERT_EQ(s.nailsCut, 5);
    g.h.wait(5);
    EXPECT_NEAR(s.toolPanel->position().y, g.screen({390.0f, 145.1f}).y, 0.5f);
    EXPECT_NEAR(s.creamStick->position().y, g.screen({345.6f, 148.7f}).y, 0.5f);
    EXPECT_LT(s.cutterThumb->position().y, 0);
}

// The arrival no stage calls raises the panel alone.
TEST(FrontFoot, TheSpareArrivalRaisesThePanelAlone) {
    Game g;
    FrontFoot& s = *g.foot;
    g.h.wait(1.5);
    const float panelY = s.toolPanel->position().y;
    const float thumbY = s.plasterThumb->position().y;
    s.toolsComes(ff::Stage::Spare);
    g.h.wait(1);
    EXPECT_NEAR(s.toolPanel->position().y, panelY + 1000, 0.5f);
    EXPECT_EQ(s.plasterThumb->position().y, thumbY);
    EXPECT_NEAR(s.injuryRing[0]->position().x, g.screen({424.8f, 586.8f}).x, 0.5f);
}

}  // namespace
