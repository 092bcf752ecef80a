#pragma once
// Music and effects through SDL2_mixer. Effects are decoded once and kept by name; every effect
// gets its own channel, and a loop's channel is never handed to another effect. The mix is done
// in floats and levelled before it reaches the device, so that many copies of a loud effect at
// once do not clip.

#include <SDL_mixer.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/sound_book.h"

namespace engine {

class MixerAudio final : public SoundBook {
public:
    /// Opens the sound device. Without one, it warns once and gives a silent audio that keeps
    /// the same books (music reads as playing while it is meant to).
    static std::unique_ptr<SoundBook> open(const Files& files, Later later = afterThisStep());
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// Output channels at the moment (they grow when every one is busy).
    [[nodiscard]] int channelCount() const { return static_cast<int>(owners_.size()); }

private:
    MixerAudio(const Files& files, Later later);

    bool loadEffect(std::string_view file) override;
    [[nodiscard]] bool effectReady(std::string_view file) const override;
    bool startVoice(std::uint32_t id, Voice& voice) override;
    void pauseVoice(Voice& voice) override;
    void resumeVoice(Voice& voice) override;
    void stopVoice(Voice& voice) override;
    [[nodiscard]] bool voiceEnded(std::uint32_t id, const Voice& voice) const override;
    void applyEffectsVolume() override;
    bool startMusic(std::string_view file, bool loop) override;
    void stopMusicOutput() override;
    void pauseMusicOutput() override;
    void resumeMusicOutput() override;
    void applyMusicVolume() override;
    [[nodiscard]] bool musicOutputPlaying() const override;

    /// A free channel for a new voice: a spare one, a new one, or at worst the oldest voice that
    /// is not a loop. -1 when every channel holds a loop.
    int freeChannel();
    void growChannels(int count);

    /// Scales the finished mix down whenever it would pass full scale (audio thread).
    static void level(int channel, void* stream, int length, void* self);

    struct Track {
        std::vector<std::uint8_t> bytes;  // the mixer streams from these
        Mix_Music* music = nullptr;
    };

    /// An effect's samples: being decoded on a thread of its own, then ready (null for a bad file).
    struct Effect {
        std::future<std::pair<Mix_Chunk*, std::string>> decoding;  // the chunk, or why there is none
        Mix_Chunk* chunk = nullptr;
        bool settled = false;
    };
    /// The effect's chunk, waiting for its decoding to end (and reporting a bad file then).
    Effect* settle(std::string_view file);

    std::map<std::string, Effect, std::less<>> chunks_;
    std::vector<std::uint32_t> owners_;  // the id on each channel, 0 for none
    std::uint64_t startCount_ = 0;
    std::vector<std::uint64_t> startedAt_;  // when each channel's voice began, to find the oldest
    std::string trackName_;
    Track track_;
    bool floatMix_ = false;
    float gain_ = 1;  // the leveller's present gain (audio thread only)
    int sampleRate_ = 44100;
};

}  // namespace engine
