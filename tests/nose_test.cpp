// The nose surgery, level 9: played whole with its two games inside it, under mischief, from the
// story, through the exit pop-up over a pushed game, and the faults a child could run into.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/scene_table.h"
#include "scenes/nose/germ_kill.h"
#include "scenes/nose/magnifier.h"
#include "shell/corner_buttons.h"
#include "shell/exit_popup.h"
#include "shell/story_intro.h"
#include "tests/kit/mischief.h"
#include "tests/nose_fixture.h"

namespace {

using engine::Vec2;
using testkit::Nose;
namespace nose = game::nose;

// The exit pop-up that a corner-button layer opened, or null.
game::Exit_PopUp_Ad_View* popUpOn(const game::coin_panal* corner) {
    if (!corner) return nullptr;
    for (const auto& child : corner->children()) {
        if (auto* p = dynamic_cast<game::Exit_PopUp_Ad_View*>(child.get())) {
            if (testkit::insideScreen(testkit::centreOf(*p->noButton()))) return p;
        }
    }
    return nullptr;
}

// The corner-button layer of whichever nose scene is on stage.
const game::coin_panal* cornerOnStage(const engine::Scene& running) {
    if (const auto* g = testkit::layerOf<game::Nose_Germ_Kill>(running)) return g->corner;
    if (const auto* m = testkit::layerOf<game::Nose_Magnifier>(running)) return m->corner;
    if (const auto* s = testkit::noseOf(running)) return s->corner;
    return nullptr;
}

// --- the whole level --------------------------------------------------------------------------------

TEST(NoseLevel, PlaysFromTheHeartCheckToTheBandagesWithBothGamesInside) {
    Nose g;
    g.playToTheEnd();
    const game::Nose_Surgery& s = g.s();
    EXPECT_EQ(g.count("scene", "Nose_Germ_Kill"), 1);
    EXPECT_EQ(g.count("scene", "Nose_Magnifier"), 1);
    EXPECT_EQ(g.h.scene()->name(), "Nose_Surgery");
    EXPECT_EQ(g.stacked(), 1u);
    for (const engine::Sprite* stitch : s.Stich) EXPECT_TRUE(stitch->isVisible());
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(s.Bandage[static_cast<std::size_t>(k)]->isVisible());
    EXPECT_EQ(s.Boy_Sad->pictureName(), "A_NS_Boy_Happy.png");
    EXPECT_EQ(s.Cut_Anim->tag(), nose::cutClosed);
    EXPECT_EQ(s.Gun_State, nose::gunStitched);
    EXPECT_TRUE(g.h.soundingLoops().empty());

    // The sparkle and the cheer follow; the cheer is cut off after 3.35 s. No next button comes.
    g.h.wait(6);
    EXPECT_EQ(g.heard("XOJ_Full_Screen.mp3"), 1);
    EXPECT_EQ(g.heard("FYZ_cheer.mp3"), 1);
    EXPECT_EQ(game::LEVELNO, 9);
    EXPECT_EQ(g.h.scene()->name(), "Nose_Surgery");
    for (int n = 1; n <= nose::toolCount; ++n) {
        const engine::Sprite& thumb = *s.Tool_Thumb[static_cast<std::size_t>(n)];
        EXPECT_TRUE(thumb.tag() != nose::pending || !testkit::showsOnScreen(thumb)) << "tool " << n;
    }

    // The only way out is the exit pop-up.
    g.h.key();
    game::Exit_PopUp_Ad_View* popUp = popUpOn(s.corner);
    ASSERT_NE(popUp, nullptr);
    g.h.tap(testkit::centreOf(*popUp->yesButton()));
    g.h.step(3);
    EXPECT_EQ(g.h.scene()->name(), "MainStory");
    EXPECT_TRUE(g.h.missingFiles().empty());
}

TEST(NoseLevel, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Nose>([] { return testkit::noseTable(); }, 4, 5);
}

TEST(NoseLevel, StoryNinesIntroAndTheLevelNumberOpenTheNoseSurgery) {
    {
        testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
        game::StoryManage = 9;
        game::open_check = 0;
        ASSERT_TRUE(h.open("StoryPart"));
        h.wait(1);
        const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
        ASSERT_NE(intro, nullptr);
        h.tap(testkit::centreOf(intro->skipButton()));
        EXPECT_EQ(game::LEVELNO, 9);
        h.wait(1);
        EXPECT_EQ(h.scene()->name(), "Nose_Surgery");
    }
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    EXPECT_EQ(game::surgeryScene(9)->name(), "Nose_Surgery");
}

// The start: both arrivals of tool 1 are heard, but only one hint runs, and none for a tool
// already taken on its way in; the more-games button never shows and key input waits 1.5 s.
TEST(NoseLevel, TheFirstToolArrivesTwiceWithOneHint) {
    {
        Nose g;
        const game::Nose_Surgery& s = g.s();
        EXPECT_FALSE(testkit::showsOnScreen(*s.corner->moreGamesButton()));
        EXPECT_TRUE(testkit::showsOnScreen(*s.corner->levelButton()));
        g.h.wait(1.4);
        g.h.key();
        EXPECT_EQ(game::open_check, 0);
        g.h.wait(0.8);
        EXPECT_EQ(g.heard("Entry_SFX.mp3"), 3);  // the panel and tool 1 twice
        EXPECT_EQ(s.hints->hand()->runningActions(), 1u);
    }
    Nose early;
    const engine::Sprite& thumb = *early.s().Tool_Thumb[1];
    ASSERT_TRUE(early.waitUntil([&thumb] { return testkit::insideScreen(testkit::centreOf(thumb)); }, 2));
    early.h.down(testkit::centreOf(thumb));
    ASSERT_TRUE(early.s().Tool_In_Hand);
    early.h.wait(1);
    EXPECT_EQ(early.s().hints->hand()->runningActions(), 0u) << "a hint ran over the tool in the hand";
    early.h.up();
}

// --- the faults mended ---------------------------------------------------------------------------------

// A thumbnail whose job is done, or is being done, is not taken again from its slot: the gun once
// placed, the cotton as it leaves, the plucker in mid-pluck.
TEST(NoseFaults, AThumbnailIsNotTakenAgainOnceItsJobIsDoneOrRunning) {
    {
        Nose g;
        g.playUntil(161);
        g.h.tap(g.slot(16));
        EXPECT_FALSE(g.s().Tool_In_Hand);
        EXPECT_EQ(g.s().Gun_Mode, nose::gunSet);
        EXPECT_TRUE(g.s().Dummy_Dot->isVisible()) << "the placed gun flew home";
        g.playToTheEnd();
    }
    {
        Nose g;
        g.playUntil(31);
        const game::Nose_Surgery& s = g.s();
        g.h.down(testkit::centreOf(*s.Tool_Use[3]));
        const Vec2 coat = testkit::noseFinger(s, 3, s.Tool3_Dirt_Pos);
        for (int i = 0; i < 400 && s.Tool_In_Hand; ++i) {
            g.h.move(coat + Vec2{i % 2 == 0 ? 5.0f : -5.0f, 0});
            g.h.step();
        }
        g.h.up();
        EXPECT_EQ(s.Tool3_Dirt->opacity(), 255);
        g.h.wait(0.6);
        g.h.down(g.slot(3));
        EXPECT_FALSE(s.Tool_In_Hand) << "the finished cotton was taken again";
        g.h.wait(1);
        g.h.up();
        g.playToTheEnd();
    }
    {
        Nose g;
        g.playUntil(100);
        const game::Nose_Surgery& s = g.s();
        g.takeTo(*s.Tool_Thumb[10], testkit::noseFinger(s, 10, s.Plucker_Pos[1]));
        ASSERT_FALSE(s.Tool_In_Hand);
        g.h.up();
        g.h.wait(0.6);
        g.h.tap(g.slot(10));
        EXPECT_FALSE(s.Tool_In_Hand) << "the plucker was taken in mid-pluck";
        g.h.wait(1.5);
        EXPECT_TRUE(s.Tool_Thumb[10]->isVisible());
        EXPECT_EQ(s.Tool_Thumb[10]->tag(), nose::pending) << "the plucker comes back for the next item";
        g.playToTheEnd();
    }
}

// A touch on the laser's slot during a zap takes nothing, and no laser sound outlives the game.
TEST(NoseFaults, TheLaserIsTakenOnlyFromItsShownThumbnail) {
    Nose g;
    g.playUntil(300);
    const auto* m = testkit::layerOf<game::Nose_Magnifier>(*g.h.scene());
    ASSERT_NE(m, nullptr);
    g.h.wait(1.5);
    const engine::Sprite& germ = *m->Germ[0];
    g.h.down(testkit::centreOf(*m->Laser_Thumb));
    g.h.step();
    g.h.move(m->toWorldSpace(germ.position() + Vec2{240, -5}));
    g.h.step();
    ASSERT_FALSE(m->Tool_In_Hand);
    ASSERT_EQ(m->Germ_Kills, 1);
    g.h.up();
    g.h.wait(0.7);  // past the pick-up delay, within the zap
    g.h.down(m->toWorldSpace(m->Laser_Pos));
    EXPECT_FALSE(m->Tool_In_Hand) << "the laser was taken while it zapped";
    g.h.up();
    g.playToTheEnd();
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

// A tool let go after its pick-up delay flies home; its slot gives nothing until it is back.
TEST(NoseFaults, NothingIsTakenFromTheSlotWhileAToolFliesHome) {
    Nose g;
    g.playUntil(40);
    const game::Nose_Surgery& s = g.s();
    g.h.down(g.slot(4));
    g.h.move(g.slot(4) + Vec2{0, 150});
    g.h.wait(0.6);
    g.h.up();
    g.h.step(3);
    g.h.down(g.slot(4));
    EXPECT_FALSE(s.Tool_In_Hand);
    g.h.up();
    g.h.wait(0.3);
    EXPECT_TRUE(s.Tool_Thumb[4]->isVisible());
    EXPECT_FALSE(s.Tool_Use[4]->isVisible());
    g.playToTheEnd();
}

// The cotton let go as it dips, and its empty slot touched at once, is not taken in mid-dip: the
// soaked cotton then rests by the bottle, where it is taken again.
TEST(NoseFaults, NothingIsTakenFromTheSlotWhileTheCottonDips) {
    Nose g;
    g.playUntil(30);
    const game::Nose_Surgery& s = g.s();
    const engine::Sprite& thumb = *s.Tool_Thumb[3];
    const Vec2 home = s.Tool_Pos[3];
    ASSERT_TRUE(g.waitUntil([&thumb, home] { return thumb.position() == home; }, 3));
    g.h.down(g.slot(3));
    g.h.step();
    ASSERT_TRUE(s.Tool_In_Hand);
    g.h.wait(0.6);
    g.h.move(testkit::noseFinger(s, 3, s.at(512, 212)));
    g.h.step();
    ASSERT_TRUE(s.Tool3_Dipped);
    g.h.up();
    g.h.step();
    g.h.down(g.slot(3));
    EXPECT_FALSE(s.Tool_In_Hand) << "the cotton was taken in mid-dip";
    g.h.up();
    g.h.wait(0.5);
    EXPECT_TRUE(s.Tool3_Dipped);
    EXPECT_EQ(thumb.position(), s.at(447, 270)) << "the soaked cotton's thumbnail is not by the bottle";
    EXPECT_EQ(s.hints->hand()->runningActions(), 1u) << "no hint from the bottle to the coat";
    g.playToTheEnd();
}

// The knife let go right after the last point and taken again shows no arrow past the line's
// end, and its next move ends the cut.
TEST(NoseFaults, TheKnifeTakenAgainAfterTheLastPointEndsTheCut) {
    Nose g;
    g.playUntil(70);
    const game::Nose_Surgery& s = g.s();
    g.h.down(g.slot(7));
    for (int k = 0; k < nose::cutPoints; ++k) {
        g.h.move(testkit::noseFinger(s, 7, s.Cut_Point[static_cast<std::size_t>(k)]->position()));
        g.h.step();
    }
    ASSERT_EQ(s.Nose_Counter, nose::cutPoints);
    g.h.up();
    g.h.wait(0.5);
    g.h.down(g.slot(7));
    ASSERT_TRUE(s.Tool_In_Hand);
    EXPECT_FALSE(s.hints->arrow()->isVisible());
    g.h.move(g.slot(7) + Vec2{0, 40});
    g.h.step();
    EXPECT_FALSE(s.Tool_In_Hand);
    EXPECT_EQ(s.Nose_Counter, 0);
    g.h.up();
    g.playToTheEnd();
}

// The gun is drawn over the nose from its pick-up on.
TEST(NoseFaults, TheGunShowsFromItsPickUp) {
    Nose g;
    g.playUntil(160);
    g.h.down(g.slot(16));
    ASSERT_TRUE(g.s().Tool_In_Hand);
    EXPECT_EQ(g.s().Dummy_Dot->localZOrder(), 20);
    EXPECT_TRUE(testkit::showsOnScreen(*g.s().Dummy_Dot));
    g.h.up();
    g.playToTheEnd();
}

// The second cream spot finished first hands the job over once, when the first is finished.
TEST(NoseFaults, TheCreamEndsOnceWhicheverSpotIsFinishedLast) {
    Nose g;
    g.playUntil(150);
    const game::Nose_Surgery& s = g.s();
    auto rubSpot = [&](int k) {
        const Vec2 at = testkit::noseFinger(s, 15, s.Cream_Pos[static_cast<std::size_t>(k)]);
        for (int i = 0; i < 300 && s.Tool_In_Hand && s.Cream[static_cast<std::size_t>(k)]->opacity() != 255;
             ++i) {
            g.h.move(at + Vec2{i % 2 == 0 ? 3.0f : -3.0f, 0});
            g.h.step();
        }
    };
    g.h.wait(0.5);
    g.h.down(g.slot(15));
    rubSpot(2);
    EXPECT_EQ(s.Nose_Counter, 1);
    EXPECT_TRUE(s.Tool_In_Hand);
    EXPECT_TRUE(s.hints->arrow()->isVisible()) << "the arrow moves on to the first spot";
    rubSpot(1);
    EXPECT_FALSE(s.Tool_In_Hand);
    EXPECT_EQ(s.Nose_Counter, 4);
    EXPECT_EQ(s.Cut_Anim->tag(), nose::cutOpen) << "the closing taps are armed only once the cream is away";
    EXPECT_NEAR(s.Progress_Bar->percentage(), 100, 0.01);
    g.h.up();
    g.h.wait(1);
    EXPECT_EQ(s.Cut_Anim->tag(), nose::cutClosing);
    g.playToTheEnd();
}

// --- the pushed games under the exit pop-up and the back key ------------------------------------------

// The back key or the level button pressed at any moment around a push or a pop, then No: the
// level button's pop-up opens 0.4 s after the tap on the scene then on stage, the game goes on, nothing stays
// frozen or on the stack, and the level ends clean. Yes there leaves for the story select, the held push or
// pop dropped, with nothing left on the stack.
struct StackChange {
    const char* what;
    std::function<void(Nose&)> leadUp;  ///< plays up to the moment the change is counted from
    double after;                       ///< when the push or pop comes, from there
};

TEST(NosePushes, TheExitPopUpAtEveryMomentOfAPushOrPopLeavesTheGameGoingOn) {
    const std::vector<StackChange> changes{
        {"the germ game's push",
         [](Nose& g) {
             g.playUntil(20);
             g.h.wait(1);
             const game::Nose_Surgery& s = g.s();
             g.takeTo(*s.Tool_Thumb[2], testkit::noseFinger(s, 2, s.at(379.9f, 673.97f)));
             g.h.up();
         },
         6.2},
        {"the germ game's pop", [](Nose& g) { g.playUntil(207); }, 4.0},
    };
    for (const StackChange& change : changes) {
        for (const bool levelButton : {false, true}) {
            for (int offset = -40; offset <= 40; offset += 8) {
                SCOPED_TRACE(std::string(change.what) + (levelButton ? ", level button" : ", back key") +
                             ", offset " + std::to_string(offset));
                Nose g;
                const game::Nose_Surgery& s = g.s();
                change.leadUp(g);
                // The level button opens the pop-up at the end of its 0.4 s pulse.
                g.h.wait(change.after + offset / 60.0 - (levelButton ? 0.4 : 0.0));
                game::Exit_PopUp_Ad_View* popUp = nullptr;
                if (levelButton) {
                    // 0.4 s after the tap, on the scene then on stage, whatever was pushed or
                    // popped meanwhile; never on a covered surgery.
                    const double tapped = g.h.seconds();
                    g.h.tap(testkit::centreOf(*cornerOnStage(*g.h.scene())->levelButton()));
                    while (!popUp && g.h.seconds() - tapped < 1) {
                        g.h.step();
                        popUp = popUpOn(cornerOnStage(*g.h.scene()));
                    }
                    ASSERT_NE(popUp, nullptr) << "on " << g.h.scene()->name();
                    EXPECT_NEAR(g.h.seconds() - tapped, 0.4, 2.5 / 60);
                    EXPECT_EQ(game::open_check, 1);
                    EXPECT_TRUE(g.h.director().isPaused());
                    if (g.h.scene()->name() != "Nose_Surgery") {
                        EXPECT_EQ(popUpOn(s.corner), nullptr);
                    }
                } else {
                    g.h.key();
                    g.h.step(30);
                    // The pop-up stands on the scene that was on stage when it opened.
                    popUp = popUpOn(cornerOnStage(*g.h.scene()));
                    if (!popUp) popUp = popUpOn(s.corner);
                }
                if (!popUp) {
                    // The back key reached a game just pushed, whose keys wake only 1.5 s on.
                    EXPECT_EQ(g.h.scene()->name(), "Nose_Germ_Kill");
                    EXPECT_EQ(game::open_check, 0);
                    g.playToTheEnd();
                    continue;
                }
                if (offset == 0) {
                    g.h.tap(testkit::centreOf(*popUp->yesButton()));
                    g.h.step(3);
                    EXPECT_EQ(g.h.scene()->name(), "MainStory");
                    EXPECT_EQ(g.stacked(), 1u);
                    g.h.wait(5);
                    EXPECT_EQ(g.h.scene()->name(), "MainStory") << "a held push or pop came after all";
                    continue;
                }
                g.h.tap(testkit::centreOf(*popUp->noButton()));
                EXPECT_EQ(game::open_check, 0);
                EXPECT_FALSE(g.h.director().isPaused());
                g.playToTheEnd();
                EXPECT_EQ(g.stacked(), 1u);
            }
        }
    }
}

TEST(NosePushes, YesInEitherGameLeavesForTheStorySelectWithNothingLeftBeneath) {
    for (const int game : {200, 300}) {
        Nose g;
        g.playUntil(game);
        ASSERT_EQ(g.stacked(), 2u);
        g.h.wait(2);
        g.h.key();
        game::Exit_PopUp_Ad_View* popUp = popUpOn(cornerOnStage(*g.h.scene()));
        ASSERT_NE(popUp, nullptr);
        g.h.tap(testkit::centreOf(*popUp->yesButton()));
        g.h.step(3);
        EXPECT_EQ(g.h.scene()->name(), "MainStory");
        EXPECT_EQ(g.stacked(), 1u);
        EXPECT_TRUE(g.h.soundingLoops().empty());
    }
}

// The back key pressed at moments all through the magnifier's game, each answered with No.
TEST(NosePushes, TheBackKeyAllThroughTheLaserGameThenNo) {
    Nose g;
    g.playUntil(300);
    const auto player = testkit::makePlayer(testkit::noseTable());
    testkit::Autoplay play(g.h, *player);
    int pressed = 0;
    while (g.stacked() == 2 && pressed < 40) {
        play.play(1);
        g.h.wait(0.3);
        g.h.key();
        g.h.step();
        if (game::Exit_PopUp_Ad_View* popUp = popUpOn(cornerOnStage(*g.h.scene()))) {
            ++pressed;
            g.h.tap(testkit::centreOf(*popUp->noButton()));
        }
    }
    EXPECT_GT(pressed, 2);
    EXPECT_EQ(game::open_check, 0);
    g.playToTheEnd();
}

}  // namespace
