// CommandLine: the options of the game executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    // Largest width or height of --size, in pixels: 8K, and far more than any screen we draw for.
    static constexpr int kMaxSide = 8192;

    bool headless = false;
    int frames = -1;  // -1: run until the window closes (or the script ends)
    std::string screenshot;
    int width = 1280;
    int height = 720;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string script;
    std::string exportSounds;
    std::string characterSheet;  // set: draw the family's contact sheet to this PNG and stop
    std::uint64_t monkeyEvents = 0;  // 0: no monkey; else play this many random events and check
    bool help = false;
    std::string error;  // set when the arguments could not be read

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
