#include "server/net/Admission.h"

#include <utility>

namespace hd::server {

Admission::Ticket::Ticket(Ticket&& other) noexcept
    : admission_(std::exchange(other.admission_, nullptr)), place_(other.place_) {}

Admission::Ticket& Admission::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        const Ticket replaced(std::move(*this));
        admission_ = std::exchange(other.admission_, nullptr);
        place_ = other.place_;
    }
    return *this;
}

Admission::Ticket::~Ticket() {
    if (!admission_)
        return;
    const std::scoped_lock lock(admission_->mutex_);
    admission_->release(*place_);
    admission_->places_.erase(place_);
}

void Admission::Ticket::idle(std::function<void()> shed) {
    if (!admission_)
        return;
    const std::scoped_lock lock(admission_->mutex_);
    if (!place_->isCounted)
        return;
    admission_->leave(*place_);
    place_->shed = std::move(shed);
    admission_->enter(*place_, State::Waiting);
}

void Admission::Ticket::busy() {
    if (!admission_)
        return;
    const std::scoped_lock lock(admission_->mutex_);
    if (!place_->isCounted || place_->state == State::Kept || place_->state == State::Exposed)
        return;
    admission_->leave(*place_);
    const Address& address = admission_->addresses_.at(place_->address);
    admission_->enter(*place_, address.kept < admission_->limits_.keptPerAddress ? State::Kept : State::Exposed);
}

bool Admission::Ticket::shedBy(std::function<void()> shed) {
    if (!admission_)
        return false;
    const std::scoped_lock lock(admission_->mutex_);
    if (place_->isCounted)
        place_->shed = std::move(shed);
    return place_->isCounted;
}

std::optional<Admission::Ticket> Admission::admit(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (const auto from = addresses_.find(address);
        from != addresses_.end() && from->second.count >= limits_.perAddress && !shedOldest(from->second.queues))
        return std::nullopt;
    if (total_ >= limits_.total && !shedOldest(all_))
        return std::nullopt;
    ++total_;
    ++addresses_[address].count;
    return Ticket(*this, places_.insert(places_.end(), Place{.address = address}));
}

int Admission::total() const {
    const std::scoped_lock lock(mutex_);
    return total_;
}

bool Admission::shedOldest(Queues& queues) {
    Queue& queue = queues.waiting.empty() ? queues.exposed : queues.waiting;
    if (queue.empty())
        return false;
    Place& oldest = *queue.front();
    const std::function<void()> shed = oldest.shed;
    release(oldest);
    if (shed)
        shed();
    return true;
}

void Admission::enter(Place& place, State state) {
    place.state = state;
    Address& address = addresses_.at(place.address);
    if (state == State::Kept) {
        ++address.kept;
        return;
    }
    Queue& all = queueOf(all_, state);
    place.inAll = all.insert(all.end(), &place);
    Queue& own = queueOf(address.queues, state);
    place.inAddress = own.insert(own.end(), &place);
}

void Admission::leave(Place& place) {
    const auto state = std::exchange(place.state, std::nullopt);
    if (!state)
        return;
    Address& address = addresses_.at(place.address);
    if (*state != State::Kept) {
        queueOf(all_, *state).erase(place.inAll);
        queueOf(address.queues, *state).erase(place.inAddress);
        return;
    }
    // The address may keep another in its place: the one that has been at work longest.
    --address.kept;
    if (!address.queues.exposed.empty()) {
        Place& next = *address.queues.exposed.front();
        leave(next);
        enter(next, State::Kept);
    }
}

void Admission::release(Place& place) {
    if (!std::exchange(place.isCounted, false))
        return;
    leave(place);
    place.shed = nullptr;
    --total_;
    const auto found = addresses_.find(place.address);
    if (--found->second.count == 0)
        addresses_.erase(found);
}

} // namespace hd::server
