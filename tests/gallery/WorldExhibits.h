#pragma once

#include "game/multiplayer/world/CupCalendar.h"
#include "support/game/GameFixture.h"

/// The vs-world and world-cup exhibits, with made-up answers in place of the server's.
namespace hd::world {

void intro(GameDriver& game);
void pendingResults(GameDriver& game);
void results(GameDriver& game);
void ranking(GameDriver& game);

void cupRanking(GameDriver& game);
void cupEvents(GameDriver& game);
void cupRules(GameDriver& game);
void cupResults(GameDriver& game);
void cupScore(GameDriver& game);
void showNotice(CupNotice::Type type);

template <CupNotice::Type type>
void notice(GameDriver&) {
    showNotice(type);
}
/// As the castle shows it, in its layer of hints, with the castle's own hints open after it.
void noticeAtCastle(GameDriver& game);

} // namespace hd::world
