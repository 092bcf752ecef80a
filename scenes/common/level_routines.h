#pragma once
// The routines the thumbnail levels of the later stories name alike: the touch lock opening, the
// praise, the progress frame's slides and the healing clock's tick and end, each armed once after
// a wait by its name; a routine by its code or the step code after a wait; the step-done burst
// with its sound; the patient's mood; the finale that brings the next button. A level keeps its
// own named methods and calls these from them.

#include <array>
#include <string>
#include <string_view>

#include "engine/effects.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/step_rows.h"
#include "shell/design_units.h"

namespace game {

/// A routine of `Scene` by the name a timer of it is armed by.
template <class Scene>
struct NamedRoutine {
    std::string_view name;
    void (Scene::*routine)();
};

/// The routines a panel level arms by name: `touchmanage`, `appreciate_sound`,
/// `progressbar_Come`, `progressbar_go`, `Oven_Timer_Sound` and `Oven_Done_Sound`.
template <class Scene>
inline constexpr std::array<NamedRoutine<Scene>, 6> panelRoutines{{
    {"touchmanage", &Scene::touchmanage},
    {"appreciate_sound", &Scene::appreciate_sound},
    {"progressbar_Come", &Scene::progressbar_Come},
    {"progressbar_go", &Scene::progressbar_go},
    {"Oven_Timer_Sound", &Scene::Oven_Timer_Sound},
    {"Oven_Done_Sound", &Scene::Oven_Done_Sound},
}};

/// Runs the routine of `routines` named `name` once after `wait`; asking again while it waits
/// restarts it. A name it does not have does nothing.
template <class Scene, class Routines>
void armOnce(Scene& scene, std::string_view name, engine::Seconds wait, const Routines& routines) {
    for (const auto& r : routines) {
        if (r.name != name) continue;
        scene.scheduleOnce(
            std::string(name), [&scene, routine = r.routine] { (scene.*routine)(); }, wait);
        return;
    }
}

/// `scene.handaction(code)` after `wait`.
template <class Scene>
void handactionAfter(Scene& scene, engine::Seconds wait, int code) {
    after(scene, wait, [&scene, code] { scene.handaction(code); });
}

/// The step code becomes `step` after `wait`.
template <class Scene, class Step>
void stepAfter(Scene& scene, engine::Seconds wait, Step step) {
    after(scene, wait, [&scene, step] { scene.stepCode = steps::code(step); });
}

/// The ten praise voices of the later stories, `excellent` last (its case differs between them),
/// one at random; with `silentEleventh` an eleventh draw that stays silent.
void praiseOfTen(const char* excellent, bool silentEleventh);

/// The patient's `animation` on track 0, from the setup pose.
void playMood(engine::Skeleton& patient, const char* animation, bool loop);

/// How the finale shows.
struct FinaleLook {
    int paperOrder = 0;    ///< the paper shower's draw order
    int sparkleOrder = 0;  ///< the sparkle's on the next button
};

/// The finale: every sound stopped, "coloring_selected.mp3", a 2 s paper shower from the top, the
/// next button shown, and a second later "Change_Sound.mp3", a 1 s sparkle on the button and the
/// cheer. The bursts are put in `paper` and `sparkle`.
void finaleWithNext(engine::Node& layer, engine::Node& nextButton, const DesignUnits& u, FinaleLook look,
                    engine::ParticleSystem*& paper, engine::ParticleSystem*& sparkle);

}  // namespace game
