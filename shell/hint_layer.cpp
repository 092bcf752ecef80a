/*
 * Shows the player what to do with a moving hand, pulsing rings and a hopping arrow, and rewards a
 * finished step with particles, a sound and a spoken praise. The hint methods place their sprite
 * and give it one sequence: wait, repeat the movement, then in most cases hide and park; the Hide
 * methods cut that short. Particle and Particle1 go through burst, which may call Appriciation
 * when its delay is over. The hand is shared by all its hints, so they need to follow one another.
 */
#include "shell/hint_layer.h"

#include <cstdint>
#include <cstdio>

#include "app/globals.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/praise_voices.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;

constexpr Seconds praiseGap = 1.6s;

Seconds secs(float s) { return Seconds{static_cast<double>(s)}; }
// Callers pass -1 for "for ever"; the repeat counts it as the largest number of passes.
std::uint32_t passes(int times) { return static_cast<std::uint32_t>(times); }
// An action and not a plain setPosition, so that it takes its turn at the end of a sequence.
engine::Action park() { return engine::moveTo(0s, parkingPlace); }
// Puts the hand where a hint starts, turned and sized as asked.
void pose(engine::Sprite& hand, engine::Vec2 at, int rotation, float scale) {
    hand.setPosition(at);
    hand.setRotation(static_cast<float>(rotation));
    hand.setScale(scale);
}

}  // namespace

Hand_Indication::Hand_Indication() {
    // Never seen, as its scale is 0: it only carries the delay by which Appriciation spaces the
    // voices.
    praiseGuard_ = addChild(engine::make<engine::Sprite>("A_Hand_Indication.png"));
    praiseGuard_->setScale(0);
    praiseGuard_->setPosition({0, 0});

    hand_ = addChild(engine::make<engine::Sprite>("A_Hand_Indication.png"));
    // A hint's point is where this spot of the picture lands, not its middle.
    hand_->setAnchor({0.3f, 1.0f});
    hand_->setScale(0);
    hand_->setOpacity(0);
    hand_->setPosition(parkingPlace);

    for (auto& ring : rings_) {
        ring = addChild(engine::make<engine::Sprite>("Round_indication.png"));
        ring->setScale(0);
        ring->setOpacity(0);
        ring->setPosition(parkingPlace);
    }

    arrow_ = addChild(engine::make<engine::Sprite>("arrow.png"));
    arrow_->setAnchor({0.5f, 0.0f});
    // The arrow is switched by visibility, the hand and the rings by opacity; each sequence must
    // use the matching pair of actions.
    arrow_->setVisible(false);
    arrow_->setPosition(parkingPlace);
}

std::unique_ptr<engine::Scene> Hand_Indication::createScene() {
    return sceneHolding<Hand_Indication>("Hand_Indication");
}

// One pass takes 1.5 s: a move in full view, a fade, and a jump back while unseen. With a delay of
// 0.5 s and two passes the hand is parked after 3.5 s.
void Hand_Indication::OneWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale,
                                 int times) {
    pose(*hand_, from, rotation, scale);
    hand_->run(engine::sequence(
        engine::delay(secs(delay)),
        engine::repeat(passes(times), engine::sequence(engine::fadeTo(0s, 255), engine::moveTo(1s, to),
                                                       engine::fadeTo(0.5s, 0), engine::moveTo(0s, from))),
        engine::fadeTo(0s, 0), park()));
}

// The hand is shown once, before the repeat, and stays in view while it goes there and back, 2 s a
// pass.
void Hand_Indication::TowWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale,
                                 int times) {
    pose(*hand_, from, rotation, scale);
    hand_->run(engine::sequence(
        engine::delay(secs(delay)), engine::fadeTo(0s, 255),
        engine::repeat(passes(times), engine::sequence(engine::moveTo(1s, to), engine::moveTo(1s, from))),
        engine::fadeTo(0s, 0), park()));
}

void Hand_Indication::TwoMove(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, int rotation, float delay,
                              float scale, int times) {
    pose(*hand_, a, rotation, scale);
    hand_->run(engine::sequence(
        engine::delay(secs(delay)),
        engine::repeat(passes(times),
                       engine::sequence(engine::fadeTo(0s, 255), engine::moveTo(1s, b), engine::moveTo(1s, c),
                                        engine::fadeTo(0.5s, 0), engine::moveTo(0s, a))),
        engine::fadeTo(0s, 0), park()));
}

void Hand_Indication::Blink(engine::Vec2 point, int rotation, float delay, float scale, int times) {
    // Stops an earlier hint first, so Blink can be called while another one is still running.
    hand_->stopAllActions();
    pose(*hand_, point, rotation, scale);
    hand_->run(engine::sequence(
        engine::delay(secs(delay)),
        engine::repeat(passes(times), engine::sequence(engine::fadeTo(0.5s, 255), engine::fadeTo(0.5s, 0))),
        engine::fadeTo(0s, 0), park()));
}

// Unlike the other hand hints this one does not hide or park at its end: after the last pass the
// hand stays at the point until HideHand. The scale is not set up front either, so the first step
// starts from whatever size the hand has. A scale of 1 pulses between 0.9 and 1.
void Hand_Indication::TapEffect(engine::Vec2 point, float delay, float scale, int times, int rotation) {
    hand_->setPosition(point);
    hand_->setOpacity(0);
    hand_->setRotation(static_cast<float>(rotation));
    hand_->run(engine::sequence(
        engine::delay(secs(delay)), engine::fadeTo(0s, 255),
        engine::repeat(passes(times),
                       engine::sequence(engine::scaleTo(0.3s, scale - 0.1f), engine::scaleTo(0.3s, scale)))));
}

void Hand_Indication::HideHand() {
    hand_->stopAllActions();
    hand_->setOpacity(0);
    hand_->setPosition(parkingPlace);
}

// Rings are numbered from 1, so ring 1 is slot 0. Numbers outside the range give null, which the
// callers take as nothing to do.
engine::Sprite* Hand_Indication::ringOrNull(int number) const {
    if (number < 1 || number > ringCount) return nullptr;
    return rings_[static_cast<std::size_t>(number - 1)];
}

// Each ring has its own sprite, so several can pulse at once. A scale of 0.5 swells to 0.6 and
// returns, 0.8 s a pass. The last argument is not used.
void Hand_Indication::Round1Indi1(engine::Vec2 point, float delay, float scale, int times, int number, int) {
    engine::Sprite* r = ringOrNull(number);
    if (!r) return;
    r->setScale(scale);
    r->setPosition(point);
    r->run(engine::sequence(
        engine::delay(secs(delay)), engine::fadeTo(0.1s, 255),
        engine::repeat(passes(times),
                       engine::sequence(engine::scaleTo(0.4s, scale + 0.1f), engine::scaleTo(0.4s, scale))),
        engine::fadeTo(0s, 0), park()));
}

void Hand_Indication::HideRound1(int number) {
    engine::Sprite* r = ringOrNull(number);
    if (!r) return;
    r->stopAllActions();
    r->setOpacity(0);
    r->setPosition(parkingPlace);
}

void Hand_Indication::HideAllRound1(int count) {
    // The second test caps a count that is larger than the number of rings.
    for (int n = 1; n <= count && n <= ringCount; ++n) HideRound1(n);
}

// A jump by {0, 0} lands where it began, so the arrow hops 10 high on the spot; five passes take 2
// s.
void Hand_Indication::Arrow1Indi(engine::Vec2 point, float delay, float scale, int times) {
    arrow_->setScale(scale);
    arrow_->setPosition(point);
    arrow_->run(engine::sequence(engine::delay(secs(delay)), engine::show(),
                                 engine::repeat(passes(times), engine::jumpBy(0.4s, {0, 0}, 10, 1)),
                                 engine::hide(), park()));
}

void Hand_Indication::HideArrow1() {
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    arrow_->setPosition(parkingPlace);
}

// Makes a new particle node on each call and holds it still until the delay is over. The sound is
// kept as a bare pointer, so it must outlive the delay, as the string literals passed here do.
void Hand_Indication::burst(engine::ParticleSystem*& field, const char* file, engine::Vec2 point, float delay,
                            const char* sound, bool praise) {
    field = addChild(engine::make<engine::ParticleSystem>(file));
    field->setScale(1);
    field->setPosition(point);
    field->stopSystem();
    // The callback restarts whichever burst the field holds by then: a second call within the
    // delay takes the first one's place.
    engine::ParticleSystem** slot = &field;
    // Runs on the layer and not on the hand, so HideHand does not cancel a burst that is waiting.
    run(engine::sequence(engine::delay(secs(delay)), engine::call([this, slot, sound, praise] {
                             (*slot)->resetSystem();
                             engine::Director::get().audio().play(sound);
                             if (praise) Appriciation();
                         })));
}

// Each kind of burst has its own field, and Particle1 has two more, so only calls of the same kind
// can displace one another. Praise goes with the tool burst alone.
void Hand_Indication::Particle(engine::Vec2 point, float delay, bool fullScreen) {
    if (fullScreen)
        burst(fullScreen_, "bg_sparkle.plist", point, delay, "XOJ_Full_Screen.mp3", false);
    else
        burst(toolComplete_, "toolComplete.plist", point, delay, "tool_complete.mp3", true);
}

void Hand_Indication::Particle1(engine::Vec2 point, float delay, bool fullScreen) {
    if (fullScreen)
        burst(star_, "fullscreen_star.plist", point, delay, "QEZ_Full_Screen.mp3", false);
    else
        burst(toolComplete1_, "toolComplete.plist", point, delay, "tool_complete.mp3", true);
}

void Hand_Indication::Appriciation() {
    // Wraps the count before it is raised: after voice 10 it goes to 0 and then 1, which plays
    // index 0. The index below thus stays within 0 to 9, and praiseVoices must hold at least ten
    // entries.
    if (app_cnt >= 10) app_cnt = 0;
    // A call within 1.6 s of the last voice plays nothing and does not use up a voice, so bursts
    // close together give one praise.
    if (praiseGuard_->runningActions() > 0) return;
    ++app_cnt;
    praiseGuard_->run(engine::delay(praiseGap));
    std::fprintf(stderr, "cnt %d\n", app_cnt);
    engine::Director::get().audio().play(praiseVoices[static_cast<std::size_t>(app_cnt - 1)]);
}

}  // namespace game
