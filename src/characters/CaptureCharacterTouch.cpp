#include "characters/CaptureCharacterTouch.h"

#include <cmath>

#include "characters/CaptureCharacter.h"
#include "core/GameManager.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"

void CaptureCharacterTouch::Start() { touchCollider = GetComponent<platform::TouchArea>(); }

void CaptureCharacterTouch::Update() {
    // Upright whatever the furniture does, so the area keeps facing the camera.
    if (!touchCollider || !touchCollider->enabled()) return;
    const platform::Quaternion now = transform()->rotation();
    if (std::fabs(glm::dot(now, platform::math::kIdentity)) < 1.0f - 1e-6f) transform()->SetRotation(platform::math::kIdentity);
}

void CaptureCharacterTouch::OnPointerClick(platform::PointerEventData&) {
    if (CaptureCharacter) CaptureCharacter->OnTouchDetectorTap();
}

void CaptureCharacterTouch::OnBeginDrag(platform::PointerEventData& eventData) {
    // A finger that pressed before a room change began does not pull anyone out on the way.
    const GameManager* manager = GameManager::instance();
    if (manager && manager->gameState() != GameState::Playing) return;
    if (CaptureCharacter && CaptureCharacter->IsSomeoneCaptured()) CaptureCharacter->ReleaseCapturedCharacter(&eventData);
}
