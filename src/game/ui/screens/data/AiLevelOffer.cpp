/*
 * Works out whether a finished game should lead to another computer level, and carries that change
 * out when the player accepts. The offer keeps the rival's present name, by which both the stored
 * line-up and the game's action find the seat.
 */
#include "game/ui/screens/data/AiLevelOffer.h"

#include "event/GameActions.h"
#include "game/data/AIPlayerLevel.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/UserSettingsDb.h"

namespace hd {

std::optional<AiLevelOffer> AiLevelOffer::after(const GameResult& result, GameMode mode, std::string_view ownName) {
    const auto rival =
        std::ranges::find_if(result.players, [](const auto& player) { return player.data.aiLevel.has_value(); });
    // The level is read only after this check, which also ends the search result's use when no
    // computer played.
    if (mode != GameMode::Hotseat || result.players.size() != 2 || rival == result.players.end())
        return std::nullopt;
    const bool won = result.winner.name == ownName;
    // A rival of level 3 leads to 4 after a win and to 2 otherwise. Where no such level exists,
    // there is no offer.
    const int level = *rival->data.aiLevel + (won ? 1 : -1);
    if (AIPlayerLevel::getAiByParam(level) == nullptr)
        return std::nullopt;
    return AiLevelOffer{rival->data.name, level, won ? "gameOverPopup.ai_level_up" : "gameOverPopup.ai_level_down"};
}

void AiLevelOffer::accept() const {
    const AIPlayerLevel& rival = AIPlayerLevel::getLevelSettingsByLevel(level);
    const Value seats = ProfileUtil::getActiveProfileSettings()["players"];
    const auto seat =
        std::ranges::find(seats.items(), Value(rivalName), [](const Value& each) { return each["name"]; });
    // Without a stored line-up the level's own parameters are saved. A line-up that lacks the
    // rival's name stays as it is.
    if (seats.items().empty())
        UserSettingsDb::saveSettingsParametrs(UserSettingsDb::getLevelParapm(level));
    else if (seat != seats.items().end())
        Value(*seat).merge(Value::map({{"name", rival.aiName()}, {"level", level}, {"type", rival.type}}));
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_PLAYERS_DATA, AiLevelChange{rivalName, level});
}

} // namespace hd
