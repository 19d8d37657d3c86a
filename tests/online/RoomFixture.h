/*
 * Steers several games, each in its own process, through a room on one shared server. The helpers
 * tap and then wait for the state that the game reports, so a test goes on from a known point: at
 * the table, at a card or back in the lobby. askToJoin and askToLeave stop before the outcome, for
 * tests where it isn't the usual one. The fixture owns the launched games and has them quit at the
 * end.
 */
#pragma once

#include "support/remote/RemoteGame.h"

#include <gmock/gmock.h>

#include <list>

namespace hd {

/// Devices in processes of their own, against the real server.
class RoomFixture : public testing::Test {
protected:
    using Grab = RemoteGame::Grab;
    using Where = RemoteGame::Where;

    /// Quick, and yet slow enough for the keep-alives of a busy machine.
    static constexpr double SPEED = 2;

    explicit RoomFixture(ServerOptions options = {}) : server(std::move(options)) {}

    void TearDown() override {
        for (RemoteGame& device : devices_)
            EXPECT_TRUE(device.quit()) << device.name();
    }

    // The reference stays valid through later launches, because a list doesn't move its elements.
    // The options have to be valid JSON.
    RemoteGame& launch(const std::string& name, std::string_view options = "{}") {
        return devices_.emplace_back(server, name, Value::fromJson(options).value());
    }

    // Each seat is the ending of a button's name: "human_online" taps "add_human_online". Returns
    // with the host at the table.
    static void createRoom(RemoteGame& host, const std::vector<std::string>& seats, const std::string& password = {}) {
        for (const std::string& type : seats)
            host.tap("add_" + type);
        if (!password.empty())
            host.enter("roomPassword", password);
        host.tap("ok_button");
        awaitTable(host);
    }

    // Looks for the room by its host, so the hosting game has to be launched under the name Ann.
    static void askToJoin(RemoteGame& guest) {
        guest.tap("joinTab");
        guest.tap("room_Ann");
        guest.tap("ok_button");
    }

    static void join(RemoteGame& guest) {
        askToJoin(guest);
        awaitTable(guest);
    }

    /// A room of the host and one guest, at its first card.
    static void startGameOfTwo(RemoteGame& host, RemoteGame& guest) {
        createRoom(host, {"human_online"});
        join(guest);
        for (RemoteGame* device : {&host, &guest})
            device->tap("buttonGo");
        awaitCard(host, 1);
        awaitCard(guest, 1);
    }
    // An empty screen name stands for the table. The speed is raised only on arrival there, so the
    // way through the menus runs at the speed set before.
    static void awaitTable(RemoteGame& device, Where where = Where::current()) {
        device.awaitState([](const Value& state) { return state["screen"] == ""; }, where);
        device.setSpeed(SPEED);
    }

    static void awaitPlayers(RemoteGame& device, std::size_t count, Where where = Where::current()) {
        device.awaitState([count](const Value& state) { return state["scores"].size() == count; }, where);
    }

    static void awaitCard(RemoteGame& device, std::size_t card, Where where = Where::current()) {
        device.awaitState(
            [card](const Value& state) { return state["cards"].size() == card && state["isRoundOpen"] == true; },
            where);
    }

    // Closes the message at the end, so that later taps reach the lobby beneath it.
    static void awaitLobby(RemoteGame& device, const std::string& messageKey, Where where = Where::current()) {
        device.await(device.text(messageKey), where);
        EXPECT_EQ(device.state()["screen"], "multiplayer");
        device.tap(device.text("settings.close"), where);
    }

    static void askToLeave(RemoteGame& device) {
        device.tap("settings");
        device.tap("home");
    }
    static void confirm(RemoteGame& device) { device.tap(device.text("game.popup.yes")); }
    static void leave(RemoteGame& device) {
        askToLeave(device);
        confirm(device);
    }

    /// Waits for the game's end, checks that the devices agree on it, and returns the first one's state.
    static Value finish(const std::vector<RemoteGame*>& devices, Where where = Where::current()) {
        // All devices have to know a winner before the first comparison; otherwise a slower one
        // could be compared while its game is still running.
        for (RemoteGame* device : devices)
            device->awaitState([](const Value& state) { return state["winner"] != ""; }, where);
        const Value first = devices.front()->state();
        for (RemoteGame* device : devices)
            for (const char* key : {"cards", "scores", "winner"})
                EXPECT_EQ(device->state()[key].toJson(), first[key].toJson()) << device->name();
        return first;
    }

    // Declared before devices_ and therefore destroyed after them, so the server outlives the
    // games that were launched against it.
    TestServer server;

private:
    std::list<RemoteGame> devices_;
};

} // namespace hd
