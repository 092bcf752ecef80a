// Tools 13 to 18 of the nose surgery and the end of the level: the part set into the nose, the
// last pluck, two cream spots, the four taps that close the nose, the stitch gun, the cover and
// the two bandages; then the happy boy and the full-screen sparkle.

#include <chrono>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/nose/nose_kit.h"
#include "scenes/nose/nose_surgery.h"
#include "shell/hint_layer.h"
#include "shell/sound_action.h"

namespace game {

using namespace std::chrono_literals;

namespace {

constexpr float creamShare = 0.39f;
// Shortest time between two starts of the cream sound, kept by a delay on Bg.
constexpr engine::Seconds creamSoundGap = 1.06s;
constexpr int creamSpots = 2;
constexpr float arrowScale = 0.6f;
constexpr engine::Vec2 gunPlace{447, 640};
// Subtracted from the gun's place, like the next one: with the gun at (447, 640) the guiding hand
// glides from (347, 640) down to (347, 390).
constexpr engine::Vec2 guideFromGun{100, 0};
constexpr engine::Vec2 guideToFromGun{100, 250};
constexpr int gunOrder = 20;
constexpr int hintOrder = 21;
// Highest y the gun may take. It equals the y of gunPlace, so the gun can only sweep down from
// where it was set.
constexpr float cutTop = 640;
constexpr float probeX = 416;
// Added to the y of the touch: with fy 1 a touch at 400 puts the probe at 490.
constexpr float probeBelowFinger = 90;
constexpr engine::Seconds staplerGap = 0.38s;
constexpr int bandages = 2;
constexpr engine::Vec2 finalBurst{512, 384};

}  // namespace

// Tool13_Use is a separate sprite at the target, and its box is what the dot must reach. A hit
// shows it and hides the carried picture, so nothing has to travel or return.
void Nose_Surgery::Tool13_Action() {
    if (!Dummy_Dot->boundingBox().intersects(Tool13_Use->boundingBox()) ||
        Tool_Thumb[13]->tag() != nose::pending)
        return;
    play("put_sfx.mp3");
    hints->HideArrow1();
    Tool13_Use->setVisible(true);
    Tool_Thumb[13]->setTag(nose::placed);
    Tool_Use[13]->setVisible(false);
    Enter_Tool(14, 0.5f);
    burst(Tool13_Use_Pos, 0.2f);
    Tool_In_Hand = false;
}

void Nose_Surgery::Tool14_Action() {
    if (!Dummy_Dot->boundingBox().intersects(Tool14_Dirt->boundingBox()) ||
        Tool14_Dirt->tag() != nose::pending)
        return;
    engine::Sprite* use = Tool_Use[14];
    engine::Sprite* item = Tool14_Dirt;
    play("Pluck.mp3");
    hints->HideArrow1();
    item->setTag(nose::done);
    // One pluck does the job: the plucker is not picked again.
    Tool_Thumb[14]->setTag(nose::done);
    burst(Tool14_Dirt_Pos, 0.5f);
    // At 0.1 s the plucker changes its picture and the item is hidden, as if gripped. The two
    // jumps go 10 up and 10 down and cancel out. At 0.7 s the plucker's picture changes back and
    // the item shows again and falls.
    use->run(engine::sequence(engine::delay(0.1s), engine::call([use, item] {
                                  use->setPicture("A_NS_Use_14_2.png");
                                  item->setVisible(false);
                              }),
                              engine::jumpBy(0.2s, {0, 10}, 5, 1), engine::jumpBy(0.2s, {0, -10}, 5, 1),
                              engine::delay(0.2s), engine::call([use, item] {
                                  use->setPicture("A_NS_Use_14.png");
                                  item->setVisible(true);
                                  item->setLocalZOrder(1);
                                  item->run(fallAway());
                              }),
                              engine::delay(0.8s), returnHome(), thumbnailDeparture(), engine::call([this] {
                                  Enter_Tool(15, 1.0f);
                                  // Tool15_Action counts finished spots with this and has to start
                                  // from 0.
                                  Nose_Counter = 0;
                              })));
    Tool_In_Hand = false;
}

// Each call rubs whichever unfinished spot the dot touches. Nose_Counter counts finished spots
// here, not rubs as in rubCoat; the rubs go to Cream_Rubs. A spot set to 255 is skipped by later
// calls.
void Nose_Surgery::Tool15_Action() {
    for (int k = 1; k <= creamSpots; ++k) {
        engine::Sprite* spot = Cream[nose::slot(k)];
        if (!Dummy_Dot->boundingBox().intersects(spot->boundingBox()) || spot->opacity() == 255) continue;
        hints->HideArrow1();
        rubOnce(*spot, nose::coatRub);
        ++Cream_Rubs;
        raiseBar(*Progress_Bar, creamShare);
        if (Bg->runningActions() == 0) {
            Bg->run(engine::delay(creamSoundGap));
            Sound_Id = engine::Director::get().audio().play("ZIW_Cream.mp3");
        }
        if (spot->opacity() < nose::coatFull) continue;
        ++Nose_Counter;
        spot->setOpacity(255);
        burst(Cream_Pos[nose::slot(k)], 0.1f);
        engine::Director::get().audio().stop(Sound_Id);
        show_arrow_hint();
        // Only the spot that was just finished can end the job, and only once.
        if (Nose_Counter < creamSpots) continue;
        Tool15_Dirt->setVisible(false);
        for (int c = 1; c <= creamSpots; ++c) Cream[nose::slot(c)]->run(engine::fadeOut(0.5s));
        Progress_Bar->setPercentage(100);
        engine::Sprite* thumb = Tool_Thumb[15];
        thumb->setTag(nose::done);
        Tool_Use[15]->run(engine::sequence(returnHome(), engine::call([thumb] { thumb->setVisible(true); }),
                                           engine::delay(0.5s), thumbnailDeparture(), engine::call([this] {
                                               Exit_Progress_Bar();
                                               Cut_Anim->setPicture("A_NS_Cut_Anim_5.png");
                                               Cut_Anim->setTag(nose::cutClosing);
                                               hints->Arrow1Indi(Cut_Anim->position(), 0.5f, arrowScale, -1);
                                           })));
        Tool_In_Hand = false;
        // From here the counter runs the other way: it holds the taps still needed to close the
        // nose, and closingTap moves on when it reaches 0.
        Nose_Counter = nose::cutTaps;
        return;
    }
}

// One tap of the closing. Hiding the cream, the set part and the open nose is repeated at each tap
// and has no further effect after the first. The counter is tested after cutTap(-1), so the tap
// that finds it at 0 leads on to tool 16 instead of showing the arrow again.
void Nose_Surgery::closingTap() {
    Tool12_Dirt->setOpacity(0);
    Tool13_Use->setVisible(false);
    cutTap(-1);
    for (int k = 1; k <= creamSpots; ++k) Cream[nose::slot(k)]->setOpacity(0);
    Open_Nose->setVisible(false);
    if (Nose_Counter != 0) {
        hints->Arrow1Indi(Cut_Anim->position(), 0.5f, arrowScale, -1);
    } else {
        Tool_Use[8]->setVisible(false);
        Tool_Use[9]->setVisible(false);
        Cut_Anim->setTag(nose::cutClosed);
        Enter_Tool(16, 1.0f);
    }
    burst(at(nose::cutTapBurst), 0.5f);
}

// Each call moves the gun to the finger and returns until it reaches Hand_Sprite2, which marks the
// place. The two state fields then go from picked and waiting to set and placed, so further calls
// stop at the guard.
void Nose_Surgery::Tool16_Action() {
    if (Gun_Mode != nose::gunPicked || Gun_State != nose::gunWaiting) return;
    Dummy_Dot->setPosition(Touch_Pos);
    Dummy_Dot->setLocalZOrder(gunOrder);
    Hand_Sprite->setLocalZOrder(hintOrder);
    if (!Dummy_Dot->boundingBox().intersects(Hand_Sprite2->boundingBox())) return;
    Busy_Node->stopAllActions();
    Gun_State = nose::gunPlaced;
    Gun_Mode = nose::gunSet;
    // The gun now waits on the nose: its empty slot must not give it back.
    Tool_Thumb[16]->setTag(nose::used);
    play("bubble_pop 2.mp3");
    // Stopped before it is parked, or a running move could carry it back.
    Hand_Sprite2->stopAllActions();
    park(*Hand_Sprite2);
    Hand_Sprite2->setVisible(false);
    // Snapped into place first, because both guide points are taken from the gun's position.
    Dummy_Dot->setPosition(at(gunPlace));
    Guide_Start = Dummy_Dot->position() - guideFromGun;
    Guide_End = Dummy_Dot->position() - guideToFromGun;
    Tool_In_Hand = false;
    scheduleOnce(
        "HandMethod", [this] { HandMethod(); }, 0.5s);
}

// One round takes 1 + 0.5 + 0.1 + 0.5 = 2.1 s. The hand is hidden for the way back, so only the
// downward stroke is seen.
void Nose_Surgery::HandMethod() {
    Hand_Sprite->stopAllActions();
    Hand_Sprite->setVisible(false);
    Hand_Sprite->setRotation(90);
    Hand_Sprite->setPosition(Guide_Start);
    Hand_Sprite->run(engine::forever(
        engine::sequence(engine::show(), engine::moveTo(1s, Guide_End), engine::delay(0.5s), engine::hide(),
                         engine::moveTo(0.1s, Guide_Start), engine::delay(0.5s))));
}

void Nose_Surgery::gunTap() {
    Busy_Node->run(engine::delay(0.1s));
    play("tapbutton.mp3");
    Gun_State = nose::gunSweeping;
    Hand_Sprite->stopAllActions();
    Hand_Sprite->setVisible(false);
}

// A call within 0.2 s of the last accepted one is dropped, so the firing picture is not started
// over in the middle.
void Nose_Surgery::Tool16_Animation() {
    if (busy()) return;
    Dummy_Dot->run(engine::animate({"KVTJ_iGun_use1.png", "KVTJ_iGun_use2.png"}, 0.1s));
    Busy_Node->run(engine::delay(0.2s));
}

// The gun follows only the finger's height and stops at cutTop: with fy 1 a touch at 700 leaves it
// at 640. The stitches go strictly in order, since only the mark at Nose_Counter is tested; a
// finger that skips one has to come back to it.
void Nose_Surgery::stitchSweep() {
    Dummy_Dot->setPosition({Dummy_Dot->position().x, Touch_Pos.y});
    Dummy_Dot->setLocalZOrder(gunOrder);
    if (Dummy_Dot->position().y >= cutTop * units.fy) {
        Dummy_Dot->setPosition({Dummy_Dot->position().x, cutTop * units.fy});
    } else {
        Gun_Probe->setScale(units.scale());
        Gun_Probe->setLocalZOrder(hintOrder);
        Gun_Probe->setPosition({probeX * units.fx, Touch_Pos.y + probeBelowFinger * units.fy});
    }
    // Keeps the index inside Stich once the last stitch is made. The count starts at 0, the value
    // at which closingTap brings in this tool.
    if (Nose_Counter >= nose::stitches) return;
    engine::Sprite* mark = Stich[nose::slot(Nose_Counter)];
    if (!Gun_Probe->boundingBox().intersects(mark->boundingBox()) || mark->isVisible()) return;
    if (Bg->runningActions() == 0) {
        Sound_Id = engine::Director::get().audio().play("Stapler.mp3");
        Bg->run(engine::delay(staplerGap));
    }
    Tool16_Animation();
    mark->setVisible(true);
    ++Nose_Counter;
    if (Nose_Counter < nose::stitches) return;

    burst(at(392.19f, 561.9f), 0.5f);
    engine::Director::get().audio().stop(Sound_Id);
    Gun_State = nose::gunStitched;
    Hand_Sprite->stopAllActions();
    Hand_Sprite->setVisible(false);
    // The gun reaches its slot and is hidden at 0.2 s, just when the thumbnail is shown, so the
    // two look like one picture.
    Dummy_Dot->run(engine::sequence(engine::moveTo(0.2s, Tool_Pos[16]), engine::hide()));
    engine::Sprite* thumb = Tool_Thumb[16];
    thumb->setTag(nose::used);
    thumb->run(engine::sequence(engine::delay(0.2s), engine::show(), engine::delay(0.5s),
                                engine::moveTo(0.5s, {1500, Tool_Pos[16].y}), engine::call([this] {
                                    Enter_Tool(17, 1.5f);
                                    Zoom_EyeBlink();
                                })));
    // Tool18_Action counts the placed bandages from 0 with this.
    Nose_Counter = 0;
    Tool_In_Hand = false;
}

void Nose_Surgery::Tool17_Action() {
    if (!Dummy_Dot->boundingBox().intersects(nose::designBox(units, 375, 472, 60, 50)) ||
        Tool_Thumb[17]->tag() != nose::pending)
        return;
    play("put_sfx.mp3");
    Tool_In_Hand = false;
    Tool_Thumb[17]->setTag(nose::done);
    hints->HideArrow1();
    burst(Tool_Target[17], 0.5f);
    // The cover stays where it is put, with no way back to its slot. Order 8 lets the bandages, at
    // 9, lie over it.
    Tool_Use[17]->setLocalZOrder(8);
    Tool_Use[17]->run(engine::sequence(engine::place(Tool_Target[17]), engine::delay(1s),
                                       engine::call([this] { Enter_Tool(18, 0); })));
}

void Nose_Surgery::Tool18_Action() {
    int d = 1;
    // Finds the first bandage not yet placed that the dot touches; d ends at 3 when there is none.
    // The range test comes first, so the array is not read past the last bandage.
    while (d <= bandages && (Bandage[nose::slot(d)]->tag() != nose::pending ||
                             !Dummy_Dot->boundingBox().intersects(Bandage[nose::slot(d)]->boundingBox())))
        ++d;
    if (d > bandages) return;
    engine::Sprite* bandage = Bandage[nose::slot(d)];
    play("put_sfx.mp3");
    Tool_In_Hand = false;
    bandage->setLocalZOrder(9);
    bandage->setVisible(true);
    bandage->setTag(nose::done);
    hints->HideArrow1();
    burst(Bandage_Pos[nose::slot(d)], 0.5f);
    ++Nose_Counter;
    engine::Sprite* thumb = Tool_Thumb[18];
    engine::Sprite* busyNode = Busy_Node;
    // The thumbnail comes back at once for the second bandage, but the count is tested 1 s later:
    // 1 of 2 changes nothing, 2 ends the level. Busy_Node covers that second, since a bandage
    // placed within it would let both tests see 2 and end the level twice.
    Tool_Use[18]->run(engine::sequence(engine::hide(), engine::call([thumb, busyNode] {
                                           thumb->setVisible(true);
                                           busyNode->run(engine::delay(1s));
                                       }),
                                       engine::delay(1s), engine::call([this] {
                                           if (Nose_Counter >= bandages) levelEnd();
                                       })));
}

// Called once both bandages are on, and no further tool enters. The busy time of 2 s spans the
// thumbnail's departure, which takes 0.5 s, and the start of the cheer at 1 s.
void Nose_Surgery::levelEnd() {
    Busy_Node->run(engine::delay(2s));
    Tool_Thumb[18]->setTag(nose::placed);
    Tool15_Dirt->setVisible(false);
    Tool_No = 18;
    Tool_Thumb[18]->setVisible(true);
    Tool_Thumb[18]->run(engine::moveTo(0.5s, {1500, Tool_Pos[18].y}));
    Boy_Sad->setPicture("A_NS_Boy_Happy.png");
    hints->Particle(finalBurst, 0.5f, true);
    Bg->run(engine::sequence(engine::delay(1s), SoundAction::create("FYZ_cheer.mp3", 3.35f).action()));
}

}  // namespace game
