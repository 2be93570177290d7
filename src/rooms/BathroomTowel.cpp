/*
 * Calls SetDry on the character at each held-over call.
 */
#include "rooms/BathroomTowel.h"

#include "characters/Character.h"

void BathroomTowel::OnDraggingOverCharacter(Character* character) {
    if (character) character->SetDry();
}
