#pragma once

#include "platform/core/Value.h"
#include "platform/ui/Button.h"

namespace hd {

/// Logs the player in to Facebook if need be, and says so. A fresh login also stores the player's Facebook id, in the
/// profile that was active when the button was made and on the backend.
class FacebookButton : public Button {
public:
    static constexpr Event<> LOGIN_COMPLETE{"facebookLoginComplete"};
    static constexpr Event<> LOGIN_FAILED{"facebookLoginFailed"};
    static constexpr Event<> UPDATE_ID_COMPLETE{"updateFacebookIdComplete"};
    static constexpr Event<> UPDATE_ID_FAILED{"updateFacebookIdFailed"};

    /// The small form is a picture, and has no room for a label.
    explicit FacebookButton(std::string label, bool big = true);

    static bool isSupported();

protected:
    /// Called after a tap, once the player is logged in.
    virtual void onButtonClick() {}

private:
    void onTap();
    void onLogin(bool loggedIn);
    void updateFacebookId();

    Value settings_;
    Scope login_;
};

} // namespace hd
