/*
 * Lets the player fill the seats of a new game and starts it, on this device or online. The
 * SeatPlan is the one source of truth: taps on tiles and edited names change the plan, and
 * showSeats(), updateGameSettings() and updateProfileSettings() then carry it over to the tiles,
 * the game settings and the stored profile. OK first ends a running online game; after that a
 * local game is entered at once, while an online one goes through sign-in and RoomCreation, whose
 * events either enter the game or hand the tab back to the player.
 */
#include "game/ui/screens/CreateTab.h"

#include "game/GlobalVars.h"
#include "game/data/AIPlayerLevel.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/PlayerSlotItemRenderer.h"
#include "game/ui/screens/MultiplayerScreen.h"
#include "game/utils/ProfileUtil.h"
#include "views/game_view/GameViewBackGround.h"

namespace hd {
namespace {

constexpr double SLOT_SIZE = 0.11; ///< of the longer side of the stage
constexpr double TILE_GAP = 0.19;  ///< of a button
constexpr int FEWEST_PLAYERS = 2;

std::string pictureOf(std::string_view type) {
    // A computer level is drawn with its avatar. Of the other types, an empty seat has a picture
    // of its own name, and the rest are themselves names of pictures.
    if (const AIPlayerLevel* level = AIPlayerLevel::getAiByParam(type))
        return "menu_" + std::string(level->avatarName);
    return std::string(type == SeatPlan::EMPTY ? "empty_slot" : type);
}

} // namespace

// addTileBox() reads tileGap_, so that field has to be declared ahead of the three boxes.
CreateTab::CreateTab(NextScreenData& nextScreenData)
    : LobbyTab(nextScreenData, std::string(MultiplayerScreen::CREATE)),
      plan_(ProfileUtil::getActiveProfileName(), ProfileUtil::getActiveProfileSettings()["players"]),
      slotSize_(std::ceil(SLOT_SIZE * GameSettings::getBiggerSide())), tileGap_(std::ceil(TILE_GAP * btnSize)),
      people_(addTileBox("human_player", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)),
      computers_(addTileBox("ai_player", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)),
      seats_(addTileBox("selected_players", MainTheme::LABEL_SMALL_GREEN_BOLD_CENTERED)), password_(add<TextInput>()) {}

void CreateTab::initializeScreen() {
    addPicker(people_.tiles, SeatPlan::HUMAN, localize("player.local"));
    addPicker(people_.tiles, SeatPlan::HUMAN_ONLINE, localize("player.online"));
    for (const AIPlayerLevel& level : AIPlayerLevel::allLevels)
        addPicker(computers_.tiles, level.type, level.aiName());
    seats_.tiles.setBackground(MainTheme::defaultBgTexture());
    // Seats are added in the order of the plan, so that an index means the same seat in plan_ and
    // in seatTiles_.
    for (int index = 0; index < SeatPlan::PLAYERS_MAX; ++index)
        addSeat(index);

    password_.setName("roomPassword");
    password_.setPrompt(localize("settings.password"));
    password_.setTypicalText("Password (Optional)");
    password_.setDisplayAsPassword(true);
    password_.addEventListener(TextInput::ENTER, &password_, &TextInput::clearFocus);

    creation_.addEventListener(RoomCreation::CREATED, this, [this](const GameConfiguration& room) {
        MainUI::hideMessage();
        enterGame(room);
    });
    creation_.addEventListener(RoomCreation::FAILED, this, [this](std::string_view messageKey) {
        MainUI::showMessage(localize(messageKey));
        // Also replaces the text about the room being created with the usual one.
        showSeats();
        btnOk.setEnabled(true);
    });
    // The plan has just been read from the profile, so there is nothing to store back yet.
    showSeats();
    updateGameSettings();
}

CreateTab::TileBox CreateTab::addTileBox(std::string_view captionKey, StyleNames style) {
    auto& box = add<Group>(Layout::vertical(tileGap_ / 4));
    box.add<Label>(localize(captionKey), style);
    return {box, box.add<Group>()};
}

void CreateTab::addPicker(Group& tiles, std::string_view type, std::string text) {
    auto& tile = tiles.add<PlayerSlotItemRenderer>(slotSize_);
    tile.setName(fmt::format("add_{}", type));
    tile.setData({type, std::move(text), pictureOf(type)});
    // The closure keeps a view, not a copy: the type must refer to text that outlives the tile.
    tile.onTriggered(this, [this, type] { onPlayerTypeSelected(type); });
}

void CreateTab::addSeat(int index) {
    auto& tile = seats_.tiles.add<PlayerSlotItemRenderer>(slotSize_);
    tile.setName(fmt::format("slot{}", index));
    tile.onTriggered(this, [this, index] { onPlayerSlotSelected(index); });
    tile.addEventListener(PlayerSlotItemRenderer::INPUT_TEXT_CHANGED, this,
                          [this, index](const std::string& name) { onInputTextChanged(index, name); });
    seatTiles_.push_back(&tile);
}

// Has to run first in both drawings: the sizes of the boxes, which the positions are worked out
// from, depend on the columns.
void CreateTab::setColumns(int seatColumns, int computerColumns) {
    const double margin = tileGap_ * 2 / 3;
    seats_.tiles.setLayout(Layout::tiled(tileGap_, seatColumns).withPadding(Insets::all(margin)));
    // The pickers' tiles stand closer, or the two would read as one row.
    people_.tiles.setLayout(Layout::tiled(tileGap_ / 2, 2));
    computers_.tiles.setLayout(Layout::tiled(tileGap_ / 2, computerColumns));
}

void CreateTab::drawLandscape() {
    setColumns(SeatPlan::PLAYERS_MAX, AIPlayerLevel::allLevels.size());
    const auto [width, height] = size();
    const double floor = height - btnSize;
    const double left = (width - seats_.box.width()) / 2;
    // Centres the two rows above the bottom strip: with a floor of 600, people 150 high, a gap of
    // 10 and seats 200 high, the top is at 120. When they do not fit, they start at 0 and not
    // above the screen.
    const double top = std::max(0.0, (floor - people_.box.height() - gap - seats_.box.height()) / 2);
    people_.box.setPosition(left, top);
    // Flush with the right edge of the seats, as the people are with the left one.
    computers_.box.setPosition(width - left - computers_.box.width(), top);
    seats_.box.setPosition(left, top + people_.box.height() + gap);

    // Text and password are centred as one group. At a width of 1000, a gap of 10, a field of 200
    // and a text of 300, the room is 220, the text starts at 240 and the field runs from 560 to
    // 760, which leaves 240 on both sides.
    const double passwordRoom = password_.visible() ? 2 * gap + password_.width() : 0;
    info.setMaxWidth(width - 2 * (btnSize + gap) - passwordRoom);
    info.setMaxHeight(btnSize);
    info.setPosition((width - info.width() - passwordRoom) / 2, floor + (btnSize - info.height()) / 2);
    password_.setPosition(info.x() + info.width() + 2 * gap, floor + (btnSize - password_.height()) / 2);
}

void CreateTab::drawPortrait() {
    setColumns(2, 2);
    const auto [width, height] = size();
    info.setMaxWidth(width - 2 * (btnSize + gap));
    info.setMaxHeight(btnSize);
    // Centred in the bottom strip, one button high; the info text is stacked above it.
    password_.setPosition((width - password_.width()) / 2, height - (btnSize + password_.height()) / 2);
    info.setPosition((width - info.width()) / 2, password_.y() - gap - info.height());

    // The pickers share the left half and the seats have the right one; the taller column sets the
    // height.
    const double tall = std::max(seats_.box.height(), people_.box.height() + gap + computers_.box.height());
    const double top = std::max(0.0, (password_.y() - btnSize - tall) / 2);
    people_.box.setPosition((width / 2 - people_.box.width()) / 2, top);
    // Set from the bottom of the taller column. With seats 400 high and computers 200 high, they
    // start 200 below the top and end level with the seats.
    computers_.box.setPosition((width / 2 - computers_.box.width()) / 2, top + tall - computers_.box.height());
    seats_.box.setPosition(width * 3 / 4 - seats_.box.width() / 2, top);
}

void CreateTab::onPlayerTypeSelected(std::string_view type) {
    plan_.add(type);
    onSeatsChanged();
}

void CreateTab::onPlayerSlotSelected(int index) {
    plan_.free(index);
    onSeatsChanged();
    // This looks at what is left in the plan, not at the seat just freed, so it also runs when a
    // local seat is freed in an offline plan.
    if (plan_.getOnlinePlayersCnt() == 0) {
        cancelPending();
        // onOkClick() may have left the button disabled for a room that has now been given up.
        multiplayer().deactivate(pending, [this] { btnOk.setEnabled(true); });
    }
}

void CreateTab::onInputTextChanged(int index, const std::string& name) {
    plan_.rename(index, name);
    // A new name changes neither the mode nor who plays where, so the game settings are left
    // alone.
    showSeats();
    updateProfileSettings();
}

void CreateTab::showSeats() {
    for (int index = 0; PlayerSlotItemRenderer * tile : seatTiles_) {
        const SeatPlan::Seat& seat = plan_[index];
        // The first seat has a fixed picture, whatever its type.
        tile->setData(
            {seat.type, seat.name, index == 0 ? "human_green_bg" : pictureOf(seat.type), plan_.isEditable(index)});
        ++index;
    }
    const bool isOnline = plan_.getOnlinePlayersCnt() > 0;
    btnOk.setVisible(plan_.getPlayersCnt() >= FEWEST_PLAYERS);
    password_.setVisible(isOnline);
    showInfo(isOnline ? localize("settings.online_game") : "");
    // The password field may have come or gone and the texts may have changed, so the places have
    // to be worked out again.
    invalidate();
}

void CreateTab::onSeatsChanged() {
    showSeats();
    updateGameSettings();
    updateProfileSettings();
}

void CreateTab::updateGameSettings() const {
    GameSettings& settings = gameSettings();
    settings.setGameMode(plan_.getGameMode());
    settings.isAloneAtDevide = plan_.getHostPlayers().empty();
    settings.isSettingsChangeAllowed = true;
    // Swiping is forced on as soon as the plan has host players; without them the earlier choice
    // holds.
    settings.isSwipeEnabled = oldIsSwipeEnabled_ || !settings.isAloneAtDevide;
    if (plan_.getOnlinePlayersCnt() > 0) {
        settings.flipCardManually = false;
    } else {
        // Back to an offline plan: errors and baby mode return to the values kept from before.
        settings.errorsAllowed = oldErrorsAllowed_;
        settings.setBabyMode(oldBabyMode_);
    }
}

void CreateTab::updateProfileSettings() const {
    ProfileUtil::getActiveProfileSettings().set("players", plan_.toStored());
}

void CreateTab::onOkClick() {
    globalVars().visitedOptions = false;
    globalVars().toGameView = true;
    gameSettings().setGameMode(plan_.getGameMode());
    GameViewBackGround::setSkinIndexByGameMode(plan_.getGameMode());
    // Disabled before the wait below, so that a second tap cannot start a second game. A failed
    // creation, or a plan without online players, enables it again.
    btnOk.setEnabled(false);
    endOnlineGame([this] { createGame(); });
}

void CreateTab::createGame() {
    // The online branch returns before any game exists; enterGame() follows when CREATED arrives.
    // The local branch needs no connection, so it drops it and enters directly.
    if (plan_.getOnlinePlayersCnt() > 0)
        return signIn([this] { createOnlineGame(); });
    Multiplayer::appWarp().disconnect();
    enterGame(plan_.getSettings());
}

void CreateTab::createOnlineGame() {
    // Stays until the creation ends: on failure showSeats() overwrites it.
    showInfo(localize("settings.creating_game"));
    creation_.start(plan_.getSettings(), password_.text());
}

void CreateTab::onHomeClick() {
    globalVars().toGameView = true;
    LobbyTab::onHomeClick();
}

void CreateTab::cancelPending() {
    LobbyTab::cancelPending();
    // The base class does not know of creation_, which would otherwise go on and could still pull
    // the player into the game.
    creation_.cancel();
}

} // namespace hd
