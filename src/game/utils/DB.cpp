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
    bool complete = true;
    for (const auto& [name, value] : instance().cache_)
        complete &= instance().write(name, value);
    if (!complete)
        AppsUtil::log(localize("error.write_local_data_error"));
}

bool DB::write(const std::string& name, const Value& value) {
    try {
        folder_.write(name, value);
        return true;
    } catch (const std::runtime_error& error) {
        logWarning("Could not store \"{}\": {}", name, error.what());
        return false;
    }
}

} // namespace hd
