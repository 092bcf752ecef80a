// Touches and keys: one finger, claims and swallowing front first, the rubbing rule, and ends
// that always arrive.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director.h"
#include "tests/quiet_platform.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// What one listener heard, as short words: "began 100,200", "moved 110,200", "ended ...".
struct Ear {
    std::vector<std::string> heard;
    // The answer given to every press; set it to false before the press to play a listener that
    // hears the touch but does not take it.
    bool claims = true;
    // The cast drops the fraction, so 110.7 is written as 110; the tests therefore use whole
    // coordinates.
    static std::string at(const char* what, const Touch& t) {
        return std::string(what) + " " + std::to_string(static_cast<int>(t.location.x)) + "," +
               std::to_string(static_cast<int>(t.location.y));
    }
    // The callbacks capture this Ear by its address, so it must stay in place and outlive the last
    // touch its listener can hear.
    TouchListener listener(bool swallows = false, bool withCancel = false) {
        TouchListener l;
        l.began = [this](const Touch& t) {
            // The press is written down before the answer goes back, so a listener that declines
            // still shows its "began" and nothing after it.
            heard.push_back(at("began", t));
            return claims;
        };
        l.moved = [this](const Touch& t) { heard.push_back(at("moved", t)); };
        l.ended = [this](const Touch& t) { heard.push_back(at("ended", t)); };
        // Set only on request: without this callback a cancelled touch is expected to arrive
        // through ended instead, and tests rely on both forms.
        if (withCancel) l.cancelled = [this](const Touch& t) { heard.push_back(at("cancelled", t)); };
        l.swallows = swallows;
        return l;
    }
    // Matches the start of an entry, so "began" counts "began 10,10" and "began 2,2" alike,
    // whatever the point.
    [[nodiscard]] std::size_t count(const std::string& word) const {
        return static_cast<std::size_t>(std::count_if(
            heard.begin(), heard.end(), [&word](const std::string& h) { return h.rfind(word, 0) == 0; }));
    }
};

class InputTest : public testing::Stage {
protected:
    InputTest() {
        auto owned = make<Scene>("Touchy");
        // The plain pointer is taken before the move on the next line empties `owned`; from then
        // on the director holds the scene.
        scene = owned.get();
        director->runWithScene(std::move(owned));
    }
    // The director takes points in pixels, so design points are converted first; that lets the
    // expected strings use the same numbers as the call. Finger 0 is the default and the one the
    // director follows.
    void send(Kind kind, Vec2 design, int finger = 0) {
        director->pointer({kind, director->designToPixel(design), finger});
    }
    Scene* scene = nullptr;
};

// Each row builds three sibling nodes, all with swallowing listeners, so just the front one may
// hear the press. In the third row listener 1 wins with global order 2 although listener 2 has
// local order 9; in the last, listeners 0 and 1 tie at 0 and the later one, 1, is in front.
TEST_F(InputTest, FrontListenerHearsFirstByGlobalOrderThenTreeOrder) {
    const struct {
        const char* what;
        int localZ[3];
        float globalZ[3];
        int front;  // which of the three swallows the touch
    } cases[] = {
        {"last added is in front", {0, 0, 0}, {0, 0, 0}, 2},
        {"local order", {5, 0, 0}, {0, 0, 0}, 0},
        {"global order beats tree order", {0, 0, 9}, {0, 2, 1}, 1},
        {"negative local order is behind", {0, 0, -1}, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        auto owned = make<Scene>("Order");
        Scene* s = owned.get();
        director->replaceScene(std::move(owned));
        director->step();
        Ear ears[3];
        for (int i = 0; i < 3; ++i) {
            Node* n = s->addChild(make<Node>(), c.localZ[i]);
            n->setGlobalZOrder(c.globalZ[i]);
            listenTouches(*n, ears[i].listener(true));
        }
        send(Kind::Down, {10, 10});
        // The release ends this row's touch; a finger still down would keep the next row's press
        // from counting as a new touch.
        send(Kind::Up, {10, 10});
        director->step();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ears[i].count("began"), i == c.front ? 1u : 0u) << c.what << ", listener " << i;
        }
    }
}

// With equal orders the node added last hears first, so the press travels passer, front, middle,
// back. The passer declines, front claims without swallowing and lets it through, middle claims
// and swallows it, and back is never asked.
TEST_F(InputTest, ClaimersGetMovesAndTheEndAndASwallowStopsThoseBehind) {
    Ear back;
    Ear middle;
    Ear front;
    Ear passer;
    passer.claims = false;
    listenTouches(*scene->addChild(make<Node>()), back.listener());
    listenTouches(*scene->addChild(make<Node>()), middle.listener(true));
    listenTouches(*scene->addChild(make<Node>()), front.listener());
    listenTouches(*scene->addChild(make<Node>()), passer.listener());
    send(Kind::Down, {10, 10});
    director->step();
    send(Kind::Move, {20, 10});
    director->step();
    send(Kind::Up, {30, 10});
    director->step();
    const std::vector<std::string> claimed{"began 10,10", "moved 20,10", "ended 30,10"};
    EXPECT_EQ(front.heard, claimed);
    EXPECT_EQ(middle.heard, claimed);
    EXPECT_TRUE(back.heard.empty()) << "behind a swallowing claim";
    EXPECT_EQ(passer.heard, std::vector<std::string>{"began 10,10"}) << "no claim, no moves";
}

// The adder's node was added after lateOwner, so it hears each press first. At the second press
// late.heard is still empty, so it adds a second listener in the middle of that dispatch too; the
// single "began 2,2" shows that the first addition is now live and the second is waiting in its
// turn.
TEST_F(InputTest, ListenerAddedDuringADispatchWaitsForTheNextTouch) {
    Ear late;
    Node* lateOwner = scene->addChild(make<Node>());
    TouchListener adder;
    adder.began = [&](const Touch&) {
        if (late.heard.empty()) listenTouches(*lateOwner, late.listener());
        return false;
    };
    listenTouches(*scene->addChild(make<Node>()), adder);
    send(Kind::Down, {1, 1});
    send(Kind::Up, {1, 1});
    director->step();
    EXPECT_TRUE(late.heard.empty());
    send(Kind::Down, {2, 2});
    director->step();
    EXPECT_EQ(late.heard, std::vector<std::string>{"began 2,2"});
}

// Finger 1 presses first and still gets nothing, so being first does not make a finger the
// followed one. Its later move and release at 90,90 must not shift or end finger 0's touch, which
// ends at 10,10.
TEST_F(InputTest, OneFingerOnly) {
    Ear ear;
    listenTouches(*scene, ear.listener());
    send(Kind::Down, {5, 5}, 1);
    director->step();
    send(Kind::Down, {10, 10});
    director->step();
    send(Kind::Down, {50, 50});  // a second press of the same finger is no new touch
    send(Kind::Move, {90, 90}, 1);
    send(Kind::Up, {90, 90}, 1);
    director->step();
    send(Kind::Up, {10, 10});
    director->step();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began 10,10", "ended 10,10"}));
}

TEST_F(InputTest, RubbingDeliversAtMostOneMoveAStepOnlyWhenPressedAndMoved) {
    struct Event {
        Kind kind;
        Vec2 at;
    };
    const struct {
        const char* what;
        // One inner list per director step, holding the events sent before it; an empty list is a
        // step without input, which shows what was held over from the step before.
        std::vector<std::vector<Event>> steps;
        // In the third row the finger goes to 120 and back to 100 within one step: the point is
        // compared when the step delivers, so no move is heard. When press, move and release share
        // a step, the move to 150 is dropped and the end alone carries that point.
        std::vector<std::string> expected;
    } cases[] = {
        {"none on the press; it comes next step",
         {{{Kind::Down, {100, 100}}, {Kind::Move, {110, 100}}}, {}},
         {"began 100,100", "moved 110,100"}},
        {"one a step, at the latest point",
         {{{Kind::Down, {100, 100}}},
          {{Kind::Move, {101, 100}}, {Kind::Move, {102, 100}}, {Kind::Move, {103, 100}}}},
         {"began 100,100", "moved 103,100"}},
        {"only when the point changed",
         {{{Kind::Down, {100, 100}}},
          {{Kind::Move, {100, 100}}},
          {{Kind::Move, {120, 100}}, {Kind::Move, {100, 100}}}},
         {"began 100,100"}},
        {"only while pressed", {{{Kind::Move, {100, 100}}}, {{Kind::Move, {200, 100}}}}, {}},
        {"a release carries the last move first",
         {{{Kind::Down, {100, 100}}}, {{Kind::Move, {150, 100}}, {Kind::Up, {160, 100}}}},
         {"began 100,100", "moved 150,100", "ended 160,100"}},
        {"press and release in one step",
         {{{Kind::Down, {100, 100}}, {Kind::Move, {150, 100}}, {Kind::Up, {150, 100}}}},
         {"began 100,100", "ended 150,100"}},
        {"each step its own move",
         {{{Kind::Down, {0, 0}}}, {{Kind::Move, {1, 0}}}, {{Kind::Move, {2, 0}}}, {{Kind::Move, {3, 0}}}},
         {"began 0,0", "moved 1,0", "moved 2,0", "moved 3,0"}},
    };
    for (const auto& c : cases) {
        Ear ear;
        const ListenerId id = listenTouches(*scene, ear.listener());
        for (const auto& step : c.steps) {
            for (const Event& e : step) send(e.kind, e.at);
            director->step();
        }
        // Some rows leave the finger down. The cancel closes that touch, so the next row's press
        // is a new one; as this Ear has no cancelled callback it is heard as "ended 0,0", a point
        // no row expects as its end.
        send(Kind::Cancel, {0, 0});
        director->step();
        // The listener points into this round's Ear, while the scene lives on through all rows, so
        // it has to go before the Ear does.
        removeListener(id);

        // The clean-up cancel ends a touch still held.
        if (!ear.heard.empty() && ear.heard.back() == "ended 0,0") ear.heard.pop_back();
        EXPECT_EQ(ear.heard, c.expected) << c.what;
    }
}

// The same two interruptions reach a listener without a cancelled callback as "ended" and one with
// it as "cancelled". Focus loss brings no point of its own: the waiting move to 75,70 is delivered
// first and the end repeats that point.
TEST_F(InputTest, CancelAndFocusLossArriveAsAnEnd) {
    Ear plain;
    Ear careful;
    listenTouches(*scene->addChild(make<Node>()), plain.listener());
    listenTouches(*scene->addChild(make<Node>()), careful.listener(false, true));
    send(Kind::Down, {40, 40});
    director->step();
    send(Kind::Cancel, {40, 40});
    director->step();
    send(Kind::Down, {70, 70});
    director->step();
    send(Kind::Move, {75, 70});
    director->focusLost();
    director->step();
    EXPECT_EQ(plain.heard, (std::vector<std::string>{"began 40,40", "ended 40,40", "began 70,70",
                                                     "moved 75,70", "ended 75,70"}));
    EXPECT_EQ(careful.count("cancelled"), 2u);
    // The finger's real release comes after the touch was already ended, and must not produce a
    // second end.
    send(Kind::Up, {75, 70});
    director->step();
    EXPECT_EQ(plain.count("ended"), 2u) << "the touch is over after focus loss";
}

// Whoever claimed a touch may hold something until its end, so the end has to come through both a
// pause and a covering scene. The two differ for moves: a paused scene still hears them, a covered
// one does not.
TEST_F(InputTest, AClaimedTouchGetsItsEndWhilePausedAndAfterItsSceneIsCovered) {
    Ear ear;
    listenTouches(*scene, ear.listener());
    send(Kind::Down, {10, 10});
    director->step();
    director->pause();
    send(Kind::Move, {20, 10});
    director->step();
    send(Kind::Up, {20, 10});
    director->step();
    director->resume();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began 10,10", "moved 20,10", "ended 20,10"}));

    ear.heard.clear();
    send(Kind::Down, {10, 10});
    // The new scene covers the listener's scene while the finger is down, so the touch begins in
    // one scene and is released under another.
    director->pushScene(make<Scene>("Over"));
    director->step();
    send(Kind::Move, {30, 10});
    director->step();
    send(Kind::Up, {30, 10});
    director->step();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began 10,10", "ended 30,10"}))
        << "deaf to moves, not the end";
}

TEST_F(InputTest, PointsAreClampedToTheDesignArea) {
    Ear ear;
    listenTouches(*scene, ear.listener());
    // Raw pixels go straight to the director here, far outside the window. Pixel y grows downwards
    // and design y upwards, so 5000 lands on 0 and -20 on 1024, the top of the 768 by 1024 design
    // area.
    director->pointer({Kind::Down, {-40, 5000}, 0});
    director->step();
    director->pointer({Kind::Move, {9000, -20}, 0});
    director->step();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began 0,0", "moved 768,1024"}));
}

TEST_F(InputTest, DisabledAndRemovedListenersHearNothingAndKeysCarryTheBackCode) {
    Ear ear;
    const ListenerId id = listenTouches(*scene, ear.listener());
    std::vector<int> keys;
    KeyListener keyListener;
    keyListener.released = [&keys](KeyCode code) { keys.push_back(static_cast<int>(code)); };
    const ListenerId keyId = listenKeys(*scene, keyListener);
    // Disabling keeps the id valid: the same listener is switched on again below and hears the
    // next press without being added anew.
    setListenerEnabled(id, false);
    setListenerEnabled(keyId, false);
    send(Kind::Down, {1, 1});
    send(Kind::Up, {1, 1});
    director->keyReleased(KeyCode::Back);
    director->step();
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_TRUE(keys.empty());
    setListenerEnabled(id, true);
    setListenerEnabled(keyId, true);
    send(Kind::Down, {2, 2});
    // Without this release the press at 3,3 would be no new touch, and the last count would stay
    // at 1 even if the listener had not been removed.
    send(Kind::Up, {2, 2});
    director->keyReleased(KeyCode::Back);
    director->step();
    EXPECT_EQ(ear.count("began"), 1u);
    // The Back key must reach listeners as the number 6; a single entry also shows that the key
    // released while disabled was not kept for later.
    EXPECT_EQ(keys, std::vector<int>{6});
    removeListener(id);
    // An id that belongs to no listener must be accepted without any effect.
    removeListener(ListenerId{987654});
    send(Kind::Down, {3, 3});
    director->step();
    EXPECT_EQ(ear.count("began"), 1u);
}

}  // namespace
}  // namespace engine
