#pragma once

#include "platform/core/Event.h"
#include "platform/core/Owner.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace hd {

/// Delivers events to their handlers: at once, in the order of subscription, and never to an owner that is gone.
///
/// A handler is a member function of its owner or any callable, and takes the payload or nothing. A member function is
/// subscribed at most once for an owner. Delivery runs over a snapshot: a handler added meanwhile waits for the next
/// event, and one removed meanwhile is still called.
class EventDispatcher : public Owner {
public:
    template <typename Payload, std::derived_from<Owner> O, typename Handler>
    void addEventListener(const Event<Payload>& event, O* owner, Handler handler) {
        const HandlerId id = idOf(handler);
        subscribe(keyOf(event), *owner, id, bind<Payload>(owner, std::move(handler)), false);
    }

    /// Subscribes for the next event only.
    template <typename Payload, std::derived_from<Owner> O, typename Handler>
    void once(const Event<Payload>& event, O* owner, Handler handler) {
        const HandlerId id = idOf(handler);
        subscribe(keyOf(event), *owner, id, bind<Payload>(owner, std::move(handler)), true);
    }

    template <typename Payload, typename Handler>
    requires std::is_member_function_pointer_v<Handler>
    void removeEventListener(const Event<Payload>& event, const Owner* owner, Handler handler) {
        unsubscribe(keyOf(event), *owner, idOf(handler));
    }

    /// Removes all of the owner's handlers of one event.
    template <typename Payload>
    void removeEventListener(const Event<Payload>& event, const Owner* owner) {
        unsubscribe(keyOf(event), *owner, {});
    }

    /// Removes all of the owner's handlers.
    void removeEventListeners(const Owner* owner);

    template <typename Payload>
    bool hasEventListener(const Event<Payload>& event) const {
        return hasListener(keyOf(event));
    }

    template <typename Payload>
    void dispatchEvent(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        deliver(keyOf(event), &payload);
    }
    void dispatchEvent(const Event<>& event) { dispatchEvent(event, NoPayload{}); }

private:
    struct EventKey {
        std::string_view name;
        const void* payloadType;
        bool operator==(const EventKey&) const = default;
    };
    /// The bytes of a member function pointer; all zero for any other callable.
    using HandlerId = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void*)>;
    struct Listener;

    template <typename Payload>
    static EventKey keyOf(const Event<Payload>& event) {
        static char payloadType;
        return {event.name, &payloadType};
    }

    template <typename Handler>
    static HandlerId idOf(const Handler& handler) {
        HandlerId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id);
            std::memcpy(id.data(), &handler, sizeof handler);
        }
        return id;
    }

    template <typename Payload, typename O, typename Handler>
    static Call bind([[maybe_unused]] O* owner, Handler handler) {
        return [=, handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, O*, const Payload&>)
                    (owner->*handler)(*static_cast<const Payload*>(payload));
                else
                    (owner->*handler)();
            } else if constexpr (std::is_invocable_v<Handler&, const Payload&>) {
                handler(*static_cast<const Payload*>(payload));
            } else {
                handler();
            }
        };
    }

    void subscribe(EventKey key, const Owner& owner, HandlerId id, Call call, bool once);
    void unsubscribe(EventKey key, const Owner& owner, HandlerId id);
    bool hasListener(EventKey key) const;
    void deliver(EventKey key, const void* payload);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace hd
