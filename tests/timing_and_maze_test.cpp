// The timing game and the maze walk on a bare scene: a marker sliding on its bar judged by a tap,
// and a piece dragged between wall bars to an exit.

#include <gtest/gtest.h>

#include <array>

#include "engine/engine.h"
#include "scenes/common/maze.h"
#include "scenes/common/timing_game.h"
#include "tests/kit/harness.h"

namespace {

using engine::Vec2;
using game::TimingOutcome;
using namespace std::chrono_literals;

constexpr const char* picture = "Gen_efaultkvx.png";
// Two distinct codes for the caller's own state. tapTiming receives a variable holding the judging
// code and writes the waiting code into it after a miss has played out.
constexpr int waiting = 38;
constexpr int judging = 39;
// The slides below climb 257 from here, to 653.6. The band from 452 to 574 lies in between, so a
// rising marker passes through low miss, win and high miss in turn.
constexpr Vec2 markerStart{726, 396.6f};
constexpr game::WinBand band{452, 574};

class Bare : public engine::Scene {
public:
    Bare() : Scene("Bare") {}
    engine::Sprite* sprite(Vec2 at) {
        engine::Sprite* s = addChild(engine::make<engine::Sprite>(picture));
        s->setPosition(at);
        return s;
    }
};

struct CommonGamesTest : ::testing::Test {
    CommonGamesTest() : h({.resources = BRACKENWOLD_RESOURCES}) {
        h.open(engine::make<Bare>());
        s = static_cast<Bare*>(h.scene());
    }
    // The scene owns the four sprites and the returned game works on them in place, so it must not
    // be used after the scene is gone. The flash starts transparent, which lets a test tell
    // whether a miss lit it.
    game::TimingGame timing() {
        engine::Sprite* flash = s->sprite({384, 512});
        flash->setOpacity(0);
        return {.bar = *s->sprite({726, 522.8f}),
                .marker = *s->sprite(markerStart),
                .painFlash = *flash,
                .band = band,
                .answer = {.highSounds = {"particles_sound.mp3", "tool_aayu.mp3"},
                           .lowSound = "Pachhu_gayu.mp3"}};
    }
    testkit::Harness h;
    Bare* s = nullptr;
};

TEST(TimingJudge, BothEndsOfTheBandWinAndNoHeightIsLeftUnjudged) {
    struct Case {
        float height;
        TimingOutcome outcome;
    };
    // The cases step across each edge by a tenth: 451.9 is low and 452 wins, 574 wins and 574.1 is
    // high. The outermost two are the ends of the marker's slide.
    for (const Case c :
         {Case{396.6f, TimingOutcome::LowMiss}, Case{451.9f, TimingOutcome::LowMiss},
          Case{452, TimingOutcome::Win}, Case{513, TimingOutcome::Win}, Case{574, TimingOutcome::Win},
          Case{574.1f, TimingOutcome::HighMiss}, Case{653.6f, TimingOutcome::HighMiss}}) {
        EXPECT_EQ(game::judgeTiming(c.height, band), c.outcome) << c.height;
    }
}

// The slide takes 2 s each way, so the marker is at the top after 2 s and at the start after 4 s.
// At a steady rate, 1.5 s more lifts it by about 193 to 589, above the band's 574.
TEST_F(CommonGamesTest, TheMarkerSlidesUpAndDownAndAHighMissFlashesAndWaitsBeforeTheGameAgain) {
    const game::TimingGame g = timing();
    g.marker.run(game::timingSlide(257, 2s));
    // Within a frame's slide: the action starts on the next frame.
    h.wait(2);
    EXPECT_NEAR(g.marker.position().y, markerStart.y + 257, 2.5);
    h.wait(2);
    EXPECT_NEAR(g.marker.position().y, markerStart.y, 2.5);
    h.wait(1.5);  // near the top again: a high miss

    // Both locals are changed during later waits, so they must outlive the whole sequence that the
    // tap starts.
    int code = judging;
    int hints = 0;
    EXPECT_EQ(game::tapTiming(g, *s, code, waiting, [&] { ++hints; }), TimingOutcome::HighMiss);
    EXPECT_TRUE(h.saw("play", "particles_sound.mp3"));
    EXPECT_TRUE(h.saw("play", "tool_aayu.mp3"));
    EXPECT_FALSE(h.saw("play", "Pachhu_gayu.mp3"));
    h.wait(0.1);
    EXPECT_EQ(g.painFlash.opacity(), 255);
    // The checks fall 2.95, 3.05 and 3.15 s after the tap: the hint comes between the first two,
    // and the code changes between the last two.
    h.wait(2.85);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(code, judging);  // taps during the wait find no game
    h.wait(0.1);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(code, judging);
    EXPECT_EQ(g.painFlash.opacity(), 0);
    h.wait(0.1);
    EXPECT_EQ(code, waiting);
}

TEST_F(CommonGamesTest, ALowMissBuzzesSoonerWithoutAFlashAndAWinParksTheGame) {
    const game::TimingGame g = timing();
    int code = judging;
    int hints = 0;
    // The marker was never set sliding, so it is judged at its start height of 396.6, below the
    // band.
    EXPECT_EQ(game::tapTiming(g, *s, code, waiting, [&] { ++hints; }), TimingOutcome::LowMiss);
    EXPECT_TRUE(h.saw("play", "Pachhu_gayu.mp3"));
    h.wait(2.05);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(code, judging);
    h.wait(0.1);
    EXPECT_EQ(code, waiting);
    EXPECT_EQ(g.painFlash.opacity(), 0);

    // No frame passes between starting this slide and the tap, so the height judged is 500, inside
    // the band.
    g.marker.setPosition({726, 500});
    g.marker.run(game::timingSlide(257, 2s));
    code = judging;
    EXPECT_EQ(game::tapTiming(g, *s, code, waiting, [&] { ++hints; }), TimingOutcome::Win);
    game::closeTiming(g, {2000, 2000});
    // Three seconds is one and a half legs of the slide, so a marker still sliding would be found
    // away from the parking place.
    h.wait(3);
    for (const engine::Sprite* part : {&g.bar, &g.marker}) {
        EXPECT_FALSE(part->isVisible());
        EXPECT_EQ(part->position(), (Vec2{2000, 2000}));  // the slide stopped with it
    }
    EXPECT_EQ(code, judging);  // the win's follow-up is the caller's
    EXPECT_EQ(hints, 1);
}

TEST_F(CommonGamesTest, TheMazePieceIsPushedByTheFirstWallItMeetsAndStopsAtTheExit) {
    engine::Sprite* piece = s->sprite({-400, 0});
    // Each wall pairs its sprite with the push it gives. The two overlap near x 310, and their
    // pushes run along different axes, so the landing place tells which wall acted.
    const std::array walls{game::MazeWall{s->sprite({300, 300}), {0, -25}},
                           game::MazeWall{s->sprite({320, 300}), {-20, 0}}};
    engine::Sprite* exit = s->sprite({600, 100});
    const game::Maze maze{.piece = *piece, .walls = walls, .exit = *exit};

    EXPECT_EQ(game::moveThroughMaze(maze, {100, 700}).kind, game::MazeMove::Kind::Clear);
    EXPECT_EQ(piece->position(), (Vec2{100, 700}));

    // Over both walls: the first in the maze's order pushes, once, and the piece stays out.
    const game::MazeMove hit = game::moveThroughMaze(maze, {310, 310});
    EXPECT_EQ(hit.kind, game::MazeMove::Kind::Wall);
    EXPECT_EQ(hit.wall, 0U);
    // From (310, 310) the first wall's push of (0, -25) gives (310, 285). Had the second pushed
    // too, x would be 290.
    h.wait(0.1);
    EXPECT_NEAR(piece->position().x, 310, 0.01);
    EXPECT_NEAR(piece->position().y, 285, 0.01);

    // At x 355 the piece is 55 from the first wall's centre and 35 from the second's, and only the
    // second is met.
    EXPECT_EQ(game::moveThroughMaze(maze, {355, 300}).wall, 1U);
    EXPECT_EQ(game::moveThroughMaze(maze, {610, 95}).kind, game::MazeMove::Kind::Exit);
}

}  // namespace
