#pragma once

#include "game/ui/Locales.h"
#include "platform/display/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

/// A language's flag over its name. The flag glows while the tile is selected.
class LanguageItemRenderer final : public ItemRenderer {
public:
    LanguageItemRenderer(double slotSize, double padding);

    void setData(const Locale& locale);

private:
    Size measure() override;
    void stateChanged() override { glow_.setVisible(isSelected()); }
    void relabel();

    const double slotSize_;
    const double padding_;
    std::string_view locale_;
    Image& glow_;
    Image& flag_;
    Weak<Label> label_;
};

} // namespace hd
