#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"
#include "platform/core/Value.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hd {

/// The string bundle: every text that a player sees, looked up by key along a chain of locales.
class ResourceManager : public EventDispatcher, public Instance<ResourceManager> {
public:
    /// Raised whenever the chain is set.
    static constexpr Event<> CHANGE{"change"};

    /// The folder holds a "<locale>.json" of keys and texts for each locale.
    ResourceManager(std::filesystem::path folder, const std::string& firstLocale);

    /// The first of the chain.
    const std::string& locale() const { return chain_.front(); }
    /// Texts then break their lines as the first locale does. Throws std::invalid_argument, and changes nothing, for an
    /// empty chain or a locale without texts.
    void setLocaleChain(std::vector<std::string> chain);

    /// The text with "{0}", "{1}", … replaced by the parameters as they stand; empty for an unknown key.
    std::string getString(std::string_view key, const std::vector<std::string>& parameters = {}) const;

private:
    std::optional<Value> read(const std::string& locale) const;

    std::filesystem::path folder_;
    std::vector<std::string> chain_;
    std::vector<Value> bundles_;
};

/// A text of the bundle: `localize("settings.vs_world.rank", rank, players)`.
template <typename... Parameters>
std::string localize(std::string_view key, const Parameters&... parameters) {
    return ResourceManager::instance().getString(key, {fmt::to_string(parameters)...});
}

} // namespace hd
