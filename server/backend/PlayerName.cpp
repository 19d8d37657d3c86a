/*
 * Decides which player names can be used online, by running them through ICU's XMPP string
 * preparations with the chat prefix in front. foldName() gives the form under which two spellings
 * count as the same name, and checkName() accepts only names that chat leaves unchanged.
 */
#include "server/backend/PlayerName.h"

#include "game/utils/Encoder.h"
#include "platform/core/Handle.h"
#include "server/common/Refusal.h"

#include <unicode/unistr.h>
#include <unicode/usprep.h>

#include <array>

namespace hd::server {

namespace {

constexpr std::size_t MAX_NAME_BYTES = 200;
constexpr int MAX_ADDRESS_PART = 1023;

/// Runs the name, behind the chat prefix, through one of XMPP's string preparations. Empty when that refuses it.
std::string prepare(std::string_view name, UStringPrepProfileType type) {
    // ICU calls do nothing once the status is a failure, so one check at the end covers opening
    // the profile, forbidden characters and a result too long for the buffer.
    UErrorCode status = U_ZERO_ERROR;
    const Handle<UStringPrepProfile, usprep_close> profile(usprep_openByType(type, &status));
    const auto text = icu::UnicodeString::fromUTF8(std::string(CHAT_PREFIX).append(name));
    std::array<UChar, MAX_ADDRESS_PART> buffer{};
    const int length = usprep_prepare(profile.get(), text.getBuffer(), text.length(), buffer.data(), MAX_ADDRESS_PART,
                                      USPREP_DEFAULT, nullptr, &status);
    std::string prepared;
    // The prefix can be cut off by its own length because preparation at most changes its case.
    if (U_SUCCESS(status))
        icu::UnicodeString(buffer.data(), length).toUTF8String(prepared).erase(0, CHAT_PREFIX.size());
    return prepared;
}

} // namespace

std::string foldName(std::string_view name) {
    return prepare(name, USPREP_RFC3920_NODEPREP);
}

void checkName(std::string_view name) {
    // The limit counts UTF-8 bytes, not characters. An empty name fails too, as nothing is left of
    // it after folding.
    if (name.size() > MAX_NAME_BYTES || name.find(';') != name.npos || foldName(name).empty() ||
        prepare(name, USPREP_RFC3920_RESOURCEPREP) != name)
        throw Refusal(BAD_NAME, "This name cannot be used online.");
}

std::string decodeName(const std::string& encoded) {
    std::string name = Encoder::decode(encoded);
    // Encoding the result again exposes text that decodes to a name but is not its exact encoding.
    return Encoder::encode(name) == encoded ? name : "";
}

} // namespace hd::server
