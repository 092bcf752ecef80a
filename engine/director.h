#pragma once
// The director runs the game: one scene on stage (others may wait beneath it on the stack), a
// fixed logic step of 1/60 s, and the services every node reaches through it.
//
// Within a step, in this order: input, actions, timers, particles and skeletons, scene change.
// A scene change asked for during a step waits for the step's end (the last request wins), so a
// handler may go on using its nodes after asking. A push or pop waits while the game is paused.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/runners.h"
#include "engine/services.h"
#include "engine/types.h"

namespace engine {

/// What the platform hands the director: the services it will use, all owned by the caller.
struct Platform {
    Files* files = nullptr;
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    Settings* settings = nullptr;
    Fonts* fonts = nullptr;       ///< none: labels show no text
    Size frameSize = designSize;  ///< the window or device frame in pixels
};

/// A raw pointer event from the platform, in frame pixels from the top left.
struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    Vec2 pixel;
    int finger = 0;  ///< 0 is the first finger or the left button; others are ignored
};

class Director {
public:
    explicit Director(const Platform& platform);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The director of the running game. Exactly one exists while the game runs.
    static Director& get();
    /// True when a director exists (tools and tests ask before touching it).
    static bool exists();

    // --- scenes ----------------------------------------------------------------------------------

    /// Runs the first scene.
    void runWithScene(std::unique_ptr<Scene> scene);
    /// Replaces the running scene at the end of the step.
    void replaceScene(std::unique_ptr<Scene> scene);
    /// Replaces the running scene through a fade to black and back, `d` in all. No touch or key
    /// is delivered while it runs.
    void replaceSceneWithFade(std::unique_ptr<Scene> scene, Seconds d);
    /// Puts a scene over the running one; the covered scene freezes and goes deaf.
    void pushScene(std::unique_ptr<Scene> scene);
    /// Takes the running scene off and wakes the one beneath.
    void popScene();
    /// Leaves only the bottom scene of the stack.
    void popToRootScene();
    /// Ends the game at the end of the step.
    void end();
    /// True once `end` was asked for.
    [[nodiscard]] bool hasEnded() const { return ended_; }
    /// The scene on stage, or null.
    [[nodiscard]] Scene* runningScene() const;
    /// Scenes on the stack: the running one and those waiting beneath it.
    [[nodiscard]] std::size_t sceneCount() const { return stack_.size(); }

    /// Freezes actions, timers, particles and skeletons. Drawing and input go on.
    void pause();
    /// Lets them go on.
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }

    // --- frames ----------------------------------------------------------------------------------

    /// Advances the game by real time `elapsed`, in whole logic steps (catch-up capped at a few
    /// steps); the rest carries to the next call.
    void advance(Seconds elapsed);
    /// Runs exactly one logic step.
    void step();
    /// Draws the running scene through the renderer.
    void drawFrame();
    /// Builds the draw list of the running scene without drawing it.
    const DrawList& buildFrame();
    /// Steps run so far.
    [[nodiscard]] std::uint64_t stepCount() const { return steps_; }
    /// Game time so far (steps x 1/60 s).
    [[nodiscard]] Ticks now() const { return frameTicks * static_cast<std::int64_t>(steps_); }
    /// Forgets real time owed (after the background, or a long stall).
    void dropOwedTime() { owed_ = Ticks{0}; }

    // --- window ----------------------------------------------------------------------------------

    /// The window or device frame in pixels. Until `setDesignSize` is called, this is what the
    /// game reads as the window size.
    [[nodiscard]] Size frameSize() const { return frame_; }
    /// The platform reports a new window size.
    void setFrameSize(Size pixels);
    /// Fixes the design area (stretched over the frame); from now on the window size reads as it.
    void setDesignSize(Size design);
    /// The window size as the game sees it: the frame until a design size is set, then the design.
    [[nodiscard]] Size windowSize() const;
    /// Frame pixels (from the top left) to design units (from the lower left), clamped.
    [[nodiscard]] Vec2 pixelToDesign(Vec2 pixel) const;
    /// Design units to frame pixels.
    [[nodiscard]] Vec2 designToPixel(Vec2 design) const;

    // --- input ----------------------------------------------------------------------------------

    /// The platform reports a pointer; it is delivered at the start of the next step.
    void pointer(const PointerEvent& event);
    /// The platform reports a key release (the back key); delivered at the next step.
    void keyReleased(KeyCode code);
    /// The window lost focus: a held touch ends.
    void focusLost();

    // --- services ----------------------------------------------------------------------------------

    [[nodiscard]] Files& files() const { return *platform_.files; }
    [[nodiscard]] Renderer& renderer() const { return *platform_.renderer; }
    [[nodiscard]] Audio& audio() const { return *platform_.audio; }
    [[nodiscard]] Settings& settings() const { return *platform_.settings; }
    /// The fonts, or null when the platform has none.
    [[nodiscard]] Fonts* fonts() const { return platform_.fonts; }
    [[nodiscard]] TextureCache& textures() { return *textures_; }
    [[nodiscard]] Random& random() { return random_; }

    /// Hands work to the game thread from any thread; it runs at the start of the next step.
    void post(std::function<void()> work);

    /// Watches scene changes (a tool prints them); the argument is the new scene's name.
    void onSceneChange(std::function<void(const Scene&)> observer) { sceneObserver_ = std::move(observer); }

    // For the engine's own parts.
    [[nodiscard]] ActionRunner& actions() { return *actions_; }
    [[nodiscard]] TimerRunner& timers() { return *timers_; }
    [[nodiscard]] InputRouter& input() { return *input_; }

private:
    void applySceneChange();
    void deliverInput();
    void advanceEffects();

    Platform platform_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ActionRunner> actions_;
    std::unique_ptr<TimerRunner> timers_;
    std::unique_ptr<InputRouter> input_;
    Random random_;
    DrawList frameList_;

    struct Pending;
    std::unique_ptr<Pending> pending_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void(const Scene&)> sceneObserver_;

    Size frame_;
    Size design_{};
    bool designSet_ = false;
    bool paused_ = false;
    bool ended_ = false;
    std::uint64_t steps_ = 0;
    Ticks owed_{0};
};

}  // namespace engine
