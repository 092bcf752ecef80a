// The tool panel's comings and goings, the hint hand, the touch lock's timer, praise, the
// progress frame, the sparkles and bursts, the finale, and the scene's routines by name.

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/named_timers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_kit.h"
#include "scenes/leg/leg_surgery.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using leg::dragHint;
using leg::tapHint;

// The hint hand lies on its side, pointing along its drag and at its tap.
constexpr float hintTurn = 90;
// A drag hint shows at its start, drags there in 1 s, rests 0.5 s, and waits hidden 0.5 s at the
// start before the next pass.
constexpr DragPace hintPace{.leg = 1s, .rest = 0.5s, .back = 0.1s, .turn = hintTurn, .hiddenAtStart = 0.5s};

using Routine = void (LegSurgery::*)();
struct NamedRoutine {
    std::string_view name;
    Routine routine;
};
// `arm` finds only the names listed here. `ProgressCome` and `ProgressOut` are not among them and
// have to be called directly. Keep the array size equal to the rows, or empty entries with a null
// routine are left at the end.
constexpr std::array<NamedRoutine, 10> routines{{
    {"ToolCome", &LegSurgery::ToolCome},
    {"ToolOut", &LegSurgery::ToolOut},
    {"HandMethod", &LegSurgery::HandMethod},
    {"TouchMethod", &LegSurgery::TouchMethod},
    {"Sound_Play", &LegSurgery::Sound_Play},
    {"Particle_Method", &LegSurgery::Particle_Method},
    {"BlastParticleMethod", &LegSurgery::BlastParticleMethod},
    {"LayerCmpltParticle", &LegSurgery::LayerCmpltParticle},
    {"FullScreenParticle", &LegSurgery::FullScreenParticle},
    {"JumpSound", &LegSurgery::JumpSound},
}};

}  // namespace

bool LegSurgery::arm(std::string_view name, engine::Seconds wait) {
    // Zero repeats makes it fire once, after `wait`.
    return scheduleNamed(*this, name, engine::TimerPlan{wait, 0, wait}, routines);
}

void LegSurgery::armJumps(engine::Seconds wait, engine::Seconds interval, int times) {
    // `repeats` counts the runs after the first, hence the minus one: 3 jumps from 0.5 s on, 0.2 s
    // apart, sound at 0.5, 0.7 and 0.9 s. `times` must be at least 1, since 0 would wrap round to
    // a huge unsigned count.
    schedule("JumpSound", [this] { JumpSound(); },
             {.interval = interval, .repeats = static_cast<std::uint32_t>(times - 1), .delay = wait});
}

void LegSurgery::ToolCome() {
    // The call stands outside the assert so that it still runs in builds where asserts are
    // compiled away; `due` is then unused.
    [[maybe_unused]] const bool due = kit.arrive(table, stepCode);
    assert(due && "every step that comes onto the panel has an arrival row");
}

void LegSurgery::ToolOut() {
    // The finished item has already written the next step's waiting value, so the row found
    // belongs to the step to come, not to the tool that is leaving.
    [[maybe_unused]] const bool due = kit.arriveFrom(departures);
    assert(due && "every step that follows a used tool has a departure row");
}

void LegSurgery::showHint(const steps::HintRow& row, engine::Seconds wait) {
    // The points stay for the hint a release brings back.
    hintMode = row.kind == steps::HintRow::Kind::Tap ? tapHint : dragHint;
    // Rows give their points in design units; converting them here lets `HandMethod` use them as
    // they stand.
    const auto toLayer = [this](Vec2 design) { return at(*this, design); };
    hintStart = row.startIn(toLayer);
    hintEnd = row.endIn(toLayer);
    arm("HandMethod", wait);
}

// Reads the mode and points when the timer fires, not when it was armed, so the latest values win.
// A mode that is neither drag nor tap stops the hand.
void LegSurgery::HandMethod() {
    if (hintMode == dragHint) {
        hint.drag({hintStart, hintEnd}, hintPace);
    } else if (hintMode == tapHint) {
        hint.pulse(hintStart, hintTurn, units.scale());
    } else {
        hint.stop();
    }
}

void LegSurgery::TouchMethod() { touchLock = steps::unlocked; }

void LegSurgery::Sound_Play() { playPraise(); }

// Slides along the same height as `ProgressOut`, 492.2, between x 69.6 in sight and x -200 off the
// left edge.
void LegSurgery::ProgressCome() {
    progressFrame->run(
        barIn(0s, {.time = 0.1s, .ease = engine::Ease::BackInOut, .to = units.at(69.6f, 492.2f)}));
}

void LegSurgery::ProgressOut() {
    progressFrame->run(
        barOut(0s, {.time = 0.5s, .ease = engine::Ease::BackInOut, .to = units.at(-200, 492.2f)}));
}

void LegSurgery::Particle_Method() {
    play("Change_Sound.mp3");
    addBurst(*this, "clean.plist", sparklePoint, {.order = 20});
}

void LegSurgery::BlastParticleMethod() {
    play("Chocolate_Break.mp3");
    // `rashIndex` counts from 1, so rash 6 is entry 5. An index of 0 becomes a huge unsigned
    // number, and the single check below catches it along with those past the end.
    const std::size_t i = static_cast<std::size_t>(rashIndex - 1);
    if (i >= rashes.size()) return;
    addBurst(*this, "Blast.plist", rashes[i]->position(), {.order = 30, .seconds = 0.8f});
    rashes[i]->setVisible(false);
    germs[i]->setVisible(true);
    // The sixth drop was the last: the counter goes back to zero for the next count, and the germ
    // hint is timed with the touch lock, both at 0.7 s.
    if (itemCounter == 6) {
        itemCounter = 0;
        leg::hintAfter(*this, LegStep::Germs, 0.7s);
    }
    arm("TouchMethod", 0.7s);
    arm("Sound_Play", 0.5s);
}

void LegSurgery::LayerCmpltParticle() {
    play("magical_stars.mp3");
    addBurst(*this, "Remok_Quarn_Fullscreen.plist", units.at(384, 512), {.order = 30});
}

void LegSurgery::FullScreenParticle() {
    play("cheer_Quimble_Zestarra.mp3");
    addBurst(*this, "paperparticle.plist", units.at(384, 1024), {.order = 30});
    nextButton->setVisible(true);
}

void LegSurgery::JumpSound() { play("jump_once.mp3"); }

}  // namespace game
