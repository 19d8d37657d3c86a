#pragma once

#include "game/utils/DB.h"

namespace hd {

/// The settings that belong to the device rather than to a profile.
class UserSettingsDb {
public:
    static constexpr std::string_view USER_SETTINGS = "userSettings";
    static constexpr std::string_view START_AI_LEVEL = "start_ai_level";

    static Value userSettings() { return DB::getObject(USER_SETTINGS); }
    /// The level of the computer player in a game of one against one.
    static int startAiLevel() { return userSettings()[START_AI_LEVEL].asInt(1, 4).value_or(1); }
    static Value getLevelParapm(int level) { return Value::map().set(START_AI_LEVEL, level); }

    static void saveSettingsParametrs(const Value& values) {
        Value record = userSettings();
        record.merge(values);
        DB::saveObject(USER_SETTINGS, record);
    }
};

} // namespace hd
