// WashingMachine: the laundry corner's machine, a receiver on layer 13. A shower that leaves
// clothes on the floor opens its door a little; each piece dropped in vanishes and the drum
// fills; the last piece shuts the door and slides the detergent drawer out; the detergent
// dropped on the machine pours into the drawer, the drawer closes and the drum spins for two
// seconds, and the machine is idle again.
#pragma once

#include <cstdint>
#include <vector>

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BathroomClothes;
class Interactable;

enum class WashingMachineState : std::int32_t {
    CLOSED = 0,  // idle
    WAITING_CLOTHES = 1,
    WAITING_DETERGENT = 2,
    WORKING = 3,
};

class WashingMachine : public platform::Component, public IDragAndDropEvents {
public:
    // Seconds of the spin, and the drum content's height per piece loaded (local y).
    static constexpr float kSpinSeconds = 2.0f;
    static constexpr float kContentStepY = 0.166f;
    static constexpr float kContentEmptyY = -0.28f;
    static constexpr float kContentDepthZ = -1.21f;
    // Local z of the detergent drawer, shut and slid out.
    static constexpr float kDrawerShutZ = -0.785f;
    static constexpr float kDrawerOutZ = -1.3f;

    WashingMachineState State = WashingMachineState::CLOSED;
    // The pieces that belong to the machine; the shower shows the same pieces.
    std::vector<BathroomClothes*> Clothes;
    // Scene settings.
    platform::Transform* DetergentDrawer = nullptr;
    platform::Transform* WashingMachineDoor = nullptr;
    platform::Transform* DetergentView = nullptr;       // the detergent bottle's look
    platform::GameObject* DetergentParticles = nullptr;  // the pouring stream
    platform::GameObject* WashingMachineContent = nullptr;  // the laundry seen in the drum
    // World points of the corner's layout: where the success and tap stars show, and where the
    // bottle's look tips over the drawer.
    platform::Vector3 ParticlesPoint{0.0f};
    platform::Vector3 PouringPoint{0.0f};
    // Where the bottle stands while it pours and stays afterwards, beside the drawer (world).
    platform::Vector3 BottlePouringPoint{0.0f};

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable* interactable) override;
    bool OnDragEndedOverThis(Interactable* interactable) override;

    // Called by the shower once it has shown its clothes.
    void OnCharacterIsOnShower();

    void OpenDoorSlightly();
    void OpenDoor();
    void CloseDoor();
    void WaitForDetergent();
    void TurnOn();
    void DoneWashing();
    void PlayDetergentDrawerSound();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    bool LoadClothes(Interactable* interactable);
    bool PourDetergent(Interactable* interactable);
    int ClothesInside() const;
    void RotateDoor(const platform::Vector3& to, float seconds, platform::Ease ease);

    platform::Tween doorTween;
};
