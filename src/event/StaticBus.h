#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

namespace hd {

/// The static face of an event bus that the application owns. See `EventDispatcher` for the rules of delivery.
template <typename Bus>
class StaticBus : public Instance<Bus> {
public:
    static void addEventListener(const auto& event, auto* owner, auto handler) {
        dispatcher().addEventListener(event, owner, std::move(handler));
    }
    static void once(const auto& event, auto* owner, auto handler) {
        dispatcher().once(event, owner, std::move(handler));
    }
    static void removeEventListener(const auto& event, const Owner* owner, auto... handler) {
        dispatcher().removeEventListener(event, owner, handler...);
    }
    static bool hasEventListener(const auto& event) { return dispatcher().hasEventListener(event); }

protected:
    static EventDispatcher& dispatcher() { return static_cast<StaticBus&>(Bus::instance()).dispatcher_; }

private:
    EventDispatcher dispatcher_;
};

} // namespace hd
