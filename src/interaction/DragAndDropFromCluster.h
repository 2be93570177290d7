// DragAndDropFromCluster: the touch area over a pile. A drag that begins on it takes the
// pile's oldest member out and hands the same finger to that member, so pulling a plate off a
// stack goes straight on as a drag of the plate. The area switches itself off while the
// finger passes over and comes back 0.3 s later. A pile behind a closed door gives nothing.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class TouchArea;
}

class ReceiverCluster;

class DragAndDropFromCluster : public platform::Component,
                               public platform::IBeginDragHandler,
                               public platform::IDragHandler,
                               public platform::IPointerDownHandler {
public:
    // Seconds before the area takes touches again after handing out a member.
    static constexpr float kRestoreSeconds = 0.3f;

    // Scene settings.
    ReceiverCluster* Cluster = nullptr;
    bool RestoreTouchAfterReleasting = true;

    platform::TouchArea* touchCollider = nullptr;

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData&) override {}
    // Holding the press lets the finger's drag begin here.
    void OnPointerDown(platform::PointerEventData&) override {}

protected:
    void Start() override;
};
