#pragma once
// A timing game: a marker slides up and down a bar for ever, and a tap judges where it stands
// against the bar's win band. A miss is answered (a buzz and a pain flash above the band, a "no"
// below it) and the game may be tried again after a wait; a win stops and parks the bar.

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"

namespace game {

enum class TimingOutcome { HighMiss, Win, LowMiss };

/// The marker heights that win, in the scene's space: both ends win, and so does every height
/// between them, so that no tap is left unjudged.
struct WinBand {
    float low = 0;
    float high = 0;
};

/// Above the band a high miss, below it a low miss, else a win.
TimingOutcome judgeTiming(float height, WinBand band);

/// The marker's slide: up by `rise` in `each`, down again in `each`, for ever. It starts when the
/// scene is made and runs while the game is hidden, so the marker's height at the first tap
/// depends only on the time since then.
engine::Action timingSlide(float rise, engine::Seconds each);

/// How a miss is answered: its sounds, the pain flash of a high miss, then the tap hint and,
/// a little later, the game again.
struct MissAnswer {
    std::vector<const char*> highSounds{};  ///< played together on a high miss
    const char* lowSound = nullptr;         ///< played on a low miss
    engine::Seconds flashIn{0.01};
    engine::Seconds flashHold{2};
    engine::Seconds flashOut{1};
    engine::Seconds highHintAt{3};
    engine::Seconds highAgainAt{3.1};
    engine::Seconds lowHintAt{2};
    engine::Seconds lowAgainAt{2.1};
};

/// One timing game of a scene.
struct TimingGame {
    engine::Sprite& bar;
    engine::Sprite& marker;
    engine::Sprite& painFlash;  ///< a full-screen picture, see-through at rest
    WinBand band;
    MissAnswer answer;
};

/// A tap on the game: judges the marker where it stands now. A miss is answered at once, `hint`
/// runs on `owner` when the hint is due, and `code` gets `waiting` back when the game is due
/// again. A win is the caller's to follow up.
TimingOutcome tapTiming(const TimingGame& game, engine::Node& owner, int& code, int waiting,
                        const std::function<void()>& hint);

/// After a win: the bar and the marker stop, hide and go to the parking place.
void closeTiming(const TimingGame& game, engine::Vec2 parking);

}  // namespace game
