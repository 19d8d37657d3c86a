/*
 * Finds the text key for a result code by walking a fixed table of pairs, and returns that key
 * localized.
 */
#include "game/multiplayer/appwarp/ResultMessage.h"

#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr std::pair<RoomsResult, std::string_view> KEYS[] = {
    {RoomsResult::Success, "success"},
    {RoomsResult::AuthError, "settings.authentication_failed"},
    {RoomsResult::ResourceNotFound, "connection.resource_not_found"},
    {RoomsResult::ResourceMoved, "connection.resource_moved"},
    {RoomsResult::BadRequest, "connection.request_error"},
    {RoomsResult::ConnectionError, "connection.network_error"},
    {RoomsResult::SizeError, "connection.size_error"},
    {RoomsResult::ApiNotFound, "connection.app_error"},
};

} // namespace

std::string ResultMessage::getMessage(RoomsResult result) {
    for (const auto& [known, key] : KEYS)
        if (known == result)
            return localize(key);
    // Reached by a result that has no row in the table, so a newly added enumerator still yields a
    // text, though an unspecific one.
    return localize("settings.unknown_error");
}

} // namespace hd
