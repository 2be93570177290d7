/*
 * Holds the choices that depend only on who the member is: name, rig kind, colour and maker, each
 * a switch over the enum. MakeRoot names the body through NameOf, AttachCharacter picks the
 * animation component through RigKindOf, and BuildFamily reaches the makers through
 * MakeFamilyMember. The functions keep no state, and a new member needs a case in each of them.
 */
#include "content/characters/FamilyMembers.h"

namespace content {

// Returns string literals, so the pointer stays valid for the whole run and nobody frees it.
const char* NameOf(FamilyMember member) {
    switch (member) {
        case FamilyMember::Father: return "Father";
        case FamilyMember::Mother: return "Mother";
        case FamilyMember::Son: return "Son";
        case FamilyMember::Daughter: return "Daughter";
        case FamilyMember::Baby: return "Baby";
        case FamilyMember::Cat: return "Cat";
    }
    return "";
}

RigKind RigKindOf(FamilyMember member) {
    switch (member) {
        case FamilyMember::Father:
        case FamilyMember::Mother: return RigKind::Adult;
        case FamilyMember::Son:
        case FamilyMember::Daughter: return RigKind::Kid;
        case FamilyMember::Baby: return RigKind::Baby;
        case FamilyMember::Cat: return RigKind::Cat;
    }
    // Reached only by a value outside the cases above; Adult still gives AddAnimations a kind it
    // can build.
    return RigKind::Adult;
}

Color SignatureColourOf(FamilyMember member) {
    switch (member) {
        case FamilyMember::Father: return Color(0.36f, 0.56f, 0.9f, 1.0f);    // blue
        case FamilyMember::Mother: return Color(0.92f, 0.36f, 0.4f, 1.0f);    // red
        case FamilyMember::Son: return Color(0.4f, 0.74f, 0.4f, 1.0f);        // green
        case FamilyMember::Daughter: return Color(0.66f, 0.45f, 0.86f, 1.0f); // purple
        case FamilyMember::Baby: return Color(1.0f, 0.93f, 0.6f, 1.0f);       // pale yellow
        case FamilyMember::Cat: return Color(0.98f, 0.62f, 0.28f, 1.0f);      // orange
    }
    return Color(1.0f);
}

CharacterRig MakeFamilyMember(FamilyMember member, RoomParts& room, const Vector3& position) {
    switch (member) {
        case FamilyMember::Father: return MakeFather(room, position);
        case FamilyMember::Mother: return MakeMother(room, position);
        case FamilyMember::Son: return MakeSon(room, position);
        case FamilyMember::Daughter: return MakeDaughter(room, position);
        case FamilyMember::Baby: return MakeBaby(room, position);
        case FamilyMember::Cat: return MakeCat(room, position);
    }
    return {};
}

}  // namespace content
