/*
 * Switches a bunch between raw and boiled by setting the same things in each direction: the
 * end-of-drag rotation, whether it may be eaten, and which of two views shows. No separate flag
 * holds the state; the active boiled view is the record of it.
 */
#include "rooms/SpaghettiIngredient.h"

#include "interaction/ChangeTransformOnDrag.h"
#include "interaction/InteractableEdible.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

void SpaghettiIngredient::ShowBoiledPasta() {
    if (changeTransformOnDrag) changeTransformOnDrag->RotationOnEndDrag = platform::Vector3(0.0f);
    if (interactableEdible) interactableEdible->allowToEat = true;
    if (rawPastaView) rawPastaView->SetActive(false);
    if (boiledPastaView) boiledPastaView->SetActive(true);
}

// Undoes every change of ShowBoiledPasta, so a setting added there needs its reverse here. Awake
// calls this too, which is how a bunch starts raw.
void SpaghettiIngredient::OnDispose() {
    if (changeTransformOnDrag) changeTransformOnDrag->RotationOnEndDrag = platform::Vector3(90.0f, 0.0f, 0.0f);
    if (interactableEdible) interactableEdible->allowToEat = false;
    if (rawPastaView) rawPastaView->SetActive(true);
    if (boiledPastaView) boiledPastaView->SetActive(false);
}

bool SpaghettiIngredient::IsBoiled() const { return boiledPastaView && boiledPastaView->activeSelf(); }

void SpaghettiIngredient::Inspect(platform::FieldReport& out) const {
    out.Field("boiled", IsBoiled());
    out.Field("allowToEat", interactableEdible && interactableEdible->allowToEat);
}
