#pragma once

#include "platform/ui/Group.h"

namespace hd {

/// A few words on a scroll of parchment, which lets touches through. It is placed and scaled by its centre.
///
/// Over the table it keeps off the card and the figures, and becomes smaller where it must.
class NotificationScroll final : public Group {
public:
    explicit NotificationScroll(std::string text);

    /// In the middle of the top edge, or at its right end when the timer dial has the middle.
    void hangFromTopEdge();
    /// As near above the card as the figures allow. It needs the table.
    void standOverCard();
};

} // namespace hd
