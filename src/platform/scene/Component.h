// Component: behaviour attached to a GameObject. The engine calls its lifecycle moments:
// Awake once when its object is first active, OnEnable/OnDisable each time it becomes
// enabled-and-active or stops being so, Start once before its first Update, Update and
// LateUpdate each frame, OnDestroy when destroyed. Delayed calls and routines started by a
// component die with it.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/InlineFunction.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class Transform;
class FieldReport;
class Collider;
struct Collision;
class Routine;

using InvokeId = std::uint32_t;
using RoutineId = std::uint32_t;
using Callback = InlineFunction<void(), 48>;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return isOn; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    std::string ToString() const override;
    // The type's readable name, e.g. "Door".
    std::string TypeName() const;

    // Calls fn once after `delay` seconds of game time.
    InvokeId Invoke(Callback fn, float delay);
    // Calls fn after `delay` seconds, then every `interval` seconds.
    InvokeId InvokeRepeating(Callback fn, float delay, float interval);
    void CancelInvoke(InvokeId id);
    void CancelInvoke();
    bool IsInvoking() const;

    // Starts a routine: it runs at once up to its first wait. Stopped when the component is
    // destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // State fields for dumps (busy flags, states, counters, slots).
    virtual void Inspect(FieldReport&) const {}

    // Physics notifications, delivered after the physics step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate do nothing and tell the engine so: a component leaves the
    // walk of each one it does not override. An override never calls them.
    virtual void Update() { updateUnused = true; }
    virtual void LateUpdate() { lateUpdateUnused = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A component whose Update has nothing to do for a while may leave the frame's Update walk,
    // and must rejoin before it has work again. It rejoins at its old place among the others,
    // so the calls and their order are those of a component that never left; one that rejoins
    // during the walk is called this frame if the walk has not yet passed its place. Switching
    // it off and on brings it back as well.
    void LeaveUpdates();
    void RejoinUpdates();

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool isOn = false;        // enabled and active in hierarchy, OnEnable delivered
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool updateUnused = false;      // Update is the base's empty one (seen when first called)
    bool lateUpdateUnused = false;  // and so is LateUpdate
    bool updateLeft = false;        // out of the Update walk by LeaveUpdates
    std::int32_t updateIndex = -1;      // position in the engine's Update list
    std::int32_t lateUpdateIndex = -1;  // and in its LateUpdate list
    std::uint64_t updateOrder = 0;      // when it joined the Update list (its place in the walk)
};

}  // namespace platform

#include "platform/scene/GameObject.h"
