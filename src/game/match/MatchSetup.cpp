/*
 * Turns each way into a game into a set of options and a list of players, which goes to Lineup.
 * The active profile's player comes first in each list, and the helpers append people and
 * computers while setting the matching counts in the shared GameSettings. Both helpers are
 * therefore called even with nothing to add, as they overwrite the counts of the game before.
 * Configured games also send a reset before their players are seated.
 */
#include "game/match/MatchSetup.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/data/AIPlayerData.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameSettings.h"
#include "game/match/Lineup.h"
#include "game/multiplayer/MultiplayerEvent.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/UserSettingsDb.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/GameViewBackGround.h"

namespace hd {

namespace {

void applySoloOptions(GameMode mode) {
    ProfileUtil::getActiveProfileSettings().set("lastPlayedMode", toString(mode));
    GameSettings& settings = gameSettings();
    settings.setGameMode(mode);
    settings.playersNum = 1;
    settings.AIsNum = 0;
    // Survival is the one mode here that forbids errors; against the world they are allowed.
    settings.errorsAllowed = mode != GameMode::Survival;
    settings.setBabyMode(false);
    settings.flipCardManually = false;
    settings.backCounterTimerCount = 0;
    settings.maxCardsShown = GameSettings::MAX_CARDS;
}

void addPeople(PlayerList& players, const std::vector<std::string>& names) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        // An empty name at index 1 becomes the localized text for "player.1".
        players.push_back(std::make_shared<PlayerData>(names[index].empty() ? localize(fmt::format("player.{}", index))
                                                                            : names[index]));
    }
    // The one is the profile's own player, whom the callers have already put in the list. Two
    // names give 3 people and turn swipes on; no names give 1 and leave swipes to the profile, or
    // off if it says nothing.
    gameSettings().playersNum = 1 + static_cast<int>(names.size());
    // A tap cannot tell whose finger it is.
    gameSettings().isSwipeEnabled =
        !names.empty() || ProfileUtil::getActiveProfileSettings()["isSwipeEnabled"].asBool().value_or(false);
}

void addComputers(PlayerList& players, const std::vector<AiSeat>& seats) {
    for (const auto& [name, level] : seats)
        players.push_back(std::make_shared<AIPlayerData>(name, level));
    // Assigned and not added, so an empty list sets the count back to 0.
    gameSettings().AIsNum = static_cast<int>(seats.size());
}

} // namespace

MatchSetup::MatchSetup(Lineup& lineup) : lineup_(lineup) {
    gameBus().addEventListener(GameEvent::INIT_SINGLEPLAYER, this, &MatchSetup::setUpSurvival);
    gameBus().addEventListener(GameEvent::INIT_VS_WORLD, this, &MatchSetup::setUpVsWorld);
    MainUI::instance().addEventListener(UIEvent::CONFIGURED, this, &MatchSetup::onConfigured);
    setUpQuickGame();
}

void MatchSetup::setUpQuickGame() {
    const int level = UserSettingsDb::startAiLevel();
    gameSettings().setGameMode(GameMode::Hotseat);
    PlayerList players{Lineup::ownPlayer()};
    addPeople(players, {});
    addComputers(players, {{AIPlayerLevel::getLevelSettingsByLevel(level).aiName(), level}});
    lineup_.replace(std::move(players));
}

void MatchSetup::setUpSurvival() {
    // Must come first: ending a tutorial restores the options it borrowed, which would otherwise
    // overwrite the solo ones set next.
    gameBus().dispatchEvent(GameEvent::DEACTIVATE_TUTORIAL);
    applySoloOptions(GameMode::Survival);
    lineup_.replace({Lineup::ownPlayer()});
    GameActions::dispatchGameAction(GameActionsEvents::RESET_PLAYERS_DATA);
}

void MatchSetup::setUpVsWorld() {
    applySoloOptions(GameMode::VsWorld);
    gameSettings().isAloneAtDevide = true;
    lineup_.replace({Lineup::ownPlayer()});
    GameActions::dispatchGameAction(GameActionsEvents::RESET_PLAYERS_DATA);
}

void MatchSetup::onConfigured(const GameConfiguration& configuration) {
    const bool isLocal = configuration.gameMode == GameMode::Hotseat;
    // A local game without players is dropped before any setting changes or the running game is
    // reset.
    if (isLocal && configuration.players == 0)
        return;
    gameSettings().setGameMode(configuration.gameMode);
    GameViewBackGround::setSkinIndexByGameMode(configuration.gameMode);
    // Sent before the options and players are set, because a tutorial that ends on it puts its
    // saved options back.
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    if (isLocal)
        setUpLocalGame(configuration);
    else
        setUpOnlineGame(configuration);
}

void MatchSetup::setUpLocalGame(const GameConfiguration& configuration) {
    PlayerList players{Lineup::ownPlayer()};
    addPeople(players, configuration.hostPlayers);
    addComputers(players, configuration.ai);
    lineup_.replace(std::move(players));
}

// The players of the other devices are added later, by the online game.
void MatchSetup::setUpOnlineGame(const GameConfiguration& configuration) {
    PlayerList players{Lineup::ownPlayer()};
    // The host is recognised by name: the creator's must equal that of this device's own player.
    // Other devices seat no computers or extra people, so their counts become 0 computers and 1
    // person.
    const bool isHost = configuration.creator == players.front()->name;
    addComputers(players, isHost ? configuration.ai : std::vector<AiSeat>());
    addPeople(players, isHost ? configuration.hostPlayers : std::vector<std::string>());
    // Without host settings, the countdown and baby mode stay as they were.
    if (const auto& host = configuration.hostSettings) {
        gameSettings().backCounterTimerCount = host->countdown;
        gameSettings().setBabyMode(host->isBabyModeEnabled);
    }
    lineup_.replace(std::move(players));
    // Goes out last, when this device's own players are already seated.
    gameBus().dispatchEvent(MultiplayerEvent::MULTIPLAYER_STARTED, configuration);
}

} // namespace hd
