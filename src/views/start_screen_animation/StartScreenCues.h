#pragma once

#include <functional>

namespace hd {

class Owner;

/// Whether tips about the start screen would be seen: it is the active view and no menu stands over it.
bool startScreenInView();

/// Calls `show` whenever the entries' tips are asked for while they would be seen.
void onEntryTipsWanted(Owner& owner, const std::function<void()>& show);

/// Calls `action` when a new player's door stops leading to the tutorial: at the press of the home button, and at the
/// first return from the table.
void onFirstVisitOver(Owner& owner, const std::function<void()>& action);

} // namespace hd
