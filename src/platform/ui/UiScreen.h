// UiScreen: the size of the screen the UI lays itself out on, in pixels. The app sets it on the
// UI module each frame from the window (or the camera's screen) so the UI needs neither.
#pragma once

namespace platform {

struct UiScreen {
    float width = 1280.0f;
    float height = 720.0f;
};

}  // namespace platform
