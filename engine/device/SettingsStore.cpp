/*
 * Forwards static settings calls to the one SettingsDatabase held as a service of the current
 * engine. Open, Close and IsOpen reach that database directly, because they must work while it is
 * closed. The other calls go through Database(), which throws until Open has run.
 */
#include "engine/device/SettingsStore.h"

#include "engine/core/Engine.h"
#include "engine/device/AppPaths.h"

#include <stdexcept>

namespace engine {
namespace {

/// The store of one engine.
struct Store {
    SettingsDatabase database;
};

SettingsDatabase& Instance() {
    return Engine::Current().Service<Store>().database;
}

} // namespace

bool SettingsStore::Open(const std::string& path) {
    // The default is filled in here, so the database and its Path() get the real file name, not an
    // empty one.
    return Instance().Open(path.empty() ? AppPaths::SettingsFile() : path);
}

void SettingsStore::Close() {
    Instance().Close();
}

bool SettingsStore::IsOpen() {
    return Instance().IsOpen();
}

SettingsDatabase& SettingsStore::Database() {
    SettingsDatabase& database = Instance();
    // A closed database would answer getters with defaults and setters with false, which looks
    // like missing settings; throwing exposes the forgotten Open at the first use.
    if (!database.IsOpen())
        throw std::logic_error("The settings store is used before it was opened (SettingsStore::Open)");
    return database;
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Database().SetString(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Database().GetString(key, defaultValue);
}

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    return Database().SetInt(key, value);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Database().GetInt(key, defaultValue);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Database().SetFloat(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    return Database().GetFloat(key, defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) {
    return Database().HasKey(key);
}
bool SettingsStore::DeleteKey(std::string_view key) {
    return Database().DeleteKey(key);
}
bool SettingsStore::DeleteAll() {
    return Database().DeleteAll();
}
// An open store running in memory only gives false too, so false alone does not prove a failed
// sync.
bool SettingsStore::Save() {
    return Database().Save();
}

} // namespace engine
