#pragma once
// How tools come and go on the tool panel: a thumbnail rises 500 onto the panel and sinks 500 off
// it again, and a released tool flies back to its home.

#include <optional>

#include "engine/action.h"
#include "engine/types.h"

namespace game {

/// How far a thumbnail travels between its waiting place below the screen and the panel.
inline constexpr float panelRise = 500;

/// How a thumbnail (or a panel, or a tray) comes onto the tool panel or leaves it: after `wait`,
/// by `by` or to the place `to`, in `time` and under `ease` (a linear move is not eased at all),
/// shown first when `reveal`, with `sound` as it sets off when one is given. Each level's own
/// words for its tools' arrivals and departures are this with their times, distances and eases.
struct ThumbMove {
    engine::Seconds wait{0};
    engine::Vec2 by{0, panelRise};
    std::optional<engine::Vec2> to{};
    engine::Seconds time{1};
    engine::Ease ease = engine::Ease::BackOut;
    const char* sound = nullptr;
    bool reveal = false;
};
engine::Action thumbMove(const ThumbMove& move);

/// After `wait`, rises onto the panel in 1 s with a little overshoot, with `sound` as it sets off
/// when one is given.
engine::Action toolArrival(engine::Seconds wait = engine::Seconds{0}, const char* sound = nullptr);
/// After `wait`, sinks `by` off the panel in `d`, speeding away; `reveal` shows the thumbnail first.
engine::Action toolDeparture(engine::Seconds wait = engine::Seconds{0}, bool reveal = false,
                             float by = panelRise, engine::Seconds d = engine::Seconds{1});
/// One jump of height 50 to `to` in 1 s, with "bubble_pop.mp3" as it starts.
engine::Action hop(engine::Vec2 to);
/// Back to `home` in `d`, easing in and out: a tool let go before its job was done.
engine::Action flyHome(engine::Vec2 home, engine::Seconds d = engine::Seconds{0.5});

/// The end of a tool's work: back to `home` in 0.5 s under the back-in easing, then out of sight.
engine::Action backHome(engine::Vec2 home);

}  // namespace game
