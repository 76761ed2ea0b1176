/*
 * Registers a sink with the engine's log, stores a copy of each entry it receives, and answers
 * searches over that list. Text searches are case-sensitive and look for a substring.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::Log::SetStandardError(false);
    // The sink holds a pointer to this object, so the object must stay where it is, and the
    // destructor must remove the sink before the entries go.
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        out.push_back(engine::Log::OneLine(e));
    return out;
}

bool LogCapture::Contains(std::string_view text, engine::LogLevel level) const {
    for (auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(text) != std::string::npos)
            ++n;
    return n;
}

int LogCapture::Count(engine::LogLevel level, std::initializer_list<std::string_view> parts) const {
    int n = 0;
    for (auto& e : entries_) {
        // Starts from the level alone, so an empty list of parts counts every entry at that level.
        bool all = e.level == level;
        for (std::string_view part : parts)
            all = all && e.text.find(part) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == engine::LogLevel::Error)
            ++n;
    return n;
}

} // namespace testing_support
