/*
 * Shows a garment on the line for each kind of washing hung there. A drop offers the piece to
 * TakeWashing; the collected and released callbacks then switch the matching view on and off.
 * ViewOf ties all of them together by mapping a piece to its view, and Update swings the views by
 * the clock.
 */
#include "rooms/ClothesLine.h"

#include <cmath>

#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "rooms/LaundryClothes.h"

namespace {

using platform::Vector3;

// The wind: a swing of this many degrees about x, twice a second in radians, each garment a
// radian behind the one before; each hangs turned by its own angle about z.
constexpr float kSwingDegrees = 10.0f;
constexpr float kSwingRate = 2.0f;
constexpr float kDressTilt = -10.0f;
constexpr float kTshirtTilt = 10.0f;

// At t = 0 the dress, with phase 1, leans 10 * sin(1), about 8.4 degrees; a full swing takes pi
// seconds. The angle comes from the time alone, so no state is kept and a hidden garment reappears
// in step.
void Swing(platform::Transform* view, float t, float phase, float tilt) {
    if (view) view->SetLocalEulerAngles(Vector3(kSwingDegrees * std::sin(kSwingRate * t + phase), 0.0f, tilt));
}

}  // namespace

void ClothesLine::Start() {
    for (platform::Transform* view : {DressView, SocksView, TshirtView})
        if (view) view->gameObject()->SetActive(false);
}

void ClothesLine::Update() {
    const float t = platform::Time::time();
    Swing(DressView, t, 1.0f, kDressTilt);
    Swing(SocksView, t, 2.0f, 0.0f);
    Swing(TshirtView, t, 3.0f, kTshirtTilt);
}

// Null for a missing piece, for one without LaundryClothes and for a view not set in the scene;
// callers must check.
platform::Transform* ClothesLine::ViewOf(const Interactable* interactable) const {
    const LaundryClothes* clothes = interactable ? interactable->GetComponent<LaundryClothes>() : nullptr;
    if (!clothes) return nullptr;
    switch (clothes->Type) {
        case LaundryClothesType::DRESS: return DressView;
        case LaundryClothesType::SOCKS: return SocksView;
        case LaundryClothesType::TSHIRT: return TshirtView;
    }
    return nullptr;
}

void ClothesLine::Show(const Interactable* interactable, bool shown) const {
    if (platform::Transform* view = ViewOf(interactable)) view->gameObject()->SetActive(shown);
}

bool ClothesLine::OnDragEndedOverThis(Interactable* interactable) {
    // The piece waits on the line where its garment hangs.
    const platform::Transform* view = ViewOf(interactable);
    const platform::Vector3 slot = view ? view->localPosition() : platform::Vector3(0.0f);
    // A null slot means that there is no view to take a position from; the zero vector above is
    // then unused.
    return TakeWashing(interactable, view ? &slot : nullptr);
}

void ClothesLine::OnInteractableCollected(Interactable* interactable) { Show(interactable, true); }

// Undoes the collecting: the view is hidden first, then the piece's cluster, if it has one, is
// given the basket as its parent.
void ClothesLine::OnInteractableReleased(Interactable* interactable) {
    Show(interactable, false);
    if (interactable && interactable->InteractableCluster) interactable->InteractableCluster->SetParentCluster(FlasketCluster);
}

void ClothesLine::Inspect(platform::FieldReport& out) const {
    out.Field("DressShown", DressView && DressView->gameObject()->activeSelf());
    out.Field("SocksShown", SocksView && SocksView->gameObject()->activeSelf());
    out.Field("TshirtShown", TshirtView && TshirtView->gameObject()->activeSelf());
}
