#include "game/utils/ProfileUtil.h"

#include "game/utils/DB.h"

namespace hd {

namespace {
constexpr std::string_view IS_ACTIVE = "isActive";
}

void ProfileUtil::initialize() {
    ProfileUtil& self = instance();
    // Once the map is the stored value itself, whatever is changed in it is stored.
    if (const Value stored = DB::getObject(DB::PROFILES); stored.isMap())
        self.profiles_ = stored;
    for (const auto& [name, record] : self.profiles_.entries())
        if (!hasActiveProfile() && record[IS_ACTIVE].asBool().value_or(false))
            self.activeName_ = name;
}

void ProfileUtil::saveProfiles() {
    // Profiles are never removed, so an empty map has nothing to add to whatever the file holds.
    if (profiles().size() > 0)
        DB::saveObject(DB::PROFILES, profiles());
}

void ProfileUtil::store() {
    saveProfiles();
    DB::commit();
}

void ProfileUtil::createProfile(const std::string& name) {
    if (profiles().contains(name))
        return;
    profiles().set(name, Value::map());
    setActiveProfile(name);
    saveProfiles();
}

void ProfileUtil::setActiveProfile(const std::string& name) {
    Value all = profiles();
    if (!all.contains(name))
        return;
    for (const auto& [other, record] : all.entries())
        if (record.contains(IS_ACTIVE))
            all.mapAt(other).set(IS_ACTIVE, false);
    all.mapAt(name).set(IS_ACTIVE, true);
    instance().activeName_ = name;
}

bool ProfileUtil::changeActiveProfileName(const std::string& name) {
    Value all = profiles();
    if (!hasActiveProfile() || all.contains(name))
        return false;
    all.set(name, all[getActiveProfileName()]);
    all.erase(std::exchange(instance().activeName_, name));
    store();
    return true;
}

Value ProfileUtil::activeMap(std::string_view key) {
    return hasActiveProfile() ? profiles().mapAt(getActiveProfileName()).mapAt(key) : Value::map();
}

} // namespace hd
