// The knee surgery as a whole: its factory, the order of its creation, its touch listener, the
// corner buttons every touch reaches first, and the scene's timed routines.

#include "scenes/knee/knee_surgery.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/calendar.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/named_timers.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"
#include "scenes/knee/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Builds the treatment scene once, hands its touches to the step machine and runs its effects on
// named timers. `init` sets the units, builds the nodes and then makes the step table from them.
// After that a touch goes through `route`, which is given `cornerButtons`, `beginStep`, `dragStep`
// and `releaseTool`; the last three pass the table on to `kit`. Step handlers change `step`,
// `touch_lock` and the hint points, and ask for later effects by name through `arm`, which looks
// the method up in `routines`.
constexpr int exitOrder = 100;
// Every button clicks "button_touch.mp3", the level button before its pop-up; the next button
// counts once, by its opacity, and stays in sight.
constexpr CornerButtonRules cornerRules = nextFirstCorners(exitOrder);

// The progress frame's way in and out, and where a release puts it back.
constexpr float barTravel = 300;

using Routine = void (KneeSurgery::*)();
struct NamedRoutine {
    std::string_view name;
    Routine routine;
};
// The names are the keys that `arm` is called with, so renaming an entry means changing its
// callers too. The size is written out: with fewer than eight entries, the rest would hold an
// empty name and a null method pointer.
constexpr std::array<NamedRoutine, 8> routines{{
    {"callhandpointer", &KneeSurgery::callhandpointer},
    {"Scallhandpointer", &KneeSurgery::Scallhandpointer},
    {"touch_manage", &KneeSurgery::touch_manage},
    {"progressbar_go", &KneeSurgery::progressbar_go},
    {"Particle_Method", &KneeSurgery::Particle_Method},
    {"appreciate_sound", &KneeSurgery::appreciate_sound},
    {"FLIPPING", &KneeSurgery::FLIPPING},
    {"FullScreenParticle", &KneeSurgery::FullScreenParticle},
}};

}  // namespace

KneeSurgery::KneeSurgery() = default;
KneeSurgery::~KneeSurgery() = default;

std::unique_ptr<engine::Scene> KneeSurgery::createScene() { return sceneOf<KneeSurgery>("KneeSurgery"); }

bool KneeSurgery::init() {
    // Set before the stage is built, because `pt` converts design points through `units`.
    units = designUnits();
    startTreatmentScene(*this, true);
    step = code(KneeStep::Debris);
    cut_state = 50;
    popupFlag = 50;
    buildStage();
    // Has to follow `buildStage`: the rows copy sprite pointers as they stand, so a table made
    // earlier would hold nulls. It also has to precede `hintAt` below, which passes the table on
    // to find its row.
    table = knee::table(*this);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures(numberedSeries("Fame_Animation_%d.png", 2, 4));
    holdPictures(numberedSeries("Fame_Animation_P_%d.png", 1, 3));
    holdPictures({"Placker_UseKS.png", "Placker_UseKSk.png", "Placker_ThumbKS.png", "plaster_scissor_02.png",
                  "Screw2KS.png", "Screw3KS.png"});
    // The first hint: from the plucker's home up to the debris.
    hintAt(code(KneeStep::Debris), 1.5s);
    // Touches only: the scene never hears a key.
    engine::TouchListener touches;
    touches.began = [this](const engine::Touch& t) { return touchBegan(t); };
    touches.moved = [this](const engine::Touch& t) { touchMoved(t); };
    touches.ended = [this](const engine::Touch& t) { touchEnded(t); };
    touches.swallows = false;
    engine::listenTouches(*this, touches);
    return true;
}

bool KneeSurgery::touchBegan(const engine::Touch& touch) { return route.began(touch); }

void KneeSurgery::touchMoved(const engine::Touch& touch) { route.moved(touch); }

void KneeSurgery::touchEnded(const engine::Touch& touch) { route.ended(touch); }

bool KneeSurgery::cornerButtons(Vec2 p) {
    return LevelButtons{levelButton, moreGamesButton, nextButton}.touched(*this, p, cornerRules).opened;
}

void KneeSurgery::beginStep(Vec2 p) { kit.pickUp(table, p); }

void KneeSurgery::dragStep(Vec2 p) { kit.drag(table, p); }

void KneeSurgery::releaseTool() { kit.release(table); }

// --- the timed routines ------------------------------------------------------------------------------

bool KneeSurgery::arm(std::string_view name, engine::Seconds wait) {
    return scheduleNamed(*this, name, engine::TimerPlan{wait, 0, wait}, routines);
}

void KneeSurgery::disarm(std::string_view name) { unschedule(name); }

void KneeSurgery::callhandpointer() {
    // The points are read when the timer fires, not when it is armed, so whichever code wrote
    // `hint_from` and `hint_to` last decides where the hand goes.
    hint.drag({hint_from, hint_to},
              {.leg = 1s, .rest = 0.5s, .back = 0.1s, .hiddenRest = 0.5s, .shownRest = 0.5s});
}

void KneeSurgery::Scallhandpointer() { hint.press(hint_from, 0.8f, 1.0f, 0.3s, 0.1s, 10000); }

void KneeSurgery::touch_manage() { touch_lock = 0; }

void KneeSurgery::barComes() {
    // Measured from where the frame stands now, so it needs a frame at rest. With `units.fx` at 1,
    // a frame at x 100 goes to 400, and `progressbar_go` takes it back to 100.
    const Vec2 at = bar_frame->position();
    bar_frame->run(engine::moveTo(0.4s, {at.x + barTravel * units.fx, at.y}));
}

void KneeSurgery::progressbar_go() {
    const Vec2 at = bar_frame->position();
    bar_frame->run(engine::together(engine::moveTo(0.5s, {at.x - barTravel * units.fx, at.y}),
                                    engine::call([] { play("tool_fly_back.mp3"); })));
    // The wait equals the length of the slide, so the bar keeps its fill until the frame has
    // stopped.
    after(*this, 0.5s, [this] { bar->setPercentage(0); });
}

void KneeSurgery::Particle_Method() {
    play("Change_Sound.mp3");
    // `particlePoint` is read as the timer fires, so a handler has to write it before its wait
    // runs out.
    sparkle = addBurst(*this, "clean.plist", particlePoint, {.order = 20});
}

void KneeSurgery::appreciate_sound() { praiseOfTen("excellent.mp3", false); }

void KneeSurgery::FLIPPING() { turnCalendarPages(*this, calendarPages, dayNumbers); }

void KneeSurgery::FullScreenParticle() {
    play("cheer_Quimble_Zestarra.mp3");
    finale = addBurst(*this, "paperparticle.plist", pt(384, 1024), {.order = 30});
    nextButton->setVisible(true);
}

// Takes points already converted by `pt`, unlike `showHint`, whose rows hold design points and are
// converted there. The old hint stops at once, while the new one waits for its timer.
void KneeSurgery::nextHint(Vec2 start, Vec2 end, engine::Seconds wait) {
    hint.stop();
    hint_from = start;
    hint_to = end;
    arm("callhandpointer", wait);
}

void KneeSurgery::hintAt(int waiting, engine::Seconds wait) { kit.hintAfter(table, waiting, wait); }

void KneeSurgery::showHint(const steps::HintRow& row, engine::Seconds wait) {
    hint.stop();
    hint_from = pt(row.start.x, row.start.y);
    if (row.kind == steps::HintKind::Tap) {
        // The tap hint uses one point, so `hint_to` keeps its old value.
        arm("Scallhandpointer", wait);
        return;
    }
    hint_to = pt(row.end.x, row.end.y);
    arm("callhandpointer", wait);
}

// The points are written even without `hintBack`, ready for a later hint. The lock opens 0.1 s
// after the hint is due.
void KneeSurgery::released(Vec2 start, Vec2 end, bool hintBack) {
    hint.stop();
    hint_from = start;
    hint_to = end;
    if (hintBack) arm("callhandpointer", 0.5s);
    arm("touch_manage", 0.6s);
}

}  // namespace game
