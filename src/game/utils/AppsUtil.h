#pragma once

#include "platform/core/Codecs.h"
#include "platform/core/Owner.h"

#include <functional>
#include <string>
#include <string_view>

namespace hd {

/// What a script of the maker's server answered.
struct ServerReply {
    /// The HTTP status; 0 when the server was not reached.
    int status = 0;
    UrlVariables variables;

    bool ok() const { return status == 200; }
};

/// Small services that several parts of the game share.
class AppsUtil {
public:
    static constexpr std::string_view LIVES_DATA = "lives";
    static constexpr std::string_view RATE_DATA = "rate";
    static constexpr std::string_view PREV_POPUP_ID = "prev_popup";

    /// Posts a form, with the maker login, to a script such as "/not/ad.php". `done` is called once, never during the
    /// call; a failure looks to it like an empty reply. Dates in replies are read with `parseCetDate`.
    static void serverRequest(const Owner& owner, std::string_view path, UrlVariables params,
                              std::function<void(const UrlVariables&)> done);
    /// The same, for callers that must tell a failure from an empty reply.
    static void serverRequestFL(const Owner& owner, std::string_view path, UrlVariables params,
                                std::function<void(const ServerReply&)> done);
    /// The same, for a form that should still arrive when the application is about to exit.
    static void serverUpload(const Owner& owner, std::string_view path, UrlVariables params,
                             std::function<void(const ServerReply&)> done);

    static bool isAndroid();
    static bool isIOS();
    static bool isAmazon();

    /// Makes a profile with the default options, and gives a new device its first life. The name must be free.
    static void createProfile(const std::string& name);

    /// The lives that can be spent to go on with a lost Survival game.
    static int getLives();
    static void setLives(int lives);

    /// Whether this build knows a store page on which the game could be rated.
    static bool canBeRated();
    /// Opens that page. The first rating earns five lives once the page is open, and `rated` is called then.
    static void showRateIt(std::function<void()> rated = {});
    static bool isAppAlreadyRated();
    /// 1 when the rating prompt was shown last, 2 for the invitation, -1 for neither.
    static int getPrevPopupId();

    /// Asks the device for push notifications, until the player has once agreed.
    static void registerForPushNotification(const Owner& owner);
    /// Opens a letter in the device's composer, or else in its mail program. `done` learns whether either took it.
    static void composeMail(const Owner& owner, const std::string& recipient, const std::string& subject,
                            const std::string& body = {}, std::function<void(bool handedOver)> done = {});

    /// Shows the text of `key` in the menu layer's message box as soon as there is one, in the language of that time:
    /// the profiles, which choose the language, are read before it is known.
    static void log(std::string_view key);
};

} // namespace hd
