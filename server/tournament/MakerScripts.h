#pragma once

#include "platform/core/Codecs.h"
#include "server/common/Secrets.h"
#include "server/net/Http.h"
#include "server/tournament/Uploads.h"

namespace hd::server {

/// The scripts of the maker's web server: statistics, advertising and the world cup. Runs on the storage thread.
class MakerScripts {
public:
    static constexpr std::string_view UPLOAD_PATH = "/dbhdstats.php";

    /// The folder is where the host may put the calendar and the advertising.
    MakerScripts(Database& database, Players& players, const Keys& keys, const std::filesystem::path& folder);

    static bool serves(std::string_view path) { return path == UPLOAD_PATH || path.starts_with("/not/"); }
    /// Runs the script at the request's path and returns its reply.
    std::string call(const HttpRequest& request);

private:
    struct Form;

    UrlVariables upload(const Form& form);
    UrlVariables advertisingSwitch(const Form& form);
    UrlVariables crossPromotion(const Form& form);
    UrlVariables calendar(const Form& form);
    UrlVariables bestGame(const Form& form);
    UrlVariables eventResults(const Form& form);
    UrlVariables overallRanking(const Form& form);

    const Keys& keys_;
    std::filesystem::path folder_;
    Calendar calendar_;
    Cup cup_;
    Uploads uploads_;
};

} // namespace hd::server
