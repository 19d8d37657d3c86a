#include "game/utils/DB.h"

#include "game/utils/AppsUtil.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/StatisticsSender.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {
constexpr std::string_view UNREADABLE = "error.read_local_data_error";

/// Every key that the game stores, besides the boards.
constexpr std::string_view KEYS[]{"profiles",
                                  "firstLaunch",
                                  "lives",
                                  "rate",
                                  "prev_popup",
                                  "rate_alert",
                                  "facebook_invite",
                                  "world_cup_popup_data",
                                  "inGameHints",
                                  "userSettings",
                                  "isPushNotificationRegistered",
                                  "gamesToSend",
                                  "errors",
                                  "deviceID",
                                  "skipDeviceInfo",
                                  "device_passes"};
} // namespace

DB::DB() : folder_(runtime().dataDirectory()) {}

Value DB::getObject(std::string_view name, Value defaultValue) {
    DB& self = instance();
    if (const auto cached = self.cache_.find(name); cached != self.cache_.end())
        return cached->second.isNull() ? defaultValue : cached->second;
    try {
        if (Value stored = self.folder_.read(name); !stored.isNull())
            return saveObject(name, std::move(stored));
    } catch (const std::runtime_error& error) {
        logWarning("{}", error.what());
        AppsUtil::log(UNREADABLE);
    }
    return defaultValue;
}

Value DB::saveObject(std::string_view name, Value value) {
    return instance().cache_.insert_or_assign(std::string(name), std::move(value)).first->second;
}

void DB::save() {
    DB& self = instance();
    if (self.write({self.cache_.begin(), self.cache_.end()}))
        self.folder_.setIncomplete(false);
}

void DB::save(std::initializer_list<std::string_view> names) {
    DB& self = instance();
    std::vector<Entry> values;
    for (const std::string_view name : names)
        if (const auto value = self.cache_.find(name); value != self.cache_.end())
            values.emplace_back(*value);
    self.write(values);
}

void DB::store(std::string_view name, const Value& value) {
    instance().write({{std::string(name), value}});
}

bool DB::takeLostChanges() {
    const ValueFolder& folder = instance().folder_;
    const bool lost = folder.isIncomplete();
    folder.setIncomplete(false);
    return lost;
}

void DB::setAsideUnreadable() {
    const auto isStored = [](std::string_view key) {
        return std::ranges::count(KEYS, key) > 0 || key.starts_with(FScoreboard::KEY_PREFIX);
    };
    // What the player would miss: their profiles, records and lives. The rest has its defaults.
    const auto wouldBeMissed = [](std::string_view key) {
        return key == PROFILES || key == StatisticsSender::GAMES || key == AppsUtil::LIVES_DATA ||
               key.starts_with(FScoreboard::KEY_PREFIX);
    };
    if (std::ranges::any_of(instance().folder_.setAsideUnreadable(isStored), wouldBeMissed))
        AppsUtil::log(UNREADABLE);
}

// A full disk fails every changed key alike: one line says so for all of them.
bool DB::write(const std::vector<Entry>& values) {
    std::vector<std::string_view> failed;
    std::string firstError;
    for (const auto& [name, value] : values) {
        try {
            folder_.write(name, value);
        } catch (const std::runtime_error& error) {
            if (failed.empty())
                firstError = error.what();
            failed.push_back(name);
        }
    }
    if (failed.empty()) {
        playerTold_ = false;
        return true;
    }

    logWarning("Could not store {} of {} values ({}): {}", failed.size(), values.size(), fmt::join(failed, ", "),
               firstError);
    folder_.setIncomplete(true);
    if (!std::exchange(playerTold_, true))
        AppsUtil::log("error.write_local_data_error");
    return false;
}

} // namespace hd
