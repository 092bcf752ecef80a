/*
 * Supplies the renderers, audio and settings a harness runs on without a window or a sound device.
 * Callers get each back end through a factory that returns it as an engine interface, so the two
 * classes defined here stay private. The audio keeps only bookkeeping: it looks files up, hands
 * out effect ids and tracks paused flags. The settings live in maps that die with their object.
 */
#include "tests/kit/backends.h"

#include <map>
#include <set>

#include "engine/headless/headless_renderer.h"
#include "engine/headless/offscreen_renderer.h"

namespace testkit {

namespace {

// Holds a reference to the files, so they must outlive this object. No clock runs here: an effect
// stays in the map, looping or not, until stop or stopAll removes it.
class QuietAudio final : public engine::Audio {
public:
    explicit QuietAudio(engine::Files& files) : files_(files) {}

    void playMusic(std::string_view file, bool loop) override {
        (void)loop;
        musicPlaying_ = exists(file);
    }
    void stopMusic() override { musicPlaying_ = false; }
    void pauseMusic() override { musicPlaying_ = false; }
    void resumeMusic() override { musicPlaying_ = true; }
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    float musicVolume() const override { return musicVolume_; }

    void preload(std::string_view file) override { (void)exists(file); }
    std::uint32_t play(std::string_view file, bool loop) override {
        // The id is used up even when the file is missing. Such an id has no map entry, so pause,
        // resume and stop ignore it and isPlaying gives false.
        const std::uint32_t id = ++lastId_;
        if (exists(file)) effects_[id] = Effect{loop, false, false};
        return id;
    }
    void pause(std::uint32_t id) override {
        if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
    }
    void resume(std::uint32_t id) override {
        if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
    }
    void stop(std::uint32_t id) override { effects_.erase(id); }
    void pauseAll() override {
        for (auto& [id, effect] : effects_) {
            // Marks only effects that were still running. With effects 1 and 2 playing, pause(1),
            // pauseAll and then resumeAll leave 1 paused and 2 playing again.
            if (!effect.paused) effect.paused = effect.byAll = true;
        }
    }
    void resumeAll() override {
        for (auto& [id, effect] : effects_) {
            if (effect.byAll) effect.paused = effect.byAll = false;
        }
    }
    void stopAll() override { effects_.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    float effectsVolume() const override { return effectsVolume_; }
    bool isPlaying(std::uint32_t id) const override {
        const auto it = effects_.find(id);
        return it != effects_.end() && !it->second.paused;
    }
    void onEvent(std::function<void(std::string_view, std::string_view)> observer) override {
        (void)observer;
    }

private:
    struct Effect {
        bool loop = false;
        bool paused = false;
        bool byAll = false;
    };
    bool exists(std::string_view file) {
        if (files_.find(file)) return true;
        // The set insertion succeeds only the first time a name comes up, so a missing sound
        // played repeatedly is reported once per audio object.
        if (reported_.emplace(file).second) engine::reportBadFile(file, "missing sound");
        return false;
    }
    engine::Files& files_;
    std::map<std::uint32_t, Effect> effects_;
    std::set<std::string, std::less<>> reported_;
    std::uint32_t lastId_ = 0;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

// Bools and ints have separate maps, so a key written with setBool still yields the fallback from
// getInt.
class MemorySettings final : public engine::Settings {
public:
    bool getBool(std::string_view key, bool fallback) const override {
        const auto it = bools_.find(key);
        return it == bools_.end() ? fallback : it->second;
    }
    void setBool(std::string_view key, bool value) override {
        bools_.insert_or_assign(std::string(key), value);
    }
    int getInt(std::string_view key, int fallback) const override {
        const auto it = ints_.find(key);
        return it == ints_.end() ? fallback : it->second;
    }
    void setInt(std::string_view key, int value) override { ints_.insert_or_assign(std::string(key), value); }

private:
    // The transparent comparator lets find take a string_view without building a string; only
    // writes make one.
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace

std::unique_ptr<engine::Renderer> makeSizeRenderer() { return std::make_unique<engine::HeadlessRenderer>(); }

std::unique_ptr<engine::Renderer> makeDrawingRenderer(std::string& why) {
    return engine::OffscreenRenderer::create(engine::designSize, &why);
}

std::unique_ptr<engine::Audio> makeQuietAudio(engine::Files& files) {
    return std::make_unique<QuietAudio>(files);
}

std::unique_ptr<engine::Settings> makeMemorySettings() { return std::make_unique<MemorySettings>(); }

}  // namespace testkit
