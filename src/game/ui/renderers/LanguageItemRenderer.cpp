/*
 * Draws a language tile: a flag, a glow behind it that follows the selection, and the language's
 * name below. setData picks the flag and makes the label; relabel fills in the name, both then and
 * whenever the ResourceManager reports a change. relabel uses that label without a check, so
 * setData must run before the first such change.
 */
#include "game/ui/renderers/LanguageItemRenderer.h"

#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr double GLOW_SIZE = 1.25; ///< of the flag

} // namespace

LanguageItemRenderer::LanguageItemRenderer(double slotSize, double padding)
    : slotSize_(slotSize), padding_(padding), glow_(add<Image>(MainUI::texture("flag_glow"))), flag_(add<Image>()) {
    glow_.alignPivot();
    glow_.setSize(GLOW_SIZE * slotSize, GLOW_SIZE * slotSize);
    glow_.setPosition(slotSize / 2, padding + slotSize / 2);
    glow_.setVisible(false);
    flag_.setY(padding);
    setShrinksWhenPressed(true);
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this, &LanguageItemRenderer::relabel);
}

void LanguageItemRenderer::setData(const Locale& locale) {
    // locale_ is only a view, and relabel reads it again later, so the characters it points to
    // must outlive the tile.
    locale_ = locale.locale;
    setName(std::string{locale_});
    flag_.setTexture(MainUI::texture(fmt::format("flag_{}", locale_)));
    flag_.setSize(slotSize_, slotSize_);

    // The style depends on the locale, so a tile that is given new data gets a new label.
    if (label_)
        label_->removeFromParent();
    label_ = add<Label>("", locale.isHieroglyps ? MainTheme::LABEL_TINY_LIGHT_HIEROGLYPS
                                                : MainTheme::LABEL_TINY_LIGHT_STANDART);
    label_->setOverflow(Overflow::Shrink);
    label_->setMaxWidth(slotSize_);
    relabel();
}

Size LanguageItemRenderer::measure() {
    return {slotSize_, slotSize_ + 2 * padding_ + (label_ ? label_->height() : 0)};
}

void LanguageItemRenderer::relabel() {
    label_->setText(localize(fmt::format("locale.{}", locale_)));
    // Centring needs the width of the new text, so the position is set after it.
    label_->setPosition((slotSize_ - label_->width()) / 2, slotSize_ + 2 * padding_);
}

} // namespace hd
