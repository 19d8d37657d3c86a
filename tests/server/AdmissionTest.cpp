#include "server/net/Admission.h"

#include <gtest/gtest.h>

#include <map>

namespace hd::server {
namespace {

/// Connections by name, each from the address that its name starts with, and which of them have been shed.
class Connections {
public:
    explicit Connections(ConnectionLimits limits) : admission_(limits) {}

    /// Whether it was let in; it waits for its client.
    bool open(const std::string& name) {
        auto ticket = admission_.admit(name.substr(0, 1));
        if (!ticket)
            return false;
        ticket->idle([this, name] { shed_.push_back(name); });
        tickets_.insert_or_assign(name, std::move(*ticket));
        return true;
    }

    void atWork(const std::string& name) { tickets_.at(name).busy(); }
    void waiting(const std::string& name) {
        tickets_.at(name).idle([this, name] { shed_.push_back(name); });
    }
    void close(const std::string& name) { tickets_.erase(name); }

    std::vector<std::string> takeShed() { return std::exchange(shed_, {}); }
    int total() const { return admission_.total(); }

private:
    Admission admission_;
    std::map<std::string, Admission::Ticket> tickets_;
    std::vector<std::string> shed_;
};

using Names = std::vector<std::string>;

TEST(AdmissionTest, TheFirstFewAtWorkFromAnAddressAreKeptAndTheRestGiveWayAfterThoseThatWait) {
    Connections port({.perAddress = 5, .total = 8, .keptPerAddress = 2});
    for (const char* name : {"a1", "a2", "a3", "a4", "a5"})
        ASSERT_TRUE(port.open(name));
    for (const char* name : {"a1", "a2", "a3", "a4"})
        port.atWork(name);

    // At its own limit, the address gives up the one that waits, then those at work beyond the two that it keeps.
    const auto openAtWork = [&](const std::string& name) {
        EXPECT_TRUE(port.open(name));
        port.atWork(name);
    };
    openAtWork("a6");
    EXPECT_EQ(port.takeShed(), Names{"a5"});
    openAtWork("a7");
    EXPECT_EQ(port.takeShed(), Names{"a3"});

    // When one that is kept waits again, the longest at work beyond the two takes its place among the kept.
    port.waiting("a1");
    openAtWork("a8");
    EXPECT_EQ(port.takeShed(), Names{"a1"});
    for (const char* name : {"a9", "a10", "a11"})
        openAtWork(name);
    EXPECT_EQ(port.takeShed(), (Names{"a6", "a7", "a8"})) << "a2 and a4 are kept";
}

TEST(AdmissionTest, FillingThePortWithThoseAtWorkTakesAsManyAddressesAsEachKeeps) {
    Connections port({.perAddress = 6, .total = 6, .keptPerAddress = 2});
    for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6"}) {
        ASSERT_TRUE(port.open(name));
        port.atWork(name);
    }
    // Newcomers from elsewhere take the places of a's that are not kept, and what they keep is theirs in turn.
    for (const char* name : {"b1", "b2", "c1", "c2"}) {
        ASSERT_TRUE(port.open(name));
        port.atWork(name);
    }
    EXPECT_EQ(port.takeShed(), (Names{"a3", "a4", "a5", "a6"}));
    EXPECT_FALSE(port.open("d1"));
    EXPECT_TRUE(port.takeShed().empty());

    // A place given back is a place for the next.
    port.close("b2");
    EXPECT_TRUE(port.open("d1"));
    EXPECT_EQ(port.total(), 6);
}

} // namespace
} // namespace hd::server
