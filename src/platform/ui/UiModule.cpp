/*
 * Walks the canvases' object trees to build the frame's quads and to find what lies under a
 * finger. Both jobs share one walk, which resolves layout and group state and hands each graphic
 * to a visitor. Fingers live in a fixed table: a press picks the control under the point and holds
 * it until release, moves go to that held control, and a click follows only if the release lands
 * on it again. The hit list is one shared scratch buffer that each search overwrites.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {
// A pending destroy on any ancestor counts, since the canvas object itself may not be marked.
bool DestroyPendingUp(const GameObject* go) {
    for (; go; go = go->ParentObject())
        if (go->IsDestroyPending()) return true;
    return false;
}

// The canvas-group state above a canvas object (groups on its parents).
GroupState GroupsAbove(const GameObject& go) {
    // The walk starts at the canvas object and reads that object's groups itself, so only those of
    // its parents are gathered here.
    const GameObject* parent = go.ParentObject();
    return parent ? GroupStateOf(*parent) : GroupState{};
}
}  // namespace

// Receives each drawable graphic in drawing order (back to front).
struct UiModule::Visitor {
    virtual ~Visitor() = default;
    virtual void Visit(Graphic& graphic, const UiDrawContext& context, const GroupState& group) = 0;
};

struct UiModule::DrawVisitor final : UiModule::Visitor {
    UiDrawList& out;
    explicit DrawVisitor(UiDrawList& list) : out(list) {}
    void Visit(Graphic& graphic, const UiDrawContext& context, const GroupState&) override {
        // Fully faded graphics add no quads, yet HitVisitor ignores alpha, so they can still be
        // hit.
        if (context.alpha <= 0.0f) return;
        graphic.Populate(context, out);
    }
};

struct UiModule::HitVisitor final : UiModule::Visitor {
    Vector2 point;
    std::vector<Graphic*>& hits;
    HitVisitor(Vector2 p, std::vector<Graphic*>& list) : point(p), hits(list) {}
    void Visit(Graphic& graphic, const UiDrawContext& context, const GroupState& group) override {
        if (!graphic.raycastTarget || !group.blocksRaycasts) return;
        // A transform scaled to zero has determinant 0 and no inverse, so it cannot be hit.
        if (std::abs(glm::determinant(context.toScreen)) < 1e-12f) return;
        const Vector2 local = uimath::Apply(glm::inverse(context.toScreen), point);
        if (context.rect.Contains(local)) hits.push_back(&graphic);
    }
};

UiModule& UiModule::Of(Engine& engine) {
    if (auto* existing = engine.Module<UiModule>()) return *existing;
    return *engine.AddModule<UiModule>();
}

UiModule& UiModule::Current() { return Of(Engine::Current()); }

UiModule::UiModule() {
    canvases.reserve(16);
    ordered.reserve(16);
    quads.quads.reserve(1024);
    hitScratch.reserve(64);
}

void UiModule::Register(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void UiModule::Unregister(Canvas* canvas) { std::erase(canvases, canvas); }

// Rebuilt on every walk, so a changed sortingOrder needs no notice. Orders 2, 0, 2 become 0, 2, 2,
// with the earlier 2 still ahead.
void UiModule::SortCanvases() {
    ordered.clear();
    for (Canvas* c : canvases)
        if (c->isRootCanvas() && !DestroyPendingUp(c->gameObject())) ordered.push_back(c);
    // Insertion sort: stable, allocation-free, and there are only a few canvases.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        for (std::size_t j = i; j > 0 && ordered[j - 1]->sortingOrder > ordered[j]->sortingOrder; --j)
            std::swap(ordered[j - 1], ordered[j]);
}

void UiModule::Walk(Visitor& visitor) {
    SortCanvases();
    for (Canvas* canvas : ordered) {
        GameObject& go = *canvas->gameObject();
        WalkObject(visitor, go, canvas->RootLayout(), GroupsAbove(go));
    }
}

// `group` is a copy, so a CanvasGroup found here reaches this object and its descendants but not
// its siblings. An object with neither a root canvas nor a RectTransform keeps its parent's
// layout.
void UiModule::WalkObject(Visitor& visitor, GameObject& object, const RectTransform::Resolved& parent, GroupState group) {
    RectTransform::Resolved own = parent;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        own = canvas->RootLayout();
    } else if (const auto* rt = object.GetComponent<RectTransform>()) {
        UiMatrix toParent(1.0f);
        rt->Layout(parent.rect, own.rect, toParent);
        own.toScreen = parent.toScreen * toParent;
    }
    const auto& components = object.Components();
    for (const auto& c : components)
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->IsDestroyPending())
            group = group.With(*g);
    const UiDrawContext context{own.rect, own.toScreen, own.scale, group.alpha};
    // An object's own graphics come before its children, so the children are drawn over them and
    // found first in hit tests.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(components[i].get());
        if (graphic && graphic->isActiveAndEnabled() && !graphic->IsDestroyPending()) visitor.Visit(*graphic, context, group);
    }
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && !child->IsDestroyPending()) WalkObject(visitor, *child, own, group);
    }
}

void UiModule::BuildDrawList() {
    quads.Clear();
    DrawVisitor visitor(quads);
    Walk(visitor);
}

void UiModule::OnEndOfFrame(float) { BuildDrawList(); }

bool UiModule::RaycastGraphics(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    HitVisitor visitor(screenPoint, hits);
    Walk(visitor);
    std::reverse(hits.begin(), hits.end());  // drawn last is in front
    return !hits.empty();
}

bool UiModule::Raycast(Vector2 screenPoint, std::vector<GameObject*>& hits) {
    hits.clear();
    RaycastGraphics(screenPoint, hitScratch);
    // An object with two graphics under the point appears twice.
    for (Graphic* g : hitScratch) hits.push_back(g->gameObject());
    return !hits.empty();
}

Selectable* UiModule::ControlAt(Vector2 screenPoint) {
    // A front graphic with no control above it gives null, so it shields the buttons behind it.
    if (!RaycastGraphics(screenPoint, hitScratch)) return nullptr;
    // The topmost graphic decides; its nearest control above it takes the finger.
    return hitScratch.front()->gameObject()->GetComponentInParent<Selectable>();
}

UiModule::Finger* UiModule::FindFinger(int fingerId) {
    // A released slot keeps its old id, so `down` must be checked as well.
    for (Finger& f : fingers)
        if (f.down && f.id == fingerId) return &f;
    return nullptr;
}

bool UiModule::PointerDown(int fingerId, Vector2 screenPoint) {
    // Done before the slot search, so that the stale slot can be reused.
    if (Finger* stale = FindFinger(fingerId)) Release(*stale);  // a lost release
    Finger* slot = nullptr;
    for (Finger& f : fingers)
        if (!f.down) {
            slot = &f;
            break;
        }
    Selectable* control = ControlAt(screenPoint);
    // Read now, as a handler called below may start another search and overwrite the scratch list.
    const bool hit = !hitScratch.empty();
    // With all ten slots in use the UI still claims the press, but no control receives it.
    if (!slot) return hit;
    slot->down = true;
    slot->id = fingerId;
    slot->pointer = UiPointer{fingerId, screenPoint, screenPoint};
    slot->pressed.Reset();
    if (control && control->IsInteractable()) {
        slot->pressed.Reset(control);
        ++control->pressCount;
        control->OnPointerDown(slot->pointer);
    }
    return hit;
}

void UiModule::PointerMove(int fingerId, Vector2 screenPoint) {
    Finger* f = FindFinger(fingerId);
    if (!f) return;
    f->pointer.position = screenPoint;
    if (Selectable* s = f->pressed.Get(); s && s->IsInteractable()) s->OnDrag(f->pointer);
}

void UiModule::PointerUp(int fingerId, Vector2 screenPoint) {
    Finger* f = FindFinger(fingerId);
    if (!f) return;
    f->pointer.position = screenPoint;
    // Fetched first because Release clears the reference; the control then gets OnPointerUp before
    // any click.
    Selectable* s = f->pressed.Get();
    Release(*f);
    if (s && s->IsInteractable() && ControlAt(screenPoint) == s) s->OnPointerClick(f->pointer);
}

void UiModule::PointerCancel(int fingerId) {
    // The held control still gets OnPointerUp through Release.
    if (Finger* f = FindFinger(fingerId)) Release(*f);
}

void UiModule::Release(Finger& finger) {
    if (Selectable* s = finger.pressed.Get()) {
        // Two fingers on one control count 2, and lifting one leaves 1.
        s->pressCount = std::max(0, s->pressCount - 1);
        s->OnPointerUp(finger.pointer);
    }
    finger.pressed.Reset();
    finger.down = false;
}

}  // namespace platform
