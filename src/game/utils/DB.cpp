#include "game/utils/DB.h"

#include "game/utils/AppsUtil.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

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
        AppsUtil::log("Can't get data from local storage.");
    }
    return defaultValue;
}

Value DB::saveObject(std::string_view name, Value value) {
    return instance().cache_.insert_or_assign(std::string(name), std::move(value)).first->second;
}

void DB::save() {
    DB& self = instance();
    std::vector<std::string_view> names;
    for (const auto& entry : self.cache_)
        names.push_back(entry.first);
    if (self.write(names)) {
        self.folder_.setIncomplete(false);
        self.playerTold_ = false;
    }
}

void DB::save(std::initializer_list<std::string_view> names) {
    instance().write({names.begin(), names.end()});
}

bool DB::takeLostChanges() {
    const ValueFolder& folder = instance().folder_;
    const bool lost = folder.isIncomplete();
    folder.setIncomplete(false);
    return lost;
}

// A full disk fails every changed key alike: one line says so for all of them.
bool DB::write(const std::vector<std::string_view>& names) {
    std::vector<std::string_view> failed;
    std::string firstError;
    for (const std::string_view name : names) {
        const auto value = cache_.find(name);
        if (value == cache_.end())
            continue;
        try {
            folder_.write(name, value->second);
        } catch (const std::runtime_error& error) {
            if (failed.empty())
                firstError = error.what();
            failed.push_back(name);
        }
    }
    if (failed.empty())
        return true;

    logWarning("Could not store {} of {} values ({}): {}", failed.size(), names.size(), fmt::join(failed, ", "),
               firstError);
    folder_.setIncomplete(true);
    if (!std::exchange(playerTold_, true))
        AppsUtil::log(localize("error.write_local_data_error"));
    return false;
}

} // namespace hd
