#pragma once

#include "platform/core/Time.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hd::server {

/// An event of the world cup. Both ends belong to it.
struct CupEvent {
    std::string id;
    std::string category;
    Date start;
    Date end;
};

/// The world cup's events: those in the host's file, or one each week while there is no such file.
class Calendar {
public:
    Calendar(std::filesystem::path file, Date firstStart) : file_(std::move(file)), firstStart_(firstStart) {}

    /// Earliest first. The file is read anew, so that the host can edit it at any time.
    std::vector<CupEvent> events(Date now) const;

    /// A date as players are shown it, without the time when that is midnight.
    static std::string format(Date date);

private:
    std::vector<CupEvent> weeklyEvents(Date now) const;

    std::filesystem::path file_;
    Date firstStart_;
};

} // namespace hd::server
