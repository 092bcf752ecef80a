#include "desktop/desktop_loop.h"

#include <SDL.h>

namespace desktop {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;
// How long to doze between looks at the events while in the background.
constexpr int backgroundNapMs = 100;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void DesktopLoop::run(const AppHooks& hooks) {
    director_.setFrameSize(window_.size());
    if (hooks.start) hooks.start(director_);
    double last = secondsNow();
    while (!director_.hasEnded()) {
        const double frameStart = secondsNow();
        const engine::WindowEvents events = window_.pumpEvents(director_);
        if (events.quit) break;
        if (events.wentToBackground && hooks.background) hooks.background(director_);
        if (events.cameBack) {
            if (hooks.foreground) hooks.foreground(director_);
            director_.dropOwedTime();
            last = secondsNow();
        }
        if (window_.inBackground()) {
            window_.waitForEvent(backgroundNapMs);
            last = secondsNow();
            continue;
        }
        const double now = secondsNow();
        director_.advance(engine::Seconds{now - last});
        last = now;
        drawFrame();
        // Vsync may be missing or off; the loop sleeps out the rest of the frame itself.
        const double left = frameSeconds - (secondsNow() - frameStart);
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

void DesktopLoop::drawFrame() {
    renderer_.setTargetSize(window_.drawableSize());
    renderer_.setDesignArea(director_.windowSize());
    director_.drawFrame();
    window_.swap();
}

}  // namespace desktop
