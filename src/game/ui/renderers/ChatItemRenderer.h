#pragma once

#include "game/ui/MainTheme.h"
#include "platform/ui/Label.h"

namespace hd {

/// A line of the chat panel, which wraps at the width of its list.
class ChatItemRenderer final : public Label {
public:
    explicit ChatItemRenderer(std::string message)
        : Label(std::move(message), MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED) {}
};

} // namespace hd
