#pragma once

#include "event/ButtonActionEvents.h"
#include "event/StaticBus.h"

namespace hd {

/// The button bus: the entries into a game, the table's buttons, and raw touches on the table.
class ButtonActions final : public StaticBus<ButtonActions> {
public:
    static void dispatchButtonAction(const Event<>& event) { dispatcher().dispatchEvent(event); }
    template <typename Payload>
    static void dispatchButtonAction(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        dispatcher().dispatchEvent(event, payload);
    }
};

} // namespace hd
