/*
 * Counts the servings left in a jug and keeps two things in step with the count: the hasContent
 * flag of the InteractableServing beside it, and the look of the liquid. Start and Refill set all
 * three to full, and OnServedContent takes one serving off.
 */
#include "interaction/Jug.h"

#include "core/GameManager.h"
#include "interaction/InteractableServing.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

void Jug::Start() {
    interactableServing = GetComponent<InteractableServing>();
    numServings = kServings;
    if (interactableServing) interactableServing->hasContent = true;
    ShowContent(1.0f);
}

void Jug::ShowContent(float level) {
    if (!JugContent) return;
    JugContent->SetActive(true);
    // Only the height is scaled, so 0.5 shows half the liquid at full width.
    JugContent->transform()->SetLocalScale(Vector3(1.0f, level, 1.0f));
    JugContent->transform()->SetLocalPosition(Vector3(0.0f));
}

void Jug::OnServedContent() {
    --numServings;
    // From 3 the count goes to 2 and 1, both shown half full, then to 0, where the liquid is
    // hidden. A call on an empty jug is held at 0 instead of going negative.
    if (numServings <= 0) {
        numServings = 0;
        if (interactableServing) interactableServing->hasContent = false;
        if (JugContent) JugContent->SetActive(false);
    } else {
        ShowContent(0.5f);
    }
}

void Jug::Refill() {
    // A full jug returns here, so it makes no refill sound.
    if (numServings > kServings - 1) return;
    numServings = kServings;
    if (interactableServing) interactableServing->hasContent = true;
    ShowContent(1.0f);
    GameManager* manager = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->JarRefill)
        manager->soundKit->PlayClip(sounds->JarRefill, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void Jug::Inspect(platform::FieldReport& out) const { out.Field("numServings", numServings); }
