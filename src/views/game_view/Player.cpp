/*
 * Ties one PlayerData record to its seat on the table. Score, bonus, avatar state and computer
 * level come in through listeners, and a newly chosen face is written back to the record. A touch
 * passes through stages: Began stores the finger and starts the hold timer, pickUp() lifts the
 * seat when the timer runs out, Moved carries it, and letGo() sends it back to `startPosition_`.
 * The record's `notMove` is false just while the seat is being carried.
 */
#include "views/game_view/Player.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/AIPlayerLevel.h"
#include "game/data/Assets.h"
#include "game/data/PlayersPositionsCommander.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "views/game_view/AvatarGraphicsContainer.h"
#include "views/game_view/AvatarProgress.h"
#include "views/game_view/CardsMotion.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {
namespace {

constexpr Milliseconds LONG_PRESS = 1000ms;
constexpr double CARRIED_ALPHA = 0.6;
constexpr Seconds GLIDE = 0.5s;
constexpr Point PAUSE_BUTTON_CORNER{0, -300};

constexpr Seconds PULSE = 1s;
constexpr double PULSE_SCALE = 1.25;
constexpr Rgb RIGHT_TINT = 0x008000;
constexpr Rgb WRONG_TINT = 0xFF0000;

} // namespace

Player::Player(PlayerPtr data, std::string faceName)
    : data_(std::move(data)), faceName_(std::move(faceName)),
      faces_(add<AvatarGraphicsContainer>(faceName_, [this](const std::string& face) { setNewAvatarFace(face); })),
      plates_(add<AvatarProgress>(data_->name)),
      pauseButton_(add<Image>(Assets::getReturnTexturFromAtlas(Assets::PAUSE_BUTTON))),
      hold_(*this, LONG_PRESS, 1, [this] { pickUp(); }) {
    data_->avatarName = faceName_;
    data_->notMove = true;
    plates_.setCardCount(data_->score());
    plates_.setBonus(data_->bonus());
    pauseButton_.setName(std::string(Assets::PAUSE_BUTTON));
    pauseButton_.setPosition(PAUSE_BUTTON_CORNER * baseScale());
    showPauseButton(false);
    // The flag is false already; the call is made because it also lets the faces scroll, unless
    // the player is online.
    setLocked(false);
    updateAvatar();

    addEventListener(TOUCH, this, &Player::onTouch);
    data_->addEventListener(PlayerData::VIEW_SCORE, this, &Player::onScore);
    data_->addEventListener(PlayerData::VIEW_BONUS, &plates_, &AvatarProgress::setBonus);
    data_->addEventListener(PlayerData::UPDATE_AVATAR, this, &Player::updateAvatar);
    if (data_->isComputer())
        GameActions::addEventListener(GameActionsEvents::UPDATE_AI_LEVEL, this, &Player::updateAiLevel);
}

void Player::removePlayer() {
    removeFromParent();
}

void Player::setStartPosition(Point point, bool withoutAnimation) {
    startPosition_ = point;
    // A glide still under way would go on writing position and scale over the values set below.
    if (glide_)
        glide_->cancel();
    const double scale = PlayersPositionsCommander::scaleOfPlace(data_->positionIndexInDeck);
    if (withoutAnimation) {
        setPosition(point);
        setScale(scale);
    } else {
        glide_ = juggler().tween(*this, GLIDE).moveTo(point).to(Prop::scale, scale);
    }
}

// The old count is read from the plates before it is overwritten, and only the direction of the
// change matters: from 3 to 5 makes a single tackCardToMe() call, from 5 to 3 a single
// addCardFromUser() call, and an equal score none.
void Player::onScore(int score) {
    const int before = plates_.cardCount();
    plates_.setCardCount(score);
    if (score > before)
        globalVars().cardsMotion->tackCardToMe(*this);
    else if (score < before)
        globalVars().cardsMotion->addCardFromUser(*this);
}

void Player::animateScoreField(bool correct) {
    plates_.animateScores(PULSE, correct ? RIGHT_TINT : WRONG_TINT, PULSE_SCALE);
}

void Player::updateAvatar() {
    setAlpha(data_->enabled() ? 1 : KNOCKED_OUT_ALPHA);
}

void Player::changeAvatarFace(const std::string& name, Seconds duration) {
    if (!AvatarGraphicsContainer::isFace(name))
        return;
    faceName_ = data_->avatarName = name;
    faces_.changeAvatar(name, duration);
}

// changeAvatarFace() stores the name before it turns the faces, so if they report that same name
// back, the comparison stops it from being announced as a new choice.
void Player::setNewAvatarFace(const std::string& name) {
    if (name == faceName_)
        return;
    faceName_ = data_->avatarName = name;
    GameActions::dispatchGameAction(GameActionsEvents::CHANGE_PLAYER_DATA, data_);
}

// Subscribed for computer players only, which is why the level is dereferenced without a test.
void Player::updateAiLevel() {
    const AIPlayerLevel& level = AIPlayerLevel::getLevelSettingsByLevel(*data_->aiLevel());
    data_->name = level.aiName();
    plates_.setPlayerName(data_->name);
    changeAvatarFace(std::string(level.avatarName));
}

void Player::setLocked(bool locked) {
    locked_ = locked;
    faces_.setScrollable(!locked && !data_->isOnlinePlayer());
    // A seat locked in mid-air is put down at once, and a hold still being timed is dropped.
    if (locked)
        letGo();
}

void Player::showPauseButton(bool shown) {
    pauseButton_.setVisible(shown);
}

const DisplayObject& Player::face() const {
    return faces_;
}

DisplayObject* Player::hitContent(Point point) {
    // During a round a seat must not shield a figure that reaches under it.
    return locked_ && !pauseButton_.visible() ? nullptr : Sprite::hitContent(point);
}

// Later phases count only for the finger that began the hold, so a second finger can neither drag
// nor drop the seat. While the pause button is visible and the settings are closed, a touch
// anywhere on the seat presses it.
void Player::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Began) {
        if (finger_ == touch.id)
            followFinger(touch);
    } else if (pauseButton_.visible() && !SettingsContainer::isOpen()) {
        GameActions::dispatchGameAction(GameActionsEvents::HIDE_PAUSE_BUTTON);
        ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_PAUSE_BUTTON);
    } else if (!locked_ && !finger_) {
        finger_ = touch.id;
        hold_.restart();
    }
}

void Player::followFinger(const Touch& touch) {
    // Read before letGo(), which sets `notMove` to true again; after that a carried seat could not
    // be told from a short tap.
    const bool carried = !data_->notMove;
    if (touch.phase == TouchPhase::Moved) {
        if (carried)
            setPosition(touch.position);
        return;
    }
    letGo();
    // A seat still exactly on its point, or a touch that finished in another phase than Ended, is
    // left to letGo().
    if (carried && touch.phase == TouchPhase::Ended && position() != startPosition_)
        PlayersPositionsCommander::setNewAvatarPosition(*this);
}

void Player::pickUp() {
    data_->notMove = false;
    if (glide_)
        glide_->cancel();
    setAlpha(CARRIED_ALPHA);
    parent()->addChild(*this);
    // The finger no longer turns the faces.
    Stage::instance().touches().claim(*finger_, *this);
}

// The timer stops before the finger is cleared, because pickUp() dereferences `finger_`.
void Player::letGo() {
    hold_.stop();
    finger_.reset();
    // The exchange yields the old value: true means the seat was not lifted and nothing needs
    // restoring, false that its opacity and place must be put back.
    if (std::exchange(data_->notMove, true))
        return;
    updateAvatar();
    setStartPosition(startPosition_, false);
}

} // namespace hd
