/*
 * Loads one bundle of texts for each locale of a chain and looks keys up in that order.
 * setLocaleChain, which the constructor uses too, replaces chain and bundles together and then
 * raises CHANGE. getString takes the first text found and fills in its parameters.
 */
#include "platform/ui/ResourceManager.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "platform/display/text/Unicode.h"

#include <fstream>

namespace hd {
namespace {

// Goes through the text once and does not scan what it inserts, so a parameter containing "{1}"
// stays as it is. With two parameters, "{2}" is copied unchanged, as is a brace without a number.
std::string withParameters(std::string_view text, const std::vector<std::string>& parameters) {
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
        const auto number = close != std::string_view::npos ? parseInt(text.substr(1, close - 1)) : std::nullopt;
        if (number && *number >= 0 && *number < std::ssize(parameters)) {
            result += parameters[static_cast<std::size_t>(*number)];
            text.remove_prefix(close + 1);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace

ResourceManager::ResourceManager(std::filesystem::path folder, const std::string& firstLocale)
    : folder_(std::move(folder)) {
    setLocaleChain({firstLocale});
}

void ResourceManager::setLocaleChain(std::vector<std::string> chain) {
    if (chain.empty()) {
        throw std::invalid_argument("A locale chain needs a locale.");
    }
    // Bundles are gathered here first, so that a throw for a later locale leaves the current chain
    // in use.
    std::vector<Value> bundles;
    for (const std::string& locale : chain) {
        const std::optional<Value> bundle = read(locale);
        if (!bundle) {
            throw std::invalid_argument(fmt::format("There are no texts for {} in {}.", locale, folder_.string()));
        }
        bundles.push_back(*bundle);
    }
    chain_ = std::move(chain);
    bundles_ = std::move(bundles);
    // Texts break their lines as the language of the bundle does.
    unicode::setTextLocale(locale());
    dispatchEvent(CHANGE);
}

std::string ResourceManager::getString(std::string_view key, const std::vector<std::string>& parameters) const {
    // Later locales are fallbacks: a key that the first bundle lacks is sought in the next, and
    // the warning comes only after the last.
    for (const Value& bundle : bundles_) {
        if (const auto text = bundle[key].asString()) {
            return withParameters(*text, parameters);
        }
    }
    logWarning("No text for \"{}\" in {}", key, locale());
    return {};
}

// "en_US" leads to en_US.json, while "en-US" gives nothing because of the hyphen, and
// setLocaleChain then throws.
std::optional<Value> ResourceManager::read(const std::string& locale) const {
    // A locale can come from an imported profile, and must not lead out of the folder.
    if (!std::ranges::all_of(locale, [](unsigned char letter) { return std::isalpha(letter) || letter == '_'; })) {
        return std::nullopt;
    }
    std::ifstream file{folder_ / (locale + ".json")};
    return Value::fromJson(std::string{std::istreambuf_iterator<char>{file}, {}});
}

} // namespace hd
