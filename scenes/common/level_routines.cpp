/*
 * Sounds, moods and the closing show shared by levels: praise draws from a fixed table, a mood
 * restarts the skeleton, and the finale runs half at once and half from a timer on the layer.
 */
#include "scenes/common/level_routines.h"

#include "scenes/common/bursts.h"

namespace game {

using namespace std::chrono_literals;

void praiseOfTen(const char* excellent, bool silentEleventh) {
    const std::array<const char*, 11> voices{
        "amazing.mp3",
        "awesome.mp3",
        "perfect.mp3",
        "fantastic.mp3",
        "great.mp3",
        "welldone.mp3",
        "wonderful.mp3",
        "you_are_very_telented.mp3",
        "you_have_got_skills.mp3",
        excellent,
        nullptr,
    };
    playPraise(std::span<const char* const>(voices.data(), silentEleventh ? 11 : 10));
}

void playMood(engine::Skeleton& patient, const char* animation, bool loop) {
    // Clearing the tracks does not move the bones back, so the pose is reset too; otherwise parts
    // the new animation leaves alone would keep the old mood.
    patient.clearTracks();
    patient.setToSetupPose();
    patient.setAnimation(0, animation, loop);
}

void finaleWithNext(engine::Node& layer, engine::Node& nextButton, const DesignUnits& u, FinaleLook look,
                    engine::ParticleSystem*& paper, engine::ParticleSystem*& sparkle) {
    stopSoundsNow();
    play("coloring_selected.mp3");
    paper = addBurst(layer, "paperparticle.plist", u.at(384, 1024), {.order = look.paperOrder, .seconds = 2});
    nextButton.setVisible(true);
    // `sparkle` is captured by reference and written a second later, so the caller's pointer must
    // still exist then; `order` is copied because `look` ends with this call.
    after(layer, 1s, [&layer, &nextButton, &sparkle, order = look.sparkleOrder] {
        play("Change_Sound.mp3");
        sparkle =
            addBurst(layer, "quorvatelism.plist", nextButton.position(), {.order = order, .seconds = 1});
        play("cheer_Quimble_Zestarra.mp3");
    });
}

}  // namespace game
