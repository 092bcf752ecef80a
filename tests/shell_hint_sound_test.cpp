// The hint layer's routines and praise, and the sound action's start and stop.

#include <gtest/gtest.h>

#include "shell/hint_layer.h"
#include "shell/praise_voices.h"
#include "shell/sound_action.h"
#include "tests/shell_support.h"

namespace {

using namespace std::chrono_literals;

struct Hints : ::testing::Test {
    // The praise counter app_cnt is a global that outlives the layer, so each test has to start
    // from a reset one.
    void SetUp() override { shelltest::freshGlobals(); }
    testkit::Harness h{shelltest::baked()};
    // Stays null until open() has run, and belongs to the scene afterwards. Tests must call open()
    // before they touch it.
    game::Hand_Indication* hints = nullptr;
    void open() {
        auto scene = engine::make<engine::Scene>("Nose_Surgery");
        hints = scene->addChild(engine::make<game::Hand_Indication>(), 100);
        h.open(std::move(scene));
    }
    // Treats every played sound as praise except the two burst sounds. A test that plays any other
    // sound has to add it to the exclusions or it will be counted here.
    std::vector<std::string> praises() const {
        std::vector<std::string> said;
        for (const auto& e : h.events())
            if (e.kind == "play" && e.name != "tool_complete.mp3" && e.name != "XOJ_Full_Screen.mp3")
                said.push_back(e.name);
        return said;
    }
};

TEST_F(Hints, PraiseComesInTurnAcrossLayersAndNotTwiceWithinOnePointSixSeconds) {
    open();
    hints->Appriciation();
    h.wait(1.0);
    hints->Appriciation();  // refused: too soon
    EXPECT_EQ(game::app_cnt, 1);
    // With the one at the start, ten more praises make eleven. Each wait of 1.7 s is just over the
    // 1.6 s limit, so none is refused. The list must then be the whole set of voices plus the
    // first again, and the counter ends at 1, as it stood after the first praise.
    for (int i = 0; i < 10; ++i) {
        h.wait(1.7);
        hints->Appriciation();
    }
    // Each voice in turn, then the first again.
    std::vector<std::string> expected(game::praiseVoices.begin(), game::praiseVoices.end());
    expected.emplace_back(game::praiseVoices.front());
    EXPECT_EQ(praises(), expected);
    EXPECT_EQ(game::app_cnt, 1);
}

TEST_F(Hints, TwoBurstsOfOneKindWithinTheDelayRestartOnlyTheSecond) {
    open();
    hints->Particle({100, 100}, 0.5f, false);
    hints->Particle({300, 300}, 0.5f, false);
    // Both bursts are due after 0.5 s, so at 0.6 s both delays have run out. The first system is
    // still empty and the second has particles, yet the completion sound was played for both.
    h.wait(0.6);
    std::vector<engine::ParticleSystem*> bursts;
    for (const auto& child : hints->children())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) bursts.push_back(p);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0]->particleCount(), 0u);
    EXPECT_GT(bursts[1]->particleCount(), 0u);
    EXPECT_EQ(shelltest::timesOf(h, "play", "tool_complete.mp3").size(), 2u);
    EXPECT_EQ(praises().size(), 1u) << "the second praise comes too soon";

    hints->Particle({384, 512}, 0.5f, true);
    h.wait(0.6);
    EXPECT_TRUE(h.saw("play", "XOJ_Full_Screen.mp3"));
    EXPECT_EQ(praises().size(), 1u) << "the full-screen burst praises nobody";
}

TEST_F(Hints, TheHandDragsFadesAndComesBackUntilHidden) {
    open();
    engine::Sprite* hand = hints->hand();
    // The hand covers 400 units in one second, so after 0.5 s it should be at 100 + 200 = 300. The
    // tolerance of 10 units equals 0.025 s of travel.
    hints->OneWayMove({100, 200}, {500, 200}, 0, 0, 1, -1);
    h.wait(0.5);
    EXPECT_EQ(hand->opacity(), 255);
    EXPECT_NEAR(hand->position().x, 300, 10);
    // Now 1.25 s in: the drag is over and the hand fades while resting at its end point.
    h.wait(0.75);
    EXPECT_LT(hand->opacity(), 255);
    EXPECT_EQ(hand->position(), (engine::Vec2{500, 200}));
    h.wait(0.5);
    EXPECT_LT(hand->position().x, 200) << "a new pass starts from the beginning";
    hints->HideHand();
    // A full second is longer than the rest of a pass, so a loop that survived HideHand would have
    // moved the hand back by now.
    h.wait(1);
    EXPECT_EQ(hand->position(), (engine::Vec2{10000, 10000}));
    EXPECT_EQ(hand->opacity(), 0);

    hints->TapEffect({384, 512}, 0, 1, 2, 0);
    h.wait(2);
    EXPECT_EQ(hand->opacity(), 255) << "a tap hint stays until hidden";
    EXPECT_EQ(hand->position(), (engine::Vec2{384, 512}));
}

TEST_F(Hints, TheArrowJumpsInPlaceAndRingsOutsideOneToTwentyAreIgnored) {
    open();
    hints->Arrow1Indi({200, 300}, 0.5f, 0.6f, -1);
    // The arrow has a delay of 0.5 s: at 0.3 s it is still hidden, and at 0.7 s it is up and
    // jumping. The jump changes only y, so x stays exactly 200.
    h.wait(0.3);
    EXPECT_FALSE(hints->arrow()->isVisible());
    h.wait(0.4);
    EXPECT_TRUE(hints->arrow()->isVisible());
    EXPECT_EQ(hints->arrow()->position().x, 200);
    EXPECT_GT(hints->arrow()->position().y, 300);
    hints->HideArrow1();
    EXPECT_FALSE(hints->arrow()->isVisible());
    EXPECT_EQ(hints->arrow()->position(), (engine::Vec2{10000, 10000}));

    // Ring 21 and ring 0 lie just outside the valid range on either side. These two calls must
    // pass without harm, and the next one uses 20, the last valid ring.
    hints->Round1Indi1({50, 50}, 0, 1, 2, 21, 0);
    hints->HideRound1(0);
    hints->Round1Indi1({50, 50}, 0, 1, 1, 20, 0);
    h.wait(0.5);
    EXPECT_EQ(hints->ring(20)->position(), (engine::Vec2{50, 50}));
    h.wait(1);
    EXPECT_EQ(hints->ring(20)->position(), (engine::Vec2{10000, 10000}));
}

// Adds nothing to Hints; the separate name only groups the sound tests.
struct Sounds : Hints {};

TEST_F(Sounds, ARepeatPlaysTheSoundEachPassAndCutsItAtTheEndOfEach) {
    open();
    const game::SoundAction wrong = game::SoundAction::create("JOQ_wrong_item.mp3", 0.41f);
    EXPECT_EQ(wrong.getID(), 0u);
    // The action is handed over inside a repeat, yet the handle kept here reports an ID
    // afterwards. Copies of a SoundAction therefore share their playing state, and the ID is 0
    // until the first start.
    hints->run(engine::repeat(2, wrong));
    h.wait(1);
    const auto played = shelltest::timesOf(h, "play", "JOQ_wrong_item.mp3");
    const auto stopped = shelltest::timesOf(h, "stop", "JOQ_wrong_item.mp3");
    ASSERT_EQ(played.size(), 2u);
    // The second pass starts when the first has used up its 0.41 s, so the starts are one sound
    // length apart.
    EXPECT_NEAR(played[1] - played[0], 0.41, 0.02);
    EXPECT_GE(stopped.size(), 1u);
    EXPECT_NE(wrong.getID(), 0u);
    EXPECT_EQ(wrong.getFileName(), "JOQ_wrong_item.mp3");
}

TEST_F(Sounds, StoppingTheNodesActionsStopsTheSoundAtOnce) {
    open();
    const game::SoundAction cheer = game::SoundAction::create("FYZ_cheer.mp3", 3.35f);
    hints->run(engine::sequence(engine::delay(1s), cheer));
    // One second of delay leaves the cheer 0.5 s into its 3.35 s, so it cannot have ended by
    // itself when the actions are stopped.
    h.wait(1.5);
    ASSERT_NE(cheer.getID(), 0u);
    EXPECT_TRUE(h.sounding(cheer.getID()));
    hints->stopAllActions();
    // No step is run in between: the sound has to stop inside stopAllActions, not on the next
    // frame.
    EXPECT_FALSE(h.sounding(cheer.getID()));

    // Unlike an ordinary copy, a clone has a state of its own. It starts with ID 0 and gets a
    // different ID when it plays, while the first handle keeps its old one.
    const game::SoundAction copy = cheer.clone();
    EXPECT_EQ(copy.getID(), 0u);
    hints->run(copy);
    h.step(2);
    EXPECT_NE(copy.getID(), 0u);
    EXPECT_NE(copy.getID(), cheer.getID());
}

}  // namespace
