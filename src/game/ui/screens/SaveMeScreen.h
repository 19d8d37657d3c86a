#pragma once

#include "game/ui/control/SignRow.h"
#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/display/Ease.h"

namespace hd {

class Button;

/// Survival's offer to spend a life and go on, and the ways to earn one. It stands in the popup layer, and ends in
/// exactly one of GameEvent::SAVE_ME and CLOSE, also when a popup takes its place.
class SaveMeScreen final : public GenericScreen {
public:
    /// The player has declined. It comes at once, while the offer slides away.
    static constexpr Event<> CLOSE{"close"};

    explicit SaveMeScreen(std::string avatarName);

    /// Removes the offer at once, without either event.
    void withdraw();

private:
    enum class State { Open, Continuing, Declining, Settled };

    void initializeScreen() override;
    void drawDefault() override;
    void screen_removedFromStageHandler() override { settle(); }
    void onCloseClick() override { decide(State::Declining); }
    void onBackClick() override { onCloseClick(); }

    Label& addLives(SignRow& row);
    void addOffers();
    void addVideoOffer();
    void addInviteOffer();
    /// Takes a way to earn lives away once it has been used.
    void removeOffer(Control& button);
    void updateLives();
    void onSaveMeClick();
    void onFreeClick(Control& button);
    void onRateClick(Control& button);

    void openAnimation();
    void closeAnimation();
    /// The groups slide away, and the veil stays on the table until the results have come in over it.
    void veilTheResults();
    void slideTo(double shown, Ease ease, std::function<void()> then, bool withVeil = true);
    void decide(State decision);
    void settle();

    const std::string avatarName_;
    State state_ = State::Open;
    /// How far the two groups have slid in, from 0 to 1.
    double shown_ = 0;
    Scope slide_;
    Scope waiting_;
    SignRow& top_;
    Label& lives_;
    Button& saveMeButton_;
    /// Says why the button does nothing while there is no life to spend.
    Label& noLives_;
    Group& bottom_;
};

} // namespace hd
