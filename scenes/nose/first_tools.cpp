// Tools 1 to 6 of the nose surgery: the heart check on the chest, the oxygen mask and the germ
// game, the antiseptic cotton, the injection, the magnifier and its laser game, the water cotton.

#include <chrono>

#include "engine/director.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/nose/germ_kill.h"
#include "scenes/nose/magnifier.h"
#include "scenes/nose/nose_kit.h"
#include "scenes/nose/nose_surgery.h"
#include "shell/hint_layer.h"
#include "shell/sound_action.h"

namespace game {

using namespace std::chrono_literals;

namespace {

constexpr float coatShare = 0.79f;
// While Bg runs a delay of this length, rubCoat starts no second rub sound, so quick rubbing does
// not pile up copies of it.
constexpr engine::Seconds rubSoundGap = 0.63s;
constexpr engine::Seconds step = 0.2s;

}  // namespace

/// What tells the two cottons apart.
struct Nose_Surgery::Cotton {
    int n;
    engine::Rect dip;
    // A reference to the surgery's own flag, so a value set through a short-lived Cotton lasts
    // after the Cotton is gone.
    bool& dipped;
    // Design coordinates; dip() converts them with at(). Cotton 6 starts at y 230, goes down to
    // 179 and comes to rest at 200, while cotton 3 returns to its starting height of 270.
    engine::Vec2 dipFrom, dipDown, dipUp;
    const char* soaked;
    const char* resting;
    engine::Sprite* coat;
    engine::Vec2 coatAt;
    engine::Sprite* vessel;
};

// Tests the box of the tool's own picture, not Dummy_Dot. The tag leaves pending on the first hit,
// so calls that come while the sequence still runs return at once.
void Nose_Surgery::Tool1_Action() {
    if (!Tool_Use[1]->boundingBox().intersects(nose::designBox(units, 300, 408, 50, 50)) ||
        Tool_Thumb[1]->tag() != nose::pending)
        return;
    const float s = units.scale();
    // Three beats of 1 s each end at 3 s. The tool starts back at 0.2 + 0.1 + 2.9 = 3.2 s, so the
    // beating is over before the scale is set to 0; a beat still running would scale the heart up
    // again.
    Heart->run(
        engine::repeat(3, engine::sequence(engine::scaleTo(0.5s, 0.9f * s), engine::scaleTo(0.5s, s))));
    park(*Dummy_Dot, farParked);
    play("Puzzle_Put.mp3");
    hints->HideArrow1();
    Tool_Thumb[1]->setTag(nose::used);
    burst(at(331.78f, 426.79f), 3.0f);
    Tool_Use[1]->run(engine::sequence(engine::moveTo(step, Tool1_Point), engine::delay(0.1s),
                                      engine::call([] { play("A_heart_beat.mp3"); }), engine::delay(2.9s),
                                      returnHome(), engine::call([this] {
                                          Tool_Thumb[1]->setVisible(true);
                                          Heart->setScale(0);
                                      }),
                                      thumbnailDeparture(), engine::call([this] { Enter_Tool(2, 1.0f); })));
    Tool_In_Hand = false;
}

void Nose_Surgery::Tool2_Action() {
    if (!Tool_Use[2]->boundingBox().intersects(nose::designBox(units, 320, 631, 80, 80)) ||
        Tool_Thumb[2]->tag() != nose::pending)
        return;
    Oxygen_Particle->run(
        engine::sequence(engine::delay(step), engine::show(), engine::call([] { play("A_Breathing.mp3"); })));
    park(*Dummy_Dot, farParked);
    play("Puzzle_Put.mp3");
    hints->HideArrow1();
    Tool_Thumb[2]->setTag(nose::used);
    Tool_Use[2]->setPicture("A_NS_Use_2.png");
    // After 0.2 s of moving and a 6 s wait the germ game is pushed on top. The steps behind the
    // push are for the time after it pops: the mask slides off, the oxygen stops and tool 3 comes
    // in.
    Tool_Use[2]->run(engine::sequence(
        engine::moveTo(step, at(247.81f, 389.95f)), engine::delay(6s),
        engine::call([] { engine::Director::get().pushScene(Nose_Germ_Kill::createScene()); }),
        engine::delay(0.1s), engine::moveBy(step, {-500, 0}), engine::delay(step), engine::call([this] {
            Oxygen_Particle->setVisible(false);
            // Hidden for good: it need not go on breathing out of sight.
            Oxygen_Particle->stopSystem();
            Open_Hand_Layer();
            Enter_Tool(3, 2.0f);
            burst(at(379.9f, 673.97f), 0);
        })));
    Tool_In_Hand = false;
}

// Placed at the origin before it grows, because Close_Hand_Layer leaves the layer at scale 0 and
// parked far away.
void Nose_Surgery::Open_Hand_Layer() {
    Injection_Layer->run(engine::sequence(
        engine::delay(1s), engine::place({0, 0}),
        engine::together(engine::scaleTo(0.5s, 1), SoundAction::create("Panel Entry.mp3", 0.5f).action())));
}

// Parking comes last, so the panel is seen shrinking where it stands. The whole takes 1 + 0.5 =
// 1.5 s, and Tool4_Action waits longer than that.
void Nose_Surgery::Close_Hand_Layer() {
    Injection_Layer->run(engine::sequence(
        engine::delay(1s),
        engine::together(engine::scaleTo(0.5s, 0), SoundAction::create("Panel Entry.mp3", 0.5f).action()),
        engine::place(farParked)));
}

// Soaks the cotton once. The flag is set at the first hit, so later calls return at the guard. The
// cotton then leaves the hand and has to be picked up again from where it rests.
void Nose_Surgery::dip(const Cotton& c) {
    if (!Dummy_Dot->boundingBox().intersects(c.dip) || c.dipped) return;
    hints->HideHand();
    hints->HideArrow1();
    c.dipped = true;
    // The cotton's hidden thumbnail still lies in its slot until the dip is over: nothing is
    // picked meanwhile, or the cotton would be taken in mid-dip and its thumbnail mislaid.
    Busy_Node->run(engine::delay(2 * step));
    engine::Sprite* use = Tool_Use[nose::slot(c.n)];
    engine::Sprite* thumb = Tool_Thumb[nose::slot(c.n)];
    // The actions below outlive this call, and c is a temporary from cotton(), so they capture
    // copies of its values and not c itself.
    const int n = c.n;
    const std::string soaked = c.soaked;
    const std::string resting = c.resting;
    const engine::Vec2 up = at(c.dipUp);
    use->run(engine::sequence(engine::place(at(c.dipFrom)), engine::call([use] { use->setLocalZOrder(10); }),
                              engine::moveTo(step, at(c.dipDown)), engine::call([use, soaked] {
                                  play("JOQ_snd_liquidsuck.mp3");
                                  use->setPicture(soaked);
                              }),
                              engine::moveTo(step, up), engine::call([this, n, use, thumb, up, resting] {
                                  show_hand_hint(n);
                                  // The soaked cotton rests by the bottle; its hidden thumbnail
                                  // under it is what a touch there picks up again.
                                  thumb->setPosition(up);
                                  thumb->setPicture(resting);
                                  use->setPicture(resting);
                              })));
    Tool_In_Hand = false;
}

// One rub per call, with the opacity of the coat as the progress. Once it reaches nose::coatFull
// it is set to 255, which the guard on top reads as finished. The dipped flag is not looked at
// here: dipping first is up to the caller.
void Nose_Surgery::rubCoat(const Cotton& c) {
    engine::Sprite* coat = c.coat;
    if (!Dummy_Dot->boundingBox().intersects(coat->boundingBox()) || coat->opacity() == 255) return;
    hints->HideHand();
    hints->HideArrow1();
    rubOnce(*coat, nose::coatRub);
    ++Nose_Counter;
    raiseBar(*Progress_Bar, coatShare);
    if (Bg->runningActions() == 0) {
        Bg->run(engine::delay(rubSoundGap));
        Sound_Id = engine::Director::get().audio().play("JOQ_cotton_rub.mp3");
        Cotton_Particle->resetSystem();
    }
    if (coat->opacity() < nose::coatFull) return;
    // Several tools count different things with this, so it goes back to 0 before the next one
    // uses it.
    Nose_Counter = 0;
    coat->setOpacity(255);
    burst(at(c.coatAt), 0.1f);
    Cotton_Particle->stopSystem();
    c.vessel->run(engine::scaleTo(0.5s, 0));
    engine::Director::get().audio().stop(Sound_Id);
    // The shares added by raiseBar need not come to exactly 100; the finished coat fills the bar
    // whatever they made.
    Progress_Bar->setPercentage(100);
    engine::Sprite* thumb = Tool_Thumb[nose::slot(c.n)];
    // Done for good: it cannot be picked again while it leaves.
    thumb->setTag(nose::done);
    // dip() moved the thumbnail to the resting place and changed its picture. Both are put back to
    // the slot's own before the thumbnail leaves.
    const std::string picture = Thumb_Name[nose::slot(c.n)];
    const engine::Vec2 home = Tool_Pos[nose::slot(c.n)];
    const int next = c.n + 1;
    Tool_Use[nose::slot(Tool_No)]->run(
        engine::sequence(returnHome(), engine::call([thumb, picture, home, coat] {
                             thumb->setVisible(true);
                             thumb->setPicture(picture);
                             thumb->setPosition(home);
                             coat->run(engine::fadeOut(1s));
                         }),
                         engine::delay(0.5s), thumbnailDeparture(), engine::call([this, next] {
                             Enter_Tool(next, 1.0f);
                             Exit_Progress_Bar();
                         })));
    Tool_In_Hand = false;
}

// Built afresh on each call from the current units and sprites, so no Cotton has to be stored. Any
// n other than 3 gives cotton 6.
Nose_Surgery::Cotton Nose_Surgery::cotton(int n) {
    if (n == 3) {
        return {3,
                nose::designBox(units, 462, 187, 100, 50),
                Tool3_Dipped,
                {447, 270},
                {447, 194},
                {447, 270},
                "A_NS_Use_3.png",
                "A_NS_Use_3_1.png",
                Tool3_Dirt,
                {379.9f, 396.09f},
                Tool3_Bottle};
    }
    return {6,
            nose::designBox(units, 471, 112, 100, 50),
            Tool6_Dipped,
            {463, 230},
            {463, 179},
            {463, 200},
            "A_NS_Use_6.png",
            "A_NS_Use_6_1.png",
            Tool6_Dirt,
            {399.36f, 577.25f},
            Liquid_Bottle};
}

void Nose_Surgery::Tool3_dettol_apply_Action() { dip(cotton(3)); }

void Nose_Surgery::Tool3_Action() { rubCoat(cotton(3)); }

void Nose_Surgery::Tool6_water_apply_Action() { dip(cotton(6)); }

void Nose_Surgery::Tool6_Action() { rubCoat(cotton(6)); }

// The target is the box of Tool3_Dirt, the coat that cotton 3 rubbed in. The coat has been faded
// out, but its box still marks the spot.
void Nose_Surgery::Tool4_Action() {
    if (!Dummy_Dot->boundingBox().intersects(Tool3_Dirt->boundingBox()) ||
        Tool_Thumb[4]->tag() != nose::pending)
        return;
    park(*Dummy_Dot, farParked);
    play("JOQ_Injection.mp3");
    hints->HideArrow1();
    Tool_Thumb[4]->setTag(nose::done);
    Tool_Use[4]->setPosition(at(507, 445));
    burst(at(398.34f, 381.51f), 1.5f);
    engine::Sprite* thumb = Tool_Thumb[4];
    // The thumbnail takes over the last frame, so what leaves the screen matches what came back.
    // Closing the panel takes 1.5 s on its own layer; the 2 s wait lets it finish before the
    // character is hidden.
    Tool_Use[4]->run(engine::sequence(
        engine::animate({"A_NS_Tool_4_1.png", "A_NS_Tool_4_2.png", "A_NS_Tool_4_3.png", "A_NS_Tool_4_4.png"},
                        0.3s),
        returnHome(), engine::call([thumb] {
            thumb->setVisible(true);
            thumb->setPicture("A_NS_Tool_4_4.png");
        }),
        engine::delay(0.1s), thumbnailDeparture(), engine::call([this] { Close_Hand_Layer(); }),
        engine::delay(2s), engine::call([this] {
            Hide_Character();
            Enter_Tool(5, 0.5f);
        })));
    Tool_In_Hand = false;
}

void Nose_Surgery::Tool5_Action() {
    if (!Dummy_Dot->boundingBox().intersects(nose::designBox(units, 371, 502, 60, 50)) ||
        Tool_Thumb[5]->tag() != nose::pending)
        return;
    Bg->run(engine::sequence(SoundAction::create("JOQ_wrong_item.mp3", 0.41f).action(),
                             SoundAction::create("JOQ_wrong_item.mp3", 0.41f).action()));
    hints->HideArrow1();
    park(*Dummy_Dot, farParked);
    Tool_Thumb[5]->setTag(nose::done);
    Tool_Use[5]->setPosition(at(395.26f, 508.93f));
    engine::Sprite* thumb = Tool_Thumb[5];
    // One bob is 0.4 s and is played twice; with the 1 s wait the magnifier opens 1.8 s after the
    // hit.
    const engine::Action bob =
        engine::sequence(engine::moveTo(step, at(395.26f, 490)), engine::moveTo(step, at(395.26f, 508)));
    Tool_Use[5]->run(engine::sequence(
        bob, bob, engine::delay(1s),
        engine::call([] { engine::Director::get().pushScene(Nose_Magnifier::createScene()); }),
        engine::delay(0.1s), returnHome(), engine::call([thumb] { thumb->setVisible(true); }),
        thumbnailDeparture(), engine::call([this] {
            Enter_Tool(6, 0);
            burst(at(389.12f, 544.24f), 0);
        })));
    Tool_In_Hand = false;
}

}  // namespace game
