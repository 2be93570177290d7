// ScriptRunner: drives the game like a child's finger from a small text script, one command a
// line ('#' starts a comment):
//   wait SECONDS                 tap TARGET                 drag TARGET to TARGET [SECONDS]
//   press X Y [FINGER]           move X Y [FINGER]          release [FINGER]
//   key escape                   screenshot FILE            dump FILE
// A TARGET is a scene object's name (the centre of its touch area or UI rect on screen) or
// "X,Y" in screen pixels. The app calls BeforeFrame before each engine frame; the runner pushes
// that frame's input into the engine's input queue. Each finger keeps its own position, so a
// release lets go where that finger is. A wait lets at least one frame run. Any error stops the
// script and is logged with its line number.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/ScriptParser.h"
#include "platform/core/MathUtil.h"

namespace platform {

class Engine;

class ScriptRunner {
public:
    static constexpr int kScriptFinger = ScriptCommand::kDefaultFinger;
    static constexpr float kDefaultDragSeconds = ScriptCommand::kDefaultDragSeconds;
    // A script file larger than this is refused: no hand-written script comes near it.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Writes the last drawn frame to a PNG; set by the app.
    std::function<bool(const std::filesystem::path&)> screenshot;

    // Parses a script; false (and a log line per fault) if any line is not understood.
    bool Load(const std::string& text, const std::string& sourceName = "script");
    // Reads and parses a script file; false (with a log line) when it is not a regular file,
    // is too large or cannot be read.
    bool LoadFile(const std::filesystem::path& file);

    // Runs the commands due this frame; `deltaTime` is the frame about to run.
    void BeforeFrame(Engine& engine, float deltaTime);

    bool finished() const { return next >= commands.size() || failed; }
    bool succeeded() const { return finished() && !failed; }

private:
    using Kind = ScriptCommand::Kind;
    using Command = ScriptCommand;

    // Runs the current command's share of this frame; true when it is finished.
    bool Step(Engine& engine, Command& command, float deltaTime);
    std::optional<Vector2> Resolve(Engine& engine, const std::string& target, const Command& command);
    void Fail(const Command& command, const std::string& why);

    std::string source;
    std::vector<Command> commands;
    std::size_t next = 0;
    // Progress of the running command.
    float elapsed = 0.0f;
    int stage = 0;
    Vector2 from{0.0f};
    Vector2 to{0.0f};
    // Where each finger last was, by finger id.
    std::map<int, Vector2> fingers;
    bool failed = false;
};

}  // namespace platform
