#include "game/multiplayer/EloRaiting.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/ProfileTransfer.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "support/game/GameFixture.h"

namespace hd {
namespace {

using HostileReplies = GameFixture;

TEST_F(HostileReplies, AProfileTooDeepToBeStoredDoesNotCostTheOthers) {
    storeProfile();
    launch();
    const auto document =
        Value::fromJson(fmt::format(R"({{"userName": "{}", "settings": {{"deep": {}{}}}}})", Encoder::encode("Bo"),
                                    std::string(30, '['), std::string(30, ']')));
    EXPECT_FALSE(ProfileTransfer::import(document.value(), "id"));
    relaunch();
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Ann");
}

TEST_F(HostileReplies, TheHighestRatingCanStillWinAGame) {
    launchToCastle();
    multiplayer().signIn("Ann", {"1", std::numeric_limits<int>::max()});
    const int rating = multiplayer().raiting()->value;
    EXPECT_GT(EloRaiting({{"Ann", rating, 1}, {"Bo", rating, 0}}).getPlayerRaiting("Ann"), rating);
}

} // namespace
} // namespace hd
