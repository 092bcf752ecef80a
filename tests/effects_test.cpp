// Particle systems and skeletons on a windowless stage.

#include <algorithm>
#include <cmath>

#include "tests/stage_fixture.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// --- particles -----------------------------------------------------------------------------------

constexpr std::string_view sparkle = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>spark.png</string>
  <key>maxParticles</key><integer>50</integer>
  <key>duration</key><real>0.5</real>
  <key>emissionRate</key><real>60</real>
  <key>lifespan</key><real>1</real>
  <key>angle</key><real>0</real>
  <key>speed</key><real>60</real>
  <key>startSize</key><real>10</real>
  <key>startColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>
  <key>endColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>
</dict></plist>)";

// One burst of the sparkle file emits 60 a second for half a second, 30 particles in all. Each
// lives one second and moves right at 60 units a second; the counts and distances in these tests
// follow from that.
class Particles : public stage::Stage {
protected:
    // The picture and the file are put in place before the stage starts and anything loads them.
    Particles() {
        picture("spark.png", 16, 16);
        write("sparkle.plist", sparkle);
        start();
    }
    // The scene owns the system; the pointer is for looking at it.
    ParticleSystem* burst(Vec2 at = {100, 100}) {
        auto* p = scene->addChild(make<ParticleSystem>("sparkle.plist"));
        p->setPosition(at);
        return p;
    }
    /// The centres and widths of the particle quads drawn.
    std::vector<std::pair<Vec2, float>> drawn() {
        std::vector<std::pair<Vec2, float>> out;
        for (const auto& c : frame()) {
            const auto& v = c.vertices;
            // A vertex takes eight floats and begins with its position, so 0, 8 and 16 are the
            // first three corners. The centre is the middle of the diagonal from first to third,
            // and the width is the length of the side from first to second, which holds for a
            // turned quad too.
            out.push_back({{(v[0] + v[16]) / 2, (v[1] + v[17]) / 2}, std::hypot(v[8] - v[0], v[9] - v[1])});
        }
        return out;
    }
};

TEST_F(Particles, NothingIsEmittedBeforeTheFirstStep) {
    ParticleSystem* p = burst();
    ASSERT_TRUE(p->loaded());
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_TRUE(frame().empty());
    step();
    EXPECT_EQ(p->particleCount(), 1u);  // 60 a second, one a step, not a burst
}

TEST_F(Particles, DurationEndsEmissionAndAFinishedSystemDrawsNothing) {
    ParticleSystem* p = burst();
    wait(0.5);
    EXPECT_EQ(p->particleCount(), 30u);
    // Emission has ended, but at 0.75 s even the oldest particle has not used up its one second,
    // so the count stands and the system is still active.
    wait(0.25);
    EXPECT_EQ(p->particleCount(), 30u);
    EXPECT_TRUE(p->isActive());
    // Now at 1.75 s; the last particle came at 0.5 s and was gone by 1.5 s.
    wait(1);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isActive());
    EXPECT_TRUE(frame().empty());

    // Started again from the beginning, then stopped: live ones finish, no new ones come.
    p->resetSystem();
    // A quarter second at 60 a second gives 15, with no particles carried over from the first run.
    wait(0.25);
    EXPECT_EQ(p->particleCount(), 15u);
    p->stopSystem();
    // At half a second none of the 15 has reached its lifespan, so an unchanged count means that
    // stopping neither removes particles nor adds them.
    wait(0.25);
    EXPECT_EQ(p->particleCount(), 15u);
    wait(1);
    EXPECT_FALSE(p->isActive());
}

TEST_F(Particles, SpentBurstsLeftInTheTreeAreSkippedUntilStartedAgain) {
    // Levels leave every old burst where it was made; those must not weigh on later frames.
    Node* holder = scene->addChild(make<Node>());
    ParticleSystem* old[3];
    for (auto*& p : old) p = holder->addChild(make<ParticleSystem>("sparkle.plist"));
    // The count covers the systems in a branch that still need stepping. New ones count at once,
    // before their first step.
    EXPECT_EQ(holder->steppedEffectsInBranch(), 3);
    wait(2);
    EXPECT_EQ(holder->steppedEffectsInBranch(), 0);
    EXPECT_TRUE(frame().empty());

    // A new burst beside them, and one of them started again, both step and draw.
    ParticleSystem* fresh = holder->addChild(make<ParticleSystem>("sparkle.plist"));
    old[1]->resetSystem();
    // Asked of the scene, not the holder, so this also checks that a start and a restart are
    // passed up through all the parents.
    EXPECT_EQ(scene->steppedEffectsInBranch(), 2);
    step(3);
    EXPECT_EQ(fresh->particleCount(), 3u);
    EXPECT_EQ(old[1]->particleCount(), 3u);
    EXPECT_EQ(old[0]->particleCount(), 0u);
    // Three steps at one particle a step give three quads for each of the two live systems; the
    // two spent ones add none.
    EXPECT_EQ(frame().size(), 6u);

    // A spent burst still shows what hangs under it.
    old[2]->addChild(make<Sprite>("spark.png"));
    EXPECT_EQ(frame().size(), 7u);
}

TEST_F(Particles, OverridesReplaceTheFilesValues) {
    ParticleSystem* p = burst();
    EXPECT_EQ(p->duration(), 0.5f);
    // A negative duration means no end.
    p->setDuration(-1);
    // Both ends of the colour are replaced, since a particle blends from start to end and the
    // file's red would return as it ages.
    p->setStartColor({0, 1, 0, 1});
    p->setEndColor({0, 1, 0, 1});
    // At 60 a second and one second of life, 60 would be alive; the file's limit of 50 is what
    // holds the count.
    wait(3);
    EXPECT_EQ(p->particleCount(), 50u);  // endless, held at the file's most
    EXPECT_TRUE(p->isActive());
    const auto& commands = frame();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].vertices[4], 0);  // green, not the file's red
    EXPECT_EQ(commands[0].vertices[5], 1);
    EXPECT_EQ(commands[0].texture->name(), "spark.png");
}

TEST_F(Particles, RunsWhileHiddenAndFreezesWhilePaused) {
    ParticleSystem* p = burst();
    p->setVisible(false);
    wait(0.25);
    // Hiding stops the drawing alone, so a system shown late is already under way. Pausing stops
    // the clock, and the same wait then adds and ages nothing.
    EXPECT_EQ(p->particleCount(), 15u);
    EXPECT_TRUE(frame().empty());
    director->pause();
    wait(0.25);
    EXPECT_EQ(p->particleCount(), 15u);
    director->resume();
}

TEST_F(Particles, NodeScaleScalesTheWholeEffect) {
    ParticleSystem* p = burst({0, 0});
    // Scale reaches both the size and the path: a particle moves at most 60 * 0.5 = 30 units in
    // its own space, which is 60 on the stage. The extra 1 is slack.
    p->setScale(2);
    wait(0.5);
    for (const auto& [centre, width] : drawn()) {
        EXPECT_NEAR(width, 20, 1e-3);            // twice the 10-unit particles
        EXPECT_LE(centre.x, 2 * 60 * 0.5f + 1);  // and twice as far
        EXPECT_GE(centre.x, 0);
    }
    EXPECT_GT(drawn().back().second, 0);
}

TEST_F(Particles, AParkedSystemBroughtBackLeavesNoStreak) {
    ParticleSystem* p = burst({100, 100});
    wait(0.25);
    // One step is taken far away and one after coming back. Particles left where they were
    // emitted, or spread along the way between, would lie outside the bounds below.
    p->setPosition({2000, 2000});
    step();
    p->setPosition({100, 100});
    step();
    const auto quads = drawn();
    // A quarter second gives 15, and the two single steps one each.
    ASSERT_EQ(quads.size(), 17u);
    for (const auto& [centre, width] : quads) {
        EXPECT_GE(centre.x, 100);
        // The oldest particle has lived 17 steps, about 0.283 s or 17 units of travel, within the
        // 18 allowed here.
        EXPECT_LE(centre.x, 100 + 60 * 0.3f);
        EXPECT_NEAR(centre.y, 100, 1e-3);
    }
}

TEST_F(Particles, BadFilesGiveOneErrorAndAQuietEmitter) {
    write("broken.plist", "<plist><dict><key>texture</key>");
    // The missing file is asked for twice but reported once, so the list below has two names and
    // not three. Each emitter still has to step harmlessly.
    for (const char* name : {"missing.plist", "broken.plist", "missing.plist"}) {
        auto* p = scene->addChild(make<ParticleSystem>(name));
        EXPECT_FALSE(p->loaded()) << name;
        wait(0.5);
        EXPECT_EQ(p->particleCount(), 0u);
        EXPECT_FALSE(p->isActive());
    }
    EXPECT_EQ(badFiles, (std::vector<std::string>{"missing.plist", "broken.plist"}));
    EXPECT_TRUE(frame().empty());
}

TEST_F(Particles, WildNumbersInAFileNeitherStallTheStepNorOverfillTheEmitter) {
    const struct {
        const char* name;
        const char* keys;
        std::size_t afterOneStep;
    } cases[] = {
        {"a rate beyond any frame",
         "<key>maxParticles</key><integer>50</integer>"
         "<key>emissionRate</key><real>1e30</real>",
         50},
        {"a count that is not a number", "<key>maxParticles</key><real>nan</real>", 0},
        {"a lifespan of nothing",
         "<key>maxParticles</key><integer>100000</integer>"
         "<key>lifespan</key><real>0</real><key>lifespanVariance</key><real>0</real>",
         0},
    };
    // The huge rate fills the emitter to its limit of 50 in one step, a count that is no number
    // leaves room for none, and particles with no life are gone within the step. Three more steps
    // must change nothing.
    for (const auto& c : cases) {
        // Each case has its own file name, so none can be served by what an earlier one loaded.
        const std::string file = std::string(c.name) + ".plist";
        write(file, std::string("<plist><dict>") + c.keys + "</dict></plist>");
        auto* p = scene->addChild(make<ParticleSystem>(file));
        // Odd values are not a bad file: loading succeeds and the emitter has to cope with them.
        ASSERT_TRUE(p->loaded()) << c.name;
        step();
        EXPECT_EQ(p->particleCount(), c.afterOneStep) << c.name;
        step(3);
        EXPECT_EQ(p->particleCount(), c.afterOneStep) << c.name;
        p->setDuration(0.01f);  // shortened mid-run: nothing is owed, nothing breaks
        step();
        p->stopSystem();
    }
}

TEST_F(Particles, WithoutAPictureParticlesAreSoftDots) {
    // Only the speed is given, so everything else is a default: one particle on the first step
    // and, as checked last, no end to the emission. Naming no texture is not reported as an error.
    write("plain.plist", R"(<plist><dict><key>speed</key><real>0</real></dict></plist>)");
    auto* p = scene->addChild(make<ParticleSystem>("plain.plist"));
    step();
    ASSERT_EQ(frame().size(), 1u);
    EXPECT_EQ(frame()[0].texture->name(), "particle soft dot");
    EXPECT_TRUE(badFiles.empty());
    EXPECT_EQ(p->duration(), -1);
}

// --- skeletons -------------------------------------------------------------------------------------

constexpr std::string_view figureAtlas = "fig.png\nbody 0 0 40 80\nhead 40 0 30 30\ntear 70 0 10 10\n";

// The body picture is 40 by 80 and centred 40 up, so it stands on the origin. Nod turns the head
// 90 degrees in one second, walk moves the root 50 units a second for two seconds, and cry removes
// the tear's picture at 0.5 s while its alpha runs down to 0 at 1 s. Times, distances and boxes in
// the tests below all come from these numbers.
constexpr std::string_view figureJson = R"({
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root" },
             { "name": "head", "parent": "body", "y": 100 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "body" },
             { "name": "head", "bone": "head", "attachment": "head" },
             { "name": "tear", "bone": "head" } ],
  "attachments": { "body": { "region": "body", "y": 40 },
                   "head": { "region": "head", "x": 20 },
                   "tear": { "region": "tear", "x": 10 } },
  "animations": {
    "nod":  { "bones": { "head": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } } },
    "walk": { "bones": { "root": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 2, "x": 100, "y": 0 } ] } } },
    "cry":  { "slots": { "tear": { "attachment": [ { "time": 0, "name": "tear" }, { "time": 0.5, "name": null } ],
                                   "alpha": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] } } }
  }
})";

// Every test starts with one figure at the origin in its set-up pose, so its bounding box can be
// read directly in skeleton units.
class Skeletons : public stage::Stage {
protected:
    Skeletons() {
        picture("fig.png", 128, 128);
        write("fig.atlas", figureAtlas);
        write("fig.json", figureJson);
        start();
        // Added after the stage has started, as it needs the scene and both files. The scene owns
        // it.
        figure = scene->addChild(make<Skeleton>("fig.json", "fig.atlas"));
    }
    Skeleton* figure = nullptr;
};

// Body from (-20, 0) to (20, 80); head 30 square centred 20 right of the neck at (0, 100).
const Rect standing{{-20, 0}, {55, 115}};
// The head turned a quarter counter-clockwise about the neck: its centre goes to (0, 120).
const Rect nodded{{-20, 0}, {40, 135}};

TEST_F(Skeletons, LoadsSlotsAndAnimationsByName) {
    ASSERT_TRUE(figure->loaded());
    EXPECT_EQ(figure->slotNames(), (std::vector<std::string>{"body", "head", "tear"}));
    auto names = figure->animationNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"cry", "nod", "walk"}));
    EXPECT_NE(figure->findSlot("head"), nullptr);
    EXPECT_EQ(figure->findSlot("hat"), nullptr);
    // An unknown name is refused and leaves the track empty, as the next check shows.
    EXPECT_FALSE(figure->setAnimation(0, "dance", true));
    EXPECT_EQ(figure->animation(0), "");
    // The head reaches 20 + 15 = 35 to the right and 100 + 15 = 115 up, which gives the 55 by 115
    // box from -20.
    EXPECT_EQ(figure->boundingBox(), standing);
    EXPECT_EQ(frame().size(), 2u);  // the tear has no picture in the set-up pose
}

TEST_F(Skeletons, AnimationsLoopOrHoldTheirLastPose) {
    figure->setAnimation(0, "walk", true);
    EXPECT_EQ(figure->animation(0), "walk");
    wait(1);
    EXPECT_NEAR(figure->boundingBox().minX(), -20 + 50, 1e-3);
    wait(1.5);  // 2.5 s into a 2 s loop
    EXPECT_NEAR(figure->boundingBox().minX(), -20 + 25, 1e-3);

    // Nod does not key the root, so without this the 25 units walked so far would stay in the pose
    // and shift the box.
    figure->setToSetupPose();
    figure->setAnimation(0, "nod", false);
    wait(3);
    // An animation that does not loop keeps its name and its last pose long after its one second
    // is over.
    EXPECT_EQ(figure->animation(0), "nod");
    const Rect held = figure->boundingBox();
    // The turned head's centre is at (0, 120), so the top is 120 + 15 = 135, and the right edge is
    // now the body's 20.
    EXPECT_NEAR(held.maxY(), nodded.maxY(), 1e-3);
    EXPECT_NEAR(held.maxX(), nodded.maxX(), 1e-3);
}

TEST_F(Skeletons, FreezeWhilePausedOrCoveredAndGoOnWhereTheyStood) {
    // The walk does not loop and lasts two seconds; the unfrozen waits add up to about one, so it
    // never reaches its end here.
    figure->setAnimation(0, "walk", false);
    wait(0.5);
    const float walked = figure->boundingBox().minX();
    director->pause();
    wait(1);
    EXPECT_EQ(figure->boundingBox().minX(), walked) << "paused";
    director->resume();
    director->pushScene(make<Scene>("Over"));
    step();  // the push takes effect at the end of this step, which still walks
    const float covered = figure->boundingBox().minX();
    wait(1);
    EXPECT_EQ(figure->boundingBox().minX(), covered) << "covered";
    director->popScene();
    wait(0.5);
    // The pop also waits for the end of a step, so the figure may miss about one step of walking,
    // 50 / 60 = 0.83 units. The tolerance of 1 covers that.
    EXPECT_NEAR(figure->boundingBox().minX(), covered + 25, 1) << "half a second more of the walk";
}

TEST_F(Skeletons, ALoopKeepsItsPaceAfterDaysOfIdling) {
    figure->setAnimation(0, "walk", true);
    // Three days are 259200 s, where neighbouring floats lie 1/64 s apart. A clock that kept
    // growing in a float would add 0.0156 s for each step of 0.0167 s and walk about 23.4 units in
    // half a second, not 25. The time is also a whole number of loops, so the half second measured
    // does not cross the jump back.
    figure->advance(3 * 24 * 3600.0f);  // three days on a hospital's waiting-room tablet
    const float before = figure->boundingBox().minX();
    for (int i = 0; i < 30; ++i) figure->advance(1.0f / 60);
    EXPECT_NEAR(figure->boundingBox().minX() - before, 25, 1e-2) << "half a second of a 2 s walk";
}

TEST_F(Skeletons, TimeScaleClearAndSetUpPose) {
    figure->setTimeScale(0.5f);
    figure->setAnimation(0, "walk", false);
    wait(2);
    EXPECT_NEAR(figure->boundingBox().minX(), -20 + 50, 1e-3);  // half way at half speed
    // Clearing ends the animation but leaves the bones alone; going back to the set-up pose is a
    // separate call.
    figure->clearTracks();
    EXPECT_EQ(figure->animation(0), "");
    wait(1);
    EXPECT_NEAR(figure->boundingBox().minX(), -20 + 50, 1e-3);  // the pose stays where it was
    figure->setToSetupPose();
    EXPECT_EQ(figure->boundingBox(), standing);
}

TEST_F(Skeletons, SlotAlphaOutlastsTheAnimation) {
    // Nod keys no alpha, so a value set by hand must last, even past the loop's restart at one
    // second.
    figure->findSlot("body")->alpha = 0;
    figure->setAnimation(0, "nod", true);
    wait(1.5);
    EXPECT_EQ(figure->findSlot("body")->alpha, 0);
    EXPECT_EQ(frame().size(), 1u);  // only the head shows

    // An animation that keys a slot's alpha does set it, and keeps it after it ends.
    figure->setAnimation(1, "cry", false);
    EXPECT_EQ(frame().size(), 2u);  // the tear shows at once
    wait(0.75);
    EXPECT_EQ(frame().size(), 1u);  // its picture is gone at 0.5 s
    // Well past the end at 1 s, the slot keeps the last value keyed.
    wait(1);
    EXPECT_EQ(figure->findSlot("tear")->alpha, 0);
}

TEST_F(Skeletons, BoxIsThatOfThePosedPicturesAtTheLoadScale) {
    // The load scale doubles the figure itself: the body reaches 40 left of x = 300, giving 260,
    // and the box is 110 by 230. The node's own scale multiplies on top, so 0.5 brings back 55 by
    // 115.
    auto* big = scene->addChild(make<Skeleton>("fig.json", "fig.atlas", 2.0f));
    big->setPosition({300, 100});
    EXPECT_EQ(big->boundingBox(), (Rect{{260, 100}, {110, 230}}));
    big->setScale(0.5f);
    EXPECT_EQ(big->boundingBox(), (Rect{{280, 100}, {55, 115}}));
    big->setScale(0);  // a point, still a box that another can touch
    EXPECT_EQ(big->boundingBox(), (Rect{{300, 100}, {0, 0}}));
    // A faded-out slot is not part of the tap target.
    figure->findSlot("head")->alpha = 0;
    EXPECT_EQ(figure->boundingBox(), (Rect{{-20, 0}, {40, 80}}));
}

TEST_F(Skeletons, BadFilesGiveOneErrorAndAnEmptyFigure) {
    // Well-formed JSON, but the bone's parent does not exist.
    write("bad.json", "{ \"bones\": [ { \"name\": \"a\", \"parent\": \"nobody\" } ] }");
    write("truncated.json", std::string(figureJson.substr(0, 200)));
    const std::vector<std::pair<const char*, const char*>> cases{{"gone.json", "fig.atlas"},
                                                                 {"fig.json", "gone.atlas"},
                                                                 {"bad.json", "fig.atlas"},
                                                                 {"truncated.json", "fig.atlas"}};
    // Either file can be the one at fault. The list is emptied for each pair, so exactly one error
    // is expected every time, and after the loop it holds just the last.
    for (const auto& [json, atlas] : cases) {
        badFiles.clear();
        auto* s = scene->addChild(make<Skeleton>(json, atlas));
        s->setPosition({50, 60});
        EXPECT_FALSE(s->loaded()) << json;
        EXPECT_EQ(badFiles.size(), 1u) << json;
        EXPECT_FALSE(s->setAnimation(0, "nod", true));
        EXPECT_TRUE(s->slotNames().empty());
        // An empty figure still has a box: no size, at the node's own position.
        EXPECT_EQ(s->boundingBox(), (Rect{{50, 60}, {0, 0}}));
        // A figure that failed to load stays in the scene and must get through a step like the
        // others.
        step();
    }
    EXPECT_EQ(badFiles, (std::vector<std::string>{"truncated.json"}));
}

TEST_F(Skeletons, ADamagedAtlasIsNamedWithItsLineAndNoneOfItsBytes) {
    using namespace std::string_literals;
    const struct {
        const char* atlas;
        std::string text;
        const char* where;
    } cases[] = {
        {"page.atlas", "\x01\xfe\x80\x1b[2J\nbody 0 0 40 80\n"s, "line 1"},
        {"region.atlas", "fig.png\n\nbody 0 0 40 80\n\x89PNG\r\x1a\x00\x07\xff\n"s, "line 4"},
    };
    for (const auto& c : cases) {
        write(c.atlas, c.text);
        badFiles.clear();
        // Capture starts just before the load and ends right after it, so the text is this load's
        // message alone.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(scene->addChild(make<Skeleton>("fig.json", c.atlas))->loaded());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(badFiles, std::vector<std::string>{c.atlas});
        EXPECT_NE(said.find(c.where), std::string::npos) << said;
        // Newline and printable ASCII are all that may appear. Bytes from 0x80 up fail whether
        // char is signed, when they are negative, or unsigned, when they are too large.
        EXPECT_TRUE(std::all_of(said.begin(), said.end(),
                                [](char ch) { return ch == '\n' || (ch >= 0x20 && ch < 0x7F); }))
            << c.atlas << " put its own bytes on the screen";
    }
}

}  // namespace
