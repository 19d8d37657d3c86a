/*
 * Takes a copy of the finished game's result, sorts its players and builds the page from it: the
 * winner's panel, tiles for the others, share buttons and three corner buttons. A tap on a player
 * passes that player's data to the statistics page through the shared ScreenRecords. The eye
 * button swaps the page for a view of the table with a hand at the right figure. The hand and the
 * winner's burst are kept as weak handles, and clearEffects takes them away before the screen
 * changes or is left.
 */
#include "game/ui/screens/GameOverScreen.h"

#include "game/GlobalVars.h"
#include "game/data/GameRun.h"
#include "game/match/TutorialHand.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/ChallengeButton.h"
#include "game/ui/control/FacebookInviteButton.h"
#include "game/ui/control/PlayerPanel.h"
#include "game/ui/control/TwitterShareButton.h"
#include "game/ui/renderers/PlayerResultItemRenderer.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/display/InvertedMask.h"
#include "platform/display/Quad.h"
#include "platform/display/text/TextField.h"
#include "platform/ui/Check.h"
#include "platform/ui/List.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

namespace hd {

namespace {

// Of the button size.
constexpr double WINNER_FACE = 1.35;
constexpr double NARROWEST_PANEL = 3;
constexpr double TILE_SLOT = 1.15;
constexpr double OFFER_WIDTH = 3;
constexpr double SHARE_BUTTON = 0.75;
// In design units.
constexpr double TILE_GAP = 16;
constexpr double TILE_SPACING = 8;

constexpr double ANSWER_VEIL_ALPHA = 0.25;

} // namespace

GameOverScreen::GameOverScreen(ScreenRecords& records)
    : records_(records), result_(records.gameOverData),
      offer_(AiLevelOffer::after(result_, gameSettings().gameMode(), ProfileUtil::getActiveProfileName())),
      veilAlpha_(background.alpha()), restartButton_(addImageButton("restart")),
      eyeButton_(addImageButton("eye_icon2")), cupButton_(addImageButton("cup")) {
    // A stable sort, so players with equal totals keep the order they came in. The tiles and the
    // shared rank both follow this order.
    std::ranges::stable_sort(result_.players, std::greater{},
                             [](const auto& player) { return player.data.allScore(); });
}

void GameOverScreen::initializeScreen() {
    showButtons({&btnHome});
    minHolesCnt = 1;
    maxHolesCnt = 3;
    // Has to be set before addOthers, which spaces its row by it.
    gap = NARROW_GAP * baseScale();
    header.setText(localize("game_over"));
    addWinner();
    if (gameSettings().gameMode() == GameMode::Survival && FacebookButton::isSupported())
        body.add<ChallengeButton>(ChallengeType::Solo, result_.winner.allScore());
    addOthers();
    addShareButtons();

    restartButton_.onTriggered(this, &GameOverScreen::onResetButtonClick);
    eyeButton_.onTriggered(this, &GameOverScreen::onEyeButtonClick);
    cupButton_.onTriggered(this, &GameOverScreen::onAchievementsClick);
    // Sparkles wait for the end of the opening animation, and come once.
    MainUI::instance().once(UIEvent::GAMEOVER_ANIMATION_FINISHED, this, &GameOverScreen::showPartcls);
}

void GameOverScreen::addWinner() {
    winnerPanel_ =
        &body.add<PlayerPanel>(result_.winner, WINNER_FACE * btnSize, MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);
    winnerPanel_->setName("winner");
    winnerPanel_->setMinWidth(NARROWEST_PANEL * btnSize);
    // A player alone has beaten nobody, so the panel then goes without the word.
    if (!gameSettings().isSingleplayerGame())
        winnerPanel_->add<Label>(localize("winner") + "!", MainTheme::LABEL_LARGE_AQUA_BOLD_CENTERED);
    winnerPanel_->addEventListener(TOUCH, this, &GameOverScreen::onWinnerClick);
}

void GameOverScreen::addOthers() {
    // Compared by id, as two players may bear the same name. The winner already has the panel and
    // gets no tile.
    std::ranges::copy_if(result_.players, std::back_inserter(others_),
                         [this](const auto& player) { return player.data.id != result_.winner.id; });
    if (others_.empty())
        return;

    auto& row = body.add<Group>(Layout::horizontal(2 * gap));
    auto& tiles = row.add<List>(Layout::horizontal(TILE_GAP * baseScale()));
    std::vector<std::string> names;
    for (const GameOverPlayerData& other : others_)
        names.push_back(other.data.name);
    // The name format is worked out once from all the names and then shared, so that the tiles
    // match. Tiles look up their data by index each time they are filled, so others_ must not be
    // reordered or shortened after this.
    tiles.setRows<PlayerResultItemRenderer>(
        [this, nameFormat = PlayerResultItemRenderer::nameFormatFor(names, TILE_SLOT * btnSize)](
            PlayerResultItemRenderer& tile, int index) { tile.setData(others_[index].data, nameFormat); },
        TILE_SLOT * btnSize, TILE_SPACING * baseScale());
    tiles.setCount(std::ssize(others_));
    tiles.addEventListener(List::ITEM_TRIGGERED, this, &GameOverScreen::onPlayerSelected);

    if (offer_) {
        offerBox_ = &row.add<Check>(localize(offer_->labelKey));
        offerBox_->setIconPosition(Button::IconPosition::Bottom);
        offerBox_->setMaxWidth(OFFER_WIDTH * btnSize);
    }
}

void GameOverScreen::addShareButtons() {
    const double side = SHARE_BUTTON * btnSize;
    // Centres the smaller button in the space of a full one: with a btnSize of 100 the side is 75
    // and the margin 12.5.
    const double margin = (btnSize - side) / 2;
    auto& row = add<Group>(Layout::horizontal(margin));
    row.setPosition(margin, margin);
    if (FacebookButton::isSupported())
        row.add<FacebookInviteButton>(false).setSize(side, side);

    // Where two at the table bear the profile's name, the last is taken for its own. Without any, the rank is 0.
    const auto& players = result_.players;
    const auto own =
        std::ranges::find(players.rbegin(), players.rend(), ProfileUtil::getActiveProfileName(),
                          [](const GameOverPlayerData& player) -> const std::string& { return player.data.name; });
    // The base of a reverse iterator lies one past the element found, which turns the index into a
    // rank counted from 1. With the player at index 1 of three, base() is at 2 and the rank is 2.
    // If none is found, base() is begin().
    const int rank = static_cast<int>(own.base() - players.begin());
    row.add<TwitterShareButton>(side).status =
        TwitterShareButton::shareText(gameSettings().gameMode(), own != players.rend() ? own->data.allScore() : 0, rank,
                                      static_cast<int>(players.size()));
}

// An upright stage has no room for the title between the buttons at its top.
double GameOverScreen::drawHeader() {
    return centerTitle(header, isLandscape() ? gap : btnSize + gap);
}

void GameOverScreen::drawDefault() {
    const auto [width, height] = size();
    restartButton_.setPosition(width - btnSize, height - btnSize);
    eyeButton_.setPosition(width - btnSize, 0);
    cupButton_.setPosition(width - 2 * btnSize, 0);
}

void GameOverScreen::onResetButtonClick() {
    Click::click(restartButton_);
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    checkToUpdateAiLevel();
    removeParticles();
    MainUI::hide();
}

// Called from the restart button alone, so a ticked offer has no effect when the player goes to
// the records instead.
void GameOverScreen::checkToUpdateAiLevel() {
    if (offer_ && offerBox_->isSelected())
        offer_->accept();
}

void GameOverScreen::onEyeButtonClick() {
    Click::click(eyeButton_);
    clearEffects();
    // The visibility of the content is itself the state of the toggle. The first press hides the
    // page, thins the veil to 0.25 and points at the answer; the next brings back the page and the
    // veil's opening alpha. The hand of an earlier press has been cleared by then.
    const bool showAnswer = content.visible();
    content.setVisible(!showAnswer);
    background.setAlpha(showAnswer ? ANSWER_VEIL_ALPHA : veilAlpha_);
    if (showAnswer)
        pointAtAnswer();
}

void GameOverScreen::pointAtAnswer() {
    const std::optional<CardData>& card = GameRun::instance().currentCard;
    // Without a current card, or with its right figure hidden, there is nothing to point at and
    // the table is shown without a hand.
    if (!card || !globalVars().gameTable->getFigure(card->correctFigure())->visible())
        return;
    // The hand is placed in a container outside this screen and wouldn't go with it, hence the
    // handle for clearEffects.
    auto& hand = globalVars().tutorialHintsContainer->add<TutorialHand>();
    hand.pulse(card->correctFigure());
    hand_ = hand;
}

void GameOverScreen::onAchievementsClick() {
    clearEffects();
    // Tells the records page which screen it was opened from.
    records_.recordsScreenData.prevScreenId = screenID();
    dispatchEvent(RouteEvent::SHOW_RECORDS);
}

void GameOverScreen::onWinnerClick(const Touch& touch) {
    // The statistics need the full GameOverPlayerData, while result_.winner holds the inner data
    // only, so the entry is looked up by id.
    const auto winner =
        std::ranges::find(result_.players, result_.winner.id, [](const auto& each) { return each.data.id; });
    // Only the start of a touch counts, or one tap would open the page again with its later
    // phases.
    if (touch.phase == TouchPhase::Began && winner != result_.players.end())
        showStatisticOf(*winner);
}

void GameOverScreen::onPlayerSelected(int index) {
    showStatisticOf(others_[index]);
}

void GameOverScreen::showStatisticOf(const GameOverPlayerData& player) {
    clearEffects();
    records_.playerData = player;
    dispatchEvent(RouteEvent::SHOW_PLAYER_STATISTIC);
}

void GameOverScreen::onHomeClick() {
    clearEffects();
    FittedScreen::onHomeClick();
}

// Behind the panels and tiles, so that the sparkles fly round the winner and never over a face; and kept off every
// text, lest white sparkles blot out the white letters of a name or a score.
void GameOverScreen::showPartcls() {
    // The animation may end after the panel has left the stage, and then there is nothing to
    // sparkle round.
    if (!winnerPanel_->isLive())
        return;
    constexpr double MARGIN = 0.15; ///< of a text's height, around it
    auto& effect = addChildAt(std::make_unique<InvertedMask>(), childIndex(content));
    // Walks down the display tree and cuts a hole for each text that isn't empty. A hidden object
    // ends its branch, so texts beneath it get no hole. It calls itself by name, which is why it
    // is a std::function captured by reference.
    const std::function<void(const DisplayObject&)> keepOff = [&](const DisplayObject& object) {
        if (!object.visible())
            return;
        if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty()) {
            // Measured in the coordinates of the effect, which must already be in the tree for
            // this. A text of 200 by 40 at (100, 50) has a margin of 6 and gets a hole of 212 by
            // 52 at (94, 44).
            const Rect bounds = text->boundsIn(effect);
            const double margin = MARGIN * bounds.height;
            effect.holes()
                .add<Quad>(bounds.width + 2 * margin, bounds.height + 2 * margin)
                .setPosition(bounds.x - margin, bounds.y - margin);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const DisplayObject* child : sprite->children())
                keepOff(*child);
        }
    };
    keepOff(*this);
    ParticleSystem& burst = Click::click(winnerPanel_->face(), Click::Preset::GameOver, Click::GAMEOVER_DUR);
    effect.addChild(burst);
    // The burst now lives inside the mask, so the centre of the face is converted from global
    // coordinates to those of the effect.
    burst.setEmitter(effect.globalToLocal(winnerPanel_->face().globalBounds().center()));
    // Removes the mask together with its holes, not just the burst.
    burst.once(ParticleSystem::COMPLETE, &effect, [&effect] { effect.removeFromParent(); });
    burst_ = effect;
}

void GameOverScreen::clearEffects() {
    // An effect that was never made or no longer exists is passed over, so this may be called at
    // any time and more than once.
    for (const Weak<DisplayObject>& effect : {hand_, burst_}) {
        if (effect)
            effect->removeFromParent();
    }
}

} // namespace hd
