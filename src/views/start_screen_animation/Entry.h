#pragma once

namespace hd {

class DisplayObject;

/// The ways from the castle into a game.
enum class Entry {
    Door,         ///< Survival, or the tutorial for a new player
    RightChimney, ///< a game of several people
    LeftChimney,  ///< the vs-world challenge
};

/// Opens the table for the entry's game, by way of the profile screen if need be.
void takeEntry(Entry entry);

/// From now on a touch on `object` lights it up and takes the entry.
void makeEntry(DisplayObject& object, Entry entry);

/// Opens the table for the kind of game that the active profile played last, or else for the tutorial.
void enterLastPlayedMode();

} // namespace hd
