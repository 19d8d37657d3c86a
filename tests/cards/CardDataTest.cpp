/*
 * Checks the rules, the random drawing and the text forms of cards, and the encoding of player
 * names. Random cards come from a fixed seed, so a failure can be repeated.
 */
#include "game/data/CardData.h"
#include "game/utils/Encoder.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

using F = FigureType;
using C = FigureColor;

TEST(CardData, NamesTheFigureToGrab) {
    // In the first two cards the answer is one of the figures drawn; in the other four it is a
    // figure that the card does not show.
    const std::pair<CardData, FigureType> cases[] = {
        {{F::CHAIR, C::RED, F::BOTTLE, C::WHITE}, F::CHAIR},   {{F::GHOST, C::GRAY, F::BOOK, C::BLUE}, F::BOOK},
        {{F::GHOST, C::BLUE, F::MOUSE, C::RED}, F::BOTTLE},    {{F::BOOK, C::GREEN, F::MOUSE, C::WHITE}, F::CHAIR},
        {{F::GHOST, C::GREEN, F::BOTTLE, C::WHITE}, F::CHAIR}, {{F::GHOST, C::RED, F::BOTTLE, C::RED}, F::BOOK},
    };
    for (const auto& [card, answer] : cases)
        EXPECT_EQ(card.correctFigure(), answer) << card.toString();
}

TEST(CardData, DrawsSixtyEquallyLikelyCardsOfEachKind) {
    Random random(1);
    for (const bool simple : {true, false}) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 12'000; ++i) {
            const CardData card = CardData::getRandomCard(random, simple);
            ASSERT_EQ(card.simple(), simple);
            ++seen[card.toOnlineText()];
        }
        EXPECT_EQ(seen.size(), 60U);
        // 12,000 draws over 60 cards make 200 each, and 140 to 260 are accepted.
        for (const auto& [card, count] : seen)
            EXPECT_NEAR(count, 200, 60) << card;
    }
    EXPECT_EQ(CardData::getRandomDeck(random, 120, 1).size(), 60U);
}

TEST(CardData, ReadsOnlyWellFormedOnlineText) {
    const CardData card(F::CHAIR, C::RED, F::BOTTLE, C::WHITE);
    EXPECT_EQ(card.toOnlineText(), "1,0;2,2");
    EXPECT_EQ(card.toString(), "Card (white bottle, red chair) correctFigure chair");
    // The halves are given in the other order, and must still make an equal card.
    EXPECT_EQ(CardData::fromOnlineText("2,2;1,0"), card);
    // Among these are a lone half, a figure used twice, a number out of range, misplaced
    // separators, a third half and a letter.
    for (const char* broken : {"", "1,0", "1,0;1,2", "1,1;2,2", "1,0;5,2", "1,0,2;2", "1,0;2,2;3,4", "a,0;2,2"})
        EXPECT_FALSE(CardData::fromOnlineText(broken)) << broken;
}

TEST(Encoder, RoundTripsNamesAndToleratesGarbage) {
    // The Base64 padding `==` appears as `@3D@3D`: the percent escape of `=`, with `@` for the
    // percent sign.
    EXPECT_EQ(Encoder::encode("Anna"), "QW5uYQ@3D@3D");
    for (const char* name : {"", "Ann", "Зоя", "幽霊>>?"})
        EXPECT_EQ(Encoder::decode(Encoder::encode(name)), name);
    EXPECT_EQ(Encoder::decode("@zz!"), "@zz!");
}

} // namespace
} // namespace hd
