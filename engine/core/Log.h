#pragma once
// The engine log: messages, warnings and errors. Every line goes to each sink that is attached, in the
// order the sinks were added: standard error (on by default), a log file, captures in tests and the
// headless runner's standard output. Sinks are called on the thread that logs; the engine logs from the
// main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

/// One log line as the sinks receive it.
struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;
};

/// The process-wide log.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;
    using SinkId = int;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Attaches a sink; the id detaches it again.
    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);

    /// Standard error printing, on unless switched off (tests and the headless runner switch it off).
    static void SetStandardError(bool on);

    /// Appends every later line to the file at `path` (its folder is created). Returns false, with a
    /// warning on standard error, when it cannot be opened. An empty path closes the file.
    static bool SetFile(const std::string& path);

    /// "Warning: ", "Error: " or nothing, the prefix a line is printed with.
    static std::string_view Prefix(LogLevel level);

    /// The line as printed: prefix and text, with line breaks written as "\n" so one entry is one line.
    static std::string OneLine(const LogEntry& entry);
};

} // namespace engine
