/*
 * Turns script text into a list of commands. Parse cuts the text into lines and drops comments,
 * and ParseLine splits what is left into words and matches the verb together with the word count.
 * A bad line is logged and skipped while reading goes on, so one run shows every line that failed,
 * and the good commands are in the output even when the result is false.
 */
#include "platform/automation/ScriptParser.h"

#include <cmath>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The whole word must be used up: 1.5 passes, while 1.5x stops at the x and fails. On failure the
// output may already have changed.
bool ParseFloat(const std::string& word, float& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof() && std::isfinite(out);
}

bool ParseInt(const std::string& word, int& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof();
}

// Splits on any white space the stream knows (space, tab, \v, \f, \r, \n).
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(std::move(w));
    return words;
}

}  // namespace

bool ScriptParser::Parse(const std::string& text, const std::string& sourceName, std::vector<ScriptCommand>& out) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(lines, line)) {
        ++number;
        // A hash starts a comment even inside a word, so names in a script cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        ScriptCommand command;
        std::string error;
        // False with an empty error means a blank or comment-only line, which is not a mistake.
        if (ParseLine(line, number, command, error)) {
            out.push_back(std::move(command));
        } else if (!error.empty()) {
            Log::Error("Script: " + sourceName + " line " + std::to_string(number) + ": " + error);
            ok = false;
        }
    }
    return ok;
}

bool ScriptParser::ParseLine(const std::string& line, int number, ScriptCommand& out, std::string& error) {
    using Kind = ScriptCommand::Kind;
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return false;  // blank: nothing to do, no error
    out.line = number;
    const std::string& verb = words[0];
    const auto count = words.size();
    // A missing finger counts as success and leaves the command's default.
    const auto fingerAt = [&](std::size_t i) { return count > i ? ParseInt(words[i], out.finger) : true; };
    // The word count is tested before the number is read, and a refused number falls through to
    // the last branch; wait -1 ends up there.
    if (verb == "wait" && count == 2 && ParseFloat(words[1], out.seconds) && out.seconds >= 0.0f) {
        out.kind = Kind::Wait;
    } else if (verb == "tap" && count == 2) {
        out.kind = Kind::Tap;
        out.target = words[1];
    } else if (verb == "drag" && (count == 4 || count == 5) && words[2] == "to") {
        out.kind = Kind::Drag;
        out.target = words[1];
        out.target2 = words[3];
        out.seconds = ScriptCommand::kDefaultDragSeconds;
        // Unlike wait, a drag of 0 seconds is refused.
        if (count == 5 && (!ParseFloat(words[4], out.seconds) || out.seconds <= 0.0f)) {
            error = "the drag's duration must be a positive number of seconds";
            return false;
        }
    } else if ((verb == "press" || verb == "move") && (count == 3 || count == 4) &&
               ParseFloat(words[1], out.point.x) && ParseFloat(words[2], out.point.y) && fingerAt(3)) {
        out.kind = verb == "press" ? Kind::Press : Kind::Move;
    } else if (verb == "release" && count <= 2 && fingerAt(1)) {
        out.kind = Kind::Release;
    } else if (verb == "key" && count == 2 && words[1] == "escape") {
        out.kind = Kind::KeyEscape;
    } else if ((verb == "screenshot" || verb == "dump") && count == 2) {
        out.kind = verb == "dump" ? Kind::Dump : Kind::Screenshot;
        out.file = words[1];
    } else {
        error = "cannot understand \"" + line + "\"";
        return false;
    }
    return true;
}

}  // namespace platform
