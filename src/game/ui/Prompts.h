#pragma once

namespace hd {

/// Shows the request that is due, if the player has neither granted nor refused it: to rate the game or to invite
/// friends, by turns. The start screen asks after its intro, and the table after every second game.
void showNextPrompt();

} // namespace hd
