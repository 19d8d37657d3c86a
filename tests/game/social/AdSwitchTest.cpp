/*
 * Feeds replies made of URL variables to the switch and checks whether ads are shown for a given
 * first launch and present time.
 */
#include "game/utils/AdSwitch.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

TEST(AdSwitch, WindowsIncludeTheirBoundsAndAnUnreadableOneIsShut) {
    // The profile window is held against the first launch, the other one against the present.
    const Date firstLaunch{1000ms};
    const Date now{5000ms};
    // A zero profile end counts as no end, while a zero EndDate is long past and shuts the window.
    const std::pair<const char*, bool> cases[] = {
        {"Android=1", true},
        {"ProfileDateStart=&ProfileDateEnd=&StartDate=&EndDate=", true},
        {"ProfileDateStart=1000&ProfileDateEnd=1000", true},
        {"ProfileDateStart=1001", false},
        {"ProfileDateEnd=999", false},
        {"ProfileDateEnd=0", true},
        {"StartDate=5000&EndDate=5000", true},
        {"StartDate=5001", false},
        {"EndDate=4999", false},
        {"EndDate=0", false},
        {"StartDate=soon", false},
    };
    for (const auto& [reply, open] : cases)
        EXPECT_EQ(AdSwitch::read(decodeUrlVariables(reply).value(), firstLaunch, now, false).showIT, open) << reply;
}

TEST(AdSwitch, AndroidSparesItsEarliestPlayersInPlaceOfTheProfileWindow) {
    const Date began = parseCetDate("2015-01-22 19:16:00").value();
    // This profile end would shut out both players, so the second result shows that it is ignored
    // here.
    const UrlVariables reply{{"ProfileDateEnd", "1"}};
    EXPECT_FALSE(AdSwitch::read(reply, began - 1s, began + 24h, true).showIT);
    EXPECT_TRUE(AdSwitch::read(reply, began, began + 24h, true).showIT);
}

} // namespace
} // namespace hd
