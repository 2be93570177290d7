/*
 * Creates game objects and passes their lifetime and active state to the current Engine. Both
 * Create overloads get the object from NewObject and call RefreshActive last; SetActive ends in
 * that call too. Attach takes ownership of components and remembers the first Transform, which the
 * hierarchy helpers dereference unchecked.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace platform {

GameObject::GameObject(std::string objectName, Scene* scene) : name(std::move(objectName)), ownerScene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->gameObject()->scene() : engine.scenes().GetActiveScene();
    GameObject* go = engine.NewObject(std::move(name), scene);
    if (!go) return nullptr;
    // Parented before RefreshActive, so the active state is worked out with the parent already in
    // place.
    if (parent) go->transform()->SetParent(parent, false);
    engine.RefreshActive(go);
    return go;
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    Engine& engine = Engine::Current();
    GameObject* go = engine.NewObject(std::move(name), &scene);
    if (go) engine.RefreshActive(go);
    return go;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindGameObject(name); }

void GameObject::SetLayer(int layer) {
    // 40 becomes 31 and -3 becomes 0; the comparison uses the clamped value, so asking for 40 on
    // layer 31 notifies nobody.
    const int clamped = std::clamp(layer, 0, 31);
    if (clamped == objectLayer) return;
    objectLayer = clamped;
    if (ownTransform) ownTransform->NotifyListeners();
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    Engine::Current().RefreshActive(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before TurnOn, because a component's transform() and GetComponent() go through owner.
    raw->owner = this;
    components.push_back(std::move(component));
    if (!ownTransform) ownTransform = dynamic_cast<Transform*>(raw);
    if (isActiveInHierarchy && Engine::HasCurrent()) Engine::Current().TurnOn(raw);
}

int GameObject::ChildCount() const { return ownTransform->childCount(); }
GameObject* GameObject::ChildObject(int index) const { return ownTransform->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    return ownTransform->parent() ? ownTransform->parent()->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    std::string path = name;
    // Prepends each ancestor on the way up: Cushion, then Sofa/Cushion, then Room1/Sofa/Cushion.
    for (const Transform* t = ownTransform->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

}  // namespace platform
