// ScriptRunner: drives the game like a child's finger from a small text script, one command a
// line ('#' starts a comment):
//   wait SECONDS                 tap TARGET                 drag TARGET to TARGET [SECONDS]
//   press X Y [FINGER]           move X Y [FINGER]          release [FINGER]
//   key escape                   screenshot FILE            dump FILE
// A TARGET is a scene object's name (the centre of its touch area or UI rect on screen) or
// "X,Y" in screen pixels. The app calls BeforeFrame before each engine frame; the runner pushes
// that frame's input into the engine's input queue. Any error stops the script and is logged
// with its line number.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace platform {

class Engine;

class ScriptRunner {
public:
    static constexpr int kScriptFinger = 1;
    static constexpr float kDefaultDragSeconds = 0.6f;

    // Writes the last drawn frame to a PNG; set by the app.
    std::function<bool(const std::filesystem::path&)> screenshot;

    // Parses a script; false (and a log line per fault) if any line is not understood.
    bool Load(const std::string& text, const std::string& sourceName = "script");
    bool LoadFile(const std::filesystem::path& file);

    // Runs the commands due this frame; `deltaTime` is the frame about to run.
    void BeforeFrame(Engine& engine, float deltaTime);

    bool finished() const { return next >= commands.size() || failed; }
    bool succeeded() const { return finished() && !failed; }

private:
    enum class Kind { Wait, Tap, Drag, Press, Move, Release, KeyEscape, Screenshot, Dump };
    struct Command {
        Kind kind = Kind::Wait;
        int line = 0;
        float seconds = 0.0f;
        std::string target;
        std::string target2;
        std::string file;
        Vector2 point{0.0f};
        int finger = kScriptFinger;
    };

    bool ParseLine(const std::string& line, int number, Command& out, std::string& error) const;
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
    bool failed = false;
};

}  // namespace platform
