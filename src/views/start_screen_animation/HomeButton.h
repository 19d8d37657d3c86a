#pragma once

#include "platform/ui/ImageButton.h"

namespace hd {

/// A new player's way past the tutorial. It appears when the title has gone, and removes itself when it is pressed or
/// the black cover next comes in. For as long as it exists, it is `btnHome` of `GlobalVars`.
class HomeButton final : public ImageButton {
public:
    explicit HomeButton(double side);

private:
    void appear();
    void press();
    void showTip();
};

} // namespace hd
