/*
 * Answers a tap by squashing the soap, playing its sound and restarting the bubbles. Two locks run
 * side by side: isBusy guards Squeeze itself and clears when the spring ends after 0.5 s, while
 * the touch area stays off for 2 s, so taps wait for the longer one.
 */
#include "rooms/Soap.h"

#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "rooms/BathroomSound.h"

using platform::Vector3;

void Soap::Start() {
    if (Bubbles) Bubbles->SetActive(false);
}

// Runs at each enabling, so bubbles left on when the soap was disabled do not show again.
void Soap::OnEnable() {
    if (Bubbles) Bubbles->SetActive(false);
}

void Soap::OnPointerClick(platform::PointerEventData& eventData) {
    // The release at the end of a carry is no tap.
    if (!eventData.dragging) Squeeze();
}

void Soap::Squeeze() {
    if (isBusy) return;
    if (touchDetector) touchDetector->SetEnabled(false);
    isBusy = true;
    bathroom_sound::PlayOnce(&SceneSound::OnTapSoap);
    if (Bubbles) Bubbles->SetActive(false);
    if (SoapView) {
        // Squashed at once; the tween then springs it back to full scale.
        SoapView->SetLocalScale(Vector3(1.2f, 0.8f, 1.0f));
        platform::Tween::Scale(SoapView, Vector3(1.0f), kSqueezeSeconds)
            .SetEase(platform::Ease::OutElastic)
            .SetOwner(this)
            .OnComplete([this] { isBusy = false; });
    } else {
        // There is no tween to clear the flag, so it clears here; otherwise every later squeeze
        // would be refused.
        isBusy = false;
    }
    if (Bubbles) Bubbles->SetActive(true);  // again: the bubbles start over
    platform::Sequence::Create().SetOwner(this).AppendInterval(kRestSeconds).AppendCallback([this] {
        if (touchDetector) touchDetector->SetEnabled(true);
    });
}

void Soap::Inspect(platform::FieldReport& out) const {
    out.Field("isBusy", isBusy);
    out.Field("bubbles", Bubbles && Bubbles->activeSelf());
}
