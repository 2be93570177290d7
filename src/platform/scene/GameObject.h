// GameObject: a named node of a scene, with a Transform, a layer (0..31), an active flag and
// components in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an object under `parent` (in its scene), or at the root of the active scene.
    // While the engine shuts down nothing is created: both return null, with an error line.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates an object at the root of `scene`.
    static GameObject* Create(std::string name, Scene& scene);
    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    std::string name;
    std::string tag;

    int layer() const { return objectLayer; }
    void SetLayer(int layer);
    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return ownTransform; }
    Scene* scene() const { return ownerScene; }

    // Adds a component; Awake/OnEnable run at once if the object is active in a live scene.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Hierarchy shortcuts (the Transform holds the hierarchy).
    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;
    std::string ToString() const override { return name; }
    // "Room1/Sofa/Cushion": the names from the root down.
    std::string Path() const;

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    GameObject(std::string objectName, Scene* scene);
    void Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components;
    Transform* ownTransform = nullptr;
    Scene* ownerScene = nullptr;
    int objectLayer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    std::size_t registryIndex = 0;  // position in the engine's object list
};

}  // namespace platform

namespace platform {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* t = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return;
    GetComponents<T>(out);
    for (int i = 0; i < ChildCount(); ++i) ChildObject(i)->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Inline: components ask for their transform all the time.
inline Transform* Component::transform() const { return owner->transform(); }

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform

#include "platform/scene/Transform.h"
