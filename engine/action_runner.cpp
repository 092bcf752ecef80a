// Running actions. Each started action becomes a tree of runs that advance in whole ticks; a run
// reports the time it did not use once it ends, so sequences and repeats hand it on and equal
// totals end in the same step however they are made up.

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/action_recipe.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/runners.h"
#include "engine/widgets.h"

namespace engine {

using detail::ActionKind;
using detail::ActionRecipe;

namespace {

using RecipePtr = std::shared_ptr<const ActionRecipe>;
using Eases = std::vector<std::pair<Ease, float>>;

/// What a run returns while it has not ended.
constexpr Ticks stillRunning{-1};

/// What every run of one started action shares while it advances.
struct Context {
    Node& node;
    const bool& stopped;  // set when a callback stopped the action (or its node's actions)
};

class Run {
public:
    virtual ~Run() = default;
    /// Advances by `dt`; returns the time left over once the run has ended, else stillRunning.
    virtual Ticks advance(Context& ctx, Ticks dt) = 0;
    /// Runs the stop hooks of custom runs that started and have not stopped yet.
    virtual void halt(Node& node) { (void)node; }
};

std::unique_ptr<Run> makeRun(const RecipePtr& recipe, Eases eases = {});

/// Lands exactly on `to` at t = 1, whatever rounding the way there had.
double towards(double from, double to, double t) { return to + (from - to) * (1 - t); }

class Nothing final : public Run {
public:
    Ticks advance(Context&, Ticks dt) override { return dt; }
};

class Instant final : public Run {
public:
    explicit Instant(RecipePtr recipe) : recipe_(std::move(recipe)) {}

    Ticks advance(Context& ctx, Ticks dt) override {
        Node& node = ctx.node;
        switch (recipe_->kind) {
            case ActionKind::Call:
                if (recipe_->fn) recipe_->fn();
                break;
            case ActionKind::Show:
                node.setVisible(true);
                break;
            case ActionKind::Hide:
                node.setVisible(false);
                break;
            case ActionKind::Place:
                node.setPosition(recipe_->point);
                break;
            case ActionKind::FlipX:
                if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(recipe_->flag);
                break;
            case ActionKind::FlipY:
                if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedY(recipe_->flag);
                break;
            default:
                break;
        }
        return dt;
    }

private:
    RecipePtr recipe_;
};

/// An action over time: reads its start values when it first advances and is driven by the
/// (eased) fraction of its length.
class Tween : public Run {
public:
    Tween(RecipePtr recipe, Eases eases) : recipe_(std::move(recipe)), eases_(std::move(eases)) {}

    Ticks advance(Context& ctx, Ticks dt) override {
        if (!begun_) {
            begun_ = true;
            begin(ctx.node);
            if (ctx.stopped) return stillRunning;
        }
        elapsed_ += dt;
        const Ticks length = recipe_->length;
        if (elapsed_ >= length) {
            finish(ctx.node);
            return elapsed_ - length;
        }
        auto t =
            static_cast<float>(static_cast<double>(elapsed_.count()) / static_cast<double>(length.count()));
        for (const auto& [ease, period] : eases_) t = applyEase(ease, t, period);
        update(ctx.node, t);
        return stillRunning;
    }

protected:
    virtual void begin(Node& node) = 0;
    /// `t` may leave [0, 1] under overshooting curves.
    virtual void update(Node& node, double t) = 0;
    virtual void finish(Node& node) { update(node, 1.0); }

    [[nodiscard]] const ActionRecipe& recipe() const { return *recipe_; }
    [[nodiscard]] bool isEased() const { return !eases_.empty(); }
    [[nodiscard]] Ticks elapsed() const { return elapsed_; }

private:
    RecipePtr recipe_;
    Eases eases_;
    Ticks elapsed_{0};
    bool begun_ = false;
};

class Wait final : public Tween {
public:
    using Tween::Tween;

protected:
    void begin(Node&) override {}
    void update(Node&, double) override {}
};

/// Moves and jumps. What other actions (or the game) move the node meanwhile is added to this
/// one's own path, so overlapping moves add up as displacements.
class Travel final : public Tween {
public:
    using Tween::Tween;

protected:
    void begin(Node& node) override {
        start_ = node.position();
        last_ = start_;
        const bool absolute = recipe().kind == ActionKind::MoveTo || recipe().kind == ActionKind::JumpTo;
        end_ = absolute ? recipe().point : start_ + recipe().point;
    }

    void update(Node& node, double t) override {
        const Vec2 now = node.position();
        othersX_ += static_cast<double>(now.x) - last_.x;
        othersY_ += static_cast<double>(now.y) - last_.y;
        const double x = towards(start_.x, end_.x, t) + othersX_;
        const double y = towards(start_.y, end_.y, t) + othersY_ + hop(t);
        node.setPosition({static_cast<float>(x), static_cast<float>(y)});
        last_ = node.position();
    }

private:
    [[nodiscard]] double hop(double t) const {
        if (recipe().jumps <= 0 || t >= 1.0) return 0;
        double arc = t * recipe().jumps;
        arc -= std::floor(arc);
        return recipe().a * 4.0 * arc * (1.0 - arc);
    }

    Vec2 start_, end_, last_;
    double othersX_ = 0, othersY_ = 0;
};

/// Rotations, turns about the horizontal axis, scales, fades and progress: the later one wins.
class Change final : public Tween {
public:
    using Tween::Tween;

protected:
    void begin(Node& node) override {
        const ActionRecipe& s = recipe();
        switch (s.kind) {
            case ActionKind::RotateTo: {
                // From the angle modulo 360, taking the short way: the difference is corrected
                // once, so a turn to 720 from 0 is one full turn.
                from_[0] = std::fmod(node.rotation(), 360.0f);
                const float diff = s.a - from_[0];
                to_[0] = diff > 180 ? s.a - 360 : (diff < -180 ? s.a + 360 : s.a);
                break;
            }
            case ActionKind::RotateBy:
                from_[0] = node.rotation();
                to_[0] = from_[0] + s.a;
                break;
            case ActionKind::TurnXTo:
                from_[0] = node.rotationX();
                to_[0] = s.a;
                break;
            case ActionKind::ScaleTo:
                from_ = {node.scaleX(), node.scaleY()};
                to_ = {s.a, s.b};
                break;
            case ActionKind::ScaleBy:
                from_ = {node.scaleX(), node.scaleY()};
                to_ = {from_[0] * s.a, from_[1] * s.b};
                break;
            case ActionKind::FadeTo:
                from_[0] = node.opacity();
                to_[0] = s.a;
                break;
            case ActionKind::ProgressTo:
            case ActionKind::ProgressFromTo:
                bar_ = dynamic_cast<ProgressBar*>(&node);
                from_[0] = s.kind == ActionKind::ProgressTo && bar_ ? bar_->percentage() : s.b;
                to_[0] = s.a;
                break;
            default:
                break;
        }
    }

    void update(Node& node, double t) override {
        const auto value = [&](int i) { return static_cast<float>(towards(from_[i], to_[i], t)); };
        switch (recipe().kind) {
            case ActionKind::RotateTo:
            case ActionKind::RotateBy:
                node.setRotation(value(0));
                break;
            case ActionKind::TurnXTo:
                node.setRotationX(value(0));
                break;
            case ActionKind::ScaleTo:
            case ActionKind::ScaleBy:
                node.setScaleX(value(0));
                node.setScaleY(value(1));
                break;
            case ActionKind::FadeTo:
                // Overshooting curves must not wrap the byte round.
                node.setOpacity(static_cast<int>(std::clamp(std::lround(value(0)), 0L, 255L)));
                break;
            case ActionKind::ProgressTo:
            case ActionKind::ProgressFromTo:
                if (bar_) bar_->setPercentage(value(0));
                break;
            default:
                break;
        }
    }

private:
    std::array<float, 2> from_{};
    std::array<float, 2> to_{};
    ProgressBar* bar_ = nullptr;
};

/// Shows pictures in turn: the first at once, each for one frame delay, the last stays.
class Flipbook final : public Tween {
public:
    // Every picture of the flipbook is held while it runs, so that a frame shown again is not
    // read and decoded again each time it comes round.
    Flipbook(RecipePtr recipe, Eases eases) : Tween(std::move(recipe), std::move(eases)) {
        if (!Director::exists()) return;
        held_.reserve(this->recipe().pictures.size());
        for (const std::string& picture : this->recipe().pictures)
            held_.push_back(Director::get().textures().get(picture));
    }

protected:
    void begin(Node& node) override {
        sprite_ = dynamic_cast<Sprite*>(&node);
        showFrame(0);
    }

    void update(Node&, double t) override {
        const std::size_t frames = recipe().pictures.size();
        if (frames == 0) return;
        std::size_t frame = 0;
        if (!isEased() && recipe().frameDelay > Ticks{0}) {
            frame = static_cast<std::size_t>(elapsed() / recipe().frameDelay);
        } else if (t > 0) {
            frame = static_cast<std::size_t>(std::floor(t * static_cast<double>(frames)));
        }
        showFrame(std::min(frame, frames - 1));
    }

    void finish(Node&) override {
        if (!recipe().pictures.empty()) showFrame(recipe().pictures.size() - 1);
    }

private:
    void showFrame(std::size_t frame) {
        if (!sprite_ || frame >= recipe().pictures.size() || frame == shown_) return;
        shown_ = frame;
        sprite_->setPicture(recipe().pictures[frame]);
    }

    Sprite* sprite_ = nullptr;
    std::size_t shown_ = static_cast<std::size_t>(-1);
    std::vector<std::shared_ptr<Texture>> held_;
};

/// The game's own timed action: a fresh behaviour for each run, stopped only if it started.
class CustomRun final : public Tween {
public:
    using Tween::Tween;

    void halt(Node& node) override {
        if (!started_) return;
        started_ = false;
        behaviour_->stop(node);
    }

protected:
    void begin(Node& node) override {
        if (recipe().makeRun) behaviour_ = recipe().makeRun();
        if (!behaviour_) return;
        started_ = true;
        behaviour_->start(node);
    }

    void update(Node& node, double t) override {
        if (started_) behaviour_->update(node, static_cast<float>(t));
    }

    void finish(Node& node) override {
        update(node, 1.0);
        halt(node);
    }

private:
    std::unique_ptr<TimedBehaviour> behaviour_;
    bool started_ = false;
};

class SequenceRun final : public Run {
public:
    explicit SequenceRun(RecipePtr recipe) : recipe_(std::move(recipe)) {}

    Ticks advance(Context& ctx, Ticks dt) override {
        const std::vector<Action>& steps = recipe_->parts;
        while (index_ < steps.size()) {
            if (!current_) current_ = makeRun(steps[index_].recipe());
            const Ticks left = current_->advance(ctx, dt);
            if (ctx.stopped || left < Ticks{0}) return stillRunning;
            // The next step starts at once with what this one left over; none is skipped.
            current_.reset();
            ++index_;
            dt = left;
        }
        return dt;
    }

    void halt(Node& node) override {
        if (current_) current_->halt(node);
    }

private:
    RecipePtr recipe_;
    std::size_t index_ = 0;
    std::unique_ptr<Run> current_;
};

class TogetherRun final : public Run {
public:
    explicit TogetherRun(RecipePtr recipe) : recipe_(std::move(recipe)) {
        for (const Action& part : recipe_->parts) parts_.push_back(makeRun(part.recipe()));
        done_.assign(parts_.size(), false);
    }

    Ticks advance(Context& ctx, Ticks dt) override {
        elapsed_ = detail::addLengths(elapsed_, dt);
        bool all = true;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (done_[i]) continue;
            const Ticks left = parts_[i]->advance(ctx, dt);
            if (ctx.stopped) return stillRunning;
            if (left >= Ticks{0}) {
                done_[i] = true;
            } else {
                all = false;
            }
        }
        if (!all) return stillRunning;
        return std::max(Ticks{0}, elapsed_ - recipe_->length);
    }

    void halt(Node& node) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!done_[i]) parts_[i]->halt(node);
        }
    }

private:
    RecipePtr recipe_;
    std::vector<std::unique_ptr<Run>> parts_;
    std::vector<bool> done_;
    Ticks elapsed_{0};
};

/// Counts passes rather than dividing time, so a huge count still runs at normal speed. Each
/// pass is a fresh run of the body, which reads its start values again.
class RepeatRun final : public Run {
public:
    explicit RepeatRun(RecipePtr recipe) : recipe_(std::move(recipe)) {}

    Ticks advance(Context& ctx, Ticks dt) override {
        const bool endless = recipe_->kind == ActionKind::Forever;
        if (!endless && recipe_->times == 0) return dt;
        const RecipePtr& body = recipe_->parts.front().recipe();
        for (;;) {
            if (!body_) body_ = makeRun(body);
            const Ticks left = body_->advance(ctx, dt);
            if (ctx.stopped || left < Ticks{0}) return stillRunning;
            ++passes_;
            if ((!endless && passes_ >= recipe_->times) ||
                // A body that takes no time would otherwise loop for ever within one step.
                (endless && (!body || body->length == Ticks{0}))) {
                body_.reset();
                return endless ? stillRunning : left;
            }
            // The next pass is made before this one goes, so that what both hold stays loaded:
            // a flipbook's pictures are not read and decoded again for every pass.
            body_ = makeRun(body);
            dt = left;
        }
    }

    void halt(Node& node) override {
        if (body_) body_->halt(node);
    }

private:
    RecipePtr recipe_;
    std::uint64_t passes_ = 0;
    std::unique_ptr<Run> body_;
};

/// An eased sequence, together or repeat: the eased fraction of time drives the inner clock,
/// which only goes forward (curves that swing back hold it still) and ends exactly at the end.
class EasedClock final : public Run {
public:
    EasedClock(std::unique_ptr<Run> inner, Ticks length, Eases eases)
        : inner_(std::move(inner)), length_(length), eases_(std::move(eases)) {}

    Ticks advance(Context& ctx, Ticks dt) override {
        if (length_ == Ticks{0} || length_ == detail::endless) return inner_->advance(ctx, dt);
        elapsed_ += dt;
        Ticks target = length_;
        if (elapsed_ < length_) {
            auto t = static_cast<float>(static_cast<double>(elapsed_.count()) /
                                        static_cast<double>(length_.count()));
            for (const auto& [ease, period] : eases_) t = applyEase(ease, t, period);
            const auto eased = std::llround(static_cast<double>(t) * static_cast<double>(length_.count()));
            target = std::clamp(Ticks{eased}, Ticks{0}, length_);
        }
        const Ticks step = std::max(Ticks{0}, target - innerTime_);
        innerTime_ += step;
        if (!innerDone_) {
            const Ticks left = inner_->advance(ctx, step);
            if (ctx.stopped) return stillRunning;
            innerDone_ = left >= Ticks{0};
        }
        return elapsed_ >= length_ ? elapsed_ - length_ : stillRunning;
    }

    void halt(Node& node) override {
        if (!innerDone_) inner_->halt(node);
    }

private:
    std::unique_ptr<Run> inner_;
    Ticks length_;
    Eases eases_;
    Ticks elapsed_{0};
    Ticks innerTime_{0};
    bool innerDone_ = false;
};

std::unique_ptr<Run> makeRun(const RecipePtr& recipe, Eases eases) {
    if (!recipe) return std::make_unique<Nothing>();
    if (recipe->kind == ActionKind::Eased) {
        // Outer curves reshape time first; the inner ones get what they produce.
        eases.emplace_back(recipe->ease, recipe->period);
        return makeRun(recipe->parts.front().recipe(), std::move(eases));
    }
    if (recipe->isInstant()) return std::make_unique<Instant>(recipe);
    if (recipe->isComposite()) {
        std::unique_ptr<Run> run;
        if (recipe->kind == ActionKind::Sequence) {
            run = std::make_unique<SequenceRun>(recipe);
        } else if (recipe->kind == ActionKind::Together) {
            run = std::make_unique<TogetherRun>(recipe);
        } else {
            run = std::make_unique<RepeatRun>(recipe);
        }
        if (eases.empty()) return run;
        return std::make_unique<EasedClock>(std::move(run), recipe->length, std::move(eases));
    }
    switch (recipe->kind) {
        case ActionKind::MoveTo:
        case ActionKind::MoveBy:
        case ActionKind::JumpTo:
        case ActionKind::JumpBy:
            return std::make_unique<Travel>(recipe, std::move(eases));
        case ActionKind::Animate:
            return std::make_unique<Flipbook>(recipe, std::move(eases));
        case ActionKind::Custom:
            return std::make_unique<CustomRun>(recipe, std::move(eases));
        case ActionKind::Delay:
            return std::make_unique<Wait>(recipe, std::move(eases));
        default:
            return std::make_unique<Change>(recipe, std::move(eases));
    }
}

/// One started action.
struct Record {
    Node* node = nullptr;
    std::uint64_t id = 0;
    std::uint64_t stamp = 0;  // the step it was started in
    std::unique_ptr<Run> run;
    bool begun = false;
    bool ended = false;  // finished, stopped or forgotten
};

}  // namespace

struct ActionRunner::Impl {
    // In start order, across all nodes: actions advance and calls fire in this order.
    std::vector<std::shared_ptr<Record>> records;
    std::unordered_map<std::uint64_t, Record*> byId;
    std::unordered_map<const Node*, std::size_t> counts;
    std::uint64_t nextId = 1;

    void end(Record& record) {
        record.ended = true;
        byId.erase(record.id);
        const auto it = counts.find(record.node);
        if (it != counts.end() && --it->second == 0) counts.erase(it);
    }

    /// Ends every action of `node` that is running now; with `hooks`, custom runs get their stop.
    void endAllOf(const Node& node, bool hooks) {
        if (!counts.contains(&node)) return;
        // A stop hook may start new actions on the node; those are not part of this stop.
        const std::size_t n = records.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::shared_ptr<Record> record = records[i];
            if (record->ended || record->node != &node) continue;
            end(*record);
            if (hooks) record->run->halt(*record->node);
        }
    }
};

ActionRunner::ActionRunner() : impl_(std::make_unique<Impl>()) {}

ActionRunner::~ActionRunner() = default;

ActionHandle ActionRunner::start(Node& target, const Action& action) {
    auto record = std::make_shared<Record>();
    record->node = &target;
    record->id = impl_->nextId++;
    record->stamp = detail::currentStep();
    record->run = makeRun(action.recipe());
    impl_->byId.emplace(record->id, record.get());
    ++impl_->counts[&target];
    impl_->records.push_back(std::move(record));
    return ActionHandle{impl_->records.back()->id};
}

void ActionRunner::stop(ActionHandle handle) {
    const auto it = impl_->byId.find(handle.id);
    if (it == impl_->byId.end()) return;
    Record& record = *it->second;
    impl_->end(record);
    record.run->halt(*record.node);
}

void ActionRunner::stopAll(Node& target) { impl_->endAllOf(target, true); }

std::size_t ActionRunner::count(const Node& target) const {
    const auto it = impl_->counts.find(&target);
    return it == impl_->counts.end() ? 0 : it->second;
}

void ActionRunner::forget(Node& target) { impl_->endAllOf(target, false); }

void ActionRunner::advance(Ticks dt) {
    if (detail::frozen()) return;
    detail::beginActionPass();
    const std::uint64_t step = detail::currentStep();
    // What starts during the pass is appended and waits for the next one.
    const std::size_t n = impl_->records.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Held here so that a callback stopping its own action does not pull the run from under us.
        const std::shared_ptr<Record> record = impl_->records[i];
        if (record->ended || record->stamp >= step || !detail::canAdvance(*record->node)) continue;
        // The first advance reads the start values and moves nothing; time counts from the next.
        const Ticks by = record->begun ? dt : Ticks{0};
        record->begun = true;
        Context ctx{*record->node, record->ended};
        const Ticks left = record->run->advance(ctx, by);
        if (!record->ended && left >= Ticks{0}) impl_->end(*record);
    }
    std::erase_if(impl_->records, [](const std::shared_ptr<Record>& r) { return r->ended; });
}

}  // namespace engine
