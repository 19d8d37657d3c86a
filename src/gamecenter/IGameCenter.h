#pragma once

#include "platform/extensions/LeaderboardExtension.h"

#include <optional>

namespace hd {

enum class LeaderboardType { SOLO, VSWORLD };

/// The game's two boards at a platform's leaderboard service. A platform's adapter overrides what it does differently.
class IGameCenter : public Owner {
public:
    explicit IGameCenter(LeaderboardExtension& service) : service_(service) {}

    void init();
    void signIn() { service_.signIn(); }
    void signOut() { service_.signOut(); }
    virtual bool isSignedIn() const { return service_.isSignedIn(); }
    void submitScore(LeaderboardType board, int score) { service_.submitScore(idOf(board), score); }
    void showLeaderboard(std::optional<LeaderboardType> board = {});
    bool isSupported() const { return supported_; }

    /// The service's picture in the menu atlas.
    virtual std::string_view icon() const = 0;

protected:
    virtual void subscribe(LeaderboardExtension& service);
    virtual std::string idOf(LeaderboardType board) const;
    virtual std::string defaultBoardId() const { return idOf(LeaderboardType::SOLO); }

private:
    LeaderboardExtension& service_;
    bool supported_ = false;
};

} // namespace hd
