#pragma once
// The corner buttons of the thumbnail-step levels: the level button that opens the exit pop-up,
// a more-games button, and the next button that waits off screen until the level is done. They
// are plain sprites that the level's touch route tests first on every touch; each level's own
// habits (its sounds, the order of the tests, how the next button counts once) are its rules.

#include <array>

#include "engine/node.h"
#include "scenes/common/parking.h"
#include "shell/design_units.h"

namespace game {

/// Where a level that builds its buttons here puts them, in design units.
struct LevelButtonPlaces {
    engine::Vec2 level{64.8f, 950};
    engine::Vec2 moreGames = moreGamesAway;
    engine::Vec2 next{2000, 718.4f};
    int z = 51;
};

/// One of the corner buttons.
enum class Corner { Level, MoreGames, Next };

/// When the next button clicks: before it asks for the level-end screen, after, or both.
enum class NextClick { First, Last, Both };

/// How a level's corner buttons answer a touch.
struct CornerButtonRules {
    /// The order the buttons are tested in; each is tested whatever the others did.
    std::array<Corner, 3> order{Corner::Level, Corner::MoreGames, Corner::Next};
    const char* levelSound = "button_touch123.mp3";
    /// The level button clicks before the exit pop-up pauses the sound, not after.
    bool levelClicksFirst = false;
    /// The exit pop-up's draw order on the level's layer, and its global order when not 0.
    int exitOrder = 100;
    float exitGlobalOrder = 0;
    const char* moreGamesSound = "button_touch123.mp3";
    const char* nextSound = "button_touch.mp3";
    NextClick nextClick = NextClick::First;
    /// The next button counts once by its opacity (untouched 255, used 254) and stays in sight;
    /// otherwise it hides.
    bool nextMarksItselfUsed = false;
    /// The next button answers only while it shows.
    bool nextOnlyWhileShown = true;
    /// The next button goes on to the level after this one; false: it only clicks.
    bool nextLeadsOn = true;
};

/// The corner rules of the later stories: the next button first, then the more-games and the
/// level button, each clicking "button_touch.mp3", the level button before its pop-up pauses
/// the sound; the next button counts once, by its opacity, and stays in sight.
constexpr CornerButtonRules nextFirstCorners(int exitOrder) {
    return {.order = {Corner::Next, Corner::MoreGames, Corner::Level},
            .levelSound = "button_touch.mp3",
            .levelClicksFirst = true,
            .exitOrder = exitOrder,
            .moreGamesSound = "button_touch.mp3",
            .nextClick = NextClick::First,
            .nextMarksItselfUsed = true};
}

/// What a touch did to the corner buttons.
struct CornerTouch {
    bool opened = false;  ///< the level button opened the exit pop-up
    bool level = false;   ///< the level button was touched
    bool next = false;    ///< the next button asked for the level-end screen
};

struct LevelButtons {
    engine::Sprite* level = nullptr;
    engine::Sprite* moreGames = nullptr;
    engine::Sprite* next = nullptr;

    /// Adds the three buttons to `layer`, each already wobbling 7 degrees each way, 0.7 s a swing.
    void build(engine::Node& layer, const LevelButtonPlaces& places, const DesignUnits& u);
    /// Tests `p` (in `layer`'s space) against each button in the rules' order: the level button
    /// opens the exit pop-up over `layer` unless one is open, the more-games button opens the
    /// more-games page, and the next button, while it shows, adds 1 to the level and opens the
    /// level-end screen.
    CornerTouch touched(engine::Node& layer, engine::Vec2 p, const CornerButtonRules& rules) const;
};

}  // namespace game
