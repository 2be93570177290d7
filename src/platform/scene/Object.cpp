/*
 * Tracks living objects in a process-wide table of reusable slots. The constructor claims a slot
 * and the destructor gives it back, while IsAlive and Lookup test a remembered slot and generation
 * against the table. Destroy and DontDestroyOnLoad only forward to the current engine, and do
 * nothing for null or without one.
 */
#include "platform/scene/Object.h"

#include <vector>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Slot 0 is never used, so a default Ref (slot 0) is always empty.
struct Registry {
    std::vector<Object*> objects{nullptr};
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    auto& r = TheRegistry();
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(r.objects.size());
        r.objects.push_back(nullptr);
        r.generations.push_back(0);
    }
    // Raised here and again in the destructor: a new slot's first object gets 1, its death makes
    // it 2, the next object gets 3, so a handle holding 1 stays empty.
    generation = ++r.generations[slot];
    r.objects[slot] = this;
}

Object::~Object() {
    auto& r = TheRegistry();
    r.objects[slot] = nullptr;
    ++r.generations[slot];
    r.freeSlots.push_back(slot);
}

bool Object::IsAlive(std::uint32_t s, std::uint32_t g) {
    const auto& r = TheRegistry();
    return s != 0 && s < r.objects.size() && r.generations[s] == g && r.objects[s] != nullptr;
}

Object* Object::Lookup(std::uint32_t s, std::uint32_t g) { return IsAlive(s, g) ? TheRegistry().objects[s] : nullptr; }

void Object::Destroy(Object* object) {
    if (object && Engine::HasCurrent()) Engine::Current().QueueDestroy(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object && Engine::HasCurrent()) Engine::Current().KeepAcrossUnloads(object);
}

}  // namespace platform
