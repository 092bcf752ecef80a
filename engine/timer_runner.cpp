// Timers keyed by node and name. Due times are counted from the timer's first pass in whole
// ticks (delay, then delay + k x interval), so a repeating timer never drifts. Like an action,
// a timer's first pass moves its clock by nothing: a timer and a delay of equal length set
// together fire in the same step, the timer last, since timers run after actions.

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/action_recipe.h"
#include "engine/node.h"
#include "engine/runners.h"

namespace engine {

namespace {

struct Timer {
    Node* owner = nullptr;
    std::string key;
    std::function<void()> routine;
    Ticks interval{0};
    Ticks delay{0};
    std::uint64_t runs = 0;   // runs so far
    std::uint64_t total = 0;  // runs in all, or max for ever
    std::uint64_t stamp = 0;  // the step it was set in
    Ticks elapsed{0};
    bool begun = false;
    bool dead = false;  // ran out, stopped, or replaced by a new setting

    [[nodiscard]] bool due() const {
        if (runs >= total || elapsed < delay) return false;
        // Every frame: at most one run a pass.
        if (interval == Ticks{0}) return true;
        const auto sinceFirst = static_cast<std::uint64_t>((elapsed - delay).count());
        return sinceFirst / static_cast<std::uint64_t>(interval.count()) >= runs;
    }
};

}  // namespace

struct TimerRunner::Impl {
    // In the order they were set; a timer set again moves to the back.
    std::vector<std::shared_ptr<Timer>> order;
    std::unordered_map<const Node*, std::vector<std::shared_ptr<Timer>>> byOwner;

    std::shared_ptr<Timer>* find(const Node& owner, std::string_view key) {
        const auto it = byOwner.find(&owner);
        if (it == byOwner.end()) return nullptr;
        for (auto& timer : it->second) {
            if (timer->key == key) return &timer;
        }
        return nullptr;
    }

    void drop(const Timer& timer) {
        const auto it = byOwner.find(timer.owner);
        if (it == byOwner.end()) return;
        std::erase_if(it->second, [&](const std::shared_ptr<Timer>& t) { return t.get() == &timer; });
        if (it->second.empty()) byOwner.erase(it);
    }

    void dropAll(const Node& owner) {
        const auto it = byOwner.find(&owner);
        if (it == byOwner.end()) return;
        for (auto& timer : it->second) timer->dead = true;
        byOwner.erase(it);
    }
};

TimerRunner::TimerRunner() : impl_(std::make_unique<Impl>()) {}

TimerRunner::~TimerRunner() = default;

void TimerRunner::set(Node& owner, std::string key, std::function<void()> routine, Seconds interval,
                      std::uint32_t repeats, Seconds delay) {
    auto timer = std::make_shared<Timer>();
    timer->owner = &owner;
    timer->key = std::move(key);
    timer->routine = std::move(routine);
    timer->interval = std::max(Ticks{0}, toTicks(interval));
    timer->delay = std::max(Ticks{0}, toTicks(delay));
    timer->total = repeats == TimerPlan::forever ? std::numeric_limits<std::uint64_t>::max()
                                                 : static_cast<std::uint64_t>(repeats) + 1;
    timer->stamp = detail::currentStep();
    // A pending timer of that name is replaced: the new times start now and the old ones are gone.
    if (auto* existing = impl_->find(owner, timer->key)) {
        (*existing)->dead = true;
        *existing = timer;
    } else {
        impl_->byOwner[&owner].push_back(timer);
    }
    impl_->order.push_back(std::move(timer));
}

void TimerRunner::unset(Node& owner, std::string_view key) {
    if (auto* existing = impl_->find(owner, key)) {
        (*existing)->dead = true;
        impl_->drop(**existing);
    }
}

void TimerRunner::unsetAll(Node& owner) { impl_->dropAll(owner); }

bool TimerRunner::isSet(const Node& owner, std::string_view key) const {
    return impl_->find(owner, key) != nullptr;
}

void TimerRunner::forget(Node& owner) { impl_->dropAll(owner); }

void TimerRunner::advance(Ticks dt) {
    if (detail::frozen()) return;
    detail::beginTimerPass();
    const std::uint64_t step = detail::currentStep();
    const std::size_t n = impl_->order.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<Timer> timer = impl_->order[i];
        if (timer->dead || timer->stamp >= step || !detail::canAdvance(*timer->owner)) continue;
        timer->elapsed += timer->begun ? dt : Ticks{0};
        timer->begun = true;
        // Each due time runs once, also when a long step passes several; every frame, once a pass.
        bool first = true;
        while (!timer->dead && timer->due() && (first || timer->interval > Ticks{0})) {
            first = false;
            ++timer->runs;
            if (timer->runs >= timer->total) {
                // The last run: the timer is no longer pending while it runs.
                timer->dead = true;
                impl_->drop(*timer);
            }
            // The routine may set or stop any timer, this one included; it is held by `timer`.
            const std::function<void()> routine = timer->routine;
            if (routine) routine();
        }
    }
    std::erase_if(impl_->order, [](const std::shared_ptr<Timer>& t) { return t->dead; });
}

}  // namespace engine
