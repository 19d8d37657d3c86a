#pragma once

#include "game/ui/MainTheme.h"
#include "game/ui/screens/data/RankData.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

/// A row of any ranking: rank, name and score side by side.
class RankItemRenderer final : public ItemRenderer {
public:
    explicit RankItemRenderer(StyleNames style = MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);

    void setData(const RankData& data);

private:
    Size measure() override;
    void draw() override;

    const double padding_;
    const Size figureSize_;
    const double nameWidth_;
    Label& rank_;
    Label& name_;
    Label& score_;
};

} // namespace hd
