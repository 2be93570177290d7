// Sunny Rooms: entry point. For now the frame loop runs headless.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

int main(int argc, char** argv) {
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    platform::Engine engine;
    engine.scenes().CreateScene("House");
    for (int f = 0; f < frames; ++f) engine.Frame(1.0f / 60.0f);
    platform::Log::Info("Ran " + std::to_string(frames) + " frames.");
    return 0;
}
