// Building actions: every factory of action.h makes an immutable description; the runner turns
// it into a run when a node starts it.

#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action_recipe.h"

namespace engine {

using detail::ActionKind;
using detail::ActionRecipe;

namespace {

// Negative durations in scene code are slips; they count as no time at all.
Ticks lengthOf(Seconds d) { return std::max(Ticks{0}, toTicks(d)); }

// The recipe can be changed only until `wrap` hands it over as a pointer to const; copies of the
// Action then share it, so every field must be set before that.
std::shared_ptr<ActionRecipe> newSpec(ActionKind kind, Ticks length = Ticks{0}) {
    auto s = std::make_shared<ActionRecipe>();
    s->kind = kind;
    s->length = length;
    return s;
}

Action wrap(std::shared_ptr<ActionRecipe> s) { return Action(std::move(s)); }

Action tween(ActionKind kind, Seconds d, Vec2 point, float a = 0, float b = 0) {
    auto s = newSpec(kind, lengthOf(d));
    s->point = point;
    s->a = a;
    s->b = b;
    return wrap(std::move(s));
}

// Four parabolas that meet at height 1. Since k is 2.75 squared, the first reaches 1 at t =
// 1/2.75, and the second starts there from 0.25 + 0.75 = 1 and dips to 0.75 at its middle.
float bounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t, float period) {
    // Every curve starts at 0 and ends at 1 exactly, so an eased action still lands on its target.
    if (t <= 0) return 0;
    // These guards also cut the overshoot of an outer curve before an inner one sees it: 1.1 from
    // an outer BackOut goes on as 1.
    if (t >= 1) return 1;
    constexpr float overshoot = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::BackIn:
            // Dips below 0 before setting off: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
            // -0.088.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::BackOut: {
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::BackInOut: {
            // Each half is drawn at half height, so the constant is enlarged to keep the overshoot
            // near a tenth of the way.
            constexpr float s = overshoot * 1.525f;
            float u = t * 2;
            if (u < 1) return (u * u * ((s + 1) * u - s)) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s)) / 2 + 1;
        }
        case Ease::BounceIn:
            return 1 - bounceOut(1 - t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::ElasticInOut: {
            // A zero or negative period would break the division below, so 0.45 stands in for it.
            if (period <= 0) period = 0.3f * 1.5f;
            // The quarter-period shift makes the sine -1 at u = 0, where both halves give 0.5 and
            // so join without a step.
            const float s = period / 4;
            const float u = t * 2 - 1;
            const float wave = std::sin((u - s) * 2 * std::numbers::pi_v<float> / period);
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
            return std::pow(2.0f, -10 * u) * wave * 0.5f + 1;
        }
    }
    return t;
}

Ticks Action::duration() const { return recipe_ ? recipe_->length : Ticks{0}; }

// Wraps this action and leaves it unchanged, with the same length. The runner unwraps nested
// wrappers from the outside in; an instant ignores its curve, and an endless action runs uneased.
Action Action::eased(Ease ease, float period) const {
    auto s = newSpec(ActionKind::Eased, duration());
    s->parts.push_back(*this);
    s->ease = ease;
    s->period = period;
    return wrap(std::move(s));
}

// Each run invokes the one function kept in the recipe, so state it captures is shared between
// runs. An empty function is skipped.
Action call(std::function<void()> fn) {
    auto s = newSpec(ActionKind::Call);
    s->fn = std::move(fn);
    return wrap(std::move(s));
}

Action show() { return wrap(newSpec(ActionKind::Show)); }

Action hide() { return wrap(newSpec(ActionKind::Hide)); }

Action place(Vec2 p) {
    auto s = newSpec(ActionKind::Place);
    s->point = p;
    return wrap(std::move(s));
}

Action flipX(bool flipped) {
    auto s = newSpec(ActionKind::FlipX);
    s->flag = flipped;
    return wrap(std::move(s));
}

Action flipY(bool flipped) {
    auto s = newSpec(ActionKind::FlipY);
    s->flag = flipped;
    return wrap(std::move(s));
}

Action delay(Seconds d) { return wrap(newSpec(ActionKind::Delay, lengthOf(d))); }

Action moveTo(Seconds d, Vec2 target) { return tween(ActionKind::MoveTo, d, target); }

Action moveBy(Seconds d, Vec2 offset) { return tween(ActionKind::MoveBy, d, offset); }

// With `jumps` at 0 or less the path is a plain straight line. With height 100 and 2 jumps, t =
// 0.25 is the top of the first arc, 100 above the line.
Action jumpTo(Seconds d, Vec2 target, float height, int jumps) {
    auto s = newSpec(ActionKind::JumpTo, lengthOf(d));
    s->point = target;
    s->a = height;
    s->jumps = jumps;
    return wrap(std::move(s));
}

Action jumpBy(Seconds d, Vec2 offset, float height, int jumps) {
    auto s = newSpec(ActionKind::JumpBy, lengthOf(d));
    s->point = offset;
    s->a = height;
    s->jumps = jumps;
    return wrap(std::move(s));
}

// From 350 to 10 the difference is -340, so the runner aims for 370 and turns 20 degrees forward.
Action rotateTo(Seconds d, float degrees) { return tween(ActionKind::RotateTo, d, {}, degrees); }

Action rotateBy(Seconds d, float degrees) { return tween(ActionKind::RotateBy, d, {}, degrees); }

Action turnAboutXTo(Seconds d, float degrees) { return tween(ActionKind::TurnXTo, d, {}, degrees); }

Action scaleTo(Seconds d, float s) { return tween(ActionKind::ScaleTo, d, {}, s, s); }

Action scaleTo(Seconds d, float sx, float sy) { return tween(ActionKind::ScaleTo, d, {}, sx, sy); }

// The factor applies to the scale read at the start of each pass, so three repeats of 2 from scale
// 1 end at 8.
Action scaleBy(Seconds d, float k) { return tween(ActionKind::ScaleBy, d, {}, k, k); }

Action fadeTo(Seconds d, std::uint8_t opacity) {
    return tween(ActionKind::FadeTo, d, {}, static_cast<float>(opacity));
}

Action fadeIn(Seconds d) { return fadeTo(d, 255); }

Action fadeOut(Seconds d) { return fadeTo(d, 0); }

Action progressTo(Seconds d, float percent) { return tween(ActionKind::ProgressTo, d, {}, percent); }

Action progressFromTo(Seconds d, float from, float to) {
    // `to` goes first because the runner reads the target from `a` for both progress kinds; `b`
    // holds the start.
    return tween(ActionKind::ProgressFromTo, d, {}, to, from);
}

Action animate(std::vector<std::string> pictures, Seconds frameDelay) {
    const Ticks each = lengthOf(frameDelay);
    // The count must be read before the pictures are moved out below. An empty list gives a length
    // of zero.
    auto s = newSpec(ActionKind::Animate, detail::multiplyLength(each, pictures.size()));
    s->pictures = std::move(pictures);
    s->frameDelay = each;
    return wrap(std::move(s));
}

Action sequence(std::initializer_list<Action> steps) { return sequence(std::vector<Action>(steps)); }

// One endless step makes the total endless, and the steps after it never start.
Action sequence(std::vector<Action> steps) {
    Ticks total{0};
    for (const Action& step : steps) total = detail::addLengths(total, step.duration());
    auto s = newSpec(ActionKind::Sequence, total);
    s->parts = std::move(steps);
    return wrap(std::move(s));
}

Action together(std::initializer_list<Action> parts) { return together(std::vector<Action>(parts)); }

// The runner subtracts this length from the time elapsed to find what is left over: parts of 3 and
// 5 ticks advanced by 6 leave 1.
Action together(std::vector<Action> parts) {
    Ticks longest{0};
    for (const Action& part : parts) longest = std::max(longest, part.duration());
    auto s = newSpec(ActionKind::Together, longest);
    s->parts = std::move(parts);
    return wrap(std::move(s));
}

// Zero passes give zero length, and the body is never run.
Action repeat(std::uint32_t times, const Action& action) {
    auto s = newSpec(ActionKind::Repeat, detail::multiplyLength(action.duration(), times));
    s->parts.push_back(action);
    s->times = times;
    return wrap(std::move(s));
}

// The length is endless even for a body that takes no time; the runner then makes one pass per
// advance.
Action forever(const Action& action) {
    auto s = newSpec(ActionKind::Forever, detail::endless);
    s->parts.push_back(action);
    return wrap(std::move(s));
}

// `makeRun` is called when a run or pass first advances, not here. If it is empty or returns null,
// the action just waits out its time.
Action custom(Seconds d, std::function<std::unique_ptr<TimedBehaviour>()> makeRun) {
    auto s = newSpec(ActionKind::Custom, lengthOf(d));
    s->makeRun = std::move(makeRun);
    return wrap(std::move(s));
}

}  // namespace engine
