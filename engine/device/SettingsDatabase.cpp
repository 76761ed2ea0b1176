#include "engine/device/SettingsDatabase.h"

#include "engine/core/Log.h"
#include "engine/device/AppPaths.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {
namespace {

// The kind column says which getter a value belongs to, so a value's type never depends on SQLite's
// conversions (a NaN float, for one, is stored by SQLite as NULL).
enum Kind : int { kText = 1, kInt = 2, kFloat = 3 };

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";
constexpr const char* kUpsert = "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The files SQLite keeps next to a database; moved aside with it so that a stale log or journal is
// never replayed into the new store, and the aside copy opens with its own log if someone recovers it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

/// The file's content is broken. Every other failure (a full disk, no permission, a read-only file
/// or folder, a lock, no memory) says nothing against the file, which is then left where it is.
bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// SQLite's message for the last failure on `db`, with the system's reason when there is one
/// ("disk I/O error (No space left on device)").
std::string Describe(sqlite3* db) {
    std::string message = sqlite3_errmsg(db);
    if (int error = sqlite3_system_errno(db); error != 0)
        message += std::string(" (") + std::strerror(error) + ")";
    return message;
}

/// "1 setting", "3 settings".
std::string SettingCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " setting" : " settings");
}

/// `path` as the file name of an SQLite URI.
std::string UriPath(const std::string& path) {
    std::string uri;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

/// Removes `path` and its companion files, as far as they exist.
void RemoveDatabaseFiles(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    for (const char* suffix : kCompanionSuffixes)
        std::filesystem::remove(path + suffix, ignored);
}

/// An empty view may have a null data pointer, which SQLite would bind as NULL instead of "".
const char* TextData(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::string UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

/// Moves `path` and its companion files aside under one fresh name; returns that name, or "" when
/// the database file could not be moved (it is then left where it was).
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return {};
    // Two failures in the same second must not overwrite the first copy.
    std::string base = path + ".corrupt-" + UtcTimestamp();
    std::string aside = base;
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n)
        aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return {};
    for (const char* suffix : kCompanionSuffixes) {
        std::string companion = path + suffix;
        if (fs::exists(fs::symlink_status(companion, error)) &&
            std::rename(companion.c_str(), (aside + suffix).c_str()) != 0)
            Log::Error("Cannot move " + companion + " aside next to " + aside);
    }
    return aside;
}

/// False when the file at `path` has content that is not an SQLite database. Checked before SQLite
/// opens it, because SQLite would take a log file lying next to such a file for its own and delete
/// it on close.
bool HasDatabaseHeader(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3"; // with its terminating zero: 16 bytes
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return true; // missing (a new store) or unreadable, which SQLite reports itself
    char start[sizeof kHeader] = {};
    file.read(start, sizeof start);
    return file.gcount() == 0 ||
           (file.gcount() == sizeof start && std::memcmp(start, kHeader, sizeof start) == 0);
}

/// Runs `sql` and gives the first column of its first row as text ("" when there is no row).
bool QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int rc = sqlite3_step(statement);
    out.clear();
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text)
            out.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
}

} // namespace

SettingsDatabase::~SettingsDatabase() {
    Close();
}

bool SettingsDatabase::Open(const std::string& path) {
    Close();
    path_ = path;
    open_ = true;
    const std::string memoryOnly = "; keeping settings in memory only for this run";

    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !AppPaths::EnsureDir(folder)) {
        Log::Error("Settings store " + path + ": cannot create its folder" + memoryOnly);
        return false;
    }
    std::string reason;
    switch (TryOpen(reason)) {
    case Attempt::Opened:
        return true;
    case Attempt::Unavailable: {
        std::string readError;
        const std::string read = ReadOnly(readError)
                                     ? "its values were read (" + SettingCount(values_.size()) + ")"
                                     : "it cannot be read either (" + readError + ")";
        Log::Error("Settings store " + path + " cannot be used now (" + reason +
                   "); the file is left as it is and " + read + memoryOnly);
        return false;
    }
    case Attempt::Damaged:
        return Rebuild(reason);
    case Attempt::Corrupt:
        break;
    }
    std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("Settings store " + path + " is corrupt (" + reason + ") and cannot be moved aside" +
                   memoryOnly);
        return false;
    }
    Log::Error("Settings store " + path + " is corrupt (" + reason + "); moved it aside to " + aside +
               " and started a new empty store");
    if (TryOpen(reason) == Attempt::Opened)
        return true;
    Log::Error("Settings store " + path + ": cannot start a new store (" + reason + ")" + memoryOnly);
    return false;
}

SettingsDatabase::Attempt SettingsDatabase::TryOpen(std::string& reason) {
    if (!HasDatabaseHeader(path_)) {
        reason = "not a database";
        return Attempt::Corrupt;
    }
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](Attempt attempt, std::string why) {
        reason = std::move(why);
        CloseHandle();
        if (attempt != Attempt::Damaged)
            values_.clear();
        return attempt;
    };
    auto sqliteFail = [&](const char* what) {
        int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        std::string message = db_ ? Describe(db_) : sqlite3_errstr(rc);
        return fail(IsCorruption(code) ? Attempt::Corrupt : Attempt::Unavailable,
                    std::string(what) + ": " + message);
    };
    if (rc != SQLITE_OK)
        return sqliteFail("open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Everything is checked before the first write (the journal mode is one), so that a file that
    // is not a store is moved aside exactly as it was found.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return fail(Attempt::Unavailable, "the file is read-only");
    std::string damage;
    std::string text;
    if (!QueryText(db_, "PRAGMA quick_check", text)) {
        if (!IsCorruption(sqlite3_extended_errcode(db_)))
            return sqliteFail("quick check");
        damage = "quick check: " + Describe(db_);
    } else if (text != "ok") {
        damage = "quick check: " + text;
    }
    int code = SQLITE_OK;
    Schema schema = CheckSchema(text, code);
    if (schema == Schema::Failed)
        return fail(IsCorruption(code) ? Attempt::Corrupt : Attempt::Unavailable, text);
    if (schema == Schema::Invalid)
        return fail(Attempt::Corrupt, text);
    if (schema == Schema::Readable)
        damage = text;
    if (!damage.empty()) {
        // Whatever can still be read is kept; the file is never written to.
        int read = LoadValues();
        if (read != SQLITE_DONE && !IsCorruption(read))
            return sqliteFail("read");
        return fail(values_.empty() && read != SQLITE_DONE ? Attempt::Corrupt : Attempt::Damaged, damage);
    }

    if (!QueryText(db_, "PRAGMA journal_mode=WAL", text))
        return sqliteFail("journal mode");
    if (text != "wal")
        Log::Warning("Settings store " + path_ + ": write-ahead log not available here, journal mode is " +
                     text);
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFail("synchronous mode");
    if (schema == Schema::Empty && sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFail("create table");

    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db_, kUpsert, -1, flags, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, flags, &delete_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM settings", -1, flags, &deleteAll_, nullptr) != SQLITE_OK)
        return sqliteFail("prepare");
    if (int read = LoadValues(); read != SQLITE_DONE) {
        if (!IsCorruption(read) || values_.empty())
            return sqliteFail("read");
        return fail(Attempt::Damaged, "read: " + Describe(db_));
    }
    return Attempt::Opened;
}

bool SettingsDatabase::ReadOnly(std::string& reason) {
    // First as a reader that sees the write-ahead log too; where even that needs a write (its
    // shared-memory file cannot be made), the database file alone, as it was last checkpointed.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        const std::string uri = "file:" + UriPath(path_) + "?" + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &db_,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, kBusyTimeoutMs);
            std::string text;
            int code = SQLITE_OK;
            Schema schema = CheckSchema(text, code);
            if (schema == Schema::Valid || schema == Schema::Readable) {
                if (LoadValues() == SQLITE_DONE) {
                    CloseHandle();
                    return true;
                }
                text = Describe(db_);
            } else if (schema == Schema::Empty) {
                CloseHandle();
                return true;
            }
            reason = text;
        } else {
            reason = db_ ? Describe(db_) : sqlite3_errstr(rc);
        }
        CloseHandle();
        values_.clear();
    }
    return false;
}

bool SettingsDatabase::Rebuild(const std::string& damage) {
    // The values that could be read are written into a new file beside the store first; only once it
    // holds them all is the damaged file moved aside and the new one put in its place, so that a
    // failure on the way (a full disk) leaves the store as it was found.
    const std::string fresh = path_ + ".rebuild";
    const std::string memoryOnly = "; keeping its settings in memory only for this run";
    const std::size_t count = values_.size();
    RemoveDatabaseFiles(fresh);
    std::string error;
    if (!WriteCopy(fresh, error)) {
        RemoveDatabaseFiles(fresh);
        Log::Error("Settings store " + path_ + " is damaged (" + damage + "); its values could be read (" +
                   SettingCount(count) + "), but a repaired copy cannot be written (" + error +
                   "); the file is left as it is" + memoryOnly);
        return false;
    }
    ValueMap values = std::move(values_);
    std::string aside = MoveAside(path_);
    if (aside.empty() || std::rename(fresh.c_str(), path_.c_str()) != 0) {
        RemoveDatabaseFiles(fresh);
        values_ = std::move(values);
        Log::Error("Settings store " + path_ + " is damaged (" + damage + ") and cannot be replaced" +
                   memoryOnly);
        return false;
    }
    std::string reason;
    if (TryOpen(reason) != Attempt::Opened) {
        values_ = std::move(values);
        Log::Error("Settings store " + path_ + ": cannot open its repaired copy (" + reason + ")" +
                   memoryOnly);
        return false;
    }
    Log::Error("Settings store " + path_ + " is damaged (" + damage + "); kept the " + SettingCount(count) +
               " it could read in a repaired store and moved the damaged file aside to " + aside);
    return true;
}

bool SettingsDatabase::WriteCopy(const std::string& path, std::string& error) const {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool ok =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, kUpsert, -1, &insert, nullptr) == SQLITE_OK;
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) {
        Bind(insert, it->first, it->second);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        error = db ? Describe(db) : "out of memory";
    sqlite3_finalize(insert);
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        error = "close: " + Describe(db);
        ok = false;
    }
    return ok;
}

SettingsDatabase::Schema SettingsDatabase::CheckSchema(std::string& reason, int& code) {
    auto failed = [&]() {
        code = sqlite3_extended_errcode(db_);
        reason = "schema: " + Describe(db_);
        return Schema::Failed;
    };
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name, type FROM sqlite_master", -1, &statement, nullptr) != SQLITE_OK)
        return failed();
    int objects = 0;
    bool hasTable = false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ++objects;
        if (ColumnText(statement, 0) == "settings" && ColumnText(statement, 1) == "table")
            hasTable = true;
    }
    if (rc != SQLITE_DONE) {
        Schema result = failed();
        sqlite3_finalize(statement);
        return result;
    }
    sqlite3_finalize(statement);
    if (!hasTable) {
        // Only a database with nothing in it is a new store; anything else is some other file.
        if (objects == 0)
            return Schema::Empty;
        reason = "no settings table";
        return Schema::Invalid;
    }

    if (sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid", -1,
                           &statement, nullptr) != SQLITE_OK)
        return failed();
    std::string columns;
    int known = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string name = ColumnText(statement, 0);
        const bool key = sqlite3_column_int(statement, 1) != 0;
        columns += name + (key ? " (key)" : "") + ", ";
        known += (name == "key" && key) || name == "kind" || name == "value" ? 1 : 0;
    }
    sqlite3_finalize(statement);
    const std::string expected = "key (key), kind, value, ";
    if (columns == expected)
        return Schema::Valid;
    reason =
        "the settings table has the columns " + columns + "not " + expected.substr(0, expected.size() - 2);
    // Columns of its own beside these three still let every value be read.
    return known == 3 ? Schema::Readable : Schema::Invalid;
}

int SettingsDatabase::LoadValues() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &statement, nullptr) !=
        SQLITE_OK)
        return sqlite3_extended_errcode(db_);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        int kind = sqlite3_column_int(statement, 1);
        int type = sqlite3_column_type(statement, 2);
        if (kind == kText && type == SQLITE_TEXT) {
            values_[key] = ColumnText(statement, 2);
        } else if (kind == kInt && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(statement, 2);
            if (value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max())
                values_[key] = static_cast<std::int32_t>(value);
            else
                Log::Warning("Settings store " + path_ + ": ignoring \"" + key +
                             "\", its integer is out of range");
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
            values_[key] = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                               : static_cast<float>(sqlite3_column_double(statement, 2));
        } else {
            // One odd row (written by hand or by a later version) is no reason to give up the store.
            Log::Warning("Settings store " + path_ + ": ignoring \"" + key + "\", its kind " +
                         std::to_string(kind) + " does not match its value");
        }
    }
    if (rc != SQLITE_DONE)
        rc = sqlite3_extended_errcode(db_);
    sqlite3_finalize(statement);
    return rc;
}

void SettingsDatabase::CloseHandle() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) {
        // The last connection to close checkpoints the log into the file and syncs it.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SettingsDatabase::Close() {
    CloseHandle();
    values_.clear();
    open_ = false;
}

bool SettingsDatabase::Commit(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        writeError_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

void SettingsDatabase::ReportWriteError(const std::string& what) const {
    Log::Error("Settings store " + path_ + ": cannot " + what + ": " + writeError_);
}

void SettingsDatabase::Remember(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

const SettingsDatabase::Value* SettingsDatabase::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void SettingsDatabase::Bind(sqlite3_stmt* statement, std::string_view key, const Value& value) {
    sqlite3_bind_text(statement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, 2, kText);
        sqlite3_bind_text(statement, 3, TextData(*text), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, kInt);
        sqlite3_bind_int(statement, 3, *number);
    } else {
        const float real = std::get<float>(value);
        sqlite3_bind_int(statement, 2, kFloat);
        if (std::isnan(real))
            sqlite3_bind_null(statement, 3);
        else
            sqlite3_bind_double(statement, 3, real);
    }
}

bool SettingsDatabase::Store(std::string_view key, Value value) {
    if (!open_) {
        Log::Error("Settings store is closed: cannot store \"" + std::string(key) + "\"");
        return false;
    }
    if (db_) {
        Bind(upsert_, key, value);
        if (!Commit(upsert_)) {
            ReportWriteError("store \"" + std::string(key) + "\"");
            return false;
        }
    }
    Remember(key, std::move(value));
    return true;
}

bool SettingsDatabase::SetString(std::string_view key, std::string_view value) {
    return Store(key, std::string(value));
}

bool SettingsDatabase::SetInt(std::string_view key, std::int32_t value) {
    return Store(key, value);
}

bool SettingsDatabase::SetFloat(std::string_view key, float value) {
    return Store(key, value);
}

std::string SettingsDatabase::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

std::int32_t SettingsDatabase::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const std::int32_t* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float SettingsDatabase::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

bool SettingsDatabase::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool SettingsDatabase::DeleteKey(std::string_view key) {
    if (!open_) {
        Log::Error("Settings store is closed: cannot delete \"" + std::string(key) + "\"");
        return false;
    }
    if (db_) {
        sqlite3_bind_text(delete_, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!Commit(delete_)) {
            ReportWriteError("delete \"" + std::string(key) + "\"");
            return false;
        }
    }
    auto found = values_.find(key);
    if (found != values_.end())
        values_.erase(found);
    return true;
}

bool SettingsDatabase::DeleteAll() {
    if (!open_) {
        Log::Error("Settings store is closed: cannot delete all settings");
        return false;
    }
    if (db_ && !Commit(deleteAll_)) {
        ReportWriteError("delete all settings");
        return false;
    }
    values_.clear();
    return true;
}

bool SettingsDatabase::Save() {
    if (!db_)
        return false;
    // A full checkpoint syncs the log, copies it into the database file and syncs that too, which is
    // the one thing synchronous=NORMAL leaves out of each commit.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Settings store " + path_ + ": cannot save: " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

} // namespace engine
