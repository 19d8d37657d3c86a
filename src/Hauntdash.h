#pragma once

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/BuildSettings.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "game/utils/Ads.h"
#include "game/utils/Challenges.h"
#include "game/utils/DB.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/StatisticsSender.h"
#include "gamecenter/GameCenterController.h"
#include "particles/ClickParticles.h"
#include "platform/extensions/Extensions.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/ResourceManager.h"
#include "views/DrawFigure.h"

#include <memory>

namespace hd {

class GameView;
class MainUI;
class TextNotificationController;

/// The application. It owns the state behind every static holder, built in this order and destroyed in reverse, starts
/// the services and the views, and answers the device's lifecycle. The runtime must outlive it.
class Hauntdash final : public Owner {
public:
    explicit Hauntdash(BuildSettings settings = {}, Extensions extensions = {});
    ~Hauntdash() override;

    /// The window's icon and the picture that fills the screen until the first frame, in the content's folder.
    static std::filesystem::path icon(const std::filesystem::path& contentDirectory);
    static std::filesystem::path splash(const std::filesystem::path& contentDirectory);

private:
    void startServices();
    void startViews();
    void applyProfileSettings();

    static void onInvoke(const std::vector<std::string>& arguments);
    void onAppActivated();
    void onAppDeactivated();
    void onAppExiting();
    void saveAndSend();

    ActiveBuildSettings buildSettings_;
    ActiveExtensions extensions_;
    ResourceManager strings_;

    InitializationProgress startUpBus_;
    ContainerInitializationProgress containerBus_;
    GameActions actionBus_;
    ButtonActions buttonBus_;
    GameBus gameBus_;

    GlobalVars globalVars_;
    GameSettings gameSettings_;
    DB store_;
    ProfileUtil profiles_;
    SoundController sound_;
    HttpClient http_{buildSettings_.caFile};
    StatisticsSender statistics_;
    GameCenterController leaderboards_;
    Ads ads_;
    FacebookRequestProcessor requests_;
    Challenges challenges_;

    Assets assets_;
    InitializationAtlases atlases_;
    ClickParticles particles_;
    DrawFigure shapes_;

    /// There from the start, to be listened to; the GPU root takes it over.
    std::unique_ptr<MainUI> menuLayer_;
    std::unique_ptr<GameView> mainView_;
    std::unique_ptr<TextNotificationController> notifications_;

    bool musicInterrupted_ = false;
};

} // namespace hd
