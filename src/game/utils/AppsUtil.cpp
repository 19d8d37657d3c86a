/*
 * Gathers the game's calls to the server, its platform tests, the stored lives and rating, and the
 * links into store, mail and push services. The three request functions differ only in what they
 * report and whether the form outlives its owner; postForm() does the work for all of them. Lives
 * and rating have no copy in memory: each getter reads DB afresh, so callbacks that run late still
 * see the current values. What depends on an answer from outside, such as the reward for a rating,
 * happens in a callback and not when the function returns.
 */
#include "game/utils/AppsUtil.h"

#include "game/data/BuildSettings.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/utils/DB.h"
#include "game/utils/ProfileUtil.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/PushExtension.h"
#include "platform/extensions/SocialExtension.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

#include <fmt/format.h>

namespace hd {

namespace {

constexpr int LIVES_FOR_RATING = 5;
constexpr int MAX_LIVES = 1'000'000;
constexpr std::string_view PUSH_REGISTERED = "isPushNotificationRegistered";

// Looks for a part of the manufacturer string, with case, so the platform tests do not exclude
// each other: "Android Amazon" would satisfy both isAndroid() and isAmazon().
bool isMadeBy(std::string_view maker) {
    return runtime().device().manufacturer.find(maker) != std::string::npos;
}

/// Empty when the build has no id for this device's store.
std::string reviewLink() {
    const BuildSettings& build = buildSettings();
    // Tested first, so an Amazon device that also calls itself Android gets the market link. Any
    // other device gets the App Store page, which needs both the host and the id.
    if (AppsUtil::isAndroid())
        return build.googlePlayAppId.empty() ? "" : "market://details?id=" + build.googlePlayAppId + "&reviewId=0";
    if (build.appStoreHost.empty() || build.appleAppId.empty())
        return {};
    return fmt::format("https://{}/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                       "?onlyLatestVersion=false&type=Purple+Software&id={}",
                       build.appStoreHost, build.appleAppId);
}

void postForm(const Owner& owner, std::string_view path, UrlVariables fields, bool outlivesOwner,
              std::function<void(const ServerReply&)> done) {
    // The login is added to this function's own copy of the fields, and replaces entries of the
    // same names that the caller passed.
    fields["userName"] = buildSettings().makerUser;
    fields["userPass"] = buildSettings().makerPassword;
    HttpRequest request;
    // Any other path could turn the address into that of another host.
    request.url = path.starts_with('/') ? serverAccess().addressOf(path) : "";
    request.body = encodeUrlVariables(fields);
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.outlivesOwner = outlivesOwner;
    http().send(owner, std::move(request), [done = std::move(done)](const HttpResponse& response) {
        // A failed response or a body that cannot be decoded gives empty variables, but the status
        // is passed on as it came. A caller can therefore meet status 200 with nothing in the map.
        const auto variables = response.ok() ? decodeUrlVariables(trim(response.body)) : std::nullopt;
        done({response.status, variables.value_or(UrlVariables())});
    });
}

} // namespace

void AppsUtil::serverRequest(const Owner& owner, std::string_view path, UrlVariables params,
                             std::function<void(const UrlVariables&)> done) {
    serverRequestFL(owner, path, std::move(params),
                    [done = std::move(done)](const ServerReply& reply) { done(reply.variables); });
}

void AppsUtil::serverRequestFL(const Owner& owner, std::string_view path, UrlVariables params,
                               std::function<void(const ServerReply&)> done) {
    postForm(owner, path, std::move(params), false, std::move(done));
}

void AppsUtil::serverUpload(const Owner& owner, std::string_view path, UrlVariables params,
                            std::function<void(const ServerReply&)> done) {
    postForm(owner, path, std::move(params), true, std::move(done));
}

bool AppsUtil::isAndroid() {
    return isMadeBy("Android");
}

bool AppsUtil::isIOS() {
    return isMadeBy("iOS");
}

bool AppsUtil::isAmazon() {
    return isMadeBy("Amazon");
}

void AppsUtil::createProfile(const std::string& name) {
    ProfileUtil::createProfile(name);
    // Written to the active profile, hence after the new profile has been created.
    ProfileUtil::updateActiveProfileSettings(Value::map({{"cardNumber", 20},
                                                         {"flipCardManually", false},
                                                         {"countdown", 1},
                                                         {"errorsAllowed", true},
                                                         {"isBabyModeEnabled", false},
                                                         {"isSwipeEnabled", false}}));
    // Only a missing record is filled. A player who has spent every life has a stored 0, which is
    // not null, and gains no life by making another profile.
    if (DB::getObject(LIVES_DATA).isNull())
        setLives(1);
    if (DB::getObject(RATE_DATA).isNull())
        DB::saveObject(RATE_DATA, Value::map({{"isRated", false}}));
    ProfileUtil::store();
}

int AppsUtil::getLives() {
    return DB::getObject(LIVES_DATA).asInt(0, MAX_LIVES).value_or(0);
}

// A life spent or earned is stored at once, as one step with whatever came with it.
void AppsUtil::setLives(int lives) {
    DB::saveObject(LIVES_DATA, lives);
    DB::commit();
}

bool AppsUtil::canBeRated() {
    return !reviewLink().empty();
}

// The lives are the menu layer's to give, whatever has become of the screen that asked.
void AppsUtil::showRateIt(std::function<void()> rated) {
    if (!canBeRated())
        return;
    // Nothing is recorded unless the page opened, so a failed attempt leaves the reward for a
    // later one.
    runtime().openUrl(reviewLink(), MainUI::instance(), [rated = std::move(rated)](bool opened) {
        if (!opened)
            return;
        // Must be read before the flag is written, or no rating would ever count as the first. A
        // player with 2 lives has 7 after the first rating, and still 7 after the next.
        const bool firstRating = !isAppAlreadyRated();
        // On a first rating setLives() commits right after this, so the flag and the new lives are
        // stored together.
        DB::saveObject(RATE_DATA, DB::getObject(RATE_DATA).set("isRated", true));
        if (firstRating)
            setLives(getLives() + LIVES_FOR_RATING);
        if (rated)
            rated();
    });
}

bool AppsUtil::isAppAlreadyRated() {
    return DB::getObject(RATE_DATA)["isRated"].asBool().value_or(false);
}

int AppsUtil::getPrevPopupId() {
    return DB::getObject(PREV_POPUP_ID).asInt(1, 2).value_or(-1);
}

void AppsUtil::registerForPushNotification(const Owner& owner) {
    PushExtension* push = extensions().push.get();
    if (!push || DB::getObject(PUSH_REGISTERED).asBool().value_or(false))
        return;
    // Attached before the registration starts, so that an early answer is not missed. Only consent
    // is recorded; after a refusal the next call asks again.
    push->addEventListener(PushExtension::PERMISSION_GIVEN, &owner, [] { DB::saveObject(PUSH_REGISTERED, true); });
    push->setDeviceReady();
    push->registerForPushNotification();
}

void AppsUtil::composeMail(const Owner& owner, const std::string& recipient, const std::string& subject,
                           const std::string& body, std::function<void(bool handedOver)> done) {
    // The device's composer is preferred. `done` then runs during this call, and its true means
    // that the letter was handed over, not that it was sent.
    if (SocialExtension* social = extensions().social.get(); social && social->canSendMail()) {
        social->showMailComposer(recipient, subject, body);
        if (done)
            done(true);
        return;
    }
    // Without the encoding, an & in the subject would begin another field of the link. The @ of
    // the recipient is exempted, as the address needs it.
    const std::string link = fmt::format("mailto:{}?subject={}", percentEncode(recipient, "@"), percentEncode(subject));
    // Here `done` is left to openUrl() and learns whether the link was opened. An empty body adds
    // no field.
    runtime().openUrl(body.empty() ? link : link + "&body=" + percentEncode(body), owner, std::move(done));
}

void AppsUtil::log(std::string_view key) {
    // The waiting listener owns a copy of the key, because the caller's text may be gone when the
    // event comes. Both branches call localize() only at the moment of showing.
    if (MainUI::isInitialized())
        MainUI::showMessage(localize(key));
    else
        MainUI::instance().once(UIEvent::INITIALIZED, &MainUI::instance(),
                                [key = std::string(key)] { MainUI::showMessage(localize(key)); });
}

} // namespace hd
