#pragma once

#include "platform/core/Value.h"

namespace hd::server {

/// A change of a room's properties.
struct PropertyUpdate {
    Value written;
    std::vector<std::string> removed;
};

/// One room: who sits in it, its properties, and who may change what. A method refuses what the rules forbid.
class Room {
public:
    Room(std::string id, std::string name, std::string creator, int maxUsers);

    const std::string& id() const { return id_; }
    const std::string& creator() const { return creator_; }
    /// In order of joining.
    const std::vector<std::string>& users() const { return users_; }
    bool hasUser(std::string_view user) const;
    /// The creator has yet to take the seat that is kept for them.
    bool awaitsCreator() const { return awaitsCreator_; }
    /// The users, and the creator while their seat is kept.
    std::vector<std::string> members() const;

    void checkJoin(const std::string& user, const std::string& password) const;
    void add(const std::string& user);
    void remove(const std::string& user);

    /// Applies the whole update or none of it. Returns what was written, as others may see it.
    Value update(const std::string& user, const PropertyUpdate& update);
    bool matches(const Value& wanted) const;

    /// The room as the protocol describes it: in brief, and with its users and properties.
    Value summary() const;
    Value liveState() const;

private:
    bool isHosting(std::string_view user) const;
    bool mayWrite(const std::string& user, std::string_view key, const Value& value) const;
    bool mayRemove(const std::string& user, std::string_view key) const;
    bool seatsAtHost(const std::string& name) const;

    std::string id_;
    std::string name_;
    std::string creator_;
    int maxUsers_;
    bool awaitsCreator_ = true;
    std::vector<std::string> users_;
    Value properties_ = Value::map();
    std::string passwordHash_;
};

} // namespace hd::server
