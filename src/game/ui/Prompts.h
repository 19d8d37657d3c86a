#pragma once

namespace hd {

/// Shows the request that is due, if the player has neither granted nor refused it: that to rate the game.
/// The start screen asks after its intro, and the table after every second game.
void showNextPrompt();

} // namespace hd
