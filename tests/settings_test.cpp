// Stored settings: values by key and kind, kept on disk at each change so that a kill loses
// nothing stored before it, damaged files kept aside, and a folder that cannot be written.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/memory_settings.h"
#include "engine/sdl/file_settings.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class Folder {
public:
    // The path is built from the process id and the running test's names, so it needs a test in
    // progress. Two of these alive at once in one test would share a path, and the second would
    // empty the first.
    Folder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // For the file variant of the shared rules this gives
        // "Both/SettingsRules-ValuesByKeyAndKind/File". Left in, the slashes would turn one folder
        // name into nested folders.
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised suites hold a slash
        path_ = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" + name);
        // A run that was killed never reached its destructor, and process ids come round again, so
        // leftovers are cleared first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    // A copy would hold the same path, and whichever went first would delete the folder under the
    // other.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    [[nodiscard]] std::string str() const { return path_.string(); }
    [[nodiscard]] fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller's next line. Binary mode keeps the bytes exactly as given.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file and an empty one both come back as an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts line ends, not lines of text: "a\nb\n" gives 2, and a last line without its newline is
// not counted.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The same rules hold in memory and on disk.
class SettingsRules : public testing::TestWithParam<bool> {
protected:
    std::unique_ptr<engine::Settings> make() {
        if (GetParam()) return std::make_unique<engine::FileSettings>(folder.str());
        return std::make_unique<engine::MemorySettings>();
    }
    // Being a fixture member, the folder outlives the settings object held in the test body. The
    // memory variant gets one too and leaves it unused.
    Folder folder;
};

TEST_P(SettingsRules, ValuesByKeyAndKind) {
    auto settings = make();
    EXPECT_FALSE(settings->getBool("FirstTimeRateUs"));
    EXPECT_TRUE(settings->getBool("FirstTimeRateUs", true));
    EXPECT_EQ(settings->getInt("TarvolinLockOpen3"), 0);
    EXPECT_EQ(settings->getInt("TarvolinLockOpen3", -7), -7);

    settings->setBool("FirstTimeRateUs", true);
    settings->setInt("TarvolinLockOpen3", 2);
    settings->setInt("TarvolinLockOpen3", 3);
    settings->setInt("big", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // spelled as one negated int literal.
    settings->setInt("small", -2147483647 - 1);
    // The quotes need escaping in JSON, so this key shows that keys survive the trip through the
    // file.
    settings->setBool("odd key with spaces [1] \"quoted\"", true);
    EXPECT_TRUE(settings->getBool("FirstTimeRateUs"));
    EXPECT_EQ(settings->getInt("TarvolinLockOpen3"), 3);
    EXPECT_EQ(settings->getInt("big"), 2147483647);
    EXPECT_EQ(settings->getInt("small"), -2147483647 - 1);
    EXPECT_TRUE(settings->getBool("odd key with spaces [1] \"quoted\""));
    // A key read as the other kind gives the fallback.
    EXPECT_EQ(settings->getInt("FirstTimeRateUs", 5), 5);
    // The key holds 3 here, and a number other than zero still does not count as true.
    EXPECT_FALSE(settings->getBool("TarvolinLockOpen3"));
}

INSTANTIATE_TEST_SUITE_P(Both, SettingsRules, testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(FileSettings, EveryChangeIsOnDiskWithoutAFlush) {
    Folder folder;
    // This object stays alive to the end of the test, so nothing the second reader finds can come
    // from a write made on destruction.
    engine::FileSettings first(folder.str());
    first.setBool("FirstTimeRateUs", true);
    first.setInt("TarvolinLockOpen1", 4);
    first.setBool("odd key with spaces [1] \"quoted\"", true);
    // A second reader, as after a restart, while the first is still alive.
    engine::FileSettings second(folder.str());
    EXPECT_TRUE(second.getBool("FirstTimeRateUs"));
    EXPECT_EQ(second.getInt("TarvolinLockOpen1"), 4);
    EXPECT_TRUE(second.getBool("odd key with spaces [1] \"quoted\""));
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

// Each round forks a child that stores values without end, kills it after the delay, then reopens
// the folder in the parent. The folder is shared by all rounds, so the numbers go on growing from
// one round to the next.
TEST(FileSettings, AKillAtAnyMomentLosesNoEarlierValue) {
    Folder folder;
    for (int delayUs : {300, 2000, 7000, 15000, 31000}) {
        // The kill's moment counts from the child's first whole write, so a busy machine that
        // is slow to start the child still kills it mid-writing rather than before it begins.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves this branch only by the kill or by _exit. Returning would run the rest
        // of the test a second time and delete the folder the parent is using.
        if (child == 0) {
            ::close(started[0]);
            engine::FileSettings settings(folder.str());
            // Carries on from the last round: if the stored count is 40, the first value written
            // is value41.
            for (int i = settings.getInt("count") + 1;; ++i) {
                // The value goes in before the count, so a stored count of n promises value1 to
                // value n. A kill between the two calls leaves value n+1 without its count, which
                // the check below allows.
                settings.setInt("value" + std::to_string(i), i);
                settings.setInt("count", i);
                // The byte is sent once, after the first pair is stored; the -1 marks the pipe as
                // used for all later turns.
                if (started[1] >= 0) {
                    const char one = 1;
                    if (::write(started[1], &one, 1) != 1) ::_exit(1);
                    ::close(started[1]);
                    started[1] = -1;
                }
            }
        }
        ::close(started[1]);
        char one = 0;
        // Blocks until the child has stored its first pair. As the parent has closed its own
        // writing end, a child that dies early makes this return 0 and fail the test instead of
        // hanging it.
        ASSERT_EQ(::read(started[0], &one, 1), 1);
        ::close(started[0]);
        ::usleep(delayUs);
        ::kill(child, SIGKILL);
        // Waiting for the child to be gone means that nothing is still writing when the file is
        // opened below.
        int status = 0;
        ::waitpid(child, &status, 0);

        testing::internal::CaptureStderr();
        engine::FileSettings after(folder.str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the file was damaged by a kill";
        const int count = after.getInt("count");
        for (int i = 1; i <= count; ++i) ASSERT_EQ(after.getInt("value" + std::to_string(i)), i) << delayUs;
    }
    // With a count of 0 the loop above would check nothing and pass, so this makes sure that
    // values really were stored.
    EXPECT_GT(engine::FileSettings(folder.str()).getInt("count"), 0);
}

TEST(FileSettings, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
    // In turn: JSON cut off midway, an empty file, valid JSON that is not an object, and text that
    // is not JSON at all.
    for (const std::string damaged : {"{\"FirstTimeRateUs\": tr", "", "[1, 2, 3]", "\x01\x02 not json"}) {
        Folder folder;
        writeText(folder / "settings.json", damaged);
        testing::internal::CaptureStderr();
        engine::FileSettings settings(folder.str());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(said), 1) << said;
        EXPECT_FALSE(settings.getBool("FirstTimeRateUs"));
        EXPECT_EQ(readText(folder / "settings.json.damaged"), damaged);
        // Once the damaged file is set aside, storing works again, and a new object reads the
        // value back from disk.
        settings.setInt("TarvolinLockOpen2", 1);
        EXPECT_EQ(engine::FileSettings(folder.str()).getInt("TarvolinLockOpen2"), 1);
    }
    // A second damaged file does not replace the first one kept aside.
    Folder folder;
    writeText(folder / "settings.json.damaged", "older");
    writeText(folder / "settings.json", "newer");
    testing::internal::CaptureStderr();
    engine::FileSettings settings(folder.str());
    // The text is not needed, but the capture has to be ended, or stderr would stay redirected.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readText(folder / "settings.json.damaged"), "older");
    EXPECT_EQ(readText(folder / "settings.json.damaged-2"), "newer");
}

// A file that is there but cannot be read is the player's stored game: one warning, the
// defaults in memory, and the file never written over.
TEST(FileSettings, AnUnreadableFileWarnsOnceAndIsNeverWrittenOver) {
    const std::string stored = R"({"TarvolinLockOpen3": 2})";
    struct Case {
        const char* what;
        // Puts the obstacle at the settings path before the settings object is made.
        std::function<void(const fs::path&)> block;
    };
    std::vector<Case> cases = {
        {"a folder in its place", [](const fs::path& path) { fs::create_directory(path); }},
        {"a link that loops", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
    };
    if (::geteuid() != 0) {  // the owner of everything reads a file whatever its mode
        cases.push_back({"no right to read it", [&stored](const fs::path& path) {
                             writeText(path, stored);
                             fs::permissions(path, fs::perms::none);
                         }});
    }
    for (const Case& c : cases) {
        Folder folder;
        const fs::path path = folder / "settings.json";
        c.block(path);
        // Looks at the entry itself without following links; following the looping one would fail.
        const auto before = fs::symlink_status(path).type();
        testing::internal::CaptureStderr();
        {
            // The inner scope destroys the settings before the captured text is taken, so the
            // single line covers loading, both changes and the destructor.
            engine::FileSettings settings(folder.str());
            EXPECT_EQ(settings.getInt("TarvolinLockOpen3"), 0) << c.what;
            settings.setBool("FirstTimeRateUs", true);
            settings.setInt("TarvolinLockOpen3", 1);
            EXPECT_TRUE(settings.getBool("FirstTimeRateUs")) << c.what;
            EXPECT_EQ(settings.getInt("TarvolinLockOpen3"), 1) << c.what;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(said), 1) << c.what << ": " << said;
        EXPECT_NE(said.find("warning"), std::string::npos) << c.what;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what << ": written over";
        // The one entry is the obstacle itself. A temporary file or a copy set aside would make it
        // two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.str()), fs::directory_iterator()), 1)
            << c.what << ": a file was made beside it";
        // Only the case without read rights leaves a regular file, and its rights must be given
        // back before its text can be compared.
        if (fs::is_regular_file(fs::symlink_status(path))) {
            fs::permissions(path, fs::perms::owner_all);
            EXPECT_EQ(readText(path), stored) << c.what;
        }
    }
}

TEST(FileSettings, ValuesOfAnotherKindAreKeptInTheFileAsTheyWere) {
    Folder folder;
    writeText(folder / "settings.json",
              R"({"name": "x", "half": 0.5, "huge": 99999999999, "list": [1, "two"], "none": null,
                  "TarvolinLockOpen1": 2})");
    {
        engine::FileSettings settings(folder.str());
        // 0.5 is not cut down to 0; a number that is not whole counts as another kind and gives
        // the fallback.
        EXPECT_EQ(settings.getInt("half", 7), 7);
        settings.setBool("FirstTimeRateUs", true);
        settings.setInt("name", 4);  // the game's own value takes the key
    }
    // Comparing parsed values leaves key order and spacing in the file free to change.
    const auto json = nlohmann::json::parse(readText(folder / "settings.json"));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"name": 4, "half": 0.5, "huge": 99999999999, "list": [1, "two"],
                                              "none": null, "TarvolinLockOpen1": 2, "FirstTimeRateUs": true})"));
}

TEST(FileSettings, ValuesOfAnotherKindAreSkippedAndTheRestKept) {
    Folder folder;
    writeText(folder / "settings.json",
              R"({"FirstTimeRateUs": true, "TarvolinLockOpen1": 2, "name": "x", "half": 0.5,
                  "huge": 99999999999, "list": [1], "TarvolinLockOpen2": -3})");
    // It holds 9 where the real file holds 2, so reading 2 below shows that the leftover is not
    // picked up.
    writeText(folder / "settings.json.tmp", "{\"TarvolinLockOpen1\": 9");  // left by a kill
    engine::FileSettings settings(folder.str());
    EXPECT_TRUE(settings.getBool("FirstTimeRateUs"));
    EXPECT_EQ(settings.getInt("TarvolinLockOpen1"), 2);
    EXPECT_EQ(settings.getInt("TarvolinLockOpen2"), -3);
    EXPECT_EQ(settings.getInt("half", 7), 7);
    // 99999999999 is above 2147483647, the highest int, so the fallback comes back and not a
    // wrapped number.
    EXPECT_EQ(settings.getInt("huge", 7), 7);
    EXPECT_FALSE(fs::exists(folder / "settings.json.damaged"));
}

TEST(FileSettings, AnUnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
    Folder folder;
    // A regular file cannot hold a folder, so this blocks even a user whom permissions would not
    // stop.
    writeText(folder / "file", "in the way");
    const std::string blocked = (folder / "file" / "prefs").string();  // a folder under a file
    testing::internal::CaptureStderr();
    engine::FileSettings settings(blocked);
    settings.setBool("FirstTimeRateUs", true);
    settings.setInt("TarvolinLockOpen1", 1);
    settings.setInt("TarvolinLockOpen1", 2);
    const std::string said = testing::internal::GetCapturedStderr();
    // Creating the object and making three changes give one line between them, not one for each
    // failed write.
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("warning"), std::string::npos);
    EXPECT_TRUE(settings.getBool("FirstTimeRateUs"));
    EXPECT_EQ(settings.getInt("TarvolinLockOpen1"), 2);
}

}  // namespace
