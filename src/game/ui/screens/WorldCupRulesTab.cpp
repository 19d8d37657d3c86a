/*
 * Shows the rules as one block of text, and adds a link row below it only when the build settings
 * hold a site address.
 */
#include "game/ui/screens/WorldCupRulesTab.h"

#include "game/data/BuildSettings.h"
#include "game/ui/control/LinkButton.h"
#include "game/ui/control/Panel.h"
#include "platform/runtime/Runtime.h"

namespace hd {

namespace {

constexpr double PORTRAIT_WIDTH = 0.9; ///< of the screen
constexpr double LINK_GAP = 0.25;      ///< of the button size

} // namespace

WorldCupRulesTab::WorldCupRulesTab()
    : description_(body.add<Panel>(Layout::vertical())
                       .add<Label>(localize("world_cup_description"), MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED)) {}

void WorldCupRulesTab::initializeScreen() {
    hideFrame();
    gap = NARROW_GAP * baseScale();
    screenLayout.verticalAlign = Align::Start;
    if (const std::string& site = buildSettings().worldCupSite; !site.empty())
        addLink(site);
}

void WorldCupRulesTab::addLink(const std::string& address) {
    constexpr std::string_view SCHEME_END = "://";
    // The button shows only what follows the first "://", while a click opens the whole address.
    // The handler keeps its own copy of that address, because this local is gone by the time of
    // the click.
    const std::string url = LinkButton::webUrl(address);
    auto& row = body.add<Group>(Layout::horizontal(LINK_GAP * btnSize));
    row.add<Label>(localize("more_info"), MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED);
    auto& link = row.add<LinkButton>(url.substr(url.find(SCHEME_END) + SCHEME_END.size()));
    link.onTriggered(this, [url] { runtime().openUrl(url); });
}

void WorldCupRulesTab::drawDefault() {
    const bool isWide = GameSettings::stageWidth() > GameSettings::stageHeight();
    // A wide stage gives up two button widths and the panel's frame. Otherwise a screen 1000 wide
    // gives the text 900.
    description_.setWidth(isWide ? size().width - 2 * btnSize - Panel::frame().width : PORTRAIT_WIDTH * size().width);
}

} // namespace hd
