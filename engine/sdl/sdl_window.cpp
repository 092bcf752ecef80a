/*
 * Opens the SDL window with its OpenGL context, and turns SDL's events into calls on the director.
 * Opening goes in steps (hints, video, driver check, context request, window, context), and the
 * destructor undoes as many of them as were reached. After that, pumpEvents drains the queue:
 * touches, the back key, lost focus and new sizes go straight to the director, while quitting and
 * background changes come back as flags. Mouse and finger share one touch, held in toucher_, so
 * the director hears one Down, its Moves and its Up before another touch begins.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Room left for the title bar and the panels of a desktop, so that the window fits whole.
constexpr int desktopMargin = 80;

// Height is chosen first and width follows at 3:4; if that is too wide, width decides instead.
// With a design height of 688 or more, a usable area of 1024 by 768 gives 688 high and 516 wide.
// An area only 400 wide gives 400 by 533.
SDL_Rect fittingPortrait() {
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int height = std::min(static_cast<int>(designSize.height), usable.h - desktopMargin);
    height = std::max(height, 320);
    int width = height * 3 / 4;
    if (width > usable.w) {
        width = usable.w;
        height = width * 4 / 3;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const ContextBits& bits,
                                           std::string* why) {
    const auto fail = [why](std::string reason) -> std::unique_ptr<SdlWindow> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    // Owned from the start, so each failing return below runs the destructor on whatever has been
    // set up by then.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    // Touches are handled as touches; SDL should not also make mouse clicks of them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android then delivers its back button as a key, SDLK_AC_BACK, which pumpEvents passes on,
    // instead of leaving the game by itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    // Set only after success, so that the destructor gives back only what was really started.
    self->videoStarted_ = true;
    // With no display SDL falls back to drivers that show nothing; a player would see no game.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that shows nothing is accepted only when SDL_VIDEODRIVER names it, as someone
    // running without a screen may do on purpose.
    if ((driver == "offscreen" || driver == "dummy") && !(named && driver == named)) {
        return fail("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // This has to come before the window: SDL applies its OpenGL attributes when the window and
    // context are created.
    requestGraphicsContext(bits);
    const SDL_Rect place = fittingPortrait();
    self->window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!self->window_) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(self->window_, 120, 160);
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        return fail(std::string("no OpenGL ES 2 context with an 8-bit stencil (") + SDL_GetError() + ")");
    }
    SDL_GL_MakeCurrent(self->window_, self->context_);
    SDL_GL_SetSwapInterval(1);  // where vsync is missing, the loop sleeps anyway
    return self;
}

SdlWindow::~SdlWindow() {
    // In reverse order of opening: the context belongs to the window, and the window to the video
    // subsystem. A window that failed to open halfway skips the parts it never had.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlWindow::size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size SdlWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

// With a null event SDL leaves the event that ended the wait in the queue, so the next pumpEvents
// still finds it.
void SdlWindow::waitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlWindow::setBackground(bool background, WindowEvents& events) {
    // Several events can tell of one change, such as hidden and minimised together; only the first
    // sets a flag. Leaving and returning within one pass sets both flags.
    if (background == background_) return;
    background_ = background;
    (background ? events.wentToBackground : events.cameBack) = true;
}

WindowEvents SdlWindow::pumpEvents(Director& director) {
    WindowEvents events;
    const auto send = [&director](PointerEvent::Kind kind, float x, float y) {
        director.pointer({kind, {x, y}, 0});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setBackground(true, events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(false, events);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        setBackground(true, events);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        setBackground(false, events);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Pointer places are in window units too, so the director gets size()
                        // here, not drawableSize().
                        director.setFrameSize(size());
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The director ends a held touch; the button's later release is not ours.
                        if (toucher_ != Toucher::None) director.focusLost();
                        toucher_ = Toucher::None;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // While a finger holds the touch, a mouse press is dropped whole: its motion and
                // release fail the Toucher::Mouse checks below.
                if (toucher_ != Toucher::None) break;
                toucher_ = Toucher::Mouse;
                send(PointerEvent::Kind::Down, static_cast<float>(e.button.x),
                     static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || toucher_ != Toucher::Mouse) break;
                send(PointerEvent::Kind::Move, static_cast<float>(e.motion.x),
                     static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // After a lost focus the touch is already over, so the late release of the button
                // ends here and the director gets no second ending.
                if (toucher_ != Toucher::Mouse) break;
                toucher_ = Toucher::None;
                send(PointerEvent::Kind::Up, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger places come as fractions of the window.
                const Size window = size();
                // A finger at 0.5 across a window 600 wide lands at 300, in the same units as the
                // mouse.
                const float x = e.tfinger.x * window.width;
                const float y = e.tfinger.y * window.height;
                if (e.type == SDL_FINGERDOWN) {
                    if (toucher_ != Toucher::None) break;
                    toucher_ = Toucher::Finger;
                    // The id tells this finger from later ones, whose motion and lifting are
                    // ignored while it stays down.
                    finger_ = e.tfinger.fingerId;
                    send(PointerEvent::Kind::Down, x, y);
                } else if (toucher_ == Toucher::Finger && e.tfinger.fingerId == finger_) {
                    if (e.type == SDL_FINGERUP) toucher_ = Toucher::None;
                    send(e.type == SDL_FINGERUP ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, x, y);
                }
                break;
            }
            case SDL_KEYUP:
                // Only the back key reaches the game: any other key would end the splash.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    director.keyReleased(KeyCode::Back);
                }
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace engine
