#pragma once

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "platform/display/SlicedImage.h"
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

    /// A dimmed panel and all on it look as if at `brightness` over black, yet it still hides what lies behind it,
    /// as a panel drawn at that alpha over the menus' veil would not.
    void setDimmed(bool dimmed, double brightness = 0.5);
    bool dimmed() const { return shade_.has_value(); }

protected:
    void drawContent(RenderBatch& batch) override;

private:
    std::optional<SlicedImage> shade_;
};

} // namespace hd
