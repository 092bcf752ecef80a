// The flu treatment's last stretch, from the blanket to the level-end screen: played through the
// test player cleanly and under mischief from a fixture that starts at the blanket, the quick
// fingers that used to end the eye stage twice or close the blood test twice, and the whole of
// level 2 from the untidy bed to the level-end screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "tests/flu_fixture.h"
#include "tests/kit/mischief.h"

namespace {

using engine::Vec2;
using game::FlueCareVIew;
using testkit::FluDue;
namespace flu = game::flu;

// The treatment as the nose cleaning leaves it, with the blanket due. This stands for the earlier
// stages: it writes only what their last callbacks and arrivals leave behind (states, places,
// pictures, counts, what is shown), so that this stretch is played from its own first touch.
void standAtTheBlanket(FlueCareVIew& s) {
    const Vec2 below{0, -1000};
    const Vec2 right{1000, 0};
    s.stopHint();
    s.patientMood("Sad");
    s.toolPanel->stopAllActions();
    s.toolPanel->setPosition(at(s, {378.0f, 167.7f}) + below);
    s.maskThumb->stopAllActions();
    s.maskThumb->setVisible(false);
    s.maskThumb->setRotation(flu::Cleared);
    s.maskThumb->setPosition(at(s, {344.4f, 697.7f}));
    s.wornMask->setPicture("flue_use_mask_02.png");
    s.wornMask->setVisible(true);
    s.wornMask->setOpacity(flu::Tapped);
    s.thermometerThumb->stopAllActions();
    s.thermometerThumb->setPosition(at(s, {376.8f, 82.0f}) + below);
    s.thermometerInUse->stopAllActions();
    s.thermometerInUse->setPosition(at(s, {376.8f, 82.0f}) + below);
    s.thermometerInUse->setVisible(false);
    s.thermometerInUse->setOpacity(flu::Done);
    for (const std::size_t k : {9, 3, 5, 6}) {
        s.bottles[k]->setOpacity(flu::Done);
        s.bottles[k]->setVisible(false);
    }
    s.mixingDropper->setOpacity(flu::NotYet);
    s.mixingDropper->setRotation(0);
    s.mixingDropper->setPosition(at(s, {374.4f, 217.2f}) + Vec2{0, 110});
    s.dropperTapped = 1;
    s.dropper->setOpacity(flu::Placed);
    s.dropper->setRotation(40);
    s.dropper->setPosition(at(s, {369.6f, 109.1f}) + below);
    s.germsTapped = 8;
    s.germSpawningStopped = 1;
    s.germHintOff = 1;
    s.germKiller->setOpacity(flu::Done);
    s.germKiller->setRotation(flu::Cleared);
    s.germKiller->setPosition(at(s, {387.6f, 107.3f}));
    s.germKiller->setVisible(false);
    s.germs->setVisible(false);
    s.laser->setOpacity(flu::Done);
    s.laser->setPosition(at(s, {712.8f, 70.3f}) + below);
    s.laserMarksCleared = 4;
    s.mouthCleaningTool->setOpacity(flu::Done);
    s.mouthCleaningTool->setPosition(at(s, {712.8f, 70.3f}) + Vec2{0, -700});
    s.mouthMassesCleared = 6;
    s.dripNeedle->setOpacity(flu::Done);
    s.dripNeedle->setPicture("injection_use_01.png");
    s.dripNeedle->setPosition(at(s, {580.8f, 220.8f}) + right);
    s.dripBottle->setVisible(true);
    s.dropZone->setPosition(at(s, {390.0f, 627.4f}));
    s.noseTapTarget->setOpacity(flu::Tapped);
    s.noseTapTarget->setPicture("flue_nose_normal.png");
    s.noseCleaningTool->setOpacity(flu::Done);
    s.noseCleaningTool->setVisible(false);
    s.noseCleaningTool->setPosition(at(s, {381.6f, 82.9f}) + below);
    s.noseCleaningThumb->setPosition(at(s, {381.6f, 82.9f}) + below);
    s.nosePanel->setPosition(at(s, {378.0f, 167.7f}) + below);
    s.noseMassesCleared = 3;
    s.progressFrame->setPosition(at(s, {1698.4f, 511.1f}));
    s.progressFill->setPercentage(100);
    for (engine::Layer* view : {s.mixingPopup, s.mouthPopup, s.glucosePopup, s.nosePopup}) {
        view->setPosition({0, 0});
        view->setScale(0);
    }
    s.blanket->setOpacity(flu::Available);
    s.tapHintHand->setPosition(at(s, {370.8f, 503.9f}));
    s.tapHintHand->setVisible(true);
}

// What the blanket's tap finds, for the fixture's check against a real play: each node's state,
// whether it shows, its place and turn; the pop-ups, pictures, mood, bar and counters.
std::vector<std::string> whatTheBlanketFinds(const FlueCareVIew& s) {
    std::vector<std::string> seen;
    const std::vector<std::pair<const char*, const engine::Node*>> nodes{
        {"tool panel", s.toolPanel},
        {"mask", s.maskThumb},
        {"worn mask", s.wornMask},
        {"thermometer thumbnail", s.thermometerThumb},
        {"thermometer", s.thermometerInUse},
        {"mixing dropper", s.mixingDropper},
        {"dropper", s.dropper},
        {"germ killer", s.germKiller},
        {"germs", s.germs},
        {"laser", s.laser},
        {"mouth cleaning tool", s.mouthCleaningTool},
        {"drip needle", s.dripNeedle},
        {"drip bottle", s.dripBottle},
        {"drop zone", s.dropZone},
        {"nose", s.noseTapTarget},
        {"nose-cleaning tool", s.noseCleaningTool},
        {"nose-cleaning thumbnail", s.noseCleaningThumb},
        {"nose panel", s.nosePanel},
        {"progress bar", s.progressFrame},
        {"blanket", s.blanket},
        {"tap hint", s.tapHintHand},
        {"hand zone", s.handZone},
    };
    for (const auto& [name, n] : nodes) {
        char line[160];
        std::snprintf(line, sizeof line, "%s: %d %s (%.1f, %.1f) %.0f", name, n->opacity(),
                      n->isVisible() ? "shown" : "hidden", n->position().x, n->position().y, n->rotation());
        seen.emplace_back(line);
    }
    seen.emplace_back(s.hintHand->isVisible() ? "drag hint shown" : "drag hint hidden");
    for (const engine::Layer* view : {s.mixingPopup, s.mouthPopup, s.glucosePopup, s.nosePopup}) {
        seen.push_back(std::to_string(view->scaleX()));
    }
    for (const engine::Sprite* sprite : {s.wornMask, s.dripNeedle, s.noseTapTarget})
        seen.emplace_back(sprite->pictureName());
    seen.emplace_back(s.patient->animation(0));
    seen.push_back(std::to_string(s.progressFill->percentage()));
    for (const int count : {s.dropperTapped, s.germsTapped, s.germSpawningStopped, s.laserMarksCleared,
                            s.mouthMassesCleared, s.noseMassesCleared}) {
        seen.push_back(std::to_string(count));
    }
    return seen;
}

struct LastStretch : testkit::FluCare {
    explicit LastStretch(std::uint32_t seed = 1) : FluCare(seed) {
        // The first stage has arrived before the rest is written over it.
        h.wait(1);
        standAtTheBlanket(*care);
        h.step();
    }
};

TEST(FluLast, PlaysFromTheBlanketToTheLevelEndScreen) {
    LastStretch g;
    EXPECT_EQ(testkit::fluCareDue(*g.care), FluDue::Blanket);
    const testkit::Outcome o = g.play(testkit::fluCareTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    const FlueCareVIew& s = *g.care;
    EXPECT_EQ(s.blanket->position(), at(s, {380.4f, 323.6f}));
    EXPECT_EQ(s.blanket->opacity(), flu::InHand);
    EXPECT_EQ(s.lipsArt->pictureName(), "flue_happy_lips.png");
    EXPECT_EQ(s.handZone->opacity(), 4) << "the rubbing counted the zone down to 4";
    EXPECT_EQ(s.handZone->position(), at(s, {370.8f, 609.4f}));
    EXPECT_EQ(s.handPopupFrame->opacity(), 0);
    EXPECT_EQ(s.handBackdrop->opacity(), flu::NotYet);
    EXPECT_FLOAT_EQ(s.microscopeSlide->scaleX(), 1);
    EXPECT_EQ(s.bloodTestSyringe->pictureName(), "injection_use_01.png");
    EXPECT_EQ(s.bloodGermsKilled, 8);
    for (const engine::Sprite* germ : s.bloodGerms) EXPECT_FLOAT_EQ(germ->scaleX(), 0);
    EXPECT_EQ(s.magnifier->opacity(), flu::Done);
    EXPECT_EQ(s.eyeDropsGiven, 2);
    EXPECT_EQ(s.eyeDustCleared, 3);
    EXPECT_EQ(s.eyeCleanStick->pictureName(), "flue_eyeclean_stick_use.png");
    for (const engine::Layer* view : {s.handPopup, s.bloodTestPopup, s.eyePopup}) {
        EXPECT_FLOAT_EQ(view->scaleX(), 0);
    }
    EXPECT_EQ(s.nextButton->position(), at(s, {705.6f, 964.5f}));
    EXPECT_EQ(s.patient->animation(0), "Happy");
    EXPECT_TRUE(g.h.saw("play", "cheer.mp3"));
    EXPECT_TRUE(g.h.saw("play", "injection_levels11.mp3"));
    // The next button ends level 2 once, into the level-end screen.
    g.h.wait(1);
    const Vec2 next = testkit::centreOf(*s.nextButton);
    g.h.down(next);
    g.h.up();
    EXPECT_EQ(game::LEVELNO, 3);
    g.h.step(2);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(FluLast, FinishesTheBlanketToTheFinaleUnderMischiefWithEverySeed) {
    expectCleanUnderMischief<LastStretch>(testkit::fluCareTable, 8, 4);
}

// Taps out of turn: the hand before the blanket's callbacks have made it tappable, the blanket
// a second time.
TEST(FluLast, TheBlanketMovesOnceAndTheHandWaitsForIt) {
    LastStretch g;
    const FlueCareVIew& s = *g.care;
    g.h.tap(testkit::centreOf(*s.blanket));
    EXPECT_EQ(s.blanket->position(), at(s, {380.4f, 323.6f}));
    g.h.tap(testkit::centreOf(*s.handZone));
    EXPECT_EQ(s.handZone->opacity(), flu::NotYet);
    g.h.tap(testkit::centreOf(*s.blanket));
    EXPECT_EQ(s.blanketTaps, 1);
    EXPECT_EQ(s.blanket->position(), at(s, {380.4f, 323.6f}));
    g.h.wait(1.1);
    EXPECT_EQ(s.handZone->opacity(), flu::Available);
    EXPECT_TRUE(s.tapHintHand->isVisible());
    EXPECT_FLOAT_EQ(s.handPopup->scaleX(), 0);
}

// The scissor-cotton let go halfway flies home without its loop; the hand keeps what was rubbed
// and the next pick-up carries on from there.
TEST(FluLast, TheCottonLetGoHalfwayKeepsTheRubbingDone) {
    LastStretch g;
    g.playUntil(FluDue::HandCotton, 0.6);
    const FlueCareVIew& s = *g.care;
    const Vec2 thumb = testkit::centreOf(*s.scissorCottonThumb);
    const Vec2 onHand = s.toWorldSpace(s.handZone->position() + Vec2{50, -20});
    g.h.down(thumb);
    for (int k = 1; k <= 20; ++k) g.h.move(thumb + (onHand - thumb) * (k / 20.0f));
    for (int k = 0; k < 40; ++k) g.h.move(onHand + Vec2{k % 2 == 0 ? 15.0f : -15.0f, 0});
    const int rubbed = s.handZone->opacity();
    ASSERT_LT(rubbed, flu::Tapped);
    const float percent = s.progressFill->percentage();
    g.h.up();
    EXPECT_TRUE(g.h.saw("stop", "rubbing_soap.mp3"));
    g.h.wait(0.4);
    EXPECT_FALSE(s.scissorCottonTool->isVisible());
    EXPECT_EQ(s.scissorCottonThumb->opacity(), flu::Available);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_EQ(s.handZone->opacity(), rubbed);
    EXPECT_FLOAT_EQ(s.progressFill->percentage(), percent);
    EXPECT_TRUE(g.h.soundingLoops().empty()) << g.h.soundingLoops().front();
    const testkit::Outcome o = g.play(testkit::fluCareTableUntil(FluDue::Syringe));
    EXPECT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
    EXPECT_EQ(s.handSpotsDone, 1);
}

// The bottle is free again 2.6 s after the first eye, but that eye asked "are both done?" only at
// 2.9 s: the second eye served in between used to end the stage twice, and the stick, raised twice,
// ended above the screen where it could not be reached. The second eye is now known at its drop.
TEST(FluLast, TheSecondEyeServedQuicklyEndsTheEyeStageOnce) {
    LastStretch g;
    g.playUntil(FluDue::EyeDrop, 0.6);
    const FlueCareVIew& s = *g.care;
    // The bottle goes to each eye of `eyes` in turn, three moves a leg.
    const auto serve = [&](std::vector<std::size_t> eyes) {
        Vec2 at = testkit::centreOf(*s.eyeDropBottle);
        g.h.down(at);
        for (const std::size_t eye : eyes) {
            const Vec2 to = testkit::centreOf(*s.eyeDrops[eye]);
            for (int k = 1; k <= 3; ++k) g.h.move(at + (to - at) * (k / 3.0f));
            at = to;
        }
        g.h.up();
    };
    serve({0});
    ASSERT_EQ(s.eyeDropsGiven, 1);
    g.h.wait(2.65);
    ASSERT_EQ(s.eyeDropBottle->opacity(), flu::Available);
    // Over the eye already done it only follows the finger, on to the other eye.
    serve({0, 1});
    ASSERT_EQ(s.eyeDropsGiven, 2);
    EXPECT_FLOAT_EQ(s.eyeDropBottle->rotation(), 60);
    g.h.wait(5);
    EXPECT_LT((s.eyeCleanStick->position() - at(s, {378.0f, 79.3f})).length(), 0.01f);
    EXPECT_LT((s.eyeDropBottle->position() - (at(s, {392.4f, 144.2f}) + Vec2{0, -1000})).length(), 0.01f);
    EXPECT_LT((s.eyePanel->position() - at(s, {378.0f, 111.7f})).length(), 0.01f);
    EXPECT_EQ(testkit::fluCareDue(s), FluDue::EyeDust);
    const testkit::Outcome o = g.play(testkit::fluCareTable());
    EXPECT_TRUE(o.clean()) << o.summary();
}

// One touch that catches the seventh and the eighth germ together used to close the blood test
// twice; it closes once, and the eyes come due.
TEST(FluLast, TheLastTwoGermsCaughtTogetherCloseTheBloodTestOnce) {
    LastStretch g;
    g.playUntil(FluDue::Magnifier);
    FlueCareVIew& s = *g.care;
    g.h.wait(0.3);
    // Six germs caught already, and germ 7 drifted onto germ 8, which lies under the lens.
    for (std::size_t k = 0; k < 6; ++k) {
        s.bloodGerms[k]->setRotation(flu::Cleared);
        s.bloodGerms[k]->setScale(0);
    }
    s.bloodGermsKilled = 6;
    s.bloodGerms[6]->setPosition(s.bloodGerms[7]->position());
    g.h.clearEvents();
    // The touch that picks the magnifier up catches what lies under it.
    g.h.tap(testkit::centreOf(*s.magnifier));
    EXPECT_EQ(s.bloodGermsKilled, 8);
    EXPECT_EQ(g.heard("Germ_kill_4.mp3"), 2);
    g.h.wait(5);
    EXPECT_EQ(g.heard("close_popup.mp3"), 1);
    EXPECT_FLOAT_EQ(s.bloodTestPopup->scaleX(), 0);
    EXPECT_EQ(s.magnifier->opacity(), flu::Done);
    EXPECT_EQ(s.eyeTapTarget->opacity(), flu::Available);
    EXPECT_EQ(testkit::fluCareDue(s), FluDue::EyeTap);
}

// The fixture stands where the middle of the treatment really leaves it.
TEST(FluLast, TheFixtureFindsTheTreatmentAsTheMiddleLeavesIt) {
    std::vector<std::string> played;
    {
        testkit::FluCare real;
        real.playUntil(FluDue::Blanket);
        real.h.wait(1);
        played = whatTheBlanketFinds(*real.care);
    }
    LastStretch g;
    g.h.wait(1);
    const std::vector<std::string> written = whatTheBlanketFinds(*g.care);
    ASSERT_EQ(written.size(), played.size());
    for (std::size_t k = 0; k < written.size(); ++k) EXPECT_EQ(written[k], played[k]);
}

// Level 2 from end to end: the bed made, the next button into the treatment, the whole treatment,
// and its next button into the level-end screen on the next level.
TEST(FluLast, TheWholeLevelTwoRoadEndsInTheLevelEndScreen) {
    testkit::FluRoom g;
    testkit::Harness& h = g.h;
    const auto room = testkit::makePlayer(testkit::fluRoomTable());
    ASSERT_TRUE(testkit::Autoplay(h, *room).toEnd().clean());
    h.wait(1);
    h.tap(testkit::centreOf(*testkit::roomOf(*h.scene())->nextButton));
    h.wait(1.5);
    ASSERT_EQ(h.scene()->name(), "FlueCareVIew");
    const auto care = testkit::makePlayer(testkit::fluCareTable());
    const testkit::Outcome o = testkit::Autoplay(h, *care).toEnd();
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(game::LEVELNO, 2);
    h.wait(1);
    h.tap(testkit::centreOf(*testkit::fluCareOf(*h.scene())->nextButton));
    h.step(2);
    EXPECT_EQ(h.scene()->name(), "loading_screen");
    EXPECT_EQ(game::LEVELNO, 3);
}

}  // namespace
