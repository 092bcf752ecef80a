// The nose surgery's tool panel and touches: the panel's entry, each tool's arrival, departure
// and hints, the bar, the pick-up of the due tool, the drag that calls its work, and the
// fly-back of a tool let go too early.

#include <chrono>
#include <optional>

#include "app/globals.h"
#include "engine/director.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/nose/nose_kit.h"
#include "scenes/nose/nose_surgery.h"
#include "shell/hint_layer.h"

namespace game {

using namespace std::chrono_literals;

namespace {

// Shared by the panel's rise and by the arrival and departure of the thumbnails.
constexpr engine::Seconds arrivalTime = 0.5s;
// Used both for the flight home and for the guard that flyBack puts on Busy_Node, so the guard
// ends when the tool lands. Changing one without the other would let a pick in too early or hold
// it off too long.
constexpr engine::Seconds flyBackTime = 0.2s;
constexpr engine::Seconds pickGuard = 0.5s;
// In points, as it goes into the move unscaled, while panelY below is a design height that
// Panal_Entry multiplies by units.fy.
constexpr float departsAt = 1500;
constexpr float panelY = 149.69f;
constexpr engine::Seconds panelWait = 1s;
constexpr float arrowScale = 0.6f;
constexpr engine::Vec2 barInPlace{711.598999f, 621.070435f};
// The same point at which buildHintsAndBar first puts the frame, so the bar leaves to where it
// came from. Keep the two in step.
constexpr engine::Vec2 barOutPlace{1200, 621.070435f};
constexpr engine::Seconds barTime = 1s;
// The gun picked from the panel is tilted, as a hand holds it.
constexpr float gunTilt = -20;
constexpr int gunOrder = 20;

// Where the held tool is put from the finger, and its tip probe from the tool (points, not design units).
struct Hold {
    engine::Vec2 use;
    engine::Vec2 tip;
};
// Indexed by tool number, with row 0 as filler. For tool 1 and a finger at (300, 200), the tool
// goes to (300 - 25, 200 - 170) = (275, 30) and its tip probe to (275 + 50, 30 + 304) = (325,
// 334). Row 16 stays zero because the gun is dragged by its own code.
constexpr std::array<Hold, 19> holds{{
    {{0, 0}, {0, 0}},         {{-25, -170}, {50, 304}}, {{-256, 60}, {256, 80}},   {{100, -12}, {80, 0}},
    {{-96, -30}, {-96, -45}}, {{5, 100}, {0, 50}},      {{100, -12}, {80, 0}},     {{-100, -67}, {-100, -82}},
    {{100, 0}, {80, 30}},     {{-100, 0}, {-80, 30}},   {{-100, 30}, {-100, 0}},   {{-100, -50}, {-25, -40}},
    {{-100, 0}, {-90, 0}},    {{0, 50}, {0, 0}},        {{-100, 110}, {95, -100}}, {{-30, 30}, {-65, 100}},
    {{0, 0}, {0, 0}},         {{0, 50}, {0, 0}},        {{0, 50}, {0, 0}},
}};
// The cotton's tip, where its liquid drips, from the tool.
constexpr engine::Vec2 cottonTip{80, -15};
// The end of the hand hint's first leg for tool 3 and the start of its second, once the cotton is
// dipped; bowlRim does the same for tool 6.
constexpr engine::Vec2 bottleMouth{510.98f, 202.65f};
constexpr engine::Vec2 bowlRim{549.89f, 127.42f};

}  // namespace

// Busy_Node is a hidden sprite that serves as a clock: an action run on it, mostly a plain delay,
// blocks picks and taps until it ends. When delays overlap, the last one to finish decides.
bool Nose_Surgery::busy() const { return Busy_Node->runningActions() != 0; }

void Nose_Surgery::Panal_Entry() {
    const engine::Size win = engine::Director::get().windowSize();
    // The panel waits 1 s and rises in 0.5 s, so it stands in place 1.5 s after the call. The
    // sound starts with the rise, not with the wait.
    Panal->run(engine::sequence(
        engine::delay(panelWait),
        engine::together(
            engine::moveTo(arrivalTime, {win.width / 2, panelY * units.fy}).eased(engine::Ease::BounceIn),
            engine::call([] { play("Entry_SFX.mp3"); }))));
}

// Slides the thumbnail from its waiting place to its slot after `delay` seconds, then starts the
// hint and brings out the props the tool needs. A number outside 1 to 18 is ignored, which keeps
// the array reads in range.
void Nose_Surgery::Enter_Tool(int n, float delay) {
    if (n < 1 || n > nose::toolCount) return;
    engine::Sprite* thumb = Tool_Thumb[nose::slot(n)];
    thumb->run(engine::sequence(thumbMove({.wait = engine::Seconds{static_cast<double>(delay)},
                                           .to = Tool_Pos[nose::slot(n)],
                                           .time = arrivalTime,
                                           .ease = engine::Ease::Linear,
                                           .sound = "Entry_SFX.mp3"}),
                                engine::call([this, n] {
                                    // A tool picked while it was still arriving has its arrow; its hint would
                                    // run on.
                                    if (Tool_No < n) show_hand_hint(n);
                                    // The bottles are built at scale 0 and the cut line at opacity
                                    // 0, so nothing of them shows until their tool has landed.
                                    if (n == 3) Tool3_Bottle->run(engine::scaleTo(0.5s, 1));
                                    if (n == 6) Liquid_Bottle->run(engine::scaleTo(0.5s, 1));
                                    if (n == 7) Line_Timer->setOpacity(255);
                                    // Both drill lines are built at scale 0 with the anchor at
                                    // their left end, so they grow from there to the right.
                                    if (n == 11) {
                                        for (int k = 1; k <= 2; ++k)
                                            Drill_Line[nose::slot(k)]->run(engine::scaleTo(1s, 1));
                                    }
                                })));
}

// Sends the thumbnail off but does not make a hidden one visible again. For a tool that was
// picked, and so hidden by pickUp, thumbnailDeparture shows it first.
void Nose_Surgery::Exit_Tool(int n, float delay) {
    if (n < 1 || n > nose::toolCount) return;
    engine::Sprite* thumb = Tool_Thumb[nose::slot(n)];
    thumb->run(departure(n, engine::Seconds{static_cast<double>(delay)}));
}

// Runs the hand from the tool's slot to the first thing it has to reach. It takes the number as an
// argument because it is called on arrival, before the tool is picked and Tool_No names it.
void Nose_Surgery::show_hand_hint(int n) {
    if (n < 1 || n > nose::toolCount) return;
    std::optional<engine::Vec2> from = Tool_Pos[nose::slot(n)];
    std::optional<engine::Vec2> to;
    switch (n) {
        case 1:
            to = at(331.78f, 426.79f);
            break;
        case 2:
            // Tool 2 starts the hand from a point of its own, not from its slot at (148.48,
            // 33.78).
            from = at(402.43f, 100.56f);
            to = at(379.9f, 673.97f);
            break;
        case 3:
            // The cotton has two legs: slot to bottle while dry, bottle to dirt once dipped. Tool
            // 6 follows the same pattern with its own flag.
            if (Tool3_Dipped) {
                from = at(bottleMouth);
                to = Tool3_Dirt_Pos;
            } else {
                to = at(bottleMouth);
            }
            break;
        case 4:
            to = at(398.34f, 381.51f);
            break;
        case 5:
            to = at(393, 528);
            break;
        case 6:
            if (Tool6_Dipped) {
                from = at(bowlRim);
                to = Tool6_Dirt_Pos;
            } else {
                to = at(bowlRim);
            }
            break;
        case 7:
            to = Cut_Point[0]->position();
            break;
        case 8:
            to = Tool8_Target;
            break;
        case 9:
            to = Tool9_Target;
            break;
        case 10:
            to = Plucker_Pos[1];
            break;
        case 11:
            // Takes the first line still pending. With both lines done, `to` stays empty and no
            // hint is started.
            for (int k = 1; k <= 2 && !to; ++k) {
                if (Drill_Line[nose::slot(k)]->tag() == nose::pending) to = Drill_Line_Pos[nose::slot(k)];
            }
            break;
        case 12:
            to = Tool12_Dirt_Pos;
            break;
        case 13:
            to = Tool13_Use_Pos;
            break;
        case 14:
            to = Tool14_Dirt_Pos;
            break;
        case 15:
            to = Cream_Pos[1];
            break;
        case 16:
            to = at(447, 640);
            break;
        case 17:
            to = Tool_Target[17];
            break;
        case 18:
            for (int k = 1; k <= 2 && !to; ++k) {
                if (Bandage[nose::slot(k)]->tag() == nose::pending) to = Bandage_Pos[nose::slot(k)];
            }
            break;
        default:
            break;
    }
    // `from` holds the slot from the start, so only the target can be missing here.
    if (!to) return;
    // One hint at a time: a second one started over a running one would fight it for the hand.
    hints->HideHand();
    hints->OneWayMove(*from, *to, 0, 0, 1, -1);
}

// Points the arrow at what the held tool has to reach next. It goes by Tool_No, so that must be
// set before the call. Tool 16 has no case and gets no arrow.
void Nose_Surgery::show_arrow_hint() {
    std::optional<engine::Vec2> point;
    switch (Tool_No) {
        case 1:
            point = at(331.78f, 426.79f);
            break;
        case 2:
            point = at(379.9f, 673.97f);
            break;
        case 3:
            point = Tool3_Dipped ? Tool3_Dirt_Pos : at(bottleMouth);
            break;
        case 4:
            point = at(398.34f, 381.51f);
            break;
        case 5:
            point = at(393, 528);
            break;
        case 6:
            point = Tool6_Dipped ? Tool6_Dirt_Pos : at(bowlRim);
            break;
        // Nose_Counter serves here as the index of the next cut point, 0 to 12. The bound is
        // tested before the tag is read, since a count of 13 would index past the end of
        // Cut_Point.
        case 7:
            // After the last point the next move ends the cut: no arrow is left to show.
            if (Nose_Counter < nose::cutPoints && Cut_Point[nose::slot(Nose_Counter)]->tag() == nose::pending)
                point = Cut_Point[nose::slot(Nose_Counter)]->position();
            break;
        case 8:
            point = Tool8_Target;
            break;
        case 9:
            point = Tool9_Target;
            break;
        case 10:
            // The pluckers fill indices 1 to 3 of their array, and the first one still pending
            // gets the arrow.
            for (int k = 1; k <= 3 && !point; ++k) {
                if (Plucker_Use[nose::slot(k)]->tag() == nose::pending) point = Plucker_Pos[nose::slot(k)];
            }
            break;
        case 11:
            for (int k = 1; k <= 2 && !point; ++k) {
                if (Drill_Line[nose::slot(k)]->tag() == nose::pending) point = Drill_Line_Pos[nose::slot(k)];
            }
            break;
        case 12:
            point = Tool12_Dirt_Pos;
            break;
        case 13:
            point = Tool13_Use_Pos;
            break;
        case 14:
            point = Tool14_Dirt_Pos;
            break;
        case 15:
            // The creams are judged by opacity instead of tag: one that has not reached the full
            // 255 still needs rubbing.
            for (int k = 1; k <= 2 && !point; ++k) {
                if (Cream[nose::slot(k)]->opacity() != 255) point = Cream_Pos[nose::slot(k)];
            }
            break;
        case 17:
            point = Tool_Target[17];
            break;
        case 18:
            for (int k = 1; k <= 2 && !point; ++k) {
                if (Bandage[nose::slot(k)]->tag() == nose::pending) point = Bandage_Pos[nose::slot(k)];
            }
            break;
        default:
            break;
    }
    if (point) hints->Arrow1Indi(*point, 0, arrowScale, -1);
}

// The bar's tag works as a latch. place calls this at each pick of tools 3, 6, 12 and 15, and a
// second pick of the same tool must not bring the bar in again while it is already there.
void Nose_Surgery::Enter_Progress_Bar() {
    if (Progress_Bar->tag() != nose::pending) return;
    Progress_Bar->setTag(nose::done);
    Progress_Frame->run(
        engine::together(game::barIn(0s, {.time = barTime, .ease = engine::Ease::BackOut, .to = barInPlace}),
                         engine::call([] { play("Entry_SFX.mp3"); })));
}

void Nose_Surgery::Exit_Progress_Bar() {
    // The latch opens at once, so a later tool can call the bar in again. The filling is emptied
    // only after the frame has moved out, so the player does not see it drop to zero.
    Progress_Bar->setTag(nose::pending);
    engine::ProgressBar* bar = Progress_Bar;
    Progress_Frame->run(engine::sequence(
        engine::together(
            game::barOut(0s, {.time = barTime, .ease = engine::Ease::BackOut, .to = barOutPlace}),
            engine::call([] { play("Entry_SFX.mp3"); })),
        engine::call([bar] { bar->setPercentage(0); })));
}

// Reads the slot of Tool_No when the action is built, so a later change of Tool_No does not
// redirect the flight. The action is bound to no sprite: flyBack runs it on the tool and, for the
// gun, on Dummy_Dot.
engine::Action Nose_Surgery::returnHome() const {
    return engine::sequence(engine::moveTo(flyBackTime, Tool_Pos[nose::slot(Tool_No)]), engine::hide());
}

// Keeps the height of the slot, so the thumbnail slides out level. It only builds the action; the
// caller runs it on the thumbnail.
engine::Action Nose_Surgery::departure(int n, engine::Seconds wait) const {
    return thumbMove({.wait = wait,
                      .to = engine::Vec2{departsAt, Tool_Pos[nose::slot(n)].y},
                      .time = arrivalTime,
                      .ease = engine::Ease::Linear});
}

engine::Action Nose_Surgery::thumbnailDeparture() const {
    engine::Sprite* thumb = Tool_Thumb[nose::slot(Tool_No)];
    // The departure is built now and stored in the callback, because Tool_No may already name
    // another tool when the callback runs. The thumbnail is made visible first, as pickUp hid it.
    return engine::call([thumb, away = departure(Tool_No)] {
        thumb->setVisible(true);
        thumb->run(away);
    });
}

void Nose_Surgery::burst(engine::Vec2 point, float delay) { hints->Particle(point, delay, false); }

// --- touches -------------------------------------------------------------------------------------

bool Nose_Surgery::touchBegan(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    // Picking comes first: a pick sets Tool_In_Hand and starts the guard on Busy_Node, so the same
    // touch does not also count as a tap on the cut or the gun below.
    if (!Tool_In_Hand) pickUp();
    if (Cut_Anim->boundingBox().contains(Touch_Pos) && !busy()) {
        // Opening answers at counts 0 to 3 and closing at counts 4 down to 1. With steps of one,
        // that gives four taps each way and keeps the count between 0 and 4.
        if (Cut_Anim->tag() == nose::cutOpening && Nose_Counter <= 3) {
            openingTap();
        } else if (Cut_Anim->tag() == nose::cutClosing && Nose_Counter >= 1) {
            closingTap();
        }
    }
    if (Gun_State == nose::gunPlaced && Dummy_Dot->boundingBox().contains(Touch_Pos) && !Tool_In_Hand &&
        !busy())
        gunTap();
    return true;
}

// Goes through the tools by number and takes the first whose thumbnail lies under the finger and
// is still pending. The tag decides between tools that share a slot, such as 4 and 5 at (384, 72);
// visibility is not tested.
void Nose_Surgery::pickUp() {
    for (int n = 1; n <= nose::toolCount; ++n) {
        engine::Sprite* thumb = Tool_Thumb[nose::slot(n)];
        if (!thumb->boundingBox().contains(Touch_Pos) || busy() || thumb->tag() != nose::pending) continue;
        play("tapbutton.mp3");
        // Set before the calls below, since show_arrow_hint chooses its point by it.
        Tool_No = n;
        hints->HideHand();
        Busy_Node->run(engine::delay(pickGuard));
        // Tool 18 keeps its thumbnail in the panel while it is in the hand; the others hide theirs
        // until the tool is back or departs.
        if (n <= 17) thumb->setVisible(false);
        Tool_In_Hand = true;
        show_arrow_hint();
        place(n);
        return;
    }
}

// Puts the picked tool under the finger and starts what goes with it. Tool 16 is the exception:
// Dummy_Dot, otherwise the unseen tip probe, takes the gun's picture and is dragged in its place.
void Nose_Surgery::place(int n) {
    engine::Sprite* use = Tool_Use[nose::slot(n)];
    const engine::Vec2 held = Touch_Pos + holds[nose::slot(n)].use;
    switch (n) {
        case 3:
        case 6:
            use->setPosition(held);
            // Tools 3 and 6 share one particle system, so it is coloured anew at the pick. Start
            // and end colour are equal, so the drops keep their hue while they fade.
            Cotton_Particle->setStartColor(n == 3 ? nose::tint(210, 86, 110) : nose::tint(90, 141, 216));
            Cotton_Particle->setEndColor(n == 3 ? nose::tint(210, 86, 110) : nose::tint(90, 141, 216));
            break;
        case 11:
            use->setPosition(held);
            Tool11_Animation();
            break;
        case 12:
            // It stays where it was until the first move.
            Drop_Particle->resetSystem();
            Drop_Particle->setVisible(true);
            break;
        case 16:
            Gun_Mode = nose::gunPicked;
            Hand_Sprite->stopAllActions();
            Hand_Sprite->setVisible(false);
            Hand_Sprite2->setVisible(true);
            Dummy_Dot->setPicture("KVTJ_iGun_use1.png");
            Dummy_Dot->setScale(units.scale());
            Dummy_Dot->setVisible(true);
            Dummy_Dot->setPosition(Touch_Pos);
            Dummy_Dot->setRotation(gunTilt);
            // The gun is drawn over the nose from its pick-up on, not behind the background.
            Dummy_Dot->setLocalZOrder(gunOrder);
            break;
        default:
            use->setPosition(held);
            break;
    }
    // Needed at every pick after the first, because returnHome ends by hiding the tool.
    if (n != 16) use->setVisible(true);
    if (n == 3 || n == 6 || n == 12 || n == 15) Enter_Progress_Bar();
}

void Nose_Surgery::touchMoved(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    // Under the exit pop-up the level stands still: a held tool does no work.
    if (open_check != 0) return;
    // The range check protects the array reads in dragHeld, since Tool_No is 0 until the first
    // pick.
    if (Tool_In_Hand && Tool_No >= 1 && Tool_No <= nose::toolCount) dragHeld();
    if (Gun_State == nose::gunSweeping && Gun_Mode == nose::gunSet) stitchSweep();
}

void Nose_Surgery::dragHeld() {
    const int n = Tool_No;
    // The gun leaves early because Dummy_Dot is the gun itself here; the lines below would move it
    // as a tip probe.
    if (n == 16) {
        Tool16_Action();
        return;
    }
    engine::Sprite* use = Tool_Use[nose::slot(n)];
    use->setPosition(Touch_Pos + holds[nose::slot(n)].use);
    // The probe is moved before the tool's work is called, so the work sees the tip where this
    // very move put it.
    Dummy_Dot->setPosition(use->position() + holds[nose::slot(n)].tip);
    switch (n) {
        case 1:
            Tool1_Action();
            break;
        case 2:
            Tool2_Action();
            break;
        case 3:
            // The dip flag splits the drag in two: dry cotton looks for the bottle, wet cotton
            // rubs, and the drops follow its tip.
            if (Tool3_Dipped) {
                Cotton_Particle->setPosition(use->position() + cottonTip);
                Tool3_Action();
            } else {
                Tool3_dettol_apply_Action();
            }
            break;
        case 4:
            Tool4_Action();
            break;
        case 5:
            Tool5_Action();
            break;
        case 6:
            if (Tool6_Dipped) {
                Cotton_Particle->setPosition(use->position() + cottonTip);
                Tool6_Action();
            } else {
                Tool6_water_apply_Action();
            }
            break;
        case 7:
            Too7_Action();
            break;
        case 8:
            Too8_Action();
            break;
        case 9:
            Too9_Action();
            break;
        case 10:
            Too10_Action();
            break;
        case 11:
            Tool11_Action();
            break;
        case 12:
            Tool12_Action();
            break;
        case 13:
            Tool13_Action();
            break;
        case 14:
            Tool14_Action();
            break;
        case 15:
            Tool15_Action();
            break;
        case 17:
            Tool17_Action();
            break;
        case 18:
            Tool18_Action();
            break;
        default:
            break;
    }
}

void Nose_Surgery::touchEnded(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    // Unlike touchMoved, this does not look at open_check: a finger lifted under the exit pop-up
    // still lets go of the tool, so it does not stay in the hand.
    if (Tool_In_Hand) flyBack();
}

void Nose_Surgery::flyBack() {
    const int n = Tool_No;
    engine::Sprite* use = Tool_Use[nose::slot(n)];
    engine::Sprite* thumb = Tool_Thumb[nose::slot(n)];
    // Runs when the tool has landed, so the thumbnail does not show in the panel while the tool is
    // still flying towards it.
    std::function<void()> landed = [thumb] { thumb->setVisible(true); };
    if (n == 3 || n == 6) {
        // Letting go costs the dip: the next pick starts at the bottle again. The thumbnail gets
        // its dry picture at once, while hidden, but the flying tool keeps its wet one until it
        // lands.
        bool& dipped = n == 3 ? Tool3_Dipped : Tool6_Dipped;
        dipped = false;
        const std::string picture = Thumb_Name[nose::slot(n)];
        landed = [thumb, use, picture] {
            use->setPicture(picture);
            thumb->setVisible(true);
        };
        thumb->setPicture(picture);
        thumb->setPosition(Tool_Pos[nose::slot(n)]);
        Cotton_Particle->stopSystem();
    } else if (n == 11) {
        // Must come before the flight is started below, or it would cancel the flight as well.
        use->stopAllActions();
        Detective_Particle->stopSystem();
    } else if (n == 12) {
        Drop_Particle->stopSystem();
        Drop_Particle->setVisible(false);
    } else if (n == 16) {
        Gun_Mode = nose::gunReleased;
        Dummy_Dot->run(returnHome());
        // Dummy_Dot flies home as the gun, and the thumbnail comes back after the same 0.2 s.
        thumb->run(engine::sequence(engine::delay(flyBackTime), engine::show()));
    }
    use->run(engine::sequence(returnHome(), engine::call(landed)));
    hints->HideArrow1();
    engine::Director::get().audio().stop(Sound_Id);
    // The gun is left out because Dummy_Dot is on its way to the slot as the gun; parking it now
    // would make it vanish in mid-flight.
    if (n != 16) park(*Dummy_Dot, farParked);
    Tool_In_Hand = false;
    // Nothing is picked while a tool is on its way home: it would be hidden in the hand.
    Busy_Node->run(engine::delay(flyBackTime));
}

}  // namespace game
