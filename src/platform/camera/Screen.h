// Screen: the size of the window (or offscreen target) in pixels and its safe area, the part
// not covered by notches and rounded corners. The app sets them when the window opens or
// resizes; tests set them directly. Values belong to the current engine; the default is a
// 1280x720 screen whose safe area is the whole screen.
#pragma once

#include "platform/camera/Rect.h"

namespace platform {

class Engine;

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    // The safe area in pixels; the whole screen unless SetSafeArea was called.
    static Rect safeArea();

    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
    // Back to "the whole screen", following later resolution changes.
    static void ResetSafeArea();

    // Makes sure `engine` holds screen state. Done by cameras and the event system when they
    // are set up, so the state never has to be created in the middle of a frame.
    static void Prepare(Engine& engine);
};

}  // namespace platform
