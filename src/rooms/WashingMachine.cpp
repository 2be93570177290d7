/*
 * Runs the laundry as a cycle of states: CLOSED, WAITING_CLOTHES, WAITING_DETERGENT, WORKING and
 * CLOSED again. The shower's call starts it, the last garment moves it on, and the detergent leads
 * to the wash. A drop is taken only in the state that waits for it, which keeps the steps in
 * order. Between drops the tweens carry control: the drawer's closing ends in TurnOn, and the spin
 * ends in DoneWashing.
 */
#include "rooms/WashingMachine.h"

#include <algorithm>

#include "characters/BathroomClothes.h"
#include "interaction/Interactable.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BedroomPropKit.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

// Door angles about its hinge (degrees) and swing times (seconds).
const Vector3 kDoorShut{0.0f, 0.0f, 0.0f};
const Vector3 kDoorAjar{0.0f, 20.0f, 0.0f};
const Vector3 kDoorWide{0.0f, 120.0f, 0.0f};
constexpr float kDoorOpenSeconds = 0.4f;
constexpr float kDoorBackSeconds = 0.6f;
// The drawer slides out after the door has shut, and the bottle hops once it is out.
constexpr float kDrawerDelay = 0.4f;
constexpr float kDrawerSeconds = 0.5f;
constexpr float kHopUp = 0.3f;
constexpr float kHopDelay = 0.7f;
constexpr float kHopUpSeconds = 0.1f;
constexpr float kHopDownSeconds = 0.5f;
// Pouring: the bottle goes over the drawer and tips, then comes back upright at one second.
constexpr float kPourMoveSeconds = 0.5f;
constexpr float kPourBackDelay = 1.0f;
const Vector3 kPourTilt{0.0f, 0.0f, 60.0f};
const Vector3 kBottleRestTurn{0.0f, -35.0f, 0.0f};
constexpr float kContentRiseSeconds = 0.2f;
// Six full turns of the laundry in the drum.
const Vector3 kSpin{0.0f, 0.0f, 2160.0f};

void StarsAt(const Vector3& world, bool success) {
    EffectsController* effects = EffectsController::instance();
    platform::Camera* camera = platform::Camera::main();
    // The effects are placed in screen coordinates, so without a camera there is no point to show
    // them at.
    if (!effects || !camera) return;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    if (success)
        effects->ShowSuccessParticles(screen);
    else
        effects->ShowTapParticles(screen);
}

}  // namespace

void WashingMachine::Start() {
    // The laundry shows again with the first piece loaded, and the stream when the bottle starts
    // to tip.
    if (WashingMachineContent) WashingMachineContent->SetActive(false);
    if (DetergentParticles) DetergentParticles->SetActive(false);
}

void WashingMachine::OnCharacterIsOnShower() {
    // The first piece found on the floor moves State to WAITING_CLOTHES, so the later ones fail
    // the CLOSED test and the door gets a single tween. A shower during a wash changes nothing for
    // the same reason.
    for (const BathroomClothes* piece : Clothes)
        if (piece && piece->IsInFloor && State == WashingMachineState::CLOSED) OpenDoorSlightly();
}

void WashingMachine::OnDraggingOver(Interactable* interactable) {
    if (State == WashingMachineState::WAITING_CLOTHES && interactable &&
        interactable->InteractableType == InteractableType::WASHINGMACHINE_CLOTHES)
        OpenDoor();
}

void WashingMachine::OnDragExit(Interactable* interactable) {
    if (State == WashingMachineState::WAITING_CLOTHES && interactable &&
        interactable->InteractableType == InteractableType::WASHINGMACHINE_CLOTHES)
        CloseDoor();
}

bool WashingMachine::OnDragEndedOverThis(Interactable* interactable) {
    if (!interactable) return false;
    if (interactable->InteractableType == InteractableType::WASHINGMACHINE_CLOTHES &&
        State == WashingMachineState::WAITING_CLOTHES)
        return LoadClothes(interactable);
    if (interactable->InteractableType == InteractableType::WASHINGMACHINE_DETERGENT &&
        State == WashingMachineState::WAITING_DETERGENT)
        return PourDetergent(interactable);
    return false;
}

// Only the machine's own pieces go in: anything else of the kind has no place in the count.
bool WashingMachine::LoadClothes(Interactable* interactable) {
    const auto mine = std::find_if(Clothes.begin(), Clothes.end(), [interactable](BathroomClothes* piece) {
        // The dropped interactable may be the one the piece refers to or one found through its
        // parents; either match counts.
        return piece && (piece->interactable == interactable || piece->GetComponentInParent<Interactable>(true) == interactable);
    });
    if (mine == Clothes.end()) return false;
    (*mine)->Collect();
    // Counted after Collect, from the flags the pieces carry, so no separate counter has to be
    // kept in step.
    const int n = ClothesInside();
    if (n == static_cast<int>(Clothes.size())) WaitForDetergent();
    if (WashingMachineContent) {
        WashingMachineContent->SetActive(true);
        // The height comes from the count and not from the present position: one piece gives 0.166
        // * 1 - 0.28 = -0.114, two give 0.052. A rise cut into by the next piece still aims at the
        // right level.
        Tween::LocalMoveY(WashingMachineContent->transform(), kContentStepY * static_cast<float>(n) + kContentEmptyY,
                          kContentRiseSeconds)
            .SetOwner(this);
    }
    StarsAt(ParticlesPoint, true);
    bedroom_props::PlaySfx(&SceneSound::OnSuccess);
    return true;
}

bool WashingMachine::PourDetergent(Interactable* bottle) {
    // The bottle stays busy until its turn back upright completes, 1.5 seconds from here.
    bottle->SetBusy(true);
    // Kinematic and without gravity, the body leaves the bottle's path to the tween.
    if (platform::Rigidbody* body = bottle->Rigidbody) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    Tween::Move(bottle->transform(), BottlePouringPoint, kPourMoveSeconds).SetOwner(this);
    if (bottle->View) {
        platform::Transform* view = bottle->View->transform();
        // The look moves apart from its bottle: it goes to a world point over the drawer while the
        // bottle goes to its own. The later local move to zero brings it back onto the bottle.
        Tween::Move(view, PouringPoint, kPourMoveSeconds).SetOwner(this);
        Tween::LocalRotate(view, kPourTilt, kPourMoveSeconds).SetOwner(this).OnStart([this] {
            if (DetergentParticles) DetergentParticles->SetActive(true);
        });
        // The stream runs from the start of the tilt until this move begins at 1.0 seconds, so it
        // stops as the bottle starts back.
        Tween::LocalMove(view, Vector3(0.0f), kPourMoveSeconds).SetDelay(kPourBackDelay).SetOwner(this).OnStart([this] {
            if (DetergentParticles) DetergentParticles->SetActive(false);
        });
        // Upright again, the bottle stays where it was put: no gravity, at rest, free to carry.
        Tween::LocalRotate(view, kBottleRestTurn, kPourMoveSeconds)
            .SetDelay(kPourBackDelay)
            .SetOwner(this)
            .OnComplete([bottle] {
                bottle->SetBusy(false);
                if (platform::Rigidbody* body = bottle->Rigidbody) {
                    body->SetIsKinematic(false);
                    body->SetVelocity(Vector3(0.0f));
                    body->SetAngularVelocity(Vector3(0.0f));
                }
                if (platform::Collider* between = bottle->BetweenInteractablesCollider) between->SetEnabled(true);
            });
    }
    if (DetergentDrawer) {
        // Starts at 1.0 seconds and ends at 1.5, together with the bottle's return. State becomes
        // WORKING only then, through TurnOn.
        Tween::LocalMoveZ(DetergentDrawer, kDrawerShutZ, kDrawerSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(kPourBackDelay)
            .SetOwner(this)
            .OnComplete([this] { TurnOn(); });
    } else {
        TurnOn();
    }
    return true;
}

int WashingMachine::ClothesInside() const {
    return static_cast<int>(std::count_if(Clothes.begin(), Clothes.end(),
                                          [](const BathroomClothes* piece) { return piece && piece->IsInsideWashingMachine; }));
}

void WashingMachine::RotateDoor(const Vector3& to, float seconds, Ease ease) {
    // Dragging over and away can ask for opposite swings in quick succession; ending the old one
    // first leaves a single tween turning the door.
    doorTween.Kill();
    if (!WashingMachineDoor) return;
    doorTween = Tween::LocalRotate(WashingMachineDoor, to, seconds).SetEase(ease).SetOwner(this);
}

void WashingMachine::OpenDoorSlightly() {
    State = WashingMachineState::WAITING_CLOTHES;
    RotateDoor(kDoorAjar, kDoorOpenSeconds, Ease::OutBack);
}

// OpenDoor and CloseDoor leave State alone, as they only answer a garment passing over. CloseDoor
// goes back to ajar and not to shut, because the machine is still waiting for clothes.
void WashingMachine::OpenDoor() { RotateDoor(kDoorWide, kDoorOpenSeconds, Ease::OutBack); }

void WashingMachine::CloseDoor() { RotateDoor(kDoorAjar, kDoorBackSeconds, Ease::InOutBack); }

void WashingMachine::WaitForDetergent() {
    // From this call the door shuts by 0.4 seconds, the drawer slides from 0.4 to 0.9, and the
    // bottle hops up from 0.7 to 0.8 and bounces down until 1.3.
    RotateDoor(kDoorShut, kDoorOpenSeconds, Ease::InBack);
    State = WashingMachineState::WAITING_DETERGENT;
    if (DetergentDrawer) {
        Tween::LocalMoveZ(DetergentDrawer, kDrawerOutZ, kDrawerSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(kDrawerDelay)
            .SetOwner(this)
            .OnStart([this] { PlayDetergentDrawerSound(); });
    }
    if (DetergentView) {
        // The bottle hops to say "me next"; the fall starts where the hop ended.
        platform::Transform* view = DetergentView;
        Tween::LocalMoveY(view, kHopUp, kHopUpSeconds).SetDelay(kHopDelay).SetOwner(this).OnComplete([this, view] {
            Tween::LocalMoveY(view, 0.0f, kHopDownSeconds).SetEase(Ease::OutBounce).SetOwner(this);
        });
    }
}

void WashingMachine::TurnOn() {
    State = WashingMachineState::WORKING;
    bedroom_props::PlaySfx(&SceneSound::WashingMachine);
    // The spin is what times the wash, so with no content to turn the wash ends at once.
    if (!WashingMachineContent) {
        DoneWashing();
        return;
    }
    // 2160 degrees is 6 * 360, the same pose as the start, so the mode must allow whole turns; the
    // shortest way round would not move at all. Over 2 seconds this makes three turns a second.
    Tween::LocalRotate(WashingMachineContent->transform(), kSpin, kSpinSeconds, platform::RotateMode::FastBeyond360)
        .SetOwner(this)
        .OnComplete([this] { DoneWashing(); });
}

void WashingMachine::DoneWashing() {
    StarsAt(ParticlesPoint, false);
    bedroom_props::PlaySfx(&SceneSound::WashingMachineEnd);
    if (WashingMachineContent) {
        platform::Transform* content = WashingMachineContent->transform();
        // Back to the empty height of -0.28; the object itself stays active.
        content->SetLocalPosition(Vector3(0.0f, kContentEmptyY, kContentDepthZ));
        // Six turns end where they began; starting the next spin from exactly zero keeps it six.
        content->SetLocalEulerAngles(Vector3(0.0f));
    }
    // Being CLOSED again lets the next shower open the door.
    State = WashingMachineState::CLOSED;
}

void WashingMachine::PlayDetergentDrawerSound() { bedroom_props::PlaySfx(&SceneSound::OpenDrawer); }

void WashingMachine::Inspect(platform::FieldReport& out) const {
    out.Field("State", static_cast<int>(State));
    out.Field("ClothesInside", ClothesInside());
    out.Field("Clothes", static_cast<int>(Clothes.size()));
}
