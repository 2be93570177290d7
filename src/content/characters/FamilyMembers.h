// FamilyMembers: the six makers, one per member of the family, each in its own file with its
// build, its colours and the fixed feature that tells it apart whatever it wears: the
// father's glasses, the mother's earrings, the son's freckles, the daughter's rosy cheeks,
// the baby's round shape and chubby cheeks, the cat's stripes, ears and tail. `position` is
// where the member stands, room-local.
#pragma once

#include "content/characters/CharacterRig.h"
#include "content/house/Toolkit.h"

namespace content {

CharacterRig MakeFather(RoomParts& room, const Vector3& position);
CharacterRig MakeMother(RoomParts& room, const Vector3& position);
CharacterRig MakeSon(RoomParts& room, const Vector3& position);
CharacterRig MakeDaughter(RoomParts& room, const Vector3& position);
CharacterRig MakeBaby(RoomParts& room, const Vector3& position);
CharacterRig MakeCat(RoomParts& room, const Vector3& position);

CharacterRig MakeFamilyMember(FamilyMember member, RoomParts& room, const Vector3& position);

// Each member's signature colour (its starting outfit, its dock button's rim).
Color SignatureColourOf(FamilyMember member);

}  // namespace content
