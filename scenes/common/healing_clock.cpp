/*
 * Runs the clocks that show healing time, as parallel actions on the face and the hands. A
 * HealingClock is built once, hidden and already bouncing, and then either run, which hides it
 * again after a fixed time, or turn, which leaves it showing. The free functions do similar work
 * on clock nodes a level has built itself; startFootClock stores the sound that turnFootClock
 * later stops.
 */
#include "scenes/common/healing_clock.h"

#include "engine/director.h"
#include "scenes/common/markers.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Seconds clockShown = 8s;
constexpr float bounceHeight = 50;
// With the first tick this makes eight, one for each second of clockShown.
constexpr std::uint32_t ticksAfterFirst = 7;

engine::Sprite* addPiece(engine::Node& parent, const char* picture, engine::Vec2 at, int z) {
    auto* piece = parent.addChild(engine::make<engine::Sprite>(picture), z);
    piece->setPosition(at);
    piece->setVisible(false);
    return piece;
}

// jumpTo names an end point, so a node already there bounces on the spot; one that starts
// elsewhere travels there in the first second and bounces there from then on.
engine::Action bounceTo(engine::Vec2 at) { return engine::forever(engine::jumpTo(1s, at, bounceHeight, 1)); }

}  // namespace

void HealingClock::build(engine::Node& parent, const ClockLayout& layout, const DesignUnits& u, int z,
                         const ClockPictures& pictures) {
    const float ds = u.scale();
    // Without a backdrop picture clockBackdrop is not set here, which is why run tests each piece
    // before using it.
    if (pictures.backdrop) {
        clockBackdrop = addPiece(parent, pictures.backdrop, u.at(384, 512), z);
        clockBackdrop->setScale(ds);
    }
    clockFace = addPiece(parent, pictures.face, u.at(layout.face.x, layout.face.y), z);
    clockHand1 = addPiece(parent, pictures.hand1, parked, z);
    // The anchor is also the point a hand turns about: a tenth up from the bottom for this one, a
    // tenth in from the left for the other.
    clockHand1->setAnchor({0.5f, 0.1f});
    clockHand2 = addPiece(parent, pictures.hand2, parked, z);
    clockHand2->setAnchor({0.1f, 0.5f});
    for (engine::Sprite* piece : {clockFace, clockHand1, clockHand2}) piece->setScale(ds);
    clockHand1->setPosition(u.at(layout.hand1.x, layout.hand1.y));
    clockHand2->setPosition(u.at(layout.hand2.x, layout.hand2.y));
    // They bounce from the start, unseen, so that the clock is already lively whenever it shows.
    clockFace->run(bounceTo(u.at(layout.face.x, layout.face.y)));
    clockHand1->run(bounceTo(u.at(layout.hand1Hop.x, layout.hand1Hop.y)));
    clockHand2->run(bounceTo(u.at(layout.hand2Hop.x, layout.hand2Hop.y)));
}

void HealingClock::run(engine::Node& owner, std::function<void()> tick, std::function<void()> done,
                       engine::Seconds wait) {
    // One action serves all the pieces, so they appear and vanish together, at wait and at wait +
    // 8 s.
    const engine::Action shown =
        engine::sequence(engine::delay(wait), engine::show(), engine::delay(clockShown), engine::hide());
    for (engine::Sprite* piece : {clockBackdrop, clockFace, clockHand1, clockHand2}) {
        if (piece) piece->run(shown);
    }
    const ClockTurns turns{};
    // Runs beside the bounce and the showing, with the same wait, so the hand turns for exactly as
    // long as it is seen.
    clockHand1->run(engine::sequence(engine::delay(wait), engine::rotateBy(clockShown, turns.hand1)));
    clockHand2->run(engine::sequence(engine::delay(wait), engine::rotateBy(clockShown, turns.hand2)));
    owner.schedule("Oven_Timer_Sound", std::move(tick), {1s, ticksAfterFirst, wait});
    // Due at the moment the pieces hide. Both timers belong to owner, not to the clock's sprites.
    owner.scheduleOnce("Oven_Done_Sound", std::move(done), wait + clockShown);
}

void turnClockHands(engine::Node& face, engine::Node& hand1, engine::Node& hand2, engine::Seconds turning,
                    ClockTurns turns) {
    face.setVisible(true);
    hand1.setVisible(true);
    hand2.setVisible(true);
    hand1.run(engine::rotateBy(turning, turns.hand1));
    hand2.run(engine::rotateBy(turning, turns.hand2));
}

// shown hangs on the face and runs at wait; done hangs on the second hand and runs at wait +
// turning, so 1 s and 3 s give 4 s. The backdrop is not touched.
void HealingClock::turn(engine::Seconds wait, engine::Seconds turning, std::function<void()> shown,
                        std::function<void()> done, ClockTurns turns) {
    clockFace->run(engine::sequence(engine::delay(wait), engine::show(), engine::call(std::move(shown))));
    clockHand1->run(
        engine::sequence(engine::delay(wait), engine::show(), engine::rotateBy(turning, turns.hand1)));
    clockHand2->run(engine::sequence(engine::delay(wait), engine::show(),
                                     engine::rotateBy(turning, turns.hand2), engine::call(std::move(done))));
}

void startFootClock(engine::Node& clock, std::uint32_t& tick) {
    auto& audio = engine::Director::get().audio();
    // Looped, so it plays until it is stopped; the id goes into the caller's variable for that
    // purpose.
    tick = audio.play("K617_clock.mp3", true);
    audio.resume(tick);
    clock.run(engine::forever(engine::sequence(engine::scaleTo(0.3s, 0.95f), engine::scaleTo(0.3s, 1.0f))));
}

// clock and tick are captured by reference and used when the third pass ends, about 9 s later, so
// both must still exist then. healed follows 1 s after the ticking stops.
void turnFootClock(engine::Node& clock, engine::Node& longHand, engine::Node& shortHand,
                   const std::uint32_t& tick, std::function<void()> healed) {
    engine::Node* shorter = &shortHand;
    // After each 3 s pass of the long hand the short one moves on 20 degrees, 60 in all. Its half
    // second runs beside the next pass and does not delay it.
    const engine::Action pass = engine::sequence(
        engine::rotateTo(3s, 720), engine::call([shorter] { shorter->run(engine::rotateBy(0.5s, 20)); }));
    longHand.run(engine::sequence(engine::repeat(3, pass), engine::call([&clock, &tick] {
                                      clock.stopAllActions();
                                      engine::Director::get().audio().stop(tick);
                                  }),
                                  engine::delay(1s), engine::call(std::move(healed))));
}

}  // namespace game
