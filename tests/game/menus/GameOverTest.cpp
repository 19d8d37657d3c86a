#include "game/data/GameSettings.h"
#include "game/menus/MenuFixture.h"
#include "game/ui/control/PlayerPanel.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/ui/screens/data/AiLevelOffer.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/UserSettingsDb.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/text/TextField.h"

namespace hd {

namespace {

class GameOver : public MenuFixture {
protected:
    /// A game of one card, which the first player wins.
    void win() {
        gameSettings().maxCardsShown = 1;
        go();
        grabRight();
        waitForScreen(MainUI::GAME_OVER);
    }
};

TEST(AiLevelOffer, FollowsALocalGameOfOneAgainstTheComputer) {
    const struct {
        GameMode mode;
        std::size_t players;
        int level;
        bool won;
        int offered;
    } cases[] = {
        {GameMode::Hotseat, 2, 1, true, 2},  {GameMode::Hotseat, 2, 1, false, 0},
        {GameMode::Hotseat, 2, 4, false, 3}, {GameMode::Hotseat, 2, 4, true, 0},
        {GameMode::Hotseat, 3, 2, true, 0},  {GameMode::HotseatOnline, 2, 2, true, 0},
    };
    for (const auto& [mode, players, level, won, offered] : cases) {
        GameResult result;
        result.players.resize(players);
        result.players[1].data.aiLevel = level;
        result.winner.name = won ? "Ann" : "Rival";
        EXPECT_EQ(AiLevelOffer::after(result, mode, "Ann").value_or(AiLevelOffer{.level = 0}).level, offered)
            << players << " players, level " << level << (won ? ", won" : ", lost");
    }
}

TEST_F(GameOver, ATickedOfferChangesTheRivalOnRestartOnly) {
    launchToCastle();
    enterLocalGame({}, {1});
    win();
    EXPECT_TRUE(device.find("Winner!"));
    device.tap("Try a tougher rival");
    device.tap("restart");
    EXPECT_EQ(player(1).name, "Giggles");
    EXPECT_EQ(UserSettingsDb::startAiLevel(), 2);

    const Value seats = Value::list({Value::map({{"name", "Giggles"}, {"type", "ai2"}})});
    ProfileUtil::getActiveProfileSettings().set("players", seats);
    win();
    device.tap("Try a tougher rival");
    device.tap("restart");
    EXPECT_EQ(seats.at(0), Value::map({{"name", "Grumbles"}, {"type", "ai3"}, {"level", 3}}));
    EXPECT_EQ(UserSettingsDb::startAiLevel(), 2);

    win();
    device.tap("Try a tougher rival");
    device.tap("home");
    waitForViewSwitch();
    EXPECT_FALSE(gameSettings().isTableActive());
    EXPECT_EQ(seats.at(0)["level"], 3);
}

TEST_F(GameOver, SparklesLeaveEveryNameAndScoreLegible) {
    launchToCastle();
    enterLocalGame({"Bo", "Cy", "Di"});
    win();
    std::vector<const TextField*> texts;
    for (const TextField* text : device.findAll<TextField>())
        if (text->shown() && !text->text().empty() && MainUI::instance().contains(*text))
            texts.push_back(text);
    ASSERT_GE(texts.size(), 8U) << "four names and four scores";
    // White sparkles behind white letters blot them out for as long as they fly.
    for (int frame = 0; frame < 30; frame += 3) {
        device.advanceFrames(3);
        for (ParticleSystem* burst : device.findAll<ParticleSystem>()) {
            for (const TextField* text : texts) {
                const Rect box = text->globalBounds();
                const Bitmap seen = device.screenshot(box);
                burst->setVisible(false);
                const Bitmap without = device.screenshot(box);
                burst->setVisible(true);
                ASSERT_TRUE(std::ranges::equal(seen.pixels(), without.pixels()))
                    << '"' << text->text() << "\" under a sparkle at frame " << frame;
            }
        }
    }
}

TEST_F(GameOver, EveryPlayerLeadsToTheirFigures) {
    launchToCastle();
    enterLocalGame({"Ben", "Cy"});
    win();
    tapTo("winner", MainUI::PLAYER_STATISTICS);
    EXPECT_EQ(textOf("statistics.right"), "1");
    tapTo("back_button", MainUI::GAME_OVER);
    tapTo("Cy", MainUI::PLAYER_STATISTICS);
    EXPECT_EQ(textOf("statistics.right"), " - ");
}

TEST_F(GameOver, SparklesFlyBehindFacesAndTheNamesOfARowShareOneSize) {
    launchToCastle();
    enterLocalGame({"Bo", "Bartholomew Maximilian"});
    win();
    device.advance(0.25s);
    const auto& panel = dynamic_cast<const PlayerPanel&>(device.get("winner"));
    const std::vector<DisplayObject*> shown = device.shownObjects();
    const auto drawnAt = [&shown](const DisplayObject& object) {
        return std::ranges::find(shown, &object) - shown.begin();
    };
    int bursts = 0;
    for (const ParticleSystem* burst : device.findAll<ParticleSystem>()) {
        if (!panel.globalBounds().contains(burst->localToGlobal(burst->emitter())))
            continue;
        ++bursts;
        EXPECT_LT(drawnAt(*burst), drawnAt(panel.face()));
        EXPECT_LT(drawnAt(*burst), drawnAt(device.get("Ann")));
    }
    EXPECT_EQ(bursts, 1);

    const auto sizeOf = [this](std::string_view name) {
        return dynamic_cast<const TextField&>(device.get(name)).layout().fontSize();
    };
    EXPECT_EQ(sizeOf("Bo"), sizeOf("Bartholomew Maximilian"));
    EXPECT_LT(sizeOf("Bo"), sizeOf("Ann")) << "the long name has had to shrink";
}

TEST_F(GameOver, TheEyePointsAtTheAnswerAndLeavesNoHandBehind) {
    launchToCastle();
    enterSurvival();
    loseSurvivalAfter(0);
    decline();
    EXPECT_FALSE(device.find("Winner!"));

    device.tap("eye_icon2");
    EXPECT_FALSE(device.find("winner"));
    EXPECT_LT((device.get("hand").position() - pointOn(rightFigure())).length(), 1);
    device.resize({800, 1280});
    device.advance(1s);
    EXPECT_LT((device.get("hand").position() - pointOn(rightFigure())).length(), 1);

    device.tap("eye_icon2");
    EXPECT_TRUE(device.find("winner"));
    EXPECT_FALSE(device.find("hand"));
    device.tap("eye_icon2");
    device.tap("restart");
    EXPECT_FALSE(device.find("hand"));
}

TEST_F(GameOver, EverySecondGameAsksForARatingUntilItIsRefused) {
    build.appStoreHost = "store.example.org";
    build.appleAppId = "1";
    launchToCastle();
    enterLocalGame({"Ben"});
    const auto asksAfterGame = [this](int number, Seconds stay = 5s) {
        ProfileUtil::getActiveProfileStatistics().set("gamesCnt", number - 1);
        win();
        device.advance(stay);
        return device.find<RateItPopup>() != nullptr;
    };
    const auto answer = [this](std::string_view button) {
        device.tap(button);
        device.advance(1s);
        device.tap("restart");
    };

    EXPECT_FALSE(asksAfterGame(1));
    device.tap("restart");
    asksAfterGame(2, 0s);
    device.tap("restart");
    device.advance(5s);
    EXPECT_FALSE(device.find<RateItPopup>()) << "the restart came first";

    ASSERT_TRUE(asksAfterGame(4));
    answer("Later");
    ASSERT_TRUE(asksAfterGame(6));
    answer("No, thanks");
    EXPECT_FALSE(asksAfterGame(8));
    EXPECT_FALSE(AppsUtil::isAppAlreadyRated());
}

} // namespace

} // namespace hd
