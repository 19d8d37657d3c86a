#pragma once

#include "platform/core/Time.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace hd::server {

/// The rows of a running query.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement_(&statement) {}

    bool next() { return statement_->executeStep(); }
    int integer(int column) const { return statement_->getColumn(column).getInt(); }
    std::string text(int column) const { return statement_->getColumn(column).getString(); }
    Date date(int column) const { return Date(Milliseconds(statement_->getColumn(column).getInt64())); }

private:
    struct Reset {
        void operator()(SQLite::Statement* statement) const { statement->tryReset(); }
    };

    std::unique_ptr<SQLite::Statement, Reset> statement_;
};

/// The server's SQLite file. SQL can only be a literal, so every value travels as a parameter.
class Database {
public:
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// One connection writes; others only read, and in WAL mode they need not wait for it.
    enum class Access { Write, Read };

    /// For writing it creates what is missing, and records one more run. A reader needs the file as the writer left it.
    explicit Database(const std::filesystem::path& file, Access access = Access::Write);

    /// Counts the starts of the server, from 1.
    int run() const { return run_; }
    Date firstStart() const { return firstStart_; }

    template <typename... Parameters>
    Rows query(Sql sql, const Parameters&... parameters) {
        SQLite::Statement& statement = prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, bindable(parameters)), ...);
        return Rows(statement);
    }

    template <typename... Parameters>
    void execute(Sql sql, const Parameters&... parameters) {
        query(sql, parameters...).next();
    }

    /// The first column of the first row, or 0 without a row.
    template <typename... Parameters>
    int integer(Sql sql, const Parameters&... parameters) {
        Rows rows = query(sql, parameters...);
        return rows.next() ? rows.integer(0) : 0;
    }

    int lastInsertedId() const { return static_cast<int>(connection_.getLastInsertRowid()); }
    /// Undoes the open transaction, if a failure has not done so already.
    void abandonTransaction() { connection_.tryExec("ROLLBACK"); }

private:
    static std::int64_t bindable(Date date) { return date.time_since_epoch().count(); }
    static const auto& bindable(const auto& value) { return value; }
    SQLite::Statement& prepared(Sql sql);

    SQLite::Database connection_;
    std::unordered_map<const char*, SQLite::Statement> statements_;
    int run_ = 0;
    Date firstStart_;
};

/// The present moment, as dates are stored.
inline Date now() {
    return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

} // namespace hd::server
