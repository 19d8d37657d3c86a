/*
 * Keeps the passes in one stored object, looked up by server address and then by encoded name.
 */
#include "game/multiplayer/DevicePasses.h"

#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/DB.h"

namespace hd {

namespace {

/// Server address to backend name to pass.
constexpr std::string_view DEVICE_PASSES = "device_passes";

} // namespace

std::string devicePassOf(const std::string& encodedName) {
    return DB::getObject(DEVICE_PASSES)[serverAccess().url][encodedName].asString().value_or("");
}

void keepDevicePass(const std::string& encodedName, const std::string& pass) {
    // An empty pass does not wipe out a stored one, and an unchanged one costs no write.
    if (pass.empty() || devicePassOf(encodedName) == pass)
        return;
    Value passes = DB::getObject(DEVICE_PASSES);
    // Before the first pass is kept there may be no map to put it in.
    if (!passes.isMap())
        passes = DB::saveObject(DEVICE_PASSES, Value::map());
    passes.mapAt(serverAccess().url).set(encodedName, pass);
    DB::commit();
}

} // namespace hd
