#pragma once
// A driver set on a screw turns it home: the driver presses down while the screw shows its
// turning frames, with the driver's sound; what the driver does next follows the press.

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace game {

/// One screw driven by one driver. Distances are in the nodes' own units.
struct ScrewTurn {
    engine::Sprite& driver;
    engine::Sprite& screw;
    std::vector<std::string> screwFrames;  ///< the screw's turning pictures, in order
    engine::Seconds screwFrame;            ///< how long each shows
    float sink = 0;                        ///< how far the screw sinks as it turns
    engine::Seconds sinking{0};
    const char* sound = nullptr;  ///< the driver's sound, as the press starts
    bool soundLoops = false;      ///< a loop the level ends
    engine::Seconds press;        ///< the driver's press down
    float depth = 0;
    /// The driver's own turning pictures during the press, one each `driverFrame`; none: it
    /// keeps its picture.
    std::vector<std::string> driverFrames{};
    engine::Seconds driverFrame{0};
    engine::Seconds wait{0};             ///< until the turn starts
    std::vector<engine::Action> then{};  ///< the driver's moves after the press
};

/// Turns the screw: after `wait` the sound, the press and the screw's frames start together.
void turnScrew(const ScrewTurn& turn);

}  // namespace game
