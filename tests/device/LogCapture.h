#pragma once
// Collects the log lines written while it lives and keeps them off standard error.

#include "engine/core/Log.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The log lines of one test.
class LogCapture {
public:
    LogCapture() {
        Log::SetStandardError(false);
        id_ = Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
    }
    ~LogCapture() {
        Log::RemoveSink(id_);
        Log::SetStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines of `level` contain every one of `parts`.
    int Count(LogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        int count = 0;
        for (const LogEntry& entry : entries_) {
            bool all = entry.level == level;
            for (std::string_view part : parts)
                all = all && entry.text.find(part) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }

private:
    Log::SinkId id_ = 0;
    std::vector<LogEntry> entries_;
};

} // namespace engine
