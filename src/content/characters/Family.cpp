/*
 * Builds each member's body, hangs the game behaviour on it and hands the finished character to
 * its room. BuildFamily walks a fixed placement table: for each entry a maker returns a rig,
 * AttachCharacter copies the rig's pivots, boxes and touch areas into component fields, and after
 * that the room learns of the character. The rig is just a carrier of pointers, dropped after each
 * turn, while the objects it points to stay in the scene.
 */
#include "content/characters/Family.h"

#include "characters/AdultAnimations.h"
#include "characters/BabyAnimations.h"
#include "characters/CatAnimations.h"
#include "characters/Character.h"
#include "characters/CharacterReceiver.h"
#include "characters/KidAnimations.h"
#include "content/characters/FamilyMembers.h"
#include "content/house/House.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/ReleaseWearable.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

struct Placement {
    FamilyMember member;
    int room;
    Vector3 position;  // room-local floor point, clear of the furniture
};

// One row for each member, so BuildFamily fills a slot for all six. Row order is also the order of
// joining within a room: father, mother, then cat in room 1.
constexpr Placement kPlacements[] = {
    {FamilyMember::Father, 1, {-2.3f, 0.0f, 0.3f}},   {FamilyMember::Mother, 1, {-1.2f, 0.0f, 0.9f}},
    {FamilyMember::Cat, 1, {2.2f, 0.0f, -0.7f}},      {FamilyMember::Son, 2, {-1.7f, 0.0f, 0.3f}},
    {FamilyMember::Daughter, 2, {1.0f, 0.0f, 0.6f}},  {FamilyMember::Baby, 4, {0.6f, 0.0f, -0.3f}},
};

CharacterType TypeOf(FamilyMember member) {
    switch (member) {
        case FamilyMember::Father: return CharacterType::Adult_Male;
        case FamilyMember::Mother: return CharacterType::Adult_Female;
        case FamilyMember::Son: return CharacterType::Kid_Male;
        case FamilyMember::Daughter: return CharacterType::Kid_Female;
        case FamilyMember::Baby: return CharacterType::Baby;
        case FamilyMember::Cat: return CharacterType::Cat;
    }
    return CharacterType::None;
}

// AttachCharacter uses the result without a check, which holds because RigKindOf yields only the
// four kinds handled here; a new kind needs its own case.
CharacterAnimationsBase* AddAnimations(platform::GameObject* go, RigKind kind) {
    switch (kind) {
        case RigKind::Adult: return go->AddComponent<AdultAnimations>();
        case RigKind::Kid: return go->AddComponent<KidAnimations>();
        case RigKind::Baby: return go->AddComponent<BabyAnimations>();
        case RigKind::Cat: return go->AddComponent<CatAnimations>();
    }
    return nullptr;
}

// Maps by name rather than by number, so the rig's array order and the game's body part values can
// change independently.
CharacterBodyPart BodyPartOf(RigPart part) {
    switch (part) {
        case RigPart::LeftArm: return CharacterBodyPart::LEFTARM;
        case RigPart::RightArm: return CharacterBodyPart::RIGHTARM;
        case RigPart::Head: return CharacterBodyPart::HEAD;
        case RigPart::Body: return CharacterBodyPart::BODY;
    }
    return CharacterBodyPart::NONE;
}

}  // namespace

// Expects a finished rig: the interactable and the receivers and touch areas of all parts are
// dereferenced here. The fields are set after AddComponent returns, so nothing a component does
// while being added can count on them.
Character* AttachCharacter(const CharacterRig& rig) {
    platform::GameObject* go = rig.interactable->gameObject();
    auto* character = go->AddComponent<Character>();
    character->CharacterType = TypeOf(rig.member);
    character->HeadPivot = rig.headPivot;
    character->LeftHandPivot = rig.leftHandPivot;
    character->RightHandPivot = rig.rightHandPivot;
    character->BodyPivot = rig.bodyPivot;
    character->mouthPivot = rig.mouthPivot;
    character->LeftHandTouchDetector = rig.touchDetectors[static_cast<std::size_t>(RigPart::LeftArm)];
    character->RightHandTouchDetector = rig.touchDetectors[static_cast<std::size_t>(RigPart::RightArm)];
    character->HeadTouchDetector = rig.touchDetectors[static_cast<std::size_t>(RigPart::Head)];
    character->BodyTouchDetector = rig.touchDetectors[static_cast<std::size_t>(RigPart::Body)];
    character->LeftArmReceiver = rig.receivers[static_cast<std::size_t>(RigPart::LeftArm)];
    character->RightArmReceiver = rig.receivers[static_cast<std::size_t>(RigPart::RightArm)];
    character->HeadReceiver = rig.receivers[static_cast<std::size_t>(RigPart::Head)];
    character->BodyReceiver = rig.receivers[static_cast<std::size_t>(RigPart::Body)];
    character->WetParticles = rig.wetParticles;

    // The kind picks the component class, but the face pieces go into fields of the common base,
    // so the same lines serve people and cat.
    CharacterAnimationsBase* animations = AddAnimations(go, RigKindOf(rig.member));
    animations->Mouth = rig.mouth;
    animations->EyesNormal = rig.eyesNormal;
    animations->EyesSmile = rig.eyesSmile;
    animations->EyesSurprise = rig.eyesSurprise;
    animations->InitialAnimation = CharacterAnimation::IDLE;

    // Runs over the values 0 to kRigParts - 1, so RigPart must stay without gaps and in step with
    // both rig arrays. The two helpers of a part sit on different objects, its box and its touch
    // area, and point back to the same character.
    for (int i = 0; i < kRigParts; ++i) {
        const auto part = static_cast<RigPart>(i);
        auto* receiver = rig.receivers[static_cast<std::size_t>(i)]->gameObject()->AddComponent<CharacterReceiver>();
        receiver->ReceiverCharacter = character;
        receiver->ReceiverBodyPart = BodyPartOf(part);
        auto* release = rig.touchDetectors[static_cast<std::size_t>(i)]->gameObject()->AddComponent<ReleaseWearable>();
        release->Character = character;
        release->BodyPart = BodyPartOf(part);
    }
    return character;
}

FamilyLayout BuildFamily(HouseLayout& house) {
    FamilyLayout family;
    for (const Placement& p : kPlacements) {
        RoomController* room = house.rooms.at(static_cast<std::size_t>(p.room));
        // The same number picks the controller and the parts, so a body is built in the room it
        // then joins.
        RoomParts parts = PartsOfRoom(house, p.room);
        // Members are listed in their rooms' characters, not among the room's things to carry.
        parts.layout = nullptr;
        const CharacterRig rig = MakeFamilyMember(p.member, parts, p.position);
        Character* character = AttachCharacter(rig);
        room->OnCharacterJoined(character);
        // Slots follow the enum value rather than the row, so the cat, third in the table, still
        // lands in its own slot.
        family.members[static_cast<std::size_t>(p.member)] = character;
    }
    return family;
}

}  // namespace content
