// The test kit on a little treatment of its own: a tool that arrives, is picked up, dragged onto
// a target (with a loop sounding while it is held) and flies home when dropped early; then a tap
// on the target ends it. Variants with planted faults show that the end checks catch them.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "bridge/phone_side.h"
#include "engine/engine.h"
#include "tests/kit/harness.h"
#include "tests/kit/player.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using namespace std::chrono_literals;

// A folder of pictures and sounds for the little treatment, made once and gone at the end.
struct TempFolder {
    fs::path path;
    // The error_code form of remove_all does not throw when a file cannot be removed, which
    // matters in a destructor.
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

const std::string& kitResources() {
    // The process id in the name keeps test programs that run side by side out of each other's
    // folder. Declared before the string below, it is also destroyed after it.
    static TempFolder made{fs::temp_directory_path() / ("kit_test_resources_" + std::to_string(getpid()))};
    static const std::string folder = [] {
        const fs::path& dir = made.path;
        fs::create_directories(dir);
        // 40 by 30 is the size that the node list test expects, and the fill colour is the one
        // that the pixel test reads back.
        SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 200, 40, 40, 255));
        IMG_SavePNG(dot, (dir / "dot.png").c_str());
        SDL_FreeSurface(dot);
        // A short, silent WAV: enough for any mixer to load.
        std::ofstream wav(dir / "buzz.wav", std::ios::binary);
        // 4410 samples at 44100 a second last a tenth of a second.
        const std::uint32_t samples = 4410;
        // Writes the first bytes of v as they lie in memory, which on a little-endian machine is
        // the order WAV wants.
        auto word = [&](std::uint32_t v, int bytes) { wav.write(reinterpret_cast<const char*>(&v), bytes); };
        wav << "RIFF";
        // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of format chunk, 8 of data
        // header and the samples, so 36 + 8820 = 8856.
        word(36 + samples * 2, 4);
        wav << "WAVEfmt ";
        // A 16-byte format chunk follows: PCM, one channel, 44100 samples a second, 88200 bytes a
        // second (44100 * 2), 2 bytes a frame, 16 bits a sample.
        word(16, 4);
        word(1, 2);
        word(1, 2);
        word(44100, 4);
        word(88200, 4);
        word(2, 2);
        word(16, 2);
        wav << "data";
        word(samples * 2, 4);
        for (std::uint32_t i = 0; i < samples; ++i) word(0, 2);
        return dir.string();
    }();
    return folder;
}

// The steps run in this order, except that an early drop leads from ToolInHand back to
// ToolArriving. The player's table sees them as plain ints.
enum class Step {
    ToolArriving = 0,
    ToolWaiting = 1,
    ToolInHand = 2,
    ToolWorking = 3,
    TargetWaiting = 4,
    Done = 5
};

constexpr Vec2 toolHome{120, 120};
// y grows upwards, so the tool starts below the screen and rises to its home.
constexpr Vec2 toolOffStage{120, -200};
constexpr Vec2 targetPlace{560, 760};

// What the planted faults do wrong.
struct Flaws {
    bool loopLeftOn = false;  // the held tool's loop is never stopped after the hit
    bool noFlyHome = false;   // after the hit the tool stays on the target
    bool toolHidden = false;  // the tool never shows
    bool askMissing = false;  // asks for a picture that is not there
    bool loopOnDrop = false;  // a tool dropped early goes home still sounding
};

// Touches and finished moves together drive step_: a touch takes the step on at once, while the
// call at the end of a move opens the next waiting step only when the tool has landed. Touches
// that do not fit the current step change nothing, which is what lets the treatment survive stray
// fingers.
class LittleTreatment final : public engine::Scene {
public:
    explicit LittleTreatment(Flaws flaws = {}) : Scene("LittleTreatment"), flaws_(flaws) {
        // The target is a bare node with a size but no picture, so it can be hit yet does not
        // appear in the harness's list of nodes.
        target_ = addChild(engine::make<engine::Node>());
        target_->setContentSize({80, 80});
        target_->setAnchor({0.5f, 0.5f});
        target_->setPosition(targetPlace);
        tool_ = addChild(engine::make<engine::Sprite>("dot.png"), 5);
        tool_->setAnchor({0.5f, 0.5f});
        tool_->setPosition(toolOffStage);
        tool_->setVisible(!flaws_.toolHidden);
        popup_ = addChild(engine::make<engine::Node>(), 10);
        popup_->setContentSize({300, 160});
        popup_->setAnchor({0.5f, 0.5f});
        popup_->setPosition({384, 512});
        popup_->setVisible(false);
        // Asked for in the constructor, so the missing file is logged before the scene itself is.
        if (flaws_.askMissing) addChild(engine::make<engine::Sprite>("not there.png"));
        engine::listenTouches(*this, {.began = [this](const engine::Touch& t) { return began(t); },
                                      .moved = [this](const engine::Touch& t) { moved(t); },
                                      .ended = [this](const engine::Touch& t) { ended(t); },
                                      .cancelled = {},
                                      .swallows = true});
        // Any key opens the pop-up; the tool's moves are not stopped by it.
        engine::listenKeys(*this, {.released = [this](engine::KeyCode) { popup_->setVisible(true); }});
        // The step changes only after the half-second rise, so a grab at the moving tool does
        // nothing.
        tool_->run(engine::sequence(engine::moveTo(0.5s, toolHome),
                                    engine::call([this] { step_ = Step::ToolWaiting; })));
    }

    [[nodiscard]] Step step() const { return step_; }
    [[nodiscard]] const engine::Sprite& tool() const { return *tool_; }
    [[nodiscard]] const engine::Node& target() const { return *target_; }
    [[nodiscard]] const engine::Node& popup() const { return *popup_; }

private:
    bool began(const engine::Touch& t) {
        if (popup_->isVisible()) {
            // Only the pop-up hears touches while it is open; its middle is No.
            if (engine::Rect box = popup_->boundingBox(); box.contains(t.location)) popup_->setVisible(false);
            return true;
        }
        if (step_ == Step::ToolWaiting && tool_->boundingBox().contains(t.location)) {
            // No leftover move may pull the tool away from the finger.
            tool_->stopAllActions();
            // The id is kept so that the hit or the drop can stop this very loop.
            loop_ = engine::audio().play("buzz.wav", true);
            step_ = Step::ToolInHand;
            return true;
        }
        if (step_ == Step::TargetWaiting && target_->boundingBox().contains(t.location)) {
            engine::audio().play("buzz.wav");
            // The press alone ends the treatment; the lift that follows finds nothing to do.
            step_ = Step::Done;
        }
        // Even a press that hits nothing is claimed, so moved and ended must check the step for
        // themselves.
        return true;
    }
    void moved(const engine::Touch& t) {
        if (step_ != Step::ToolInHand) return;
        tool_->setPosition(t.location);
        // The boxes decide, not the finger: 40 by 30 against 80 by 80 meet once the centres are
        // less than 60 apart across and 55 apart up. With the finger at (505, 710) the gaps are 55
        // and 50, a hit.
        if (!tool_->boundingBox().intersects(target_->boundingBox())) return;
        // Leaving ToolInHand at once makes later moves and the lift harmless; otherwise the lift
        // would count as an early drop and start a second flight home.
        step_ = Step::ToolWorking;
        if (!flaws_.loopLeftOn) engine::audio().stop(loop_);
        // The faulty tool stays where it hit, but the step moves on, so the treatment can still be
        // finished and only the end check notices.
        if (flaws_.noFlyHome) {
            step_ = Step::TargetWaiting;
            return;
        }
        // The target becomes ready 0.3 + 0.4 = 0.7 seconds after the hit.
        tool_->run(engine::sequence(engine::delay(0.3s), engine::moveTo(0.4s, toolHome),
                                    engine::call([this] { step_ = Step::TargetWaiting; })));
    }
    void ended(const engine::Touch&) {
        if (step_ != Step::ToolInHand) return;
        // Dropped early: back home, and the job waits again.
        if (!flaws_.loopOnDrop) engine::audio().stop(loop_);
        // Back to ToolArriving rather than ToolWaiting, so the tool cannot be caught until it is
        // home.
        step_ = Step::ToolArriving;
        tool_->run(engine::sequence(engine::moveTo(0.4s, toolHome),
                                    engine::call([this] { step_ = Step::ToolWaiting; })));
    }

    Flaws flaws_;
    // These point at children handed to addChild; the class never deletes them.
    engine::Node* target_ = nullptr;
    engine::Sprite* tool_ = nullptr;
    engine::Node* popup_ = nullptr;
    Step step_ = Step::ToolArriving;
    // Holds only the latest loop: a new pick-up overwrites the id.
    std::uint32_t loop_ = 0;
};

// Rows exist only for the two steps that wait for the child. In the other steps the tool is moving
// or held, and there is no new gesture to make.
testkit::Table<LittleTreatment> littleTable() {
    return {
        .scene = "LittleTreatment",
        .step = [](const LittleTreatment& s) { return static_cast<int>(s.step()); },
        .done = [](const LittleTreatment& s) { return s.step() == Step::Done; },
        .tools =
            [](const LittleTreatment& s) {
                // The tool has to be at its home when the treatment is over.
                return std::vector<testkit::ToolCheck>{{"dot", &s.tool(), toolHome}};
            },
        .rows =
            {
                {Step::ToolWaiting,
                 [](const LittleTreatment& s) { return testkit::drag(s.tool(), {targetPlace}); }},
                {Step::TargetWaiting, [](const LittleTreatment& s) { return testkit::tap(s.target()); }},
            },
        .exitNo = [](const LittleTreatment& s) -> std::optional<Vec2> {
            // No place to tap while the pop-up is closed, since a touch there would go to the
            // treatment instead.
            if (!s.popup().isVisible()) return std::nullopt;
            return testkit::centreOf(s.popup());
        },
        .keepOut = {},
    };
}

testkit::HarnessOptions options() { return {.resources = kitResources()}; }

// Picks the tool up and lets go without moving, which starts and stops the loop, then compares the
// whole log in order.
TEST(Harness, RecordsSoundsScenesHostCallsAndMissingFiles) {
    testkit::Harness h(options());
    h.open(engine::make<LittleTreatment>(Flaws{.askMissing = true}));
    // One second covers the half-second arrival, so the tool can be picked up.
    h.wait(1);
    h.down(testkit::centreOf(static_cast<LittleTreatment*>(h.scene())->tool()));
    h.up();
    bridge::reportPhoneCall("showBanner");

    std::vector<std::string> seen;
    for (const testkit::Event& e : h.events()) seen.push_back(e.kind + " " + e.name);
    EXPECT_EQ(seen, (std::vector<std::string>{"missing not there.png", "scene LittleTreatment",
                                              "loop buzz.wav", "stop buzz.wav", "host showBanner"}));
    EXPECT_EQ(h.missingFiles(), std::vector<std::string>{"not there.png"});
    EXPECT_TRUE(h.soundingLoops().empty());
    // Events carry game time: the pick-up came after the one-second wait.
    EXPECT_GE(h.events()[2].seconds, 1.0);
    EXPECT_LT(h.events()[2].seconds, 1.1);
}

// Reads the scene after the arrival, when the tool rests exactly at its home.
TEST(Harness, ListsPicturedNodesAsTheyAreOnTheScreen) {
    testkit::Harness h(options());
    h.open(engine::make<LittleTreatment>());
    h.wait(1);
    const std::vector<testkit::NodeView> nodes = h.nodes();
    ASSERT_EQ(nodes.size(), 1u);  // the target and the pop-up show no picture
    EXPECT_EQ(nodes[0].file, "dot.png");
    EXPECT_EQ(nodes[0].position, toolHome);
    EXPECT_EQ(nodes[0].box, (engine::Size{40, 30}));
    EXPECT_EQ(nodes[0].opacity, 255);
    EXPECT_TRUE(nodes[0].visible);
}

TEST(Harness, WaitsInWholeFramesFarFasterThanRealTime) {
    testkit::Harness h(options());
    h.open(engine::make<LittleTreatment>());
    const std::uint32_t start = SDL_GetTicks();
    h.wait(60);
    // The clock stands one frame of 1/60 second past the sixty asked for, 3601 frames in all. The
    // tolerance is far below a frame, so one too many or too few fails.
    EXPECT_NEAR(h.seconds(), 60 + 1.0 / 60, 1e-9);
    // Sixty seconds of game time get five real ones at most.
    EXPECT_LT(SDL_GetTicks() - start, 5000u);
}

TEST(Autoplay, PlaysCleanlyToTheEnd) {
    testkit::Harness h(options());
    h.open(engine::make<LittleTreatment>());
    const auto player = testkit::makePlayer(littleTable());
    const testkit::Outcome o = testkit::Autoplay(h, *player).toEnd();
    EXPECT_TRUE(o.clean()) << o.summary();
    // One drag to the target and one tap on it.
    EXPECT_EQ(o.gestures, 2);
    EXPECT_EQ(o.mischief, 0);
}

TEST(Autoplay, FinishesUnderMischiefWithEverySeed) {
    // Gathers the tricks of all forty seeds. The set must match exactly, so a trick that no seed
    // draws fails the test just as an unlisted one does.
    std::set<std::string> tricks;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        testkit::Harness h({.resources = kitResources(), .seed = seed});
        h.open(engine::make<LittleTreatment>());
        const auto player = testkit::makePlayer(littleTable());
        const testkit::Outcome o = testkit::Autoplay(h, *player, {.mischief = seed}).toEnd();
        EXPECT_TRUE(o.clean()) << "seed " << seed << ": " << o.summary();
        tricks.insert(o.tricks.begin(), o.tricks.end());
    }
    EXPECT_EQ(tricks, (std::set<std::string>{"double tap", "early release", "exit pop-up and No",
                                             "lift on the very hit", "pick-up during the arrival",
                                             "pick-up during the fly-back", "stray drag"}));
}

// The planted fault shows only when the tool is dropped early. The loop then sounds on, and the
// next pick-up overwrites its id, so nothing in the scene can stop it any more. Clean play drags
// straight to the target and never gets there.
TEST(Autoplay, MischiefFindsAFaultThatCleanPlayMisses) {
    auto run = [](std::optional<std::uint32_t> mischief) {
        testkit::Harness h({.resources = kitResources(), .seed = mischief.value_or(1)});
        h.open(engine::make<LittleTreatment>(Flaws{.loopOnDrop = true}));
        const auto player = testkit::makePlayer(littleTable());
        return testkit::Autoplay(h, *player, {.mischief = mischief}).toEnd();
    };
    EXPECT_TRUE(run(std::nullopt).clean());
    int caught = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const testkit::Outcome o = run(seed);
        // The forgotten loop does not block the treatment; it has to finish and be faulted at the
        // end.
        EXPECT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
        // Adds one for a seed that met the fault, however often it is listed.
        caught += std::count(o.faults.begin(), o.faults.end(), "loop still sounding: buzz.wav") > 0;
    }
    // Not every seed need drop the tool early, so one catch is enough.
    EXPECT_GT(caught, 0);
}

TEST(Autoplay, EndChecksCatchPlantedFaults) {
    struct Case {
        const char* name;
        Flaws flaws;
        const char* fault;
    };
    const Case cases[] = {
        {"loop left on", {.loopLeftOn = true}, "loop still sounding: buzz.wav"},
        {"tool left on the target", {.noFlyHome = true}, "tool dot stranded at ("},
        {"missing picture", {.askMissing = true}, "missing file: not there.png"},
    };
    for (const Case& c : cases) {
        testkit::Harness h(options());
        h.open(engine::make<LittleTreatment>(c.flaws));
        const auto player = testkit::makePlayer(littleTable());
        const testkit::Outcome o = testkit::Autoplay(h, *player).toEnd();
        EXPECT_EQ(o.end, testkit::Outcome::End::Finished) << c.name << ": " << o.summary();
        // Exactly one fault: the planted flaw must be found and must not set off other checks.
        // Being an assertion, it also guards the index below.
        ASSERT_EQ(o.faults.size(), 1u) << c.name << ": " << o.summary();
        // rfind from position 0 can match only at the start, so this tests a prefix; the stranded
        // tool's message goes on with its coordinates.
        EXPECT_EQ(o.faults[0].rfind(c.fault, 0), 0u) << c.name << ": " << o.faults[0];
    }
}

TEST(Autoplay, ReportsTheStepWhereATreatmentIsStuck) {
    testkit::Harness h(options());
    // The hidden tool still runs its arrival, so the step reaches ToolWaiting. The scene does not
    // look at visibility when touched; it is the player that will not touch what cannot be seen.
    h.open(engine::make<LittleTreatment>(Flaws{.toolHidden = true}));
    const auto player = testkit::makePlayer(littleTable());
    const testkit::Outcome o = testkit::Autoplay(h, *player, {.patience = 3}).toEnd();
    EXPECT_EQ(o.end, testkit::Outcome::End::Stuck);
    EXPECT_EQ(o.step, static_cast<int>(Step::ToolWaiting));
    EXPECT_EQ(o.why, "what the child must touch is not to be seen");
    // With patience cut to 3 the player must give up early in game time, not just at some point.
    EXPECT_LT(h.seconds(), 10);
}

TEST(Autoplay, PlaysAFewGesturesAtATime) {
    testkit::registerPlayer("LittleTreatment", [] { return testkit::makePlayer(littleTable()); });
    const auto player = testkit::findPlayer("LittleTreatment");
    ASSERT_TRUE(player);
    EXPECT_EQ(testkit::findPlayer("NoSuchScene"), nullptr);

    testkit::Harness h(options());
    h.open(engine::make<LittleTreatment>());
    testkit::Autoplay play(h, *player);
    // After the single drag the tool is still on its 0.7-second way home, hence ToolWorking below.
    EXPECT_EQ(play.play(1).end, testkit::Outcome::End::Playing);
    EXPECT_EQ(static_cast<LittleTreatment*>(h.scene())->step(), Step::ToolWorking);
    // Up to five gestures are allowed, but the one tap left finishes the treatment. The count runs
    // on across both calls and comes to 2.
    EXPECT_EQ(play.play(5).end, testkit::Outcome::End::Finished);
    EXPECT_EQ(play.outcome().gestures, 2);
}

TEST(Harness, SavesAShotThroughTheRealRenderer) {
    // Held by pointer so that the harness can be built inside the try and used after it.
    std::unique_ptr<testkit::Harness> h;
    try {
        h = std::make_unique<testkit::Harness>(
            testkit::HarnessOptions{.resources = kitResources(), .drawing = true});
    } catch (const testkit::NoDrawing& e) {
        FAIL() << e.what();
    }
    h->open(engine::make<LittleTreatment>());
    h->wait(1);
    const auto image = h->pixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 768);
    EXPECT_EQ(image->height, 1024);
    // The red tool at its home, from the top left.
    const std::size_t at = (static_cast<std::size_t>(1024 - 120) * 768 + 120) * 4;
    EXPECT_EQ(image->rgba[at], 200);
    EXPECT_EQ(image->rgba[at + 1], 40);

    // Saved in the kit's temporary folder, so it goes when the folder does.
    const fs::path file = fs::path(kitResources()) / "shot.png";
    ASSERT_TRUE(h->shot(file.string()));
    SDL_Surface* saved = IMG_Load(file.c_str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 768);
    EXPECT_EQ(saved->h, 1024);
    SDL_FreeSurface(saved);
}

}  // namespace
