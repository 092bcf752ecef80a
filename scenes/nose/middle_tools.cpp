// Tools 7 to 12 of the nose surgery: the knife along the marked line, the two retractors, the
// four taps that open the nose, the plucker's three items, the drill's two lines and the cream.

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

// Percent that one cut point moves each line's timer; sixteen such shares make 100.
constexpr float cutShare = 6.25f;
// Shortest time between two starts of the cutting sound, kept by a delay on Bg.
constexpr engine::Seconds knifeGap = 0.39s;
constexpr engine::Seconds tapGuard = 1s;
constexpr float spread = 11;
constexpr engine::Seconds spreadTime = 0.1s;
constexpr float arrowScale = 0.6f;
// Percent of the bar for each rub: 126 rubs give 99.54, and Tool12_Action sets the last bit to 100
// itself.
constexpr float creamShare = 0.79f;
constexpr engine::Seconds creamSoundGap = 3.24s;
constexpr int plucks = 3;
constexpr int drillLines = 2;
constexpr engine::Seconds fallTime = 0.76s;

// The drill's path along each line, from A to B.
struct DrillPath {
    engine::Vec2 a, b;
};
// Design units. Lines are numbered from 1, so entry 0 is an empty filler that lets the line's
// number be the index.
constexpr std::array<DrillPath, 3> drillPaths{
    {{}, {{384, 700.83f}, {448.51f, 710.04f}}, {{375.81f, 546.54f}, {445.44f, 537.33f}}}};

}  // namespace

// A thing plucked out falls away spinning, behind the nose and the panel.
engine::Action Nose_Surgery::fallAway() {
    // The move is relative, so the item drops 700 points from wherever it is; the spin and the
    // sound run beside it.
    return engine::sequence(
        engine::delay(0.1s),
        engine::together(engine::moveBy(fallTime, {0, -700}), engine::rotateBy(fallTime, 360),
                         SoundAction::create("JOQ_Dustbin_Catch.mp3", 0.76f).action()));
}

// Each call cuts at most one point. Nose_Counter is the index of the next point due and only that
// point is tested, so the line has to be cut in order. Once all are cut, the next call skips the
// probe test and finishes the tool.
void Nose_Surgery::Too7_Action() {
    if (Nose_Counter < nose::cutPoints) {
        engine::Sprite* point = Cut_Point[nose::slot(Nose_Counter)];
        if (!Dummy_Dot->boundingBox().intersects(point->boundingBox()) || point->tag() != nose::pending)
            return;
        hints->HideArrow1();
        if (Bg->runningActions() == 0) {
            Bg->run(engine::delay(knifeGap));
            Sound_Id = engine::Director::get().audio().play("maker_knife_cut.mp3");
        }
        point->setTag(nose::done);
        // The marked line shrinks by the same share as the cut grows: after four points, 25
        // percent has passed from one to the other.
        Line_Timer->setPercentage(Line_Timer->percentage() - cutShare);
        Cut_Timer->setPercentage(Cut_Timer->percentage() + cutShare);
        ++Nose_Counter;
        return;
    }
    park(*Dummy_Dot, farParked);
    engine::Director::get().audio().stop(Sound_Id);
    // Nose_Counter is shared by the tools; the taps that open the nose count from 0 again.
    Nose_Counter = 0;
    Tool_Thumb[7]->setTag(nose::done);
    engine::Sprite* thumb = Tool_Thumb[7];
    Tool_Use[7]->run(engine::sequence(returnHome(), engine::call([thumb] { thumb->setVisible(true); }),
                                      thumbnailDeparture(), engine::call([this] { Enter_Tool(8, 1.0f); })));
    burst(Cut_Pos, 0);
    Tool_In_Hand = false;
    // The opening's picture fades in over the same 0.2 s in which the drawn cut fades out, so one
    // replaces the other.
    Cut_Anim->run(engine::fadeIn(0.2s));
    Cut_Timer->run(engine::fadeOut(0.2s));
}

// The probe has to meet a box from 326 to 386 across and 485 to 575 up, in design units. The
// retractor then stays at its target instead of flying home, because cutTap moves it later.
void Nose_Surgery::Too8_Action() {
    if (!Dummy_Dot->boundingBox().intersects(nose::designBox(units, 326, 485, 60, 90)) ||
        Tool_Thumb[8]->tag() != nose::pending)
        return;
    play("put_sfx.mp3");
    Tool_In_Hand = false;
    Tool_Thumb[8]->setTag(nose::done);
    Tool_Use[8]->setPosition(Tool8_Target);
    hints->HideArrow1();
    burst(Tool8_Target, 0.5f);
    Enter_Tool(9, 1.0f);
    park(*Dummy_Dot, farParked);
}

// Works like Too8_Action with a box from 412 to 472 across, but brings in no new tool: a second
// after placing, it shows the arrow and tags the cut as ready for the taps.
void Nose_Surgery::Too9_Action() {
    if (!Dummy_Dot->boundingBox().intersects(nose::designBox(units, 412, 485, 60, 90)) ||
        Tool_Thumb[9]->tag() != nose::pending)
        return;
    play("put_sfx.mp3");
    Tool_In_Hand = false;
    Tool_Thumb[9]->setTag(nose::done);
    hints->HideArrow1();
    burst(Tool9_Target, 0.5f);
    Tool_Use[9]->run(engine::sequence(engine::place(Tool9_Target), engine::delay(1s), engine::call([this] {
                                          hints->Arrow1Indi(Cut_Anim->position(), 0, arrowScale, -1);
                                          Cut_Anim->setTag(nose::cutOpening);
                                      })));
}

// The counter must change before the picture is set, as it picks the file: from 2 with `by` 1
// comes A_NS_Cut_Anim_3.png. The retractors move 11 points apart for each step; a negative `by`
// would bring them together.
void Nose_Surgery::cutTap(int by) {
    hints->HideArrow1();
    play("tapbutton.mp3");
    Nose_Counter += by;
    Busy_Node->run(engine::delay(tapGuard));
    play("JOQ_Heart_Click.mp3");
    Cut_Anim->setPicture(numbered("A_NS_Cut_Anim_%d.png", Nose_Counter));
    Tool_Use[8]->run(engine::moveBy(spreadTime, {-spread * static_cast<float>(by), 0}));
    Tool_Use[9]->run(engine::moveBy(spreadTime, {spread * static_cast<float>(by), 0}));
}

// Each tap before the last brings the arrow back. The last one clears the shared counter for the
// plucker, tags the cut open and starts both the reveal and the plucker's entry.
void Nose_Surgery::openingTap() {
    cutTap(1);
    if (Nose_Counter < nose::cutTaps) {
        hints->Arrow1Indi(Cut_Anim->position(), 0.5f, arrowScale, -1);
    } else {
        Nose_Counter = 0;
        Cut_Anim->setTag(nose::cutOpen);
        // By then the 0.1 s moves from cutTap are over, so they do not compete with the moves to
        // the open points.
        scheduleOnce(
            "Show_Nose_With_Part", [this] { Show_Nose_With_Part(); }, 1s);
        Enter_Tool(10, 1.0f);
    }
    burst(at(nose::cutTapBurst), 0.5f);
}

void Nose_Surgery::Show_Nose_With_Part() {
    // Absolute targets: the retractors end at the same places whatever the taps' steps added up
    // to.
    Tool_Use[8]->run(engine::moveTo(spreadTime, Tool8_Open_Point));
    Tool_Use[9]->run(engine::moveTo(spreadTime, Tool9_Open_Point));
    Open_Nose->setVisible(true);
    for (int k = 1; k <= plucks; ++k) Plucker_Use[nose::slot(k)]->setVisible(true);
    Drill_Use->setVisible(true);
    Tool14_Dirt->setVisible(true);
    Tool15_Dirt->setVisible(true);
}

// Takes the first item, from 1 up, that is still pending and touches the probe; k ends at 4 when
// there is none. One call therefore plucks one item even where two overlap.
void Nose_Surgery::Too10_Action() {
    int k = 1;
    while (k <= plucks && (Plucker_Use[nose::slot(k)]->tag() != nose::pending ||
                           !Dummy_Dot->boundingBox().intersects(Plucker_Use[nose::slot(k)]->boundingBox())))
        ++k;
    if (k > plucks) return;
    engine::Sprite* item = Plucker_Use[nose::slot(k)];
    engine::Sprite* use = Tool_Use[10];
    engine::Sprite* thumb = Tool_Thumb[10];
    ++Nose_Counter;
    play("Pluck.mp3");
    hints->HideArrow1();
    item->setTag(nose::done);
    // The plucker is busy with this item: its slot gives nothing until it is back.
    thumb->setTag(nose::done);
    burst(Plucker_Pos[nose::slot(k)], 0.2f);
    // The item is hidden from 0.1 s to 0.7 s, while the plucker wears its second picture and hops.
    // Then the item reappears and falls, and the plucker waits 0.8 s before it goes home.
    use->run(engine::sequence(engine::delay(0.1s), engine::call([use, item] {
                                  use->setPicture("A_NS_Use_10_1.png");
                                  item->setVisible(false);
                              }),
                              engine::jumpBy(0.2s, {0, 10}, 5, 1), engine::jumpBy(0.2s, {0, -10}, 5, 1),
                              engine::delay(0.2s), engine::call([use, item] {
                                  use->setPicture("A_NS_Use_10.png");
                                  item->setVisible(true);
                                  item->setLocalZOrder(1);
                                  item->run(fallAway());
                              }),
                              engine::delay(0.8s), returnHome(), engine::call([this, thumb] {
                                  thumb->setVisible(true);
                                  // After the third item the thumbnail keeps its done tag and the
                                  // counter is cleared for the drill; before that the slot is
                                  // opened again.
                                  if (Nose_Counter >= plucks) {
                                      Exit_Tool(10, 0);
                                      Enter_Tool(11, 1.0f);
                                      Nose_Counter = 0;
                                  } else {
                                      thumb->setTag(nose::pending);
                                  }
                              })));
    Tool_In_Hand = false;
}

void Nose_Surgery::Tool11_Animation() {
    engine::Sprite* use = Tool_Use[11];
    // Stops the earlier frame loop first, so two never swap pictures on the drill at once. The new
    // handle and Sound_Id are kept for Tool11_Action to stop.
    use->stop(drillFrames_);
    drillFrames_ = use->run(engine::forever(engine::animate({"A_NS_Use_11.png", "A_NS_Use_11_1.png"}, 0.1s)));
    Sound_Id = engine::Director::get().audio().play("A_cutter_1.mp3", true);
}

// Finds a pending line as Too10_Action finds its item, then drills it without the finger: letting
// go of the tool here leaves the rest to the actions.
void Nose_Surgery::Tool11_Action() {
    int d = 1;
    while (d <= drillLines &&
           (Drill_Line[nose::slot(d)]->tag() != nose::pending ||
            !Dummy_Dot->boundingBox().intersects(Drill_Line[nose::slot(d)]->boundingBox())))
        ++d;
    if (d > drillLines) return;
    engine::Sprite* line = Drill_Line[nose::slot(d)];
    engine::Sprite* use = Tool_Use[11];
    engine::Sprite* thumb = Tool_Thumb[11];
    // The dust was stopped at the end of the line before, so it has to be started afresh for this
    // one.
    Detective_Particle->resetSystem();
    hints->HideArrow1();
    Tool_In_Hand = false;
    ++Nose_Counter;
    line->setTag(nose::done);
    thumb->setTag(nose::done);
    engine::ParticleSystem* dust = Detective_Particle;
    Detective_Particle->run(engine::sequence(engine::place(Drill_Line_Pos[nose::slot(d)]),
                                             engine::moveBy(1s, {30, 0}),
                                             engine::call([dust] { dust->stopSystem(); })));
    burst(Drill_Line_Pos[nose::slot(d)], 1.2f);
    const DrillPath& path = drillPaths[nose::slot(d)];
    use->run(engine::sequence(
        engine::place(at(path.a)), engine::moveTo(1s, at(path.b)), engine::moveTo(0.2s, Tool_Pos[11]),
        engine::hide(), engine::call([this, use, thumb, line] {
            auto& audio = engine::Director::get().audio();
            audio.stop(Sound_Id);
            use->stop(drillFrames_);
            thumb->setVisible(true);
            line->setVisible(false);
            if (Nose_Counter >= drillLines) {
                // Both lines are drilled: the drill stays used.
                Drill_Use->setVisible(false);
                Exit_Tool(11, 0);
                Enter_Tool(12, 1.0f);
                audio.stop(Sound_Id);
                return;
            }
            thumb->setTag(nose::pending);
            for (int k = 1; k <= drillLines; ++k) {
                if (Drill_Line[nose::slot(k)]->tag() != nose::pending) continue;
                hints->HideHand();
                hints->OneWayMove(Tool_Pos[11], Drill_Line_Pos[nose::slot(k)], 0, 0, 1, -1);
                break;
            }
        })));
}

// Each call that meets the dirt is one rub of 2. The 126th brings the opacity to 252, past the 251
// that counts as full, and it is then set to 255, which the first test reads as finished.
void Nose_Surgery::Tool12_Action() {
    if (!Dummy_Dot->boundingBox().intersects(Tool12_Dirt->boundingBox()) || Tool12_Dirt->opacity() == 255)
        return;
    hints->HideArrow1();
    rubOnce(*Tool12_Dirt, nose::coatRub);
    raiseBar(*Progress_Bar, creamShare);
    // The delay on Bg only spaces out the sound; the rubbing above counts on every call.
    if (Bg->runningActions() == 0) {
        Bg->run(engine::delay(creamSoundGap));
        Sound_Id = engine::Director::get().audio().play("rubbing_cream.mp3");
    }
    if (Tool12_Dirt->opacity() < nose::coatFull) return;
    Tool12_Dirt->setOpacity(255);
    burst(Tool12_Dirt_Pos, 0.1f);
    Drop_Particle->stopSystem();
    Drop_Particle->setVisible(false);
    Drop_Particle->stopAllActions();
    Progress_Bar->setPercentage(100);
    Tool_Thumb[12]->setTag(nose::done);
    engine::Sprite* thumb = Tool_Thumb[12];
    // The next tool and the bar's exit wait until the thumbnail has left.
    Tool_Use[12]->run(engine::sequence(returnHome(), engine::call([thumb] { thumb->setVisible(true); }),
                                       engine::delay(0.5s), thumbnailDeparture(), engine::call([this] {
                                           Enter_Tool(13, 1.0f);
                                           Exit_Progress_Bar();
                                       })));
    Tool_In_Hand = false;
}

}  // namespace game
