#include "core/RoomController.h"

#include "characters/Character.h"
#include "core/SceneController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace {
// Room sounds and characters a room holds at most in the house; more still work (the lists grow).
constexpr std::size_t kExpectedSounds = 8;
constexpr std::size_t kExpectedCharacters = 8;
}  // namespace

void RoomController::Awake() {
    RoomAudioSources.Reserve(kExpectedSounds);
    RoomCharacters.Reserve(kExpectedCharacters);
    soundFades.reserve(kExpectedSounds);
}

void RoomController::Start() {
    SceneController* scene = SceneController::instance();
    if (RoomView && (!scene || scene->actualRoom != RoomNumber)) RoomView->gameObject()->SetActive(false);
}

void RoomController::OnRoomEntered() {
    if (RoomView) RoomView->gameObject()->SetActive(true);
    FadeSounds(1.0f);
    // Characters of this room only shown in the dock go back to where they were.
    SceneController* scene = SceneController::instance();
    if (scene && scene->actualRoom == RoomNumber)
        for (Character* character : RoomCharacters) character->RestoreCharacterFromDock();
}

void RoomController::OnRoomExited() {
    if (RoomView) RoomView->gameObject()->SetActive(false);
    // The sources keep playing silently, and so stay taken, until their owner stops them.
    FadeSounds(0.0f);
}

void RoomController::FadeSounds(float volume) {
    for (const platform::TweenId fade : soundFades) platform::Tween(fade).Kill();
    soundFades.clear();
    RoomAudioSources.Prune();
    for (platform::AudioSource* source : RoomAudioSources) {
        // Targeted at the source, so the fade stops if the source dies; owned by the room.
        soundFades.push_back(platform::Tween::To(
                                 source, [source] { return source->volume; },
                                 [source](float v) { source->volume = v; }, volume, kFadeSeconds)
                                 .SetOwner(this)
                                 .id());
    }
}

void RoomController::AddAudioSource(platform::AudioSource* source) {
    if (source && !RoomAudioSources.Contains(source)) RoomAudioSources.Add(source);
}

void RoomController::RemoveAudioSource(platform::AudioSource* source) { RoomAudioSources.Remove(source); }

void RoomController::OnCharacterJoined(Character* character) {
    if (!character) return;
    character->transform()->SetParent(InteractablesGroup ? InteractablesGroup : transform(), true);
    character->ActualRoomNumber = RoomNumber;
    if (!RoomCharacters.Contains(character)) RoomCharacters.Add(character);
}

void RoomController::OnCharacterLeft(Character* character) { RoomCharacters.Remove(character); }

void RoomController::Inspect(platform::FieldReport& out) const {
    out.Field("RoomNumber", RoomNumber);
    out.Field("viewActive", RoomView && RoomView->gameObject()->activeSelf());
    out.Field("audioSources", static_cast<int>(RoomAudioSources.Count()));
    out.Field("characters", static_cast<int>(RoomCharacters.Count()));
}
