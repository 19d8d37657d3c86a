#pragma once

#include "game/ui/control/Panel.h"

namespace hd {

/// One option's pane of the options screen: a title with its icon, over the controls that are added to it.
class OptionPanel final : public Panel {
public:
    /// `iconSide` is the length of the icon's longer side.
    explicit OptionPanel(std::string_view titleKey, const Texture& icon = {}, double iconSide = 0, double tilt = 0);

private:
    Group& title_;
};

} // namespace hd
