#include "support/remote/Storm.h"
#include "online/RoomFixture.h"
#include "platform/core/Codecs.h"
#include "platform/core/Random.h"

#include <cstdlib>

namespace hd {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr const char* NAMES[] = {"Ann", "Bo", "Cy", "Di"};
constexpr int CARDS = 4;
constexpr int GAMES = 2;
/// Longer than any outage takes to be survived or given up, on a busy machine too.
constexpr Seconds LONGEST_STANDSTILL = 120s;
/// Longer than a mishap and its discovery take, at the devices' speed. A device that stays a card behind another for
/// longer waits for something that the others no longer send.
constexpr Seconds LONGEST_LAG = 30s;

/// Whole games on networks that fail at random. The seed chooses the room, the grabs and the failures, though not how
/// they fall together. docs/rooms.md tells how to run more seeds.
class StormTest : public RoomFixture, public testing::WithParamInterface<int> {
protected:
    enum class Ending { None, Results, Lobby, EmptySeat };

    /// The devices' 30 s, at their speed.
    StormTest() : RoomFixture({.recoveryTime = 15s, .idleTime = 30s}) {}

    void gather() {
        const Value options =
            Value::map({{"cardNumber", CARDS}, {"countdown", random.below(2)}, {"errorsAllowed", random.chance(0.7)}});
        const int count = 2 + random.below(3);
        std::vector<std::string> seats;
        if (random.chance(0.6))
            seats.push_back(fmt::format("ai{}", 2 + random.below(3)));
        hostHasCompany = random.chance(0.3);
        if (hostHasCompany)
            seats.emplace_back("human");
        seats.insert(seats.end(), count - 1, "human_online");
        playerCount = seats.size() + 1;

        for (int index = 0; index < count; ++index)
            devices.push_back(&launch(NAMES[index], options.toJson()));
        createRoom(*devices.front(), seats);
        for (RemoteGame* guest : std::span(devices).subspan(1))
            join(*guest);
        for (RemoteGame* device : devices)
            awaitPlayers(*device, playerCount);
    }

    /// Few different times, so that grabs coincide. Everybody gets it right in the end, if still allowed to.
    void planGrabs(RemoteGame& device) {
        std::vector<std::vector<Grab>> rounds(CARDS);
        for (std::vector<Grab>& grabs : rounds) {
            const auto miss = [&] { return random.chance(0.5) ? 0 : 1 + random.below(2); };
            grabs.push_back({device.name(), miss(), 300ms * random.below(3)});
            if (hostHasCompany && &device == devices.front())
                grabs.push_back({"Player", miss(), 300ms * random.below(3)});
            grabs.push_back({device.name(), 0, 1500ms, true});
            if (hostHasCompany && &device == devices.front())
                grabs.push_back({"Player", 0, 2s, true});
        }
        device.plan(rounds);
    }

    Ending endingOf(RemoteGame& device, const Value& state) const {
        if (state["screen"] == "multiplayer")
            return device.shows(device.text("settings.close")) ? Ending::Lobby : Ending::None;
        if (state["winner"] != "")
            return Ending::Results;
        const bool waitsForNewcomer =
            state["isPlaying"] == false && state["scores"].size() < playerCount && !device.shows("footCountdown");
        return waitsForNewcomer ? Ending::EmptySeat : Ending::None;
    }

    /// Returns how the game has ended on each device. One of them may lose its network for good during a round.
    std::vector<Ending> play() {
        RemoteGame* doomed = random.chance(0.3) ? random.pick(devices) : nullptr;
        const std::size_t lastCard = 1 + random.below(CARDS);
        const Seconds lastMoment = random.next() * 1s;
        std::map<RemoteGame*, Storm> storms;
        for (RemoteGame* device : devices) {
            planGrabs(*device);
            storms.try_emplace(device, device->relays(), random.below(1'000'000));
        }

        std::string lastProgress;
        std::map<RemoteGame*, RealClock::time_point> behindSince;
        for (auto progressAt = RealClock::now();; std::this_thread::sleep_for(100ms)) {
            std::vector<Ending> endings;
            std::vector<std::size_t> cards;
            std::string progress, report;
            for (RemoteGame* device : devices) {
                const Value state = device->state();
                endings.push_back(endingOf(*device, state));
                cards.push_back(state["cards"].size());
                progress += state["cards"].toJson() + state["scores"].toJson();
                report += fmt::format("\n{}: {}", device->name(), state.toJson());
                if (state["isPlaying"] == false) {
                    device->tryTap("buttonGo");
                } else if (device == doomed && state["cards"].size() >= lastCard && storms.contains(device)) {
                    std::this_thread::sleep_for(lastMoment);
                    fmt::print("{} loses the network for good\n", device->name());
                    storms.erase(device);
                    device->setNetwork(Relay::State::Cut);
                }
            }
            if (std::ranges::count(endings, Ending::None) == 0)
                return endings;
            checkLag(endings, cards, behindSince, storms, report);
            if (std::exchange(lastProgress, progress) != progress)
                progressAt = RealClock::now();
            if (RealClock::now() - progressAt > LONGEST_STANDSTILL)
                throw std::runtime_error("The game hangs." + report);
        }
    }

    /// Among the devices that still have their network, one that plays on may be behind the others by their lines'
    /// way, but not for long.
    void checkLag(const std::vector<Ending>& endings, const std::vector<std::size_t>& cards,
                  std::map<RemoteGame*, RealClock::time_point>& behindSince, const std::map<RemoteGame*, Storm>& storms,
                  const std::string& report) const {
        std::size_t furthest = 0;
        for (std::size_t index = 0; index < devices.size(); ++index)
            if (storms.contains(devices[index]) && endings[index] != Ending::Lobby)
                furthest = std::max(furthest, cards[index]);
        for (std::size_t index = 0; index < devices.size(); ++index) {
            RemoteGame* device = devices[index];
            if (endings[index] != Ending::None || !storms.contains(device) || cards[index] >= furthest) {
                behindSince.erase(device);
                continue;
            }
            if (RealClock::now() - behindSince.try_emplace(device, RealClock::now()).first->second > LONGEST_LAG)
                throw std::runtime_error(
                    fmt::format("{} waits for a card that the others have.{}", device->name(), report));
        }
    }

    /// A device may have ended the game before a departure that another saw first, and shows that player still.
    void expectEqualScores(const std::vector<Ending>& endings) {
        std::map<std::string, Value> scores;
        for (std::size_t index = 0; index < devices.size(); ++index) {
            if (endings[index] != Ending::Results)
                continue;
            const Value state = devices[index]->state();
            for (const auto& [player, score] : state["scores"].entries())
                EXPECT_EQ(score.toJson(), scores.try_emplace(player, score).first->second.toJson()) << player;
        }
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
    std::vector<RemoteGame*> devices;
    std::size_t playerCount = 0;
    bool hostHasCompany = false;
};

TEST_P(StormTest, EveryGameEndsWithEqualScoresOrWithAMessageInTheLobby) {
    gather();
    for (int game = 1; game <= GAMES; ++game) {
        const std::vector<Ending> endings = play();
        const auto count = [&](Ending ending) { return std::ranges::count(endings, ending); };
        fmt::print("Seed {}, game {}: {} at the results, {} in the lobby, {} waiting for a newcomer\n", GetParam(),
                   game, count(Ending::Results), count(Ending::Lobby), count(Ending::EmptySeat));
        for (std::size_t index = 0; index < devices.size(); ++index)
            if (endings[index] == Ending::Lobby)
                fmt::print("{} reads {}\n", devices[index]->name(), devices[index]->state()["texts"].toJson());
        expectEqualScores(endings);
        if (game == GAMES || count(Ending::Results) < std::ssize(devices))
            return;
        for (RemoteGame* device : devices) {
            device->setNetwork(Relay::State::Up);
            device->awaitState([&](const Value& state) {
                return state["winner"] == "" || state["screen"] == "multiplayer" || device->tryTap("restart");
            });
        }
    }
}

std::vector<int> seeds() {
    const char* chosen = std::getenv("HAUNTDASH_STORM_SEED");
    return chosen ? std::vector{parseInt(chosen).value()} : std::vector{101, 110};
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
} // namespace hd
