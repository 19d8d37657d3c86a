/*
 * Turns commands into chat lines and back. A line is the prefix, the number of the kind, the
 * fields of that kind and, if given, the game and round of a turn, parted by semicolons. The table
 * `FORMS` says for each kind which fields it has and whether it is bound to a turn, and both
 * directions follow it. Parsing reads to the end even after a bad field and judges the line once,
 * so a command is returned whole or not at all.
 */
#include "game/multiplayer/MultiplayerCommand.h"

#include "game/data/GameSettings.h"
#include "platform/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace hd {
namespace {

using enum MultiplayerCommand::Kind;

constexpr std::size_t LONGEST_NAME = 200; ///< bytes, as at the server
constexpr int HIGHEST_SCORE = GameSettings::MAX_CARDS;

enum class Fields { None, Player, PlayerAndText, Count, Action, History, Score };

struct Form {
    MultiplayerCommand::Kind kind;
    Fields fields;
    bool boundToTurn;
};

// Each kind needs a row here: `toLine` and `isBoundToTurn` use the result of `formOf` without a
// check.
constexpr Form FORMS[] = {
    {START_NEW_GAME, Fields::None, true},
    {CARD_CLICKED, Fields::None, false},
    {PLAYER_READY_PHASE2, Fields::Player, true},
    {HOST_PLAYER_CHANGE_NAME, Fields::PlayerAndText, false},
    {PLAYER_ACTION, Fields::Action, true},
    {PLAYER_CHANGE_AVATAR, Fields::PlayerAndText, false},
    {ALL_IS_READY, Fields::None, true},
    {PLAYER_READY_PHASE1, Fields::Player, true},
    {READY_PLAYERS_NUMBER, Fields::Count, true},
    {REQUEST_MISSING_MESSAGES, Fields::History, false},
    {SHOW_FOOTS, Fields::None, true},
    {SHOW_FOOTS_COMPLETED, Fields::Player, true},
    {FINAL_SCORE, Fields::Score, true},
};

// Null for a number without a row, such as 4.
const Form* formOf(int number) {
    const Form* form = std::ranges::find(FORMS, number, &Form::kind);
    return form != std::end(FORMS) ? form : nullptr;
}

/// Takes the fields off a line one by one, and remembers whether any was bad.
class FieldReader {
public:
    explicit FieldReader(std::string_view fields) : rest_(fields) {}

    bool ok() const { return ok_; }
    /// A line that ends in ";" still has an empty field to come.
    bool atEnd() const { return !rest_; }

    std::string_view text() {
        // Reading past the end marks the line as bad and goes on with an empty field, so callers
        // need not check after each one.
        require(rest_.has_value());
        const std::string_view rest = rest_.value_or("");
        // From "3;Ann;0;4" this returns "3" and leaves "Ann;0;4". The last field has no semicolon
        // behind it, and taking it empties `rest_`.
        const std::size_t end = rest.find(';');
        if (end == rest.npos) {
            rest_.reset();
            return rest;
        }
        rest_ = rest.substr(end + 1);
        return rest.substr(0, end);
    }

    std::string name() {
        const std::string_view field = text();
        require(MultiplayerCommand::isPlayerName(field));
        return std::string(field);
    }

    int number(int max = std::numeric_limits<int>::max()) {
        const std::string_view field = text();
        // Stays -1 when there are no digits or the number overflows, and the check below then
        // refuses it.
        int value = -1;
        std::from_chars(field.data(), field.data() + field.size(), value);
        // Writing the value back must give the same text, which refuses "007" and "5x".
        require(value >= 0 && value <= max && std::to_string(value) == field);
        return value;
    }

    FigureType figure() {
        const auto figure = FigureType::getFigureTypeByName(text());
        require(figure.has_value());
        // The figure only fills the place: the line is already marked as bad and its command will
        // not be returned.
        return figure.value_or(FigureType::GHOST);
    }

    /// Takes all that is left, semicolons included.
    std::vector<ChatLine> history() {
        // Emptying `rest_` makes `atEnd` true. Text that is not JSON ends up refused by the list
        // check.
        const Value entries = Value::fromJson(std::exchange(rest_, std::nullopt).value_or("")).value_or(Value());
        require(entries.isList());
        std::vector<ChatLine> lines;
        for (const Value& entry : entries.items()) {
            const auto sender = entry["sender"].asString();
            const auto message = entry["message"].asString();
            require(sender && message);
            lines.push_back({sender.value_or(""), message.value_or("")});
        }
        return lines;
    }

private:
    void require(bool condition) { ok_ = ok_ && condition; }

    std::optional<std::string_view> rest_;
    bool ok_ = true;
};

std::string historyText(const std::vector<ChatLine>& history) {
    std::vector<std::string> entries;
    for (const auto& [sender, message] : history)
        entries.push_back(
            fmt::format(R"({{"sender":{},"message":{}}})", Value(sender).toJson(), Value(message).toJson()));
    return fmt::format("[{}]", fmt::join(entries, ","));
}

std::string fieldsText(const MultiplayerCommand& command) {
    const PlayerAction& action = command.action;
    // Each group brings its own leading semicolon, so a kind without fields adds nothing after its
    // number.
    switch (formOf(command.kind)->fields) {
    case Fields::Player:
        return ";" + command.player;
    case Fields::PlayerAndText:
        return fmt::format(";{};{}", command.player, command.text);
    case Fields::Count:
        return fmt::format(";{}", command.count);
    case Fields::Action:
        return fmt::format(";{:d};{};{};{}", action.pick, action.player, action.figure.name, action.time.count());
    case Fields::History:
        return ";" + historyText(command.history);
    case Fields::Score:
        return fmt::format(";{};{};{:d}", command.player, command.count, command.knockedOut);
    case Fields::None:
        break;
    }
    return {};
}

void readFields(Fields fields, FieldReader& reader, MultiplayerCommand& command) {
    switch (fields) {
    case Fields::Player:
        command.player = reader.name();
        break;
    case Fields::PlayerAndText:
        command.player = reader.name();
        command.text = reader.name();
        break;
    case Fields::Count:
        command.count = reader.number(GameSettings::MAX_PLAYERS);
        break;
    case Fields::Action:
        // Braces guarantee that the four reads run from left to right; as arguments of an ordinary
        // call they could run in any order and take each other's fields. Any text but "1" counts
        // as no pick.
        command.action = {reader.text() == "1", reader.name(), reader.figure(), Milliseconds(reader.number())};
        break;
    case Fields::History:
        command.history = reader.history();
        break;
    case Fields::Score:
        command.player = reader.name();
        command.count = reader.number(HIGHEST_SCORE);
        command.knockedOut = reader.number(1) == 1;
        break;
    case Fields::None:
        break;
    }
}

} // namespace

bool MultiplayerCommand::isPlayerName(std::string_view name) {
    // A semicolon would split the name into two fields, and the prefix inside it would make chat
    // that quotes the name look like a command.
    return !name.empty() && name.size() <= LONGEST_NAME && name.find(';') == std::string_view::npos && !appearsIn(name);
}

std::optional<MultiplayerCommand> MultiplayerCommand::parse(std::string_view line) {
    if (!line.starts_with(PREFIX))
        return std::nullopt;
    FieldReader reader(line.substr(PREFIX.size()));
    const Form* form = formOf(reader.number());
    if (!form)
        return std::nullopt;
    MultiplayerCommand command{form->kind};
    readFields(form->fields, reader, command);
    // After the prefix, "10;2;0;4" gives a count of 2 in game 0, round 4, while "10;2" gives the
    // same count without a turn. A game without a round is refused, as the second read finds
    // nothing.
    if (form->boundToTurn && !reader.atEnd())
        command.turn = Turn{reader.number(), reader.number()};
    // Fields left over also make the line invalid, even a single empty one after a last semicolon.
    return reader.ok() && reader.atEnd() ? std::optional(std::move(command)) : std::nullopt;
}

std::string MultiplayerCommand::toLine() const {
    // The turn is written whenever it is set, but `parse` accepts it only for kinds bound to a
    // turn, so it must stay empty for the others.
    return fmt::format("{}{}{}{}", PREFIX, static_cast<int>(kind), fieldsText(*this),
                       turn ? fmt::format(";{};{}", turn->game, turn->round) : "");
}

bool MultiplayerCommand::isBoundToTurn() const {
    return formOf(kind)->boundToTurn;
}

} // namespace hd
