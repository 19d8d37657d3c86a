#pragma once

#include "platform/core/Random.h"
#include "support/game/GameFixture.h"

namespace hd {

/// Plays the real game at random, the same way for the same seed. It throws at an uncaught error, and at a state from
/// which a player could neither go on nor get home; crashes and leaks are the sanitizers' to report.
class Monkey : private GameDriver {
public:
    Monkey(std::uint64_t seed, bool tellsMoves);

    /// Returns the game time that was played, which is a little more than what was asked.
    Seconds play(Seconds time);
    void saveScreenshot(std::string_view name) { device.saveScreenshot(name); }

private:
    struct Move {
        std::string_view name;
        double weight;
        void (Monkey::*make)();
    };
    static const Move MOVES[];

    void makeMove();
    void tapSomething();
    void tapAnywhere() { device.tap(anyPoint()); }
    void playRounds();
    void useManyFingers();
    void dragAbout();
    void turnWheel() { device.turnWheel(anyPoint(), random_.between(-5, 5)); }
    void typeName();
    void pressBack() { device.pressKey(Key::Back); }
    void pressMenu() { device.pressKey(Key::Menu); }
    void linger() { device.advance(Seconds(random_.between(0.5, 10))); }
    void turnScreen();
    void minimise();
    void loseContext() { device.loseGpuContext(); }
    void startAgain();

    void checkGameGoesOn();
    void checkWayHome();
    void stepTowardsHome();
    bool isHome();
    static bool isTableInFront();

    Point anyPoint();
    bool isReachable(const DisplayObject& object);
    bool tapIfReachable(std::string_view nameOrText);

    Random random_;
    bool tellsMoves_;
    Seconds earlierRuns_{};
};

} // namespace hd
