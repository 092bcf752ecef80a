#pragma once
// The desktop's frame loop: events in, fixed logic steps, a frame out, and a sleep until the
// next frame is due. Minimising the window is going to the background.

#include <functional>

#include "engine/director.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/sdl_window.h"

namespace desktop {

/// What the application does at the loop's turning points; any may be left empty.
struct AppHooks {
    /// Once, before the first frame: the design size, the first scene, the music.
    std::function<void(engine::Director&)> start;
    /// The window was minimised or hidden; the loop stops stepping and drawing by itself.
    std::function<void(engine::Director&)> background;
    /// The window is back; the loop drops the time spent away by itself.
    std::function<void(engine::Director&)> foreground;
};

class DesktopLoop {
public:
    /// A loop over `window`, drawing with `renderer` (bound to the window's context).
    DesktopLoop(engine::SdlWindow& window, engine::GlRenderer& renderer, engine::Director& director)
        : window_(window), renderer_(renderer), director_(director) {}
    /// Runs the game until it ends or the window is closed.
    void run(const AppHooks& hooks);

private:
    void drawFrame();

    engine::SdlWindow& window_;
    engine::GlRenderer& renderer_;
    engine::Director& director_;
};

}  // namespace desktop
