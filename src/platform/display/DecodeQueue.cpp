/*
 * Admits decodings in order of arrival against a byte budget; enter(), a dropped ticket and a new
 * allowance each lead to startWhatFits(). No lock guards the counters, so these calls and drops
 * belong on one thread.
 */
#include "platform/display/DecodeQueue.h"

namespace hd {

struct DecodeQueue::State : std::enable_shared_from_this<State> {
    struct Waiting {
        std::size_t bytes;
        std::function<void(Ticket)> start;
    };

    std::size_t budget;
    std::size_t inHand = 0;
    std::deque<Waiting> waiting;

    void startWhatFits() {
        // Only the front is examined: with a budget of 100 and 60 in hand, 50 waits, and so does a
        // 10 behind it.
        while (!waiting.empty() && (inHand == 0 || inHand + waiting.front().bytes <= budget)) {
            Waiting next = std::move(waiting.front());
            waiting.pop_front();
            inHand += next.bytes;
            // The deleter runs even for a null pointer, once the last copy goes; its weak handle
            // lets a ticket outlive the queue.
            next.start(Ticket(nullptr, [state = weak_from_this(), bytes = next.bytes](void*) {
                if (const auto queue = state.lock()) {
                    queue->inHand -= bytes;
                    queue->startWhatFits();
                }
            }));
        }
    }
};

DecodeQueue::DecodeQueue(std::size_t budget) : state_(std::make_shared<State>()) {
    state_->budget = budget;
}

void DecodeQueue::enter(std::size_t bytes, std::function<void(Ticket)> start) {
    state_->waiting.push_back({bytes, std::move(start)});
    state_->startWhatFits();
}

DecodeQueue::Allowance DecodeQueue::allow(std::size_t bytes) {
    state_->budget += bytes;
    state_->startWhatFits();
    return {nullptr, [state = std::weak_ptr(state_), bytes](void*) {
                if (const auto queue = state.lock())
                    queue->budget -= bytes;
            }};
}

} // namespace hd
