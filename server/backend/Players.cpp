/*
 * Registers players and checks their online ids, which serve as passwords and are stored only as
 * digests. A name starts as a reservation from reserve() or as a new row from claim(), and its
 * game account and chat account are then opened separately. Checks of an online id against a
 * player ask the limiter first and report a wrong guess afterwards. Exact names identify a player,
 * while folded names keep two players from holding names that chat could not tell apart.
 */
#include "server/backend/Players.h"

#include "platform/core/Codecs.h"
#include "server/backend/PlayerName.h"
#include "server/common/Refusal.h"
#include "server/common/Secrets.h"

#include <algorithm>

namespace hd::server {

namespace {

bool isOnlineId(std::string_view text) {
    constexpr std::string_view SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Lengths must match as well, so exactly 36 characters pass. Any lower-case letter is
    // accepted, not just a to f, and upper-case ones fail.
    return std::ranges::equal(text, SHAPE, [](char c, char wanted) {
        return wanted == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

/// Online ids are lower-case, but an address may be written in any case, and is then still the same secret.
bool holdsOnlineId(std::string_view email, std::string_view onlineId) {
    // Without the first test an empty online id would be found in every address.
    return !onlineId.empty() && lowerAscii(email).find(lowerAscii(onlineId)) != std::string::npos;
}

std::optional<Player> firstPlayer(Rows rows) {
    if (!rows.next())
        return std::nullopt;
    // Reads columns by position, so each query passed in must select id, name, hash and the two
    // flags in this order.
    return Player{rows.integer(0), rows.text(1), rows.text(2), rows.integer(3) != 0, rows.integer(4) != 0};
}

} // namespace

void Players::forgetOnlineIdsInEmails() {
    constexpr std::size_t ID_LENGTH = 36;
    std::vector<int> leaking;
    // Rows without an e-mail are left out, since the length of NULL is NULL. The 36 is ID_LENGTH,
    // and the two must agree.
    for (Rows rows = database_.query("SELECT id, email, online_id_hash FROM players WHERE length(email) >= 36");
         rows.next();) {
        const std::string email = lowerAscii(rows.text(1));
        // Tries every stretch of 36 bytes: an address of 40 has five, starting at 0 to 4. Adding
        // on the left avoids a subtraction that would wrap around for short text.
        for (std::size_t at = 0; at + ID_LENGTH <= email.size(); ++at) {
            const std::string_view candidate = std::string_view(email).substr(at, ID_LENGTH);
            // The shape is tested first, so a digest is computed only for stretches that could be
            // an id.
            if (isOnlineId(candidate) && sameSecret(digest(candidate), rows.text(2))) {
                leaking.push_back(rows.integer(0));
                break;
            }
        }
    }
    // Updated only after the query has been read to its end, so the table does not change under
    // it.
    for (const int id : leaking)
        database_.execute("UPDATE players SET email = NULL WHERE id = ?", id);
}

std::optional<Player> Players::find(const std::string& name) {
    return firstPlayer(database_.query(
        "SELECT id, name, online_id_hash, has_account, has_chat_account FROM players WHERE name = ?", name));
}

std::optional<Player> Players::findFolded(const std::string& name) {
    // Finds a player whose name differs only in ways that folding removes, such as "Weiß" for
    // "weiss".
    return firstPlayer(database_.query(
        "SELECT id, name, online_id_hash, has_account, has_chat_account FROM players WHERE folded_name = ?",
        foldName(name)));
}

std::optional<Player> Players::findByOnlineId(const std::string& onlineId, const std::string& address) {
    // Whoever moves a profile has not signed in, so the address is all there is to tell one sender from another.
    const auto attempt = AttemptLimiter::Attempt::withTransferCode(address);
    // Asked before the lookup, so a sender who is locked out learns nothing about the id.
    limiter_.admit(attempt);
    auto player = firstPlayer(database_.query(
        "SELECT id, name, online_id_hash, has_account, has_chat_account FROM players WHERE online_id_hash = ?",
        digest(onlineId)));
    if (!player)
        limiter_.noteFailure(attempt);
    return player;
}

std::optional<Player> Players::verify(const Credentials& credentials) {
    // Guesses at one account lock that account alone, and only for the address they come from, or for the device that
    // holds a pass for it there.
    const auto attempt =
        AttemptLimiter::Attempt::atAccount(credentials.name, credentials.address, deviceOf(credentials));
    limiter_.admit(attempt);
    auto player = find(credentials.name);
    // An unknown name returns here as an empty result and is not noted as a failure; only a wrong
    // id for an existing player is.
    if (!player || sameSecret(digest(credentials.onlineId), player->onlineIdHash))
        return player;
    limiter_.noteFailure(attempt);
    return std::nullopt;
}

Player Players::authenticate(const Credentials& credentials) {
    if (auto player = verify(credentials))
        return std::move(*player);
    // The same refusal for an unknown name and a wrong id, so it does not tell which of them was
    // wrong.
    throw Refusal(BAD_CREDENTIALS, "The name or the online id is wrong.");
}

std::optional<std::string> Players::deviceOf(const Credentials& credentials) const {
    return limiter_.passes().holderOf(credentials.devicePass, credentials.name, credentials.address);
}

// Checks no online id itself: callers must have had the credentials accepted first.
std::string Players::passFor(const Credentials& credentials) const {
    return limiter_.passes().renew(credentials.devicePass, credentials.name, credentials.address);
}

std::optional<std::string> Players::reserve(const std::string& name, const std::string& address) {
    checkName(name);
    // Comes before admitNewPlayer(), so asking for a taken name does not count as a new player.
    if (findFolded(name))
        return std::nullopt;
    limiter_.admitNewPlayer(address);
    std::string onlineId = makeUuid();
    add(name, onlineId);
    // The caller must pass the id on, as the database keeps only its digest.
    return onlineId;
}

void Players::openAccount(const Credentials& credentials, const std::string& email) {
    if (holdsOnlineId(email, credentials.onlineId))
        throw Refusal(BAD_REQUEST, "The online id is a password, and no part of an e-mail address.");
    const Player player = claim(credentials, &Player::hasAccount);
    // claim() returns a player whose account is already open only if the online id was right, so
    // nobody else gets this answer.
    if (player.hasAccount)
        throw Refusal(ACCOUNT_EXISTS, "The account exists already.");
    database_.execute("UPDATE players SET has_account = 1, email = nullif(?, '') WHERE id = ?", email, player.id);
}

void Players::openChatAccount(const Credentials& credentials) {
    const Player player = claim(credentials, &Player::hasChatAccount);
    if (player.hasChatAccount)
        throw Refusal(ACCOUNT_EXISTS, "The account exists already.");
    database_.execute("UPDATE players SET has_chat_account = 1 WHERE id = ?", player.id);
}

// Finds or creates the player whose account is to be opened; isOpen selects which of the two flags
// decides. A known name with the right online id is returned, whether its flag is set or not. A
// wrong id falls through to the folded lookup, which finds that same player and answers
// NAME_TAKEN. Only a name that is new in every spelling reaches the end and is added.
Player Players::claim(const Credentials& credentials, bool Player::*isOpen) {
    checkName(credentials.name);
    if (!isOnlineId(credentials.onlineId))
        throw Refusal(BAD_REQUEST, "The password must be an online id.");
    if (auto player = find(credentials.name); player && !((*player).*isOpen)) {
        // A new player opens what the name was reserved for, which a guesser at other accounts must not hold up.
        const auto attempt = AttemptLimiter::Attempt::atOpening(credentials.name, credentials.address);
        limiter_.admit(attempt);
        if (sameSecret(digest(credentials.onlineId), player->onlineIdHash))
            return std::move(*player);
        limiter_.noteFailure(attempt);
    } else if (player) {
        // The account is open already, so this is an ordinary sign-in and counts against the
        // account's own limit.
        if (auto verified = verify(credentials))
            return std::move(*verified);
    }
    if (findFolded(credentials.name))
        throw Refusal(NAME_TAKEN, "Another player holds this name.");
    // Relies on integer() giving 0 when no row matches. An online id must belong to one player,
    // since findByOnlineId() looks players up by it alone.
    if (database_.integer("SELECT id FROM players WHERE online_id_hash = ?", digest(credentials.onlineId)) != 0)
        throw Refusal(ID_TAKEN, "This online id belongs to another name.");
    limiter_.admitNewPlayer(credentials.address);
    return add(credentials.name, credentials.onlineId);
}

Player Players::add(const std::string& name, const std::string& onlineId) {
    const std::string hash = digest(onlineId);
    database_.execute("INSERT INTO players (name, folded_name, online_id_hash) VALUES (?, ?, ?)", name, foldName(name),
                      hash);
    // Both flags are false in the returned player, so the caller that opens an account goes on to
    // set its own.
    return {database_.lastInsertedId(), name, hash, false, false};
}

} // namespace hd::server
