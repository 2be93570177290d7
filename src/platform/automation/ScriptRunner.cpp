#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/automation/SceneDump.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/InputQueue.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

bool ParseFloat(const std::string& word, float& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof();
}

bool ParseInt(const std::string& word, int& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof();
}

// "X,Y" in pixels.
std::optional<Vector2> ParsePoint(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    Vector2 p;
    if (!ParseFloat(word.substr(0, comma), p.x) || !ParseFloat(word.substr(comma + 1), p.y)) return std::nullopt;
    return p;
}

}  // namespace

bool ScriptRunner::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Script: cannot read " + file.string());
        failed = true;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Load(text.str(), file.string());
}

bool ScriptRunner::Load(const std::string& text, const std::string& sourceName) {
    source = sourceName;
    commands.clear();
    next = 0;
    failed = false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Command command;
        std::string error;
        if (ParseLine(line, number, command, error)) {
            commands.push_back(std::move(command));
        } else {
            Log::Error("Script: " + source + " line " + std::to_string(number) + ": " + error);
            ok = false;
        }
    }
    failed = !ok;
    return ok;
}

bool ScriptRunner::ParseLine(const std::string& line, int number, Command& out, std::string& error) const {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    out.line = number;
    const std::string& verb = words[0];
    const auto count = words.size();
    const auto fingerAt = [&](std::size_t i) { return count > i ? ParseInt(words[i], out.finger) : true; };
    if (verb == "wait" && count == 2 && ParseFloat(words[1], out.seconds) && out.seconds >= 0.0f) {
        out.kind = Kind::Wait;
    } else if (verb == "tap" && count == 2) {
        out.kind = Kind::Tap;
        out.target = words[1];
    } else if (verb == "drag" && (count == 4 || count == 5) && words[2] == "to") {
        out.kind = Kind::Drag;
        out.target = words[1];
        out.target2 = words[3];
        out.seconds = kDefaultDragSeconds;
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

void ScriptRunner::Fail(const Command& command, const std::string& why) {
    Log::Error("Script: " + source + " line " + std::to_string(command.line) + ": " + why);
    failed = true;
}

std::optional<Vector2> ScriptRunner::Resolve(Engine& engine, const std::string& target, const Command& command) {
    if (auto point = ParsePoint(target)) return point;
    GameObject* go = engine.FindGameObject(target);
    if (!go) {
        Fail(command, "no object named \"" + target + "\"");
        return std::nullopt;
    }
    if (auto* rect = go->GetComponent<RectTransform>()) {
        const UiRect r = rect->screenRect();
        return Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
    Camera* camera = Camera::main();
    if (!camera) {
        Fail(command, "there is no camera to find \"" + target + "\" on screen");
        return std::nullopt;
    }
    const auto* area = go->GetComponentInChildren<TouchArea>();
    const Vector3 world = area ? area->worldCenter() : go->transform()->position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

void ScriptRunner::BeforeFrame(Engine& engine, float deltaTime) {
    while (!finished()) {
        if (!Step(engine, commands[next], deltaTime)) return;
        ++next;
        elapsed = 0.0f;
        stage = 0;
    }
}

bool ScriptRunner::Step(Engine& engine, Command& command, float deltaTime) {
    InputQueue& input = InputQueue::Of(engine);
    switch (command.kind) {
        case Kind::Wait:
            elapsed += deltaTime;
            return elapsed >= command.seconds + 1e-5f;
        case Kind::Tap:
            if (stage == 0) {
                auto point = Resolve(engine, command.target, command);
                if (!point) return true;
                from = *point;
                input.Push({command.finger, PointerPhase::Down, from});
                stage = 1;
                return false;
            }
            input.Push({command.finger, PointerPhase::Up, from});
            return true;
        case Kind::Drag: {
            if (stage == 0) {
                auto start = Resolve(engine, command.target, command);
                auto end = start ? Resolve(engine, command.target2, command) : std::nullopt;
                if (!start || !end) return true;
                from = *start;
                to = *end;
                input.Push({command.finger, PointerPhase::Down, from});
                stage = 1;
                return false;
            }
            elapsed += deltaTime;
            const float t = std::min(elapsed / command.seconds, 1.0f);
            input.Push({command.finger, PointerPhase::Move, from + (to - from) * t});
            if (t < 1.0f) return false;
            input.Push({command.finger, PointerPhase::Up, to});
            return true;
        }
        case Kind::Press:
            input.Push({command.finger, PointerPhase::Down, command.point});
            from = command.point;
            return true;
        case Kind::Move:
            input.Push({command.finger, PointerPhase::Move, command.point});
            from = command.point;
            return true;
        case Kind::Release:
            input.Push({command.finger, PointerPhase::Up, from});
            return true;
        case Kind::KeyEscape:
            input.PushBackKey();
            return true;
        case Kind::Screenshot:
            if (!screenshot || !screenshot(command.file)) Fail(command, "could not write the screenshot " + command.file);
            return true;
        case Kind::Dump:
            if (!SceneDump::Write(engine, command.file)) Fail(command, "could not write the dump " + command.file);
            return true;
    }
    return true;
}

}  // namespace platform
