/*
 * Offers the system's tweet sheet through the social extension and reports a finished tweet to the
 * rest of the game as an event on MainUI. The text is whatever status holds at the moment of the
 * tap, so it must be set before then; shareText builds a fitting one from a game's result.
 */
#include "game/ui/control/TwitterShareButton.h"

#include "game/data/BuildSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/LinkButton.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/SocialExtension.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

TwitterShareButton::TwitterShareButton(double side) : ImageButton(MainUI::texture("twitter_button"), side) {
    setName("tweet");
    // Set once, here. onTap therefore asks again before it uses the extension, which may be null.
    setVisible(isSupported());
    onTriggered(this, &TwitterShareButton::onTap);
}

bool TwitterShareButton::isSupported() {
    return extensions().social && extensions().social->isTweetSheetAvailable();
}

std::string TwitterShareButton::shareText(GameMode mode, int score, int rank, int entries) {
    const std::string text = fmt::format(
        "{} Hauntdash.\n{}:{}.\n{}:{}.\n{}.", localize("playing"), localize("settings.game_mode"), gameModeName(mode),
        localize("game.player.score"), score, localize("settings.vs_world.rank", rank, entries));
    const std::string& link = buildSettings().shareLink;
    // Without a link in the build settings the text ends after the rank, with no empty line.
    return link.empty() ? text : text + "\n" + LinkButton::webUrl(link);
}

// A vs-world round may begin, and take this button away, while the sheet is open. The tweet counts all the same.
void TwitterShareButton::onTap() {
    if (!isSupported())
        return MainUI::showMessage(localize("twitter.unsupported"));
    extensions().social->showTweetSheet(status, MainUI::instance().guard([](DialogOutcome outcome) {
        // Any other outcome, such as a closed sheet, raises nothing.
        if (outcome == DialogOutcome::Finished)
            MainUI::instance().dispatchEvent(UIEvent::TWITTER_SHARED);
    }));
}

} // namespace hd
