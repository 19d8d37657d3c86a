#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

/// How the world cup is played, and a link to its web site if it has one.
class WorldCupRulesTab final : public FittedScreen {
public:
    WorldCupRulesTab();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void addLink(const std::string& address);

    Label& description_;
};

} // namespace hd
