#pragma once

namespace hd {

class TestServer;

/// The neighbour with a dozen guessing accounts: a player who holds a pass and knows the password of a room, at an
/// address where a dozen others, each signed in with a pass of its own, guess at that password and at online ids as
/// fast as the server answers. The neighbour signs in and enters the room each second; MISSED unless it is never
/// refused and always in within the limit.
void measureGuessingNeighbours(const TestServer& server);

} // namespace hd
