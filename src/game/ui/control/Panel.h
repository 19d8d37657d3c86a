#pragma once

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "platform/ui/Group.h"

namespace hd {

/// A group on the theme's framed panel.
class Panel : public Group {
public:
    /// In design units.
    static constexpr Insets PADDING{24, 40, 28, 40};

    /// What that padding adds to the size of the contents.
    static Size frame() { return (PADDING * baseScale()).around({}); }

    explicit Panel(Layout layout, Insets padding = PADDING) : Group(layout.withPadding(padding * baseScale())) {
        setBackground(MainTheme::defaultBgTexture());
    }
};

} // namespace hd
