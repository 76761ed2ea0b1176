// A committed settings-store write against the least SQLite can do for the same durability: a
// prepared INSERT OR REPLACE in its own transaction on a database opened the same way (write-ahead
// log, synchronous=NORMAL). Both run on temporary files in the same run, and the program ends by
// printing the ratio of their times per write.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/SettingsStore.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeyCount = 64;
constexpr double kTargetRatio = 1.5;
const char* const kStoreName = "SettingsStore_SetString";
const char* const kBareName = "BareInsertOrReplace";
const char* const kUpsertName = "BareUpsert";

std::string folder;

/// The same few keys for both, written in turn, as a game rewrites the same settings.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list;
        for (int i = 0; i < kKeyCount; ++i)
            list.push_back("progress.trail-" + std::to_string(i));
        return list;
    }();
    return keys;
}

const std::string kValue = "chapter 3: the old mill, 1234 coins";

void SettingsStoreSetString(benchmark::State& state) {
    engine::Engine engine; // the store belongs to an engine
    engine::SettingsStore::Open(folder + "/store.db");
    const auto& keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        bool stored = engine::SettingsStore::SetString(keys[i], kValue);
        benchmark::DoNotOptimize(stored);
        i = (i + 1) % keys.size();
    }
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// One prepared `insertSql` (key ?1, text ?2) per transaction, BEGIN and COMMIT prepared too.
void BareWrite(benchmark::State& state, const std::string& path, const char* insertSql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        !Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, insertSql, -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    const auto& keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        int rc = sqlite3_step(commit);
        sqlite3_reset(commit);
        if (rc != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        i = (i + 1) % keys.size();
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(insert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}

void BareInsertOrReplace(benchmark::State& state) {
    BareWrite(state, folder + "/bare.db",
              "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, 1, ?2)");
}

// The statement the store itself uses (an update in place where REPLACE deletes and reinserts the
// row), so the store's own cost over SQLite shows apart from the choice of statement.
void BareUpsert(benchmark::State& state) {
    BareWrite(state, folder + "/upsert.db",
              "INSERT INTO settings(key, kind, value) VALUES(?1, 1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
}

} // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "grimsholt-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    folder = pattern;
    engine::Log::SetStandardError(false);

    benchmark::RegisterBenchmark(kStoreName, SettingsStoreSetString);
    benchmark::RegisterBenchmark(kBareName, BareInsertOrReplace);
    benchmark::RegisterBenchmark(kUpsertName, BareUpsert);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    auto store = collector.times.find(kStoreName);
    auto bare = collector.times.find(kBareName);
    if (store == collector.times.end() || bare == collector.times.end() || bare->second <= 0) {
        std::printf("ratio settings-store write / bare insert: not measured (run both benchmarks)\n");
        return 1;
    }
    double ratio = store->second / bare->second;
    std::printf("ratio settings-store write / bare insert: %.2f (target <= %.1f)\n", ratio, kTargetRatio);
    auto upsert = collector.times.find(kUpsertName);
    if (upsert != collector.times.end() && upsert->second > 0)
        std::printf("ratio settings-store write / bare upsert: %.2f (the store's own cost)\n",
                    store->second / upsert->second);
    return ratio <= kTargetRatio ? 0 : 2;
}
