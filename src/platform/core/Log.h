// Log: levelled log lines delivered to sinks. The console sink writes through spdlog; tests
// install a CaptureSink to read what was logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// Keeps every line in memory; for tests.
class CaptureSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    std::vector<LogLine> lines;
};

class Log {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console sink is on by default; tests switch it off to keep their output short.
    static void SetConsoleEnabled(bool enabled);
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace platform
