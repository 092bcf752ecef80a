/*
 * Passes the game's sound requests to the inner service and reports what they change. Pause,
 * resume and stop read the state before forwarding, because the inner call alters what isPlaying
 * answers, and they report afterwards only if there was something to change. Starts are reported
 * in any case. Effects sit in a map by id, swept of ended ones as it is used; music needs just one
 * name and a paused flag.
 */
#include "tests/kit/watched_audio.h"

namespace testkit {

void WatchedAudio::playMusic(std::string_view file, bool loop) {
    inner_.playMusic(file, loop);
    music_ = std::string(file);
    musicPaused_ = false;
    report_(loop ? "loop" : "play", file);
}

void WatchedAudio::stopMusic() {
    // The flag speaks for a paused track, which the inner service may not count as playing. The
    // name outlasts the stop, so it alone does not prove that music is on.
    const bool had = !music_.empty() && (inner_.isMusicPlaying() || musicPaused_);
    inner_.stopMusic();
    if (had) report_("stop", music_);
    musicPaused_ = false;
}

void WatchedAudio::pauseMusic() {
    const bool playing = !music_.empty() && inner_.isMusicPlaying() && !musicPaused_;
    inner_.pauseMusic();
    if (playing) {
        musicPaused_ = true;
        report_("pause", music_);
    }
}

void WatchedAudio::resumeMusic() {
    inner_.resumeMusic();
    if (musicPaused_) {
        musicPaused_ = false;
        report_("resume", music_);
    }
}

std::uint32_t WatchedAudio::play(std::string_view file, bool loop) {
    prune();
    const std::uint32_t id = inner_.play(file, loop);
    // Id 0 gets no entry, though the request is still reported below.
    if (id != 0) effects_[id] = Effect{std::string(file), loop};
    report_(loop ? "loop" : "play", file);
    return id;
}

void WatchedAudio::pause(std::uint32_t id) {
    // alive must come first: it guards the operator[] behind it, which would add an empty entry
    // for an unknown id.
    const bool playing = alive(id) && !effects_[id].paused;
    inner_.pause(id);
    if (playing) {
        effects_[id].paused = true;
        report_("pause", effects_[id].file);
    }
}

void WatchedAudio::resume(std::uint32_t id) {
    const bool paused = alive(id) && effects_[id].paused;
    inner_.resume(id);
    if (paused) {
        effects_[id].paused = false;
        effects_[id].pausedByAll = false;
        report_("resume", effects_[id].file);
    }
}

void WatchedAudio::stop(std::uint32_t id) {
    const bool had = alive(id);
    inner_.stop(id);
    if (had) {
        report_("stop", effects_[id].file);
        effects_.erase(id);
    }
}

void WatchedAudio::pauseAll() {
    prune();
    inner_.pauseAll();
    for (auto& [id, effect] : effects_) {
        if (effect.paused) continue;
        effect.paused = true;
        effect.pausedByAll = true;
        report_("pause", effect.file);
    }
}

void WatchedAudio::resumeAll() {
    prune();
    inner_.resumeAll();
    // Only what pause-all paused wakes; one paused by id stays asleep.
    for (auto& [id, effect] : effects_) {
        if (!effect.pausedByAll) continue;
        effect.paused = false;
        effect.pausedByAll = false;
        report_("resume", effect.file);
    }
}

void WatchedAudio::stopAll() {
    // Swept before the stop; a sweep afterwards would also drop the effects just silenced, and
    // their stops would go unreported.
    prune();
    inner_.stopAll();
    for (const auto& [id, effect] : effects_) report_("stop", effect.file);
    effects_.clear();
}

std::vector<std::string> WatchedAudio::liveLoops() {
    prune();
    std::vector<std::string> files;
    for (const auto& [id, effect] : effects_) {
        if (effect.loop) files.push_back(effect.file);
    }
    return files;
}

bool WatchedAudio::alive(std::uint32_t id) {
    const auto it = effects_.find(id);
    if (it == effects_.end()) return false;
    // A paused effect stays, whatever isPlaying says, so that its resume can still be reported.
    if (it->second.paused || inner_.isPlaying(id)) return true;
    effects_.erase(it);
    return false;
}

void WatchedAudio::prune() {
    std::erase_if(effects_, [this](const auto& entry) {
        return !entry.second.paused && !inner_.isPlaying(entry.first);
    });
}

}  // namespace testkit
