/*
 * Answers social requests from the public maps and outcomes that a test fills in. Each request is
 * recorded at once, its answer is worked out from the state of that moment, and the callback gets
 * it later through the scheduler. Only the login flag changes when the answer arrives instead.
 */
#include "support/extensions/ScriptedSocial.h"

#include "platform/core/Scheduler.h"

namespace hd {

// Both arguments are copied into the task, so a change to the maps after the request no longer
// alters its answer. The callback never runs inside the request itself.
template <typename Done, typename Answer>
void ScriptedSocial::answer(Done done, Answer answer) {
    scheduler().after(*this, 0ms, [=] { done(answer); });
}

// The ids count up from "9001". The sender must be in `people`, or `at` throws.
std::string ScriptedSocial::addRequest(const std::string& senderId, const std::string& data) {
    const std::string id = std::to_string(++lastRequestId_);
    const Value from = Value::map({{"id", senderId}, {"name", people.at(senderId)}});
    graph[id] = Value::map({{"id", id}, {"from", from}, {"data", data}});
    return id;
}

void ScriptedSocial::logIn(const std::string& readPermissions, DialogDone done) {
    calls.push_back("LOGIN " + readPermissions);
    // The flag is set before the callback, which may ask for a profile straight away. An outcome
    // other than `Finished` also ends an earlier login.
    const auto finish = [this, done = std::move(done)](DialogOutcome outcome) {
        loggedIn = outcome == DialogOutcome::Finished;
        done(outcome);
    };
    answer(finish, loginOutcome);
}

void ScriptedSocial::answerProfile(const std::string& path, const std::string& id, GraphDone done) {
    calls.push_back("GET " + path);
    std::optional<std::string> json;
    if (loggedIn && people.contains(id))
        json = Value::map({{"id", id}, {"name", people.at(id)}}).toJson();
    answer(std::move(done), json);
}

void ScriptedSocial::requestFriends(FriendsDone done) {
    std::vector<SocialProfile> friends;
    for (const auto& [id, name] : people) {
        if (id != userId)
            friends.push_back({id, name});
    }
    // Logged out gives no list at all, which differs from an empty list for a player without
    // friends.
    answer(std::move(done), loggedIn ? std::optional(friends) : std::nullopt);
}

void ScriptedSocial::graphRequest(Method method, const std::string& path, const UrlVariables& parameters,
                                  GraphDone done) {
    calls.push_back((method == Method::Get ? "GET " : "DELETE ") + path);
    std::optional<std::string> json;
    // The parameters must be the token and nothing else, "token-of-101" for the user "101";
    // otherwise, or for an unknown path, the answer is empty.
    if (parameters == UrlVariables{{"access_token", accessToken()}} && graph.contains(path))
        json = graph.at(path).toJson();
    answer(std::move(done), json);
}

void ScriptedSocial::showRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                                       DialogDone done) {
    // Only a finished dialog puts a request into the graph, under the id that is noted here.
    sent.push_back({dialogOutcome == DialogOutcome::Finished ? addRequest(userId, data) : "", message, title, data});
    answer(std::move(done), dialogOutcome);
}

void ScriptedSocial::showShareDialog(const SharedStory& story, DialogDone done) {
    stories.push_back(story);
    answer(std::move(done), dialogOutcome);
}

void ScriptedSocial::showTweetSheet(const std::string& text, DialogDone done) {
    tweets.push_back(text);
    answer(std::move(done), dialogOutcome);
}

void ScriptedSocial::showMailComposer(const std::string& recipient, const std::string& subject,
                                      const std::string& body) {
    letters.push_back(recipient + "\n" + subject + "\n" + body);
}

} // namespace hd
