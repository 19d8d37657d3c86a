#pragma once

#include "game/multiplayer/app42/App42Records.h"
#include "platform/core/Owner.h"

#include <functional>
#include <string_view>

namespace hd {

/// The game's one door to the backend: accounts, scoreboards, documents and scripts.
///
/// Each request ends in one call of its `done`, never during the call and never once its owner is gone; a write is
/// carried out even then. Requests speak for the active profile. User names are in the form of `Encoder::encode`.
/// An answer is handed over, so that a long one can be passed on to a worker without a copy.
class App42 {
public:
    using Text = std::string_view;
    using UserDone = std::function<void(UserAnswer)>;
    using BoardDone = std::function<void(BoardAnswer)>;
    using StorageDone = std::function<void(StorageAnswer)>;
    using ScriptDone = std::function<void(ScriptAnswer)>;

    static constexpr Text USERS = "users";
    static constexpr Text NOTIFICATIONS = "notifications";

    void getUser(const Owner& owner, Text userName, UserDone done);
    void createUser(const Owner& owner, Text userName, Text password, Text email, UserDone done);
    void authenticateUser(const Owner& owner, Text userName, Text password, UserDone done);

    void saveUserScore(const Owner& owner, Text board, Text userName, int score, BoardDone done = {});
    void editScoreValueById(const Owner& owner, Text scoreId, int value, BoardDone done = {});
    void getUserScore(const Owner& owner, Text board, Text userName, BoardDone done);
    void getLastScoreByUser(const Owner& owner, Text userName, Text board, BoardDone done);
    void getUserRanking(const Owner& owner, Text board, Text userName, BoardDone done);
    void getTopRankings(const Owner& owner, Text board, BoardDone done);
    void getTopRankingsByGroup(const Owner& owner, Text board, const std::vector<std::string>& userNames,
                               BoardDone done);

    /// A null body is sent as an empty map.
    void runCustomCode(const Owner& owner, Text name, const Value& body, ScriptDone done);

    void insertDocument(const Owner& owner, Text database, Text collection, const Value& document,
                        StorageDone done = {});
    void updateDocumentById(const Owner& owner, Text database, Text collection, Text docId, const Value& document,
                            StorageDone done = {});
    void deleteDocumentById(const Owner& owner, Text database, Text collection, Text docId, StorageDone done = {});
    void findDocumentByKeyValue(const Owner& owner, Text database, Text collection, Text key, Text value,
                                StorageDone done);
    void findAllDocumentsByQuery(const Owner& owner, Text database, Text collection,
                                 const std::vector<QueryTerm>& anyOf, StorageDone done);
};

} // namespace hd
