/*
 * Shows the wait for the next vs-world round beside the pages of the last one, and enters the
 * round when it runs. cycle_ supplies the status line, the countdown and the start; results_ takes
 * a finished game and reports its rank. The figures and the open page live in data_, which belongs
 * to the ScreenRecords and so outlasts this screen. Every way out that the screen takes by its own
 * buttons or routes, apart from going home, calls stop() first, and removal from the stage calls
 * it too.
 */
#include "game/ui/screens/VsWorldScreen.h"

#include "event/ContainerInitializationProgress.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/ChallengeButton.h"
#include "game/ui/control/TwitterShareButton.h"
#include "game/ui/control/VsWorldPages.h"
#include "game/ui/screens/WorldCupPointsPopup.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"
#include "views/GameView.h"

namespace hd {

namespace {

constexpr double GAP = 15;
constexpr double TWEET_BUTTON = 0.75; ///< of the button size
constexpr Seconds PAGE_TURN = 0.3s;
/// With no more seconds than these to the next round, the options stay shut.
constexpr int LAST_SECONDS = 2;

} // namespace

VsWorldScreen::VsWorldScreen(ScreenRecords& records)
    : records_(records), data_(records.vsWorldScreenData), results_(data_),
      status_(body.add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)), pages_(body.add<VsWorldPages>()),
      pagingLabel_(add<Label>("", MainTheme::LABEL_SMALL_LIGHT_CENTERED)),
      btnForward_(addFrameButton("forward_button", [this] { turnToPage(VsWorldPages::RANKING, PAGE_TURN); })),
      btnOptions_(addFrameButton("options", [this] { onOptionsClick(); })),
      btnCup_(addFrameButton("cup", [this] { onCupClick(); })),
      btnTweet_(add<TwitterShareButton>(TWEET_BUTTON * btnSize)) {
    status_.setName("status");
    pagingLabel_.setOverflow(Overflow::Shrink);
    // Each of these appears later: the paging button with its page, options and cup with the
    // countdown, and the tweet button once there is a rank.
    for (ImageButton* button : {&btnForward_, &btnOptions_, &btnCup_})
        button->setVisible(false);
    btnTweet_.setVisible(false);
}

void VsWorldScreen::initializeScreen() {
    if (!ProfileUtil::hasActiveProfile()) {
        showButtons({});
        setBackButtonHandler({});
        content.setVisible(false);
        // Without a profile nothing is subscribed or started. The route is sent from a task of its
        // own, so that this method has returned before the screen is left.
        return scheduler().after(*this, 0ms, [this] { leaveFor(RouteEvent::SHOW_PROFILE); });
    }
    ProfileUtil::getActiveProfileSettings().set("lastPlayedMode", toString(GameMode::VsWorld));
    seatThePlayerAlone();
    showButtons({&btnHome});
    setBackButtonHandler([this] { onHomeClick(); });
    header.setText(localize("HintInStartGame.vsworld"));
    header.setOverflow(Overflow::Shrink);
    subtitle.setVisible(false);
    gap = GAP;
    screenLayout.verticalAlign = Align::Start;

    // The listeners are in place before results_ resumes and cycle_ starts, so that nothing sent
    // by either is missed.
    subscribe();
    if (!data_.prevGameName.empty()) {
        pages_.showResults(data_);
        turnToPage(data_.pageIndex);
        offerTweet();
        results_.resume();
    }
    cycle_.start();
}

// The table below is the vs-world game's from the start, and not the last game's while the round is asked for.
void VsWorldScreen::seatThePlayerAlone() {
    const PlayerList& players = GameView::instance().players();
    // The size is checked first, so front() is never called on an empty list. Two seated players,
    // or one with another name, bring on the event; the active player alone does not.
    if (players.size() != 1 || players.front()->name != ProfileUtil::getActiveProfileName())
        gameBus().dispatchEvent(GameEvent::INIT_VS_WORLD);
}

void VsWorldScreen::subscribe() {
    multiplayer().addEventListener(MultiplayerEvent::MULTIPLAYER_TOURNAMENT_GAME_FINISHED, this,
                                   &VsWorldScreen::onGameFinished);
    cycle_.addEventListener(RoundCycle::STATUS, this, &VsWorldScreen::showStatus);
    cycle_.addEventListener(RoundCycle::NAME_REFUSED, this, [this] { leaveFor(RouteEvent::SHOW_CHANGE_PROFILE_NAME); });
    cycle_.addEventListener(RoundCycle::COUNTDOWN_STARTED, this, [this] {
        btnOptions_.setVisible(true);
        btnCup_.setVisible(true);
    });
    cycle_.addEventListener(RoundCycle::ROUND_RUNNING, this, &VsWorldScreen::enterRound);
    results_.addEventListener(RoundResults::RANKED, this, &VsWorldScreen::onRanked);
    results_.addEventListener(RoundResults::BROKEN_OFF, this, [this] { pages_.showResults(data_, false); });
    results_.addEventListener(RoundResults::CUP_SCORE, this,
                              [](double points) { MainUI::showPopup<WorldCupPointsPopup>(points); });
    // The table's question whether to quit may be answered after the game has ended.
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                                      [this] {
                                                          stop();
                                                          if (isLive())
                                                              MainUI::hideAfterBlackLock();
                                                      });
}

// In portrait the status line is too wide to stand between the corner buttons.
double VsWorldScreen::drawHeader() {
    if (isLandscape())
        return centerTitle(header, gap);
    centerTitle(header, gap);
    // The title is centred in the row of corner buttons, and that row's height is returned. With
    // buttons of 80 and a title 30 high, the title stands at 25.
    header.setY((btnSize - header.height()) / 2);
    return btnSize;
}

void VsWorldScreen::drawDefault() {
    const auto [width, height] = size();
    btnCup_.setX(width - btnSize);
    // Both paging buttons share one corner, which works because turnToPage() shows at most one of
    // them.
    for (ImageButton* paging : {&btnForward_, &btnBack})
        paging->setPosition(width - btnSize, height - btnSize);
    btnTweet_.setPosition(btnSize + gap, height - (btnSize + btnTweet_.height()) / 2);
    // The height comes from a sample character, so the line keeps its place however far the label
    // shrinks its text.
    const double lineHeight = Label::sizeOf("0", MainTheme::LABEL_SMALL_LIGHT_CENTERED).height;
    // Room is left for a corner button and a gap on both sides. With a width of 800, buttons of 80
    // and a gap of 15, that is 610; a visible tweet button 60 wide brings it down to 535.
    pagingLabel_.setMaxWidth(width - 2 * (btnSize + gap) - (btnTweet_.visible() ? btnTweet_.width() + gap : 0));
    pagingLabel_.setPosition(width - btnSize - gap / 2 - pagingLabel_.width(), height - (btnSize + lineHeight) / 2);

    const Size room = bodyRoom();
    status_.setWidth(room.width);
    const double floor = btnTweet_.visible() ? btnTweet_.y() : pagingLabel_.y();
    const double bodyHeight = std::min(room.height, floor - gap / 2 - content.y());
    // Whatever shares the body with the pages, such as the status line or a challenge button, is
    // taken off their height. With 500 of room, the content at 80, the floor at 530 and a gap of
    // 15, the body gets 442.5; with 60 above the pages, they get 382.
    const double abovePages = body.size().height - pages_.height();
    pages_.setPageSize({std::floor(room.width), std::floor(bodyHeight - abovePages)});
}

void VsWorldScreen::onBackClick() {
    // Back leads from the ranking to the statistics and does not leave the screen.
    turnToPage(VsWorldPages::STATISTICS, PAGE_TURN);
}

void VsWorldScreen::onHomeClick() {
    // The options and leaveFor() set this id to come back here; going home must not be led back by
    // a leftover one.
    records_.nextScreenData.nextScreenId.clear();
    GenericScreen::onHomeClick();
}

void VsWorldScreen::showStatus(const std::string& text) {
    status_.setText(text);
    invalidateLayout();
}

void VsWorldScreen::turnToPage(int page, Seconds duration) {
    // The page is stored so that a screen built anew with the same records opens on it.
    data_.pageIndex = page;
    pages_.scrollToPage(page, duration);
    btnForward_.setVisible(page == VsWorldPages::STATISTICS);
    btnBack.setVisible(page == VsWorldPages::RANKING);
    pagingLabel_.setText(
        localize(btnBack.visible() ? "settings.vs_world.tap_for_stats" : "settings.vs_world.tap_for_ranks"));
    pagingLabel_.setVisible(page != VsWorldPages::DESCRIPTION);
    invalidateLayout();
}

void VsWorldScreen::onGameFinished(const VsWorldStatistics& game) {
    // results_ works on the same data_, so it takes the game before the pages and the challenge
    // button read from there.
    results_.begin(game);
    pages_.showResults(data_);
    turnToPage(VsWorldPages::STATISTICS);
    if (data_.hasGrabs() && FacebookButton::isSupported())
        body.addChildAt(std::make_unique<ChallengeButton>(ChallengeType::VsWorld, data_.score),
                        body.childIndex(pages_));
}

void VsWorldScreen::onRanked() {
    pages_.showResults(data_);
    pages_.selectPlayer(data_.playerName);
    offerTweet();
}

void VsWorldScreen::offerTweet() {
    // This also runs when the screen opens on an earlier game, whose rank may not be known yet;
    // onRanked() then calls it again.
    if (!data_.rank || !TwitterShareButton::isSupported())
        return;
    btnTweet_.status = TwitterShareButton::shareText(GameMode::VsWorld, data_.score, *data_.rank, data_.boardSize);
    btnTweet_.setVisible(true);
    invalidateLayout();
}

void VsWorldScreen::onOptionsClick() {
    // Leaving stops the cycle and would miss a round about to start. At 2 the tap does nothing, at
    // 3 the options open.
    if (cycle_.countdown() <= LAST_SECONDS)
        return;
    stop();
    records_.nextScreenData.nextScreenId = MainUI::VSWORLD;
    MainUI::show(MainUI::OPTIONS);
}

void VsWorldScreen::onCupClick() {
    stop();
    // The records screen finds its way back by an entry of its own, not by nextScreenData.
    records_.recordsScreenData.prevScreenId = MainUI::VSWORLD;
    dispatchEvent(RouteEvent::SHOW_RECORDS);
}

void VsWorldScreen::leaveFor(const Event<>& route) {
    stop();
    records_.nextScreenData.nextScreenId = MainUI::VSWORLD;
    dispatchEvent(route);
}

void VsWorldScreen::enterRound(const GameConfiguration& round) {
    // The round's clock waits for nobody, so no prompt may stay in front of the table.
    globalVars().popupContainer->removeChildren();
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, round);
    MainUI::hide();
    // The last round's figures are dropped when the next begins, so they cannot be shown as its
    // results.
    data_.clear();
}

void VsWorldScreen::stop() {
    // A button may call this shortly before the removal from the stage does so again, so both
    // calls must bear repeating.
    cycle_.stop();
    results_.stop();
}

} // namespace hd
