// SceneSound: the play scene's table of shared sound clips. Room and object components name a
// clip here instead of holding their own; content code fills the fields when it builds the
// scene. Clips with no player (ParentalGateRightButton,
// ParentalGateSuccess, MoreApps, OnFoodRefill, MetalicDoorOpen, MetalicDoorClose) are kept
// because the scene settings carry them.
#pragma once

#include <array>

#include "core/Singleton.h"
#include "platform/audio/AudioClip.h"

// Gives components one shared place to look up sound clips by field. Each field starts null and
// stays so until content code assigns it, so the table has to be filled before a component reads
// from it. The fields are plain pointers to const clips: the table neither frees a clip nor lets a
// reader alter one, and whoever supplies a clip must keep it alive while the field is in use.
// ClipFields offers the same fields as a list of names and member pointers, so a tool can walk the
// table without spelling out each field.
class SceneSound : public KivvoKit::Singleton<SceneSound> {
public:
    // Interface
    const platform::AudioClip* GenericButton = nullptr;
    const platform::AudioClip* OpenWindow = nullptr;
    const platform::AudioClip* CloseWindow = nullptr;
    // Filled through the scene settings like its neighbours, so removing the field would also mean
    // changing the table behind ClipFields and kClipCount.
    const platform::AudioClip* ParentalGateRightButton = nullptr;
    const platform::AudioClip* ParentalGateWrongButton = nullptr;
    const platform::AudioClip* ParentalGateSuccess = nullptr;
    const platform::AudioClip* ChangeRoom = nullptr;
    const platform::AudioClip* MoreApps = nullptr;
    // Characters
    const platform::AudioClip* CharacterDrinking = nullptr;
    const platform::AudioClip* CharacterEating = nullptr;
    const platform::AudioClip* CharacterSleeping = nullptr;
    const platform::AudioClip* CatPurring = nullptr;
    // Pickup clips come one per character, six in a row. The two groups below are shorter, so code
    // choosing a clip by character cannot assume that each group has a field for everyone.
    const platform::AudioClip* FatherPickup = nullptr;
    const platform::AudioClip* MotherPickup = nullptr;
    const platform::AudioClip* SonPickup = nullptr;
    const platform::AudioClip* DaughterPickup = nullptr;
    const platform::AudioClip* BabyPickup = nullptr;
    const platform::AudioClip* CatPickup = nullptr;
    // Four fields here: there is none for the baby or the cat, and a lookup by character needs an
    // answer for those two.
    const platform::AudioClip* FatherOpenMouth = nullptr;
    const platform::AudioClip* MotherOpenMouth = nullptr;
    const platform::AudioClip* SonOpenMouth = nullptr;
    const platform::AudioClip* DaughterOpenMouth = nullptr;
    // Five fields here: the baby has one, the cat has none.
    const platform::AudioClip* FatherChangeClothes = nullptr;
    const platform::AudioClip* MotherChangeClothes = nullptr;
    const platform::AudioClip* SonChangeClothes = nullptr;
    const platform::AudioClip* DaughterChangeClothes = nullptr;
    const platform::AudioClip* BabyChangeClothes = nullptr;
    // Doors and handling
    const platform::AudioClip* OpenDoor = nullptr;
    const platform::AudioClip* CloseDoor = nullptr;
    const platform::AudioClip* OnTapSound = nullptr;
    const platform::AudioClip* OnSuccess = nullptr;
    const platform::AudioClip* OnCharacterCaptured = nullptr;
    const platform::AudioClip* OnSmoke = nullptr;
    const platform::AudioClip* OnDrag = nullptr;
    const platform::AudioClip* OnDrop = nullptr;
    // Water and garden
    const platform::AudioClip* RunningWater = nullptr;
    const platform::AudioClip* WaterSplash = nullptr;
    const platform::AudioClip* OnFaucetTap = nullptr;
    const platform::AudioClip* OnTapOnTree = nullptr;
    const platform::AudioClip* KidOnTricycle = nullptr;
    const platform::AudioClip* MailboxLidUp = nullptr;
    const platform::AudioClip* MailboxLidDown = nullptr;
    const platform::AudioClip* FountainWater = nullptr;
    const platform::AudioClip* BirdHouseBoing = nullptr;
    const platform::AudioClip* BirdHouseLeavesImpact = nullptr;
    const platform::AudioClip* BirdHouseComeBack = nullptr;
    const platform::AudioClip* BirdHouseRotate = nullptr;
    const platform::AudioClip* BirdHouseMoving = nullptr;
    const platform::AudioClip* BirdHouseBirdSinging = nullptr;
    const platform::AudioClip* OnSkateRolling = nullptr;
    // Introduction and toys
    const platform::AudioClip* KnockDoor = nullptr;
    const platform::AudioClip* OpenIntroDoor = nullptr;
    const platform::AudioClip* CloseIntroDoor = nullptr;
    const platform::AudioClip* PhoneConversation = nullptr;
    const platform::AudioClip* PhoneRing = nullptr;
    const platform::AudioClip* DusterBroom = nullptr;
    // Kitchen
    const platform::AudioClip* OnLiquidRefill = nullptr;
    const platform::AudioClip* OnFoodRefill = nullptr;
    const platform::AudioClip* JarRefill = nullptr;
    const platform::AudioClip* OnOvenFinished = nullptr;
    const platform::AudioClip* CatFoodRefill = nullptr;
    const platform::AudioClip* Cooking = nullptr;
    const platform::AudioClip* Dish = nullptr;
    const platform::AudioClip* ToasterDown = nullptr;
    const platform::AudioClip* ToasterUp = nullptr;
    const platform::AudioClip* MetalicDoorOpen = nullptr;
    const platform::AudioClip* MetalicDoorClose = nullptr;
    const platform::AudioClip* OpenDrawer = nullptr;
    // Bedroom, toys and bathroom
    const platform::AudioClip* OnTapAlarmClock = nullptr;
    const platform::AudioClip* RocketPrepare = nullptr;
    const platform::AudioClip* RocketLaunch = nullptr;
    const platform::AudioClip* RocketFloor = nullptr;
    const platform::AudioClip* BedRocking = nullptr;
    const platform::AudioClip* OnTapSoap = nullptr;
    const platform::AudioClip* ToiletFlush = nullptr;
    const platform::AudioClip* HairDryer = nullptr;
    const platform::AudioClip* Shaver = nullptr;
    const platform::AudioClip* BrushingTeeth = nullptr;
    const platform::AudioClip* WashingMachine = nullptr;
    const platform::AudioClip* WashingMachineEnd = nullptr;
    const platform::AudioClip* GuitarChord = nullptr;
    const platform::AudioClip* Stretch = nullptr;

    // Every clip field by name, in field order, so content code and tools can fill or list them.
    struct ClipField {
        // The field's name as text, the key by which content code can match a setting to the
        // member beside it.
        const char* name;
        // A pointer to member holds no clip itself: it selects a field once combined with a table,
        // as in `sounds.*field.member`, which can be read or, on a non-const table, assigned.
        const platform::AudioClip* SceneSound::*member;
    };
    // Must equal the number of clip fields above: 8 + 19 + 8 + 15 + 6 + 12 + 14 = 82, group by
    // group. A new field needs this raised and its own entry in the list. Raising the count alone
    // would still compile, because a std::array given too few initialisers fills the rest with
    // null names and null member pointers.
    static constexpr std::size_t kClipCount = 82;
    // Static, so the list can be read before any table exists; it describes the fields and says
    // nothing about which are filled.
    static const std::array<ClipField, kClipCount>& ClipFields();
};
