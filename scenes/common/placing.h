#pragma once
// Placing on a mark: a plate, an opener, a band-aid, a tape, a staple gun or a stand is dragged
// until it meets its mark, and is then placed there. The hit is one routine for every level: the
// hint goes, the step's code moves on, a sound plays, the mark is done with and the tool hops (or
// snaps) to its resting place, doing what its landing says once there. A marker, a cutter or
// scissors reach their mark the same way and then draw their line (scenes/common/line_stroke.h).
// What the step does after (a chooser opens, the next tool comes, the praise) is the level's own.
//
// The hand's plate, fixed on the broken finger (scenes/hand/xray_and_finger.cpp):
//
//     bool Hand_Surgery::fixPlate(Vec2 p) {
//         if (!placeOnMark({.tool = std::span(&plateUse, 1),
//                           .mark = *plateZone[0],
//                           .tip = plateZone[1],
//                           .rest = at(*this, plateRests),
//                           .height = hopHeight,
//                           .hint = &hint,
//                           .code = &stepCode,
//                           .placed = code(Step::PlateDone)},
//                          p)) {
//             return false;
//         }
//         ... what the fixed plate brings: the magnifier comes ...
//         return true;
//     }

#include <optional>
#include <span>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/scene_kit.h"

namespace game {

/// What becomes of the mark once the tool is on it.
enum class MarkGoes {
    OutOfSight,  ///< parked at `MarkPlacing::parking` and hidden
    Parked,      ///< parked, still shown (a mark that is out of sight there anyway)
    Hidden,      ///< hidden where it is
    Stays,       ///< left as it is: the level does what it needs with it
};

/// One tool dragged onto one mark, and how it is placed there.
struct MarkPlacing {
    // --- the drag ---
    std::span<engine::Sprite* const> tool;  ///< every frame of the tool, each put on the finger
    engine::Node& mark;                     ///< where the tool must go
    engine::Node* tip = nullptr;            ///< what must meet the mark; null: the tool's first frame
    engine::Vec2 tipOffset{};               ///< the tip's place from the finger
    engine::Vec2 grip{};                    ///< the tool's place from the finger (a pen held by its end)
    // --- the placing ---
    /// Where every frame comes to rest, in the scene's space; none: the tool stays where the finger
    /// left it, for a job that moves it on itself (a stroke along a line).
    std::optional<engine::Vec2> rest{};
    engine::Seconds hop{1};                ///< the hop onto `rest`; zero: the tool is put there at once
    float height = 100;                    ///< how high it hops
    std::vector<engine::Action> landed{};  ///< what the tool does once there (hides, rolls on)
    engine::Node* partner = nullptr;       ///< hops to its own place just before the tool (a gun's tip)
    engine::Vec2 partnerRest{};
    bool stopsTool = false;                    ///< the tool's own actions end at the hit (one still rising)
    const char* sound = "open_the_popup.mp3";  ///< at the hit; null: none
    bool soundLoops = false;                   ///< the sound loops (a tool that works once there)
    MarkGoes markGoes = MarkGoes::OutOfSight;
    engine::Vec2 parking = parked;  ///< where a parked mark goes
    // --- the step ---
    HintHand* hint = nullptr;  ///< stopped at the hit; null: the level's hint stays as it is
    int* code = nullptr;       ///< the step code, written `placed` at the hit; null: no step code
    int placed = 0;
};

/// Puts every frame of `tool` on the finger, and `tip` (when given) `tipOffset` from it; true when
/// the tip, or else the tool's first frame, meets `mark` (touching edges count).
bool reachesMark(std::span<engine::Sprite* const> tool, const engine::Node& mark, engine::Vec2 finger,
                 engine::Node* tip = nullptr, engine::Vec2 tipOffset = {});

/// The same for a tool of one frame that is its own tip.
bool reachesMark(engine::Sprite& tool, const engine::Node& mark, engine::Vec2 finger);
/// The same for a placing's tool, tip and mark.
bool reachesMark(const MarkPlacing& placing, engine::Vec2 finger);

/// The tool follows the finger; once it meets its mark it is placed (see `placeOnMark` below).
/// True when it was placed.
bool placeOnMark(const MarkPlacing& placing, engine::Vec2 finger);

/// The hit alone, for a level that tests the mark its own way: the hint stops, the code is
/// written, the tool's actions end if it says so, the sound plays, the mark goes, the partner and
/// then the tool hop (or snap) to their places, and the tool's landing follows.
void placeOnMark(const MarkPlacing& placing);

}  // namespace game
