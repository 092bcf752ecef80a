// The common jobs a tool does on a mark or a line, on a bare scene: placing on a mark, the line
// stroke of a marker, cutter or scissors, and the staple sweep.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/engine.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/placing.h"
#include "scenes/common/staples.h"
#include "tests/kit/harness.h"

namespace {

using engine::Vec2;
using namespace std::chrono_literals;

constexpr const char* picture = "Hand_Indicatorkvx.png";
constexpr Vec2 markPlace{500, 700};
constexpr Vec2 restPlace{520, 640};
constexpr Vec2 away{100, 100};
constexpr int waiting = 10;
constexpr int placed = 12;

class Bench : public engine::Scene {
public:
    Bench() : Scene("Bench") {
        tool = sprite(away, true);
        second = sprite(away, false);
        tip = sprite(away, true);
        mark = sprite(markPlace, true);
        hint = game::HintHand(sprite({0, 0}, false));
    }
    engine::Sprite* sprite(Vec2 at, bool shown) {
        engine::Sprite* s = addChild(engine::make<engine::Sprite>(picture));
        s->setPosition(at);
        s->setVisible(shown);
        return s;
    }

    engine::Sprite* tool = nullptr;
    engine::Sprite* second = nullptr;
    engine::Sprite* tip = nullptr;
    engine::Sprite* mark = nullptr;
    game::HintHand hint;
    int stepCode = waiting;
};

struct ToolJobsTest : ::testing::Test {
    ToolJobsTest() : h({.resources = BRACKENWOLD_RESOURCES}) {
        h.open(engine::make<Bench>());
        s = static_cast<Bench*>(h.scene());
    }
    [[nodiscard]] game::MarkPlacing placing() const {
        return {.tool = std::span(&s->tool, 1),
                .mark = *s->mark,
                .rest = restPlace,
                .hint = &s->hint,
                .code = &s->stepCode,
                .placed = placed};
    }
    testkit::Harness h;
    Bench* s = nullptr;
};

TEST_F(ToolJobsTest, AToolBesideItsMarkOnlyFollowsTheFinger) {
    EXPECT_FALSE(game::placeOnMark(placing(), {200, 300}));
    EXPECT_EQ(s->tool->position(), (Vec2{200, 300}));
    EXPECT_EQ(s->stepCode, waiting);
    EXPECT_EQ(s->mark->position(), markPlace);
    EXPECT_FALSE(h.saw("play", "open_the_popup.mp3"));

    // A tip of its own must meet the mark, not the tool: here the tool is on it, its tip is not.
    game::MarkPlacing byTip = placing();
    byTip.tip = s->tip;
    byTip.tipOffset = {-400, 0};
    EXPECT_FALSE(game::placeOnMark(byTip, markPlace));
    EXPECT_EQ(s->tip->position(), (markPlace + Vec2{-400, 0}));
    EXPECT_TRUE(game::placeOnMark(byTip, markPlace + Vec2{400, 0}));
}

TEST_F(ToolJobsTest, OnItsMarkTheToolHopsToRestAndTheStepMovesOn) {
    s->hint.tap({50, 50});
    game::MarkPlacing p = placing();
    p.landed = {engine::hide()};
    ASSERT_TRUE(game::placeOnMark(p, markPlace));
    EXPECT_EQ(s->stepCode, placed);
    EXPECT_TRUE(h.saw("play", "open_the_popup.mp3"));
    EXPECT_FALSE(s->hint.sprite()->isVisible());
    EXPECT_FALSE(s->mark->isVisible());
    EXPECT_EQ(s->mark->position(), game::parked);
    // On its way it is still shown; landed, it rests on its place and does what its landing says.
    h.wait(0.5);
    EXPECT_TRUE(s->tool->isVisible());
    EXPECT_NE(s->tool->position(), restPlace);
    h.wait(0.6);
    EXPECT_EQ(s->tool->position(), restPlace);
    EXPECT_FALSE(s->tool->isVisible());
}

TEST_F(ToolJobsTest, TheWaysAToolAndItsMarkCanBePlaced) {
    struct Case {
        game::MarkGoes goes;
        bool markShown;
        Vec2 markAt;
    };
    const Vec2 parking{3000, 3000};
    for (const Case& c :
         {Case{game::MarkGoes::OutOfSight, false, parking}, Case{game::MarkGoes::Parked, true, parking},
          Case{game::MarkGoes::Hidden, false, markPlace}, Case{game::MarkGoes::Stays, true, markPlace}}) {
        s->mark->setPosition(markPlace);
        s->mark->setVisible(true);
        s->stepCode = waiting;
        game::MarkPlacing p = placing();
        // Snapped at once, with a looping sound and no hint or step code of its own.
        p.hop = 0s;
        p.markGoes = c.goes;
        p.parking = parking;
        p.sound = "maker_knife_cut.mp3";
        p.soundLoops = true;
        p.hint = nullptr;
        p.code = nullptr;
        ASSERT_TRUE(game::placeOnMark(p, markPlace));
        EXPECT_EQ(s->tool->position(), restPlace);
        EXPECT_EQ(s->mark->isVisible(), c.markShown);
        EXPECT_EQ(s->mark->position(), c.markAt);
        EXPECT_EQ(s->stepCode, waiting);
    }
    EXPECT_TRUE(h.saw("loop", "maker_knife_cut.mp3"));
    EXPECT_FALSE(h.saw("play", "open_the_popup.mp3"));
}

TEST_F(ToolJobsTest, EveryFrameAndThePartnerComeToTheirPlaces) {
    // A staple gun of two frames, its tip probe hopping to a place of its own beside it.
    const std::array<engine::Sprite*, 2> gun{s->tool, s->second};
    game::MarkPlacing p = placing();
    p.tool = gun;
    p.partner = s->tip;
    p.partnerRest = {600, 600};
    ASSERT_TRUE(game::placeOnMark(p, markPlace));
    EXPECT_EQ(s->second->position(), markPlace);
    h.wait(1.1);
    EXPECT_EQ(s->tool->position(), restPlace);
    EXPECT_EQ(s->second->position(), restPlace);
    EXPECT_EQ(s->tip->position(), (Vec2{600, 600}));
}

TEST_F(ToolJobsTest, ScissorsSnipAtEveryStopOfTheirStroke) {
    const std::array<Vec2, 2> between{Vec2{400, 600}, Vec2{400, 500}};
    const game::LineStroke stroke{
        .from = {400, 700}, .to = {400, 400}, .through = between, .hop = 100, .hopTime = 1s, .snips = true};
    // The shut blade shows for each snip, the open one hides.
    const std::array<engine::Sprite*, 2> scissors{s->second, s->tool};
    bool home = false;
    game::strokeLine(scissors, nullptr, stroke, away, [&home] { home = true; });
    // Landed on the first stop, the blades swap for half a second, then go on to the next stop.
    h.wait(1.1);
    EXPECT_FALSE(s->tool->isVisible());
    EXPECT_TRUE(s->second->isVisible());
    h.wait(0.5);
    EXPECT_TRUE(s->tool->isVisible());
    EXPECT_FALSE(s->second->isVisible());
    // Four stops with a snip each and three legs: 1 + 4 * 0.5 + 3 * 1 s, then 0.5 s home.
    h.wait(4.3);
    EXPECT_EQ(s->tool->position(), (Vec2{400, 400}));
    EXPECT_FALSE(home);
    h.wait(0.8);
    EXPECT_EQ(s->tool->position(), away);
    EXPECT_FALSE(s->tool->isVisible());
    EXPECT_TRUE(home);
}

TEST_F(ToolJobsTest, AStrokeSilencedAtItsEndStopsEverySoundBeforeTheWayHome) {
    const std::uint32_t loop = h.director().audio().play("Pen.mp3", true);
    game::strokeLine(std::span(&s->tool, 1), nullptr,
                     {.from = {400, 700}, .to = {400, 400}, .silencedAtEnd = true}, away);
    h.wait(0.9);
    EXPECT_TRUE(h.sounding(loop));
    h.wait(0.2);
    EXPECT_FALSE(h.sounding(loop));
    EXPECT_NE(s->tool->position(), away);
}

TEST_F(ToolJobsTest, APinSetOnceStaysAndTheRowIsDoneWhenEveryPinShows) {
    std::array<engine::Sprite*, 2> pins{s->sprite({300, 300}, false), s->sprite({300, 300}, false)};
    const game::StapleSweep sweep{
        .gun = std::span(&s->tool, 1), .tip = *s->tip, .marks = pins, .loop = 0, .once = true};
    s->tip->setPosition({900, 900});
    EXPECT_EQ(game::staplesUnderTip(sweep), 0U);
    // Hidden pins at full opacity are not yet stapled.
    EXPECT_FALSE(game::rowStapled(pins));
    s->tip->setPosition({300, 300});
    EXPECT_EQ(game::staplesUnderTip(sweep), 2U);
    EXPECT_TRUE(game::rowStapled(pins));
    // Set once, a pin is passed over by the next sweep; the one-frame gun never hid.
    EXPECT_EQ(game::staplesUnderTip(sweep), 0U);
    EXPECT_TRUE(s->tool->isVisible());
}

TEST_F(ToolJobsTest, MarksInOrderInAScaledPopUpTakeStaplesOnlyWhenReadyAndFireTheGunsPictures) {
    // Three marks in a pop-up shown at half size from the scene's origin, only the first ready.
    // As they are seen, the first two stand at 300 and 380, the third far off; as they are laid
    // out in the pop-up, none is near the tip.
    auto* popup = s->addChild(engine::make<engine::Layer>());
    popup->setScale(0.5f);
    std::array<engine::Sprite*, 3> marks{};
    const std::array<Vec2, 3> places{Vec2{600, 600}, Vec2{760, 600}, Vec2{1400, 1400}};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k] = popup->addChild(engine::make<engine::Sprite>(picture));
        marks[k]->setPosition(places[k]);
        marks[k]->setVisible(false);
        marks[k]->setOpacity(k == 0 ? game::markStapled : 0);
    }
    const game::StapleSweep sweep{.gun = std::span(&s->tool, 1),
                                  .tip = *s->tip,
                                  .marks = marks,
                                  .loop = 0,
                                  .firing = 0.25s,
                                  .once = true,
                                  .firingPictures = {"Gun_use2KS.png", "Gun_use1KS.png"},
                                  .inOrder = true,
                                  .marksScale = 0.5f};
    // Over the second alone: it is not ready yet.
    s->tip->setPosition({420, 300});
    EXPECT_EQ(game::staplesUnderTip(sweep), 0U);
    EXPECT_FALSE(marks[1]->isVisible());
    s->tip->setPosition({340, 300});
    // The first staple readies the second, which the same move staples; the third is readied
    // but lies far from the tip.
    EXPECT_EQ(game::staplesUnderTip(sweep), 2U);
    EXPECT_TRUE(marks[0]->isVisible());
    EXPECT_TRUE(marks[1]->isVisible());
    EXPECT_FALSE(marks[2]->isVisible());
    EXPECT_EQ(marks[2]->opacity(), game::markStapled);
    EXPECT_EQ(game::staplesUnderTip(sweep), 0U);  // stapled once only
    h.wait(0.1);
    EXPECT_EQ(s->tool->pictureName(), "Gun_use2KS.png");
    h.wait(0.25);
    EXPECT_EQ(s->tool->pictureName(), "Gun_use1KS.png");
}

TEST_F(ToolJobsTest, AGunIsHeldOnItsTrackAndFliesHomeOnceTheRowIsStapled) {
    const game::GunTrack track{.low = {300, 301},
                               .high = {700, 699},
                               .left = {400, 401},
                               .right = {420, 419},
                               .tipAtLeft = 380,
                               .tipAtRight = 390};
    const std::array<engine::Sprite*, 2> gun{s->tool, s->second};
    struct Case {
        Vec2 finger;
        Vec2 gunAt;
        float tipX;
    };
    for (const Case& c : {Case{{410, 500}, {410, 500}, 0}, Case{{410, 250}, {410, 301}, 0},
                          Case{{350, 800}, {401, 699}, 380}, Case{{500, 500}, {419, 500}, 390}}) {
        for (engine::Sprite* frame : gun) frame->setPosition(c.finger);
        s->tip->setPosition({0, 0});
        game::holdOnTrack(gun, *s->tip, track, {});
        EXPECT_EQ(s->tool->position(), c.gunAt);
        EXPECT_EQ(s->second->position(), c.gunAt);
        EXPECT_EQ(s->tip->position().x, c.tipX);
    }

    std::array<engine::Sprite*, 2> marks{s->sprite({300, 300}, false), s->sprite({600, 600}, false)};
    const std::uint32_t loop = engine::Director::get().audio().play("Stapler_1.mp3", true);
    const game::StapleSweep sweep{.gun = gun, .tip = *s->tip, .marks = marks, .loop = loop};
    s->tip->setPosition({300, 300});
    ASSERT_EQ(game::staplesUnderTip(sweep), 1U);
    EXPECT_FALSE(game::endSweep(sweep, away));
    s->tip->setPosition({600, 600});
    ASSERT_EQ(game::staplesUnderTip(sweep), 1U);
    EXPECT_TRUE(game::endSweep(sweep, away));
    EXPECT_TRUE(h.saw("stop", "Stapler_1.mp3"));
    EXPECT_FALSE(game::rowStapled(marks));  // closed: it ends once only
    h.wait(1.1);
    EXPECT_EQ(s->tool->position(), away);
    EXPECT_FALSE(s->tool->isVisible());
    EXPECT_FALSE(s->second->isVisible());
}

}  // namespace
