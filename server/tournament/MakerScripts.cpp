/*
 * Answers posted forms on a fixed set of script paths with forms in return. A call decodes the
 * body, checks the maker's keys, finds the script by path and encodes its reply; a bad form or
 * unknown path leaves as a thrown Refusal. The ranking scripts compute their tables from the
 * stored games and the calendar at each call. Tables and lists travel as JSON text inside a single
 * field of the reply.
 */
#include "server/tournament/MakerScripts.h"

#include "platform/core/Log.h"
#include "server/common/Files.h"

namespace hd::server {

namespace {

/// The members of the JSON object in one of the host's files; none without the file.
UrlVariables configuredReply(const std::filesystem::path& file) {
    // A missing file counts as an empty object and gives an empty reply without a warning.
    const Value members = Value::fromJson(readFile(file).value_or("{}")).value_or(Value());
    if (!members.isMap())
        logWarning("{} is not a JSON object.", file.string());
    UrlVariables reply;
    // Strings go out bare and other values as JSON, so "on" becomes on and true stays true.
    for (const auto& [name, value] : members.entries())
        reply[name] = value.asString().value_or(value.toJson());
    return reply;
}

enum class Scores { Shown, Hidden };

UrlVariables ranksReply(const std::vector<Standing>& table, Scores scores) {
    Value ranks = Value::list();
    for (const Standing& line : table) {
        Value entry = Value::map({{"Rank", ranks.size() + 1}, {"Nick", line.name}, {"TourPoints", line.tourPoints}});
        if (scores == Scores::Shown)
            entry.set("SCORE", line.score);
        ranks.push(entry);
    }
    return {{"ranks", ranks.toJson()}};
}

} // namespace

struct MakerScripts::Form {
    UrlVariables fields;
    std::string address;

    std::string optional(std::string_view name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? "" : found->second;
    }

    // Only absence is refused; a field that is sent empty passes.
    std::string required(std::string_view name) const {
        if (!fields.contains(name))
            throw Refusal(BAD_REQUEST, fmt::format("The field \"{}\" is missing.", name));
        return optional(name);
    }
};

// The database must be one opened for writing, since a reader does not look up its first start.
MakerScripts::MakerScripts(Database& database, Players& players, const Keys& keys, const std::filesystem::path& folder)
    : keys_(keys), folder_(folder), calendar_(folder / "calendar.json", database.firstStart()), cup_(database),
      uploads_(database, players, cup_) {}

std::string MakerScripts::call(const HttpRequest& request) {
    static constexpr std::pair<std::string_view, UrlVariables (MakerScripts::*)(const Form&)> SCRIPTS[]{
        {UPLOAD_PATH, &MakerScripts::upload},
        {"/not/showad.php", &MakerScripts::advertisingSwitch},
        {"/not/ad.php", &MakerScripts::crossPromotion},
        {"/not/tourcalendar.php", &MakerScripts::calendar},
        {"/not/bestgame.php", &MakerScripts::bestGame},
        {"/not/tournamentid.php", &MakerScripts::eventResults},
        {"/not/worldtourranks.php", &MakerScripts::overallRanking},
    };
    auto fields = decodeUrlVariables(request.body);
    if (!fields)
        throw Refusal(BAD_REQUEST, "A form is expected.");
    const Form form{std::move(*fields), request.address};
    // This comes before the search for the path, and absent keys are checked as empty text.
    keys_.checkMaker(form.optional("userName"), form.optional("userPass"));
    for (const auto& [path, script] : SCRIPTS) {
        if (path == request.path)
            return encodeUrlVariables((this->*script)(form));
    }
    throw Refusal(NOT_FOUND, "There is no such script.");
}

UrlVariables MakerScripts::upload(const Form& form) {
    // Proofs that are absent or malformed are passed on as an empty value, whereas gameData must
    // be there.
    const Value proofs = Value::fromJson(form.optional("proofs")).value_or(Value());
    uploads_.receive(Fields::parse(form.required("gameData")), proofs, form.address);
    return {};
}

UrlVariables MakerScripts::advertisingSwitch(const Form&) {
    return configuredReply(folder_ / "showad.json");
}

UrlVariables MakerScripts::crossPromotion(const Form&) {
    return configuredReply(folder_ / "ad.json");
}

UrlVariables MakerScripts::calendar(const Form&) {
    Value entries = Value::list();
    for (const CupEvent& event : calendar_.events(now())) {
        entries.push(Value::map({{"StartDate", Calendar::format(event.start)},
                                 {"EndDate", Calendar::format(event.end)},
                                 {"PID", event.id},
                                 {"Cat", event.category}}));
    }
    return {{"tourcalendar", entries.toJson()}};
}

UrlVariables MakerScripts::bestGame(const Form& form) {
    const std::string name = form.required("Nick");
    // One reading of the clock serves both the list and the comparison, so an event cannot begin
    // or end in between.
    const Date present = now();
    for (const CupEvent& event : calendar_.events(present)) {
        // If events overlap, the one that starts first answers; if none is running, the reply is
        // empty.
        if (event.start <= present && present <= event.end) {
            const Progress progress = cup_.progress(event, name);
            return {{"Games", std::to_string(progress.games)}, {"Score", std::to_string(progress.score)}};
        }
    }
    return {};
}

UrlVariables MakerScripts::eventResults(const Form& form) {
    const std::string id = form.required("TID");
    for (const CupEvent& event : calendar_.events(now())) {
        if (event.id == id)
            return ranksReply(cup_.results(event), Scores::Shown);
    }
    // An unknown event gets an empty table, not a refusal.
    return ranksReply({}, Scores::Shown);
}

UrlVariables MakerScripts::overallRanking(const Form&) {
    // Coming events may be in the list too, and add nothing while they have no games. The summed
    // scores still settle equal tour points, though the reply leaves them out.
    return ranksReply(cup_.overall(calendar_.events(now())), Scores::Hidden);
}

} // namespace hd::server
