#pragma once
// Audio that makes no sound, for tests and tools. It keeps the same books as the real mixer
// (ids, pauses, the music the game wants), checks that each file exists and looks like sound,
// tells its observer every play, loop, pause, resume and stop, and knows which ids are sounding.

#include "engine/sdl/sound_book.h"

namespace engine {

class QuietAudio final : public SoundBook {
public:
    /// Effects and music from `files`. With no director, effects start at once.
    explicit QuietAudio(const Files& files, Later later = afterThisStep())
        : SoundBook(files, std::move(later)) {}

    /// Lets game time pass: an effect that plays once ends, and its stop is told, when its
    /// length (WAV and MP3) is used up. Loops, and files of unknown length, sound until stopped.
    void advance(Seconds elapsed);

private:
    bool startVoice(std::uint32_t id, Voice& voice) override;
};

}  // namespace engine
