-- One row for each start of the server. Its number keeps room ids and round names apart.
CREATE TABLE IF NOT EXISTS runs (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    started_at INTEGER NOT NULL -- every time is in milliseconds since 1970
);

CREATE TABLE IF NOT EXISTS players (
    id               INTEGER PRIMARY KEY,
    name             TEXT NOT NULL UNIQUE,
    folded_name      TEXT NOT NULL UNIQUE,
    online_id_hash   TEXT NOT NULL UNIQUE,
    has_account      INTEGER NOT NULL DEFAULT 0,
    has_chat_account INTEGER NOT NULL DEFAULT 0,
    email            TEXT
);

CREATE TABLE IF NOT EXISTS scores (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    board  TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    value  INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, value DESC, id);
CREATE INDEX IF NOT EXISTS scores_by_player ON scores (player, board);

-- A player without a row has the document that holds nothing but their name and id.
CREATE TABLE IF NOT EXISTS user_documents (
    player    INTEGER PRIMARY KEY REFERENCES players,
    social_id TEXT,
    json      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS user_documents_by_social_id ON user_documents (social_id);

-- Who may read the notifications for a social id.
CREATE TABLE IF NOT EXISTS mailboxes (
    social_id TEXT PRIMARY KEY,
    player    INTEGER NOT NULL UNIQUE REFERENCES players
);

CREATE TABLE IF NOT EXISTS notifications (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    social_id TEXT NOT NULL,
    json      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS notifications_by_social_id ON notifications (social_id);

CREATE TABLE IF NOT EXISTS uploads (
    id          INTEGER PRIMARY KEY,
    kind        TEXT NOT NULL, -- game, error or device
    fingerprint TEXT NOT NULL,
    proved      INTEGER NOT NULL,
    received_at INTEGER NOT NULL,
    json        TEXT NOT NULL,
    UNIQUE (kind, fingerprint)
);

-- The uploaded games that count for the cup, in order of arrival.
CREATE TABLE IF NOT EXISTS cup_games (
    id          INTEGER PRIMARY KEY,
    fingerprint TEXT NOT NULL UNIQUE,
    player      INTEGER NOT NULL REFERENCES players,
    played_at   INTEGER NOT NULL,
    points      INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS cup_games_by_time ON cup_games (played_at);
CREATE INDEX IF NOT EXISTS cup_games_by_player ON cup_games (player, played_at);
