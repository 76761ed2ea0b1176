#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::Log::SetStandardError(false);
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

int LogCapture::ErrorCount() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == engine::LogLevel::Error)
            ++n;
    return n;
}

} // namespace testing_support
