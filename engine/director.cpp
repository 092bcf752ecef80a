// The director: the scene stack, the fixed logic step, the frame and the raw input queue.

#include "engine/director.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "engine/effects.h"

namespace engine {

namespace {

Director* instance = nullptr;

// Steps run at most in one `advance`; after a longer stall the game slows rather than leaps.
constexpr std::int64_t maxCatchUpSteps = 4;

// The longest real time one `advance` takes into account.
constexpr Seconds longestAdvance{1.0};

}  // namespace

struct Director::Pending {
    enum class Change : std::uint8_t { None, Replace, Fade, Push, Pop, PopToRoot };

    // The scene change asked for during this step; the last request wins.
    Change change = Change::None;
    std::unique_ptr<Scene> scene;
    Ticks fadeLength{0};

    // A fade in progress: black comes up over the old scene, the new one goes on stage at the
    // midpoint, and black goes away over it. Nobody hears touches or keys meanwhile.
    bool fading = false;
    bool swapped = false;
    std::unique_ptr<Scene> incoming;
    Ticks fadeTotal{0};
    Ticks fadeElapsed{0};

    // Raw input waiting for the next step.
    struct Event {
        PointerEvent pointer;
        bool focusLost = false;
    };
    std::vector<Event> pointers;
    std::vector<KeyCode> keys;

    // The one touch being followed.
    bool pressed = false;
    Touch touch;  // as last delivered
    Vec2 latest;  // where the finger is, delivered or not
};

Director::Director(const Platform& platform)
    : platform_(platform), pending_(std::make_unique<Pending>()), frame_(platform.frameSize) {
    if (instance != nullptr || platform_.files == nullptr || platform_.renderer == nullptr) {
        std::cerr << "error: a director needs files and a renderer, and only one may exist\n";
        std::abort();
    }
    forgetReportedBadFiles();
    textures_ = std::make_unique<TextureCache>(*platform_.files, *platform_.renderer);
    actions_ = std::make_unique<ActionRunner>();
    timers_ = std::make_unique<TimerRunner>();
    input_ = std::make_unique<InputRouter>();
    instance = this;
}

Director::~Director() {
    // Scenes go first, while their nodes can still reach the runners to forget their work.
    while (!stack_.empty()) {
        stack_.back()->leaveStage();
        stack_.pop_back();
    }
    pending_->scene.reset();
    pending_->incoming.reset();
    instance = nullptr;
}

Director& Director::get() {
    if (instance == nullptr) {
        std::cerr << "error: the game's director is used before it exists\n";
        std::abort();
    }
    return *instance;
}

bool Director::exists() { return instance != nullptr; }

// --- scenes ----------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        replaceScene(std::move(scene));
        return;
    }
    stack_.push_back(std::move(scene));
    stack_.back()->goOnStage();
    if (sceneObserver_) sceneObserver_(*stack_.back());
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    pending_->change = Pending::Change::Replace;
    pending_->scene = std::move(scene);
}

void Director::replaceSceneWithFade(std::unique_ptr<Scene> scene, Seconds d) {
    if (!scene) return;
    pending_->change = Pending::Change::Fade;
    pending_->scene = std::move(scene);
    pending_->fadeLength = std::max(Ticks{0}, toTicks(d));
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    pending_->change = Pending::Change::Push;
    pending_->scene = std::move(scene);
}

void Director::popScene() {
    pending_->change = Pending::Change::Pop;
    pending_->scene.reset();
}

void Director::popToRootScene() {
    pending_->change = Pending::Change::PopToRoot;
    pending_->scene.reset();
}

void Director::end() { ended_ = true; }

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

namespace {

// Puts `scene` on top of the stack in place of the running one, which dies.
void swapTop(std::vector<std::unique_ptr<Scene>>& stack, std::unique_ptr<Scene> scene,
             const std::function<void(Scene&)>& goOn, const std::function<void(Scene&)>& goOff) {
    std::unique_ptr<Scene> old;
    if (!stack.empty()) {
        old = std::move(stack.back());
        stack.pop_back();
        goOff(*old);
    }
    stack.push_back(std::move(scene));
    goOn(*stack.back());
    // Only now does the old tree go, dropping its actions, timers and listeners unfired.
    old.reset();
}

}  // namespace

void Director::applySceneChange() {
    Pending& p = *pending_;
    const auto goOn = [this](Scene& s) {
        s.covered_ = false;
        s.goOnStage();
        if (sceneObserver_) sceneObserver_(s);
    };
    const auto goOff = [](Scene& s) { s.leaveStage(); };

    if (p.fading) {
        p.fadeElapsed += frameTicks;
        if (!p.swapped && p.fadeElapsed * 2 >= p.fadeTotal) {
            p.swapped = true;
            swapTop(stack_, std::move(p.incoming), goOn, goOff);
        }
        if (p.fadeElapsed >= p.fadeTotal) p.fading = false;
        // Requests made during a fade wait for its end.
        if (p.fading) return;
    }

    const Pending::Change change = p.change;
    if (change == Pending::Change::None) return;
    const bool stackChange = change == Pending::Change::Push || change == Pending::Change::Pop ||
                             change == Pending::Change::PopToRoot;
    if (stackChange && paused_) return;
    p.change = Pending::Change::None;
    std::unique_ptr<Scene> scene = std::move(p.scene);

    switch (change) {
        case Pending::Change::None:
            break;
        case Pending::Change::Replace:
            swapTop(stack_, std::move(scene), goOn, goOff);
            break;
        case Pending::Change::Fade:
            if (p.fadeLength <= frameTicks || stack_.empty()) {
                swapTop(stack_, std::move(scene), goOn, goOff);
                break;
            }
            p.fading = true;
            p.swapped = false;
            p.incoming = std::move(scene);
            p.fadeTotal = p.fadeLength;
            p.fadeElapsed = Ticks{0};
            break;
        case Pending::Change::Push:
            if (!stack_.empty()) stack_.back()->covered_ = true;
            stack_.push_back(std::move(scene));
            goOn(*stack_.back());
            break;
        case Pending::Change::Pop:
        case Pending::Change::PopToRoot: {
            if (stack_.size() <= 1) {
                // Nothing beneath: popping the last scene ends the game.
                end();
                break;
            }
            const std::size_t keep = change == Pending::Change::Pop ? stack_.size() - 1 : 1;
            while (stack_.size() > keep) {
                std::unique_ptr<Scene> old = std::move(stack_.back());
                stack_.pop_back();
                goOff(*old);
                old.reset();
            }
            Scene& revealed = *stack_.back();
            revealed.covered_ = false;
            if (sceneObserver_) sceneObserver_(revealed);
            break;
        }
    }
}

// --- frames ----------------------------------------------------------------------------------

void Director::advance(Seconds elapsed) {
    if (!(elapsed.count() > 0)) return;
    owed_ += toTicks(std::min(elapsed, longestAdvance));
    std::int64_t due = owed_ / frameTicks;
    if (due > maxCatchUpSteps) {
        // Time beyond the cap is dropped, not owed.
        owed_ = frameTicks * maxCatchUpSteps + owed_ % frameTicks;
        due = maxCatchUpSteps;
    }
    for (std::int64_t i = 0; i < due && !ended_; ++i) {
        owed_ -= frameTicks;
        step();
    }
}

void Director::step() {
    // Work handed over by other threads.
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
    for (auto& work : posted) work();

    // Input goes on while paused; the rest freezes.
    deliverInput();
    if (!paused_) {
        actions_->advance(frameTicks);
        timers_->advance(frameTicks);
        advanceEffects();
    }
    applySceneChange();
    ++steps_;
}

void Director::advanceEffects() {
    Scene* scene = runningScene();
    if (scene == nullptr || scene->steppedEffectsInBranch() == 0) return;
    // Collected first, so that a system's step may add nodes without upsetting the walk. Branches
    // that hold nothing to step are passed by whole, so spent bursts left in the tree cost nothing;
    // the rest keep the order of the full walk.
    std::vector<ParticleSystem*> particles;
    std::vector<Skeleton*> skeletons;
    std::vector<Node*> todo{scene};
    while (!todo.empty()) {
        Node* node = todo.back();
        todo.pop_back();
        if (node->isSteppedEffect()) {
            if (auto* p = dynamic_cast<ParticleSystem*>(node)) particles.push_back(p);
            if (auto* s = dynamic_cast<Skeleton*>(node)) skeletons.push_back(s);
        }
        for (const auto& child : node->children()) {
            if (child->steppedEffectsInBranch() > 0) todo.push_back(child.get());
        }
    }
    const auto dt = static_cast<float>(toSeconds(frameTicks));
    for (ParticleSystem* p : particles) p->advance(dt);
    for (Skeleton* s : skeletons) s->advance(dt);
}

const DrawList& Director::buildFrame() {
    frameList_.clear();
    if (Scene* scene = runningScene()) scene->visit(frameList_, Affine{});
    const Pending& p = *pending_;
    if (p.fading) {
        const double half = static_cast<double>(p.fadeTotal.count()) / 2.0;
        const double done = static_cast<double>(p.fadeElapsed.count());
        const double cover =
            p.swapped ? (static_cast<double>(p.fadeTotal.count()) - done) / half : done / half;
        const auto alpha = static_cast<float>(std::clamp(cover, 0.0, 1.0));
        const Size area = windowSize();
        const Vec2 corners[4] = {{0, 0}, {area.width, 0}, {area.width, area.height}, {0, area.height}};
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Black over everything, whatever global orders the scene uses.
        frameList_.addQuad(nullptr, corners, uv, {0, 0, 0, alpha}, std::numeric_limits<float>::max());
    }
    return frameList_;
}

void Director::drawFrame() { renderer().render(buildFrame()); }

// --- window ----------------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) { frame_ = pixels; }

void Director::setDesignSize(Size design) {
    design_ = design;
    designSet_ = true;
}

Size Director::windowSize() const { return designSet_ ? design_ : frame_; }

Vec2 Director::pixelToDesign(Vec2 pixel) const {
    const Size area = windowSize();
    if (frame_.width <= 0 || frame_.height <= 0) return {0, 0};
    const float x = pixel.x / frame_.width * area.width;
    const float y = area.height - pixel.y / frame_.height * area.height;
    // A finger outside the window still lands on the design area's edge.
    return {std::clamp(x, 0.0f, area.width), std::clamp(y, 0.0f, area.height)};
}

Vec2 Director::designToPixel(Vec2 design) const {
    const Size area = windowSize();
    if (area.width <= 0 || area.height <= 0) return {0, 0};
    return {design.x / area.width * frame_.width, (area.height - design.y) / area.height * frame_.height};
}

// --- input ----------------------------------------------------------------------------------

void Director::pointer(const PointerEvent& event) {
    if (event.finger != 0) return;
    pending_->pointers.push_back({event, false});
}

void Director::keyReleased(KeyCode code) { pending_->keys.push_back(code); }

void Director::focusLost() { pending_->pointers.push_back({{PointerEvent::Kind::Cancel, {}, 0}, true}); }

void Director::post(std::function<void()> work) {
    if (!work) return;
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Director::deliverInput() {
    Pending& p = *pending_;
    const auto events = std::move(p.pointers);
    p.pointers.clear();
    const auto keys = std::move(p.keys);
    p.keys.clear();
    const bool deaf = p.fading;

    // Rubbing is counted in moves: at most one a step, none on the press, only when the finger
    // has gone somewhere new.
    bool spent = false;
    const auto deliverMove = [&] {
        if (spent || deaf || !p.pressed || p.latest == p.touch.location) return;
        spent = true;
        p.touch.previous = p.touch.location;
        p.touch.location = p.latest;
        input_->touchMoved(p.touch);
    };

    for (const Pending::Event& queued : events) {
        const PointerEvent& event = queued.pointer;
        const Vec2 point = queued.focusLost ? p.latest : pixelToDesign(event.pixel);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                if (p.pressed || deaf) break;
                p.pressed = true;
                p.touch = {point, point, point};
                p.latest = point;
                spent = true;
                input_->touchBegan(p.touch);
                break;
            case PointerEvent::Kind::Move:
                if (p.pressed) p.latest = point;
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel: {
                if (!p.pressed) break;
                deliverMove();
                p.pressed = false;
                p.touch.previous = p.touch.location;
                p.touch.location = point;
                // A claimed touch always gets its end, fade or pause or not.
                input_->touchEnded(p.touch, event.kind == PointerEvent::Kind::Cancel);
                // A new press in the same step starts afresh.
                spent = false;
                break;
            }
        }
    }
    deliverMove();

    if (!deaf) {
        for (const KeyCode key : keys) input_->keyReleased(key);
    }
}

}  // namespace engine
