// The whole hand surgery, from the first snip to the next button, played by its test player
// through touches alone: once cleanly, then over several seeds with mischief between gestures;
// and once letting go of every kind of tool before its job is done.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/globals.h"
#include "tests/hand_fixture.h"

namespace {

using engine::Vec2;
using game::code;
using game::Hand_Surgery;
using game::Step;

testkit::Outcome playTheLevel(std::uint32_t seed, std::uint32_t mischief) {
    testkit::LevelFixture<Hand_Surgery> g("Hand_Surgery", 1, seed);
    testkit::Harness& h = g.h;
    const auto player = testkit::makePlayer(testkit::handTable());
    testkit::Outcome outcome = testkit::Autoplay(h, *player, {.mischief = mischief}).toEnd();
    if (outcome.clean()) {
        // The next button ends the level: it adds 1 to the level and opens the level-end screen.
        const Hand_Surgery& s = *testkit::handOf(*h.scene());
        h.tap(testkit::centreOf(*s.nextButton));
        h.step(2);
        EXPECT_EQ(game::LEVELNO, 2);
        EXPECT_EQ(h.scene()->name(), "loading_screen");
    }
    return outcome;
}

TEST(HandLevel, PlaysCleanlyFromTheFirstSnipToTheNextButton) {
    const testkit::Outcome o = playTheLevel(1, 0);
    EXPECT_TRUE(o.clean()) << o.summary();
}

TEST(HandLevel, FinishesUnderMischiefWithSeveralSeeds) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const testkit::Outcome o = playTheLevel(seed, seed);
        EXPECT_TRUE(o.clean()) << "seed " << seed << ": " << o.summary();
    }
}

// What a tool let go too early is made of: what the finger takes, the frames that fly home, and
// the thumbnail that comes back (none for a tool that is its own thumbnail).
struct Held {
    const engine::Sprite* touched;
    std::vector<const engine::Node*> frames;
    const engine::Sprite* thumb = nullptr;
};
enum class ThumbBack { None, AfterHalfASecond, FliesHome };
struct Release {
    Step waiting;
    std::function<Held(const Hand_Surgery&)> held;  // none: the staple gun on the cut
    ThumbBack thumb;                                // a tool with a thumbnail of its own hides as it lands
};

// A thumbnail that comes back in the wrong place, or a beam left on the screen, still lets the
// player play on: each kind of tool is let go once, in the order the level brings them.
TEST(HandLevel, EveryKindOfToolLetGoEarlyFliesHomeAsItsKindDoes) {
    using T = ThumbBack;
    const std::vector<Release> releases{
        {Step::FirstCut,
         [](const Hand_Surgery& s) -> Held {
             return {s.scissorsThumb, {s.scissorsUse[0], s.scissorsUse[1]}, s.scissorsThumb};
         },
         T::AfterHalfASecond},
        {Step::FrontBlood,
         [](const Hand_Surgery& s) -> Held {
             return {s.cottonUse[0], {s.cottonUse[0], s.cottonUse[1], s.cottonUse[2]}};
         },
         T::None},
        {Step::BandAid1,
         [](const Hand_Surgery& s) -> Held {
             return {s.frontBandAids[0], {s.frontBandAids[0]}};
         },
         T::None},
        {Step::Injection,
         [](const Hand_Surgery& s) -> Held {
             return {s.injectionThumb, {s.injectionUse[0]}, s.injectionThumb};
         },
         T::AfterHalfASecond},
        // The x-ray window goes back with the machine.
        {Step::XRay,
         [](const Hand_Surgery& s) -> Held {
             return {s.xrayMachine, {s.xrayMachine, s.xrayStencil}};
         },
         T::None},
        {Step::Cutter,
         [](const Hand_Surgery& s) -> Held {
             return {s.cutterThumb, {s.cutterUse}, s.cutterThumb};
         },
         T::FliesHome},
        {Step::FingerPart1,
         [](const Hand_Surgery& s) -> Held {
             return {s.fingerPartUse[0], {s.fingerPartUse[0]}};
         },
         T::None},
        {Step::LaserMark,
         [](const Hand_Surgery& s) -> Held {
             return {s.laserThumb, {s.laserUse}, s.laserThumb};
         },
         T::AfterHalfASecond},
        {Step::Stapling, nullptr, T::None},
        {Step::BackBlood,
         [](const Hand_Surgery& s) -> Held {
             return {s.backCottonUse[0], {s.backCottonUse[0], s.backCottonUse[1], s.backCottonUse[2]}};
         },
         T::None},
        {Step::BackMagnifier,
         [](const Hand_Surgery& s) -> Held {
             return {s.backMagnifierThumb, {s.backMagnifierUse}, s.backMagnifierThumb};
         },
         T::AfterHalfASecond},
        {Step::NailCutter,
         [](const Hand_Surgery& s) -> Held {
             return {s.nailCutter[0], {s.nailCutter[0], s.nailCutter[1]}};
         },
         T::None},
    };
    testkit::Hand g;
    testkit::Harness& h = g.h;
    const Hand_Surgery& s = g.hand();
    const auto heardSince = [&](std::size_t mark, std::string_view file) {
        return std::any_of(h.events().begin() + static_cast<std::ptrdiff_t>(mark), h.events().end(),
                           [&](const testkit::Event& e) { return e.kind == "play" && e.name == file; });
    };
    // Stapling lets the gun lie on the cut: only the code goes back and the stapler falls silent.
    const auto letGoOfTheGun = [&] {
        const Vec2 gun = testkit::centreOf(*s.stapleGunUse[0]);
        h.down(gun);
        h.move({600, 950});
        const Vec2 left = s.stapleGunUse[0]->position();
        const std::size_t mark = h.events().size();
        h.up();
        h.wait(0.6);
        EXPECT_EQ(s.stepCode, code(Step::Stapling));
        EXPECT_EQ(s.stapleGunUse[0]->position(), left);
        EXPECT_TRUE(s.stapleGunUse[0]->isVisible());
        EXPECT_FALSE(heardSince(mark, "general_tools_back_to_place.mp3"));
        EXPECT_TRUE(h.soundingLoops().empty());
        EXPECT_FALSE(s.hintHand->isVisible());
    };
    for (const Release& r : releases) {
        g.playTo(r.waiting);
        if (!r.held) {
            letGoOfTheGun();
            continue;
        }
        const Held held = r.held(s);
        const std::string name(held.touched->pictureName());
        // Up off the panel, where no tool meets its target, and let go.
        const Vec2 from = testkit::centreOf(*held.touched);
        h.down(from);
        ASSERT_EQ(s.stepCode, game::inHand(r.waiting)) << name;
        h.move({from.x, from.y + 100});
        const std::size_t mark = h.events().size();
        h.up();
        EXPECT_EQ(s.stepCode, code(r.waiting)) << name;
        EXPECT_TRUE(heardSince(mark, "general_tools_back_to_place.mp3")) << name;
        h.wait(0.25);
        if (r.thumb == T::AfterHalfASecond) {
            EXPECT_FALSE(held.thumb->isVisible()) << name;
        }
        h.wait(0.35);
        for (const engine::Node* frame : held.frames) {
            EXPECT_EQ(frame->position(), s.toolHome) << name;
            // The nail cutter's shut frame shows only while it snips.
            EXPECT_EQ(frame->isVisible(), r.thumb == T::None && frame != s.nailCutter[1]) << name;
        }
        if (held.thumb) {
            EXPECT_TRUE(held.thumb->isVisible()) << name;
        }
        if (r.thumb == T::FliesHome) {
            EXPECT_EQ(held.thumb->position(), s.toolHome) << name;
        }
        if (r.waiting == Step::LaserMark) {
            EXPECT_FALSE(s.laserBeam->isVisible());
            EXPECT_EQ(s.laserBeam->position(), s.units.at(188.399f, 107.268f));
        }
        EXPECT_TRUE(h.soundingLoops().empty()) << name;
        EXPECT_TRUE(s.hintHand->isVisible()) << name;  // the drag hint again
    }
    g.playTo(Step::End);
}

}  // namespace
