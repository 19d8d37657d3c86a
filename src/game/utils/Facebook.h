#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/extensions/SocialExtension.h"

namespace hd {

/// The game's one door to Facebook. No answer reaches an owner that is gone, and no id gets in or out unchecked.
/// Ask `isSupported` before anything that talks to the network.
class Facebook {
public:
    using ProfileDone = std::function<void(const std::optional<SocialProfile>&)>;
    enum class LinkOutcome { Linked, NoDocument, NotWritten };

    /// The key of the player's id, in the profile's settings and in the backend's documents.
    static constexpr std::string_view ID_KEY = "facebookId";
    static constexpr std::string_view READ_PERMISSIONS = "public_profile,user_friends";

    static void init();
    static bool isSupported();
    static bool isLoggedIn();
    static void logIn(const Owner& owner, std::function<void(bool loggedIn)> done);

    /// Ids become the paths of requests that carry the access token, so only digits and "_" make one.
    static bool isId(std::string_view text);
    /// Empty unless the value is an id.
    static std::string idOf(const Value& value);
    /// That of the active profile; empty when it has none.
    static std::string storedId();

    /// A failure gives nothing.
    static void requestOwnProfile(const Owner& owner, ProfileDone done);
    static void requestProfile(const Owner& owner, const std::string& id, ProfileDone done);
    static void requestFriends(const Owner& owner, SocialExtension::FriendsDone done);

    /// Lets the player send friends a request, which carries `data` unless that is null.
    static void showRequestDialog(const Owner& owner, const std::string& message, const std::string& title,
                                  const Value& data, SocialExtension::DialogDone done);
    /// Lets the player post the outcome of a challenge.
    static void shareChallenge(const Owner& owner, const std::string& text, SocialExtension::DialogDone done);

    /// Writes the id into the "users" document of that online id, by which friends and their results find the player.
    static void link(const Owner& owner, const std::string& onlineId, const std::string& id,
                     std::function<void(LinkOutcome)> done);
};

} // namespace hd
