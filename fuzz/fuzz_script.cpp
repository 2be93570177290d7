// Script text of any shape: parsing never crashes, and every command it accepts is one the
// runner can play (a line that exists, finite non-negative times, a drag that takes time).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/automation/ScriptParser.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::ScriptCommand> commands;
    platform::ScriptParser::Parse(text, "fuzz", commands);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    int previous = 0;
    for (const auto& command : commands) {
        if (command.line <= previous || command.line > lines) std::abort();
        if (!std::isfinite(command.seconds) || command.seconds < 0.0f) std::abort();
        if (command.kind == platform::ScriptCommand::Kind::Drag && !(command.seconds > 0.0f)) std::abort();
        if (!std::isfinite(command.point.x) || !std::isfinite(command.point.y)) std::abort();
        previous = command.line;
    }
    return 0;
}
