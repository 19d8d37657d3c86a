/*
 * Decides who gets a place on a port and who loses one for it. A counted place is in places_, in a
 * queue of its address and in that address's count in ranking_, and these must agree. A place that
 * is shed leaves the counts at once but stays in places_ until its ticket ends, so the ticket's
 * iterator stays valid. One mutex guards all this, and the private methods expect it to be held.
 */
#include "server/net/Admission.h"

#include <utility>

namespace hd::server {

Admission::Ticket::Ticket(Ticket&& other) noexcept
    : admission_(std::exchange(other.admission_, nullptr)), place_(other.place_) {}

Admission::Ticket& Admission::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        // Takes the old place along and gives it up at the end of this block; overwritten, it
        // would stay counted for good.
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

// Checking and storing under one lock leaves no gap: a connection is shed either before, which
// returns false, or later, through the new function.
bool Admission::Ticket::shedBy(std::function<void()> shed) {
    if (!admission_)
        return true;
    const std::scoped_lock lock(admission_->mutex_);
    if (place_->isCounted)
        place_->shed = std::move(shed);
    return place_->isCounted;
}

void Admission::Ticket::heard() {
    if (!admission_)
        return;
    const std::scoped_lock lock(admission_->mutex_);
    if (!place_->isCounted)
        return;
    Address& address = admission_->addresses_.at(place_->address);
    // Chosen before isHeard changes, since queueOf() goes by that flag.
    Queue& was = address.queueOf(*place_);
    place_->isHeard = true;
    place_->heardAt = Clock::now();
    // Moving to the end keeps the queue sorted by heardAt, and a splice keeps inAddress valid.
    address.heard.splice(address.heard.end(), was, place_->inAddress);
}

std::size_t Admission::Ticket::addressHolds() const {
    if (!admission_)
        return 0;
    const std::scoped_lock lock(admission_->mutex_);
    return place_->isCounted ? admission_->addresses_.at(place_->address).count() : 0;
}

std::optional<Admission::Ticket> Admission::admit(const std::string& address) {
    if (limits_.perAddress < 1 || limits_.total < 1)
        return std::nullopt;
    const std::scoped_lock lock(mutex_);
    const auto found = addresses_.find(address);
    const std::size_t holds = found == addresses_.end() ? 0 : found->second.count();
    if (holds >= static_cast<std::size_t>(limits_.perAddress)) {
        if (!shedLongestIdle(found->second, holds))
            return std::nullopt;
    } else if (total_ >= limits_.total && !shedLongestIdle(*toGiveWay(address, holds), holds)) {
        return std::nullopt;
    }

    // Looked up again, since shedding may have erased the entry that was found: with one place per
    // address, its count has just dropped to zero.
    const auto [entry, isNew] = addresses_.try_emplace(address);
    Address& own = entry->second;
    rank(entry->first, own.count(), own.count() + 1);
    const auto place = places_.insert(places_.end(), Place{.address = address});
    place->inAddress = own.silent.insert(own.silent.end(), &*place);
    ++total_;
    ++admitted_;
    return Ticket(*this, place);
}

int Admission::total() const {
    const std::scoped_lock lock(mutex_);
    return total_;
}

long Admission::admitted() const {
    const std::scoped_lock lock(mutex_);
    return admitted_;
}

// Say the newcomer's address holds 2. If the largest other holds 3, that one gives way, as 2 + 1
// is no more than 3; if it holds 2, the newcomer's own does.
Admission::Address* Admission::toGiveWay(const std::string& address, std::size_t holds) {
    // The port is full, so some address holds one.
    auto most = ranking_.rbegin();
    if (most->second == address) {
        if (std::next(most) == ranking_.rend())
            return &addresses_.at(address);
        ++most;
    }
    // With the newcomer, its own address may be the one that holds the most; on a tie, the others give way.
    if (holds + 1 > most->first)
        return &addresses_.at(address);
    return &addresses_.at(std::string(most->second));
}

bool Admission::shedLongestIdle(Address& address, std::size_t newcomersHold) {
    Place& longestIdle = address.longestIdle();
    // From an address that holds 2, a newcomer may shed even a recently heard connection of one
    // that holds 4, but not of one that holds 3: with it, both would hold 3.
    const bool isSmaller = newcomersHold == 0 || newcomersHold + 1 < address.count();
    if (longestIdle.isHeard && !isSmaller && Clock::now() - longestIdle.heardAt < limits_.recentlyHeard)
        return false;
    // Taken out first, because release() clears it. It runs under the mutex, so it must not call
    // back into the admission directly.
    const std::function<void()> shed = std::move(longestIdle.shed);
    release(longestIdle);
    if (shed)
        shed();
    return true;
}

// A place may come here twice, when shed and when its ticket ends; only the first time counts.
void Admission::release(Place& place) {
    if (!std::exchange(place.isCounted, false))
        return;
    place.shed = nullptr;
    --total_;
    const auto found = addresses_.find(place.address);
    Address& address = found->second;
    rank(found->first, address.count(), address.count() - 1);
    address.queueOf(place).erase(place.inAddress);
    if (address.count() == 0)
        addresses_.erase(found);
}

// The ranking's views point to the keys of addresses_, so callers pass the key itself, and an
// entry must leave the ranking before its address is erased.
void Admission::rank(const std::string& address, std::size_t before, std::size_t after) {
    if (before > 0)
        ranking_.erase({before, address});
    if (after > 0)
        ranking_.emplace(after, address);
}

} // namespace hd::server
