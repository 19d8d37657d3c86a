#include "game/multiplayer/room/RoundBarrier.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Coarse, so that equal times are common.
constexpr Milliseconds TICK = 50ms;

void tick() {
    scheduler().advanceTo(scheduler().now() + TICK);
    scheduler().enterFrame(TICK);
}

std::string describe(const ResolvedClaim& claim) {
    return fmt::format("{} {} {}", claim.name, claim.figure.name, claim.time.count());
}

/// Ann's device, with the computer player Dozy, against Bo and Cy.
class SynchronizerTest : public testing::Test, public Owner {
protected:
    SynchronizerTest() {
        synchronizer.addEventListener(MultiplayerEvent::PLAYER_ANSWERED, this,
                                      [this](const ResolvedClaim& claim) { results.push_back(describe(claim)); });
        synchronizer.addEventListener(Synchronizer::FIGURE_ABANDONED, this, [this] { results.push_back("nobody"); });
        synchronizer.start();
    }

    static void wait(Milliseconds time) {
        for (; time > 0ms; time -= TICK)
            tick();
    }

    static constexpr FigureType BOOK = FigureType::BOOK;
    Scheduler clock;
    PlayerList players{std::make_shared<PlayerData>("Ann"), std::make_shared<PlayerData>("Dozy"),
                       std::make_shared<PlayerData>("Bo", true), std::make_shared<PlayerData>("Cy", true)};
    std::vector<PlayerAction> sent;
    std::vector<std::string> results;
    Synchronizer synchronizer{players, [this](const PlayerAction& action) { sent.push_back(action); }};
};

TEST_F(SynchronizerTest, APlayerWhoseCardCameLaterCanStillBeatAClaim) {
    wait(200ms);
    synchronizer.record({true, "Bo", BOOK, 800ms});
    synchronizer.record({false, "Cy", BOOK, 800ms});
    wait(50ms);
    EXPECT_THAT(sent, IsEmpty());

    synchronizer.playerAction("Dozy", BOOK, 100ms);
    wait(1s);
    EXPECT_THAT(sent, ElementsAre(PlayerAction{false, "Ann", BOOK, 150ms}, PlayerAction{true, "Dozy", BOOK, 150ms}));
    EXPECT_THAT(results, ElementsAre("Dozy book 150"));
}

TEST_F(SynchronizerTest, ConcedesAfterTheWaitAndThenTakesNoClaim) {
    synchronizer.record({true, "Bo", BOOK, 600ms});
    wait(100ms);
    synchronizer.playerAction("Ann", BOOK, 0ms);
    EXPECT_THAT(sent, ElementsAre(PlayerAction{false, "Ann", BOOK, 600ms}, PlayerAction{false, "Dozy", BOOK, 600ms}));

    sent.clear();
    synchronizer.record({true, "Bo", FigureType::GHOST, 5s});
    synchronizer.reset();
    wait(6s);
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(SynchronizerTest, ADepartureDecidesWhatWaitedForIt) {
    synchronizer.record({true, "Bo", FigureType::GHOST, 100ms});
    synchronizer.record({true, "Cy", BOOK, 100ms});
    EXPECT_FALSE(synchronizer.isSettled());
    players.pop_back();
    synchronizer.updateFiguresInteractions();
    synchronizer.record({false, "Bo", BOOK, 100ms});
    EXPECT_THAT(results, ElementsAre("Bo ghost 100", "nobody"));
    EXPECT_TRUE(synchronizer.isSettled());
}

/// A device without a table. Its players grab at random, and the ghost is the answer to every card.
class Device : public Owner {
public:
    Device(const std::string& name, const GameConfiguration& room, const std::vector<std::string>& users,
           RoomChannel::Wire wire, Random& random)
        : channel(name, room, std::move(wire)), random_(random),
          synchronizer_(players_,
                        [this](const PlayerAction& action) {
                            channel.send({.kind = MultiplayerCommand::PLAYER_ACTION, .action = action});
                        }),
          barrier_({users.begin(), users.end()}, channel, synchronizer_) {
        for (const std::string& user : users)
            players_.push_back(std::make_shared<PlayerData>(user, user != name));
        for (const std::string& guest : room.hostPlayers)
            players_.push_back(std::make_shared<PlayerData>(guest, name != room.creator));
        random.shuffle(players_);
        channel.addUsers(users);
        synchronizer_.addEventListener(MultiplayerEvent::PLAYER_ANSWERED, this, &Device::onAnswered);
        barrier_.addEventListener(RoundBarrier::PASSED, this, &Device::deal);
        deal();
    }

    void play() {
        for (const PlayerPtr& player : players_) {
            const FigureType figure = random_.chance(0.4) ? FigureType::GHOST : random_.pick(FigureType::TYPES);
            if (open_ && !player->isOnlinePlayer() && !holders_.contains(player->name) &&
                !claims_.contains(player->name) && synchronizer_.canClaim(figure) && random_.chance(0.2)) {
                claims_.emplace(player->name, figure);
                synchronizer_.playerAction(player->name, figure, TICK * random_.below(11));
            }
        }
    }

    RoomChannel channel;
    /// Who got what, in each round.
    std::vector<std::set<std::string>> rounds;

private:
    void deal() {
        rounds.emplace_back();
        holders_.clear();
        open_ = true;
        synchronizer_.reset();
        synchronizer_.start();
        channel.moveTo({0, static_cast<int>(rounds.size())});
    }

    void onAnswered(const ResolvedClaim& claim) {
        rounds.back().insert(describe(claim));
        holders_.insert(claim.name);
        std::erase_if(claims_, [&](const auto& own) { return own.second == claim.figure; });
        if ((claim.figure == FigureType::GHOST || holders_.size() == players_.size()) && std::exchange(open_, false)) {
            synchronizer_.closeRound();
            scheduler().after(*this, TICK * random_.below(6), [this] { barrier_.arrive(); });
        }
    }

    Random& random_;
    PlayerList players_;
    Synchronizer synchronizer_;
    RoundBarrier barrier_;
    std::map<std::string, FigureType> claims_;
    std::set<std::string> holders_;
    bool open_ = false;
};

/// Devices on a network that is worse than any chat server: its lines are late, overtake each other and come twice.
class SimulatedRoom : public Owner {
public:
    SimulatedRoom(int deviceCount, std::uint64_t seed) : random_(seed) {
        GameConfiguration room{.creator = "P0"};
        if (deviceCount < 5)
            room.hostPlayers = {"Al", "Zoe"};
        std::vector<std::string> users;
        for (int index = 0; index < deviceCount; ++index)
            users.push_back(fmt::format("P{}", index));
        for (const std::string& user : users) {
            const auto toRoom = [=, this](const std::string& line) {
                for (const std::string& recipient : users)
                    carry(recipient, {user, line});
            };
            const auto toUser = [=, this](const std::string& recipient, const std::string& line) {
                carry(recipient, {user, line});
            };
            devices.try_emplace(user, user, room, users, RoomChannel::Wire{toRoom, toUser}, random_);
        }
    }

    /// False if the devices get stuck.
    bool playRounds(std::size_t count) {
        const auto isDone = [count](const auto& device) { return device.second.rounds.size() > count; };
        for (const Milliseconds end = scheduler().now() + 60s * count; scheduler().now() < end; tick()) {
            if (std::ranges::all_of(devices, isDone))
                return true;
            for (auto& [name, device] : devices)
                device.play();
        }
        return false;
    }

    std::map<std::string, Device> devices;

private:
    void carry(const std::string& recipient, const ChatLine& line) {
        for (int copies = random_.chance(0.05) ? 2 : 1; copies > 0; --copies) {
            const Milliseconds delay = TICK * random_.below(random_.chance(0.02) ? 100 : 6);
            scheduler().after(*this, delay, [=, this] { devices.at(recipient).channel.receive(line); });
        }
    }

    Scheduler clock_;
    Random random_;
};

TEST(Arbitration, NoTwoDevicesEverDisagree) {
    constexpr std::size_t ROUNDS = 400;
    for (int deviceCount = 2; deviceCount <= 6; ++deviceCount) {
        SimulatedRoom room(deviceCount, deviceCount);
        ASSERT_TRUE(room.playRounds(ROUNDS)) << deviceCount << " devices";
        const Device& host = room.devices.at("P0");
        for (const auto& [name, device] : room.devices)
            for (std::size_t round = 0; round < ROUNDS; ++round)
                ASSERT_EQ(device.rounds[round], host.rounds[round]) << name << " of " << deviceCount << ", " << round;
    }
}

} // namespace
} // namespace hd
