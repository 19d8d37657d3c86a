#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace hd {

struct EventDispatcher::Listener {
    EventKey key;
    Lifetime owner;
    HandlerId id;
    Call call;
    bool once;
    bool spent = false;

    bool isLive() const { return !spent && owner.isAlive(); }
};

void EventDispatcher::subscribe(EventKey key, const Owner& owner, HandlerId id, Call call, bool once) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->isLive(); });
    const auto isSame = [&](const auto& listener) {
        return listener->owner == owner.lifetime() && listener->id == id && listener->key == key;
    };
    if (id != HandlerId{} && std::ranges::any_of(listeners_, isSame))
        return;
    listeners_.push_back(std::make_shared<Listener>(Listener{key, owner.lifetime(), id, std::move(call), once}));
}

void EventDispatcher::unsubscribe(EventKey key, const Owner& owner, HandlerId id) {
    std::erase_if(listeners_, [&](const auto& listener) {
        return listener->owner == owner.lifetime() && listener->key == key && (id == HandlerId{} || listener->id == id);
    });
}

void EventDispatcher::removeEventListeners(const Owner* owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner->lifetime(); });
}

bool EventDispatcher::hasListener(EventKey key) const {
    return std::ranges::any_of(listeners_,
                               [&](const auto& listener) { return listener->key == key && listener->isLive(); });
}

void EventDispatcher::deliver(EventKey key, const void* payload) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : listeners_)
        if (listener->key == key)
            snapshot.push_back(listener);

    // A handler may destroy this dispatcher, so from here on only the snapshot is touched.
    for (const auto& listener : snapshot) {
        if (!listener->isLive())
            continue;
        listener->spent = listener->once;
        listener->call(payload);
    }
}

} // namespace hd
