// Checks the baked resource folder: every file the bake lists is there and loads as the game
// will load it, loops join without a gap or a click, and the shared files the shell names exist.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/sound_book.h"
#include "shell/praise_voices.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBaked = BRACKENWOLD_RESOURCES;

struct Entry {
    std::string name;
    std::string kind;                // picture, clear, page, atlas, particle, skeleton, font, or a sound role
    std::vector<std::string> facts;  // for sounds: frames, loudness, peak
};

// The list the bake writes: one "name<TAB>kind facts..." line per file.
std::vector<Entry> ReadManifest() {
    std::vector<Entry> entries;
    std::ifstream in(kBaked / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        Entry entry{line.substr(0, tab), {}, {}};
        std::istringstream rest(line.substr(tab + 1));
        rest >> entry.kind;
        for (std::string fact; rest >> fact;) entry.facts.push_back(fact);
        entries.push_back(entry);
    }
    return entries;
}

bool IsSound(const std::string& kind) {
    return kind == "effect" || kind == "voice" || kind == "loop" || kind == "music";
}

// Opens the mixer as the game does, so sounds decode through the same code.
class Mixer {
public:
    Mixer() {
        // No sound card is needed to decode; a real device is used only when one is asked for.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ok_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~Mixer() {
        if (ok_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// The highest level, in dB of full scale, that the wave of one channel reaches between its samples
// as well as on them: read at four times its rate through a windowed sinc, as a player's converter
// would rebuild it. A loop is read round its join; anything else starts and ends in silence.
double TruePeakDb(const Sint16* samples, long frames, int channel, bool looped) {
    constexpr int kSide = 8;  // taps on each side of a point between samples
    constexpr int kPhases = 4;
    constexpr double kPi = 3.14159265358979323846;
    double kernel[kPhases][2 * kSide] = {};
    for (int p = 1; p < kPhases; ++p) {
        for (int j = 0; j < 2 * kSide; ++j) {
            const double t = double(p) / kPhases + (kSide - 1 - j);  // from the point to sample j
            const double window =
                0.42 + 0.5 * std::cos(kPi * t / kSide) + 0.08 * std::cos(2 * kPi * t / kSide);
            kernel[p][j] = std::sin(kPi * t) / (kPi * t) * window;
        }
    }
    auto at = [&](long i) -> double {
        if (looped) return samples[2 * (((i % frames) + frames) % frames) + channel];
        return i < 0 || i >= frames ? 0.0 : samples[2 * i + channel];
    };
    double peak = 0;
    for (long i = -1; i < frames; ++i) {
        peak = std::max(peak, std::abs(at(i)));
        for (int p = 1; p < kPhases; ++p) {
            double value = 0;
            for (int j = 0; j < 2 * kSide; ++j) value += kernel[p][j] * at(i - (kSide - 1) + j);
            peak = std::max(peak, std::abs(value));
        }
    }
    return 20 * std::log10(std::max(peak, 1.0) / 32768.0);
}

class BakedFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { entries_ = new std::vector<Entry>(ReadManifest()); }
    static void TearDownTestSuite() {
        delete entries_;
        entries_ = nullptr;
    }
    static const std::vector<Entry>& entries() { return *entries_; }
    static bool Has(const std::string& name) {
        return std::any_of(entries_->begin(), entries_->end(),
                           [&](const Entry& e) { return e.name == name; });
    }

private:
    static std::vector<Entry>* entries_;
};

std::vector<Entry>* BakedFolder::entries_ = nullptr;

TEST_F(BakedFolder, ListsOnlyFilesThatArePresentAndNothingElse) {
    ASSERT_FALSE(entries().empty()) << "no manifest in " << kBaked << ": run the bake";
    std::map<std::string, int> listed;
    for (const auto& e : entries()) {
        listed[e.name]++;
        const fs::path path = kBaked / e.name;
        EXPECT_TRUE(fs::is_regular_file(path)) << e.name;
        if (fs::is_regular_file(path)) {
            EXPECT_GT(fs::file_size(path), 0u) << e.name;
        }
    }
    for (const auto& [name, count] : listed) EXPECT_EQ(count, 1) << name << " is listed twice";
    for (const auto& item : fs::recursive_directory_iterator(kBaked)) {
        const std::string name = fs::relative(item.path(), kBaked).generic_string();
        if (!item.is_regular_file() || name == "manifest.txt" || name.starts_with(".bake")) continue;
        EXPECT_TRUE(listed.count(name)) << name << " is baked but not listed";
    }
}

TEST_F(BakedFolder, HoldsTheSharedFilesTheShellNames) {
    std::vector<std::string> names = {"BGM_game5_lively2.mp3",
                                      "MainSpeech.mp3",
                                      "mm_pinpop.mp3",
                                      "serchingSoundEffect.mp3",
                                      "drop.mp3",
                                      "button_sound.mp3",
                                      "button_touch123k.mp3",
                                      "button_touch.mp3",
                                      "panel_come.mp3",
                                      "ambusd.mp3",
                                      "bring2.mp3",
                                      "tapbutton.mp3",
                                      "XOJ_Full_Screen.mp3",
                                      "QEZ_Full_Screen.mp3",
                                      "tool_complete.mp3",
                                      "Panel Entry.mp3",
                                      "JOQ_wrong_item.mp3",
                                      "JOQ_Dustbin_Catch.mp3",
                                      "FYZ_cheer.mp3",
                                      game::olderExcellent,
                                      "toolComplete.plist",
                                      "bg_sparkle.plist",
                                      "fullscreen_star.plist",
                                      "thunder_cloudLight.plist",
                                      "thunder_cloud2.plist",
                                      "arlrdbd.ttf",
                                      "arial.ttf",
                                      "fonts/arial.ttf",
                                      "fonts/Marker Felt.ttf"};
    names.insert(names.end(), game::praiseVoices.begin(), game::praiseVoices.end());
    for (int story = 1; story <= 9; ++story) names.push_back("_levelaudio_" + std::to_string(story) + ".mp3");
    for (const auto& name : names) EXPECT_TRUE(Has(name)) << name << " is not baked";
}

TEST_F(BakedFolder, PicturesLoadAndShowWhatTheirKindSays) {
    for (const auto& e : entries()) {
        if (e.kind != "picture" && e.kind != "clear" && e.kind != "page") continue;
        SDL_Surface* loaded = IMG_Load((kBaked / e.name).c_str());
        ASSERT_NE(loaded, nullptr) << e.name << ": " << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr) << e.name;
        bool shows = false;
        const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
        for (int y = 0; y < rgba->h && !shows; ++y) {
            for (int x = 0; x < rgba->w && !shows; ++x) shows = pixels[y * rgba->pitch + x * 4 + 3] != 0;
        }
        EXPECT_EQ(shows, e.kind != "clear") << e.name;
        SDL_FreeSurface(rgba);
    }
}

TEST_F(BakedFolder, SoundsAreMeasuredWithoutADeviceAtTheLengthTheyDecodeTo) {
    // Windowless runs end a sound that plays once by this measure, as the mixer ends it by decoding.
    const engine::FolderFiles files(kBaked.string());
    int sounds = 0;
    for (const auto& e : entries()) {
        if (!IsSound(e.kind)) continue;
        ++sounds;
        const engine::SoundCheck found = engine::checkSoundFile(files, e.name);
        ASSERT_TRUE(found.length.has_value()) << e.name;
        EXPECT_NEAR(found.length->count() * 44100, std::stod(e.facts[0]), 0.01) << e.name;
    }
    EXPECT_GT(sounds, 0);
}

TEST_F(BakedFolder, SoundsDecodeToTheirBakedLengthAndLoopsJoinSmoothly) {
    Mixer mixer;
    ASSERT_TRUE(mixer.ok()) << Mix_GetError();
    for (const auto& e : entries()) {
        if (!IsSound(e.kind)) continue;
        ASSERT_EQ(e.facts.size(), 3u) << e.name;
        Mix_Chunk* chunk = Mix_LoadWAV((kBaked / e.name).c_str());
        ASSERT_NE(chunk, nullptr) << e.name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const long frames = chunk->alen / 4;
        // The decoder drops the encoder's padding, so a sound is exactly as long as it was made.
        EXPECT_EQ(frames, std::stol(e.facts[0])) << e.name;
        const double peak = std::stod(e.facts[2]);
        EXPECT_LT(peak, -1.0) << e.name;
        // The codec can overshoot what it was given, so the decoded samples are what must stay under.
        int decoded = 0;
        for (long i = 0; i < 2 * frames; ++i) decoded = std::max(decoded, std::abs(int(samples[i])));
        EXPECT_LT(20 * std::log10(std::max(decoded, 1) / 32768.0), -1.0) << e.name << " peaks as decoded";
        const bool looped = e.kind == "loop" || e.kind == "music";
        for (int channel = 0; channel < (e.kind == "music" ? 2 : 1); ++channel)
            EXPECT_LT(TruePeakDb(samples, frames, channel, looped), -1.0)
                << e.name << " peaks between samples";
        if (looped && frames > 2) {
            // A loop is heard from its first sample at every start: that lies near silence (within 2 %
            // of full scale, what the codec leaves of a zero crossing in a hiss), or each start
            // clicks; and so, as the join is smooth, does its last.
            const int edge = std::max(std::abs(int(samples[0])), std::abs(int(samples[2 * (frames - 1)])));
            EXPECT_LT(edge, 655) << e.name << " starts or ends away from zero";
            // Across the join a loop bends no more sharply than it does inside: a click is a spike in
            // the second difference, which plain steps of a loud low tone would hide.
            auto at = [&](long i) { return int(samples[2 * ((i + frames) % frames)]); };
            std::vector<int> bends;
            for (long i = 1; i + 1 < frames; ++i)
                bends.push_back(std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
            std::nth_element(bends.begin(), bends.begin() + bends.size() * 999 / 1000, bends.end());
            const int usual = bends[bends.size() * 999 / 1000];
            for (long i : {-1L, 0L}) {
                EXPECT_LE(std::abs(at(i + 1) - 2 * at(i) + at(i - 1)), usual + 32)
                    << e.name << " clicks where it loops";
            }
        }
        if (e.kind == "effect" || e.kind == "voice") {
            // No silence before an effect starts: something sounds within its first 20 ms.
            int early = 0;
            for (long i = 0; i < std::min(frames, 882L); ++i)
                early = std::max(early, std::abs(int(samples[2 * i])));
            EXPECT_GT(early, 32) << e.name << " starts with silence";
        }
        Mix_FreeChunk(chunk);
    }
}

TEST_F(BakedFolder, ParticlesNameABakedTexture) {
    for (const auto& e : entries()) {
        if (e.kind != "particle") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kBaked / e.name).c_str())) << e.name;
        std::string texture;
        for (auto key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
            if (std::string(key.text().get()) == "texture") texture = key.next_sibling().text().get();
        }
        EXPECT_TRUE(Has(texture)) << e.name << " uses missing texture '" << texture << "'";
    }
}

TEST_F(BakedFolder, SkeletonsAndAtlasesFitTogether) {
    for (const auto& e : entries()) {
        if (e.kind == "skeleton") {
            std::ifstream in(kBaked / e.name);
            const auto json = nlohmann::json::parse(in, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << e.name;
            const std::string atlas = e.name.substr(0, e.name.size() - 5) + ".atlas";
            EXPECT_TRUE(Has(atlas)) << e.name << " has no " << atlas;
        }
        if (e.kind != "atlas") continue;
        std::ifstream in(kBaked / e.name);
        std::string page;
        std::getline(in, page);
        SDL_Surface* picture = IMG_Load((kBaked / page).c_str());
        ASSERT_NE(picture, nullptr) << e.name << " names page '" << page << "'";
        std::string region;
        int x, y, w, h;
        while (in >> region >> x >> y >> w >> h) {
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= picture->w && y + h <= picture->h)
                << e.name << " " << region;
        }
        SDL_FreeSurface(picture);
    }
}

// A baked picture's alpha, row 0 at the top.
class Alpha {
public:
    explicit Alpha(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        rgba_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Alpha() { SDL_FreeSurface(rgba_); }
    Alpha(const Alpha&) = delete;
    Alpha& operator=(const Alpha&) = delete;
    bool ok() const { return rgba_ != nullptr; }
    int width() const { return rgba_->w; }
    int height() const { return rgba_->h; }
    int at(int x, int y) const {
        x = std::clamp(x, 0, rgba_->w - 1);
        y = std::clamp(y, 0, rgba_->h - 1);
        return static_cast<const Uint8*>(rgba_->pixels)[y * rgba_->pitch + x * 4 + 3];
    }

private:
    SDL_Surface* rgba_ = nullptr;
};

// The dims behind the pop-ups and healing clocks, each placed at the screen's middle at scale 1.
// At rest a dim covers the whole screen evenly, so its own edge never shows as a grey card; past
// the screen it fades out, so as it grows with its pop-up or slides in with its clock the edge
// that shows is soft, not a hard grey square or strip.
TEST_F(BakedFolder, PopUpDimsCoverTheWholeScreenAndFadeOutOnlyPastIt) {
    for (const char* name :
         {"bg_transqox.png", "back_screen.png", "trans-bg.png", "popup_black_page.png", "KVTJ_iTrans_Bg.png",
          "KVTJ_iTrans_Bgkvx.png", "backqox.png", "legcare_bandage_popup_black_page.png"}) {
        SCOPED_TRACE(name);
        const Alpha dim(kBaked / name);
        ASSERT_TRUE(dim.ok()) << IMG_GetError();
        ASSERT_GT(dim.width(), 768);
        ASSERT_GT(dim.height(), 1024);
        // The screen's pixels within the picture, centred.
        const int left = (dim.width() - 768) / 2;
        const int top = (dim.height() - 1024) / 2;
        const int right = left + 767;
        const int bottom = top + 1023;
        const int middle = dim.at(left + 384, top + 512);
        ASSERT_GT(middle, 60) << "the dim dims";
        // Each edge and corner of the screen is as dim as the screen a little inside it.
        constexpr int inside = 64;
        for (int x = left; x <= right; x += 32) {
            EXPECT_GE(dim.at(x, top), dim.at(x, top + inside) * 97 / 100) << "top edge at " << x - left;
            EXPECT_GE(dim.at(x, bottom), dim.at(x, bottom - inside) * 97 / 100)
                << "bottom edge at " << x - left;
        }
        for (int y = top; y <= bottom; y += 32) {
            EXPECT_GE(dim.at(left, y), dim.at(left + inside, y) * 97 / 100) << "left edge at " << y - top;
            EXPECT_GE(dim.at(right, y), dim.at(right - inside, y) * 97 / 100) << "right edge at " << y - top;
        }
        for (const auto& [x, y, inX, inY] : {std::array{left, top, left + inside, top + inside},
                                             std::array{right, top, right - inside, top + inside},
                                             std::array{left, bottom, left + inside, bottom - inside},
                                             std::array{right, bottom, right - inside, bottom - inside}}) {
            EXPECT_GE(dim.at(x, y), dim.at(inX, inY) * 97 / 100) << "corner " << x - left << ", " << y - top;
        }
        // Past the screen it fades out to nothing by the picture's own edge.
        for (int x = 0; x < dim.width(); x += 16) {
            EXPECT_LE(dim.at(x, 0), middle / 20) << "outer top at " << x;
            EXPECT_LE(dim.at(x, dim.height() - 1), middle / 20) << "outer bottom at " << x;
        }
        for (int y = 0; y < dim.height(); y += 16) {
            EXPECT_LE(dim.at(0, y), middle / 20) << "outer left at " << y;
            EXPECT_LE(dim.at(dim.width() - 1, y), middle / 20) << "outer right at " << y;
        }
    }
}

// The flu's blood-test magnifier is a sheet twice the screen with its lens in the middle: the lens
// is clear, and the field around it dims the blood without hiding it, so the germs a child is to
// catch show wherever they are.
TEST_F(BakedFolder, TheBloodTestMagnifierDimsTheBloodAroundAClearLens) {
    const Alpha sheet(kBaked / "flue_blood_black_Screen.png");
    ASSERT_TRUE(sheet.ok()) << IMG_GetError();
    const int cx = sheet.width() / 2;
    const int cy = sheet.height() / 2;
    constexpr int lens = 50;  // inside the rim and its glints
    for (int d = -lens; d <= lens; d += 10) {
        EXPECT_EQ(sheet.at(cx + d, cy), 0) << "lens across at " << d;
        EXPECT_EQ(sheet.at(cx, cy + d), 0) << "lens down at " << d;
    }
    // The field, from beside the rim out to a screen away.
    for (const auto& [dx, dy] :
         {std::array{160, 0}, std::array{-300, 0}, std::array{0, 400}, std::array{0, -700},
          std::array{700, 900}, std::array{-700, -900}, std::array{500, -300}}) {
        const int a = sheet.at(cx + dx, cy + dy);
        EXPECT_GE(a, 100) << "the field dims at " << dx << ", " << dy;
        EXPECT_LE(a, 200) << "the blood shows through at " << dx << ", " << dy;
    }
}

TEST_F(BakedFolder, FontsOpen) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const auto& e : entries()) {
        if (e.kind != "font") continue;
        TTF_Font* font = TTF_OpenFont((kBaked / e.name).c_str(), 30);
        EXPECT_NE(font, nullptr) << e.name << ": " << TTF_GetError();
        if (font) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

}  // namespace
