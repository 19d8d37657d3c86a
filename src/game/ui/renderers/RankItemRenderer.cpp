/*
 * Lays out a ranking row as three labels whose cells are sized from sample texts in the row's
 * style, not from the texts they will hold. The constructor fixes heights and vertical places,
 * measure() asks for the natural size, and draw() spreads the cells over the width the row really
 * got.
 */
#include "game/ui/renderers/RankItemRenderer.h"

#include "game/data/GameSettings.h"

namespace hd {

namespace {

constexpr double PADDING = 15; ///< design units

} // namespace

RankItemRenderer::RankItemRenderer(StyleNames style)
    : padding_(PADDING * baseScale()), figureSize_(Label::sizeOf("XXXXXX", style)),
      nameWidth_(Label::sizeOf("PlayerName", style).width), rank_(add<Label>("", style)), name_(add<Label>("", style)),
      score_(add<Label>("", style)) {
    setHighlight(MainTheme::defaultBgTexture());
    for (Label* cell : {&rank_, &name_, &score_}) {
        cell->setOverflow(Overflow::Shrink);
        cell->setSize(figureSize_.width, figureSize_.height);
        cell->setY(padding_);
    }
}

void RankItemRenderer::setData(const RankData& data) {
    rank_.setText(data.rank);
    name_.setText(data.name);
    score_.setText(data.score);
    setSelectable(data.isSelectable);
}

Size RankItemRenderer::measure() {
    return Insets::all(padding_).around({2 * figureSize_.width + nameWidth_, figureSize_.height});
}

void RankItemRenderer::draw() {
    rank_.setX(padding_);
    name_.setX(figureSize_.width + 2 * padding_);
    // What lies between the two figure columns: with a padding of 15, figures 60 wide and a row of
    // 400, the name starts at 90, is 220 wide and ends one padding before the score at 325.
    name_.setWidth(size().width - 2 * name_.x());
    score_.setX(size().width - padding_ - figureSize_.width);
}

} // namespace hd
