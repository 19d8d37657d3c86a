#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/Group.h"

namespace hd {

class Label;

/// A player whose connection is being recovered, with the seconds that are left for it.
class RecoveringUserItemRenderer final : public Group {
public:
    /// The seconds have run out.
    static constexpr Event<> REMOVE_PLAYER{"removeRecoveringPlayer"};

    RecoveringUserItemRenderer(const std::string& username, double width);

    const std::string& username() const;

private:
    void showSecondsLeft();

    Label& name_;
    Label& seconds_;
    Timer countdown_;
};

} // namespace hd
