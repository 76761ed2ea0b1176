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
// What happens to a file that cannot be used as it is depends on what is wrong with it, so that the
// player's settings are never thrown away while they can still be read:
// - Corrupt, nothing of it readable (not a database, a database without a settings table or with one
//   of another shape, pages so broken that no row reads): reported with an error naming it, moved
//   aside with its -wal, -shm and -journal files to "<file>.corrupt-<UTC YYYYMMDD-HHMMSS>" (never
//   deleted, so it can still be recovered by hand) and a new empty store is started at the same path.
// - Damaged but readable (a failed quick check, such as a broken index page, or a settings table with
//   columns of its own beside the three): every value that reads is written into a repaired copy,
//   which takes the file's place once it holds them all; the damaged file is moved aside as above.
// - Fine, perhaps, but not writable now (a full disk, a read-only file or folder, no permission to
//   open it, a lock held by another process): the file is left exactly as it is, its values are read
//   without writing (when it can be read at all) and the store keeps them in memory for the rest of
//   the run, with an error in the log; a later run, once the disk has room again, finds them all.
// When a new or repaired store cannot be started either, the store likewise runs in memory only.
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
    /// How opening the file went: opened; corrupt (nothing of it can be read); damaged (its values,
    /// held in values_, can be read but the file is broken or of another shape); or unavailable (the
    /// file may be fine but cannot be written now: a full disk, permissions, a lock).
    enum class Attempt { Opened, Corrupt, Damaged, Unavailable };
    /// The settings table: as written here; readable (the three columns and others); none in an empty
    /// database; none or another shape; or the check itself failed (an SQLite error, in `code`).
    enum class Schema { Valid, Readable, Empty, Invalid, Failed };

    Attempt TryOpen(std::string& reason);
    Schema CheckSchema(std::string& reason, int& code);
    /// Reads the rows of the table into values_ (those before a failure too); SQLITE_DONE or the error.
    int LoadValues();
    /// Reads the store without writing anything to the disk, into values_; false, with the reason,
    /// when it cannot be read.
    bool ReadOnly(std::string& reason);
    /// Puts a repaired store holding values_ in place of the damaged file, which is moved aside.
    bool Rebuild(const std::string& damage);
    /// Writes values_ into a new database at `path`.
    bool WriteCopy(const std::string& path, std::string& error) const;
    static void Bind(sqlite3_stmt* statement, std::string_view key, const Value& value);
    bool Store(std::string_view key, Value value);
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
