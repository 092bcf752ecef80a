// The hand surgery's dressings, played through its test player: four band-aids with their
// patterns and the healing clock, the ice-bag pop-up and the cooled fingers, two injections, the
// stone pop-up and the stone wound's cream and plaster, up to the x-ray machine's arrival; and
// the faults a quick or clumsy finger used to find there.

#include <gtest/gtest.h>

#include <set>

#include "app/globals.h"
#include "scenes/common/tool_moves.h"
#include "tests/hand_fixture.h"
#include "tests/hand_mischief.h"

namespace {

using engine::Vec2;
using game::code;
using game::Hand_Surgery;
using game::Step;

// The player, ended where the x-ray machine is due; the thumbnails that have left must be off
// the panel and the x-ray machine on it.
testkit::Table<engine::Scene> toTheXRay() {
    return testkit::handTableUntil(
        Step::XRay, [](const Hand_Surgery& s, std::vector<testkit::ToolCheck>& tools) {
            auto below = [&](const engine::Sprite& thumb) {
                const Vec2 panel = s.restingPlace(thumb);
                return Vec2{panel.x, panel.y - game::panelRise};
            };
            tools.push_back({"ice bag", s.filledBagThumb, below(*s.filledBagThumb)});
            tools.push_back({"injection thumbnail", s.injectionThumb,
                             s.restingPlace(*s.injectionUse[0]) - Vec2{0, game::panelRise}});
            tools.push_back({"x-ray machine", s.xrayMachine, s.restingPlace(*s.xrayMachine)});
        });
}

struct Game : testkit::Hand {
    // Stands for the cream cotton's last rub: the front is clean and creamed, the scissors have
    // long left the panel, band-aid 1 has risen onto it with its ring shown, and 2700 is due.
    explicit Game(std::uint32_t seed = 1) : Hand(seed) {
        h.wait(2);
        Hand_Surgery& s = hand();
        testkit::clearTheFront(s);
        s.frontBandAids[0]->setPosition(s.restingPlace(*s.frontBandAids[0]));
        s.bandaidRings[0]->setVisible(true);
        testkit::dueWithHint(s, Step::BandAid1, {440.399f, 59.493f}, {267.599f, 424.563f});
    }
};

TEST(HandPlasters, PlaysCleanlyFromTheFirstBandAidToTheXRay) {
    Game g;
    const testkit::Outcome o = g.play(toTheXRay());
    EXPECT_TRUE(o.clean()) << o.summary();
    // Four band-aids and four patterns, the bag, six tray taps, the ring, two fingers, two
    // injections, the wound, five stone taps, the cream and the wound's pattern.
    EXPECT_EQ(o.gestures, 28);
    const Hand_Surgery& s = g.hand();
    // The player chose patterns 2, 5, 8 and 1 for the band-aids and 4 for the stone wound.
    const std::array<std::string_view, 4> front{"002kvxkvx.png", "005kvxkvx.png", "008kvxkvx.png",
                                                "001kvxkvx.png"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(s.plasterSets[k][k]->pictureName(), front[k]) << "plaster " << k + 1;
        EXPECT_LT(s.plasterSets[k][k]->position().y, 0) << "plaster " << k + 1 << " came off";
        EXPECT_FALSE(s.bandaidWounds[k]->isVisible());
    }
    EXPECT_EQ(s.stoneWoundPlasters[0]->pictureName(), "004kvxkvx.png");
    EXPECT_FALSE(s.stoneWound->isVisible());
    for (int done : s.iceSpotDone) EXPECT_EQ(done, game::ItemClosed);
    for (int done : s.injectionDone) EXPECT_EQ(done, game::ItemClosed);
    EXPECT_EQ(s.trayTaps, 0);
    EXPECT_EQ(s.iceBag->pictureName(), "KVTJ_iBag_usekvx.png");
    EXPECT_EQ(s.iceBagLayer->scaleX(), 0);
    for (engine::Sprite* finger : s.iceFingers) EXPECT_EQ(finger->opacity(), 0);
    for (const char* sound : {"paper-rip.mp3", "ice-block-drop.mp3", "popup_close.mp3", "Smoke.mp3",
                              "Ouch.mp3", "injection.mp3", "cream_squeez.mp3", "timer_clock_tick_loop12.mp3"})
        EXPECT_TRUE(g.h.saw("play", sound)) << sound;
}

TEST(HandPlasters, FinishesUnderMischiefWithEverySeed) { expectCleanUnderMischief<Game>(toTheXRay, 12, 6); }

// 2900 comes twice. Once band-aid 2 lies hidden on its wound, a touch there at the ice-bag step
// picks nothing up; the ice bag's tap opens the pop-up.
TEST(HandPlasters, AtTheIceBagStepTheHiddenBandAidStaysOnItsWound) {
    Game g;
    g.playTo(Step::Chooser4, 0.1);
    g.playTo(Step::IceBag);
    Hand_Surgery& s = g.hand();
    ASSERT_TRUE(s.bandAidOnWound[1]);
    const Vec2 wound2 = s.toWorldSpace(s.units.at(369.599f, 306.479f));
    const Vec2 bandAidWas = s.frontBandAids[1]->position();
    g.h.down(wound2);
    EXPECT_EQ(s.stepCode, code(Step::IceBag));
    g.h.move(wound2 + Vec2{40, 40});
    g.h.up();
    g.h.wait(1);
    EXPECT_EQ(s.stepCode, code(Step::IceBag));
    EXPECT_FALSE(s.frontBandAids[1]->isVisible());
    EXPECT_EQ(s.frontBandAids[1]->position(), bandAidWas);
    EXPECT_FALSE(g.h.saw("play", "general_tools_back_to_place.mp3"));
    g.h.tap(testkit::centreOf(*s.filledBagThumb));
    EXPECT_EQ(s.stepCode, code(Step::IcePopupOpens));
    EXPECT_EQ(s.trayTaps, 1);
}

// The finger leaves on the very move that reaches the second finger, or the second spot of the
// injection: the job closes there and then, and the spot's own callback does not open it again.
TEST(HandPlasters, TheSecondSpotClosesItsJobAtOnceAndItStaysClosed) {
    struct Case {
        Step waiting;
        int closed;
        double spotCallback;  // when the spot's callback would have given the waiting value back
        double nextDue;       // when the close makes the next step due
        Step next;
    };
    for (const Case c : {Case{Step::IceOnFingers, 32, 2.1, 5.2, Step::Injection},
                         Case{Step::Injection, 36, 2.5, 3.7, Step::StoneWoundTap}}) {
        Game g;
        g.playTo(c.waiting);
        Hand_Surgery& s = g.hand();
        const bool ice = c.waiting == Step::IceOnFingers;
        auto& done = ice ? s.iceSpotDone : s.injectionDone;
        auto& rings = ice ? s.iceRings : s.injectionRings;
        const Vec2 tip = ice ? Vec2{0, 0} : Vec2{95, -50};
        const Vec2 onSpot2 = s.toWorldSpace(rings[1]->position() - s.units.at(tip.x, tip.y));
        // The first spot is done already, its ring gone.
        g.liftOnTheLastHit(done, rings, ice ? *s.filledBagThumb : *s.injectionThumb, onSpot2);
        EXPECT_EQ(s.stepCode, c.closed) << "closed on the hit";
        g.h.wait(c.spotCallback + 0.05);
        EXPECT_EQ(s.stepCode, c.closed) << "the spot's callback left it closed";
        g.h.wait(c.nextDue - c.spotCallback);
        EXPECT_EQ(s.stepCode, code(c.next));
    }
}

// The bag may be picked up again from the first finger as soon as 29 is back, while it still
// sits there: it stays in the hand, and a release sends it to its place on the panel.
TEST(HandPlasters, TheBagTakenFromTheFirstFingerStaysInTheHandAndGoesHomeToThePanel) {
    Game g;
    g.playTo(Step::IceOnFingers);
    Hand_Surgery& s = g.hand();
    const Vec2 rest = s.restingPlace(*s.filledBagThumb);
    g.h.drag({testkit::centreOf(*s.filledBagThumb), testkit::centreOf(*s.iceRings[0])});
    ASSERT_EQ(s.iceSpotDone[0], game::ItemTaken);
    g.h.wait(2.2);
    ASSERT_EQ(s.stepCode, code(Step::IceOnFingers));
    const Vec2 onFinger = testkit::centreOf(*s.filledBagThumb);
    g.h.down(onFinger);
    EXPECT_EQ(s.stepCode, code(Step::IceOnFingers) + 1);
    EXPECT_EQ(s.toolHome, rest);
    g.h.move({400, 500});
    g.h.wait(1);  // past the moment its old way home would have pulled it off the finger
    EXPECT_EQ(s.filledBagThumb->position(), s.toNodeSpace({400, 500}));
    g.h.up();
    g.h.wait(1);
    EXPECT_EQ(s.stepCode, code(Step::IceOnFingers));
    EXPECT_EQ(s.filledBagThumb->position(), rest);
    EXPECT_TRUE(s.filledBagThumb->isVisible());
}

}  // namespace
