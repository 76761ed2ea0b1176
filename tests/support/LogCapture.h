#pragma once
// Captures the log lines written while it lives, for assertions on what a player or a log file sees,
// and keeps them off standard error.

#include "engine/core/Log.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    /// Every line as printed ("Error: ..." for errors).
    std::vector<std::string> Lines() const;
    /// True when a line at `level` contains `text`.
    bool Contains(std::string_view text, engine::LogLevel level) const;
    /// True when any line contains `text`.
    bool Contains(std::string_view text) const;
    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// How many lines at `level` contain every one of `parts`.
    int Count(engine::LogLevel level, std::initializer_list<std::string_view> parts = {}) const;
    int ErrorCount() const;
    void Clear() { entries_.clear(); }

private:
    engine::Log::SinkId sink_;
    std::vector<engine::LogEntry> entries_;
};

} // namespace testing_support
