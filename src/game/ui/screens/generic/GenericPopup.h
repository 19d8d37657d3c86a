#pragma once

#include "game/ui/screens/generic/MenuFrame.h"

namespace hd {

/// The base of every popup, shown with `MainUI::showPopup`. It fades in and out, and the back key closes it.
class GenericPopup : public MenuFrame {
public:
    /// Raised once, before the closing fade.
    static constexpr Event<> CLOSE{"close"};

protected:
    GenericPopup();

    void onCloseClick() override;
    void onOrientationChange() override;

    void initialize() override;
    void draw() override;
    double drawHeader() override;
    bool answersBackKey() const override { return state_ != State::Closing; }

    /// The title of the world-cup popups.
    Label& headerWC;
    /// The popup animates itself: it does not fade in, and closing removes it at once.
    bool customAnimation = false;
    /// A fixed size; 0 for the stage's.
    double externalWidth = 0;
    double externalHeight = 0;

private:
    enum class State { New, Opening, Open, Closing };

    void fadeTo(double target, std::function<void()> then);

    State state_ = State::New;
    Scope fade_;
};

} // namespace hd
