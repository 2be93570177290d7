#include "platform/input/EventSystem.h"

#include <utility>

#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/BaseRaycaster.h"
#include "platform/input/ExecuteEvents.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Engine.h"

namespace platform {

EventSystem::EventSystem(Engine& owner) : engine(owner) {
    orderedRaycasters.reserve(32);
    hits.reserve(64);
}

EventSystem& EventSystem::Of(Engine& e) {
    if (auto* m = e.Module<EventSystem>()) return *m;
    InputQueue::Of(e);
    Screen::Prepare(e);
    return *e.AddModule<EventSystem>(e);
}

void EventSystem::OnInput() {
    InputQueue& queue = InputQueue::Of(engine);
    // By value: a handler may push to the queue while it is drained.
    queue.Drain([this](PointerSample sample) { Process(sample); });
    backKeyPresses = queue.TakeBackKeyPresses();
    for (int i = 0; i < backKeyPresses; ++i) backKeyPressed.Invoke();
}

void EventSystem::Process(const PointerSample& sample) {
    if (sample.phase == PointerPhase::Down) {
        if (Pointer* p = Acquire(sample.fingerId)) Press(*p, sample.position);
        return;
    }
    Pointer* p = Find(sample.fingerId);
    if (!p) return;
    switch (sample.phase) {
        case PointerPhase::Move:
            Move(*p, sample.position);
            break;
        case PointerPhase::Up:
            // The last stretch of the way still drags, then the release happens where it ends.
            if (p->down && sample.position != p->data.position) Move(*p, sample.position);
            Release(*p, true);
            break;
        case PointerPhase::Cancel:
            Release(*p, false);
            break;
        case PointerPhase::Down:
            break;
    }
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& p : pointers)
        if (p.used && p.data.pointerId == pointerId) return &p;
    return nullptr;
}

// The finger's own slot (it keeps the tap history), else a free or finished one.
EventSystem::Pointer* EventSystem::Acquire(int pointerId) {
    if (Pointer* p = Find(pointerId)) return p;
    Pointer* slot = nullptr;
    for (Pointer& p : pointers) {
        if (!p.used) {
            slot = &p;
            break;
        }
        if (!p.down && !slot) slot = &p;
    }
    if (!slot) {
        if (!warnedTooManyPointers) Log::Warning("EventSystem: too many fingers at once; ignoring the extra ones");
        warnedTooManyPointers = true;
        return nullptr;
    }
    slot->data = PointerEventData{};
    slot->data.pointerId = pointerId;
    slot->used = true;
    slot->down = false;
    return slot;
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    if (p.down) Release(p, false);  // the release of the last press was lost
    PointerEventData& d = p.data;
    p.down = true;
    d.position = d.pressPosition = position;
    d.delta = Vector2(0.0f);
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
    UpdateRaycast(d);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();

    const std::uint32_t handOvers = p.handOvers;
    GameObject* pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    d.pointerPress = pressed;  // already holding the press while it hears of it (it may hand it over)
    ExecuteEvents::Execute<IPointerDownHandler>(pressed, d, &IPointerDownHandler::OnPointerDown);
    if (p.handOvers != handOvers || !p.down) return;  // a handler took this finger over or ended it
    // Without a down handler, the object that would take the click is the pressed one.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = static_cast<float>(engine.time.unscaledTime);
    const bool repeatedTap = pressed && pressed == d.lastPress.Get() && now - d.clickTime < multiTapTime;
    d.clickCount = repeatedTap ? d.clickCount + 1 : 1;
    d.clickTime = now;
    d.lastPress = pressed;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag.Get(), d,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    if (!p.down) return;
    UpdateRaycast(d);
    Drag(p);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const Vector2 fromPress = d.position - d.pressPosition;
        if (d.useDragThreshold && glm::dot(fromPress, fromPress) < pixelDragThreshold * pixelDragThreshold) return;
        d.dragging = true;  // set first, so a hand-over from inside OnBeginDrag ends this drag
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), d, &IBeginDragHandler::OnBeginDrag);
        if (!p.down) return;
    }
    // A finger dragging something other than what it pressed no longer presses that.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
}

void EventSystem::Release(Pointer& p, bool allowClick) {
    if (!p.down) return;
    p.down = false;  // first: a handler that releases or hands over this finger again does nothing
    PointerEventData& d = p.data;
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = d.pointerPress.Get();
    if (allowClick && d.eligibleForClick && press &&
        press == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over))
        ExecuteEvents::Execute<IPointerClickHandler>(press, d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging) ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
}

bool EventSystem::HandOverPointer(int pointerId, GameObject* target) {
    Pointer* p = Find(pointerId);
    if (!p || !p->down) return false;
    ++p->handOvers;
    PointerEventData& d = p->data;
    // The press may be held by a pile or a button whose drag has not begun, or by an object
    // other than the one being dragged; each of them must let go of the finger.
    GameObject* holder = d.pointerPress.Get();
    GameObject* dragged = d.dragging ? d.pointerDrag.Get() : nullptr;
    ExecuteEvents::Execute<IEndDragHandler>(holder, d, &IEndDragHandler::OnEndDrag);
    if (dragged && dragged != holder) ExecuteEvents::Execute<IEndDragHandler>(dragged, d, &IEndDragHandler::OnEndDrag);
    d.pointerPress = d.rawPointerPress = d.pointerDrag = target;
    d.eligibleForClick = false;  // the finger never pressed the new object
    d.dragging = target != nullptr;
    ExecuteEvents::Execute<IBeginDragHandler>(target, d, &IBeginDragHandler::OnBeginDrag);
    return true;
}

void EventSystem::CancelAllPointers() {
    for (Pointer& p : pointers) Release(p, false);
}

PointerEventData* EventSystem::GetPointer(int pointerId) {
    Pointer* p = Find(pointerId);
    return p && p->down ? &p->data : nullptr;
}

int EventSystem::pressedPointerCount() const {
    int n = 0;
    for (const Pointer& p : pointers) n += p.down ? 1 : 0;
    return n;
}

void EventSystem::UpdateRaycast(PointerEventData& d) {
    RaycastAll(d, hits);
    if (hits.empty())
        d.pointerCurrentRaycast.Clear();
    else
        d.pointerCurrentRaycast = hits.front();
    d.pointerEnter = d.pointerCurrentRaycast.gameObject;
}

// Highest priority first; equal priorities keep the order they were enabled in.
void EventSystem::SortRaycasters() {
    const auto& all = BaseRaycaster::All();
    orderedRaycasters.assign(all.begin(), all.end());
    for (std::size_t i = 1; i < orderedRaycasters.size(); ++i)
        for (std::size_t j = i; j > 0 && orderedRaycasters[j]->priority > orderedRaycasters[j - 1]->priority; --j)
            std::swap(orderedRaycasters[j], orderedRaycasters[j - 1]);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    SortRaycasters();
    for (BaseRaycaster* raycaster : orderedRaycasters) {
        if (!raycaster->isActiveAndEnabled() || raycaster->IsDestroyPending()) continue;
        const std::size_t first = results.size();
        raycaster->Raycast(eventData, results);
        // Nearest first within one raycaster; insertion sort keeps ties in order and allocates nothing.
        for (std::size_t i = first + 1; i < results.size(); ++i)
            for (std::size_t j = i; j > first && results[j].distance < results[j - 1].distance; --j)
                std::swap(results[j], results[j - 1]);
    }
}

}  // namespace platform
