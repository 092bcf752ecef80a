#pragma once
// The shoulder surgery open on a fresh game, for the tests of every stretch: a stretch's test
// plays the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "app/globals.h"
#include "scenes/shoulder/step_kit.h"
#include "tests/kit/shoulder_player.h"

namespace testkit {

struct Shoulder {
    /// A fresh game, its random source seeded with `seed`, with the shoulder surgery open.
    explicit Shoulder(std::uint32_t seed = 1) : h({.resources = BRACKENWOLD_RESOURCES, .seed = seed}) {
        game::open_check = 0;
        game::LEVELNO = 3;
        EXPECT_TRUE(h.open("Shoulder_surgery"));
    }
    /// The scene as the player reads it.
    [[nodiscard]] const game::Shoulder_surgery& s() const { return *testkit::shoulderOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until `due` is the step code, for at most `seconds`.
    bool waitFor(game::ShoulderStep due, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (step() == game::code(due)) return true;
            h.step();
        }
        return step() == game::code(due);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code.
    testkit::Outcome playUntil(game::ShoulderStep due) {
        const auto player = testkit::makePlayer(testkit::shoulderTableUntil(due));
        return testkit::Autoplay(h, *player).toEnd();
    }
    /// A design point on this window.
    Vec2 at(Vec2 design) const { return game::at(s(), design); }
    /// The scene itself, for tests that start a routine the way a later step would.
    game::Shoulder_surgery& m() const {
        for (const auto& child : h.scene()->children()) {
            if (auto* layer = dynamic_cast<game::Shoulder_surgery*>(child.get())) return *layer;
        }
        throw std::logic_error("no shoulder surgery on stage");
    }
    testkit::Harness h;
};

}  // namespace testkit
