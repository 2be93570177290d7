/*
 * Passes a component's requests on to the current engine, its scheduler and its routine runner.
 * The component goes along as the owner of its delayed calls and routines, which lets the engine
 * drop them all when it destroys the component. Switching and the update-walk calls tolerate
 * having no engine; delayed calls and routines need one.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/Engine.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace platform {

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    // Under an inactive object only the flag changes; ActivateTree turns the component on later.
    // Switching off needs no such test, since TurnOff ignores a component that is not on.
    if (value && owner->activeInHierarchy())
        engine.TurnOn(this);
    else if (!value)
        engine.TurnOff(this);
}

void Component::LeaveUpdates() {
    if (Engine::HasCurrent()) Engine::Current().LeaveUpdates(this);
}

void Component::RejoinUpdates() {
    if (Engine::HasCurrent()) Engine::Current().RejoinUpdates(this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: "platform::Transform" reads as "Transform".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::ToString() const { return (owner ? owner->name : std::string("?")) + " (" + TypeName() + ")"; }

InvokeId Component::Invoke(Callback fn, float delay) {
    return Engine::Current().scheduler().Schedule(this, std::move(fn), delay, -1.0f);
}

InvokeId Component::InvokeRepeating(Callback fn, float delay, float interval) {
    return Engine::Current().scheduler().Schedule(this, std::move(fn), delay, interval);
}

void Component::CancelInvoke(InvokeId id) { Engine::Current().scheduler().Cancel(id); }
void Component::CancelInvoke() { Engine::Current().scheduler().CancelAll(this); }
bool Component::IsInvoking() const { return Engine::Current().scheduler().HasPending(this); }

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().routines().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace platform
