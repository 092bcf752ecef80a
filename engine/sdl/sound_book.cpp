/*
 * Keeps the books of music and effects: which voices exist, whether each is sounding or paused,
 * and when each has ended. Actual output is left to virtual hooks that a subclass overrides; the
 * versions here only check files and track state, which gives a silent audio. A played effect is
 * entered at once but started later by commit, so all plays of one step share one commit. Most
 * calls on effects first reap voices that have ended, so ids and states are current when they are
 * looked up. File checks are remembered for usable files, and a bad file is reported once.
 */
#include "engine/sdl/sound_book.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/director.h"
#include "engine/sdl/mp3_length.h"

namespace engine {

// Whether a director exists is asked each time work is handed in, not when this is made. Without
// one the work runs inside the call, so a play is committed before it returns.
Later afterThisStep() {
    return [](std::function<void()> work) {
        if (Director::exists()) {
            Director::get().post(std::move(work));
        } else {
            work();
        }
    };
}

namespace {

// The length is checked first, so memcmp stays within a file shorter than the magic.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view magic) {
    return bytes.size() >= at + magic.size() &&
           std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

// An MPEG audio frame starts with eleven set bits.
bool mpegSync(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

}  // namespace

// `usable` and `why` are separate answers: a damaged MP3 is usable and still carries a reason, so
// it is reported and played. A length stays unset where none is worked out, as for Ogg and FLAC.
SoundCheck checkSoundFile(const Files& files, std::string_view name) {
    SoundCheck result;
    auto bytes = files.read(name);
    if (!bytes) {
        result.why = "not found";
        return result;
    }
    if (startsWith(*bytes, 0, "RIFF") && startsWith(*bytes, 8, "WAVE")) {
        SDL_AudioSpec wav{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (SDL_LoadWAV_RW(rw, 1, &wav, &samples, &length) == nullptr) {
            result.why = SDL_GetError();
            return result;
        }
        SDL_FreeWAV(samples);
        // Bytes in one sample of all channels together. For 16-bit stereo that is 4, so 176400
        // bytes at 44100 Hz last one second. The max keeps the divisor above zero.
        const double frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8.0 * std::max<int>(wav.channels, 1);
        result.length = Seconds{wav.freq > 0 ? length / frameBytes / wav.freq : 0.0};
        result.usable = true;
        return result;
    }
    if (startsWith(*bytes, 0, "ID3") || mpegSync(*bytes)) {
        result.usable = true;
        result.length = mp3Length(*bytes);
        result.why = mp3Damage(*bytes);
        return result;
    }
    if (startsWith(*bytes, 0, "OggS") || startsWith(*bytes, 0, "fLaC")) {
        result.usable = true;
        return result;
    }
    result.why = bytes->empty() ? "empty file" : "not a sound file";
    return result;
}

SoundBook::SoundBook(const Files& files, Later later)
    : files_(files), later_(std::move(later)), self_(std::make_shared<SoundBook*>(this)) {}

// Work already queued shares this pointer and may run after the book is gone; finding null, it
// does nothing.
SoundBook::~SoundBook() { *self_ = nullptr; }

// --- music ---------------------------------------------------------------------------------------

void SoundBook::playMusic(std::string_view file, bool loop) {
    // Wanted and usable are kept apart: after a file that cannot start, the music is still wanted,
    // but isMusicPlaying answers false.
    musicWanted_ = true;
    musicPaused_ = false;
    musicUsable_ = startMusic(file, loop);
}

void SoundBook::stopMusic() {
    musicWanted_ = false;
    musicPaused_ = false;
    stopMusicOutput();
}

void SoundBook::pauseMusic() {
    // Repeated pauses, or a pause with no music, do not reach the output; resumeMusic guards
    // itself the same way.
    if (!musicWanted_ || musicPaused_) return;
    musicPaused_ = true;
    pauseMusicOutput();
}

void SoundBook::resumeMusic() {
    if (!musicWanted_ || !musicPaused_) return;
    musicPaused_ = false;
    resumeMusicOutput();
}

bool SoundBook::isMusicPlaying() const {
    return musicWanted_ && musicUsable_ && !musicPaused_ && musicOutputPlaying();
}

void SoundBook::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    applyMusicVolume();
}

bool SoundBook::startMusic(std::string_view file, bool loop) {
    (void)loop;
    const SoundCheck found = check(file);
    if (!found.why.empty()) reportOnce(file, found.why);
    return found.usable;
}

// --- effects -------------------------------------------------------------------------------------

void SoundBook::preload(std::string_view file) { (void)loadEffect(file); }

bool SoundBook::loadEffect(std::string_view file) {
    const SoundCheck found = check(file);
    if (!found.why.empty()) reportOnce(file, found.why);
    return found.usable;
}

// An id comes back even when the file cannot be loaded. It is then in no book, so pausing or
// stopping it does nothing and isPlaying is false. For a good file the observer hears of the play
// here, before the voice starts in commit.
std::uint32_t SoundBook::play(std::string_view file, bool loop) {
    reap();
    // Ids only grow; zero is skipped should the count ever wrap.
    if (++lastId_ == 0) ++lastId_;
    const std::uint32_t id = lastId_;
    if (!loadEffect(file)) return id;
    Voice voice;
    voice.file = std::string(file);
    voice.loop = loop;
    voices_.emplace(id, std::move(voice));
    tell(loop ? "loop" : "play", file);
    askForCommit();
    return id;
}

void SoundBook::askForCommit() {
    if (commitAsked_) return;
    // Set before handing the work over, because later_ may run commit at once and commit clears
    // it. Set afterwards, it would stay true and no further commit would be asked for.
    commitAsked_ = true;
    later_([self = self_] {
        if (*self != nullptr) (*self)->commit();
    });
}

void SoundBook::commit() {
    commitAsked_ = false;
    // While the game runs, an effect still being decoded at its first play starts at the next
    // step's commit instead of holding up this one; nothing is waited for unless nothing could
    // come back later.
    const bool canComeBack = Director::exists();
    bool waiting = false;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (voice.state == Voice::State::Sounding && !voice.begun && canComeBack &&
            !effectReady(voice.file)) {
            waiting = true;
            ++it;
            continue;
        }
        // A voice paused before its first commit is passed over here; resuming it asks for a new
        // commit.
        if (voice.state == Voice::State::Sounding && !voice.begun) {
            voice.begun = startVoice(it->first, voice);
            // A voice that found no room is over before it began.
            if (!voice.begun) {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (waiting && !commitAsked_) {
        commitAsked_ = true;
        // Posted to the director directly: a later_ that runs work at once would make commit call
        // itself with no time for the decoding to advance. `waiting` is only set when a director
        // exists.
        Director::get().post([self = self_] {
            if (*self != nullptr) (*self)->commit();
        });
    }
}

bool SoundBook::startVoice(std::uint32_t id, Voice& voice) {
    (void)id;
    (void)voice;
    return true;
}

bool SoundBook::voiceEnded(std::uint32_t id, const Voice& voice) const {
    (void)id;
    // A voice with no known time left does not end by itself here; it stays until it is stopped.
    return voice.left && voice.left->count() <= 0;
}

void SoundBook::reap() const {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Voices not yet begun are kept, since they have had no chance to end. The file is told
        // before erasing, as the name lives in the voice.
        if (it->second.begun && voiceEnded(it->first, it->second)) {
            tell("stop", it->second.file);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void SoundBook::pause(std::uint32_t id) {
    reap();
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& voice = it->second;
    // A voice already asleep through pause-all is not paused or told again; only its state
    // changes.
    if (voice.state == Voice::State::Sounding) {
        if (voice.begun) pauseVoice(voice);
        tell("pause", voice.file);
    }
    // An explicit pause outranks pause-all: resume-all leaves it asleep.
    voice.state = Voice::State::Paused;
}

void SoundBook::resume(std::uint32_t id) {
    reap();
    auto it = voices_.find(id);
    // This wakes a voice however it was paused, by its own id or by pause-all.
    if (it == voices_.end() || it->second.state == Voice::State::Sounding) return;
    Voice& voice = it->second;
    voice.state = Voice::State::Sounding;
    tell("resume", voice.file);
    if (voice.begun) {
        resumeVoice(voice);
    } else {
        askForCommit();
    }
}

void SoundBook::stop(std::uint32_t id) {
    reap();
    auto it = voices_.find(id);
    if (it != voices_.end()) endVoice(it);
}

void SoundBook::endVoice(std::map<std::uint32_t, Voice>::iterator it) {
    // A voice stopped before its commit never reached the output, so there is nothing to stop
    // there. It is told and removed all the same.
    if (it->second.begun) stopVoice(it->second);
    tell("stop", it->second.file);
    voices_.erase(it);
}

void SoundBook::pauseAll() {
    reap();
    for (auto& [id, voice] : voices_) {
        // Voices paused one by one keep their state, which is how resumeAll knows to leave them
        // asleep.
        if (voice.state != Voice::State::Sounding) continue;
        voice.state = Voice::State::PausedByAll;
        if (voice.begun) pauseVoice(voice);
        tell("pause", voice.file);
    }
}

void SoundBook::resumeAll() {
    reap();
    bool unstarted = false;
    for (auto& [id, voice] : voices_) {
        if (voice.state != Voice::State::PausedByAll) continue;
        voice.state = Voice::State::Sounding;
        tell("resume", voice.file);
        if (voice.begun) {
            resumeVoice(voice);
        } else {
            unstarted = true;
        }
    }
    // Asked once after the walk, not inside it: commit may run at once and erase voices, which
    // could pull the iterator from under the loop.
    if (unstarted) askForCommit();
}

void SoundBook::stopAll() {
    reap();
    while (!voices_.empty()) endVoice(voices_.begin());
}

void SoundBook::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    applyEffectsVolume();
}

bool SoundBook::isPlaying(std::uint32_t id) const {
    reap();
    auto it = voices_.find(id);
    // This is true from the play itself, even while the voice still waits for its commit or its
    // decoding.
    return it != voices_.end() && it->second.state == Voice::State::Sounding;
}

std::set<std::uint32_t> SoundBook::sounding(bool loopsOnly) const {
    reap();
    std::set<std::uint32_t> ids;
    for (const auto& [id, voice] : voices_) {
        if (voice.state == Voice::State::Sounding && (voice.loop || !loopsOnly)) ids.insert(id);
    }
    return ids;
}

std::optional<std::string> SoundBook::fileOf(std::uint32_t id) const {
    reap();
    auto it = voices_.find(id);
    if (it == voices_.end()) return std::nullopt;
    return it->second.file;
}

void SoundBook::onEvent(std::function<void(std::string_view kind, std::string_view file)> observer) {
    observer_ = std::move(observer);
}

void SoundBook::tell(std::string_view kind, std::string_view file) const {
    if (observer_) observer_(kind, file);
}

void SoundBook::reportOnce(std::string_view file, std::string_view why) {
    if (reported_.contains(file)) return;
    reported_.emplace(file);
    reportBadFile(file, why);
}

SoundCheck SoundBook::check(std::string_view file) {
    if (auto it = checked_.find(file); it != checked_.end()) return it->second;
    SoundCheck found = checkSoundFile(files_, file);
    // Only usable files are remembered, so a missing one is read again at the next try and is
    // found if it has appeared. A damaged MP3 keeps its reason in the stored result, and
    // reportOnce stops it from being reported again.
    if (found.usable) checked_.emplace(std::string(file), found);
    return found;
}

}  // namespace engine
