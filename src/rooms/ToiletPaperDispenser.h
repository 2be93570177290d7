// ToiletPaperDispenser: the roll on the wall by the toilet. Its pile hands out five sheets, the
// roll thinning and the hanging paper creeping back with each; then it is empty and gives no
// more until a new roll is dropped on it (ToiletPaperDispenserReceiver). It, not its pile's
// touch area, switches that area back on after each sheet, so an empty roll stays untouchable.
#pragma once

#include <cstdint>

#include "interaction/IClusterEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class TouchArea;
class Transform;
}  // namespace platform

class ToiletPaperDispenser : public platform::Component, public IClusterEvents {
public:
    static constexpr std::int32_t kSheetsPerRoll = 5;
    static constexpr float kTouchRestSeconds = 0.3f;  // the pull area rests after each sheet

    // Scene settings.
    platform::Transform* ToiletRollView = nullptr;
    platform::Transform* ToiletPaperView = nullptr;
    platform::TouchArea* TouchDetector = nullptr;  // sheets are pulled from here

    std::int32_t RemainingPapers = kSheetsPerRoll;

    void OnInteractableCollected(Interactable*) override {}
    // A sheet was pulled off: one fewer, and the roll looks it.
    void OnInteractableReleased(Interactable* interactable) override;
    void ClearPaper();
    void RefillPaper();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
