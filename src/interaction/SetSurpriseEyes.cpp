/*
 * Widens a character's eyes while the thing is held before it and resets them afterwards, with
 * FaceOf choosing who reacts.
 */
#include "interaction/SetSurpriseEyes.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"

namespace {

// Null means no reaction. The state is read afresh on each call, so lying down or falling asleep
// counts at once.
CharacterAnimationsBase* FaceOf(Character* c) {
    if (!c || c->CharacterType == CharacterType::Cat || c->isLying || c->isSleeping) return nullptr;
    return c->characterAnimation;
}

}  // namespace

void SetSurpriseEyes::OnDraggingOverCharacter(Character* character) {
    if (CharacterAnimationsBase* face = FaceOf(character)) face->ShowEyesSurprise();
}

void SetSurpriseEyes::OnDraggingExitCharacter(Character* character) {
    if (CharacterAnimationsBase* face = FaceOf(character)) face->ShowEyesNormal();
}
