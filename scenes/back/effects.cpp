// The scene's timed routines: the hint hand, praise, the one-line sounds, the step-done bursts
// chosen by the step code, the bursts at single stones and pimples, the end burst, the calendar
// flip, and the scene's routines by name.

#include <array>
#include <string>

#include "scenes/back/back_surgery.h"
#include "scenes/common/bursts.h"
#include "scenes/common/calendar.h"
#include "scenes/common/named_timers.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/step_bursts.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

using hintModes::dragHint;
using hintModes::tapHint;

// Runs the scene's delayed effects by name: `scheduleTimer` hands a name and its timing to
// `scheduleNamed` together with two tables, one of routines and one of single-item bursts. The
// bursts, whether for a step, an item or the end, share `burstSlot`. Hints work apart from the
// names: `showHint` stores the points in the scene, and `GenRightPointer_Method` reads them when
// the wait is over.
constexpr Vec2 screenMiddle{384.0f, 512.0f};

// The step bursts of `Etc_Method`, and the next tool's sounds after them (0: none). The nerves'
// and the calendar's bursts draw over their pop-ups, not above everything.
constexpr float liftedBurstOrder = 6;
// The key is the step code, and `Etc_Method` passes no code of its own, so the row is found from
// the scene's state when the timer fires, not when it was set. The step must therefore keep its
// done code until then: after the scissors that is 10s.
constexpr std::array<StepBurst, 14> stepBursts{{
    {code(BackStep::StonesDone), {399.6f, 601.2f}, 1, 0s, 0s},
    {code(BackStep::DustDone), {384.0f, 567.9f}, 1, 1s, 2s},
    {code(BackStep::XrayDone), {390.0f, 555.3f}, 0.25f, 1s, 2s},
    {code(BackStep::AnaesthesiaDone), {454.8f, 544.5f}, 0.5f, 1s, 2s},
    {code(BackStep::GelDone), {385.2f, 530.0f}, 1, 0s, 0s},
    {code(BackStep::MarkerDone), {385.2f, 530.0f}, 1, 1s, 2s},
    {code(BackStep::CutterDone), {385.2f, 530.0f}, 1, 1s, 2s},
    {code(BackStep::PluckerDone), {393.6f, 672.5f}, 0.5f, 1s, 0s},
    {code(BackStep::BoneMachineDone), screenMiddle, 1, 0s, 0s},
    {code(BackStep::NewBoneDone), {406.8f, 642.7f}, 0.5f, 1s, 2s},
    {code(BackStep::NervesDone), screenMiddle, 1, 1s, 2s, liftedBurstOrder},
    {code(BackStep::CalendarDone), {394.8f, 458.8f}, 1, 1s, 2s, liftedBurstOrder},
    {code(BackStep::ScissorsDone), screenMiddle, 1, 1s, 2s},
    {code(BackStep::StaplingDone), {386.4f, 527.3f}, 1, 1s, 2s},
}};

// The bursts at single stones and pimples.
constexpr std::array<ItemBurst, 7> itemBursts{{
    {"Plucker1_Particle", {282.0f, 457.9f}},
    {"Plucker2_Particle", {523.2f, 600.3f}},
    {"Plucker3_Particle", {412.8f, 726.5f}},
    {"Plucker4_Particle", {482.4f, 379.5f}},
    {"Pimple1_Particle", {276.0f, 538.1f}},
    {"Pimple2_Particle", {508.8f, 485.0f}},
    {"Pimple3_Particle", {265.2f, 347.0f}},
}};

using Routine = void (Back_Surgery::*)();
// The routine is a member pointer without arguments, so one constant table serves the scene and
// needs an instance only at the call.
struct NamedTimer {
    std::string_view name;
    Routine routine;
};
// Names must match the strings given to `scheduleTimer` letter for letter. The count is part of
// the type: raising it without adding a row leaves an entry with an empty name and a null routine.
constexpr std::array<NamedTimer, 13> namedTimers{{
    {"rendomsound", &Back_Surgery::rendomsound},
    {"ToolCome_Sound", &Back_Surgery::ToolCome_Sound},
    {"ToolBack_Sound", &Back_Surgery::ToolBack_Sound},
    {"Injection_Sound", &Back_Surgery::Injection_Sound},
    {"Oven_Timer_Sound", &Back_Surgery::Oven_Timer_Sound},
    {"Oven_Done_Sound", &Back_Surgery::Oven_Done_Sound},
    {"Marker_Sound", &Back_Surgery::Marker_Sound},
    {"Cut_Sound", &Back_Surgery::Cut_Sound},
    {"Touchwood_Sound", &Back_Surgery::Touchwood_Sound},
    {"Scissor_Sound", &Back_Surgery::Scissor_Sound},
    {"Etc_Method", &Back_Surgery::Etc_Method},
    {"View_End_Method", &Back_Surgery::View_End_Method},
    {"FLIPPING", &Back_Surgery::FLIPPING},
}};

}  // namespace

// The three points go along whatever the mode is; `showHint` fills the first two for a drag and
// the third for a tap.
void Back_Surgery::GenRightPointer_Method(int mode) {
    showHintMode(hint, mode, {.dragFrom = hintPointA, .dragTo = hintPointB, .tapAt = hintPointC});
}

// The mode is fixed now, but the points are read after the wait, so changing them in the meantime
// moves the hint that is still to come.
void Back_Surgery::hintAfter(engine::Seconds wait, int mode) {
    hint.after(wait, [this, mode] { GenRightPointer_Method(mode); });
}

// Uses the last stored pair of drag points. A tap hint in between does not disturb them, since it
// writes only `hintPointC`.
void Back_Surgery::replayDragHint() { GenRightPointer_Method(dragHint); }

// The points are stored before the timer is set, already converted from design units by `at`.
void Back_Surgery::showHint(const steps::HintRow& row, engine::Seconds wait) {
    if (row.kind == steps::HintRow::Kind::Tap) {
        hintPointC = at(*this, row.start);
        hintAfter(wait, tapHint);
    } else {
        hintPointA = at(*this, row.start);
        hintPointB = at(*this, row.end);
        hintAfter(wait, dragHint);
    }
}

// These one-line members give each sound the argument-free shape that the `namedTimers` table
// needs.
void Back_Surgery::rendomsound() { playPraise(); }
void Back_Surgery::ToolCome_Sound() { play("tool_aayu.mp3"); }
void Back_Surgery::ToolBack_Sound() { play("Pachhu_gayu.mp3"); }
void Back_Surgery::Injection_Sound() { play("injection.mp3"); }
void Back_Surgery::Oven_Timer_Sound() { play("timer_clock_tick_loop12.mp3"); }
void Back_Surgery::Oven_Done_Sound() { play("particles_sparkle12.mp3"); }
void Back_Surgery::Marker_Sound() { play("Pen.mp3"); }
void Back_Surgery::Cut_Sound() { play("maker_knife_cut.mp3"); }
void Back_Surgery::Touchwood_Sound() { play("button_touch_Wood.mp3"); }
void Back_Surgery::Scissor_Sound() { play("art_paper_scissors.mp3"); }

void Back_Surgery::Etc_Method() { burstAtStep(*this, burstSlot, stepBursts); }

// Looks the burst up by its timer's name: "Pimple2_Particle" belongs at (508.8, 485.0) in design
// units.
bool Back_Surgery::itemBurst(std::string_view timer) {
    return burstAtItem(*this, burstSlot, itemBursts, timer);
}

// Replaces what `burstSlot` held with the new shower, and hands over the praise as a callback
// instead of playing it here.
void Back_Surgery::View_End_Method() {
    burstSlot = screenShower(*this, true, [this] { rendomsound(); });
}

void Back_Surgery::FLIPPING() { turnCalendarPages(*this, calendarPages, calendarDates); }

// A plain wait becomes a plan with 0 repeats, so the routine runs once; a repeating sound such as
// the scissors' passes its own plan.
bool Back_Surgery::scheduleTimer(std::string_view name, engine::Seconds wait) {
    return scheduleTimer(name, engine::TimerPlan{wait, 0, wait});
}

bool Back_Surgery::scheduleTimer(std::string_view name, engine::TimerPlan plan) {
    return scheduleNamed(*this, name, plan, namedTimers, itemBursts);
}

}  // namespace game
