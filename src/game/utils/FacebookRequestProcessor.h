#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/extensions/SocialExtension.h"

namespace hd {

/// What a friend has sent: an invitation into a room, or a challenge.
struct FacebookRequest {
    std::string id;
    SocialProfile from;
    /// A "type", with a "roomId" or a "score".
    Value data;
};

/// Fetches the request with which the game was launched, deletes it on Facebook, and holds it until a screen has acted
/// on it. Whatever fails on the way ends the matter silently.
class FacebookRequestProcessor final : public Instance<FacebookRequestProcessor> {
public:
    using Handler = std::function<void(const FacebookRequest&)>;

    static constexpr std::string_view REQUEST_TYPE_MULTIPLAYER_ONLINE_FRIENDS_INVITE = "1";
    static constexpr std::string_view REQUEST_TYPE_SOLO_CHALLENGE = "2";
    static constexpr std::string_view REQUEST_TYPE_VSWORLD_CHALLENGE = "3";

    /// Replaces the request in hand, and logs the player in if need be.
    static void process(const std::string& requestId);
    /// Replaces the handler. It is called at once with a request that is held, and never once its owner is gone.
    static void onDataProcessed(const Owner& owner, Handler handler);
    static void clear();

    /// Empty for a request without data.
    static std::string getRequestDataType(const FacebookRequest& request);
    static bool isInvitation(const FacebookRequest& request);

private:
    void findOwnId(const std::string& requestId);
    void fetch(const std::string& requestId);
    void onFetched(const Value& fields);
    void handOver() const;

    std::optional<FacebookRequest> request_;
    std::string ownId_;
    Handler handler_;
    Scope processing_;
};

} // namespace hd
