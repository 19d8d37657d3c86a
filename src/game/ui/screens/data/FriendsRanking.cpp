/*
 * Runs a chain of requests: login, own profile, account link, friends, and then the search for
 * those who play. The ids and names gathered on the way fill two maps, which every later board is
 * built from. A board can therefore list friends only after the search has been answered. Results
 * and failures reach the owner as events.
 */
#include "game/ui/screens/data/FriendsRanking.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/multiplayer/app42/App42.h"
#include "game/utils/Encoder.h"
#include "game/utils/Facebook.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

// Counted by the name shown, not by the backend's user name.
constexpr int ROWS_FOR_A_NAME = 3;

std::string lookUp(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? "" : found->second;
}

} // namespace

void FriendsRanking::start() {
    if (Facebook::isLoggedIn())
        return linkAccounts();
    Facebook::logIn(*this, [this](bool loggedIn) {
        if (loggedIn)
            linkAccounts();
    });
}

void FriendsRanking::linkAccounts() {
    dispatchEvent(LOGGED_IN);
    Facebook::requestOwnProfile(*this, [this](const std::optional<SocialProfile>& own) {
        if (!own)
            return fail(localize("facebook.profile_error"));
        // The player joins the same map as the friends, so the search and the boards include them
        // without a case of their own.
        names_[own->id] = own->name;
        ProfileUtil::getActiveProfileSettings().set(Facebook::ID_KEY, own->id);
        Facebook::link(*this, activeOnlineId(), own->id, [this](Facebook::LinkOutcome outcome) {
            if (outcome == Facebook::LinkOutcome::Linked)
                findFriends();
            else if (outcome == Facebook::LinkOutcome::NoDocument)
                fail(localize("facebook.online_profile_error"));
            else
                fail(localize("facebook.link_error"));
        });
    });
}

void FriendsRanking::findFriends() {
    Facebook::requestFriends(*this, [this](const std::optional<std::vector<SocialProfile>>& friends) {
        // No answer is a failure, but an empty list is not: the search then goes on with the
        // player alone.
        if (!friends)
            return fail(localize("connection.request_error"));
        for (const auto& [id, name] : *friends)
            names_.try_emplace(id, name);
        findPlayers();
    });
}

void FriendsRanking::findPlayers() {
    std::vector<QueryTerm> anyOf;
    // One term for each known id, and a document needs to match just one. The player's own id
    // makes sure that there is a term.
    for (const auto& [id, name] : names_)
        anyOf.push_back({std::string(Facebook::ID_KEY), id});
    const auto onFound = [this](const StorageAnswer& answer) {
        for (const auto& [docId, user] : answer.response.value_or(BackendDocuments()).jsonDocList) {
            // A document without a user name in text is passed over, and a repeated user name
            // keeps its first id.
            if (const auto userName = user["userName"].asString())
                facebookIds_.try_emplace(*userName, Facebook::idOf(user[Facebook::ID_KEY]));
        }
        // Sent after the map is filled, so that a listener can ask hasPlayers at once, and before
        // any failure.
        dispatchEvent(PLAYERS_SEARCHED);
        if (!answer.ok())
            fail(localize(answer.notFound() ? "no_friends_in_game" : "connection.find_document_error"));
    };
    Multiplayer::app42().findAllDocumentsByQuery(*this, GameSettings::dbName, App42::USERS, anyOf, onFound);
}

void FriendsRanking::loadBoard(GameMode mode) {
    std::vector<std::string> userNames;
    for (const auto& [userName, id] : facebookIds_)
        userNames.push_back(userName);
    Multiplayer::app42().getTopRankingsByGroup(*this, toString(mode), userNames, [this](const BoardAnswer& answer) {
        dispatchEvent(BOARD_LOADED, rank(answer.response.value_or(BackendBoard()).scoreList));
        if (!answer.ok())
            fail(localize(answer.notFound() ? "no_friends_in_leaderboard" : "connection.request_error"));
    });
}

// Keeps the order of the scores and numbers the rows that remain. If one name holds the first four
// scores and another the fifth, the fourth is dropped and the fifth becomes rank 4.
std::vector<FriendRank> FriendsRanking::rank(const std::vector<BackendScore>& scores) const {
    std::vector<FriendRank> ranks;
    std::map<std::string, int> rowsOf;
    for (const BackendScore& score : scores) {
        const std::string id = lookUp(facebookIds_, score.userName);
        std::string name = lookUp(names_, id);
        // Without a name from Facebook, the decoded backend name is shown instead.
        if (name.empty())
            name = Encoder::decode(score.userName);
        if (++rowsOf[name] <= ROWS_FOR_A_NAME)
            ranks.push_back({static_cast<int>(ranks.size()) + 1, name, score.value, id});
    }
    return ranks;
}

} // namespace hd
