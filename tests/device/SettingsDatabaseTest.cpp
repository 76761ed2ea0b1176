/*
 * Tests a key and value store kept in an SQLite file, from plain reads and writes to damaged files
 * and disks that refuse writes. Most tests store values, close, open again and compare, since what
 * matters is what reaches the file. Tests of damage alter a closed store directly and then check
 * what Open recovers, moves aside and logs. Tests that limit file size or drop privileges do so in
 * a child process, so the limits end with it, and the parent then checks the file the child left.
 * The fixture captures the log and owns a temporary folder.
 */
#include "engine/device/SettingsDatabase.h"

#include "tests/device/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so callers that must tell missing from
// empty check for existence first.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy each byte as it is, including zero bytes and white space, which
    // matters for database files.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs `sql` on the file at `path` with a connection of the test's own.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // On success the message stays null, hence the fallback to an empty text; sqlite3_free accepts
    // null too.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The files in `folder` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name.
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    // Directory order is unspecified. Sorting puts a name before the same name with a suffix, so a
    // file moved aside comes before its "-wal" companion and callers can take the first entry as
    // the database.
    std::sort(names.begin(), names.end());
    return names;
}

/// Makes file permissions bind this process even when it runs as root (as it may on a CI machine), by
/// dropping the capabilities that override them. Another user has none to drop.
void ObeyFilePermissions() {
    // Process id 0 means the caller. Version 3 of this interface passes the capabilities as two
    // 32-bit words, hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    // The word is the number divided by 32 and the bit is the remainder: CAP_FOWNER is 3, so bit 3
    // of word 0 is cleared. The change lasts as long as the process, so this is called in a child.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    ::syscall(SYS_capset, &header, data);
}

/// Lets no file of this process grow past `bytes`, as a full disk would (a write past it fails); the
/// signal such a write would raise is ignored, so that the write only fails.
bool LimitFileSize(rlim_t bytes) {
    // By default SIGXFSZ ends the process, which would hide how the store handles the failed
    // write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

/// A store of `count` text settings "key-N" = "value-N" and an integer "coins" = 12, closed.
void MakeStore(const std::string& path, int count) {
    // The store closes when the function returns. SQLite then moves the contents of the
    // write-ahead log into the main file, so tests that read or alter the file's bytes find all
    // the settings there.
    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path));
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(store.SetString("key-" + std::to_string(i), "value-" + std::to_string(i)));
    ASSERT_TRUE(store.SetInt("coins", 12));
}

/// Empty when `store` holds what MakeStore(count) wrote; otherwise the first difference.
std::string DifferenceFromMade(const SettingsDatabase& store, int count) {
    // A missing key reads as an empty string, which differs from each expected value, so missing
    // and changed settings are both reported.
    for (int i = 0; i < count; ++i)
        if (store.GetString("key-" + std::to_string(i)) != "value-" + std::to_string(i))
            return "key-" + std::to_string(i) + " is \"" + store.GetString("key-" + std::to_string(i)) + "\"";
    if (store.GetInt("coins") != 12)
        return "coins is " + std::to_string(store.GetInt("coins"));
    return {};
}

class SettingsDatabaseTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, which keeps capturing while the folder is removed.
    testing_support::LogCapture log_;
    testing_support::TempFolder folder_;
    // Built from folder_, so it has to be declared after it.
    std::string path_ = folder_.File("settings.db");
};

// Keys and values a player's names, notes and choices may hold; none may be read as SQL.
const std::string kAwkwardText[] = {
    "plain",
    "",
    "it's \"quoted\"",
    "100% _done_ \\ %s %d",
    "line one\nline two\r\n\ttabbed",
    "Grimsholt Wald \xC3\xA4\xC3\xB6\xC3\xBC \xF0\x9F\x8C\xB2",
    "'); DROP TABLE settings; --",
    "?1 :key @value $x",
};

TEST_F(SettingsDatabaseTest, ValuesReadBackBeforeAndAfterRestart) {
    // The getters in the check are given 7 as their default. Neither list contains 7, so a value
    // that was not stored cannot pass by accident.
    const std::int32_t ints[] = {
        0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    // Includes the largest finite float and the smallest subnormal one, which would show any loss
    // on the way through the file.
    const float floats[] = {
        0.0f, -0.0f, 0.1f, -123.456f, 3.4028235e38f, 1.4e-45f, std::numeric_limits<float>::infinity()};
    // Runs twice, first on the store that wrote the values and then on the reopened one.
    auto check = [&](const SettingsDatabase& store) {
        for (const std::string& text : kAwkwardText) {
            EXPECT_EQ(store.GetString("text:" + text), text) << text;
            // The same texts serve as keys as well, the empty one included. The "text:" prefix
            // above keeps the two sets of keys apart.
            EXPECT_EQ(store.GetString(text), "value of " + text) << text;
        }
        for (std::int32_t value : ints)
            EXPECT_EQ(store.GetInt("int:" + std::to_string(value), 7), value);
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            float read = store.GetFloat("float:" + std::to_string(i), 7);
            EXPECT_EQ(read, floats[i]) << i;
            // 0.0f and -0.0f compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
        }
        EXPECT_TRUE(std::isnan(store.GetFloat("float:nan", 7)));
    };

    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    for (const std::string& text : kAwkwardText) {
        ASSERT_TRUE(store.SetString("text:" + text, text));
        ASSERT_TRUE(store.SetString(text, "value of " + text));
    }
    for (std::int32_t value : ints)
        ASSERT_TRUE(store.SetInt("int:" + std::to_string(value), value));
    for (std::size_t i = 0; i < std::size(floats); ++i)
        ASSERT_TRUE(store.SetFloat("float:" + std::to_string(i), floats[i]));
    // NaN is handled apart from the list because it is not equal to itself. SQLite turns a bound
    // NaN into NULL, so the store must still tell it from a missing value.
    ASSERT_TRUE(store.SetFloat("float:nan", std::numeric_limits<float>::quiet_NaN()));
    check(store);

    store.Close();
    // A closed store reports no keys, even those it has just written.
    EXPECT_FALSE(store.HasKey("plain"));
    ASSERT_TRUE(store.Open(path_));
    check(store);
    EXPECT_EQ(log_.Count(LogLevel::Error) + log_.Count(LogLevel::Warning), 0);
}

TEST_F(SettingsDatabaseTest, TypesAreStrict) {
    struct Case {
        const char* name;
        std::function<bool(SettingsDatabase&)> set;
        const char* text;
        std::int32_t integer;
        float real;
    };
    // Defaults are -1 / "none"; a getter of another type than the value's must give them.
    const Case cases[] = {
        {"text \"5\"", [](SettingsDatabase& s) { return s.SetString("k", "5"); }, "5", -1, -1},
        {"text \"2.5\"", [](SettingsDatabase& s) { return s.SetString("k", "2.5"); }, "2.5", -1, -1},
        {"int 5", [](SettingsDatabase& s) { return s.SetInt("k", 5); }, "none", 5, -1},
        {"float 5", [](SettingsDatabase& s) { return s.SetFloat("k", 5.0f); }, "none", -1, 5.0f},
    };
    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.set(store)); // replaces the value and type of the case before
        // The first pass reads the value just set, the second reads it from the reopened file.
        // Each pass ends by opening the store again, which leaves it ready for the next case.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(store.HasKey("k"));
            EXPECT_EQ(store.GetString("k", "none"), c.text);
            // No getter converts: the text "5" gives -1 here, and so does the float 5.
            EXPECT_EQ(store.GetInt("k", -1), c.integer);
            EXPECT_EQ(store.GetFloat("k", -1), c.real);
            store.Close();
            ASSERT_TRUE(store.Open(path_));
        }
    }
}

TEST_F(SettingsDatabaseTest, MissingKeysGiveDefaults) {
    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_FALSE(store.HasKey("nothing"));
    EXPECT_EQ(store.GetString("nothing"), "");
    EXPECT_EQ(store.GetString("nothing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("nothing"), 0);
    EXPECT_EQ(store.GetInt("nothing", 9), 9);
    EXPECT_EQ(store.GetFloat("nothing"), 0.0f);
    EXPECT_EQ(store.GetFloat("nothing", 1.5f), 1.5f);
}

TEST_F(SettingsDatabaseTest, DeletionsLastAcrossRestart) {
    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    ASSERT_TRUE(store.SetString("a", "1"));
    ASSERT_TRUE(store.SetInt("b", 2));
    ASSERT_TRUE(store.SetFloat("c", 3));
    ASSERT_TRUE(store.DeleteKey("b"));
    // Deleting a key that does not exist counts as success.
    ASSERT_TRUE(store.DeleteKey("never stored"));
    EXPECT_FALSE(store.HasKey("b"));
    store.Close();
    ASSERT_TRUE(store.Open(path_));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));

    // The keys must be gone both at once and after reopening, so that clearing only the copy in
    // memory would fail.
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("a"));
    store.Close();
    ASSERT_TRUE(store.Open(path_));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    ASSERT_TRUE(store.SetInt("after", 1)); // the store still works once emptied
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(SettingsDatabaseTest, FileHoldsEachValueWithItsOwnType) {
    {
        SettingsDatabase store;
        ASSERT_TRUE(store.Open(path_));
        ASSERT_TRUE(store.SetString("name", "Ada"));
        ASSERT_TRUE(store.SetInt("coins", 12));
        ASSERT_TRUE(store.SetFloat("volume", 0.5f));
    }
    // The block above has closed the store. A separate read-only connection now looks at the file
    // itself, without the store's getters in between.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Each row becomes one string such as "coins:integer:12", with the type as SQLite reports it.
    // 0.5 is exact in binary and so prints without rounding.
    ASSERT_EQ(sqlite3_prepare_v2(
                  db, "SELECT key || ':' || typeof(value) || ':' || value FROM settings ORDER BY key", -1,
                  &statement, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    std::string mode;
    // WAL mode is recorded in the database file, so a new connection reports what the store chose.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    if (sqlite3_step(statement) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"coins:integer:12", "name:text:Ada", "volume:real:0.5"}));
    EXPECT_EQ(mode, "wal");
}

TEST_F(SettingsDatabaseTest, CorruptFileIsMovedAsideAndANewStoreStarted) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    // About 16 KB of text, so the file is not merely short: it lacks the header that an SQLite
    // file begins with.
    const std::string garbage = [] {
        std::string text;
        for (int i = 0; i < 400; ++i)
            text += "this is not a settings database, line " + std::to_string(i) + "\n";
        return text;
    }();
    const Case cases[] = {
        {"text file with a stale log",
         [&](const std::string& path) {
             WriteFile(path, garbage);
             // SQLite finds a log by the database's name, so one left here would be paired with
             // the new store. It has to move along with its file.
             WriteFile(path + "-wal", "stale log");
         }},
        {"database of something else",
         [](const std::string& path) { RunSql(path, "CREATE TABLE scores(x);"); }},
        {"settings table of another shape",
         [](const std::string& path) {
             // The name and the key fit, but the kind column is missing.
             RunSql(path, "CREATE TABLE settings(key TEXT PRIMARY KEY, value);");
         }},
        {"damaged pages",
         [&](const std::string& path) {
             {
                 SettingsDatabase store;
                 store.Open(path);
                 for (int i = 0; i < 300; ++i)
                     store.SetString("key-" + std::to_string(i), "value-" + std::to_string(i));
             }
             std::string bytes = ReadFile(path);
             // Makes sure the file has a second page to damage, whole pages being 4096 bytes here.
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Overwrites 200 bytes, 4104 to 4303, inside the second page and leaves that page's
             // first 8 bytes alone.
             std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 4096 + 208, '\xff');
             WriteFile(path, bytes);
         }},
    };
    // The suffix is eight digits, a dash and six digits. The whole name must match, so a "-wal"
    // companion would not pass.
    const std::regex asideName(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        std::string path = folder.File("settings.db");
        c.make(path);
        // Read before Open, which puts a new database at this path.
        std::string original = ReadFile(path);
        std::string originalLog = fs::exists(path + "-wal") ? ReadFile(path + "-wal") : "";
        int errorsBefore = log_.Count(LogLevel::Error, {path, "moved it aside"});

        SettingsDatabase store;
        EXPECT_TRUE(store.Open(path));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(log_.Count(LogLevel::Error, {path, "moved it aside"}), errorsBefore + 1);

        std::vector<std::string> aside = FilesStartingWith(folder.path().string(), "settings.db.corrupt-");
        // There may be more than one file, since a log is moved aside together with its database.
        ASSERT_GE(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0], asideName)) << aside[0];
        // Comparing with == inside EXPECT_TRUE keeps a failure from printing the whole binary
        // file.
        EXPECT_TRUE(ReadFile(folder.File(aside[0])) == original) << "the file moved aside was changed";
        if (!originalLog.empty()) {
            EXPECT_TRUE(ReadFile(folder.File(aside[0] + "-wal")) == originalLog) << "its log was changed";
        }

        // In the damaged pages case this key had been stored, so its absence shows that the new
        // store starts empty.
        EXPECT_FALSE(store.HasKey("key-1"));
        ASSERT_TRUE(store.SetString("fresh", "start"));
        store.Close();
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetString("fresh"), "start");
        // Compares the whole list, so a second opening that moved anything more would show.
        EXPECT_EQ(FilesStartingWith(folder.path().string(), "settings.db.corrupt-"),
                  aside); // nothing moved twice
    }
}

TEST_F(SettingsDatabaseTest, UnusableFolderKeepsSettingsInMemory) {
    // The parent of the path is a regular file, so nothing can be created below it, even by root.
    WriteFile(folder_.File("not-a-folder"), "x");
    std::string path = folder_.File("not-a-folder/settings.db");
    SettingsDatabase store;
    // False means that the settings are not backed by the file; the store is open all the same and
    // works from memory.
    EXPECT_FALSE(store.Open(path));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log_.Count(LogLevel::Error, {path, "memory only"}), 1);
    EXPECT_TRUE(store.SetString("name", "Ada"));
    EXPECT_TRUE(store.SetInt("coins", 3));
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(store.DeleteKey("coins"));
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(store.Save()); // nothing can be made durable
}

TEST_F(SettingsDatabaseTest, FailedWriteIsReportedAndChangesNothing) {
    // A file size limit makes the disk refuse the large write, as a full disk would. It is set in a
    // child so that the test runner's own files are not limited.
    ChildProcess child = ChildProcess::Run([&](const auto& fail) {
        SettingsDatabase store;
        if (!store.Open(path_) || !store.SetString("note", "short") || !store.SetInt("coins", 5))
            return fail("setup");
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is set only after the small values are stored. At 64 KB it leaves room for
        // further small writes, while the value below has 1 MiB.
        rlimit limit{64 * 1024, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return fail("setrlimit");
        const std::string big(1 << 20, 'x');
        // Tried for an existing key and for a new one, because a failed write must leave the old
        // value in the first case and no key in the second.
        if (store.SetString("note", big))
            fail("large write to an existing key reported as stored");
        if (store.SetString("other", big))
            fail("large write to a new key reported as stored");
        if (store.GetString("note") != "short")
            fail("in-memory value changed by a failed write");
        if (store.HasKey("other"))
            fail("in-memory key added by a failed write");
        // The lines are counted inside the child, since what is logged there stays in the child's
        // own memory.
        if (log_.Count(LogLevel::Error, {"\"note\"", path_}) != 1 ||
            log_.Count(LogLevel::Error, {"\"other\""}) != 1)
            fail("failed writes not logged with their keys");
        // A failed write must not block later ones that fit.
        if (!store.SetInt("coins", 6) || store.GetInt("coins") != 6)
            fail("small write after a failed one");
        ::_exit(0);
    });
    EXPECT_TRUE(child.Exited(0));
    EXPECT_EQ(child.Failures(), "");

    // The child leaves through _exit, which runs no destructors, so its store was not closed. The
    // small write must be found from what had already reached the disk.
    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetString("note"), "short");
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_EQ(store.GetInt("coins"), 6);
}

TEST_F(SettingsDatabaseTest, AStoreThatCannotBeWrittenNowIsKeptAndReadIntoMemory) {
    struct Case {
        const char* name;
        // Returns false when the restriction could not be applied, so the case fails instead of
        // passing without it.
        std::function<bool(const std::string& folder, const std::string& path)> restrict;
        bool readable;
    };
    // A limit of 0 lets no file grow at all. The two read-only cases refuse writes but still allow
    // reading, and mode 0 refuses both, which is why only the last case expects no values.
    const Case cases[] = {
        {"full disk", [](const std::string&, const std::string&) { return LimitFileSize(0); }, true},
        {"read-only file",
         [](const std::string&, const std::string& path) { return ::chmod(path.c_str(), 0444) == 0; }, true},
        {"read-only folder",
         [](const std::string& folder, const std::string&) { return ::chmod(folder.c_str(), 0555) == 0; },
         true},
        {"file the user cannot open",
         [](const std::string&, const std::string& path) { return ::chmod(path.c_str(), 0) == 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::string path = folder.File("settings.db");
        MakeStore(path, 50);
        // Taken while the store is closed and before the child starts, for the byte comparison at
        // the end.
        const std::string original = ReadFile(path);

        ChildProcess child = ChildProcess::Run([&](const auto& fail) {
            // Without this a child running as root would ignore the modes set by chmod, and the
            // permission cases would open normally.
            ObeyFilePermissions();
            if (!c.restrict(folder.path().string(), path))
                return fail("cannot restrict the store");
            SettingsDatabase store;
            // Open must return false here even when the values can be read, because changes could
            // not be kept.
            if (store.Open(path) || store.IsPersistent())
                fail("opened as a store backed by its file");
            if (log_.Count(LogLevel::Error, {path, "the file is left as it is", "memory only"}) != 1)
                fail("no error saying the file is left and settings are kept in memory");
            if (c.readable && DifferenceFromMade(store, 50) != "")
                fail("values not read: " + DifferenceFromMade(store, 50));
            // With an unreadable file the store in memory starts empty, and a further message has
            // to say that reading failed too.
            if (!c.readable &&
                (store.HasKey("coins") || log_.Count(LogLevel::Error, {"cannot be read either"}) != 1))
                fail("an unreadable file read, or not said to be");
            if (!store.SetString("played", "yes") || store.GetString("played") != "yes")
                fail("the store in memory takes no writes");
        });
        EXPECT_TRUE(child.Exited(0));
        EXPECT_EQ(child.Failures(), "");

        // Once the disk has room again or the permissions are back, everything is there, untouched.
        ::chmod(folder.path().string().c_str(), 0700);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(FilesStartingWith(folder.path().string(), "settings.db.corrupt"), std::vector<std::string>{});
        EXPECT_TRUE(ReadFile(path) == original) << "the store was changed";
        SettingsDatabase store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(DifferenceFromMade(store, 50), "");
        // The child's write went to memory only, so it must not turn up in the file.
        EXPECT_FALSE(store.HasKey("played"));
    }
}

TEST_F(SettingsDatabaseTest, ADamagedStoreKeepsEveryValueItCanRead) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"broken index page",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
             sqlite3_stmt* statement = nullptr;
             // The only index is the one belonging to the key column. Its root page is looked up
             // because its place in the file is not fixed.
             ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1,
                                          &statement, nullptr),
                       SQLITE_OK);
             ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
             const int page = sqlite3_column_int(statement, 0);
             sqlite3_finalize(statement);
             sqlite3_close(db);
             std::string bytes = ReadFile(path);
             // Pages are numbered from 1, so page 3 would cover bytes 8192 to 12287 and needs a
             // file of at least 12288 bytes.
             ASSERT_GE(bytes.size(), page * 4096u);
             // Only the index page is destroyed. The table's rows lie in other pages, so all the
             // values can still be recovered.
             std::fill(bytes.begin() + (page - 1) * 4096, bytes.begin() + page * 4096, '\x5a');
             WriteFile(path, bytes);
         },
         "quick check"},
        {"settings table with a column of its own",
         [](const std::string& path) {
             // Rebuilds the table with an extra column and copies each row, so the values are
             // intact and only the shape is not what the store expects.
             RunSql(path, "ALTER TABLE settings RENAME TO old;"
                          "CREATE TABLE settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, "
                          "changed INTEGER NOT NULL);"
                          "INSERT INTO settings SELECT key, kind, value, 1 FROM old; DROP TABLE old;");
         },
         "the settings table has the columns key (key), kind, value, changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::string path = folder.File("settings.db");
        // Enough rows to spread over several pages. With "coins" they make the 301 settings named
        // in the log line below.
        MakeStore(path, 300);
        c.damage(path);
        const std::string damaged = ReadFile(path);

        SettingsDatabase store;
        EXPECT_TRUE(store.Open(path));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(DifferenceFromMade(store, 300), "");
        // One line has to name the path, the reason found and the number of settings kept.
        EXPECT_EQ(log_.Count(LogLevel::Error, {path, "is damaged", c.reason, "kept the 301 settings"}), 1);
        ASSERT_TRUE(store.SetString("after", "repair"));
        store.Close();

        // The repaired store opens without complaint; the damaged file is kept beside it as it was.
        const int errors = log_.Count(LogLevel::Error);
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(log_.Count(LogLevel::Error), errors);
        EXPECT_EQ(DifferenceFromMade(store, 300), "");
        EXPECT_EQ(store.GetString("after"), "repair");
        std::vector<std::string> aside = FilesStartingWith(folder.path().string(), "settings.db.corrupt-");
        ASSERT_GE(aside.size(), 1u);
        // The copy beside the store must equal the bytes taken before Open, so the repair may not
        // work on the damaged file in place.
        EXPECT_TRUE(ReadFile(folder.File(aside[0])) == damaged);
    }
}

TEST_F(SettingsDatabaseTest, ADamagedStoreWhoseRepairCannotBeWrittenIsLeftAsItIs) {
    MakeStore(path_, 300);
    {
        SettingsDatabase store;
        ASSERT_TRUE(store.Open(path_));
        // At 200 KB this value alone is larger than the 64 KB limit set later, so a repaired copy
        // cannot be completed.
        ASSERT_TRUE(store.SetString("note", std::string(200 * 1024, 'n')));
    }
    // An added column is enough to make the store treat the file as damaged, while all its values
    // stay readable.
    RunSql(path_, "ALTER TABLE settings ADD COLUMN changed INTEGER;");
    const std::string damaged = ReadFile(path_);
    ChildProcess child = ChildProcess::Run([&](const auto& fail) {
        // Room for the store's shared-memory file, none for a copy of the note.
        if (!LimitFileSize(64 * 1024))
            return fail("setrlimit");
        SettingsDatabase store;
        // The repair is needed but cannot be written, so Open has to fall back to memory and
        // return false.
        if (store.Open(path_))
            fail("a repaired store was started on a full disk");
        // The values read from the damaged file must still be available, although no repaired file
        // exists.
        if (DifferenceFromMade(store, 300) != "")
            fail("values not kept in memory: " + DifferenceFromMade(store, 300));
        if (log_.Count(LogLevel::Error, {path_, "is damaged", "the file is left as it is", "memory only"}) !=
            1)
            fail("no error saying the damaged file is left and settings are kept in memory");
    });
    EXPECT_TRUE(child.Exited(0));
    EXPECT_EQ(child.Failures(), "");
    EXPECT_TRUE(ReadFile(path_) == damaged);
    // The prefix ends in a dot, so it matches a file moved aside or a partial copy with such a
    // name, but not the store or its "-wal" and "-shm" files.
    EXPECT_EQ(FilesStartingWith(folder_.path().string(), "settings.db."), std::vector<std::string>{});
}

} // namespace
} // namespace engine
