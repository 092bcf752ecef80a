#pragma once
// The wobbling corner buttons of the later levels: the level button that opens the exit pop-up,
// a more-games button, and the next button that waits off screen until the level is done. They
// are plain sprites that the level's touch handler tests.

#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

/// Where a level puts its buttons, in design units.
struct LevelButtonPlaces {
    engine::Vec2 level{64.8f, 950};
    engine::Vec2 moreGames{10000, 10000};
    engine::Vec2 next{2000, 718.4f};
    int z = 51;
};

struct LevelButtons {
    engine::Sprite* level = nullptr;
    engine::Sprite* moreGames = nullptr;
    engine::Sprite* next = nullptr;

    /// Adds the three buttons to `layer`, each already wobbling 7 degrees each way, 0.7 s a swing.
    void build(engine::Node& layer, const LevelButtonPlaces& places, const DesignUnits& u);
    /// The next button, when it shows, is untouched (opacity 255) and holds `p`: it adds 1 to the
    /// level, opens the level-end screen and marks itself used, so that only one touch counts.
    bool nextTouched(engine::Vec2 p) const;
    /// The more-games button holds `p`: it opens the more-games page.
    bool moreGamesTouched(engine::Vec2 p) const;
    /// The level button holds `p`: unless a pop-up is open, the exit pop-up opens over `layer`
    /// at draw order `z`. True when the button was touched.
    bool levelTouched(engine::Vec2 p, engine::Node& layer, int z) const;
};

}  // namespace game
