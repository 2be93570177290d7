/*
 * Plays a parsed script by turning its commands into input events, screenshots and scene dumps.
 * Load fills the command list, then BeforeFrame calls Step until a command needs another frame.
 * Such commands keep their progress in `stage` and `elapsed`, which restart whenever `next` moves
 * on. `fingers` remembers where fingers are held, for a later release. Fail sets `failed`, which
 * makes finished() true and ends the run.
 */
#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <sstream>

#include "platform/automation/SceneDump.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/InputQueue.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SafeFile.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// The whole word must be a number: "12" passes, "12px" and an empty word fail.
bool ParseFloat(const std::string& word, float& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof();
}

// "X,Y" in pixels.
std::optional<Vector2> ParsePoint(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    Vector2 p;
    // "640,360" gives a point; "Door,Left" gives none, and Resolve then looks for an object of
    // that name.
    if (!ParseFloat(word.substr(0, comma), p.x) || !ParseFloat(word.substr(comma + 1), p.y)) return std::nullopt;
    return p;
}

}  // namespace

bool ScriptRunner::LoadFile(const std::filesystem::path& file) {
    const auto read = SafeFile::ReadRegular(file, kMaxFileBytes);
    if (read.status != SafeFile::ReadStatus::Ok) {
        Log::Error("Script: cannot read " + file.string() + " (" + read.why + ")");
        // Dropping the old commands and setting `failed` keeps an earlier script from running on
        // after a failed read.
        commands.clear();
        next = 0;
        failed = true;
        return false;
    }
    return Load(read.text, file.string());
}

bool ScriptRunner::Load(const std::string& text, const std::string& sourceName) {
    source = sourceName;
    commands.clear();
    fingers.clear();
    next = 0;
    elapsed = 0.0f;
    stage = 0;
    // Commands parsed before a faulty line may remain in the list, but `failed` keeps BeforeFrame
    // from running them.
    failed = !ScriptParser::Parse(text, source, commands);
    return !failed;
}

void ScriptRunner::Fail(const Command& command, const std::string& why) {
    Log::Error("Script: " + source + " line " + std::to_string(command.line) + ": " + why);
    failed = true;
}

namespace {

// An object by its name, or by its path from a root ("Room3/Interactables/Mother/..."), as the
// dump writes paths: names that repeat from room to room need one. Active objects only.
GameObject* FindByNameOrPath(Engine& engine, const std::string& target) {
    const std::size_t slash = target.find('/');
    if (slash == std::string::npos) return engine.FindGameObject(target);
    GameObject* root = engine.FindGameObject(target.substr(0, slash));
    // Only a root may start a path: "Room3/Door" takes "Room3" as the root and passes "Door" to
    // Find.
    if (!root || root->transform()->parent()) return nullptr;
    Transform* found = root->transform()->Find(std::string_view(target).substr(slash + 1));
    return found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
}

}  // namespace

// A point wins over an object of the same name. A UI rect needs no camera, while other objects are
// projected through the main one. An empty result means Fail has already logged why, so callers
// just end the command.
std::optional<Vector2> ScriptRunner::Resolve(Engine& engine, const std::string& target, const Command& command) {
    if (auto point = ParsePoint(target)) return point;
    GameObject* go = FindByNameOrPath(engine, target);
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
    // One call can run several commands: press, move and release finish at once and share a frame
    // unless a wait separates them. A failed command also returns true, and finished() then stops
    // the loop.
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
        // With 0.25 s frames, a 0.5 s wait lets two frames run and ends on the third call. The
        // tolerance absorbs rounding in the summed frame times.
        case Kind::Wait:
            // `elapsed` counts the frames already run in the wait; the first always runs.
            if (stage == 1 && elapsed >= command.seconds - 1e-5f) return true;
            stage = 1;
            elapsed += deltaTime;
            return false;
        case Kind::Tap:
            // Down and Up go out in successive frames, so the engine runs one frame with the
            // finger held. `from` keeps Up on the same pixel even if the target moves.
            if (stage == 0) {
                auto point = Resolve(engine, command.target, command);
                if (!point) return true;
                from = *point;
                fingers[command.finger] = from;
                input.Push({command.finger, PointerPhase::Down, from});
                stage = 1;
                return false;
            }
            input.Push({command.finger, PointerPhase::Up, from});
            fingers.erase(command.finger);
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
            // A 0.5 s drag at 0.25 s a frame sends Down, a Move halfway, then the last Move and Up
            // together. The cap stops a long frame from overshooting `to`.
            const float t = std::min(elapsed / command.seconds, 1.0f);
            fingers[command.finger] = from + (to - from) * t;
            input.Push({command.finger, PointerPhase::Move, fingers[command.finger]});
            if (t < 1.0f) return false;
            input.Push({command.finger, PointerPhase::Up, to});
            fingers.erase(command.finger);
            return true;
        }
        case Kind::Press:
            input.Push({command.finger, PointerPhase::Down, command.point});
            fingers[command.finger] = command.point;
            return true;
        case Kind::Move:
            input.Push({command.finger, PointerPhase::Move, command.point});
            fingers[command.finger] = command.point;
            return true;
        case Kind::Release: {
            const auto finger = fingers.find(command.finger);
            if (finger == fingers.end()) {
                Fail(command, "finger " + std::to_string(command.finger) + " is not down");
                return true;
            }
            input.Push({command.finger, PointerPhase::Up, finger->second});
            fingers.erase(finger);
            return true;
        }
        case Kind::KeyEscape:
            input.PushBackKey();
            return true;
        case Kind::Screenshot:
            // An unset `screenshot` counts as a failure; calling an empty std::function would
            // throw.
            if (!screenshot || !screenshot(command.file)) Fail(command, "could not write the screenshot " + command.file);
            return true;
        case Kind::Dump:
            if (!SceneDump::Write(engine, command.file)) Fail(command, "could not write the dump " + command.file);
            return true;
    }
    return true;
}

}  // namespace platform
