/*
 * Runs a game scene inside a test: it builds the back ends the engine needs, hands them to a
 * director, and then drives that director frame by frame with simulated finger input. The
 * gestures, the waits and the opening of a scene all advance the game through step(), so a test
 * decides how many frames pass. Sounds, bad files, phone calls and scene changes flow through
 * record() into one event list, stamped with game time, which saw() and missingFiles() search
 * afterwards. The remaining queries read the live scene tree, the sound book or the drawn picture.
 */
#include "tests/kit/harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "bridge/phone_side.h"
#include "engine/headless/headless_renderer.h"
#include "engine/headless/memory_settings.h"
#include "engine/headless/offscreen_renderer.h"
#include "engine/headless/quiet_audio.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/ttf_fonts.h"

namespace testkit {

namespace fs = std::filesystem;

namespace {

// Beside the program, as the bake puts it.
std::string resourcesBesideProgram() {
    // On Linux this link names the running executable, so the folder is found whatever the working
    // directory is. If the link cannot be read, the error code prevents a throw and a path
    // relative to the working directory is used.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return "Resources";
    return (program.parent_path() / "Resources").string();
}

}  // namespace

// Members are destroyed in reverse order, so `files` outlives the audio built on it. `offscreen`
// and `quiet` own nothing: they point into `renderer` and `audio`, and stay null in the other
// modes, which is how step(), pixels() and shot() tell the modes apart.
struct Harness::Backends {
    std::unique_ptr<engine::FolderFiles> files;
    std::unique_ptr<engine::Renderer> renderer;
    engine::OffscreenRenderer* offscreen = nullptr;  // the renderer, when it draws
    std::unique_ptr<engine::SoundBook> audio;
    engine::QuietAudio* quiet = nullptr;  // the audio, when it only keeps books
    engine::MemorySettings settings;
    engine::TtfFonts fonts;
};

Harness::Harness(HarnessOptions options) : backends_(std::make_unique<Backends>()) {
    const std::string folder = options.resources.empty() ? resourcesBesideProgram() : options.resources;
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw std::runtime_error("no resources folder at " + folder);

    Backends& b = *backends_;
    b.files = std::make_unique<engine::FolderFiles>(folder);
    if (options.drawing) {
        std::string why;
        auto offscreen = engine::OffscreenRenderer::create(engine::designSize, &why);
        if (!offscreen) throw NoDrawing("cannot draw: " + why);
        // The bare pointer must be taken before the move, which leaves the local owner null.
        b.offscreen = offscreen.get();
        b.renderer = std::move(offscreen);
    } else {
        b.renderer = std::make_unique<engine::HeadlessRenderer>();
    }
    if (options.mixing) {
        b.audio = engine::MixerAudio::open(*b.files);
    } else {
        auto quiet = std::make_unique<engine::QuietAudio>(*b.files);
        b.quiet = quiet.get();
        b.audio = std::move(quiet);
    }
    b.audio->onEvent([this](std::string_view kind, std::string_view file) { record(kind, file); });

    // Watchers go in before the director, so that nothing it loads goes unseen.
    engine::onBadFile([this](std::string_view name) { record("missing", name); });
    bridge::onPhoneCall([this](std::string_view method) { record("host", method); });

    // The platform carries bare pointers, so the back ends must outlive the director made from it.
    engine::Platform platform;
    platform.files = b.files.get();
    platform.renderer = b.renderer.get();
    platform.audio = b.audio.get();
    platform.settings = &b.settings;
    platform.fonts = &b.fonts;
    platform.frameSize = engine::designSize;
    director_ = std::make_unique<engine::Director>(platform);
    director_->setDesignSize(engine::designSize);
    // Seeded before any scene opens, so that runs with the same seed draw from the same random
    // sequence.
    director_->random().seed(options.seed);
    director_->onSceneChange([this](const engine::Scene& scene) { record("scene", scene.name()); });
}

Harness::~Harness() {
    // The director goes first, while the back ends it was given still exist. The two hooks are
    // then cleared because their lambdas capture this harness.
    director_.reset();
    engine::onBadFile({});
    bridge::onPhoneCall({});
}

void Harness::open(std::unique_ptr<engine::Scene> scene) {
    if (director_->runningScene()) {
        director_->replaceScene(std::move(scene));
    } else {
        director_->runWithScene(std::move(scene));
    }
    step();
}

engine::Scene* Harness::scene() const { return director_->runningScene(); }

engine::Director& Harness::director() const { return *director_; }

namespace {

// The calling thread's processor time so far.
std::chrono::nanoseconds threadProcessorTime() {
    // This clock counts only the time the thread spends running, so waiting for a busy machine
    // does not inflate a frame's cost.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Kept per thread and overwritten by each frame: after step(10) it holds the cost of the tenth
// frame alone.
thread_local std::chrono::nanoseconds lastStepProcessor{};

}  // namespace

std::chrono::nanoseconds Harness::lastStepProcessorTime() { return lastStepProcessor; }

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto processorStart = threadProcessorTime();
        director_->step();
        // Stored before the observer is called, so the observer can read this frame's processor
        // time beside the wall-clock time it receives.
        lastStepProcessor = threadProcessorTime() - processorStart;
        if (stepObserver_) stepObserver_(std::chrono::steady_clock::now() - start);
        // Effects that play once run out as game time passes; the real mixer ends them itself.
        if (backends_->quiet)
            backends_->quiet->advance(engine::Seconds{engine::toSeconds(engine::frameTicks)});
    }
}

void Harness::wait(double seconds) {
    // Rounds to the nearest frame at 60 a second: 0.5 gives 30 frames, 0.005 gives none. A
    // negative wait also gives none.
    const auto frames = static_cast<int>(std::llround(seconds * 60.0));
    step(std::max(frames, 0));
}

double Harness::seconds() const { return engine::toSeconds(director_->now()); }

// Delivers an event without advancing the game; the callers step afterwards. A point outside the
// design area is moved to its edge, and `finger_` keeps that clamped point for up() to lift from.
void Harness::send(engine::PointerEvent::Kind kind, Vec2 p) {
    p.x = std::clamp(p.x, 0.0f, engine::designSize.width);
    p.y = std::clamp(p.y, 0.0f, engine::designSize.height);
    finger_ = p;
    engine::PointerEvent event;
    event.kind = kind;
    event.pixel = director_->designToPixel(p);
    director_->pointer(event);
}

void Harness::down(Vec2 p) {
    send(engine::PointerEvent::Kind::Down, p);
    pressed_ = true;
    step();
}

void Harness::move(Vec2 p) {
    send(engine::PointerEvent::Kind::Move, p);
    step();
}

void Harness::up() {
    send(engine::PointerEvent::Kind::Up, finger_);
    pressed_ = false;
    step();
}

// Both events arrive before the one frame runs, unlike move() followed by up(), which lets a frame
// pass between them.
void Harness::moveAndUp(Vec2 p) {
    send(engine::PointerEvent::Kind::Move, p);
    send(engine::PointerEvent::Kind::Up, p);
    pressed_ = false;
    step();
}

void Harness::key() {
    director_->keyReleased(engine::KeyCode::Back);
    step();
}

void Harness::tap(Vec2 p) {
    down(p);
    up();
}

// `speed` is in design units per second. At 600 the finger covers at most 10 a frame, so a leg of
// 95 takes 10 moves of 9.5. The floor of one unit a frame keeps a zero speed from dividing by
// zero, and a repeated point still costs one move. A path of one point is a tap.
void Harness::drag(const std::vector<Vec2>& path, float speed) {
    if (path.empty()) return;
    down(path.front());
    const float perFrame = std::max(speed / 60.0f, 1.0f);
    Vec2 at = path.front();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 leg = path[i] - at;
        const int moves = std::max(1, static_cast<int>(std::ceil(leg.length() / perFrame)));
        for (int m = 1; m <= moves; ++m) move(at + leg * (static_cast<float>(m) / static_cast<float>(moves)));
        // Starting the next leg from the exact point keeps rounding errors from adding up along
        // the path.
        at = path[i];
    }
    up();
}

void Harness::record(std::string_view kind, std::string_view name) {
    Event event{seconds(), std::string(kind), std::string(name)};
    events_.push_back(event);
    // The observer gets the local copy, not the list's element, so its reference stays valid even
    // if it triggers further events and the list reallocates.
    if (observer_) observer_(event);
}

bool Harness::saw(std::string_view kind, std::string_view name) const {
    return std::any_of(events_.begin(), events_.end(),
                       [&](const Event& e) { return e.kind == kind && e.name == name; });
}

// Each name appears once, in the order first reported.
std::vector<std::string> Harness::missingFiles() const {
    std::vector<std::string> names;
    for (const Event& e : events_) {
        if (e.kind == "missing" && std::find(names.begin(), names.end(), e.name) == names.end()) {
            names.push_back(e.name);
        }
    }
    return names;
}

std::vector<std::string> Harness::soundingLoops() const {
    std::vector<std::string> files;
    for (const std::uint32_t id : backends_->audio->sounding(true)) {
        if (auto file = backends_->audio->fileOf(id)) files.push_back(std::move(*file));
    }
    return files;
}

// Keyed by id, so two loops playing the same file stay distinct.
std::map<std::uint32_t, std::string> Harness::soundingLoopsById() const {
    std::map<std::uint32_t, std::string> loops;
    for (const std::uint32_t id : backends_->audio->sounding(true)) {
        if (auto file = backends_->audio->fileOf(id)) loops.emplace(id, std::move(*file));
    }
    return loops;
}

bool Harness::sounding(std::uint32_t id) const { return backends_->audio->isPlaying(id); }

engine::Rect screenBox(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    // The bounding box is already in the parent's space, so only the parent's transform is
    // applied; using the node's own would count its placement twice.
    return node.parent() ? node.parent()->toWorld().applyToBox(box) : box;
}

Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = screenBox(node);
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

namespace {

// Lists a parent before its children. A node without a picture is left out, but its children are
// still visited; hidden nodes are listed too, with `visible` telling them apart.
void collect(const engine::Node& node, std::vector<NodeView>& out) {
    if (!node.pictureName().empty()) {
        NodeView view;
        view.node = &node;
        view.file = std::string(node.pictureName());
        const engine::Size content = node.contentSize();
        // The anchor is a fraction of the content size: anchor (0.5, 0.5) on a 100 by 40 node
        // gives the local point (50, 20), which is then taken to world space.
        view.position =
            node.toWorldSpace({node.anchor().x * content.width, node.anchor().y * content.height});
        view.box = screenBox(node).size;
        view.opacity = node.opacity();
        view.rotation = node.rotation();
        view.visible = node.isVisibleOnScreen();
        out.push_back(std::move(view));
    }
    for (const auto& child : node.children()) collect(*child, out);
}

}  // namespace

std::vector<NodeView> Harness::nodes() const {
    std::vector<NodeView> out;
    if (const engine::Scene* running = scene()) collect(*running, out);
    return out;
}

std::optional<engine::Image> Harness::pixels() {
    if (!backends_->offscreen || !scene()) return std::nullopt;
    director_->drawFrame();
    return backends_->renderer->readPixels();
}

// Draws afresh so that the picture shows the scene as the last step left it. Failures are printed
// and returned as false, not thrown.
bool Harness::shot(const std::string& file) {
    engine::OffscreenRenderer* offscreen = backends_->offscreen;
    if (!offscreen || !scene()) {
        std::fprintf(stderr, "error: no picture to save: %s\n",
                     offscreen ? "nothing on stage" : "the harness does not draw");
        return false;
    }
    director_->drawFrame();
    std::string why;
    if (offscreen->savePng(file, &why)) return true;
    std::fprintf(stderr, "error: cannot write %s: %s\n", file.c_str(), why.c_str());
    return false;
}

}  // namespace testkit
