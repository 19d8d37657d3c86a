#pragma once

#include <string>

namespace hd {

// What a server gives this device when a player opens an account or signs in: it shows the server that the device has
// signed in as that player before, so that others who share its address and guess at passwords do not lock it out. A
// pass belongs to one server and one player, and the newest one given is kept: a server gives another when the device
// has moved to another address. Nothing is sent where none was given, so that a server which gives none hears what it
// always did.

/// Empty when the server has given none for this player (by backend name).
std::string devicePassOf(const std::string& encodedName);
void keepDevicePass(const std::string& encodedName, const std::string& pass);

} // namespace hd
