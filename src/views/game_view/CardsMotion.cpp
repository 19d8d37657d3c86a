/*
 * Collects the score changes of a round and, when enough players have been counted, flies the lost
 * cards and the centre card to the taker's seat. Each reaction ends in checkToAllUserReaction(),
 * which waits, or starts the flight and clears the collected state. Cards in the air depend on
 * none of that state, so a new round can be collected while they fly.
 */
#include "views/game_view/CardsMotion.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "game/data/GameSettings.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "views/game_view/Players.h"

namespace hd {
namespace {

/// How much longer each card takes than the one before it.
constexpr Seconds STAGGER = GameSettings::CARD_ANIMATION_SPEED / 4;

} // namespace

CardsMotion::CardsMotion() {
    globalVars().cardsMotion = this;
    setTouchable(false);
    // A reset of the round alone lets flying cards finish and turns further flights off. A full
    // reset removes them and turns flights on again.
    GameActions::addEventListener(GameActionsEvents::RESET_GAME, this,
                                  [this](bool roundOnly) { roundOnly ? resetCardsVector(true) : cancel(); });
    GameActions::addEventListener(GameActionsEvents::RESET_PLAYERS_DATA, this, &CardsMotion::cancel);
}

void CardsMotion::tackCardToMe(Player& seat) {
    taker_ = seat;
    ++centreCards_;
    checkToAllUserReaction();
}

void CardsMotion::addCardFromUser(Player& seat) {
    losers_.emplace_front(seat);
    checkToAllUserReaction();
}

void CardsMotion::checkToAllUserReaction() {
    // With three local players the first two reactions stop here. So does a round without a centre
    // card, which leaves losers_ as it is for a later winner.
    if (++reactions_ < globalVars().players->localPlayersData().size() || centreCards_ == 0)
        return;
    if (taker_ && !withOuthAnimation_)
        tackAllCards();
    // The flag is passed back in because the default argument would clear it.
    resetCardsVector(withOuthAnimation_);
}

void CardsMotion::resetCardsVector(bool skip) {
    losers_.clear();
    taker_.reset();
    centreCards_ = 0;
    reactions_ = 0;
    withOuthAnimation_ = skip;
}

void CardsMotion::cancel() {
    resetCardsVector();
    removeChildren();
}

void CardsMotion::tackAllCards() {
    Seconds duration = GameSettings::CARD_ANIMATION_SPEED;
    // Returns the current duration and lengthens the next one by a quarter of the base: 1, 1.25,
    // then 1.5 times CARD_ANIMATION_SPEED.
    const auto nextDuration = [&duration] { return std::exchange(duration, duration + STAGGER); };
    for (const Weak<Player>& loser : losers_)
        if (loser && loser != taker_.get())
            fly(Assets::SMALL_CARD, loser->startPosition(), 1, nextDuration());
    for (int card = 0; card < centreCards_; ++card)
        fly(Assets::CARD_BACK, CardPosition::getCentrCard(), GameSettings::cardOnAvatarScale, nextDuration());
}

void CardsMotion::fly(std::string_view picture, Point from, double endScale, Seconds duration) {
    auto& card = add<Image>(Assets::getReturnTexturFromAtlas(picture));
    card.setName(std::string(picture));
    card.alignPivot();
    card.setPosition(from);

    // The seat's point is read in every frame, because the screen may turn under the card.
    const auto move = [&card, from, taker = taker_](double share) {
        if (taker)
            card.setPosition(from + (taker->startPosition() - from) * share);
    };
    // The tween drives the share from 0 to 1; at 0.5 the card is halfway between its start and
    // where the seat is now.
    juggler().tween(card, duration).to(Prop::scale, endScale).value(0, 1, move).then([&card] {
        card.removeFromParent();
    });
}

} // namespace hd
