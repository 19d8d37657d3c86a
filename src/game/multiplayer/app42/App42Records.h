#pragma once

#include "platform/core/Value.h"
#include "platform/net/BackendAnswer.h"

#include <string>
#include <vector>

namespace hd {

// Every `userName` here is in the backend's form, that of `Encoder::encode`.

struct BackendUser {
    std::string userName;
    /// Given at a sign-in, by servers that give one.
    std::string devicePass;
};

struct BackendScore {
    std::string userName;
    int value = 0;
    /// From 1 in the three rankings, else 0.
    int rank = 0;
    std::string scoreId;
};

struct BackendBoard {
    std::string name;
    /// Never empty, but for `getTopRankings`.
    std::vector<BackendScore> scoreList;
};

struct BackendDocument {
    std::string docId;
    /// Always a map.
    Value jsonDoc;
};

struct BackendDocuments {
    /// Never empty after a search.
    std::vector<BackendDocument> jsonDocList;
};

/// A query matches the documents that meet any of its terms.
struct QueryTerm {
    std::string key;
    std::string value;
};

using UserAnswer = BackendAnswer<BackendUser>;
using BoardAnswer = BackendAnswer<BackendBoard>;
using StorageAnswer = BackendAnswer<BackendDocuments>;
using ScriptAnswer = BackendAnswer<Value>;

} // namespace hd
