// ScriptParser: turns the text of an automation script into commands, one a line ('#' starts
// a comment, blank lines are skipped). It knows nothing of the engine, so the parser can be
// checked (and fuzzed) on its own; ScriptRunner plays the commands.
#pragma once

#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Press, Move, Release, KeyEscape, Screenshot, Dump };
    static constexpr int kDefaultFinger = 1;
    static constexpr float kDefaultDragSeconds = 0.6f;

    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0.0f;
    std::string target;
    std::string target2;
    std::string file;
    Vector2 point{0.0f};
    int finger = kDefaultFinger;
};

class ScriptParser {
public:
    // Appends the commands of `text` to `out`; false (and a log line per fault, naming
    // `sourceName` and the line) if any line is not understood.
    static bool Parse(const std::string& text, const std::string& sourceName, std::vector<ScriptCommand>& out);
    // One line without its comment; false with the reason in `error`. A blank line is an error
    // here: Parse skips those before asking.
    static bool ParseLine(const std::string& line, int number, ScriptCommand& out, std::string& error);
};

}  // namespace platform
