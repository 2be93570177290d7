/*
 * Filters each message by one minimum level, then hands it to spdlog when the console is on and to
 * every registered sink in the order added. Level, console flag and sink list live in one
 * function-local state built on first use, so logging also works during static initialisation.
 */
#include "platform/core/Log.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace platform {
namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool console = true;
    LogLevel minimum = LogLevel::Debug;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void CaptureSink::Write(LogLevel level, std::string_view message) {
    lines.push_back(LogLine{level, std::string(message)});
}

bool CaptureSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int CaptureSink::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.message.find(fragment) != std::string::npos;
    }));
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level < s.minimum) return;
    if (s.console) {
        switch (level) {
            case LogLevel::Debug: spdlog::debug("{}", message); break;
            case LogLevel::Info: spdlog::info("{}", message); break;
            case LogLevel::Warning: spdlog::warn("{}", message); break;
            case LogLevel::Error: spdlog::error("{}", message); break;
        }
    }
    for (auto* sink : s.sinks) sink->Write(level, message);
}

// Keeps the bare pointer without owning it: remove the sink before destroying it. One added twice
// gets each line twice, until RemoveSink erases both entries.
void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) { std::erase(State().sinks, sink); }

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
    // spdlog has its own threshold, info by default, which would drop debug lines that passed
    // ours.
    if (level == LogLevel::Debug) spdlog::set_level(spdlog::level::debug);
}

}  // namespace platform
