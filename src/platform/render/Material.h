// Material: how a surface looks: colour, an optional texture with offset and scale, a tint, an
// emission colour, and named properties that game code reads and fades by name ("_Color",
// "_TintColor", "_EmissionColor", "_MainTex" for the texture). A material whose final alpha is
// below 1, or whose mode is Transparent, is alpha-blended and drawn after the opaque ones.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"

namespace platform {

enum class RenderMode { Opaque, Transparent };

class Material {
public:
    Material() = default;
    explicit Material(const Color& c) : color(c) {}

    Color color{1.0f, 1.0f, 1.0f, 1.0f};          // "_Color"
    Color tintColor{1.0f, 1.0f, 1.0f, 1.0f};      // "_TintColor", multiplies the colour
    Color emissionColor{0.0f, 0.0f, 0.0f, 0.0f};  // "_EmissionColor", added after lighting
    TexturePtr mainTexture;                        // "_MainTex"
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};
    RenderMode renderMode = RenderMode::Opaque;
    bool unlit = false;        // ignores lights (screens, stickers, sky)
    bool doubleSided = false;  // draws back faces too (thin leaves, curtains)

    // Colour times tint: what the shader multiplies the texture with.
    Color FinalColor() const { return color * tintColor; }
    bool IsTransparent() const { return renderMode == RenderMode::Transparent || FinalColor().a < 0.999f; }

    // Orders materials by everything drawing reads from them (colours, texture and its
    // placement, lighting mode, sides); equal when the two draw the same, so they can share
    // one draw. Materials that look alike are neighbours in this order.
    std::strong_ordering CompareLook(const Material& other) const;
    bool LooksLike(const Material& other) const { return this == &other || CompareLook(other) == 0; }
    // A 64-bit hash of the same: equal looks give equal keys, so sorting by key keeps alike
    // materials together without comparing them field by field.
    std::uint64_t LookKey() const;
    // The same, worked out at most once per `stamp` (a number the caller never uses twice, such
    // as a frame's): the renderer asks it of every opaque item, and many items share a
    // material, which cannot change while one frame is gathered.
    std::uint64_t LookKeyAt(std::uint64_t stamp) const {
        if (keyStamp != stamp) {
            keyStamp = stamp;
            stampedKey = LookKey();
        }
        return stampedKey;
    }

    // Named properties. The three built-in colour names map to the fields above; any other
    // name is kept in a small table (it does not change drawing but reads back).
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;  // white for an unknown name
    void SetVector(std::string_view name, const Vector4& value) { SetColor(name, value); }
    Vector4 GetVector(std::string_view name) const { return GetColor(name); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 for an unknown name
    bool HasProperty(std::string_view name) const;
    // Texture offset and scale by texture name; "_MainTex" is the only texture slot.
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    TexturePtr GetTexture(std::string_view name) const;

private:
    struct Property {
        std::string name;
        Vector4 value;
    };
    Property* FindProperty(std::string_view name);
    const Property* FindProperty(std::string_view name) const;

    std::vector<Property> extra;
    mutable std::uint64_t keyStamp = 0;  // 0: never stamped
    mutable std::uint64_t stampedKey = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
