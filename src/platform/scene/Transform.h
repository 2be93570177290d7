// Transform: position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy (children in sibling order). World values are derived and cached; every change
// bumps a counter so physics can tell when a static collider's transform moved.
#pragma once

#include <algorithm>

#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {

enum class Space { World, Self };

class Transform;

// Something that keeps a copy of what a transform's world pose gives (a renderer's world box,
// a collider's place in the physics world): told whenever the pose, or the layer of the
// transform's object, may have changed, so that it need not ask every transform each frame.
// The call comes in the middle of a change: note it, read the pose later.
class TransformListener {
public:
    virtual void TransformMayHaveChanged() = 0;
    Transform* listenedTransform() const { return listened; }

protected:
    TransformListener() = default;
    TransformListener(const TransformListener&) = delete;
    TransformListener& operator=(const TransformListener&) = delete;
    ~TransformListener();

private:
    friend class Transform;
    TransformListener* nextListener = nullptr;
    Transform* listened = nullptr;
};

class Transform final : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return math::ToEuler(localRot); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    const Matrix4& localToWorldMatrix() const {
        if (dirty) Refresh();
        return worldMatrix;
    }
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parentTransform; }
    Transform* root() const;
    // Reparents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    // Room for `count` children in all, so taking them in later allocates nothing.
    void ReserveChildren(int count) { children.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    Transform* GetChild(int index) const { return children[static_cast<std::size_t>(index)]; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Finds a descendant by a '/'-separated path of child names.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Differs from the value last read whenever the world pose may have changed since. Reading
    // it brings the pose up to date, which is what lets a move of an ancestor stop marking
    // descendants that nobody has looked at since the last move.
    std::uint32_t changeCount() const {
        if (dirty) Refresh();
        return changes;
    }
    // Increases whenever any transform's parent changes (in any engine).
    static std::uint32_t hierarchyChangeCount();

    // Listeners hear of every change to this pose, including moves of its ancestors. A
    // listener listens to one transform at a time; it stops by itself when either dies.
    void AddListener(TransformListener* listener);
    void RemoveListener(TransformListener* listener);
    // Tells the listeners without a change to the pose (the object's layer changed).
    void NotifyListeners() const;

private:
    friend class GameObject;
    friend class Engine;

    void MarkDirty();
    void RemoveFromParent();

    Vector3 localPos{0.0f};
    Quaternion localRot = math::kIdentity;
    Vector3 localScl{1.0f};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4 worldMatrix{1.0f};
    mutable Quaternion worldRot = math::kIdentity;
    mutable bool dirty = true;
    std::uint32_t changes = 0;
    TransformListener* listeners = nullptr;

    void Refresh() const;
};

}  // namespace platform
