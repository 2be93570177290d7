#include "core/RoomController.h"

#include <algorithm>

#include "core/SceneController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

void RoomController::Start() {
    SceneController* scene = SceneController::instance();
    if (RoomView && (!scene || scene->actualRoom != RoomNumber)) RoomView->gameObject()->SetActive(false);
}

void RoomController::OnRoomEntered() {
    if (RoomView) RoomView->gameObject()->SetActive(true);
    FadeSounds(1.0f);
    // Characters living here come back from the dock once characters exist.
}

void RoomController::OnRoomExited() {
    if (RoomView) RoomView->gameObject()->SetActive(false);
    // The sources keep playing silently, and so stay taken, until their owner stops them.
    FadeSounds(0.0f);
}

void RoomController::FadeSounds(float volume) {
    for (platform::AudioSource* source : RoomAudioSources) {
        platform::Tween::Kill(source);
        platform::Tween::To(
            source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, volume,
            kFadeSeconds);
    }
}

void RoomController::AddAudioSource(platform::AudioSource* source) {
    if (source && std::find(RoomAudioSources.begin(), RoomAudioSources.end(), source) == RoomAudioSources.end())
        RoomAudioSources.push_back(source);
}

void RoomController::RemoveAudioSource(platform::AudioSource* source) {
    RoomAudioSources.erase(std::remove(RoomAudioSources.begin(), RoomAudioSources.end(), source),
                           RoomAudioSources.end());
}

void RoomController::OnCharacterJoined(Character* character) {
    if (!character) return;
    // Characters are parented here and told their room number once characters exist.
    RoomCharacters.push_back(character);
}

void RoomController::OnCharacterLeft(Character* character) {
    RoomCharacters.erase(std::remove(RoomCharacters.begin(), RoomCharacters.end(), character), RoomCharacters.end());
}

void RoomController::Inspect(platform::FieldReport& out) const {
    out.Field("RoomNumber", RoomNumber);
    out.Field("viewActive", RoomView && RoomView->gameObject()->activeSelf());
    out.Field("audioSources", static_cast<int>(RoomAudioSources.size()));
    out.Field("characters", static_cast<int>(RoomCharacters.size()));
}
