// A list of HTTP requests to the backend and the maker's scripts, on an empty database. Each is answered or refused.

#include "fuzz/Fuzzer.h"
#include "server/backend/Backend.h"
#include "server/tournament/MakerScripts.h"

namespace hd {

void fuzz(std::string_view input) {
    using namespace server;
    // The database outlives the run, as a static shared by the inputs, while the limiter, players,
    // backend and scripts are made anew.
    static Database database(":memory:");
    const Keys keys{"", "", "maker", "secret"};
    AttemptLimiter limiter;
    Players players(database, limiter);
    Backend backend(database, players, Rounds(database.run(), 120s, 30s));
    MakerScripts scripts(database, players, keys, "/nonexistent");

    // From here on the steps write inside one transaction, which is abandoned at the end, so that
    // the next input doesn't find their rows.
    database.execute("BEGIN");
    const Value steps = Value::fromJson(input).value_or(Value());
    for (const Value& step : steps.items()) {
        HttpRequest request{.path = asText(step["path"]), .authorization = "Basic " + toBase64(asText(step["as"]))};
        try {
            if (MakerScripts::serves(request.path)) {
                // The name and password are those in `keys` above, so the input only has to supply
                // the fields that follow them.
                request.body = "userName=maker&userPass=secret&" + asForm(step["body"]);
                require(decodeUrlVariables(scripts.call(request)).has_value(), "a script answers with a form");
            } else {
                request.body = asText(step["body"]);
                require(Value::fromJson(backend.call(request.path, request)).has_value(), "the backend answers JSON");
            }
        } catch (const Refusal& refusal) {
            // A refusal with a status such as 404 passes, while 500 and above fails the run.
            require(refusal.reason().status < 500, "a refusal is the client's fault");
        }
    }
    database.abandonTransaction();
}

} // namespace hd
