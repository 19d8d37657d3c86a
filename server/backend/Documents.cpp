/*
 * Keeps player profiles and waiting notifications as JSON text in the database. A profile is
 * stored with its online id cut out, and profile() puts back the id the caller supplies. Saving a
 * profile that names a social id also tries to claim the mailbox of that id, and notifications are
 * read or deleted only by the player who holds the mailbox. Notifications can be left for an id
 * before anybody has claimed it.
 */
#include "server/backend/Documents.h"

#include "game/utils/Encoder.h"
#include "server/common/Fields.h"
#include "server/common/Refusal.h"

namespace hd::server {

namespace {

constexpr std::size_t MAX_NOTIFICATION_BYTES = 2048;
constexpr int MAX_WAITING_NOTIFICATIONS = 100;

/// Stands for the online id in stored text. JSON never holds this character unescaped.
constexpr std::string_view ID_GAP = "\x01";

// Replaces every occurrence in one pass and does not search the inserted text again. The searched
// text must not be empty: find() would then return 0 each time and the loop would never end.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

Value identity(const Player& player, const std::string& onlineId) {
    return Value::map({{"userId", onlineId}, {"userName", Encoder::encode(player.name)}});
}

std::string socialIdIn(const Value& object) {
    // Gives an empty string when the id is missing, empty or not a string, so callers need to test
    // for one case only.
    return object["facebookId"].asString().value_or("").empty() ? "" : Fields(object).text("facebookId");
}

} // namespace

Document Documents::profile(const Player& player, const std::string& onlineId) {
    Rows stored = database_.query("SELECT json FROM user_documents WHERE player = ?", player.id);
    // A player who has never saved a profile still gets a document, made of the id and the encoded
    // name alone.
    return {player.id,
            stored.next() ? replaced(stored.text(0), ID_GAP, onlineId) : identity(player, onlineId).toJson()};
}

Document Documents::replaceProfile(int id, const Player& player, const std::string& onlineId, const Value& content) {
    // A profile's document id is its player's id, so this comparison is the whole ownership check.
    if (id != player.id)
        throw Refusal(NOT_OWNER, "This is another player's document.");
    Value document = content.clone();
    document.merge(identity(player, onlineId));
    // Only a settings entry that already has an online id gets the proved one; the field is not
    // added to others.
    if (document["settings"].contains("onlineId"))
        document.mapAt("settings").set("onlineId", onlineId);

    // Still holds the online id, and is what the caller gets back. Only the copy written below has
    // the gap in its place.
    const std::string json = document.toJson();
    const std::string socialId = socialIdIn(document);
    // An empty social id is stored as NULL, which no "social_id = ?" matches, so friends() cannot
    // find that profile.
    database_.execute("REPLACE INTO user_documents (player, social_id, json) VALUES (?, nullif(?, ''), ?)", player.id,
                      socialId, replaced(json, onlineId, ID_GAP));
    // An id found only in the settings claims the mailbox, but is not stored in social_id and so
    // does not make the player findable by friends().
    takeMailbox(socialId.empty() ? socialIdIn(document["settings"]) : socialId, player);
    return {id, json};
}

std::vector<Document> Documents::friends(const std::set<std::string>& socialIds) {
    std::vector<Document> found;
    for (const std::string& socialId : socialIds) {
        Rows rows = database_.query(
            "SELECT id, name FROM user_documents JOIN players ON player = id WHERE social_id = ? ORDER BY id",
            socialId);
        // Several players may have named the same social id, and each of them gives a summary.
        while (rows.next()) {
            const Value summary = Value::map({{"userName", Encoder::encode(rows.text(1))}, {"facebookId", socialId}});
            found.push_back({rows.integer(0), summary.toJson()});
        }
    }
    return found;
}

Document Documents::notify(const Value& content) {
    const std::string socialId = Fields(content).text("facebookId");
    const std::string json = content.toJson();
    // The limit applies to the JSON as written out again, not to the request: 2048 bytes pass and
    // 2049 are refused.
    if (json.size() > MAX_NOTIFICATION_BYTES)
        throw Refusal(TOO_LARGE, "The notification is too large.");
    // With 99 waiting one more is accepted, and with 100 it is refused until some are deleted.
    if (database_.integer("SELECT count(*) FROM notifications WHERE social_id = ?", socialId) >=
        MAX_WAITING_NOTIFICATIONS)
        throw Refusal(TOO_LARGE, "Too many notifications wait for this player.");
    database_.execute("INSERT INTO notifications (social_id, json) VALUES (?, ?)", socialId, json);
    return {database_.lastInsertedId(), json};
}

std::vector<Document> Documents::notifications(const std::string& socialId, const Player& player) {
    checkMailbox(socialId, player);
    std::vector<Document> found;
    Rows rows = database_.query("SELECT id, json FROM notifications WHERE social_id = ? ORDER BY id", socialId);
    while (rows.next())
        found.push_back({rows.integer(0), rows.text(1)});
    return found;
}

Document Documents::deleteNotification(int id, const Player& player) {
    Rows stored = database_.query("SELECT social_id, json FROM notifications WHERE id = ?", id);
    if (!stored.next())
        throw Refusal(NOT_FOUND, "There is no such notification.");
    // The social id comes from the stored row, so the caller cannot name a mailbox of their own to
    // delete from another.
    checkMailbox(stored.text(0), player);
    Document deleted{id, stored.text(1)};
    database_.execute("DELETE FROM notifications WHERE id = ?", id);
    return deleted;
}

// Only the social network could say whose an id is, so the first player to name it keeps it.
void Documents::takeMailbox(const std::string& socialId, const Player& player) {
    if (socialId.empty())
        return;
    // A player holds one mailbox at most, so the old one is given up first. If another player
    // holds the new id, the insert is ignored and this player is left with none.
    database_.execute("DELETE FROM mailboxes WHERE player = ?", player.id);
    database_.execute("INSERT OR IGNORE INTO mailboxes (social_id, player) VALUES (?, ?)", socialId, player.id);
}

void Documents::checkMailbox(const std::string& socialId, const Player& player) {
    if (database_.integer("SELECT player FROM mailboxes WHERE social_id = ?", socialId) != player.id)
        throw Refusal(NOT_OWNER, "These notifications are not this player's.");
}

} // namespace hd::server
