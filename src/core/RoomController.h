// RoomController: one room of the house. It shows its look only while the room is in view,
// fades the long-running sounds that belong to it (running taps, the shower, the fountain) in
// and out with the view, and keeps the list of characters that live in it.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

class Character;

class RoomController : public platform::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Scene settings.
    platform::Transform* RoomView = nullptr;
    platform::Transform* InteractablesGroup = nullptr;
    int RoomNumber = 0;

    std::vector<Character*> RoomCharacters;
    std::vector<platform::AudioSource*> RoomAudioSources;

    void OnRoomEntered();
    void OnRoomExited();
    void AddAudioSource(platform::AudioSource* source);
    void RemoveAudioSource(platform::AudioSource* source);
    void OnCharacterJoined(Character* character);
    void OnCharacterLeft(Character* character);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void FadeSounds(float volume);
};
