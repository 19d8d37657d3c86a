#pragma once

#include "platform/core/Codecs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// How a login or a dialog ended.
enum class DialogOutcome { Finished, Cancelled, Failed };

struct SocialProfile {
    std::string id;
    /// May be empty.
    std::string name;
};

struct SharedStory {
    std::string name;
    std::string caption;
    std::string description;
    std::string link;
    std::string picture;
};

/// Facebook, Twitter and the device's e-mail composer. Each `done` is called at most once.
class SocialExtension {
public:
    using DialogDone = std::function<void(DialogOutcome)>;
    /// The answer's JSON text; nothing for a failure.
    using GraphDone = std::function<void(const std::optional<std::string>&)>;
    using FriendsDone = std::function<void(const std::optional<std::vector<SocialProfile>>&)>;
    enum class Method { Get, Delete };

    virtual ~SocialExtension() = default;

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual bool isLoggedIn() const = 0;
    /// `readPermissions` is a comma list.
    virtual void logIn(const std::string& readPermissions, DialogDone done) = 0;
    virtual std::string accessToken() const = 0;

    /// A profile is a JSON object with "id" and "name".
    virtual void requestOwnProfile(GraphDone done) = 0;
    virtual void requestProfile(const std::string& id, GraphDone done) = 0;
    virtual void requestFriends(FriendsDone done) = 0;
    virtual void graphRequest(Method method, const std::string& path, const UrlVariables& parameters,
                              GraphDone done) = 0;

    /// Lets the player send friends a request, which carries `data` to them.
    virtual void showRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                                   DialogDone done) = 0;
    virtual void showShareDialog(const SharedStory& story, DialogDone done) = 0;

    virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const std::string& text, DialogDone done) = 0;

    virtual bool canSendMail() const = 0;
    /// The body is plain text.
    virtual void showMailComposer(const std::string& recipient, const std::string& subject,
                                  const std::string& body) = 0;
};

} // namespace hd
