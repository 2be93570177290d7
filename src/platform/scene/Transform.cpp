/*
 * Stores each object's local pose and derives the world pose from the parent chain on demand.
 * Setters write local values and call MarkDirty, which tells listeners and spreads down the tree;
 * the next world read runs Refresh, which brings the parents up to date first. World setters
 * convert into the parent's space and end in the same local fields. Hierarchy edits work on the
 * parent's child list or, for a root, on the scene's root list.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
// Shared by all transforms and bumped in RemoveFromParent. It can wrap, so compare for a
// difference, not for order.
std::uint32_t g_hierarchyChanges = 0;
}

std::uint32_t Transform::hierarchyChangeCount() { return g_hierarchyChanges; }

TransformListener::~TransformListener() {
    if (listened) listened->RemoveListener(this);
}

Transform::~Transform() {
    // Listeners may outlive the transform: clearing `listened` keeps their destructors from
    // reaching back into it.
    for (TransformListener* l = listeners; l;) {
        TransformListener* next = l->nextListener;
        l->listened = nullptr;
        l->nextListener = nullptr;
        l = next;
    }
    listeners = nullptr;
}

void Transform::AddListener(TransformListener* listener) {
    if (!listener || listener->listened == this) return;
    // A listener has a single next link, so it must leave its old list before joining this one.
    if (listener->listened) listener->listened->RemoveListener(listener);
    listener->listened = this;
    listener->nextListener = listeners;
    listeners = listener;
}

void Transform::RemoveListener(TransformListener* listener) {
    if (!listener || listener->listened != this) return;
    // `at` points at the link leading to the current listener, so removing the head needs no
    // special case.
    for (TransformListener** at = &listeners; *at; at = &(*at)->nextListener) {
        if (*at != listener) continue;
        *at = listener->nextListener;
        break;
    }
    listener->listened = nullptr;
    listener->nextListener = nullptr;
}

void Transform::NotifyListeners() const {
    // The next link is read after the call, and RemoveListener clears it, so a listener that
    // removes itself in the callback would end the walk early.
    for (TransformListener* l = listeners; l; l = l->nextListener) l->TransformMayHaveChanged();
}

void Transform::MarkDirty() {
    ++changes;
    // Told even when already dirty: a listener may have read the pose since, and a listener
    // that has not is told again harmlessly. Dirty descendants need no word: nobody has read
    // them since they were told.
    NotifyListeners();
    // A dirty transform has dirty descendants (a pose is refreshed only after its parent's), and
    // none of them has been read since: their counts already differ from what was last read.
    if (dirty) return;
    dirty = true;
    // Moving a root twice with no read in between walks the subtree once; the second move stops at
    // the root's dirty flag.
    for (Transform* c : children) c->MarkDirty();
}

void Transform::Refresh() const {
    if (!dirty) return;
    const Matrix4 local = math::TRS(localPos, localRot, localScl);
    if (parentTransform) {
        worldMatrix = parentTransform->localToWorldMatrix() * local;
        // Rotation is cached apart from the matrix, whose axes also carry scale; normalizing keeps
        // rounding drift from building up down the chain.
        worldRot = glm::normalize(parentTransform->rotation() * localRot);
    } else {
        worldMatrix = local;
        worldRot = localRot;
    }
    dirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPos = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRot = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScl = s;
    MarkDirty();
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Column 3 of the matrix holds the translation.
Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }
Quaternion Transform::rotation() const {
    Refresh();
    return worldRot;
}
Vector3 Transform::lossyScale() const {
    const Matrix4& m = localToWorldMatrix();
    // Lengths of the matrix's axis columns, so the result is never negative: a root with local
    // scale (-2, 1, 1) reports (2, 1, 1).
    return Vector3(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2])));
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated parent at x = 5 with scale 2, a world x of 9 is stored as local 2.
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentTransform ? glm::inverse(parentTransform->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // As SetPosition then SetRotation (the parent's pose is the same for both), marked and told
    // once: physics writes every awake body's pose this way each step.
    localPos = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    localRot = glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * q : q);
    MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return math::TransformPoint(localToWorldMatrix(), p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return math::TransformPoint(worldToLocalMatrix(), p); }
Vector3 Transform::TransformVector(const Vector3& v) const { return math::TransformDirection(localToWorldMatrix(), v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return math::TransformDirection(worldToLocalMatrix(), v);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // A Self delta is rotated but not scaled: a length of 3 moves 3 world units whatever the
    // scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion r = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRot * r);
    else
        SetRotation(r * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion r = math::AngleAxis(degrees, axis);
    // Swings the offset from the point: half a turn about y through the origin takes (1, 0, 0) to
    // (-1, 0, 0).
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    SetRotation(math::LookRotation(target - position(), worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return const_cast<Transform*>(t);
}

// Only unlinks from the list that holds this transform; parentTransform still names the old
// parent, so the caller must set it next.
void Transform::RemoveFromParent() {
    ++g_hierarchyChanges;
    if (parentTransform) {
        std::erase(parentTransform->children, this);
    } else if (Scene* s = gameObject()->scene()) {
        std::erase(s->roots, gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before the parent changes: a dirty pose refreshed later would be computed from the new
    // parent.
    const Vector3 worldPos = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    RemoveFromParent();
    parentTransform = newParent;
    GameObject* go = gameObject();
    if (newParent) {
        newParent->children.push_back(this);
        if (newParent->gameObject()->scene() != go->scene())
            Engine::Current().MoveTreeToScene(go, newParent->gameObject()->scene());
    } else if (Scene* s = go->scene()) {
        // A detached object becomes the last root of the scene it is in.
        s->roots.push_back(go);
    }
    if (worldPositionStays) {
        if (newParent) {
            localPos = newParent->InverseTransformPoint(worldPos);
            localRot = glm::normalize(glm::inverse(newParent->rotation()) * worldRotation);
            const Vector3 ps = newParent->lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3; an axis the parent flattens
            // to 0 gets 0 instead of a division by zero.
            localScl = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPos = worldPos;
            localRot = worldRotation;
            localScl = worldScale;
        }
    }
    // Needed even when the local values are kept, since the new parent changes the world pose. The
    // fields above are written directly so that listeners are told once.
    MarkDirty();
    if (Engine::HasCurrent()) Engine::Current().RefreshActive(go);
}

int Transform::GetSiblingIndex() const {
    if (parentTransform) {
        const auto& list = parentTransform->children;
        // Searches the list, so the cost grows with the number of siblings.
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    if (Scene* s = gameObject()->scene())
        return static_cast<int>(std::find(s->roots.begin(), s->roots.end(), gameObject()) - s->roots.begin());
    return 0;
}

namespace {
template <class T>
void MoveInList(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. Too large an index means the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parentTransform)
        MoveInList(parentTransform->children, this, index);
    else if (Scene* s = gameObject()->scene())
        MoveInList(s->roots, gameObject(), index);
}

// Relies on MoveInList clamping the index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children) {
        if (c->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed branch does not end the search: with two children named "a", "a/b" is still
        // found under the second if the first has no "b".
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Each SetParent call erases the child from `children`, which ends the loop; taking from the back
// makes the children join the scene's roots in reverse order.
void Transform::DetachChildren() {
    while (!children.empty()) children.back()->SetParent(nullptr, true);
}

}  // namespace platform
