#pragma once

#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

class AppleLoaderGpu;
class RecoveringUserItemRenderer;

/// Stands over an online game while connections are being recovered, lists whose they are, and closes itself when none
/// is left.
class RecoveringConnectionPopup final : public GenericPopup {
public:
    explicit RecoveringConnectionPopup(const std::string& username = {});

private:
    void initializeScreen() override;
    void drawDefault() override;
    void addRow(const std::string& username);
    void removeRow(RecoveringUserItemRenderer& row);
    void stopWaitingFor(const std::string& username);
    void onChatRecovered();

    /// Oldest first.
    std::vector<RecoveringUserItemRenderer*> rows_;
    AppleLoaderGpu* spinner_ = nullptr;
};

} // namespace hd
