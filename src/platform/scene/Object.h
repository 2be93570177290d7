// Object: the base of everything the engine owns (game objects and components). Each object
// takes a slot in a registry with a generation counter, so a Ref to a destroyed object reads
// empty instead of dangling.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t Slot() const { return slot; }
    std::uint32_t Generation() const { return generation; }
    // A stable id for the lifetime of the object (slot and generation together).
    std::uint64_t InstanceId() const { return (static_cast<std::uint64_t>(generation) << 32) | slot; }

    virtual std::string ToString() const = 0;

    // True once Destroy was called (the object still lives until the end of the frame).
    bool IsDestroyPending() const { return destroyPending; }

    // Destroys a game object (with its children) or a component at the end of the frame.
    static void Destroy(Object* object);
    // Keeps a root game object (and its children) alive across scene unloads.
    static void DontDestroyOnLoad(Object* object);

    // Whether the object in (slot, generation) is still alive.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);

protected:
    bool destroyPending = false;
    friend class Engine;

private:
    std::uint32_t slot;
    std::uint32_t generation;
};

}  // namespace platform
