#pragma once

#include "platform/display/Sprite.h"

#include <deque>
#include <string_view>

namespace hd {

class Player;

/// Flies the cards that change hands to the round's winner, once every player has reacted to the round.
/// Cards lost in a round that nobody wins wait for the next winner. A game reset takes all cards out of the air.
class CardsMotion final : public Sprite {
public:
    CardsMotion();

    /// The seat's score has risen: it takes the centre card, and all that were lost.
    void tackCardToMe(Player& seat);
    /// The seat's score has fallen.
    void addCardFromUser(Player& seat);
    /// Counts a player whose score the round has left as it was.
    void checkToAllUserReaction();
    /// Forgets the waiting cards and their taker. With `skip`, score changes fly nothing until the next reset.
    void resetCardsVector(bool skip = false);
    /// Forgets them too, and removes the cards that are in the air.
    void cancel();

private:
    void tackAllCards();
    void fly(std::string_view picture, Point from, double endScale, Seconds duration);

    /// The seats that have lost a card, the latest first.
    std::deque<Weak<Player>> losers_;
    Weak<Player> taker_;
    int centreCards_ = 0;
    std::size_t reactions_ = 0;
    bool withOuthAnimation_ = false;
};

} // namespace hd
