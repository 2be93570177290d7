/*
 * Takes a drop if it is a paper roll and the dispenser is not full, then disposes of the roll,
 * refills the dispenser and shows tap particles at the receiver's own position.
 */
#include "rooms/ToiletPaperDispenserReceiver.h"

#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "kits/EffectsController.h"
#include "platform/camera/Camera.h"
#include "platform/scene/Transform.h"
#include "rooms/ToiletPaperDispenser.h"

bool ToiletPaperDispenserReceiver::OnDragEndedOverThis(Interactable* interactable) {
    if (!ToiletPaperDispenser || !interactable || interactable->InteractableType != InteractableType::PAPER_ROLL)
        return false;
    // With five sheets to a roll, a count of 4 passes and 5 is refused, before the dropped roll is
    // touched.
    if (ToiletPaperDispenser->RemainingPapers > ToiletPaperDispenser::kSheetsPerRoll - 1) return false;
    if (interactable->InteractableDisposable) interactable->InteractableDisposable->Dispose();
    ToiletPaperDispenser->RefillPaper();
    platform::Camera* camera = platform::Camera::main();
    EffectsController* effects = EffectsController::instance();
    if (camera && effects) effects->ShowTapParticles(camera->WorldToScreenPoint(transform()->position()));
    return true;
}
