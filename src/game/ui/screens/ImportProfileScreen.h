#pragma once

#include "game/multiplayer/app42/App42Records.h"
#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class TransferCodeInput;

/// Fetches a profile that was exported on another device, by its transfer code.
class ImportProfileScreen final : public GenericScreen {
public:
    ImportProfileScreen();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onOkClick() override;
    void onBackClick() override;
    void onFound(const StorageAnswer& answer);
    void setBusy(bool busy);

    TransferCodeInput& code_;
    Label& info_;
    Scope lookUp_;
};

} // namespace hd
