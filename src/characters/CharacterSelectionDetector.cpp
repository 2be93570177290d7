/*
 * Turns a drop on a receiver box into a place in the dock's row, and plays a sound once the
 * character has been handed over.
 */
#include "characters/CharacterSelectionDetector.h"

#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/FieldReport.h"

bool CharacterSelectionDetector::OnDragEndedOverThis(Interactable* interactable) {
    Character* character = interactable ? interactable->InteractableCharacter : nullptr;
    if (!character || !dock || !dock->slider || !dock->slider->dockOpened) return false;
    // A box with delta 1 on the button at place 2 gives 3, and a box without a button gives 0. The
    // sum may fall outside the row, as AddCharacterToDock clamps it.
    const int index = button ? positionDelta + button->positionInDock : 0;
    dock->AddCharacterToDock(character, index);
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (sounds && manager && manager->soundKit && sounds->CloseWindow)
        manager->soundKit->PlayClip(sounds->CloseWindow, KivvoKit::SoundKitChannel::SFX_CHANNEL);
    return true;
}

void CharacterSelectionDetector::Inspect(platform::FieldReport& out) const {
    out.Field("positionDelta", positionDelta);
    out.Field("hasButton", button != nullptr);
}
