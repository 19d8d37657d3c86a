/*
 * Checks how a queue lets work through against a budget of ten bytes. The fixture's enter() queues
 * a numbered picture whose callback notes the start and keeps the ticket in `held`; drop() gives
 * that ticket back, which frees its bytes and may start a waiting picture within the same call.
 */
#include "platform/display/DecodeQueue.h"

#include <gmock/gmock.h>

#include <map>

namespace hd {
namespace {

using testing::ElementsAre;

class DecodeQueueTest : public testing::Test {
protected:
    DecodeQueue queue{10};
    std::map<int, DecodeQueue::Ticket> held;
    std::vector<int> started;

    void enter(int picture, std::size_t bytes) {
        queue.enter(bytes, [this, picture](DecodeQueue::Ticket ticket) {
            started.push_back(picture);
            held[picture] = std::move(ticket);
        });
    }

    // Out of the map first, as dropping a ticket may start the next.
    void drop(int picture) {
        DecodeQueue::Ticket ticket = std::move(held.at(picture));
        held.erase(picture);
    }
};

// Once 1 is dropped, 6 bytes are in hand and 6 + 5 is over ten, so 3 waits; picture 5 would fit
// with its one byte but may not overtake. The 30 bytes of picture 4 start when nothing else is in
// hand.
TEST_F(DecodeQueueTest, LetsThroughWhatFitsInTurnAndALargePictureAlone) {
    enter(1, 4);
    enter(2, 6);
    enter(3, 5);
    enter(4, 30);
    enter(5, 1);
    EXPECT_THAT(started, ElementsAre(1, 2));

    drop(1);
    EXPECT_THAT(started, ElementsAre(1, 2));
    drop(2);
    EXPECT_THAT(started, ElementsAre(1, 2, 3));
    drop(3);
    EXPECT_THAT(started, ElementsAre(1, 2, 3, 4));
    drop(4);
    EXPECT_THAT(started, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DecodeQueueTest, AnAllowanceLetsMoreThroughWhileItIsHeld) {
    enter(1, 6);
    enter(2, 6);
    EXPECT_THAT(started, ElementsAre(1));
    // With ten more allowed, 6 + 6 fits into 20, so picture 2 starts inside this call.
    DecodeQueue::Allowance more = queue.allow(10);
    EXPECT_THAT(started, ElementsAre(1, 2));

    // Twelve in hand, over a budget of ten again.
    more.reset();
    enter(3, 1);
    EXPECT_THAT(started, ElementsAre(1, 2));
    drop(1);
    EXPECT_THAT(started, ElementsAre(1, 2, 3));
}

TEST_F(DecodeQueueTest, ATicketDroppedAfterTheQueueIsHarmless) {
    std::optional<DecodeQueue> shortLived(10);
    DecodeQueue::Ticket kept;
    shortLived->enter(20, [&](DecodeQueue::Ticket ticket) { kept = std::move(ticket); });
    // Waits behind the 20 bytes, which were let through alone, and is still waiting when the queue
    // goes.
    shortLived->enter(1, [](DecodeQueue::Ticket) { FAIL() << "started after its queue had gone"; });
    shortLived.reset();
    kept.reset();
}

} // namespace
} // namespace hd
