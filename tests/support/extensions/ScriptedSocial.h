#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/extensions/SocialExtension.h"

#include <map>

namespace hd {

/// A small social network that answers as the test tells it to, a frame later, and keeps a record of what it is asked.
class ScriptedSocial final : public SocialExtension, public Owner {
public:
    struct SentRequest {
        std::string id;
        std::string message;
        std::string title;
        std::string data;
    };

    /// Puts a request of that person on the network, and returns its id.
    std::string addRequest(const std::string& senderId, const std::string& data);

    bool isFacebookSupported() const override { return true; }
    void initFacebook(const std::string& id) override { appId = id; }
    bool isLoggedIn() const override { return loggedIn; }
    void logIn(const std::string& readPermissions, DialogDone done) override;
    std::string accessToken() const override { return "token-of-" + userId; }
    void requestOwnProfile(GraphDone done) override { answerProfile("me", userId, std::move(done)); }
    void requestProfile(const std::string& id, GraphDone done) override { answerProfile(id, id, std::move(done)); }
    void requestFriends(FriendsDone done) override;
    void graphRequest(Method method, const std::string& path, const UrlVariables& parameters, GraphDone done) override;
    void showRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                           DialogDone done) override;
    void showShareDialog(const SharedStory& story, DialogDone done) override;
    bool isTweetSheetAvailable() const override { return true; }
    void showTweetSheet(const std::string& text, DialogDone done) override;
    bool canSendMail() const override { return true; }
    void showMailComposer(const std::string& recipient, const std::string& subject, const std::string& body) override;

    /// Names by id. All are each other's friends.
    std::map<std::string, std::string> people{{"101", "Ann Lee"}, {"102", "Bob Stone"}};
    /// Whose device this is.
    std::string userId = "101";
    bool loggedIn = false;
    /// How the player ends a login, and any other dialog.
    DialogOutcome loginOutcome = DialogOutcome::Finished;
    DialogOutcome dialogOutcome = DialogOutcome::Finished;
    /// What the graph answers, by path.
    std::map<std::string, Value> graph;

    std::string appId;
    /// "LOGIN <permissions>", "GET <path>" and "DELETE <path>".
    std::vector<std::string> calls;
    /// Every request dialog; the id is empty unless it was finished.
    std::vector<SentRequest> sent;
    std::vector<SharedStory> stories;
    std::vector<std::string> tweets;
    /// Recipient, subject and body, a line each.
    std::vector<std::string> letters;

private:
    void answerProfile(const std::string& path, const std::string& id, GraphDone done);
    template <typename Done, typename Answer>
    void answer(Done done, Answer answer);

    int lastRequestId_ = 9000;
};

} // namespace hd
