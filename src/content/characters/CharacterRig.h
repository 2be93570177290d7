// CharacterRig: what the builders of a family member hand back: the interactable root, the
// animated parts of its look, the attachment points and touch areas of its four body parts,
// its faces and the look variants its outfit switches between. The game components are filled
// from this (Family.cpp), and the character sheet poses the rig through its animator.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class Animator;
class BoxCollider;
class GameObject;
class TouchArea;
class Transform;
}  // namespace platform

class Interactable;

namespace content {

enum class FamilyMember { Father, Mother, Son, Daughter, Baby, Cat };
inline constexpr int kFamilySize = 6;

// Which set of animator states a rig carries.
enum class RigKind { Adult, Kid, Baby, Cat };

const char* NameOf(FamilyMember member);  // "Father" .. "Cat", the object's name
RigKind RigKindOf(FamilyMember member);

// The four body parts in the order the touch areas and receiver boxes are listed.
enum class RigPart { LeftArm, RightArm, Head, Body };
inline constexpr int kRigParts = 4;

struct CharacterRig {
    FamilyMember member = FamilyMember::Father;
    Interactable* interactable = nullptr;
    platform::Animator* animator = nullptr;  // on the look ("View"), plays the states

    // Attachment points: items hang from these.
    platform::Transform* headPivot = nullptr;
    platform::Transform* leftHandPivot = nullptr;
    platform::Transform* rightHandPivot = nullptr;
    platform::Transform* bodyPivot = nullptr;
    platform::Transform* mouthPivot = nullptr;

    // Indexed by RigPart: a touch area over the part (off until something is worn there) and
    // a trigger box on the receiver layer that hears drops on the part.
    std::array<platform::TouchArea*, kRigParts> touchDetectors{};
    std::array<platform::BoxCollider*, kRigParts> receivers{};

    // Faces: exactly one eye set is active; the open mouth shows only while eating.
    platform::GameObject* eyesNormal = nullptr;
    platform::GameObject* eyesSmile = nullptr;
    platform::GameObject* eyesSurprise = nullptr;
    platform::GameObject* mouth = nullptr;

    // Look variants, by OutfitType order (DRESS1, DRESS2, PIJAMA1, PIJAMA2, SHIRT1, SHIRT2):
    // the pieces of each outfit. Empty for the baby and the cat.
    std::array<std::vector<platform::GameObject*>, 6> outfits;
    std::array<platform::GameObject*, 3> diapers{};      // the baby's only
    std::vector<platform::GameObject*> hairCuts;         // cut-major, four colours each
    std::vector<platform::GameObject*> beards;           // the father's only; same layout
    std::vector<platform::GameObject*> eyeColors;

    platform::GameObject* wetParticles = nullptr;  // the drips shown while wet (off)
};

}  // namespace content
