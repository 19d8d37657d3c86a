#include "platform/core/ValueFolder.h"
#include "support/remote/RemoteGame.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <thread>

namespace hd {
namespace {

namespace fs = std::filesystem;

/// A player whose game is killed at one moment after another, as a crash or a flat battery would end it, and who
/// launches it again each time, on the same data. What they finished must be there, and reach the server once.
class CrashTest : public testing::Test {
protected:
    CrashTest() : server({.chat = false}) {}

    ~CrashTest() override {
        for (const fs::path& folder : folders_)
            fs::remove_all(folder);
    }

    fs::path newFolder() {
        return folders_.emplace_back(fs::temp_directory_path() /
                                     fmt::format("hauntdash-crash-{}-{}", getpid(), folders_.size()));
    }

    std::unique_ptr<RemoteGame> launch(const std::string& name, const fs::path& folder) {
        auto device = std::make_unique<RemoteGame>(server, name, folder);
        device->setSpeed(SPEED);
        return device;
    }

    static void awaitScreen(RemoteGame& device, std::string_view screen) {
        device.awaitState([&](const Value& state) { return state["screen"] == screen; });
    }

    /// From the castle into Survival, where so many right grabs and then a wrong one end the game.
    static void playSurvival(RemoteGame& device, int rightGrabs) {
        device.enterByTheDoor();
        std::vector<std::vector<RemoteGame::Grab>> rounds(rightGrabs, {{device.name(), 0, GRAB_TIME}});
        rounds.push_back({{device.name(), 1, GRAB_TIME}});
        device.plan(rounds);
        device.tap("buttonGo");
    }

    static void awaitOffer(RemoteGame& device) { device.await(device.text("save_me")); }

    /// The right grabs of each game on the board.
    static std::multiset<int> board(const fs::path& folder) {
        std::multiset<int> games;
        const Value stored = ValueFolder(folder).read("board_Survival");
        for (const Value& entry : stored["localScoreboard"].items())
            games.insert(entry["right"].asInt().value());
        return games;
    }

    /// The right grabs of each of the player's games that the server holds.
    std::multiset<int> uploaded(const std::string& name) const {
        std::multiset<int> games;
        SQLite::Database database((server.folder() / "hauntdash.db").string());
        SQLite::Statement query(database, "SELECT json FROM uploads WHERE kind = 'game'");
        while (query.executeStep()) {
            const Value game = Value::fromJson(query.getColumn(0).getString()).value();
            if (game["Nick"] == name)
                games.insert(game["RightAnswers"].asInt().value());
        }
        return games;
    }

    static constexpr double SPEED = 4;
    static constexpr Milliseconds GRAB_TIME = 400ms;

    TestServer server;

private:
    std::vector<fs::path> folders_;
};

TEST_F(CrashTest, WhatWasFinishedBeforeAKillIsStoredAndReachesTheServerOnce) {
    // A newcomer, killed as soon as their profile is made.
    const fs::path cysFolder = newFolder();
    auto cy = launch("Cy", cysFolder);
    cy->enterByTheDoor();
    cy->enter("profileName", "Cy");
    cy->crash();
    EXPECT_TRUE(ValueFolder(cysFolder).read("profiles").contains("Cy"));

    // Another, killed as the tutorial hands over to Survival.
    const fs::path folder = newFolder();
    auto bo = launch("Bo", folder);
    bo->enterByTheDoor();
    bo->enter("profileName", "Bo");
    bo->plan(std::vector<std::vector<RemoteGame::Grab>>(6, {{"Bo", 0, GRAB_TIME}}));
    bo->tap("buttonGo");
    bo->tap(bo->text("settings.close"));
    bo->crash();
    EXPECT_EQ(ValueFolder(folder).read("profiles")["Bo"]["achivements"]["complete_tutorial"], Value("unlocked"));

    // In the middle of a game, and while the offer to go on waits: neither game is over.
    bo = launch("Bo", folder);
    playSurvival(*bo, 3);
    bo->awaitState([](const Value& state) { return state["cards"].size() == 2; });
    bo->crash();
    bo = launch("Bo", folder);
    playSurvival(*bo, 2);
    awaitOffer(*bo);
    bo->crash();
    EXPECT_THAT(board(folder), testing::IsEmpty());

    // Just after the offer is declined.
    bo = launch("Bo", folder);
    playSurvival(*bo, 1);
    awaitOffer(*bo);
    bo->tap("close_button");
    bo->crash();
    EXPECT_THAT(board(folder), testing::ElementsAre(1));

    // While the results are shown, in the middle of one save after another.
    bo = launch("Bo", folder);
    playSurvival(*bo, 4);
    awaitOffer(*bo);
    bo->tap("close_button");
    awaitScreen(*bo, "gameOver");
    bo->keepSaving();
    std::this_thread::sleep_for(150ms);
    bo->crash();
    EXPECT_THAT(board(folder), testing::ElementsAre(1, 4));

    // Once the game is launched and closed in good order, everything has been sent, and nothing twice.
    bo = launch("Bo", folder);
    EXPECT_TRUE(bo->quit());
    EXPECT_THAT(uploaded("Bo"), testing::ElementsAre(1, 4));
    EXPECT_THAT(uploaded("Cy"), testing::IsEmpty());
    for (const fs::path& each : {folder, cysFolder})
        for (const fs::directory_entry& file : fs::directory_iterator(each))
            EXPECT_EQ(file.path().string().find("unreadable"), std::string::npos) << file.path();
}

} // namespace
} // namespace hd
