#pragma once

#include "game/multiplayer/world/RoundCycle.h"
#include "game/multiplayer/world/RoundResults.h"
#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

class TwitterShareButton;
class VsWorldPages;
struct ScreenRecords;

/// Where the player waits for a vs-world round, and sees how the last one went. It enters each round by itself.
class VsWorldScreen final : public FittedScreen {
public:
    explicit VsWorldScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    double drawHeader() override;
    void drawDefault() override;
    void onBackClick() override;
    void onHomeClick() override;
    void screen_removedFromStageHandler() override { stop(); }

    void seatThePlayerAlone();
    void subscribe();
    void showStatus(const std::string& text);
    void turnToPage(int page, Seconds duration = {});
    void onGameFinished(const VsWorldStatistics& game);
    void onRanked();
    void offerTweet();
    void onOptionsClick();
    void onCupClick();
    /// For a screen that comes back here by `NextScreenData`.
    void leaveFor(const Event<>& route);
    void enterRound(const GameConfiguration& round);
    /// A screen that is fading out must not start a game.
    void stop();

    ScreenRecords& records_;
    VsWorldData& data_;
    RoundCycle cycle_;
    RoundResults results_;
    Label& status_;
    VsWorldPages& pages_;
    Label& pagingLabel_;
    ImageButton& btnForward_;
    ImageButton& btnOptions_;
    ImageButton& btnCup_;
    TwitterShareButton& btnTweet_;
};

} // namespace hd
