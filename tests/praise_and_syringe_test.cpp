// The common jobs of a finished step and of a jab, on a bare scene: the step-done burst with its
// sound and praise, and a syringe drawn in frames that take turns on the needle and go home.

#include <gtest/gtest.h>

#include <array>

#include "engine/engine.h"
#include "scenes/common/bursts.h"
#include "scenes/common/syringe.h"
#include "tests/kit/harness.h"

namespace {

using engine::Vec2;
using namespace std::chrono_literals;

constexpr Vec2 home{100, 100};
constexpr Vec2 needle{500, 700};

class Bench : public engine::Scene {
public:
    Bench() : Scene("Bench") {
        for (std::size_t k = 0; k < frames.size(); ++k) {
            frames[k] = addChild(engine::make<engine::Sprite>("Hand_Indicatorkvx.png"));
            frames[k]->setPosition(home);
            frames[k]->setVisible(k == 0);  // the full syringe is the one in the hand
        }
    }
    std::array<engine::Sprite*, 4> frames{};
    int praised = 0;
};

struct JobsTest : ::testing::Test {
    JobsTest() : h({.resources = BRACKENWOLD_RESOURCES}) {
        h.open(engine::make<Bench>());
        s = static_cast<Bench*>(h.scene());
    }
    testkit::Harness h;
    Bench* s = nullptr;
};

TEST_F(JobsTest, AStepDoneBurstSoundsWithItsPictureAndPraisesAtOnceOrLater) {
    // The usual form: the sparkle sounds with the burst, the praise comes by its timer.
    engine::ParticleSystem* later = game::stepDoneBurst(*s, needle, {.praise = [this] { ++s->praised; }});
    EXPECT_EQ(later->position(), needle);
    EXPECT_EQ(later->localZOrder(), game::burstOrder);
    EXPECT_TRUE(h.saw("play", "particles_sound.mp3"));
    EXPECT_EQ(s->praised, 0);
    h.wait(0.3);
    EXPECT_EQ(s->praised, 1);

    // A level's own form: its picture, order and sound, and the praise at once.
    engine::ParticleSystem* now = game::stepDoneBurst(*s, home,
                                                      {.file = "View_End.plist",
                                                       .look = {.order = 100, .seconds = 0.5f},
                                                       .sound = "magic_wand.mp3",
                                                       .praise = [this] { ++s->praised; },
                                                       .praiseAfter = 0s});
    EXPECT_EQ(s->praised, 2);
    EXPECT_EQ(now->localZOrder(), 100);
    EXPECT_TRUE(h.saw("play", "magic_wand.mp3"));
}

TEST_F(JobsTest, APraiseListMayHoldASilenceThatIsDrawnLikeAVoiceAndPlaysNothing) {
    const std::array<const char*, 2> voices{"amazing.mp3", nullptr};
    std::array<int, 2> drawn{};
    for (int k = 0; k < 64; ++k) ++drawn[game::playPraise(voices)];
    EXPECT_GT(drawn[0], 0);
    EXPECT_GT(drawn[1], 0);
    EXPECT_TRUE(h.saw("play", "amazing.mp3"));
}

TEST_F(JobsTest, ASyringeInFramesShowsEachInTurnOnTheNeedleThenAllGoHomeHidden) {
    game::jabFrames(s->frames, {.needle = needle, .home = home});
    h.wait(0.55);  // on the needle, the full frame still showing
    for (engine::Sprite* frame : s->frames) EXPECT_EQ(frame->position(), needle);
    EXPECT_TRUE(s->frames[0]->isVisible());
    EXPECT_FALSE(s->frames[1]->isVisible());
    h.wait(0.25);  // the second frame's turn
    EXPECT_FALSE(s->frames[0]->isVisible());
    EXPECT_TRUE(s->frames[1]->isVisible());
    h.wait(0.5);  // the last, the empty syringe, shows until they go home
    EXPECT_FALSE(s->frames[2]->isVisible());
    EXPECT_TRUE(s->frames[3]->isVisible());
    h.wait(1.3);
    for (engine::Sprite* frame : s->frames) {
        EXPECT_EQ(frame->position(), home);
        EXPECT_FALSE(frame->isVisible());
    }
}

}  // namespace
