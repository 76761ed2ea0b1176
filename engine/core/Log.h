#pragma once
// The engine log: messages, warnings and errors. Every line goes to each sink that is attached, in the
// order the sinks were added: standard error (on by default), a log file, captures in tests and the
// headless runner's standard output. Sinks are called on the thread that logs; the engine logs from the
// main thread only.

#include <cstdint>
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

    /// How many files of earlier runs SetFile keeps beside the current one.
    static constexpr int kEarlierFiles = 4;
    /// The size at which a log file is rotated while it is being written.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    /// Writes every later line to the file at `path` (its folder is created). A file left there by
    /// an earlier run is rotated first: `path` becomes `path`.1, `path`.1 becomes `path`.2, and so on
    /// up to `path`.<kEarlierFiles>, and the oldest is removed; so the log of each of the last runs
    /// stays whole, and the folder never holds more than kEarlierFiles + 1 files. A file that passes
    /// `maxBytes` while it is written is rotated the same way. Returns false, with a warning on
    /// standard error, when it cannot be opened. An empty path closes the file.
    static bool SetFile(const std::string& path, std::uintmax_t maxBytes = kMaxFileBytes);

    /// "Warning: ", "Error: " or nothing, the prefix a line is printed with.
    static std::string_view Prefix(LogLevel level);

    /// The line as printed: prefix and text, with line breaks written as "\n" so one entry is one line.
    static std::string OneLine(const LogEntry& entry);
};

} // namespace engine
