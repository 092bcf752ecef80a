// The common rubbing words on one sprite (a rub that lays on or wipes away an opacity until it
// has passed its bound, the loop that starts with the first rub only) and the rubbing job that
// every level's tools run on.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/common/rubbing.h"
#include "tests/kit/harness.h"

namespace {

TEST(Rubbing, ARubMovesTheOpacityUntilItHasPassedItsBound) {
    struct Case {
        game::RubStep step;
        int before;
        bool done;
        int after;
    };
    const Case cases[] = {
        {{.by = 2, .until = 200}, 0, false, 2},       // gel: lays on from nothing
        {{.by = 2, .until = 200}, 200, false, 202},   // the bound itself still takes a rub
        {{.by = 2, .until = 200}, 202, true, 202},    // past it: done, and nothing changes
        {{.by = -1, .until = 241}, 255, false, 254},  // a blood spot fades
        {{.by = -1, .until = 241}, 241, false, 240}, {{.by = -1, .until = 241}, 240, true, 240},
    };
    for (const Case& c : cases) {
        engine::Sprite spot("Hand_Indicatorkvx.png");
        spot.setOpacity(c.before);
        EXPECT_EQ(game::rubOnce(spot, c.step), c.done) << c.before << " by " << c.step.by;
        EXPECT_EQ(spot.opacity(), c.after) << c.before << " by " << c.step.by;
    }
}

TEST(Rubbing, TheLoopStartsWithTheFirstRubOnly) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<engine::Scene>("Rubbing"));
    engine::Sprite* tool = h.scene()->addChild(engine::make<engine::Sprite>("Hand_Indicatorkvx.png"));
    const engine::Action keep = engine::forever(engine::delay(std::chrono::duration<double>{0.1}));
    EXPECT_TRUE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
    EXPECT_FALSE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
    EXPECT_TRUE(h.saw("loop", "rubbing_cream.mp3"));
    // Once the tool is put down and its actions end, the next rub starts the loop again.
    tool->stopAllActions();
    EXPECT_TRUE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
}

// A scene with a tip probe and three items: the first two under the probe, the third away.
struct Bench {
    testkit::Harness h{{.resources = BRACKENWOLD_RESOURCES}};
    engine::Sprite* tip = nullptr;
    std::vector<engine::Sprite*> items;
    engine::ProgressBar bar{"progressbar_topkvx.png"};

    Bench() {
        h.open(engine::make<engine::Scene>("Rubbing"));
        tip = add({200, 200});
        items = {add({200, 200}), add({210, 190}), add({600, 600})};
    }
    engine::Sprite* add(engine::Vec2 at) {
        engine::Sprite* s = h.scene()->addChild(engine::make<engine::Sprite>("Hand_Indicatorkvx.png"));
        s->setPosition(at);
        return s;
    }
};

// A wipe works every item the tip meets at each move, the bar gains a share a rub, the loop
// wakes after a move that rubbed, and an item rubbed clean takes no more rubs but is met worn.
TEST(RubbingJob, AWipeWorksEveryItemMetUntilItIsRubbedClean) {
    Bench b;
    auto& audio = engine::Director::get().audio();
    const std::uint32_t loop = audio.play("towel.mp3", true);
    audio.pause(loop);
    std::vector<std::size_t> worn;
    const game::RubJob job{.tip = *b.tip,
                           .items = b.items,
                           .step = game::wipeClean(6.86f),
                           .bar = b.bar,
                           .loop = loop,
                           .worn = [&worn](std::size_t k) {
                               worn.push_back(k);
                               return true;
                           }};
    // 255 loses 7 a rub, the sum truncated: the 35th rub leaves it at 10, clean.
    for (int move = 1; move <= 35; ++move) {
        audio.pause(loop);
        const game::RubMove m = game::rubWhereItIs(job);
        ASSERT_EQ(m.rubs, 2) << "move " << move;
        EXPECT_TRUE(b.h.sounding(loop)) << "move " << move;
        EXPECT_EQ(game::rubbedClean(*b.items[0]), move == 35) << "move " << move;
    }
    EXPECT_EQ(b.items[0]->opacity(), 10);
    EXPECT_EQ(b.items[2]->opacity(), 255);
    EXPECT_TRUE(worn.empty());
    audio.pause(loop);
    const game::RubMove after = game::rubWhereItIs(job);
    EXPECT_EQ(after.rubs, 0);
    EXPECT_EQ(after.worn, 2);
    EXPECT_EQ(worn, (std::vector<std::size_t>{0, 1}));
    EXPECT_FALSE(b.h.sounding(loop));
    // 70 of 245 shares.
    EXPECT_NEAR(b.bar.percentage(), 70 * 100.0f / game::rubsToFill, 0.01f);
}

// The job's end: every item at the end value, the tip and the pointers parked where it says,
// the loop stopped.
TEST(RubbingJob, TheEndWipesEveryItemToItsEndValueAndPutsTheToolDown) {
    Bench b;
    auto& audio = engine::Director::get().audio();
    const std::uint32_t loop = audio.play("towel.mp3", true);
    engine::Sprite* pointer = b.add({250, 250});
    const std::array pointers{pointer, pointer, pointer};
    const game::RubJob job{.tip = *b.tip,
                           .items = b.items,
                           .step = game::wipeClean(4),
                           .bar = b.bar,
                           .loop = loop,
                           .pointers = pointers,
                           .endOpacity = game::restingOpacity,
                           .endParksAt = {3000, 3000}};
    game::hidePointers(job);
    game::endRub(job);
    for (const engine::Sprite* item : b.items) EXPECT_EQ(item->opacity(), game::restingOpacity);
    EXPECT_EQ(b.tip->position(), (engine::Vec2{3000, 3000}));
    EXPECT_EQ(pointer->position(), (engine::Vec2{3000, 3000}));
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_FALSE(b.h.sounding(loop));
}

// A coat laid on while the bar gains at every touch: the rub that starts the loop works nothing,
// a lift (which ends the marker's loop) makes the next rub start it again, and once past its end
// the coat is worn at each move.
TEST(RubbingJob, ACoatLaysOnAfterTheRubThatStartsItsLoopAndAgainAfterALift) {
    Bench b;
    engine::Sprite& coat = *b.items[0];
    coat.setOpacity(0);
    int worn = 0;
    const game::RubJob job{.tip = *b.tip,
                           .items = std::span(&b.items[0], 1),
                           .step = {.by = 2, .until = 4},
                           .bar = b.bar,
                           .share = 1,
                           .gainsOnTouch = true,
                           .sound = game::RubSound::StartsOnAnItem,
                           .marker = b.tip,
                           .keep = engine::forever(engine::delay(std::chrono::duration<double>{0.1})),
                           .loopFile = "rubbing_cream.mp3",
                           .firstRubOnlySounds = true,
                           .worn = [&worn](std::size_t) {
                               ++worn;
                               return true;
                           }};
    EXPECT_EQ(game::rubWhereItIs(job).rubs, 0);
    EXPECT_EQ(coat.opacity(), 0);
    EXPECT_EQ(game::rubWhereItIs(job).rubs, 1);
    EXPECT_EQ(coat.opacity(), 2);
    b.tip->stopAllActions();
    EXPECT_EQ(game::rubWhereItIs(job).rubs, 0);
    EXPECT_EQ(coat.opacity(), 2);
    game::rubWhereItIs(job);
    game::rubWhereItIs(job);
    EXPECT_EQ(coat.opacity(), 6);
    EXPECT_EQ(worn, 0);
    EXPECT_EQ(game::rubWhereItIs(job).worn, 1);
    EXPECT_EQ(coat.opacity(), 6);
    // Six touches, each gaining its share, whether it rubbed, started the loop or met it worn.
    EXPECT_FLOAT_EQ(b.bar.percentage(), 6);
}

// An item the job no longer takes is passed over, and a worn item that ends the move cuts it
// short only when items are left after it.
TEST(RubbingJob, TakesAndAWornItemThatEndsTheMove) {
    Bench b;
    for (engine::Sprite* item : b.items) item->setOpacity(5);
    b.items[2]->setPosition(b.tip->position());
    b.items[1]->setRotation(1);
    std::vector<std::size_t> worn;
    game::RubJob job{.tip = *b.tip,
                     .items = b.items,
                     .step = game::wipeClean(1),
                     .takes = [](const engine::Sprite& item) { return item.rotation() == 0; },
                     .bar = b.bar,
                     .sound = game::RubSound::Quiet,
                     .worn =
                         [&worn](std::size_t k) {
                             worn.push_back(k);
                             return false;
                         }};
    EXPECT_TRUE(game::rubWhereItIs(job).cutShort);
    EXPECT_EQ(worn, (std::vector<std::size_t>{0}));
    job.items = std::span(b.items).subspan(1);
    worn.clear();
    EXPECT_FALSE(game::rubWhereItIs(job).cutShort);
    EXPECT_EQ(worn, (std::vector<std::size_t>{1}));
    EXPECT_EQ(b.bar.percentage(), 0);
}

}  // namespace
