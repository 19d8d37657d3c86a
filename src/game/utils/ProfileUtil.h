#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace hd {

/// The named players of this device, one of them active, each with its settings, statistics and achievements.
class ProfileUtil final : public Instance<ProfileUtil> {
public:
    static void initialize();
    /// Hands the profiles to `DB`, which stores them, and every later change made in them, within a moment.
    static void saveProfiles();
    /// Hands the profiles to `DB` and stores them at once, together with whatever else has changed, as one step: for
    /// what must be whole after a crash, such as a finished game or tutorial.
    static void store();

    /// Every profile's record by its name.
    static Value profiles() { return instance().profiles_; }
    static bool hasActiveProfile() { return !getActiveProfileName().empty(); }
    /// Empty when there is no active profile.
    static const std::string& getActiveProfileName() { return instance().activeName_; }

    /// Makes an empty profile and activates it, unless the name is taken.
    static void createProfile(const std::string& name);
    /// Ignores a name that no profile has.
    static void setActiveProfile(const std::string& name);
    /// False, and nothing changes, when the name is taken. The new name is stored at once.
    static bool changeActiveProfileName(const std::string& name);

    /// The active profile's own maps: what is changed in them is kept. Without a profile they belong to nothing.
    static Value getActiveProfileSettings() { return activeMap("settings"); }
    static Value getActiveProfileStatistics() { return activeMap("statistics"); }
    static Value getActiveProfileAchivements() { return activeMap("achivements"); }

    static void updateActiveProfileSettings(const Value& values) { getActiveProfileSettings().merge(values); }
    static void updateActiveProfileStatistics(const Value& values) { getActiveProfileStatistics().merge(values); }
    static void updateActiveProfileAchivements(const Value& values) { getActiveProfileAchivements().merge(values); }

private:
    static Value activeMap(std::string_view key);

    Value profiles_ = Value::map();
    std::string activeName_;
};

} // namespace hd
