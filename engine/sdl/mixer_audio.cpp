#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <mutex>
#include <utility>

#include "engine/sdl/mp3_length.h"

namespace engine {

namespace {

constexpr int firstChannels = 32;
constexpr int mostChannels = 256;
// The leveller keeps the mix a hair under full scale and recovers over about a third of a second.
constexpr float ceiling = 0.98F;
constexpr double recovery = 0.3;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Loads, of music or of an effect, take turns: one at a time. What the mixer's decoders set up
// at a first load (the decoders it opens, SDL's sample converters) is shared and kept without a
// lock, so two loads at once, the music on the game thread and an effect on its own, are not
// safe. Once loaded, each track and chunk has state of its own: the music's playing on the
// audio thread needs no turn.
//
// The game thread goes before the effects waiting on their threads, so that the music at the
// start waits for one effect's decoding at most, not for all the preloads.
class LoadTurns {
public:
    void take(bool gameThread) {
        std::unique_lock lock(mutex_);
        if (gameThread) ++gameWaiting_;
        free_.wait(lock, [&] { return !busy_ && (gameThread || gameWaiting_ == 0); });
        if (gameThread) --gameWaiting_;
        busy_ = true;
    }
    void give() {
        {
            const std::lock_guard lock(mutex_);
            busy_ = false;
        }
        free_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable free_;
    bool busy_ = false;
    int gameWaiting_ = 0;
};

LoadTurns& loadTurns() {
    static LoadTurns turns;
    return turns;
}

// One load's turn, for the span of a scope.
class LoadTurn {
public:
    explicit LoadTurn(bool gameThread) { loadTurns().take(gameThread); }
    ~LoadTurn() { loadTurns().give(); }
    LoadTurn(const LoadTurn&) = delete;
    LoadTurn& operator=(const LoadTurn&) = delete;
};

}  // namespace

std::unique_ptr<SoundBook> MixerAudio::open(const Files& files, Later later) {
    // What the processor can do is worked out at SDL's first asking, without a lock; effects
    // decode on threads of their own, so it is asked here, before any of them starts.
    (void)SDL_SIMDGetAlignment();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "warning: no sound device (" << SDL_GetError() << "); the game goes on silently\n";
        return std::make_unique<SoundBook>(files, std::move(later));
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Floats, so that the mix can pass full scale and be levelled before it is clipped.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        std::cerr << "warning: no sound device (" << Mix_GetError() << "); the game goes on silently\n";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SoundBook>(files, std::move(later));
    }
    return std::unique_ptr<SoundBook>(new MixerAudio(files, std::move(later)));
}

MixerAudio::MixerAudio(const Files& files, Later later) : SoundBook(files, std::move(later)) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        sampleRate_ = frequency;
        floatMix_ = format == AUDIO_F32SYS;
    }
    growChannels(firstChannels);
    Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerAudio::level, nullptr, this);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerAudio::level);
    if (track_.music != nullptr) Mix_FreeMusic(track_.music);
    for (auto& [name, effect] : chunks_) {
        if (!effect.settled) effect.chunk = effect.decoding.get().first;
        if (effect.chunk != nullptr) Mix_FreeChunk(effect.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- effects -------------------------------------------------------------------------------------

namespace {

// Decodes a whole effect into the mixer's format; the chunk, or why there is none.
std::pair<Mix_Chunk*, std::string> decodeEffect(const std::vector<std::uint8_t>& bytes, bool gameThread) {
    const LoadTurn turn(gameThread);
    // The stream is closed here: the mixer forgets to on some of its failures.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return {chunk, chunk ? "" : Mix_GetError()};
}

// A compressed sound by its first bytes (an MP3 with or without its tag, Ogg or FLAC): these take
// milliseconds to decode. Plain WAV files are only copied, and what is neither fails at once.
bool compressed(const std::vector<std::uint8_t>& bytes) {
    const auto starts = [&](const char* magic, std::size_t length) {
        return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
    };
    const bool mpegSync = bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    return starts("ID3", 3) || mpegSync || starts("OggS", 4) || starts("fLaC", 4);
}

}  // namespace

bool MixerAudio::loadEffect(std::string_view file) {
    // Only effects that decoded, or are decoding, are kept: a failed one is tried again.
    if (auto it = chunks_.find(file); it != chunks_.end()) return true;
    Effect effect;
    effect.settled = true;
    if (auto bytes = files().read(file)) {
        // A damaged file is named, and what is left of it still plays.
        if (const std::string damage = mp3Damage(*bytes); !damage.empty()) reportOnce(file, damage);
        if (compressed(*bytes)) {
            // Decoded on a thread of its own from the preload or the play on, so that the game
            // goes on meanwhile; the effect starts, at the commit, once it is whole.
            effect.settled = false;
            effect.decoding = std::async(std::launch::async,
                                         [bytes = std::move(*bytes)] { return decodeEffect(bytes, false); });
        } else {
            auto [chunk, why] = decodeEffect(*bytes, true);
            effect.chunk = chunk;
            if (chunk == nullptr) reportOnce(file, why);
        }
    } else {
        reportOnce(file, "not found");
    }
    const bool usable = !effect.settled || effect.chunk != nullptr;
    if (usable) chunks_.emplace(std::string(file), std::move(effect));
    return usable;
}

bool MixerAudio::effectReady(std::string_view file) const {
    const auto it = chunks_.find(file);
    if (it == chunks_.end() || it->second.settled) return true;
    return it->second.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

MixerAudio::Effect* MixerAudio::settle(std::string_view file) {
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return nullptr;
    Effect& effect = it->second;
    if (!effect.settled) {
        auto [chunk, why] = effect.decoding.get();
        effect.chunk = chunk;
        effect.settled = true;
        if (chunk == nullptr) {
            reportOnce(file, why);
            chunks_.erase(it);
            return nullptr;
        }
    }
    return &effect;
}

bool MixerAudio::startVoice(std::uint32_t id, Voice& voice) {
    const Effect* effect = settle(voice.file);
    if (effect == nullptr || effect->chunk == nullptr) return false;
    const int channel = freeChannel();
    if (channel < 0) return false;
    Mix_Volume(channel, mixerVolume(effectsVolume()));
    if (Mix_PlayChannel(channel, effect->chunk, voice.loop ? -1 : 0) < 0) return false;
    owners_[channel] = id;
    startedAt_[channel] = ++startCount_;
    voice.channel = channel;
    return true;
}

int MixerAudio::freeChannel() {
    const int count = channelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (owners_[channel] == 0 || Mix_Playing(channel) == 0) return channel;
    }
    if (count < mostChannels) {
        growChannels(std::min(count * 2, mostChannels));
        return count;
    }
    // Every channel is busy: the oldest effect that plays once makes room. Loops are never taken.
    int oldest = -1;
    for (int channel = 0; channel < count; ++channel) {
        auto it = voices().find(owners_[channel]);
        const bool loop = it != voices().end() && it->second.loop;
        if (!loop && (oldest < 0 || startedAt_[channel] < startedAt_[oldest])) oldest = channel;
    }
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
        owners_[oldest] = 0;
    }
    return oldest;
}

void MixerAudio::growChannels(int count) {
    Mix_AllocateChannels(count);
    owners_.resize(count, 0);
    startedAt_.resize(count, 0);
}

void MixerAudio::pauseVoice(Voice& voice) { Mix_Pause(voice.channel); }

void MixerAudio::resumeVoice(Voice& voice) { Mix_Resume(voice.channel); }

void MixerAudio::stopVoice(Voice& voice) {
    Mix_HaltChannel(voice.channel);
    owners_[voice.channel] = 0;
}

bool MixerAudio::voiceEnded(std::uint32_t id, const Voice& voice) const {
    return voice.channel < 0 || owners_[voice.channel] != id || Mix_Playing(voice.channel) == 0;
}

void MixerAudio::applyEffectsVolume() {
    for (int channel = 0; channel < channelCount(); ++channel)
        Mix_Volume(channel, mixerVolume(effectsVolume()));
}

// --- music ---------------------------------------------------------------------------------------

bool MixerAudio::startMusic(std::string_view file, bool loop) {
    // A track is kept once loaded; one that failed is loaded again at the next ask.
    if (file != trackName_ || track_.music == nullptr) {
        Mix_HaltMusic();
        if (track_.music != nullptr) Mix_FreeMusic(track_.music);
        track_ = Track{};
        trackName_ = std::string(file);
        if (auto bytes = files().read(file)) {
            track_.bytes = std::move(*bytes);
            if (const std::string damage = mp3Damage(track_.bytes); !damage.empty()) reportOnce(file, damage);
            const LoadTurn turn(true);
            SDL_RWops* rw = SDL_RWFromConstMem(track_.bytes.data(), static_cast<int>(track_.bytes.size()));
            track_.music = Mix_LoadMUS_RW(rw, 1);
            if (track_.music == nullptr) reportOnce(file, Mix_GetError());
        } else {
            reportOnce(file, "not found");
        }
    }
    if (track_.music == nullptr) return false;
    Mix_VolumeMusic(mixerVolume(musicVolume()));
    return Mix_PlayMusic(track_.music, loop ? -1 : 0) == 0;
}

void MixerAudio::stopMusicOutput() { Mix_HaltMusic(); }

void MixerAudio::pauseMusicOutput() { Mix_PauseMusic(); }

void MixerAudio::resumeMusicOutput() { Mix_ResumeMusic(); }

void MixerAudio::applyMusicVolume() { Mix_VolumeMusic(mixerVolume(musicVolume())); }

bool MixerAudio::musicOutputPlaying() const { return Mix_PlayingMusic() != 0; }

// --- the leveller ----------------------------------------------------------------------------------

void MixerAudio::level(int channel, void* stream, int length, void* self) {
    (void)channel;
    auto& audio = *static_cast<MixerAudio*>(self);
    if (!audio.floatMix_) return;  // the device mixes in integers and saturates by itself
    auto* samples = static_cast<float*>(stream);
    const int count = length / static_cast<int>(sizeof(float));
    float peak = 0;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
    const float target = peak > ceiling ? ceiling / peak : 1.0F;
    float from = audio.gain_;
    float to = target;
    if (target >= from) {
        // Recover gently; every gain on the way stays at or below what this block allows.
        const double frames = count / 2.0;
        to = std::min(target, static_cast<float>(from + frames / (recovery * audio.sampleRate_)));
    } else {
        from = target;  // a loud block is cut at once, from its first sample
    }
    audio.gain_ = to;
    if (from == 1.0F && to == 1.0F) return;
    for (int i = 0; i < count; ++i) {
        const float gain = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
        samples[i] *= gain;
    }
}

}  // namespace engine
