#include "game/multiplayer/ProfileTransfer.h"

#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/control/ProfileNameInput.h"
#include "game/utils/DB.h"
#include "game/utils/Encoder.h"
#include "platform/display/text/Unicode.h"

#include <algorithm>

namespace hd {

namespace {

constexpr std::string_view FASTEST_ANSWER = "fastestAns";

/// Without a grab the fastest time is infinite, which JSON can only write as null.
void restoreInfinity(Value record) {
    if (record.contains(FASTEST_ANSWER) && record[FASTEST_ANSWER].isNull())
        record.set(FASTEST_ANSWER, std::numeric_limits<double>::infinity());
    for (const auto& [key, part] : record.entries())
        restoreInfinity(part);
}

} // namespace

Value ProfileTransfer::exportActiveProfile(const Value& stored) {
    return Value::map({{"userId", stored["userId"]},
                       {"userName", stored["userName"]},
                       {"settings", ProfileUtil::getActiveProfileSettings()},
                       {"statistics", ProfileUtil::getActiveProfileStatistics()},
                       {"achievements", ProfileUtil::getActiveProfileAchivements()}});
}

bool ProfileTransfer::import(const Value& document, const std::string& onlineId) {
    const std::string name = Encoder::decode(document["userName"].asString().value_or(""));
    if (name.empty() || !std::ranges::all_of(unicode::decode(name), ProfileNameInput::accepts))
        return false;
    // Among the profiles it lies one level deeper. If that is too deep to read, all of them would be lost.
    if (!Value::fromCbor(Value::list({document}).toCbor()))
        return false;
    ProfileUtil::createProfile(name);
    ProfileUtil::setActiveProfile(name);

    const Value statistics = document["statistics"].clone();
    restoreInfinity(statistics);
    ProfileUtil::updateActiveProfileAchivements(document["achievements"]);
    ProfileUtil::updateActiveProfileSettings(document["settings"]);
    ProfileUtil::updateActiveProfileStatistics(statistics);
    // Whatever the document says, it is this id that signs the player in.
    ProfileUtil::getActiveProfileSettings().set(ONLINE_ID, onlineId);

    ProfileUtil::store();
    return true;
}

} // namespace hd
