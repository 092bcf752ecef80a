// Delivery of touches and keys to listeners, front first by draw order.

#include "engine/input.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/runners.h"

namespace engine {

struct InputRouter::Impl {
    struct Entry {
        std::uint64_t id = 0;
        Node* owner = nullptr;
        bool forTouches = true;
        TouchListener touch;
        KeyListener keys;
        bool enabled = true;
        bool alive = true;  // false once removed; a dispatch in progress may still hold it
    };
    using EntryPtr = std::shared_ptr<Entry>;

    std::map<std::uint64_t, EntryPtr> entries;
    std::uint64_t nextId = 1;
    std::vector<EntryPtr> claimers;

    ListenerId add(EntryPtr entry) {
        entry->id = nextId++;
        const ListenerId id{entry->id};
        entries.emplace(id.id, std::move(entry));
        return id;
    }

    // A listener hears only while its owner is on stage in the scene the player sees.
    static bool hears(const Entry& e) {
        if (!e.alive || !e.enabled || !e.owner->isOnStage()) return false;
        const Scene* scene = e.owner->scene();
        if (scene == nullptr || scene->isCovered()) return false;
        return !Director::exists() || Director::get().runningScene() == scene;
    }

    // Numbers every node of the running scene in drawing order, so that later means in front.
    static void rank(const Node& node, std::unordered_map<const Node*, std::int64_t>& order,
                     std::int64_t& next) {
        const auto& children = node.drawOrder();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->localZOrder() < 0; ++i) rank(*children[i], order, next);
        order[&node] = next++;
        for (; i < children.size(); ++i) rank(*children[i], order, next);
    }

    // The listeners that hear now, front first: global order, then tree order. Listeners of one
    // node keep the order they were added in.
    std::vector<EntryPtr> audience(bool touches) const {
        std::vector<EntryPtr> found;
        for (const auto& [id, entry] : entries) {
            if (entry->forTouches == touches && hears(*entry)) found.push_back(entry);
        }
        if (found.size() < 2) return found;
        std::unordered_map<const Node*, std::int64_t> order;
        std::int64_t next = 0;
        if (const Scene* scene = found.front()->owner->scene()) rank(*scene, order, next);
        const auto place = [&order](const Node* n) {
            const auto at = order.find(n);
            return at == order.end() ? std::int64_t{-1} : at->second;  // stencils sit behind all
        };
        std::stable_sort(found.begin(), found.end(), [&](const EntryPtr& l, const EntryPtr& r) {
            const float lz = l->owner->globalZOrder();
            const float rz = r->owner->globalZOrder();
            if (lz != rz) return lz > rz;
            return place(l->owner) > place(r->owner);
        });
        return found;
    }
};

InputRouter::InputRouter() : impl_(std::make_unique<Impl>()) {}

InputRouter::~InputRouter() = default;

ListenerId InputRouter::addTouch(Node& owner, TouchListener listener) {
    auto entry = std::make_shared<Impl::Entry>();
    entry->owner = &owner;
    entry->touch = std::move(listener);
    return impl_->add(std::move(entry));
}

ListenerId InputRouter::addKeys(Node& owner, KeyListener listener) {
    auto entry = std::make_shared<Impl::Entry>();
    entry->owner = &owner;
    entry->forTouches = false;
    entry->keys = std::move(listener);
    return impl_->add(std::move(entry));
}

void InputRouter::setEnabled(ListenerId id, bool enabled) {
    if (const auto at = impl_->entries.find(id.id); at != impl_->entries.end()) at->second->enabled = enabled;
}

void InputRouter::remove(ListenerId id) {
    if (const auto at = impl_->entries.find(id.id); at != impl_->entries.end()) {
        at->second->alive = false;
        impl_->entries.erase(at);
    }
}

void InputRouter::forget(Node& owner) {
    for (auto at = impl_->entries.begin(); at != impl_->entries.end();) {
        if (at->second->owner == &owner) {
            at->second->alive = false;
            at = impl_->entries.erase(at);
        } else {
            ++at;
        }
    }
    std::erase_if(impl_->claimers, [&owner](const Impl::EntryPtr& e) { return e->owner == &owner; });
}

void InputRouter::touchBegan(const Touch& touch) {
    impl_->claimers.clear();
    // The audience is fixed before anyone hears: a listener added meanwhile waits for the next touch.
    for (const auto& entry : impl_->audience(true)) {
        if (!Impl::hears(*entry) || !entry->touch.began) continue;
        if (!entry->touch.began(touch)) continue;
        impl_->claimers.push_back(entry);
        if (entry->touch.swallows) break;
    }
}

void InputRouter::touchMoved(const Touch& touch) {
    const auto claimers = impl_->claimers;
    for (const auto& entry : claimers) {
        if (Impl::hears(*entry) && entry->touch.moved) entry->touch.moved(touch);
    }
}

void InputRouter::touchEnded(const Touch& touch, bool cancelled) {
    // Every claimer gets its end, even when it has gone deaf since: it may be holding something.
    const auto claimers = std::move(impl_->claimers);
    impl_->claimers.clear();
    for (const auto& entry : claimers) {
        if (!entry->alive) continue;
        if (cancelled && entry->touch.cancelled) {
            entry->touch.cancelled(touch);
        } else if (entry->touch.ended) {
            entry->touch.ended(touch);
        }
    }
}

void InputRouter::keyReleased(KeyCode code) {
    for (const auto& entry : impl_->audience(false)) {
        if (Impl::hears(*entry) && entry->keys.released) entry->keys.released(code);
    }
}

ListenerId listenTouches(Node& owner, TouchListener listener) {
    return Director::get().input().addTouch(owner, std::move(listener));
}

ListenerId listenKeys(Node& owner, KeyListener listener) {
    return Director::get().input().addKeys(owner, std::move(listener));
}

void setListenerEnabled(ListenerId id, bool enabled) { Director::get().input().setEnabled(id, enabled); }

void removeListener(ListenerId id) { Director::get().input().remove(id); }

}  // namespace engine
