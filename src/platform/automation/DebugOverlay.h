// DebugOverlay: the developers' panel toggled with F12 in the window. It shows the frame rate,
// the number of objects, and the last object a finger or the mouse pressed with the state its
// components expose for inspection (the same fields a scene dump writes).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Engine;
class GameObject;
class Text;
}  // namespace platform

class DebugOverlay final : public platform::Component {
public:
    static constexpr int kRefreshFrames = 15;  // the text is rebuilt four times a second

    // Creates the hidden panel on its own canvas, kept across scene loads.
    static DebugOverlay* Create(platform::Engine& engine);

    void Toggle();
    bool shown() const;

    // The panel's text as last built (for tests and for looking at in a debugger).
    const std::string& report() const { return lastReport; }
    // Rebuilds the report now.
    void Refresh();

protected:
    void Update() override;

private:
    void NotePressedObject();

    platform::Text* label = nullptr;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> inspected;
    std::string lastReport;
    int framesUntilRefresh = 0;
    float secondsCounted = 0.0f;
    int framesCounted = 0;
    float framesPerSecond = 0.0f;
};
