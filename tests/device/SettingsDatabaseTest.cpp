#include "engine/device/SettingsDatabase.h"

#include "tests/device/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs `sql` on the file at `path` with a connection of the test's own.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The files in `folder` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsDatabaseTest : public ::testing::Test {
protected:
    testing_support::LogCapture log_;
    testing_support::TempFolder folder_;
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
    const std::int32_t ints[] = {
        0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const float floats[] = {
        0.0f, -0.0f, 0.1f, -123.456f, 3.4028235e38f, 1.4e-45f, std::numeric_limits<float>::infinity()};
    auto check = [&](const SettingsDatabase& store) {
        for (const std::string& text : kAwkwardText) {
            EXPECT_EQ(store.GetString("text:" + text), text) << text;
            EXPECT_EQ(store.GetString(text), "value of " + text) << text;
        }
        for (std::int32_t value : ints)
            EXPECT_EQ(store.GetInt("int:" + std::to_string(value), 7), value);
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            float read = store.GetFloat("float:" + std::to_string(i), 7);
            EXPECT_EQ(read, floats[i]) << i;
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
    ASSERT_TRUE(store.SetFloat("float:nan", std::numeric_limits<float>::quiet_NaN()));
    check(store);

    store.Close();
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
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(store.HasKey("k"));
            EXPECT_EQ(store.GetString("k", "none"), c.text);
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
    ASSERT_TRUE(store.DeleteKey("never stored"));
    EXPECT_FALSE(store.HasKey("b"));
    store.Close();
    ASSERT_TRUE(store.Open(path_));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));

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
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(
                  db, "SELECT key || ':' || typeof(value) || ':' || value FROM settings ORDER BY key", -1,
                  &statement, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    std::string mode;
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
             WriteFile(path + "-wal", "stale log");
         }},
        {"database of something else",
         [](const std::string& path) { RunSql(path, "CREATE TABLE scores(x);"); }},
        {"settings table of another shape",
         [](const std::string& path) {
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
             ASSERT_GT(bytes.size(), 3u * 4096);
             std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 4096 + 208, '\xff');
             WriteFile(path, bytes);
         }},
    };
    const std::regex asideName(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        std::string path = folder.File("settings.db");
        c.make(path);
        std::string original = ReadFile(path);
        std::string originalLog = fs::exists(path + "-wal") ? ReadFile(path + "-wal") : "";
        int errorsBefore = log_.Count(LogLevel::Error, {path, "moved it aside"});

        SettingsDatabase store;
        EXPECT_TRUE(store.Open(path));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(log_.Count(LogLevel::Error, {path, "moved it aside"}), errorsBefore + 1);

        std::vector<std::string> aside = FilesStartingWith(folder.path().string(), "settings.db.corrupt-");
        ASSERT_GE(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0], asideName)) << aside[0];
        EXPECT_TRUE(ReadFile(folder.File(aside[0])) == original) << "the file moved aside was changed";
        if (!originalLog.empty()) {
            EXPECT_TRUE(ReadFile(folder.File(aside[0] + "-wal")) == originalLog) << "its log was changed";
        }

        EXPECT_FALSE(store.HasKey("key-1"));
        ASSERT_TRUE(store.SetString("fresh", "start"));
        store.Close();
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetString("fresh"), "start");
        EXPECT_EQ(FilesStartingWith(folder.path().string(), "settings.db.corrupt-"),
                  aside); // nothing moved twice
    }
}

TEST_F(SettingsDatabaseTest, UnusableFolderKeepsSettingsInMemory) {
    WriteFile(folder_.File("not-a-folder"), "x");
    std::string path = folder_.File("not-a-folder/settings.db");
    SettingsDatabase store;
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
        rlimit limit{64 * 1024, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return fail("setrlimit");
        const std::string big(1 << 20, 'x');
        if (store.SetString("note", big))
            fail("large write to an existing key reported as stored");
        if (store.SetString("other", big))
            fail("large write to a new key reported as stored");
        if (store.GetString("note") != "short")
            fail("in-memory value changed by a failed write");
        if (store.HasKey("other"))
            fail("in-memory key added by a failed write");
        if (log_.Count(LogLevel::Error, {"\"note\"", path_}) != 1 ||
            log_.Count(LogLevel::Error, {"\"other\""}) != 1)
            fail("failed writes not logged with their keys");
        if (!store.SetInt("coins", 6) || store.GetInt("coins") != 6)
            fail("small write after a failed one");
        ::_exit(0);
    });
    EXPECT_TRUE(child.Exited(0));
    EXPECT_EQ(child.Failures(), "");

    SettingsDatabase store;
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.GetString("note"), "short");
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_EQ(store.GetInt("coins"), 6);
}

} // namespace
} // namespace engine
