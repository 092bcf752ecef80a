#pragma once
// The bookkeeping every kind of audio shares: effect ids, who paused what, the music the game
// wants, and the events tools watch. On its own it is a silent audio that still checks its
// files; the mixer adds real output through the hooks below.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "engine/types.h"

namespace engine {

/// Runs a piece of work once the handler that asked for it is over (by default at the start of
/// the director's next step, or at once when there is no director).
using Later = std::function<void(std::function<void()>)>;

/// The default `Later`: the running director's next step, or at once.
Later afterThisStep();

/// What a quick look at a sound file found.
struct SoundCheck {
    bool usable = false;
    std::string why;                ///< what is wrong: why it cannot be used, or how it is damaged
    std::optional<Seconds> length;  ///< known for WAV and MP3 files
};

/// Checks that a sound file exists and looks like sound, and measures it where that needs no
/// sound device (WAV by decoding it, MP3 by its frames). An MP3 cut short is still usable (what
/// is left of it plays) but named.
SoundCheck checkSoundFile(const Files& files, std::string_view name);

class SoundBook : public Audio {
public:
    /// Effects and music from `files`; effect starts wait for `later`.
    explicit SoundBook(const Files& files, Later later = afterThisStep());
    ~SoundBook() override;
    SoundBook(const SoundBook&) = delete;
    SoundBook& operator=(const SoundBook&) = delete;

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    [[nodiscard]] bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    [[nodiscard]] float musicVolume() const override { return musicVolume_; }

    void preload(std::string_view file) override;
    std::uint32_t play(std::string_view file, bool loop = false) override;
    void pause(std::uint32_t id) override;
    void resume(std::uint32_t id) override;
    void stop(std::uint32_t id) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float effectsVolume() const override { return effectsVolume_; }
    [[nodiscard]] bool isPlaying(std::uint32_t id) const override;
    void onEvent(std::function<void(std::string_view kind, std::string_view file)> observer) override;

    /// Starts the effects asked for since the last call. It normally runs by itself after the
    /// handler that asked, so that a play followed by a pause in one handler never sounds.
    void commit();

    /// The ids that are sounding now, looped ones only if `loopsOnly`.
    [[nodiscard]] std::set<std::uint32_t> sounding(bool loopsOnly = false) const;
    /// The file of a live effect, or nothing.
    [[nodiscard]] std::optional<std::string> fileOf(std::uint32_t id) const;

protected:
    /// What the book knows of one effect.
    struct Voice {
        enum class State : std::uint8_t { Sounding, Paused, PausedByAll };
        std::string file;
        bool loop = false;
        State state = State::Sounding;
        bool begun = false;           ///< the output has started it
        int channel = -1;             ///< the output's own slot, when it has one
        std::optional<Seconds> left;  ///< time still to sound, for outputs that count it
    };

    // Hooks for real output. The silent defaults only check the files.

    /// Decodes an effect (once); false after reporting it when it cannot be used.
    virtual bool loadEffect(std::string_view file);
    /// False while an effect loaded is still being decoded, so that starting it would wait.
    [[nodiscard]] virtual bool effectReady(std::string_view file) const {
        (void)file;
        return true;
    }
    /// Starts a voice that was asked for; false when it could not start.
    virtual bool startVoice(std::uint32_t id, Voice& voice);
    virtual void pauseVoice(Voice& voice) { (void)voice; }
    virtual void resumeVoice(Voice& voice) { (void)voice; }
    virtual void stopVoice(Voice& voice) { (void)voice; }
    /// True once a started voice has run out by itself.
    [[nodiscard]] virtual bool voiceEnded(std::uint32_t id, const Voice& voice) const;
    virtual void applyEffectsVolume() {}
    /// Starts the music file; false after reporting it when it cannot be used.
    virtual bool startMusic(std::string_view file, bool loop);
    virtual void stopMusicOutput() {}
    virtual void pauseMusicOutput() {}
    virtual void resumeMusicOutput() {}
    virtual void applyMusicVolume() {}
    /// True while the output plays the music (the silent book trusts its own flags).
    [[nodiscard]] virtual bool musicOutputPlaying() const { return true; }

    /// Forgets effects that ran out by themselves, telling the observer of each one's stop.
    void reap() const;
    /// Tells the observer.
    void tell(std::string_view kind, std::string_view file) const;
    /// Remembers a bad file, and reports it the first time only.
    void reportOnce(std::string_view file, std::string_view why);
    /// What the silent check found for `file`: checked once when usable, and again at each ask
    /// when not, since a read can fail for reasons that pass.
    SoundCheck check(std::string_view file);

    [[nodiscard]] const Files& files() const { return files_; }
    [[nodiscard]] std::map<std::uint32_t, Voice>& voices() const { return voices_; }

private:
    void askForCommit();
    void endVoice(std::map<std::uint32_t, Voice>::iterator it);

    const Files& files_;
    Later later_;
    std::shared_ptr<SoundBook*> self_;  // lets a pending commit notice that the book is gone
    bool commitAsked_ = false;
    std::uint32_t lastId_ = 0;
    mutable std::map<std::uint32_t, Voice> voices_;
    std::map<std::string, SoundCheck, std::less<>> checked_;
    std::set<std::string, std::less<>> reported_;
    std::function<void(std::string_view, std::string_view)> observer_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicWanted_ = false;  // asked to play and not stopped
    bool musicPaused_ = false;
    bool musicUsable_ = false;
};

}  // namespace engine
