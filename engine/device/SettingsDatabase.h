#pragma once
// One settings database: the persistent key-value store behind SettingsStore, as an instance so that
// several can be open at once (tests, tools). Values are text, 32-bit integers or 32-bit floats.
//
// Storage: an SQLite file with one table settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value),
// the value kept with its own SQLite type (TEXT, INTEGER, REAL). The journal is a write-ahead log with
// synchronous=NORMAL: every write is its own committed transaction, so a value whose Set returned true
// survives the process being killed the next instant. Power loss or an OS crash may still lose the
// last writes before the log is synced (at the next checkpoint, Save() or Close()); that is the price
// of not syncing on every write. Reads are served from an in-memory copy loaded at open and kept in
// step with every write, so they never touch the disk.
//
// Types are strict: a value is read back only by the getter of the type it was stored with. A text "5"
// read with GetInt, or an integer read with GetFloat, gives the caller's default. Storing a value of
// another type under a key replaces the old value and its type.
//
// A file that cannot be opened or is corrupt (not a database, a failed quick check, a missing or
// different settings table) is reported with an error naming it, moved aside with its -wal, -shm and
// -journal files to "<file>.corrupt-<UTC YYYYMMDD-HHMMSS>" (never deleted, so the player's data can
// still be recovered by hand) and a new empty store is started at the same path. When even that fails,
// or the file is locked by another process, the store keeps its values in memory for the rest of the
// run, with an error in the log, and the game goes on.
//
// Not thread-safe: the engine uses its settings from the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One open settings database with an in-memory copy of its values.
class SettingsDatabase {
public:
    SettingsDatabase() = default;
    /// Closes the store.
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    /// Opens the store at `path`, creating it and its folder when missing and closing any store open
    /// before. Always leaves a usable store: true when it is backed by the file, false when it keeps
    /// its values in memory only (the reason is in the log).
    bool Open(const std::string& path);
    /// Closes the store (the file is checkpointed and synced); until the next Open, getters give
    /// their defaults and setters fail.
    void Close();
    /// True between Open and Close.
    bool IsOpen() const { return open_; }
    /// True when the open store writes to its file, false when it runs in memory only or is closed.
    bool IsPersistent() const { return db_ != nullptr; }
    /// The path given to the last Open.
    const std::string& Path() const { return path_; }

    /// Stores text under `key`. True once committed (or held, when in memory only); false, with an
    /// error naming the key, when the write failed, and the value read back is then unchanged.
    bool SetString(std::string_view key, std::string_view value);
    /// The text stored under `key`, or `defaultValue` when there is none or the value is not text.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores an integer under `key`; true and false as for SetString.
    bool SetInt(std::string_view key, std::int32_t value);
    /// The integer stored under `key`, or `defaultValue` when there is none or it is not an integer.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// Stores a float under `key` (exactly; NaN and the infinities too); true and false as for
    /// SetString.
    bool SetFloat(std::string_view key, float value);
    /// The float stored under `key`, or `defaultValue` when there is none or it is not a float.
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    /// True when a value of any type is stored under `key`.
    bool HasKey(std::string_view key) const;
    /// Removes the value under `key` (a missing key is no error). False, with an error, when the
    /// removal could not be committed; the value is then kept.
    bool DeleteKey(std::string_view key);
    /// Removes every value. False, with an error, when that could not be committed; nothing is
    /// removed then.
    bool DeleteAll();
    /// Makes every write so far durable against power loss too (writes are already committed). False
    /// when the store runs in memory only or the sync failed.
    bool Save();

private:
    using Value = std::variant<std::string, std::int32_t, float>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    enum class Attempt { Opened, Broken, Unavailable };
    enum class Schema { Valid, Empty, Invalid };

    Attempt TryOpen(std::string& reason);
    Schema CheckSchema(std::string& reason);
    bool LoadValues();
    void CloseHandle();
    bool Commit(sqlite3_stmt* statement);
    void ReportWriteError(const std::string& what) const;
    void Remember(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::string path_;
    bool open_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    ValueMap values_;
    std::string writeError_;
};

} // namespace engine
