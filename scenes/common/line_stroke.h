#pragma once
// A tool drawing a line: a marker, a cutter or scissors goes from one end of the line to the
// other while the line's reveal fills behind it, then the tool goes home and hides.

#include "engine/node.h"
#include "engine/types.h"
#include "engine/widgets.h"

namespace game {

/// One stroke along a line, its ends in points on the window.
struct LineStroke {
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Seconds along{1};   ///< from one end to the other, the reveal filling as long
    engine::Seconds back{0.5};  ///< the tool's way home after the stroke
    float hop = 0;              ///< more than 0: the tool hops onto `from` first, this high
    engine::Seconds hopTime{0.5};
    bool lineHides = false;  ///< the full reveal hides (an open cut's picture takes its place)
    bool silences = false;   ///< every sound stops as the tool is home: its loop ends there
};

/// Runs the stroke: `tool` along the line and home, `reveal` (when there is one) filling to full
/// while it goes. Without a hop the tool is put on `from` at once.
void strokeLine(engine::Node& tool, engine::ProgressBar* reveal, const LineStroke& stroke, engine::Vec2 home);

}  // namespace game
