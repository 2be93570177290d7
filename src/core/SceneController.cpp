/*
 * Keeps one room current, slides the camera between rooms and plays background tracks in turn. A
 * change shows the new room at once, pauses the game and starts the slide; the rooms left behind
 * are hidden, and play resumes, when the slide ends. Music runs apart from this, with each track
 * scheduling the next by a delayed call.
 */
#include "core/SceneController.h"

#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using platform::Tween;

void SceneController::Start() {
    // A scene that built its dock apart from this controller still has it closed at each change.
    if (!characterSelectionDock && platform::Engine::HasCurrent())
        characterSelectionDock = platform::Engine::Current().FindObjectOfType<CharacterSelectionDock>(true);
    // PlayMusic advances before it picks, so -1 makes track 0 the first.
    actualMusicNumber = -1;
    PlayMusic();
    // All rooms are put in their exited state before room 1 is entered, directly and without a
    // slide or pause.
    for (int room = 0; room < kRoomCount; ++room)
        if (RoomController* r = GetRoom(room)) r->OnRoomExited();
    if (RoomController* start = GetRoom(1)) start->OnRoomEntered();
}

// Gives null for a number outside the list, and a slot may itself be null, so callers test the
// result.
RoomController* SceneController::GetRoom(int roomNumber) const {
    if (roomNumber < 0 || roomNumber >= static_cast<int>(RoomList.size())) return nullptr;
    return RoomList[static_cast<std::size_t>(roomNumber)];
}

void SceneController::ChangeRoom(int roomDelta) {
    // Must run before actualRoom changes, so that the elapsed time is booked to the room being
    // left.
    SavePlayingTimeAnalytics();
    const int target = actualRoom + roomDelta;
    // Only rooms 0..6 exist; a change past either end does nothing.
    if (target < 0 || target >= kRoomCount) return;
    // A change called while the camera still slides (the arrows wait a second, other callers may
    // not) takes the camera on from where it is; every room passed on the way goes at the end.
    Tween(cameraSlide).Kill();
    previousRoom = actualRoom;
    actualRoom = target;
    // Going from 2 to 3 marks 2; going on to 4 during the slide adds 3, so both are hidden at the
    // end. Turning back to 2 instead clears its mark and leaves only 3, so the room in view is not
    // hidden.
    roomsBeingLeft = (roomsBeingLeft | RoomBit(previousRoom)) & ~RoomBit(actualRoom);
    // Comes after actualRoom is set, because OnRoomEntered compares it with its own number before
    // bringing characters back from the dock.
    if (RoomController* entered = GetRoom(actualRoom)) entered->OnRoomEntered();
    if (GameManager* manager = GameManager::instance()) manager->SetGameState(GameState::Paused);

    if (platform::Camera* camera = platform::Camera::main()) {
        // The goal depends on the room number, not on where the camera is now: with a roomDistance
        // of 20, room 3 rests at x = 60, even when an earlier slide was cut short.
        cameraSlide = Tween::LocalMoveX(camera->transform(), static_cast<float>(target) * roomDistance,
                                        kCameraSlideSeconds)
                          .SetEase(platform::Ease::InOutQuad)
                          .SetOwner(this)
                          .OnComplete([this] { FinishRoomChange(); })
                          .id();
    } else {
        // With no main camera there is no slide to wait for, so the change finishes at once.
        FinishRoomChange();
    }
    if (characterSelectionDock && characterSelectionDock->slider) characterSelectionDock->slider->CloseDock(true);
}

void SceneController::FinishRoomChange() {
    for (int room = 0; room < kRoomCount; ++room)
        if (RoomController* left = GetRoom(room); left && (roomsBeingLeft & RoomBit(room))) left->OnRoomExited();
    roomsBeingLeft = 0;
    if (characterSelectionDock) characterSelectionDock->OnRoomChanged();
    GameManager* manager = GameManager::instance();
    // Resumes only from Paused, so another state set during the slide is kept.
    if (manager && manager->gameState() == GameState::Paused) manager->SetGameState(GameState::Playing);
}

// Measures from the last stamp, then moves the stamp to now so that spans do not overlap: a stamp
// at 12 s and a call at 40 s give 28 s.
void SceneController::SavePlayingTimeAnalytics() {
    const float now = platform::Time::time();
    lastReportedRoom = actualRoom;
    lastReportedTimeSpent = now - lastPlayingTimestamp;
    // Posted as the analytics event "TimeSpentInRoom" (RoomNumber, TimeSpent) once the analytics
    // log exists.
    lastPlayingTimestamp = now;
}

void SceneController::StartCountingTime() { lastPlayingTimestamp = platform::Time::time(); }

void SceneController::PlayMusic() {
    int next = actualMusicNumber + 1;
    // The index cycles 0, 1, 2, 0.
    if (next > 2) next = 0;
    GameManager* manager = GameManager::instance();
    KivvoKit::SoundKit* kit = manager ? manager->soundKit : nullptr;
    if (next >= static_cast<int>(Musics.size()) || !Musics[static_cast<std::size_t>(next)] || !kit) return;
    // Stored only once a track and a kit are found, so a failed try does not skip a track.
    actualMusicNumber = next;
    const platform::AudioClip* clip = Musics[static_cast<std::size_t>(next)];
    platform::AudioSource* source = kit->FindFreeAudioSource(KivvoKit::SoundKitChannel::MUSIC_CHANNEL);
    backgroundMusic = kit->PlayClip(clip, source);
    // A call from ChangeMusic comes while the old track's timer may still be pending; left alone,
    // it would cut the new track short.
    if (nextMusicCall) CancelInvoke(nextMusicCall);
    nextMusicCall = Invoke([this] { PlayMusic(); }, clip->length());
}

void SceneController::ChangeMusic(int) {
    platform::AudioSource* source = backgroundMusic;
    if (!source) {
        PlayMusic();
        return;
    }
    // Only our own fade restarts; other tweens on the source are not ours to stop.
    Tween(musicFade).Kill();
    musicFade = Tween::To(source, [source] { return source->volume; }, [source](float v) { source->volume = v; },
                          0.0f, kMusicFadeSeconds)
                    .SetOwner(this)
                    .OnComplete([this, source] {
                        source->Stop();
                        // The fade left the volume at 0, and PlayMusic may be handed this same
                        // source again.
                        source->volume = 1.0f;
                        PlayMusic();
                    })
                    .id();
}

void SceneController::Inspect(platform::FieldReport& out) const {
    out.Field("actualRoom", actualRoom);
    out.Field("previousRoom", previousRoom);
    out.Field("actualMusicNumber", actualMusicNumber);
    out.Field("lastPlayingTimestamp", lastPlayingTimestamp);
}
