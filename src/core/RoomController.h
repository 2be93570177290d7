// RoomController: one room of the house. It shows its look only while the room is in view,
// fades the long-running sounds that belong to it (running taps, the shower, the fountain) in
// and out with the view, and keeps the list of characters that live in it. Both lists hold weak
// handles: a source or character that dies is skipped, never touched.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RefList.h"
#include "platform/tween/TweenTypes.h"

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

    platform::RefList<Character> RoomCharacters;
    platform::RefList<platform::AudioSource> RoomAudioSources;

    void OnRoomEntered();
    void OnRoomExited();
    void AddAudioSource(platform::AudioSource* source);
    void RemoveAudioSource(platform::AudioSource* source);
    void OnCharacterJoined(Character* character);
    void OnCharacterLeft(Character* character);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FadeSounds(float volume);

    // The fades this room runs on its sources. A room change stops only these: the owner of a
    // source may run fades of its own on it.
    std::vector<platform::TweenId> soundFades;
};
