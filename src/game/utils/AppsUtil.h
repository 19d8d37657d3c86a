#pragma once

#include <string>
#include <string_view>

namespace hd {

/// Small services that several parts of the game share.
class AppsUtil {
public:
    static constexpr std::string_view LIVES_DATA = "lives";
    static constexpr std::string_view RATE_DATA = "rate";
    static constexpr std::string_view PREV_POPUP_ID = "prev_popup";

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
    /// Opens that page. The first rating earns five lives.
    static void showRateIt();
    static bool isAppAlreadyRated();
    /// 1 when the rating prompt was shown last, 2 for the invitation, -1 for neither.
    static int getPrevPopupId();

    /// Shows a message in the menu layer's message box, as soon as there is one.
    static void log(const std::string& message);
};

} // namespace hd
