// Every file the game's code names must be in the baked resources: there is no fallback art, so
// a name that the bake lacks would show as an empty sprite or a silent sound. The scan reads the
// quoted names in the game's sources; numbered series ("Blood%d.png") are expanded from the loop
// around them or the range a numberedSeries call gives them, or from the list below when the
// code's range is not evident.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Series whose numbers the scan cannot see in the code, as the code writes them: first and last.
const std::map<std::string, std::pair<int, int>, std::less<>> declaredSeries = {
    {"levelaudio_%d.mp3", {1, 10}},  // the older story screen's voices, in its own order
    {"storypopup_%d.png", {1, 9}},   // its story pictures, by level
    {"00%dkvxkvx.png", {1, 10}},     // the plaster dressed with the design a child taps
    // The ice tray, one cube fewer at each tap.
    {"KVTJ_iTray%dkvx.png", {1, 7}},
    // the finger tape dressed with the tape design a child taps
    {"F_Patto_0%dkvxkvx.png", {1, 5}},
    // The back's cut and opened back, its timing bar and marker, its bone machine's frames.
    {"body_open_00%dkvx.png", {1, 2}},
    {"stnad_progressbar%dkvx.png", {1, 2}},
    {"Machin_up_0%dkvx.png", {1, 3}},
    // The leg's two bone cut lines and bruises, six rashes and germs, the germs' four sounds, the
    // tray's cubes and the plaster's eight wraps.
    {"KVTJ_iline_bone%d.png", {1, 2}},
    {"KVTJ_iIce_Bag_Dot%d.png", {1, 2}},
    {"KVTJ_igerm_Rass%d.png", {1, 6}},
    {"KVTJ_iRass%d.png", {1, 6}},
    {"germs_out_%d.mp3", {1, 4}},
    {"KVTJ_iTray%d.png", {1, 7}},
    {"KVTJ_iPlaster_Ani%d.png", {1, 8}},
    // The nose's cut as it is opened and closed again, and the magnifier's seven germs.
    {"A_NS_Cut_Anim_%d.png", {0, 5}},
    {"A_NS_Germ_%d.png", {1, 7}},
    // The arm's seven small germs and the plaster's five turns.
    {"O2_Germ%dqox.png", {1, 7}},
    {"Plaster%dqox.png", {1, 5}},
    // The knee's sixteen cracks, ten pictures and their covers, three gel coats, four plaster
    // strips and the calendar's twelve days.
    {"Knee_Crack_%dKS.png", {1, 16}},
    {"0%dKS.png", {1, 10}},
    {"00%dKS.png", {1, 10}},
    {"Gel_Use_0%dKS.png", {1, 3}},
    {"Patto_0%dKS.png", {1, 4}},
    {"D_0%d.png", {1, 12}},
    {"broken_teeth_%dvyq.png", {1, 4}},  // the mouth's four front teeth, broken and new
    {"teeth_%dvyq.png", {1, 4}},
    {"box_teeth_%dvyq.png", {1, 4}},
    {"germ_%dvyq.png", {1, 7}},
    {"pluker_use_%dvyq.png", {1, 5}},
    // The leg care's series: the leg's cuts, scratches, blood, pimples, red toes, vines and glass,
    // the ice tray's cubes, the injection's four fills, the lenses, the germs and the ten designs.
    {"legcare_leg_cut_%d.png", {1, 2}},
    {"legcare_scratch_%d.png", {1, 5}},
    {"legcare_blood_%d.png", {1, 6}},
    {"legcare_dirty_pimple_%d.png", {1, 4}},
    {"legcare_dirty_pimple_%d_dark.png", {1, 4}},
    {"legcare_feet_view_leg_red_finger_%d.png", {1, 2}},
    {"vine_%d.png", {1, 4}},
    {"glass_%d.png", {1, 7}},
    {"legcare_iTray%d.png", {1, 6}},
    {"injection_use_0%d.png", {1, 4}},
    {"legcare_Magnifying_glass_thumb_%d.png", {1, 3}},
    {"legcare_germs_%d.png", {1, 7}},
    {"legcare_bandage_youse_%d.png", {1, 10}},
    {"legcare_nail_%d.png", {1, 5}},
    {"legcare_big_nail_%d.png", {1, 5}},
    {"legcare_injury_%d.png", {1, 3}},
    {"legcare_Cream_%d.png", {1, 3}},
    {"sticker_%d.png", {1, 5}},
};

const std::vector<std::string> gameFolders = {"app", "shell", "bridge", "scenes"};
const std::vector<std::string> resourceKinds = {".png", ".mp3", ".plist", ".json", ".atlas", ".ttf"};

struct Literal {
    std::string text;
    std::string file;
    int line = 0;
    std::size_t at = 0;  // offset of the opening quote in the source
};

// The string literals of a C++ source, comments left out.
std::vector<Literal> literalsOf(const std::string& source, const std::string& file) {
    std::vector<Literal> found;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = source.size();
    while (i < n) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            while (i < n && source[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(source[i] == '*' && source[i + 1] == '/')) line += source[i++] == '\n';
            i += 2;
        } else if (c == '\'') {
            ++i;
            while (i < n && source[i] != '\'') i += source[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '"' && i > 0 && source[i - 1] == 'R') {
            const std::size_t open = source.find('(', i);
            const std::string end = ")" + source.substr(i + 1, open - i - 1) + "\"";
            const std::size_t close = source.find(end, open);
            const std::string text = source.substr(open + 1, close - open - 1);
            found.push_back({text, file, line, i});
            for (char t : text) line += t == '\n';
            i = close + end.size();
        } else if (c == '"') {
            const std::size_t start = i;
            std::string text;
            ++i;
            while (i < n && source[i] != '"') {
                if (source[i] == '\\' && i + 1 < n) ++i;
                text += source[i++];
            }
            ++i;
            found.push_back({text, file, line, start});
        } else {
            ++i;
        }
    }
    return found;
}

bool namesResource(const std::string& text) {
    // An extension alone (name + ".png") is a fragment, not a name.
    if (text.empty() || text.front() == '.') return false;
    for (const std::string& kind : resourceKinds) {
        if (text.size() > kind.size() && text.compare(text.size() - kind.size(), kind.size(), kind) == 0)
            return true;
    }
    return false;
}

// Where a series puts its number, or npos when the name is plain.
std::size_t numberSlot(const std::string& text, std::size_t& width) {
    for (const std::string slot : {"%d", "%i", "{}"}) {
        const std::size_t at = text.find(slot);
        if (at != std::string::npos) {
            width = slot.size();
            return at;
        }
    }
    return std::string::npos;
}

// The range of the counted loop just before the literal, when its counter is what the
// statement that holds the literal formats.
std::optional<std::pair<int, int>> loopRange(const std::string& source, const Literal& literal) {
    const std::size_t from = literal.at > 600 ? literal.at - 600 : 0;
    const std::string before = source.substr(from, literal.at - from);
    static const std::regex loop(
        R"(for\s*\(\s*(?:int|unsigned|std::size_t|size_t|auto)\s+(\w+)\s*=\s*(\d+)\s*;\s*(\w+)\s*(<=|<)\s*(\d+)\s*;)");
    std::optional<std::pair<int, int>> range;
    std::string counter;
    for (auto it = std::sregex_iterator(before.begin(), before.end(), loop); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (m[1] != m[3]) continue;
        const int first = std::stoi(m[2]);
        const int bound = std::stoi(m[5]);
        range = std::pair{first, m[4] == "<=" ? bound : bound - 1};
        counter = m[1];
    }
    if (!range) return std::nullopt;
    const std::size_t end = source.find(';', literal.at);
    const std::string statement = source.substr(literal.at, end - literal.at);
    if (!std::regex_search(statement, std::regex("\\b" + counter + "\\b"))) return std::nullopt;
    return range;
}

// The range a series call names beside the literal: numberedSeries("name_%d.png", 1, 5).
std::optional<std::pair<int, int>> callRange(const std::string& source, const Literal& literal) {
    static const std::regex call(R"(numberedSeries\(\s*$)");
    const std::size_t from = literal.at > 40 ? literal.at - 40 : 0;
    if (!std::regex_search(source.substr(from, literal.at - from), call)) return std::nullopt;
    const std::size_t close = source.find('"', literal.at + 1 + literal.text.size());
    static const std::regex bounds(R"(^"\s*,\s*(\d+)\s*,\s*(\d+)\s*\))");
    std::smatch m;
    const std::string after = source.substr(close, 40);
    if (!std::regex_search(after, m, bounds)) return std::nullopt;
    return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

struct Scan {
    std::vector<std::pair<std::string, std::string>> names;  // name, where it is asked for
    std::vector<std::string> problems;
    int sources = 0;
};

void scanFile(const fs::path& path, const fs::path& root, Scan& scan) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string source = buffer.str();
    const std::string file = fs::relative(path, root).string();
    ++scan.sources;
    for (const Literal& literal : literalsOf(source, file)) {
        if (!namesResource(literal.text)) continue;
        const std::string where = file + ":" + std::to_string(literal.line);
        std::size_t width = 0;
        const std::size_t slot = numberSlot(literal.text, width);
        if (slot == std::string::npos) {
            if (literal.text.find('%') != std::string::npos) {
                scan.problems.push_back(where + ": \"" + literal.text +
                                        "\" is formatted in a way the scan cannot expand");
            } else {
                scan.names.emplace_back(literal.text, where);
            }
            continue;
        }
        std::optional<std::pair<int, int>> range;
        if (const auto declared = declaredSeries.find(literal.text); declared != declaredSeries.end()) {
            range = declared->second;
        } else if (const auto called = callRange(source, literal)) {
            range = called;
        } else {
            range = loopRange(source, literal);
        }
        const std::string rest = literal.text.substr(slot + width);
        if (!range || numberSlot(rest, width) != std::string::npos) {
            scan.problems.push_back(where + ": the numbers of the series \"" + literal.text +
                                    "\" are not evident; declare them in names_test.cpp");
            continue;
        }
        for (int k = range->first; k <= range->second; ++k) {
            scan.names.emplace_back(literal.text.substr(0, slot) + std::to_string(k) + rest, where);
        }
    }
}

Scan scanGame(const fs::path& root) {
    Scan scan;
    for (const std::string& folder : gameFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) scanFile(entry.path(), root, scan);
        }
    }
    return scan;
}

}  // namespace

TEST(Names, ScanFindsPlainNamesAndExpandsEvidentSeries) {
    const std::string source = R"(
        // "Commented.png" is not asked for
        constexpr const char* music = "Theme.mp3";
        void f() {
            for (int story = 1; story <= 3; ++story) {
                std::snprintf(voice, sizeof voice, "voice_%d.mp3", story);
            }
            for (int i = 0; i < 2; ++i) sprite(std::format("Dot{}.png", i));
            hold(numberedSeries("Frame_%d.png", 2, 3));
            auto name = base + ".png";
            auto unknown = std::format("Leaf{}.png", count);
        }
    )";
    const fs::path dir = fs::temp_directory_path() / ("names_scan_test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "app");
    std::ofstream(dir / "app" / "x.cpp") << source;
    const Scan scan = scanGame(dir);
    fs::remove_all(dir);

    std::vector<std::string> names;
    for (const auto& [name, where] : scan.names) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Theme.mp3", "voice_1.mp3", "voice_2.mp3", "voice_3.mp3",
                                               "Dot0.png", "Dot1.png", "Frame_2.png", "Frame_3.png"}));
    ASSERT_EQ(scan.problems.size(), 1u);
    EXPECT_NE(scan.problems[0].find("Leaf{}.png"), std::string::npos) << scan.problems[0];
    EXPECT_NE(scan.problems[0].find("app/x.cpp:11"), std::string::npos) << scan.problems[0];
}

TEST(Names, EveryFileTheGameAsksForIsBaked) {
    const fs::path root = BRACKENWOLD_SOURCE;
    const fs::path baked = BRACKENWOLD_RESOURCES;
    ASSERT_TRUE(fs::is_directory(root / "app")) << "no game sources at " << root;
    const Scan scan = scanGame(root);
    ASSERT_GT(scan.sources, 0);
    for (const std::string& problem : scan.problems) ADD_FAILURE() << problem;
    if (!scan.names.empty()) {
        ASSERT_TRUE(fs::is_directory(baked)) << "no baked resources at " << baked;
    }
    std::vector<std::string> missing;
    for (const auto& [name, where] : scan.names) {
        if (!fs::is_regular_file(baked / name)) missing.push_back(where + ": " + name);
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << scan.names.size()
                                 << " names the code asks for are not baked:" << list;
    std::cout << "checked " << scan.names.size() << " names in " << scan.sources << " sources\n";
}
