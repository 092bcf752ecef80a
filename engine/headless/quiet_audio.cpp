#include "engine/headless/quiet_audio.h"

namespace engine {

void QuietAudio::advance(Seconds elapsed) {
    for (auto& [id, voice] : voices()) {
        if (voice.begun && voice.left && voice.state == Voice::State::Sounding) *voice.left -= elapsed;
    }
    reap();
}

bool QuietAudio::startVoice(std::uint32_t id, Voice& voice) {
    (void)id;
    // The length is measured from the file (WAV and MP3); a loop never runs out.
    if (!voice.loop) voice.left = check(voice.file).length;
    return true;
}

}  // namespace engine
