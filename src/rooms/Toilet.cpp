/*
 * Runs one sitting from capture to release, using the lid, the captor's touch area and the bin
 * box. Both lid moves go through TurnLid, so one handle holds the lid's motion and a new turn
 * replaces a running one. The seated pause gives back touch alone; the bin box waits for the
 * release.
 */
#include "rooms/Toilet.h"

#include "platform/physics/Collider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BathroomSound.h"

using platform::Vector3;

void Toilet::Start() { binReceiver = GetComponent<platform::Collider>(); }

void Toilet::TurnLid(float degrees) {
    lidTween.Kill();
    if (ToiletTop)
        lidTween = platform::Tween::LocalRotate(ToiletTop, Vector3(degrees, 0.0f, 0.0f), kLidSeconds).SetOwner(this);
}

void Toilet::OpenToiletTop() { TurnLid(kLidOpenDegrees); }

void Toilet::CloseToiletTop() { TurnLid(0.0f); }

void Toilet::OnCharacterInside(Character*) {
    OpenToiletTop();
    if (CaptureCharacterTouch) CaptureCharacterTouch->SetActive(false);
    if (binReceiver) binReceiver->SetEnabled(false);
    // Another capture during the pause starts the full second again, so the earlier sequence
    // cannot switch touch back on too soon.
    seatedPause.Kill();
    seatedPause = platform::Sequence::Create();
    seatedPause.SetOwner(this).AppendInterval(kSeatedSeconds).AppendCallback([this] { AfterBusiness(); });
}

void Toilet::AfterBusiness() {
    if (CaptureCharacterTouch) CaptureCharacterTouch->SetActive(true);
}

void Toilet::OnCharacterReleased() {
    bathroom_sound::PlayOnce(&SceneSound::ToiletFlush);
    CloseToiletTop();
    if (binReceiver) binReceiver->SetEnabled(true);
}

void Toilet::Inspect(platform::FieldReport& out) const {
    out.Field("lid", ToiletTop ? ToiletTop->localEulerAngles().x : 0.0f);
    out.Field("seatedPause", seatedPause.IsActive());
}
