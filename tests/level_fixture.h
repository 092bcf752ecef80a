#pragma once
// One level's screen open on a fresh game, for the tests of every level: each level's fixture
// (hand_fixture.h, flu_fixture.h, shoulder_fixture.h, back_fixture.h) is this with its own names, and a
// stretch's test either plays the earlier stretches through the test player or writes what they leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/globals.h"
#include "tests/kit/level_table.h"
#include "tests/kit/player.h"

namespace testkit {

template <class Layer>
struct LevelFixture {
    /// A fresh game, its random source seeded with `seed`, with the screen called `scene` open;
    /// `levelNo`, when given, is the level the game counts itself at.
    LevelFixture(std::string_view scene, std::optional<int> levelNo, std::uint32_t seed)
        : h({.resources = BRACKENWOLD_RESOURCES, .seed = seed}) {
        game::open_check = 0;
        if (levelNo) game::LEVELNO = *levelNo;
        EXPECT_TRUE(h.open(scene));
    }
    /// The level's layer, for tests that write a stage or start a routine as a later step would.
    [[nodiscard]] Layer& layer() const {
        const Layer* found = layerOf<Layer>(*h.scene());
        if (!found) throw std::logic_error("the level's layer is not on stage");
        return const_cast<Layer&>(*found);
    }
    /// Plays `table` to its end, or until it is stuck, and tells how it went.
    Outcome play(Table<engine::Scene> table, PlayOptions options = {}) {
        const auto player = makePlayer(std::move(table));
        return Autoplay(h, *player, options).toEnd();
    }
    /// Plays `table` cleanly; it must reach its end.
    void playThrough(Table<engine::Scene> table) {
        const Outcome o = play(std::move(table));
        ASSERT_EQ(o.end, Outcome::End::Finished) << o.summary();
    }
    /// Steps the game until `holds` is true, for at most `seconds`.
    bool waitUntil(const std::function<bool()>& holds, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (holds()) return true;
            h.step();
        }
        return holds();
    }
    /// How many events of `kind` named `name` have happened.
    [[nodiscard]] int count(std::string_view kind, std::string_view name) const {
        return static_cast<int>(std::count_if(h.events().begin(), h.events().end(), [&](const Event& e) {
            return e.kind == kind && e.name == name;
        }));
    }
    /// How often the sound `file` has been played.
    [[nodiscard]] int heard(std::string_view file) const { return count("play", file); }
    Harness h;
};

}  // namespace testkit
