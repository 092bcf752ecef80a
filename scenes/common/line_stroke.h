#pragma once
// A tool drawing a line: a marker, a cutter or scissors goes from one end of the line to the
// other, stopping on the way where it must, while the line's reveal fills behind it; then the tool
// goes home and hides. Scissors are two frames, the shut blade and the open one, running the same
// stroke and taking turns at every stop: that is a snip. The tool reaches the line's mark first
// by `placeOnMark` (scenes/common/placing.h), with no resting place.

#include <functional>
#include <optional>
#include <span>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"
#include "engine/widgets.h"

namespace game {

/// One stroke along a line, its points in the scene's space.
struct LineStroke {
    engine::Vec2 from;
    engine::Vec2 to;
    /// Where the tool stops between `from` and `to`, in order.
    std::span<const engine::Vec2> through{};
    engine::Seconds along{1};   ///< each leg from one stop to the next, the reveal filling as long
    engine::Seconds back{0.5};  ///< the tool's way home after the stroke
    float hop = 0;              ///< more than 0: the tool hops onto `from` first, this high
    engine::Seconds hopTime{0.5};
    std::optional<float> hopTurn{};  ///< the tool turns to this as it hops on
    /// A two-bladed tool snips at `from`, at every stop and at `to`: its first frame (the shut
    /// blade) shows for each snip while the second (the open one) hides.
    bool snips = false;
    engine::Seconds snipTime{0.5};
    std::optional<engine::Ease> backEase{};  ///< the way home eased so
    std::optional<float> homeTurn{};         ///< home and hidden, the tool turns back to this at once
    bool lineHides = false;      ///< the full reveal hides (an open cut's picture takes its place)
    bool silences = false;       ///< every sound stops as the tool is home: its loop ends there
    bool silencedAtEnd = false;  ///< every sound stops as the stroke ends, before the way home
};

/// Runs the stroke: every frame of `tool` along the line and home, `reveal` (when there is one)
/// filling to full while it goes; `atHome` (when given) runs last, once the tool is home and
/// hidden. Without a hop the tool is put on `from` at once.
void strokeLine(std::span<engine::Sprite* const> tool, engine::ProgressBar* reveal, const LineStroke& stroke,
                engine::Vec2 home, std::function<void()> atHome = {});

}  // namespace game
