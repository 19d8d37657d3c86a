/*
 * Shows one tile for each entry of LOCALES and switches the language as soon as another tile is
 * selected. The header follows through the resource manager's change event. The profile is written
 * only in onBackClick(), so trying out several languages saves just the last one.
 */
#include "game/ui/screens/LanguagesScreen.h"

#include "game/data/GameSettings.h"
#include "game/ui/Locales.h"
#include "game/ui/control/Panel.h"
#include "game/ui/renderers/LanguageItemRenderer.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/List.h"

namespace hd {

namespace {

constexpr double TILE_GAP = 0.4;    ///< of the button size
constexpr double TILE_PADDING = 16; ///< design units

int getLocaleIndex() {
    // A current locale that is not in LOCALES leaves no tile selected.
    const auto* found = std::ranges::find(LOCALES, ResourceManager::instance().locale(), &Locale::locale);
    return found != LOCALES.end() ? static_cast<int>(found - LOCALES.begin()) : List::NONE;
}

} // namespace

LanguagesScreen::LanguagesScreen()
    : list_(body.add<Panel>(Layout::vertical()).add<List>(Layout::tiled(TILE_GAP * btnSize))) {}

void LanguagesScreen::initializeScreen() {
    showButtons({&btnBack});
    const auto title = [this] { header.setText(localize("settings.options_tab")); };
    title();
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this, title);
    gap = NARROW_GAP * baseScale();

    list_.setClipContent(false);
    list_.setRows<LanguageItemRenderer>([](LanguageItemRenderer& tile, int index) { tile.setData(LOCALES[index]); },
                                        btnSize, TILE_PADDING * baseScale());
    list_.setCount(std::ssize(LOCALES));
    // Selected before the listener is added, so that marking the current language does not count
    // as a choice.
    list_.setSelectedIndex(getLocaleIndex());
    list_.addEventListener(CHANGE, this, &LanguagesScreen::onSelectionChange);
}

void LanguagesScreen::drawDefault() {
    // Leaves the width of two buttons free: 1000 less 2 x 100 gives 800.
    list_.setMaxWidth(std::ceil(size().width - 2 * btnSize));
}

void LanguagesScreen::onSelectionChange() {
    setLocale(std::string{LOCALES.at(list_.selectedIndex()).locale});
}

void LanguagesScreen::onBackClick() {
    ProfileUtil::getActiveProfileSettings().set("locale", ResourceManager::instance().locale());
    FittedScreen::onBackClick();
}

} // namespace hd
