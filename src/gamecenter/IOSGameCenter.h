#pragma once

#include "gamecenter/IGameCenter.h"

namespace hd {

/// Apple's Game Center.
class IOSGameCenter final : public IGameCenter {
public:
    using IGameCenter::IGameCenter;

    std::string_view icon() const override { return "Game-Center2"; }
};

} // namespace hd
