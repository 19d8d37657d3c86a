#pragma once

#include <string_view>

namespace hd {

/// The payload of an event that carries nothing.
struct NoPayload {};

/// Names an event and fixes what it carries: `inline constexpr Event<CardData> NEW_CARD{"new_card"};`
template <typename Payload = NoPayload>
struct Event {
    std::string_view name;
};

} // namespace hd
