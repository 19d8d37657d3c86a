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
    admission_->release(*place_);
    admission_->places_.erase(place_);
}

void Admission::Ticket::idle(std::function<void()> shed) {
    if (!admission_ || !place_->isCounted)
        return;
    admission_->stopWaiting(*place_);
    place_->isWaiting = true;
    place_->shed = std::move(shed);
    place_->inAll = admission_->waiting_.insert(admission_->waiting_.end(), &*place_);
    auto& waiting = admission_->addresses_[place_->address].waiting;
    place_->inAddress = waiting.insert(waiting.end(), &*place_);
}

void Admission::Ticket::busy() {
    if (admission_)
        admission_->stopWaiting(*place_);
}

std::optional<Admission::Ticket> Admission::admit(const std::string& address) {
    if (const auto from = addresses_.find(address);
        from != addresses_.end() && from->second.count >= limits_.perAddress && !shedOldest(from->second.waiting))
        return std::nullopt;
    if (total_ >= limits_.total && !shedOldest(waiting_))
        return std::nullopt;
    ++total_;
    ++addresses_[address].count;
    return Ticket(*this, places_.insert(places_.end(), Place{.address = address}));
}

bool Admission::shedOldest(Queue& waiting) {
    if (waiting.empty())
        return false;
    Place& oldest = *waiting.front();
    const std::function<void()> shed = std::move(oldest.shed);
    release(oldest);
    shed();
    return true;
}

void Admission::stopWaiting(Place& place) {
    if (!std::exchange(place.isWaiting, false))
        return;
    place.shed = nullptr;
    waiting_.erase(place.inAll);
    addresses_.at(place.address).waiting.erase(place.inAddress);
}

void Admission::release(Place& place) {
    if (!std::exchange(place.isCounted, false))
        return;
    stopWaiting(place);
    --total_;
    const auto found = addresses_.find(place.address);
    if (--found->second.count == 0)
        addresses_.erase(found);
}

} // namespace hd::server
