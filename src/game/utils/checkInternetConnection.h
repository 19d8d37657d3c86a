#pragma once

#include "platform/core/Owner.h"

#include <functional>
#include <string>

namespace hd {

/// Tries an address, in rounds, until it answers.
class checkInternetConnection final : public Owner {
public:
    /// Starts at once. `onComplete` is called after every round that fails, and a last time at the success.
    checkInternetConnection(std::string address, std::function<void()> onComplete);

    bool connectionPresent() const { return connectionPresent_; }

private:
    void tryOnce();
    void onAnswer(bool reached);

    std::string address_;
    std::function<void()> onComplete_;
    int failures_ = 0;
    bool connectionPresent_ = false;
};

} // namespace hd
