#pragma once

#include "game/multiplayer/AuthenticationHandler.h"
#include "game/multiplayer/app42/App42Records.h"
#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class Button;

/// Stores the active profile on the backend, and mails the player the code with which another device fetches it.
class ExportProfileScreen final : public GenericScreen {
public:
    ExportProfileScreen();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;

    void onExportClick();
    void onSignInFailed(const std::string& message);
    void findDocument();
    void replaceDocument(const BackendDocument& document);
    void sendMail();

    Button& exportButton_;
    Label& info_;
    AuthenticationHandler signIn_;
    Scope export_;
};

} // namespace hd
