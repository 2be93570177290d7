/*
 * Keeps a row of members under ClusterGroup and a count of them, ActualClusterMembers, which caps
 * the intake and picks the slot for the next one. Start and OnDragEndedOverThis both take members
 * in through CollectInteractableCluster, so the limits hold for the start pile and for dropped
 * things alike. ReleaseInteractableCluster works from the other end of the child list and lowers
 * the count again. In both directions the count is changed before clusterEvents is told, so an
 * owner that reads it from its handler sees the new number.
 */
#include "interaction/ReceiverCluster.h"

#include <vector>

#include "core/Door.h"
#include "core/GameManager.h"
#include "interaction/IClusterEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace {

// A member given to the finger appears at the depth a carried thing rides at: as far from the
// camera as the point this far above the member.
constexpr float kCarryLift = 7.0f;

}  // namespace

void ReceiverCluster::Start() {
    // The owner is looked up before the pile is collected, so it also hears of the start members.
    clusterEvents = GetComponent<IClusterEvents>();
    if (!ClusterGroup) return;
    // Collecting reorders the group's children, so the start pile is read first.
    std::vector<InteractableCluster*> startMembers;
    // Children without an InteractableCluster are passed over and stay in the group uncounted.
    for (int i = 0; i < ClusterGroup->childCount(); ++i)
        if (auto* member = ClusterGroup->GetChild(i)->gameObject()->GetComponent<InteractableCluster>())
            startMembers.push_back(member);
    for (InteractableCluster* member : startMembers) CollectInteractableCluster(member, true);
}

// A holder with no OwnerDoor counts as open.
bool ReceiverCluster::IsBehindClosedDoor() const { return OwnerDoor && !OwnerDoor->GetIfDoorOpen(); }

// Slots count from 0 and each adds one separation to the first position. With a first x of 1.0 and
// an x separation of 0.5, slot 2 lies at x = 2.0; z is the same for every slot.
Vector3 ReceiverCluster::SlotPosition(int slot) const {
    const float k = static_cast<float>(slot);
    return Vector3(FirstMemberLocalPosition.x + k * SeparationBetweenMembersInX,
                   FirstMemberLocalPosition.y + k * SeparationBetweenMembersInY, FirstMemberLocalPosition.z);
}

void ReceiverCluster::PlayClip(const platform::AudioClip* clip) const {
    GameManager* manager = GameManager::instance();
    if (clip && manager && manager->soundKit) manager->soundKit->PlayClip(clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

bool ReceiverCluster::CollectInteractableCluster(InteractableCluster* member, bool isStart) {
    // Every refusal comes before the sound, the count and the parent are touched, so a refused
    // member leaves the holder unchanged. The IsInCluster test also keeps one member from being
    // counted twice.
    if (!member || MaxClusterMembers == 0 || ActualClusterMembers >= MaxClusterMembers || member->IsInCluster) return false;
    if (!isStart) PlayClip(OnCollectedInteractableClip);
    // The slot is the count before this member: the first gets slot 0 and the count becomes 1.
    const int slot = ActualClusterMembers++;
    // A home that is already set is kept, because OnDragEndedOverThis uses it to turn away members
    // of other holders.
    if (!member->ParentCluster) member->SetParentCluster(this);
    member->CollectInCluster(*this, SlotPosition(slot), MembersLocalRotation);
    if (HideMembers) member->gameObject()->SetActive(false);
    if (clusterEvents && member->interactable) clusterEvents->OnInteractableCollected(member->interactable);
    return true;
}

// The door is not asked here, so a caller that minds it has to check IsBehindClosedDoor first.
void ReceiverCluster::ReleaseInteractableCluster(platform::PointerEventData& eventData) {
    if (ActualClusterMembers <= 0 || !ClusterGroup || ClusterGroup->childCount() == 0) return;
    const SceneSound* sounds = SceneSound::instance();
    PlayClip(OnReleasedInteractableClip ? OnReleasedInteractableClip : (sounds ? sounds->OnDrag : nullptr));

    // With members put first on collection, the last child is the one collected longest ago.
    platform::Transform* last = ClusterGroup->GetChild(ClusterGroup->childCount() - 1);
    auto* member = last->gameObject()->GetComponent<InteractableCluster>();
    if (!member || !member->IsInCluster) return;
    // A member can be hidden by the holder or by its own setting, and either way it has to be
    // active again before the finger gets it.
    if (HideMembers || member->HideAfterCollected) member->gameObject()->SetActive(true);

    if (SpawnPoint) {
        last->SetPosition(SpawnPoint->position());
    } else if (platform::Camera* camera = platform::Camera::main()) {
        // The distance is measured to the lifted point, then laid along the ray under the finger.
        // For a member at (0, 0, 0) and an eye at (0, 7, -20), the lifted point is (0, 7, 0) and
        // the depth 20. With neither a spawn point nor a camera the member starts from where it
        // lay.
        const Vector3 eye = camera->transform()->position();
        const float depth = glm::distance(last->position() + Vector3(0.0f, kCarryLift, 0.0f), eye);
        last->SetPosition(camera->ScreenPointToRay(eventData.position).GetPoint(depth));
    }
    Interactable* released = member->interactable;
    member->ReleaseFromCluster(eventData);
    --ActualClusterMembers;
    if (clusterEvents && released) clusterEvents->OnInteractableReleased(released);
}

bool ReceiverCluster::OnDragEndedOverThis(Interactable* interactable) {
    if (!interactable || IsBehindClosedDoor()) return false;
    InteractableCluster* member = interactable->InteractableCluster;
    // A member without a home is welcome and gets this holder as its home when it is collected.
    if (!member || (member->ParentCluster && member->ParentCluster != this)) return false;
    // Only a member actually taken in counts as taken: a full holder lets the ordinary drop run.
    return CollectInteractableCluster(member, false);
}

void ReceiverCluster::Inspect(platform::FieldReport& out) const {
    out.Field("ActualClusterMembers", ActualClusterMembers);
    out.Field("MaxClusterMembers", MaxClusterMembers);
    out.Field("HideMembers", HideMembers);
    out.Field("IsCovered", IsCovered);
}
