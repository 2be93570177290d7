// Small scenes for the physics tests: a floor, boxes and balls, and a component that writes
// down the contact callbacks it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace physics_test {

using namespace platform;

// Records "enter X", "exit X" and "hit X" with the other object's name.
class ContactLog : public Component {
public:
    std::vector<std::string> calls;
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.gameObject()->name); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override {
        calls.push_back("hit " + c.gameObject->name);
        lastCollision = c;
    }
};

inline GameObject* MakeBox(testing_support::TestWorld& w, const std::string& name, const Vector3& position,
                           const Vector3& size, Transform* parent = nullptr) {
    GameObject* go = w.Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A 20 x 20 floor whose top is at y = 0.
inline GameObject* MakeFloor(testing_support::TestWorld& w) {
    return MakeBox(w, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
}

inline Rigidbody* MakeBodyBox(testing_support::TestWorld& w, const std::string& name, const Vector3& position,
                              const Vector3& size = Vector3(1.0f)) {
    return MakeBox(w, name, position, size)->AddComponent<Rigidbody>();
}

inline Rigidbody* MakeBall(testing_support::TestWorld& w, const std::string& name, const Vector3& position,
                           float radius = 0.5f) {
    GameObject* go = w.Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go->AddComponent<Rigidbody>();
}

}  // namespace physics_test
