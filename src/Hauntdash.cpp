/*
 * Brings the game up and carries it through the device's lifecycle. Construction starts the
 * services, applies the active profile and builds the views, and only then listens to the runtime,
 * so its events meet a finished application. Leaving the foreground and exiting share one routine
 * that saves first and uploads afterwards. A flag remembers music that was cut off, and the next
 * activation uses it up.
 */
#include "Hauntdash.h"

#include "game/LayoutController.h"
#include "game/notification/TextNotificationController.h"
#include "game/ui/Locales.h"
#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/Facebook.h"
#include "platform/runtime/Runtime.h"
#include "views/GameView.h"
#include "views/containers/GameConteiner.h"
#include "views/containers/GpuContainer.h"

namespace hd {

// The strings take the locale from `buildSettings_`, since the parameter has been moved from by
// then. This relies on `buildSettings_` being declared before `strings_`.
Hauntdash::Hauntdash(BuildSettings settings, Extensions extensions)
    : buildSettings_(std::move(settings)), extensions_(std::move(extensions)),
      strings_(runtime().contentDirectory() / "strings",
               firstLocale(buildSettings_.locale, runtime().device().language)),
      menuLayer_(std::make_unique<MainUI>()) {
    LayoutController::setBaseScale(runtime().stage().stageSize());
    // Rotation stays off until `InitializationProgress::removedBlackLock()` turns it on.
    runtime().setAutoOrients(false);
    startServices();
    startViews();

    runtime().addEventListener(Runtime::INVOKE, this, onInvoke);
    runtime().addEventListener(Runtime::ACTIVATE, this, &Hauntdash::onAppActivated);
    runtime().addEventListener(Runtime::DEACTIVATE, this, &Hauntdash::onAppDeactivated);
    runtime().addEventListener(Runtime::EXITING, this, &Hauntdash::onAppExiting);
    runtime().addEventListener(Runtime::UNCAUGHT_ERROR, this, StatisticsSender::updateError);
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::SHOW_ORIGINAL_GAME_VIEW, this, [] {
        SoundController::setGamePhase(SoundController::Phase::Game);
    });
}

// Defined here because the header only declares the view classes, and their `unique_ptr` members
// need the complete types to delete them.
Hauntdash::~Hauntdash() = default;

std::filesystem::path Hauntdash::icon(const std::filesystem::path& contentDirectory) {
    return contentDirectory / "images/native/icon.png";
}

std::filesystem::path Hauntdash::splash(const std::filesystem::path& contentDirectory) {
    return contentDirectory / "images/native/splash.webp";
}

void Hauntdash::startServices() {
    DB::checkStoredFiles();
    ProfileUtil::initialize();
    GameCenterController::init();
    StatisticsSender::initialize();
    applyProfileSettings();
    if (DB::takeLostChanges())
        AppsUtil::log("error.changes_lost_at_exit");
    Facebook::init();
    Ads::initAds();
    AppsUtil::registerForPushNotification(*this);

    constexpr std::string_view FIRST_LAUNCH = "firstLaunch";
    // An entry that is missing or is not a date counts as a first launch. Later launches leave the
    // stored date as it is.
    globalVars_.firstLaunch = !DB::getObject(FIRST_LAUNCH).asDate();
    if (globalVars_.firstLaunch)
        DB::saveObject(FIRST_LAUNCH, scheduler().date());
}

// The order is that in which they hear the buses: the settings first, then the match controller, then the views.
void Hauntdash::startViews() {
    Stage& stage = runtime().stage();
    mainView_ = std::make_unique<GameView>();
    // The controller is given the game view, so the view is made first. The order of the members
    // also destroys the controller before the view.
    notifications_ = std::make_unique<TextNotificationController>(*mainView_);
    stage.nativeLayer().add<GameConteiner>();
    // `menuLayer_` is empty after this line and must not be used again.
    stage.add<GpuContainer>(std::move(menuLayer_));
    InitializationAtlases::startLoading();
}

void Hauntdash::applyProfileSettings() {
    const Value settings = ProfileUtil::getActiveProfileSettings();
    gameSettings_.applyProfileOptions();
    // A stored locale that `LOCALES` does not list is passed over, and the one chosen at
    // construction stays.
    if (const auto locale = settings["locale"].asString();
        locale && std::ranges::count(LOCALES, *locale, &Locale::locale) > 0)
        setLocale(*locale);
    // Before the first profile, sound and music begin with the title.
    if (ProfileUtil::hasActiveProfile()) {
        // A profile without these entries gets both sound and music.
        SoundController::enableSound(settings["isSoundsEnabled"].asBool().value_or(true));
        SoundController::playMusic(settings["isMusicEnabled"].asBool().value_or(true));
    }
}

// The first argument with `request_ids` ends the search, and only the last id in its list is
// processed: `request_ids=11,12,13` yields 13. A malformed argument is reported and the next one
// is tried.
void Hauntdash::onInvoke(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const std::optional<UrlVariables> variables = decodeUrlVariables(argument);
        if (!variables)
            StatisticsSender::updateError("A launch argument is not of the form name=value&name=value.");
        else if (const auto ids = variables->find("request_ids"); ids != variables->end())
            return FacebookRequestProcessor::process(std::string(split(ids->second, ',').back()));
    }
}

void Hauntdash::onAppActivated() {
    StatisticsSender::send();
    // At launch nothing could show a result yet, and the start screen asks after its intro.
    if (globalVars_.gameNameAnimationStarted)
        Challenges::collectResults();
    // Reading and clearing the flag in one step keeps a second activation in a row from starting
    // the music again.
    if (std::exchange(musicInterrupted_, false))
        SoundController::playMusic(ProfileUtil::getActiveProfileSettings()["isMusicEnabled"].asBool().value_or(true));
}

void Hauntdash::onAppDeactivated() {
    saveAndSend();
    // This must come before the music is stopped. The old value is kept because a second
    // deactivation in a row finds the music already silent and would otherwise forget it.
    musicInterrupted_ = musicInterrupted_ || SoundController::musicPlaying();
    SoundController::stopMusic();
}

// An upload that succeeds now must still be stored, or the next run would send it again.
void Hauntdash::onAppExiting() {
    saveAndSend();
    http_.finishWrites();
}

void Hauntdash::saveAndSend() {
    ProfileUtil::saveProfiles();
    StatisticsSender::save();
    // The store is saved after the profiles and the statistics, so that whatever they put into it
    // is included.
    DB::save();
    StatisticsSender::send();
}

} // namespace hd
