// SceneController: the house as a row of rooms side by side, 9.5 units apart along X. It knows
// the room in view, slides the main camera to a neighbouring room, plays the background music
// (three tracks in turn, for ever) and reports the time spent in each room.
#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class CharacterSelectionDock;
class RoomController;

class SceneController : public KivvoKit::Singleton<SceneController> {
public:
    static constexpr float roomDistance = 9.5f;
    static constexpr int kRoomCount = 7;
    static constexpr float kCameraSlideSeconds = 1.0f;
    static constexpr float kMusicFadeSeconds = 0.5f;

    // Scene settings: index = room number.
    std::vector<RoomController*> RoomList = std::vector<RoomController*>(8, nullptr);
    CharacterSelectionDock* characterSelectionDock = nullptr;
    std::vector<const platform::AudioClip*> Musics;

    int actualRoom = 1;
    int previousRoom = 1;
    float lastPlayingTimestamp = 0.0f;
    platform::AudioSource* backgroundMusic = nullptr;
    int actualMusicNumber = -1;

    // Moves the view by `roomDelta` rooms (the arrows pass -1 or +1).
    void ChangeRoom(int roomDelta);
    RoomController* GetActualRoom() const { return GetRoom(actualRoom); }
    RoomController* GetRoom(int roomNumber) const;
    int GetActualRoomNumber() const { return actualRoom; }
    void StartCountingTime();
    // Fades the playing track out and goes on with the next one; the argument is not used.
    void ChangeMusic(int newMusic);
    void PlayMusic();
    void SavePlayingTimeAnalytics();

    // The time last reported by SavePlayingTimeAnalytics, for the debug overlay and tests.
    int lastReportedRoom = -1;
    float lastReportedTimeSpent = 0.0f;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    static unsigned RoomBit(int room) { return 1u << static_cast<unsigned>(room); }
    void FinishRoomChange();

    // Rooms still shown that go when the camera arrives: the one left, and any passed on the way.
    unsigned roomsBeingLeft = 0;

    platform::InvokeId nextMusicCall = 0;
    // Both are owned by this component (they call back into it) and stop when it goes.
    platform::TweenId cameraSlide;
    platform::TweenId musicFade;
};
