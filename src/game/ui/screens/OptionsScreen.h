#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

class Check;
struct NextScreenData;
class NumericStepper;
class OptionPanel;
class PanelRows;
class RadioGroup;
struct ScreenRecords;

/// The options of the game. Every change goes at once into the game settings and the active profile; on the table,
/// those that would change the game in hand are locked.
class OptionsScreen final : public FittedScreen {
public:
    enum class Setting { TapSwipe, CardsNumber, FlipCard, Countdown, WithKnockout, BabyMode };

    explicit OptionsScreen(ScreenRecords& records);

    static bool isSettingAvailable(Setting setting);

private:
    void initializeScreen() override;
    void drawLandscape() override;
    void drawPortrait() override;
    void onBackClick() override;

    void addGrabPanel();
    void addCardsPanel();
    void addFlipPanel();
    void addKnockoutPanel();
    void addBabyModePanel();
    void addModeLabel();
    void addLanguagePanel();
    Check& addCheck(OptionPanel& panel, std::string_view descriptionKey, bool ticked);

    /// The countdown does not count, as the player locks that one too.
    static bool isAllSettingsAvailable();
    void setSettingsAvailability();
    void onBabyModeChange(bool on);

    NextScreenData& nextScreenData_;
    PanelRows& panels_;
    OptionPanel* grab_ = nullptr;
    OptionPanel* cards_ = nullptr;
    OptionPanel* flip_ = nullptr;
    OptionPanel* knockout_ = nullptr;
    OptionPanel* babyMode_ = nullptr;
    OptionPanel* language_ = nullptr;
    NumericStepper* cardsStepper_ = nullptr;
    NumericStepper* countdownStepper_ = nullptr;
    RadioGroup* flipRadios_ = nullptr;
};

} // namespace hd
