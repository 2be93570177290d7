/*
 * Keeps the sheet count and draws the roll from it: each release lowers RemainingPapers, and the
 * roll's width and the paper's shift are computed afresh from the new count. RefillPaper and
 * ClearPaper set the two end states, full and empty, including whether the pull area is on.
 */
#include "rooms/ToiletPaperDispenser.h"

#include "platform/input/TouchArea.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace {

constexpr float kEmptyRollScale = 0.5f;     // of the full roll's width, with no sheet left
constexpr float kRollScalePerSheet = 0.1f;
constexpr float kPaperStepPerSheet = 0.05f;  // the hanging paper's local x shift per sheet pulled

}  // namespace

void ToiletPaperDispenser::Start() { RefillPaper(); }

void ToiletPaperDispenser::RefillPaper() {
    RemainingPapers = kSheetsPerRoll;
    if (ToiletRollView) ToiletRollView->SetLocalScale(Vector3(1.0f));
    if (ToiletPaperView) {
        ToiletPaperView->SetLocalPosition(Vector3(0.0f));
        ToiletPaperView->gameObject()->SetActive(true);
    }
    if (TouchDetector) TouchDetector->SetEnabled(true);
}

void ToiletPaperDispenser::OnInteractableReleased(Interactable*) {
    if (RemainingPapers <= 0) return;
    --RemainingPapers;
    // With four sheets left the width is 0.5 + 0.1 * 4 = 0.9, and with one it is 0.6. At zero,
    // ClearPaper below replaces the 0.5 with no roll at all.
    const float s = kEmptyRollScale + kRollScalePerSheet * static_cast<float>(RemainingPapers);
    if (ToiletRollView) ToiletRollView->SetLocalScale(Vector3(s, 1.0f, s));
    if (ToiletPaperView)
        ToiletPaperView->SetLocalPosition(
            Vector3(-kPaperStepPerSheet * static_cast<float>(kSheetsPerRoll - RemainingPapers), 0.0f, 0.0f));
    if (RemainingPapers == 0) {
        ClearPaper();
        return;
    }
    Invoke(
        [this] {
            // The count is read when the timer fires, so a roll emptied during the rest keeps its
            // area off.
            if (RemainingPapers > 0 && TouchDetector) TouchDetector->SetEnabled(true);
        },
        kTouchRestSeconds);
}

void ToiletPaperDispenser::ClearPaper() {
    RemainingPapers = 0;
    if (ToiletRollView) ToiletRollView->SetLocalScale(Vector3(0.0f));
    if (ToiletPaperView) {
        ToiletPaperView->SetLocalPosition(Vector3(0.0f));
        ToiletPaperView->gameObject()->SetActive(false);
    }
    if (TouchDetector) TouchDetector->SetEnabled(false);
}

void ToiletPaperDispenser::Inspect(platform::FieldReport& out) const { out.Field("RemainingPapers", RemainingPapers); }
