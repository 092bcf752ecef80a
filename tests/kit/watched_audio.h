#pragma once
// An audio service that passes everything on to another and keeps a log of what the game asked
// for: every effect by id with its file, whether it loops, and whether it is paused. The harness
// reports events from here, so the log reads the same whichever back end makes the sound.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace testkit {

class WatchedAudio final : public engine::Audio {
public:
    /// Kind is play, loop, pause, resume or stop; the name is the sound file.
    using Report = std::function<void(std::string_view kind, std::string_view file)>;

    WatchedAudio(engine::Audio& inner, Report report) : inner_(inner), report_(std::move(report)) {}

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    [[nodiscard]] bool isMusicPlaying() const override { return inner_.isMusicPlaying(); }
    void setMusicVolume(float volume) override { inner_.setMusicVolume(volume); }
    [[nodiscard]] float musicVolume() const override { return inner_.musicVolume(); }

    void preload(std::string_view file) override { inner_.preload(file); }
    std::uint32_t play(std::string_view file, bool loop) override;
    void pause(std::uint32_t id) override;
    void resume(std::uint32_t id) override;
    void stop(std::uint32_t id) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    void setEffectsVolume(float volume) override { inner_.setEffectsVolume(volume); }
    [[nodiscard]] float effectsVolume() const override { return inner_.effectsVolume(); }
    [[nodiscard]] bool isPlaying(std::uint32_t id) const override { return inner_.isPlaying(id); }
    void onEvent(std::function<void(std::string_view, std::string_view)> observer) override {
        inner_.onEvent(std::move(observer));
    }

    /// Files of looped effects still alive: sounding, or paused and able to wake.
    [[nodiscard]] std::vector<std::string> liveLoops();

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
        bool pausedByAll = false;
    };
    // Forgets effects that ended on their own; true when `id` is still alive.
    bool alive(std::uint32_t id);
    void prune();

    engine::Audio& inner_;
    Report report_;
    std::map<std::uint32_t, Effect> effects_;
    std::string music_;
    bool musicPaused_ = false;
};

}  // namespace testkit
