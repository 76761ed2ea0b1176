#pragma once
// The persistent key-value settings the game keeps its progress and choices in, as static functions
// over the current engine's SettingsDatabase (see there for storage, durability, strict types and how
// a corrupt file is handled). The store is never opened behind the caller's back: the program opens
// AppPaths::SettingsFile() when its engine starts, a test opens a file of its own, and a use of a
// store that is not open throws std::logic_error, so that a forgotten Open can never reach the
// player's own file. The store closes with its engine; a new engine has none open. Keys and values
// are any UTF-8 text. Main thread only.

#include "engine/device/SettingsDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The current engine's settings store.
class SettingsStore {
public:
    /// Opens the store at `path` (AppPaths::SettingsFile() when empty), closing the one open before.
    /// True when backed by the file, false when it runs in memory only.
    static bool Open(const std::string& path = {});
    /// Closes the store; it must be opened again before the next use.
    static void Close();
    /// True while a store is open.
    static bool IsOpen();
    /// The open store; throws std::logic_error when none is open.
    static SettingsDatabase& Database();

    /// Stores text; true once committed, false (logged, value unchanged) when the write failed.
    static bool SetString(std::string_view key, std::string_view value);
    /// The text under `key`, or `defaultValue` when there is none or the value is not text.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Stores an integer; true once committed, false (logged, value unchanged) when the write failed.
    static bool SetInt(std::string_view key, std::int32_t value);
    /// The integer under `key`, or `defaultValue` when there is none or the value is not an integer.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    /// Stores a float; true once committed, false (logged, value unchanged) when the write failed.
    static bool SetFloat(std::string_view key, float value);
    /// The float under `key`, or `defaultValue` when there is none or the value is not a float.
    static float GetFloat(std::string_view key, float defaultValue = 0);
    /// True when a value of any type is stored under `key`.
    static bool HasKey(std::string_view key);
    /// Removes the value under `key`; false (logged, value kept) when that could not be committed.
    static bool DeleteKey(std::string_view key);
    /// Removes every value; false (logged, nothing removed) when that could not be committed.
    static bool DeleteAll();
    /// Makes every write durable against power loss too; every write is already committed.
    static bool Save();
};

} // namespace engine
