#pragma once

#include <functional>

namespace hd {

class Owner;

/// Whether tips about the start screen would be seen: it is the active view and no menu stands over it.
bool startScreenInView();

/// Whether the start screen is to teach this player first: there is no profile yet, or its player has begun the
/// tutorial and has neither finished it nor played a game to its end since.
bool isNewcomer();
/// Whether the door leads into the tutorial rather than into a game.
bool doorTeaches();

/// Calls `show` whenever the entries' tips are asked for while they would be seen.
void onEntryTipsWanted(Owner& owner, const std::function<void()>& show);

/// Calls `action` when a new player's door stops leading to the tutorial: at the press of the home button, and at the
/// first return from the table after which the player is no newcomer.
void onFirstVisitOver(Owner& owner, const std::function<void()>& action);

} // namespace hd
