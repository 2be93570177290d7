/*
 * Builds the basic pieces of a room: materials, placed objects, colliders and lights. Placement
 * runs through Group, which creates the object under its parent and sets its local pose; Shape
 * adds a renderer to that object, Block feeds Shape a rounded box, and the collider and light
 * helpers add their own component. Glow and Glass start from Paint in the same way and change a
 * few fields. Materials are shared pointers, so one can serve several shapes.
 */
#include "content/house/Toolkit.h"

#include <memory>

#include "content/house/House.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

MaterialPtr Paint(const Color& color) { return std::make_shared<platform::Material>(color); }

MaterialPtr Pattern(platform::TexturePtr texture, Vector2 tiling, Vector2 offset) {
    auto material = std::make_shared<platform::Material>();
    material->mainTexture = std::move(texture);
    material->mainTextureScale = tiling;
    material->mainTextureOffset = offset;
    return material;
}

MaterialPtr Glow(const Color& color) {
    auto material = Paint(color);
    material->unlit = true;
    return material;
}

MaterialPtr Glass(const Color& color) {
    auto material = Paint(color);
    material->renderMode = platform::RenderMode::Transparent;
    // Drawing both sides lets the inside of the far surface show through the near one.
    material->doubleSided = true;
    return material;
}

platform::GameObject* Group(platform::Transform* parent, std::string name, Vector3 position, Vector3 euler) {
    platform::GameObject* go = platform::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(position);
    // A zero turn is skipped, leaving the rotation the new object was created with. The test is
    // exact, so even a tiny angle is applied.
    if (euler != Vector3(0.0f)) go->transform()->SetLocalEulerAngles(euler);
    return go;
}

platform::GameObject* Shape(platform::Transform* parent, std::string name, MeshPtr mesh, MaterialPtr material,
                            Vector3 position, Vector3 euler) {
    platform::GameObject* go = Group(parent, std::move(name), position, euler);
    auto* renderer = go->AddComponent<platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
    return go;
}

platform::GameObject* Block(platform::Transform* parent, std::string name, Vector3 size, MaterialPtr material,
                            Vector3 position, float radius, Vector3 euler) {
    return Shape(parent, std::move(name), platform::ProceduralMesh::RoundedBox(size, radius), std::move(material),
                 position, euler);
}

platform::BoxCollider* Solid(platform::Transform* parent, std::string name, Vector3 centre, Vector3 size) {
    platform::GameObject* go = Group(parent, std::move(name), centre);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    return box;
}

platform::GameObject* ReceiverBox(platform::Transform* parent, std::string name, const Vector3& centre, const Vector3& size) {
    platform::GameObject* box = Group(parent, std::move(name), centre);
    box->SetLayer(Interactable::kReceiverLayer);
    auto* collider = box->AddComponent<platform::BoxCollider>();
    collider->SetSize(size);
    // As a trigger it reports overlaps without blocking, unlike Solid, which leaves this flag
    // untouched.
    collider->SetIsTrigger(true);
    return box;
}

platform::Light* LampLight(platform::Transform* parent, std::string name, Vector3 position, Color color, float range,
                           float intensity) {
    platform::GameObject* go = Group(parent, std::move(name), position);
    auto* light = go->AddComponent<platform::Light>();
    light->type = platform::LightType::Point;
    light->color = color;
    light->range = range;
    light->intensity = intensity;
    return light;
}

RoomParts PartsOfRoom(HouseLayout& layout, int number) {
    // The room number is used directly as the key, so room 3 is rooms.at(3). The cast turns a
    // negative number into a huge index.
    RoomController* controller = layout.rooms.at(static_cast<std::size_t>(number));
    RoomParts parts;
    parts.number = number;
    parts.root = controller->transform();
    parts.view = controller->RoomView;
    // Found by name, while the view and the interactables come from the controller's fields, so
    // renaming that child breaks this lookup.
    parts.solids = controller->transform()->Find("Solids");
    parts.interactables = controller->InteractablesGroup;
    // Only the address is kept, so the layout must outlive the parts.
    parts.layout = &layout;
    return parts;
}

std::string Named(const RoomParts& room, const char* part) { return "Room" + std::to_string(room.number) + part; }

}  // namespace content
