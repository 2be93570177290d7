#include "content/hud/DayNightSlider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/input/CircleTouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/AmbientLight.h"
#include "rooms/AmbientLightKnobTouchDetector.h"
#include "rooms/AmbientLightSelection.h"
#include "rooms/AmbientLightTapDetector.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Vector3;

constexpr int kTextureSize = 64;
// The slider is drawn at twice its local size, so the knob, which moves half the finger's
// change in world X, stays under the finger.
constexpr float kSliderScale = 2.0f;
constexpr float kRowY = -0.18f;  // below the top edge, in slider units (the screen is ~2 tall)
constexpr float kIconX = -0.18f;
constexpr float kIconSize = 0.22f;
constexpr float kBarX = -0.5f;  // the middle of the knob's range
const platform::Vector2 kBarSize{0.66f, 0.13f};
constexpr float kKnobSize = 0.13f;
constexpr float kKnobColourSize = 0.085f;
constexpr float kTapRadius = 0.16f;
constexpr float kKnobTouchRadius = 0.14f;
const Color kBar{0.45f, 0.6f, 0.92f, 1.0f};
const Color kSun{1.0f, 0.82f, 0.25f, 1.0f};
const Color kMoon{0.35f, 0.4f, 0.75f, 1.0f};

// The sprites' colours are in their textures: the slider fades them through their tint, which
// it sets to transparent white.

// A texture drawn by a coverage function over the unit square (0..1 each way): the colour it
// returns, its alpha the shape's soft edge.
platform::TexturePtr Draw(const std::function<Color(float, float)>& paint) {
    auto texture = std::make_shared<platform::Texture>(kTextureSize, kTextureSize);
    texture->wrap = platform::TextureWrap::Clamp;
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
            texture->SetPixel(x, y, paint((static_cast<float>(x) + 0.5f) / kTextureSize, (static_cast<float>(y) + 0.5f) / kTextureSize));
    return texture;
}

// 1 inside a circle of radius r around (cx, cy), fading over one texel at the rim.
float Disc(float u, float v, float cx, float cy, float r) {
    const float d = std::hypot(u - cx, v - cy);
    return std::clamp((r - d) * kTextureSize, 0.0f, 1.0f);
}

platform::TexturePtr Circle() {
    return Draw([](float u, float v) { return Color(1.0f, 1.0f, 1.0f, Disc(u, v, 0.5f, 0.5f, 0.48f)); });
}

// A rounded bar of `color`, as wide as the texture, as tall as `ratio` of it.
platform::TexturePtr Pill(float ratio, const Color& color) {
    return Draw([ratio, color](float u, float v) {
        const float r = 0.5f * ratio;
        const float cx = std::clamp(u, r, 1.0f - r);
        return Color(color.r, color.g, color.b, Disc(u, (v - 0.5f) * ratio + 0.5f, cx, 0.5f, r - 0.01f));
    });
}

// The sun on the left half and a crescent moon on the right.
platform::TexturePtr SunAndMoon() {
    return Draw([](float u, float v) {
        const float sun = Disc(u, v, 0.33f, 0.55f, 0.24f);
        const float moon = Disc(u, v, 0.7f, 0.42f, 0.2f) * (1.0f - Disc(u, v, 0.78f, 0.5f, 0.17f));
        if (moon > sun) return Color(kMoon.r, kMoon.g, kMoon.b, moon);
        return Color(kSun.r, kSun.g, kSun.b, sun);
    });
}

MeshRenderer* Sprite(platform::Transform* parent, const std::string& name, const platform::TexturePtr& texture,
                     const platform::Vector2& size, const Color& tint, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(platform::Renderer::kOnTopLayer);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = platform::ProceduralMesh::Quad(size.x, size.y);
    // Its own material from the start: the fades change it, and making one later would allocate
    // during play.
    platform::Material& material = r->material();
    material.color = tint;
    material.mainTexture = texture;
    material.unlit = true;
    material.renderMode = platform::RenderMode::Transparent;
    return r;
}

GameObject* TouchCircle(platform::Transform* parent, const std::string& name, float radius, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<platform::CircleTouchArea>()->radius = radius;
    return go;
}

// The knob's colour from the day's sun to the night's moon.
platform::Gradient KnobByTime() {
    platform::Gradient g;
    g.SetKeys({{kSun, 0.0f}, {Color(1.0f, 0.55f, 0.45f, 1.0f), 0.5f}, {kMoon, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

}  // namespace

AmbientLightSelection* BuildDayNightSlider(platform::Camera& camera, AmbientLight& light) {
    GameObject* anchor = GameObject::Create("DayNightAnchor", camera.transform());
    GameObject* root = GameObject::Create("DayNightSlider", anchor->transform());
    root->transform()->SetLocalScale(Vector3(kSliderScale));
    auto* selection = root->AddComponent<AmbientLightSelection>();
    selection->ambientLight = &light;
    selection->topRightAnchor = anchor->transform();
    selection->knobColor = KnobByTime();

    platform::Transform* t = root->transform();
    selection->sliderIcon = Sprite(t, "Icon", SunAndMoon(), {kIconSize, kIconSize}, Color(1.0f), Vector3(kIconX, kRowY, 0.0f));
    GameObject* tap = TouchCircle(t, "IconTap", kTapRadius, Vector3(kIconX, kRowY, 0.0f));
    tap->AddComponent<AmbientLightTapDetector>()->ambientLightSelection = selection;
    selection->tapDetector = tap;

    GameObject* bar = GameObject::Create("Bar", t);
    selection->sliderGroup = bar->transform();
    selection->sliderBackground = Sprite(bar->transform(), "Background", Pill(kBarSize.y / kBarSize.x, kBar), kBarSize, Color(1.0f), Vector3(kBarX, kRowY, 0.0f));
    GameObject* knob = GameObject::Create("Knob", bar->transform());
    knob->transform()->SetLocalPosition(Vector3(AmbientLightSelection::minSlide, kRowY, -0.005f));
    selection->sliderKnobTransform = knob->transform();
    const auto circle = Circle();
    selection->sliderKnobWhite = Sprite(knob->transform(), "KnobWhite", circle, {kKnobSize, kKnobSize}, Color(1.0f), Vector3(0.0f));
    selection->sliderKnobColor =
        Sprite(knob->transform(), "KnobColor", circle, {kKnobColourSize, kKnobColourSize}, kSun, Vector3(0.0f, 0.0f, -0.005f));
    GameObject* drag = TouchCircle(knob->transform(), "KnobDrag", kKnobTouchRadius, Vector3(0.0f));
    drag->AddComponent<AmbientLightKnobTouchDetector>()->ambientLightSelection = selection;
    selection->knobDragDetector = drag;
    return selection;
}

}  // namespace content
