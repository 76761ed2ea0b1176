/*
 * Sends a log entry to standard error, then to the log file, then to the attached sinks. The
 * settings, the open file and its byte count live in one LogState, guarded by its mutex. Write
 * holds that mutex while it prints and copies the sink list, and releases it before calling the
 * sinks. SetFile and a file that reaches its limit both go through OpenFile, which shifts the
 * older files before it opens the path again.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
    Log::SinkId nextId = 1;
    bool standardError = true;
    std::ofstream file;
    std::string filePath;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t maxFileBytes = Log::kMaxFileBytes;
};

LogState& State() {
    // Built on the first call, so logging from another file's static initialisers finds a ready
    // state.
    static LogState state;
    return state;
}

/// Shifts `path` to `path`.1, `path`.1 to `path`.2 and so on, dropping the oldest. Nothing to rotate
/// when the file is missing or empty; a step that fails leaves that file where it is.
void Rotate(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // file_size reports a failure through ec with a nonzero result, which only the last test
    // catches.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec)
        return;
    auto numbered = [&](int n) { return path + "." + std::to_string(n); };
    fs::remove(numbered(Log::kEarlierFiles), ec);
    // Runs from the oldest down so that each target name is free: with four earlier files, .3
    // moves to .4, .2 to .3, .1 to .2, and then the current file takes .1.
    for (int n = Log::kEarlierFiles - 1; n >= 1; --n)
        if (fs::exists(numbered(n), ec))
            fs::rename(numbered(n), numbered(n + 1), ec);
    fs::rename(path, numbered(1), ec);
}

/// Opens the log file of `s` anew, rotating what is there first.
bool OpenFile(LogState& s) {
    Rotate(s.filePath);
    s.file.open(s.filePath, std::ios::app);
    std::error_code ec;
    // Read from the disk instead of set to zero: when the rotation failed, append mode keeps the
    // old content, which counts towards the limit.
    s.fileBytes = s.file.is_open() ? std::filesystem::file_size(s.filePath, ec) : 0;
    return s.file.is_open();
}

} // namespace

std::string_view Log::Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "Warning: ";
    case LogLevel::Error:
        return "Error: ";
    default:
        return "";
    }
}

std::string Log::OneLine(const LogEntry& entry) {
    std::string line(Prefix(entry.level));
    line.reserve(line.size() + entry.text.size());
    for (char c : entry.text) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

void Log::Message(std::string_view text) {
    Write(LogLevel::Message, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.standardError || s.file.is_open()) {
            std::string line = OneLine(entry);
            if (s.standardError)
                std::fprintf(stderr, "%s\n", line.c_str());
            if (s.file.is_open()) {
                s.file << line << '\n';
                s.file.flush();
                s.fileBytes += line.size() + 1;
                // Checked after the write, so a line is not split between files and a file may
                // pass the limit by part of its last line: at 95 of 100 bytes, a line of 10 goes
                // in, makes 105 and sets off the rotation.
                if (s.fileBytes >= s.maxFileBytes) {
                    s.file.close();
                    OpenFile(s);
                }
            }
        }
        // Because these are copies, a sink removed while this entry is being delivered still
        // receives it.
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    // Called outside the lock so that a sink may log or detach itself.
    for (auto& sink : sinks)
        sink(entry);
}

Log::SinkId Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    SinkId id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetStandardError(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.standardError = on;
}

bool Log::SetFile(const std::string& path, std::uintmax_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    s.filePath = path;
    s.maxFileBytes = maxBytes;
    if (path.empty())
        return true;
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    if (!OpenFile(s)) {
        // Printed directly, since Log::Warning would lock the mutex this method already holds.
        std::fprintf(stderr, "Warning: cannot open the log file %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
