// SceneDump: the whole scene as JSON, for automation and the debug overlay: every object with
// its name, path, active flags, layer and world pose, and for each component its type and the
// state fields it exposes through its Inspect hook. Drawn and touchable objects also get
// "screen": [x, y], their point through the main camera in pixels (origin bottom left).
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Engine;

class SceneDump {
public:
    static nlohmann::json Capture(const Engine& engine);
    // The capture as text, as Capture(engine).dump(1) writes it, without building the tree.
    static std::string Text(const Engine& engine);
    // Writes the capture to `file`; false (with a log line) when it cannot be written.
    static bool Write(const Engine& engine, const std::filesystem::path& file);
};

}  // namespace platform
