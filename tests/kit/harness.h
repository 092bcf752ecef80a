#pragma once
// A whole game without a window: a director on the windowless back ends, a scene opened by name,
// and a finger and a back key that act one frame at a time. Tests and `drive` play through it,
// far faster than real time, and read back what was heard, shown and asked for.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace testkit {

using engine::Vec2;

/// One thing the game did that a tester wants to see.
struct Event {
    double seconds = 0;  ///< game time since the harness started
    std::string kind;    ///< play, loop, pause, resume, stop, scene, host or missing
    std::string name;    ///< a sound file, a scene's class name, a Java method or a file name
};

/// A node that shows a picture or a data file, as seen on the screen.
struct NodeView {
    const engine::Node* node = nullptr;
    std::string file;
    Vec2 position;         ///< where its anchor lands on the screen
    engine::Size box;      ///< its box on the screen
    int opacity = 255;     ///< its own opacity
    float rotation = 0;    ///< its own rotation
    bool visible = false;  ///< it and all its ancestors are visible
};

/// Thrown when a harness that should draw finds no GL context.
class NoDrawing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How to build a harness.
struct HarnessOptions {
    std::string resources;   ///< the baked resources folder; empty for `Resources/` beside the program
    std::uint32_t seed = 1;  ///< seeds the game's random source
    bool drawing = false;    ///< draw through the offscreen GL renderer, so that shots work
    bool mixing = false;     ///< mix sound through the real mixer (SDL's dummy device will do)
};

/// The running game as a test sees it. Only one exists at a time, as only one director can.
class Harness {
public:
    /// Builds the director and its back ends; throws std::runtime_error when the resources
    /// folder is missing, and NoDrawing when `drawing` is asked for and no GL context can be made.
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // --- scenes ----------------------------------------------------------------------------------

    /// Opens the scene table's screen called `name` and runs one frame; false when there is none.
    bool open(std::string_view name);
    /// Opens a scene of the caller's own and runs one frame.
    void open(std::unique_ptr<engine::Scene> scene);
    /// The scene on stage, or null.
    [[nodiscard]] engine::Scene* scene() const;
    /// The director itself, for what the harness does not wrap.
    [[nodiscard]] engine::Director& director() const;

    // --- time ------------------------------------------------------------------------------------

    /// Runs `frames` logic steps.
    void step(int frames = 1);
    /// Runs steps of 1/60 s until `seconds` of game time have passed.
    void wait(double seconds);
    /// Game time since the harness started.
    [[nodiscard]] double seconds() const;
    /// Calls `observer` after every logic step with the time that step took on the clock.
    void onStep(std::function<void(std::chrono::nanoseconds)> observer) {
        stepObserver_ = std::move(observer);
    }
    /// The processor time the calling thread spent in the last logic step it ran: the step's
    /// own work, without the time other programs had the core meanwhile.
    [[nodiscard]] static std::chrono::nanoseconds lastStepProcessorTime();

    // --- the finger and the back key (design units, one frame each) ------------------------------

    /// Puts the finger down.
    void down(Vec2 p);
    /// Moves the held finger.
    void move(Vec2 p);
    /// Lifts the finger where it is.
    void up();
    /// Moves the finger and lifts it within the same frame: a lift on the very hit.
    void moveAndUp(Vec2 p);
    /// Releases the back key.
    void key();
    /// Puts the finger down and lifts it on the next frame.
    void tap(Vec2 p);
    /// Drags along `path` (pick-up at its first point, release at its last) at `speed` units a
    /// second, one move a frame.
    void drag(const std::vector<Vec2>& path, float speed = 900);
    /// Where the finger is, and whether it is down.
    [[nodiscard]] Vec2 finger() const { return finger_; }
    [[nodiscard]] bool pressed() const { return pressed_; }

    // --- what happened -----------------------------------------------------------------------------

    /// Every event so far, in order.
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }
    /// Calls `observer` for each event as it happens (drive prints them).
    void watch(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }
    /// Forgets the events so far.
    void clearEvents() { events_.clear(); }
    /// True when an event of `kind` named `name` has happened.
    [[nodiscard]] bool saw(std::string_view kind, std::string_view name) const;
    /// Names of files the game asked for that could not be used.
    [[nodiscard]] std::vector<std::string> missingFiles() const;
    /// Files of looped effects that are still sounding.
    [[nodiscard]] std::vector<std::string> soundingLoops() const;
    /// Looped effects still sounding, by id: a loop that lives on into the next scene
    /// keeps its id, where a new one started there would not.
    [[nodiscard]] std::map<std::uint32_t, std::string> soundingLoopsById() const;
    /// True while the effect `id` sounds.
    [[nodiscard]] bool sounding(std::uint32_t id) const;

    // --- what is shown -------------------------------------------------------------------------------

    /// Every node of the running scene that shows a picture or a data file, in tree order.
    [[nodiscard]] std::vector<NodeView> nodes() const;
    /// Draws the running scene and saves it as a 768 x 1024 PNG; false (with a line on the
    /// error stream) when the harness was built without drawing or the file cannot be written.
    bool shot(const std::string& file);
    /// Draws the running scene and reads it back, rows from the top; needs `drawing`.
    [[nodiscard]] std::optional<engine::Image> pixels();

private:
    void record(std::string_view kind, std::string_view name);
    void send(engine::PointerEvent::Kind kind, Vec2 p);

    struct Backends;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<engine::Director> director_;
    std::vector<Event> events_;
    std::function<void(const Event&)> observer_;
    std::function<void(std::chrono::nanoseconds)> stepObserver_;
    Vec2 finger_;
    bool pressed_ = false;
};

/// The middle of a node's box on the screen: where a child would put a finger on it.
Vec2 centreOf(const engine::Node& node);
/// A node's box on the screen.
engine::Rect screenBox(const engine::Node& node);

}  // namespace testkit
