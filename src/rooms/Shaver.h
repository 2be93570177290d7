// Shaver: The shaver buzzes (a looping sound) for as long as it is carried. Its change of style on a head
// is the tool's ChangeStyle, which ends the sound too when it sends the tool home.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

class Shaver : public platform::Component, public IWhileDragAndDropEvents {
public:
    platform::AudioSource* shaverSound = nullptr;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;

    void Inspect(platform::FieldReport& out) const override;
};
