#pragma once
// The game's window on a desktop (or its full-screen view on a phone): an SDL window with an
// OpenGL ES 2 context, and the translation of SDL's events into what the director hears.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/types.h"

struct SDL_Window;

namespace engine {

/// What one pass over the waiting events brought, beyond what went to the director.
struct WindowEvents {
    bool quit = false;              ///< the window was closed
    bool wentToBackground = false;  ///< minimised, hidden, or the phone left the game
    bool cameBack = false;          ///< restored from the background
};

class SdlWindow {
public:
    /// Opens a resizable portrait window of 3:4 that fits the display, with a context of `bits`.
    /// Null (with `why`) when there is no display or no such context.
    [[nodiscard]] static std::unique_ptr<SdlWindow> open(const std::string& title, const ContextBits& bits,
                                                         std::string* why = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The window's size in the pixels that pointer events use.
    [[nodiscard]] Size size() const;
    /// The framebuffer's size in pixels (larger than `size` on some high-density screens).
    [[nodiscard]] Size drawableSize() const;
    /// Shows the frame just drawn.
    void swap();
    /// Hands every waiting event to the director (touch, back key, focus, new size) and reports
    /// the rest.
    WindowEvents pumpEvents(Director& director);
    /// Waits up to `milliseconds` for an event, sleeping meanwhile (in the background).
    void waitForEvent(int milliseconds);
    /// True between going to the background and coming back.
    [[nodiscard]] bool inBackground() const { return background_; }

private:
    SdlWindow() = default;
    void setBackground(bool background, WindowEvents& events);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool background_ = false;
    // The one touch: the left mouse button or the first finger, never both.
    enum class Toucher : std::uint8_t { None, Mouse, Finger };
    Toucher toucher_ = Toucher::None;
    std::int64_t finger_ = 0;
};

}  // namespace engine
