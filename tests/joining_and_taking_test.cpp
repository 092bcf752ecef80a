// Two ways of working on several items one at a time: taking them out with a tool (in any order,
// or only in their own order), and joining cut strands end to end by carrying one end onto its
// partner.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "scenes/common/joining.h"
#include "scenes/common/taking.h"
#include "scenes/common/tool_drag.h"
#include "tests/kit/harness.h"

namespace {

using engine::Vec2;
constexpr const char* picture = "Roundkvx.png";

engine::Sprite* sprite(engine::Node& on, Vec2 at) {
    engine::Sprite* s = on.addChild(engine::make<engine::Sprite>(picture));
    s->setPosition(at);
    return s;
}

// Three items in a row, each under its ring; the tool's tip is the finger itself.
struct TakingBench {
    explicit TakingBench(engine::Scene& scene) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 at{200.0f + 300.0f * static_cast<float>(i), 500};
            items[i] = sprite(scene, at);
            rings[i] = sprite(scene, at);
        }
        tool = {sprite(scene, {100, 100}), sprite(scene, {100, 100})};
        tip = sprite(scene, {100, 100});
    }
    std::optional<std::size_t> take(engine::Scene& scene, Vec2 p, bool inOrder) {
        const game::TakingJob job{tool, *tip, rings, items, states, spots, {.tipOffset = {0, 0}}, inOrder};
        return game::takeFirst(scene, job, p, {100, 100}, {});
    }
    std::array<engine::Sprite*, 3> items{};
    std::array<engine::Sprite*, 3> rings{};
    std::array<engine::Sprite*, 2> tool{};
    engine::Sprite* tip = nullptr;
    std::array<int, 3> states{};
    std::array<game::TakeSpot, 3> spots{{{{200, 500}}, {{500, 500}}, {{800, 500}}}};
};

TEST(Taking, InOrderOnlyTheFirstPendingItemIsTakenElseTheOneUnderTheTip) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<engine::Scene>("Bench"));
    TakingBench bench(*h.scene());
    const Vec2 second{500, 500};

    EXPECT_FALSE(bench.take(*h.scene(), second, true)) << "item 1 still waits";
    EXPECT_EQ(bench.states[1], game::ItemPending);
    EXPECT_EQ(bench.take(*h.scene(), {200, 500}, true), 0u);
    EXPECT_EQ(bench.take(*h.scene(), second, true), 1u);
    EXPECT_FALSE(bench.rings[1]->isVisible()) << "a taken item's ring goes";

    // Out of order, whatever pending item the tip meets is taken.
    TakingBench any(*h.scene());
    EXPECT_EQ(any.take(*h.scene(), {800, 500}, false), 2u);
    EXPECT_EQ(any.states[2], game::ItemTaken);
}

// Three strands: first ends on the left, second ends on the right, strand 1's first end and
// strand 2's first end almost on top of each other.
struct StrandBench {
    explicit StrandBench(engine::Scene& scene, game::EndPick pick) {
        constexpr std::array<Vec2, 3> firstAt{{{100, 300}, {110, 300}, {100, 900}}};
        for (std::size_t k = 0; k < 3; ++k) {
            firsts[k] = sprite(scene, firstAt[k]);
            seconds[k] = sprite(scene, {700, 300.0f + 300.0f * static_cast<float>(k)});
            wholes[k] = sprite(scene, {400, 300.0f + 300.0f * static_cast<float>(k)});
            cuts[k] = sprite(scene, {400, 300.0f + 300.0f * static_cast<float>(k)});
        }
        strands = {.ends = game::strandEnds(firsts, seconds, firstStates, secondStates),
                   .loops = &loops,
                   .wholes = &wholes,
                   .hiddenAtJoin = {&cuts},
                   .pick = pick,
                   .units = &units};
        for (std::size_t i = 0; i < strands.ends.size(); ++i)
            strands.rests[i] = strands.ends[i].spot->position();
    }
    game::Strands::Sprites firsts{}, seconds{}, wholes{}, cuts{};
    std::array<int, 3> firstStates{}, secondStates{};
    std::array<std::uint32_t, 3> loops{};
    game::DesignUnits units{};
    game::Strands strands;
};

TEST(Joining, ATouchTakesTheFirstOrTheNearestEndAndCarryingItOntoItsPartnerJoinsTheStrand) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<engine::Scene>("Bench"));
    const Vec2 between{108, 300};
    StrandBench first(*h.scene(), game::EndPick::First);
    const game::StrandEnd* taken = game::takeStrandEnd(first.strands, between);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->strand, 0u);
    EXPECT_TRUE(h.saw("loop", "Electrick.mp3"));

    StrandBench nearest(*h.scene(), game::EndPick::Nearest);
    taken = game::takeStrandEnd(nearest.strands, between);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->strand, 1u);

    // Let go short of its partner, the end goes back to where it was made.
    EXPECT_FALSE(game::carryStrandEnds(first.strands, {400, 100}, {}));
    EXPECT_EQ(first.firsts[0]->position(), (Vec2{400, 100}));
    bool firstBack = false;
    game::releaseStrandEnds(first.strands, [&firstBack] { firstBack = true; });
    EXPECT_TRUE(firstBack);
    EXPECT_EQ(first.firstStates[0], game::ItemPending);
    h.wait(0.6);
    EXPECT_EQ(first.firsts[0]->position(), (Vec2{100, 300}));

    // Carried onto its partner, strand 2 is joined; the level is whole only with all three.
    int joins = 0;
    EXPECT_FALSE(game::carryStrandEnds(nearest.strands, {700, 600}, [&joins] { ++joins; }));
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(nearest.wholes[1]->opacity(), game::Strands::joined);
    EXPECT_FALSE(nearest.cuts[1]->isVisible());
    EXPECT_GT(nearest.firsts[1]->position().x, 2000) << "a joined strand's ends leave the screen";
    EXPECT_LT(nearest.seconds[1]->position().x, -2000);
    for (std::size_t k : {0u, 2u}) {
        ASSERT_NE(game::takeStrandEnd(nearest.strands, nearest.seconds[k]->position()), nullptr);
        const bool whole =
            game::carryStrandEnds(nearest.strands, nearest.firsts[k]->position(), [&joins] { ++joins; });
        EXPECT_EQ(whole, k == 2) << "strand " << k + 1;
    }
    EXPECT_EQ(joins, 3);
}

}  // namespace
