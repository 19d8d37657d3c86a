#pragma once

#include "server/backend/Documents.h"
#include "server/backend/Scoreboards.h"
#include "server/net/Http.h"

namespace hd::server {

/// The backend's operations in their JSON form. Runs on the storage thread.
class Backend {
public:
    Backend(Database& database, Players& players, Rounds rounds);

    /// Performs the named operation and returns its answer.
    std::string call(std::string_view operation, const HttpRequest& request);
    /// Whether the operation reads a whole ranking, which takes long, and writes nothing.
    static bool isRanking(std::string_view operation);
    const Rounds& rounds() const { return rounds_; }

private:
    class Call;

    std::string getUser(const Call& call);
    std::string createUser(const Call& call);
    std::string authenticateUser(const Call& call);

    std::string saveUserScore(const Call& call);
    std::string editScoreValueById(const Call& call);
    std::string getUserScore(const Call& call);
    std::string getLastScoreByUser(const Call& call);
    std::string getUserRanking(const Call& call);
    std::string getTopRankings(const Call& call);
    std::string getTopRankingsByGroup(const Call& call);

    std::string findDocumentByKeyValue(const Call& call);
    std::string findAllDocumentsByQuery(const Call& call);
    std::string updateDocumentById(const Call& call);
    std::string insertDocument(const Call& call);
    std::string deleteDocumentById(const Call& call);

    std::string runCustomCode(const Call& call);

    Players& players_;
    Rounds rounds_;
    Scoreboards scoreboards_;
    Documents documents_;
};

} // namespace hd::server
