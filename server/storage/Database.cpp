/*
 * Opens the SQLite file and, for a writer, applies the schema and records the run in one
 * transaction; prepared statements are cached for reuse.
 */
#include "server/storage/Database.h"

#include <SQLiteCpp/Transaction.h>

namespace hd::server {

namespace {

constexpr char SCHEMA[] =
#include "server/storage/schema.sql.inc"
    ;

/// How long to wait for a backup or another reader that holds a lock.
constexpr int BUSY_TIMEOUT_MS = 5000;

} // namespace

Database::Database(const std::filesystem::path& file, Access access)
    : connection_(file.string(),
                  access == Access::Read ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  BUSY_TIMEOUT_MS) {
    if (access == Access::Read) {
        connection_.exec("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -8192");
        return;
    }
    // These settings come before the transaction, inside which SQLite would not change the journal
    // mode or foreign key checks.
    connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                     "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768");
    SQLite::Transaction transaction(connection_);
    connection_.exec(SCHEMA);
    execute("INSERT INTO runs (started_at) VALUES (?)", now());
    run_ = lastInsertedId();
    // The run just inserted counts too, so a new file yields its own start.
    if (Rows first = query("SELECT min(started_at) FROM runs"); first.next())
        firstStart_ = first.date(0);
    transaction.commit();
}

SQLite::Statement& Database::prepared(Sql sql) {
    // The key is the literal's address. A repeated query reuses the statement, so its earlier Rows
    // must be gone by then.
    return statements_.try_emplace(sql.text, connection_, sql.text).first->second;
}

} // namespace hd::server
