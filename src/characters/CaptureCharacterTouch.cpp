#include "characters/CaptureCharacterTouch.h"

#include "characters/CaptureCharacter.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"

void CaptureCharacterTouch::Start() { touchCollider = GetComponent<platform::TouchArea>(); }

void CaptureCharacterTouch::Update() {
    // Upright whatever the furniture does, so the area keeps facing the camera.
    if (touchCollider && touchCollider->enabled()) transform()->SetRotation(platform::math::kIdentity);
}

void CaptureCharacterTouch::OnPointerClick(platform::PointerEventData&) {
    if (CaptureCharacter) CaptureCharacter->OnTouchDetectorTap();
}

void CaptureCharacterTouch::OnBeginDrag(platform::PointerEventData& eventData) {
    if (CaptureCharacter && CaptureCharacter->IsSomeoneCaptured()) CaptureCharacter->ReleaseCapturedCharacter(&eventData);
}
