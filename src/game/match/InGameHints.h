#pragma once

#include "platform/core/Owner.h"

#include <string_view>

namespace hd {

class DisplayObject;

/// The tips at the seats and at the Go button.
class InGameHints final : public Owner {
public:
    InGameHints();

    /// A sticky hint stays until the game starts or is left; any other closes at the next touch.
    void showHints(bool sticky = false);

private:
    static void show(std::string_view key, DisplayObject& target, bool sticky);
    void closeStickyHints();
    void showPendingHints();
};

} // namespace hd
