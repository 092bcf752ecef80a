// Sound: the id rules on both the quiet audio and the real mixer, and what the mixer really puts
// out (silence after play-then-pause, eight loud copies without clipping).

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless/headless_renderer.h"
#include "engine/headless/quiet_audio.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/mp3_length.h"

namespace {

using engine::Seconds;

// A mono 16-bit WAV of a square wave: full of energy, easy to reason about.
std::vector<std::uint8_t> squareWav(int frames, float amplitude, int rate = 44100) {
    std::vector<std::uint8_t> bytes;
    // Writes the lowest `size` bytes of the value, low byte first, which is the order RIFF uses.
    // For 100 frames, put(36 + data, 4) stores 236 as EC 00 00 00.
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag = [&bytes](std::string_view text) {
        for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
    tag("RIFF");
    // The RIFF size does not count the tag and the size field themselves: of the 44 header bytes,
    // 8 are left out, which gives the 36.
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    const auto level = static_cast<std::int16_t>(amplitude * 32767);
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, so a cycle is 100 frames, or 441 Hz at the default rate.
        // At amplitude 0.9 the samples are 29490 and -29490.
        const std::int16_t sample = (i / 50) % 2 == 0 ? level : static_cast<std::int16_t>(-level);
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

// A baked sound, as the game ships it.
std::vector<std::uint8_t> bakedSound(const std::string& name) {
    std::ifstream in(std::string(BRACKENWOLD_RESOURCES) + "/" + name, std::ios::binary);
    // The streambuf iterators keep whitespace bytes, which formatted reading would skip. A file
    // that does not open gives an empty vector and no error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sound files held in memory, counting how often each is read.
class TestFiles final : public engine::Files {
public:
    TestFiles() {
        files_["tone.wav"] = squareWav(44100, 0.9F);  // one second
        files_["blip.wav"] = squareWav(4410, 0.5F);   // a tenth of a second
        // The three broken files differ in kind: this one has no audio format at all,
        // "truncated.wav" stops at byte 30 inside its 44-byte header, and "half.mp3" begins
        // properly but loses its second half.
        files_["garbage.mp3"] = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
        auto wav = squareWav(100, 0.5F);
        wav.resize(30);
        files_["truncated.wav"] = wav;
        files_["flaky.wav"] = squareWav(44100, 0.5F);
        auto towel = bakedSound("towel.mp3");
        towel.resize(towel.size() / 2);
        files_["half.mp3"] = towel;
    }
    // A look-up does not count as a read, so reads() tells how often the bytes themselves were
    // asked for.
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const override {
        if (!files_.contains(std::string(name))) return std::nullopt;
        return std::string(name);
    }
    // The count goes up before the look-up, so asks for missing files are counted too. The counter
    // is mutable because the interface makes read() const.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override {
        // "flaky.wav" cannot be read the first time, as with a passing read error.
        if (++reads_[std::string(name)] == 1 && name == "flaky.wav") return std::nullopt;
        auto it = files_.find(std::string(name));
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    [[nodiscard]] int reads(const std::string& name) const { return reads_[name]; }

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
    mutable std::map<std::string, int> reads_;
};

// Work that the audio asks to run "after this handler", held until the test says so.
struct HeldWork {
    std::vector<std::function<void()>> jobs;
    // The returned function keeps a pointer to this object, so the HeldWork must outlive whatever
    // audio was given it.
    engine::Later later() {
        return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
    }
    void run() {
        // The jobs are moved out before any is run: a job that queues another then adds to the
        // emptied list, not to the vector being walked, and the new job waits for the next run().
        auto now = std::move(jobs);
        jobs.clear();
        for (auto& job : now) job();
    }
};

enum class Kind { Quiet, Mixer };

// Makes either audio behind the shared interface. The audio reads its sounds from `files` when
// they are asked for, so `files` must outlive it. The mixer's open() can also hand back a
// SoundBook that is not a MixerAudio when no device opens, which is why tests that need the real
// one check with dynamic_cast.
std::unique_ptr<engine::SoundBook> makeAudio(Kind kind, const engine::Files& files, engine::Later later) {
    if (kind == Kind::Quiet) return std::make_unique<engine::QuietAudio>(files, std::move(later));
    // The last 0 means "do not overwrite": a driver already chosen in the environment is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return engine::MixerAudio::open(files, std::move(later));
}

// Runs each rule against both audios, recording what they tell: `events` holds "kind file" strings
// in order, `bad` the names of files reported as unusable. `files` is declared before `audio` so
// that it is destroyed after it.
class AudioRules : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // Which bad files were already reported is remembered outside the audio object. Without
        // this, a name reported in an earlier test would stay silent here and the expected single
        // report would be missing.
        engine::forgetReportedBadFiles();
        audio = makeAudio(GetParam(), files, engine::afterThisStep());
        audio->onEvent([this](std::string_view kind, std::string_view file) {
            events.push_back(std::string(kind) + " " + std::string(file));
        });
        engine::onBadFile([this](std::string_view name) { bad.emplace_back(name); });
    }
    // The handler set in SetUp captures the fixture and is held outside it, so it has to be taken
    // off before the fixture is destroyed.
    void TearDown() override { engine::onBadFile({}); }

    TestFiles files;
    std::unique_ptr<engine::SoundBook> audio;
    std::vector<std::string> events;
    std::vector<std::string> bad;
};

TEST_P(AudioRules, IdsAreNeverZeroNorReused) {
    if (GetParam() == Kind::Mixer) {
        // Without this check, a fallback audio would pass the same rules and the mixer would go
        // untested.
        ASSERT_NE(dynamic_cast<engine::MixerAudio*>(audio.get()), nullptr) << "the dummy device did not open";
    }
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 40; ++i) {
        // Missing files are mixed in because a play that cannot sound must still use up a fresh
        // id. Stops and stop-alls in between give ids the chance to be handed out again, which
        // must not happen.
        const std::uint32_t id = audio->play(i % 3 == 0 ? "missing.wav" : "blip.wav", i % 2 == 0);
        ids.push_back(id);
        if (i % 4 == 0) audio->stop(id);
        if (i % 10 == 0) audio->stopAll();
    }
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0U), 0);
    // adjacent_find compares neighbours only, so the ids are sorted first to bring any duplicates
    // together.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_P(AudioRules, DeadIdsAndResumeOnPlayingChangeNothing) {
    const std::uint32_t stopped = audio->play("tone.wav", true);
    audio->stop(stopped);
    const std::uint32_t playing = audio->play("tone.wav", true);
    // The starts and the stop above have already told their events; clearing them leaves only what
    // the calls below cause.
    events.clear();
    // Three ways of being dead: the id that is never given out, one that was stopped, and one that
    // was never issued.
    for (std::uint32_t dead : {0U, stopped, 987654U}) {
        audio->pause(dead);
        audio->resume(dead);
        audio->stop(dead);
        EXPECT_FALSE(audio->isPlaying(dead)) << dead;
    }
    audio->resume(playing);
    // The message after << is evaluated only if the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_TRUE(audio->isPlaying(playing));
    if (auto* mixer = dynamic_cast<engine::MixerAudio*>(audio.get())) {
        (void)mixer;
        // -1 asks about all channels together. Mix_Playing counts paused channels as well, so the
        // paused ones are asked for separately to show that the single channel in use is really
        // running.
        EXPECT_EQ(Mix_Paused(-1), 0);
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
}

TEST_P(AudioRules, PauseAllResumeAllAndStopAll) {
    audio->playMusic("tone.wav", true);
    const std::uint32_t asleep = audio->play("tone.wav", true);
    const std::uint32_t awake = audio->play("tone.wav", true);
    // Paused by its own id before pause-all, so resume-all must leave it asleep until
    // resume(asleep) is called below.
    audio->pause(asleep);
    audio->pauseAll();
    EXPECT_FALSE(audio->isPlaying(awake));
    const std::uint32_t later = audio->play("tone.wav", true);  // started after pause-all: heard
    EXPECT_TRUE(audio->isPlaying(later));
    const std::uint32_t pausedTwice = audio->play("tone.wav", true);
    // This second pause-all takes in `later` and `pausedTwice`, while `awake` is still held by the
    // first. The single resume-all must then wake both `awake` and `later`, however many
    // pause-alls came before.
    audio->pauseAll();
    audio->pause(pausedTwice);  // an explicit pause outranks pause-all
    audio->resumeAll();
    EXPECT_FALSE(audio->isPlaying(asleep)) << "resume-all woke what pause-all did not pause";
    EXPECT_FALSE(audio->isPlaying(pausedTwice));
    EXPECT_TRUE(audio->isPlaying(awake));
    EXPECT_TRUE(audio->isPlaying(later));
    audio->resume(asleep);
    EXPECT_TRUE(audio->isPlaying(asleep));

    audio->stopAll();
    for (std::uint32_t id : {asleep, awake, later, pausedTwice}) EXPECT_FALSE(audio->isPlaying(id));
    EXPECT_TRUE(audio->isMusicPlaying()) << "stop-all must spare the music";
    const std::uint32_t after = audio->play("tone.wav", true);
    EXPECT_TRUE(audio->isPlaying(after));
    // The music is still playing at this point, yet the set holds just the one effect: music has
    // no id among the sounding effects.
    EXPECT_EQ(audio->sounding(true), std::set<std::uint32_t>{after});
}

TEST_P(AudioRules, EventsNameTheFile) {
    // A looping start is told as "loop" and a single one as "play", so the flag can be read from
    // the event.
    const std::uint32_t loop = audio->play("tone.wav", true);
    audio->play("blip.wav");
    audio->pause(loop);
    audio->pause(loop);  // already paused: nothing to tell
    audio->resume(loop);
    audio->stop(loop);
    EXPECT_EQ(events, (std::vector<std::string>{"loop tone.wav", "play blip.wav", "pause tone.wav",
                                                "resume tone.wav", "stop tone.wav"}));
}

TEST_P(AudioRules, BadFilesGiveOneErrorAndIdsThatDoNothing) {
    for (const char* name : {"missing.wav", "garbage.mp3", "truncated.wav"}) {
        // The list is emptied for each name, then the file is asked for four times: a preload, two
        // plays and the music. Exactly one report may come of them, whichever ask meets the fault
        // first.
        bad.clear();
        audio->preload(name);
        const std::uint32_t id = audio->play(name, true);
        audio->play(name);
        EXPECT_NE(id, 0U);
        EXPECT_FALSE(audio->isPlaying(id)) << name;
        audio->pause(id);
        audio->resume(id);
        audio->playMusic(name, true);
        EXPECT_FALSE(audio->isMusicPlaying());
        EXPECT_EQ(bad, std::vector<std::string>{name});
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(audio->sounding().empty());
}

TEST_P(AudioRules, NothingIsDecodedTwice) {
    // Five asks for the tone, two of them preloads, must cost one read. The blip checks the same
    // for music, which is started three times over.
    audio->preload("tone.wav");
    for (int i = 0; i < 3; ++i) audio->play("tone.wav");
    audio->preload("tone.wav");
    EXPECT_EQ(files.reads("tone.wav"), 1);
    for (int i = 0; i < 3; ++i) audio->playMusic("blip.wav", true);
    EXPECT_EQ(files.reads("blip.wav"), 1);
}

TEST_P(AudioRules, MusicPlaysPausesAndStops) {
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->setMusicVolume(0.6F);
    audio->setEffectsVolume(1.0F);
    audio->playMusic("tone.wav", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.6F);
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();  // nothing to resume after a stop
    EXPECT_FALSE(audio->isMusicPlaying());

    // A missing track reads as not playing, so callers may retry; it is reported once.
    audio->playMusic("missing.mp3", true);
    // The second ask may try the file again, but the name must not be reported again.
    audio->playMusic("missing.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(bad, std::vector<std::string>{"missing.mp3"});
}

// A file that could not be read once is read again at the next ask, for the music and for an
// effect, and named once.
TEST_P(AudioRules, AFailedReadIsTriedAgainAtTheNextAsk) {
    audio->playMusic("flaky.wav", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("flaky.wav", true);
    EXPECT_TRUE(audio->isMusicPlaying()) << "a failed track was kept as failed";

    // The first audio is let go before another is opened, and the new one gets its own files,
    // whose read count starts from zero.
    audio.reset();
    TestFiles fresh;  // its first read of "flaky.wav" fails again, now for an effect
    audio = makeAudio(GetParam(), fresh, engine::afterThisStep());
    const std::uint32_t first = audio->play("flaky.wav", true);
    EXPECT_FALSE(audio->isPlaying(first));
    const std::uint32_t second = audio->play("flaky.wav", true);
    EXPECT_TRUE(audio->isPlaying(second)) << "a failed effect was kept as failed";
    // `fresh` is local and ends with this test, while the fixture's audio would live on with a
    // reference to it, so the audio is dropped first.
    audio.reset();
    // Two audios each met one failed read, yet there is one report: the memory of reported names
    // outlasts the audio, and it is not cleared between them here.
    EXPECT_EQ(bad, std::vector<std::string>{"flaky.wav"});
}

// An MP3 cut in half is named once, for the music and as an effect, and what is left plays.
TEST_P(AudioRules, AHalvedSoundIsNamedOnceAndStillPlays) {
    // Unlike the garbage file, a damaged one is reported and still counts as playing, so a report
    // alone does not mean silence.
    audio->playMusic("half.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    const std::uint32_t id = audio->play("half.mp3", true);
    audio->preload("half.mp3");
    audio->play("half.mp3");
    EXPECT_TRUE(audio->isPlaying(id));
    EXPECT_EQ(bad, std::vector<std::string>{"half.mp3"});
}

// The last argument names the two runs, so that a failure reads "Quiet" or "Mixer" where gtest
// would otherwise print an index.
INSTANTIATE_TEST_SUITE_P(Both, AudioRules, testing::Values(Kind::Quiet, Kind::Mixer),
                         [](const auto& info) { return info.param == Kind::Quiet ? "Quiet" : "Mixer"; });

// --- the quiet audio's clock ---------------------------------------------------------------------------

TEST(QuietAudio, OnceEffectsEndAfterTheirLengthAndLoopsGoOn) {
    TestFiles files;
    engine::QuietAudio audio(files);
    const std::uint32_t blip = audio.play("blip.wav");
    const std::uint32_t loop = audio.play("blip.wav", true);
    const std::uint32_t paused = audio.play("blip.wav");
    audio.pause(paused);
    // Time moves only through advance(). The blip lasts 0.1 s: after 0.05 s it still plays, and
    // after 0.11 s in all it is over. The paused copy has used up none of its length, so once
    // resumed it needs the whole 0.11 s below to end.
    audio.advance(Seconds{0.05});
    EXPECT_TRUE(audio.isPlaying(blip));
    audio.advance(Seconds{0.06});
    EXPECT_FALSE(audio.isPlaying(blip));
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.resume(paused);  // a paused effect kept its place
    EXPECT_TRUE(audio.isPlaying(paused));
    audio.advance(Seconds{0.11});
    EXPECT_EQ(audio.sounding(), std::set<std::uint32_t>{loop});
}

TEST(QuietAudio, AnEffectThatRanOutTellsItsStopOnceAndIsLeftOutOfLaterPauses) {
    TestFiles files;
    engine::QuietAudio audio(files);
    std::vector<std::string> events;
    audio.onEvent([&](std::string_view kind, std::string_view file) {
        events.push_back(std::string(kind) + " " + std::string(file));
    });
    audio.play("blip.wav");
    audio.play("tone.wav", true);
    audio.advance(Seconds{0.05});
    EXPECT_EQ(events, (std::vector<std::string>{"play blip.wav", "loop tone.wav"}));
    // The blip's stop is told here, when its time runs out. The half second after it, and the
    // three "all" calls, must not name it again, so their events carry the tone alone.
    audio.advance(Seconds{0.06});  // the blip's tenth of a second is over
    audio.advance(Seconds{0.5});
    audio.pauseAll();
    audio.resumeAll();
    audio.stopAll();
    EXPECT_EQ(events, (std::vector<std::string>{"play blip.wav", "loop tone.wav", "stop blip.wav",
                                                "pause tone.wav", "resume tone.wav", "stop tone.wav"}));
}

// --- what the real mixer puts out ----------------------------------------------------------------------

// Collects the finished mix, as the device would receive it.
struct Capture {
    // SDL calls collect() on its audio thread while the test runs on its own, so both sides take
    // this lock before touching the samples or the block count.
    std::mutex lock;
    std::vector<float> samples;
    int blocks = 0;

    static void collect(void* self, Uint8* stream, int length) {
        auto& capture = *static_cast<Capture*>(self);
        std::lock_guard guard(capture.lock);
        const auto* floats = reinterpret_cast<const float*>(stream);
        // `length` is in bytes and a float takes 4 of them. This holds only for float output,
        // which the Mixer fixture checks before any test listens.
        capture.samples.insert(capture.samples.end(), floats, floats + length / 4);
        ++capture.blocks;
    }
    // Listens for `ms` of output and gives the loudest sample heard.
    float listen(int ms) {
        {
            // The inner scope frees the lock before the wait. Held through the delay, it would
            // block the audio thread in collect() and nothing would be gathered.
            std::lock_guard guard(lock);
            samples.clear();
            blocks = 0;
        }
        Mix_SetPostMix(&Capture::collect, this);
        SDL_Delay(ms);
        // The hook holds a pointer to this object, so it is taken off before the samples are read
        // and before the Capture can go out of scope.
        Mix_SetPostMix(nullptr, nullptr);
        std::lock_guard guard(lock);
        // With no samples at all the peak is also 0, so a test that expects silence must check
        // `blocks` too.
        float peak = 0;
        for (float sample : samples) peak = std::max(peak, std::fabs(sample));
        return peak;
    }
};

// Gives each test the real mixer with its deferred work in the test's hands: a start takes effect
// at held.run(), which stands for the end of a handler. `opened` is declared after `files` and
// `held`, so it is destroyed before the two things it uses.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = engine::MixerAudio::open(files, held.later());
        audio = dynamic_cast<engine::MixerAudio*>(opened.get());
        ASSERT_NE(audio, nullptr) << "the dummy sound device did not open";
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // collect() reads the output as floats, so any other sample format would turn the peaks
        // into nonsense. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(format, AUDIO_F32SYS);
    }

    TestFiles files;
    HeldWork held;
    std::unique_ptr<engine::SoundBook> opened;
    engine::MixerAudio* audio = nullptr;
    Capture capture;
};

TEST_F(Mixer, PlayThenPauseOrStopInOneHandlerIsSilent) {
    const std::uint32_t paused = audio->play("tone.wav", true);
    SDL_Delay(60);  // a handler that takes its time: the device asks for several blocks meanwhile
    audio->pause(paused);
    const std::uint32_t stopped = audio->play("tone.wav");
    audio->stop(stopped);
    audio->pauseAll();
    // Started after one pause-all and caught by the next, still within the same handler, so it
    // must stay as silent as the two effects paused or stopped by id.
    const std::uint32_t pausedByAll = audio->play("tone.wav");
    audio->pauseAll();
    held.run();  // the handler is over
    const float peak = capture.listen(200);
    // Shows that the device really asked for output during the listening; otherwise a peak of 0
    // would prove nothing.
    EXPECT_GT(capture.blocks, 2);
    EXPECT_EQ(peak, 0.0F) << "a paused effect was heard";
    // Paused channels would count here, so zero means that none of the three effects ever took a
    // channel.
    EXPECT_EQ(Mix_Playing(-1), 0);

    // The same file, left to play, is heard: the capture does hear sound.
    audio->resume(pausedByAll);
    held.run();
    EXPECT_GT(capture.listen(150), 0.1F);
}

TEST_F(Mixer, EightCopiesAtOnceDoNotClip) {
    std::vector<std::uint32_t> ids(8);
    // The copies are the same square wave, so in step their peaks add up: at 0.9 of full scale,
    // eight would reach 7.2 if nothing held them down. The peak must end up below 1 but above 0.5,
    // so muting them is no answer either.
    for (auto& id : ids) id = audio->play("tone.wav");
    held.run();
    EXPECT_EQ(Mix_Playing(-1), 8);
    const float peak = capture.listen(250);
    EXPECT_GT(peak, 0.5F);
    EXPECT_LT(peak, 1.0F) << "eight copies passed full scale";
    for (std::uint32_t id : ids) EXPECT_TRUE(audio->isPlaying(id));
}

TEST_F(Mixer, ALoopIsNeverStolen) {
    const std::uint32_t loop = audio->play("tone.wav", true);
    held.run();
    std::vector<std::uint32_t> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(audio->play("tone.wav"));
        // Run after each play, so that every start finds the channels as the one before left them.
        // The tones last a second, so they pile up until a new one has to take the place of an old
        // one.
        held.run();
    }
    EXPECT_TRUE(audio->isPlaying(loop));
    EXPECT_TRUE(audio->isPlaying(crowd.back()));
    EXPECT_FALSE(audio->isPlaying(crowd.front())) << "the oldest effect should have made room";
    EXPECT_EQ(Mix_Playing(-1), audio->channelCount());
}

TEST(MixerWithoutDevice, WarnsOnceAndPlaysSilently) {
    TestFiles files;
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    testing::internal::CaptureStderr();
    auto audio = engine::MixerAudio::open(files);
    const std::string said = testing::internal::GetCapturedStderr();
    // Put back exactly as it was, unset included: the other tests set the driver without
    // overwriting, so a leftover "no-such-device" would keep them from opening the mixer.
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(dynamic_cast<engine::MixerAudio*>(audio.get()), nullptr);
    // Counting line ends checks that the warning is a single line and that nothing else was
    // printed.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("warning"), std::string::npos);

    audio->playMusic("tone.wav", true);
    // Without a device the audio still keeps its state, so code that asks what is playing gets the
    // same answers as with sound.
    EXPECT_TRUE(audio->isMusicPlaying());
    const std::uint32_t id = audio->play("tone.wav", true);
    EXPECT_NE(id, 0U);
    EXPECT_TRUE(audio->isPlaying(id));
}

}  // namespace

// While the game runs, an effect's first play does not wait for its decoding: it starts at a later
// step's commit once it is whole, and a stop in between still silences it.
TEST(MixerInAGame, AFirstPlayStartsOnceDecodedAndAStopBeforeThenIsKept) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::FolderFiles files(BRACKENWOLD_RESOURCES);
    engine::HeadlessRenderer renderer;
    engine::Platform platform;
    platform.files = &files;
    platform.renderer = &renderer;
    // The director is made before the audio opens and is then stepped by hand, so that starts have
    // a step's commit to wait for.
    engine::Director director(platform);
    auto opened = engine::MixerAudio::open(files);
    ASSERT_NE(dynamic_cast<engine::MixerAudio*>(opened.get()), nullptr) << "the dummy device did not open";
    // Looped, so that it is still sounding whenever it is looked at.
    const std::uint32_t heard = opened->play("Button_Click.mp3", true);
    const std::uint32_t stopped = opened->play("JOQ_Heart_Click.mp3");
    director.step();
    // One step has passed, so the decoding may or may not be finished. Either way this effect must
    // not be sounding at the end.
    opened->stop(stopped);
    // Decoding takes milliseconds; a few seconds of steps is more than enough.
    for (int step = 0; step < 300 && Mix_Playing(-1) == 0; ++step) {
        EXPECT_TRUE(opened->isPlaying(heard)) << "waiting for its decoding, it still counts as playing";
        SDL_Delay(10);
        director.step();
    }
    EXPECT_EQ(Mix_Playing(-1), 1) << "the first play started once decoded, the stopped one never did";
    EXPECT_FALSE(opened->isPlaying(stopped));
    opened.reset();
}

namespace {

// Every start has its sound: as at the game's start, the story voices are preloaded, decoding on
// threads of their own, while the music loads on this thread; each start opens the mixer anew.
TEST(MixerStarts, EveryStartHasItsMusicAndItsVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::FolderFiles files(BRACKENWOLD_RESOURCES);
    std::vector<std::string> bad;
    engine::onBadFile([&bad](std::string_view name) { bad.emplace_back(name); });
    // Runs deferred work at once: with no steps in this test, the channels can be counted straight
    // after the plays.
    const auto now = [](std::function<void()> job) { job(); };
    constexpr int starts = 40;
    int silent = 0;
    for (int start = 0; start < starts; ++start) {
        // Done for each start, so that a file failing again in a later start is reported again.
        engine::forgetReportedBadFiles();
        auto audio = engine::MixerAudio::open(files, now);
        ASSERT_NE(dynamic_cast<engine::MixerAudio*>(audio.get()), nullptr) << "the dummy device did not open";
        for (int story = 1; story <= 9; ++story)
            audio->preload("_levelaudio_" + std::to_string(story) + ".mp3");
        audio->playMusic("BGM_game5_lively2.mp3", true);
        const bool music = audio->isMusicPlaying();
        for (int story = 1; story <= 9; ++story) audio->play("_levelaudio_" + std::to_string(story) + ".mp3");
        // Mix_Playing counts effect channels and not the music, so nine voices give exactly 9 and
        // the music is checked by itself. A silent start is counted and the loop goes on, so the
        // failure message can tell how many of the 40 were affected.
        if (!music || Mix_Playing(-1) != 9) ++silent;
    }
    // The handler refers to the local `bad`, so it is removed before that vector goes away.
    engine::onBadFile({});
    EXPECT_EQ(silent, 0) << "of " << starts << " starts";
    EXPECT_TRUE(bad.empty()) << bad.front();
}

// A fixture MP3: `frames` frames of 417 bytes (MPEG-1 layer III, 128 kbit/s, 44.1 kHz), the
// first holding the encoder's tag that counts the others.
std::vector<std::uint8_t> fixtureMp3(int frames) {
    constexpr std::size_t frameBytes = 417;
    std::vector<std::uint8_t> bytes(frameBytes * static_cast<std::size_t>(frames), 0);
    for (int f = 0; f < frames; ++f) {
        const std::size_t at = frameBytes * static_cast<std::size_t>(f);
        bytes[at] = 0xFF;
        bytes[at + 1] = 0xFB;
        bytes[at + 2] = 0x90;
        bytes[at + 3] = 0x64;
    }
    // After "Info" come two big-endian 32-bit fields: flags, where 1 says that a frame count
    // follows, and the count itself. The count is written as one byte, so `frames` must be from 1
    // to 256; 20 frames store 19.
    const std::uint8_t tag[] = {'I', 'n', 'f', 'o', 0, 0,
                                0,   1,   0,   0,   0, static_cast<std::uint8_t>(frames - 1)};
    // Offset 36 is the 4-byte frame header plus the 32 bytes of side information of an MPEG-1
    // stereo frame, where readers look for this tag.
    std::copy(std::begin(tag), std::end(tag), bytes.begin() + 36);
    return bytes;
}

TEST(Mp3Damage, FoundFromTheFramesAlone) {
    const auto whole = fixtureMp3(20);
    const auto cut = [&whole](std::size_t size) {
        return std::vector<std::uint8_t>(whole.begin(), whole.begin() + size);
    };
    // An ID3 tag with a 10-byte header that announces 5 more bytes, 15 in all. Cut to 12 bytes in
    // the cases below, it promises more than the file holds.
    std::vector<std::uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    tagged.insert(tagged.end(), whole.begin(), whole.end());
    std::vector<std::uint8_t> closed = whole;
    closed.insert(closed.end(), {'T', 'A', 'G'});
    // "TAG" and 125 spaces make the 128 bytes of an ID3v1 tag, which must not be taken for a
    // broken last frame.
    closed.resize(closed.size() + 125, ' ');
    // The whole file is 20 frames, 8340 bytes. Cut at 4370 it ends inside the eleventh frame, and
    // at 4172 inside that frame's header. At 4170 every frame left is complete, and only the count
    // in the first frame shows the loss. Bytes that are no MP3, or none at all, are not called
    // damaged.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool damaged;
    } cases[] = {
        {"whole", whole, false},
        {"behind a tag", tagged, false},
        {"with a closing tag", closed, false},
        {"cut in a frame", cut(417 * 10 + 200), true},
        {"cut between frames", cut(417 * 10), true},
        {"cut in a header", cut(417 * 10 + 2), true},
        {"tag longer than the file", std::vector<std::uint8_t>(tagged.begin(), tagged.begin() + 12), true},
        {"not an MP3", squareWav(100, 0.5F), false},
        {"empty", {}, false},
    };
    // mp3Damage answers with a description, and an empty one means that no damage was found.
    for (const auto& c : cases) EXPECT_EQ(!engine::mp3Damage(c.bytes).empty(), c.damaged) << c.what;

    // Every sound the game ships is whole.
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BRACKENWOLD_RESOURCES)) {
        if (entry.path().extension() != ".mp3") continue;
        ++sounds;
        const auto name = entry.path().filename().string();
        EXPECT_EQ(engine::mp3Damage(bakedSound(name)), "") << name;
    }
    // Keeps the loop above from passing without having checked anything, as it would with a folder
    // holding no MP3s.
    EXPECT_GT(sounds, 100);
}

}  // namespace
