#include "server/net/Admission.h"

#include <gtest/gtest.h>

#include <map>

namespace hd::server {
namespace {

using namespace std::chrono_literals;

/// Connections by name, each from the address that its name starts with, and which of them have been shed.
class Connections {
public:
    explicit Connections(ConnectionLimits limits) : admission_(limits) {}

    /// Whether it was let in.
    bool open(const std::string& name) {
        auto ticket = admission_.admit(name.substr(0, 1));
        if (!ticket)
            return false;
        ticket->shedBy([this, name] { shed_.push_back(name); });
        tickets_.insert_or_assign(name, std::move(*ticket));
        return true;
    }

    void openAll(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(open(name)) << name;
    }

    void heard(const std::string& name) { tickets_.at(name).heard(); }
    void close(const std::string& name) { tickets_.erase(name); }
    Admission& admission() { return admission_; }

    std::vector<std::string> takeShed() { return std::exchange(shed_, {}); }
    int total() const { return admission_.total(); }

private:
    Admission admission_;
    std::map<std::string, Admission::Ticket> tickets_;
    std::vector<std::string> shed_;
};

using Names = std::vector<std::string>;

TEST(AdmissionTest, AFullPortShedsFromTheAddressThatHoldsTheMostItsLongestIdleFirst) {
    Connections port({.perAddress = 8, .total = 6, .recentlyHeard = 0ms});
    port.openAll({"a1", "a2", "a3", "a4", "b1", "b2"});
    port.heard("a1");

    // a holds the most; a2 has been idle longest since a1 spoke.
    ASSERT_TRUE(port.open("c1"));
    EXPECT_EQ(port.takeShed(), Names{"a2"});
    ASSERT_TRUE(port.open("c2"));
    EXPECT_EQ(port.takeShed(), Names{"a3"});

    // Each holds two now. b1 is the idlest of all, but an address that would hold more than any other with its
    // newcomer gives way itself, and a newcomer from a fresh one takes a place from one that holds as many as any.
    ASSERT_TRUE(port.open("c3"));
    EXPECT_EQ(port.takeShed(), Names{"c1"});
    ASSERT_TRUE(port.open("d1"));
    EXPECT_EQ(port.takeShed().size(), 1U);
    EXPECT_EQ(port.total(), 6);

    // A place given back is a place for the next, and nobody gives way for it.
    port.close("d1");
    ASSERT_TRUE(port.open("e1"));
    EXPECT_TRUE(port.takeShed().empty());
}

TEST(AdmissionTest, AnAddressAtItsLimitShedsItsOwnSilentOnesFirstThenItsLongestIdle) {
    Connections port({.perAddress = 4, .total = 100, .recentlyHeard = 0ms});
    port.openAll({"b1", "a1", "a2", "a3", "a4"});
    for (const char* name : {"a3", "a1", "a2"})
        port.heard(name);
    // a4 is the newest, but has said nothing; then a3 has been idle longest of those that spoke.
    ASSERT_TRUE(port.open("a5"));
    ASSERT_TRUE(port.open("a6"));
    EXPECT_EQ(port.takeShed(), (Names{"a4", "a5"}));
    port.heard("a6");
    ASSERT_TRUE(port.open("a7"));
    EXPECT_EQ(port.takeShed(), Names{"a3"});
    EXPECT_EQ(port.total(), 5);
}

TEST(AdmissionTest, ANewcomerGetsInUnderACrowdOfAddressesThatEachHoldOne) {
    Connections port({.perAddress = 8, .total = 4});
    port.openAll({"a1", "b1", "c1", "d1"});
    for (const char* name : {"a1", "b1", "c1", "d1"})
        port.heard(name);
    ASSERT_TRUE(port.open("e1"));
    EXPECT_EQ(port.takeShed().size(), 1U);
    EXPECT_EQ(port.total(), 4);
}

TEST(AdmissionTest, ACrowdThatSpokeLatelyTakesNoPlaceFromItself) {
    Connections port({.perAddress = 4, .total = 6, .recentlyHeard = 1min});
    port.openAll({"a1", "a2", "a3", "a4", "b1", "b2"});
    for (const char* name : {"a1", "a2", "a3", "a4", "b1", "b2"})
        port.heard(name);

    // An address at its own limit takes no place from itself that has just spoken.
    EXPECT_FALSE(port.open("a5"));
    // b would still hold fewer than a, but then as many: its next is refused.
    ASSERT_TRUE(port.open("b3"));
    port.heard("b3");
    EXPECT_EQ(port.takeShed(), Names{"a1"});
    EXPECT_FALSE(port.open("b4"));
    EXPECT_TRUE(port.takeShed().empty());

    // A fresh address always gets in, from one that holds the most.
    ASSERT_TRUE(port.open("c1"));
    EXPECT_EQ(port.takeShed(), Names{"b1"});
    EXPECT_EQ(port.total(), 6);
}

TEST(AdmissionTest, APlaceShedBeforeItsConnectionTookItOverIsRefusedToIt) {
    Connections port({.perAddress = 8, .total = 1});
    auto handedOver = port.admission().admit("a");
    ASSERT_TRUE(handedOver);
    // The one that let go of it has done so, and the one that takes it over has yet to say how to shed it.
    ASSERT_TRUE(port.open("b1"));
    EXPECT_EQ(port.total(), 1);
    EXPECT_FALSE(handedOver->shedBy([] { ADD_FAILURE() << "a shed place is not shed again"; }));
    handedOver->heard();
    EXPECT_EQ(port.total(), 1);
    handedOver.reset();
    EXPECT_EQ(port.total(), 1);
}

} // namespace
} // namespace hd::server
