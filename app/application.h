#pragma once
// The application object: what the platform calls when the game starts, goes to the background
// and comes back, and the banner keeper that every treatment scene calls each second.

#include "engine/director.h"
#include "engine/node.h"

namespace game {

/// The graphics context the game asks for.
struct ContextRequest {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

class Application {
public:
    /// The context to create before start-up.
    static ContextRequest contextRequest() { return {}; }
    /// The window or view title.
    static constexpr const char* viewName = "brackenwold";
    /// Fixes the design size and frame rate, runs the splash and starts the music; true when done.
    bool start(engine::Director& director);
    /// Going to the background only stops the frame loop; no sound is touched.
    void enterBackground(engine::Director& director);
    /// Coming back starts the frame loop again.
    void enterForeground(engine::Director& director);
    /// True while the frame loop is stopped by the background.
    [[nodiscard]] bool inBackground() const { return background_; }

    /// The banner keeper: restarts the music if none plays, squeezes `layer` once below a top
    /// banner, and counts the calls in `FullAdIn2Min`.
    static void GetBannerHeight(engine::Layer* layer);
    /// The scene prologue: clears the reward listener, calls the banner keeper now and every second.
    static void startBannerKeeper(engine::Layer& layer);

    /// The background music and its volumes.
    static constexpr const char* music = "BGM_game5_lively2.mp3";
    static constexpr float musicVolume = 0.6f;
    static constexpr float effectsVolume = 1.0f;

private:
    bool background_ = false;
};

}  // namespace game
