#include "content/house/props/Toaster.h"

#include "content/house/props/Cookware.h"
#include "content/house/props/PropKit.h"
#include "interaction/DragAndDropFromCluster.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/ReceiverCluster.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/Toaster.h"
#include "rooms/ToasterCluster.h"

namespace content {

namespace {

// The body stands turned this much about y, so that its slots run the way a slice of bread
// turns on its way in (Toaster::kSliceInSlotRotation) and the child sees its front and side.
constexpr float kTurn = -25.0f;
const Vector3 kBody{0.3f, 0.3f, 0.42f};
constexpr float kSlotX = 0.07f;  // the two slots either side of the middle
// A toast in the slot, its look as it arrived (upright, along the slot) in the turned body.
const Vector3 kToastInSlot{-90.0f, -kTurn, 65.0f};
// The lever rides in a groove on the front; its rest is the groove's top.
constexpr float kLeverTop = 0.25f;

const Color kShell{1.0f, 0.58f, 0.52f, 1.0f};
const Color kChrome{0.85f, 0.87f, 0.9f, 1.0f};
const Color kSlotDark{0.25f, 0.2f, 0.2f, 1.0f};

platform::Transform* MakeBody(platform::Transform* t) {
    platform::Transform* body = Group(t, "ToasterBody", Vector3(0.0f), Vector3(0.0f, kTurn, 0.0f))->transform();
    Block(body, "Shell", kBody, Paint(kShell), Vector3(0.0f, kBody.y * 0.5f + 0.02f, 0.0f), 0.07f);
    Block(body, "Band", Vector3(kBody.x + 0.01f, 0.04f, kBody.z + 0.01f), Paint(kChrome), Vector3(0.0f, 0.08f, 0.0f), 0.02f);
    for (float s : {-1.0f, 1.0f}) {
        Block(body, s < 0 ? "SlotLeft" : "SlotRight", Vector3(0.045f, 0.012f, 0.3f), Paint(kSlotDark),
              Vector3(s * kSlotX, kBody.y + 0.017f, 0.0f), 0.005f);
        for (float f : {-1.0f, 1.0f})
            Shape(body, std::string(s < 0 ? "FootLeft" : "FootRight") + (f < 0 ? "Front" : "Back"),
                  ProceduralMesh::Cylinder(0.025f, 0.02f, 10), Paint(kSlotDark), Vector3(s * 0.1f, 0.01f, f * 0.15f));
    }
    const float front = -kBody.z * 0.5f - 0.005f;
    Block(body, "Groove", Vector3(0.03f, 0.22f, 0.01f), Paint(kSlotDark), Vector3(0.0f, 0.16f, front), 0.005f);
    Shape(body, "Knob", ProceduralMesh::Cylinder(0.035f, 0.025f, 16), Paint(kChrome), Vector3(0.09f, 0.1f, front - 0.01f),
          Vector3(90.0f, 0.0f, 0.0f));
    return body;
}

}  // namespace

Toaster* MakeToaster(RoomParts& room, const Vector3& position) {
    platform::GameObject* go = Group(room.interactables, "Toaster", position);
    platform::Transform* t = go->transform();
    platform::Transform* body = MakeBody(t);
    const float front = -kBody.z * 0.5f - 0.02f;
    platform::Transform* leverRail = Group(body, "LeverRail", Vector3(0.0f, kLeverTop, front))->transform();
    platform::Transform* lever = Block(leverRail, "Lever", Vector3(0.09f, 0.035f, 0.05f), Paint(kChrome), Vector3(0.0f), 0.012f)->transform();
    auto* toaster = Group(t, "ToasterReceiver", Vector3(0.0f))->AddComponent<Toaster>();
    platform::Transform* slot = Group(body, "ToastSlot", toaster->toastGroupPosition)->transform();
    Solid(room.solids, "ToasterSolid", position + Vector3(0.0f, kBody.y * 0.5f + 0.02f, 0.0f), Vector3(0.42f, kBody.y, 0.5f));

    // The holder keeps the toast in the left slot; it has no box of its own, so a toast goes
    // back in only through the toaster.
    platform::GameObject* holderObject = Group(t, "ToasterHolder", Vector3(0.0f));
    auto* holder = holderObject->AddComponent<ReceiverCluster>();
    holder->ClusterGroup = slot;
    holder->MaxClusterMembers = 1;
    holder->MembersLocalRotation = kToastInSlot;
    holderObject->AddComponent<ToasterCluster>()->toaster = toaster;

    platform::GameObject* touch = Group(t, "ToastTouch", Vector3(0.0f, 0.42f, front));
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(0.5f, 0.7f);
    touch->AddComponent<DragAndDropFromCluster>()->Cluster = holder;

    platform::GameObject* receiver = toaster->gameObject();
    receiver->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = receiver->AddComponent<platform::BoxCollider>();
    box->SetSize(Vector3(0.55f, 0.8f, 0.6f));
    box->SetCenter(Vector3(0.0f, 0.4f, 0.0f));
    box->SetIsTrigger(true);

    toaster->toasterCluster = holder;
    toaster->touchDetectorToaster = touch;
    toaster->toasterButton = lever;
    toaster->toastGroup = slot;
    // Over the slot, but not in the holder's group: that holds the toast alone.
    toaster->steamParticles = MakeSteam(body, Vector3(-kSlotX, kBody.y + 0.05f, 0.0f));
    return toaster;
}

}  // namespace content
