/*
 * Checks what a chain of grabs pays and how long its time window stays open, using chains that
 * after() builds grab by grab.
 */
#include "game/data/BonusChain.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

BonusChain after(int grabs) {
    BonusChain chain;
    while (grabs-- > 0)
        chain.addGrab();
    return chain;
}

TEST(BonusChain, PaysMoreAndWaitsLessWithEveryGrab) {
    const struct {
        int grabs;
        int bonus;
        Milliseconds window;
    } cases[] = {{1, 0, 2800ms}, {2, 1, 2600ms}, {5, 10, 2000ms}, {14, 91, 200ms}, {15, 105, 0ms}};
    // The rows fit a bonus of n(n-1)/2 and a window of 3000 - 200n ms, so five grabs give 10 and
    // 2000 ms.
    for (const auto& [grabs, bonus, window] : cases) {
        EXPECT_EQ(after(grabs).bonus(), bonus) << grabs;
        EXPECT_EQ(after(grabs).window(), window) << grabs;
    }
}

TEST(BonusChain, AWindowOfNoTimeIsSpentAtOnce) {
    EXPECT_DOUBLE_EQ(after(5).spent(500ms), 0.25);
    // With a window of 0 ms there is nothing to divide by, so the share must come out as 1.
    EXPECT_DOUBLE_EQ(after(15).spent(0ms), 1);
}

} // namespace
} // namespace hd
