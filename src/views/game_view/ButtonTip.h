#pragma once

#include "platform/ui/ImageButton.h"

namespace hd {

/// Shows the hints of whatever is on the screen, for as long as it is held.
class ButtonTip final : public ImageButton {
public:
    explicit ButtonTip(double side);

private:
    void onTouch(const Touch& touch);
};

} // namespace hd
