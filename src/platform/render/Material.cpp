/*
 * Stores a material's named properties and reduces its look to something that can be ordered and
 * hashed. The built-in names go straight to the public fields, and other colours, vectors and
 * floats share one table of four-part values. CompareLook and LookKey both start from the tuple
 * LookOf builds, so they agree on what counts as the same look. A field that begins to affect
 * drawing must be added to that tuple, or differing materials would be taken as alike.
 */
#include "platform/render/Material.h"

#include <bit>
#include <cstdint>
#include <tuple>

namespace platform {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kTint = "_TintColor";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kMainTex = "_MainTex";

// Everything drawing reads from a material. Floats are compared by their bits: equal bits
// draw the same, and the order stays strict even for a NaN.
auto LookOf(const Material& m) {
    // Colour and tint enter as their product, so a red material with a white tint matches a white
    // one with a red tint.
    const Color c = m.FinalColor();
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // The texture by its number, not its address: the key orders the draws, which must not
    // change from run to run.
    return std::tuple(m.mainTexture ? m.mainTexture->id() : std::uint64_t{0}, m.doubleSided, m.unlit, bits(c.r), bits(c.g), bits(c.b),
                      bits(c.a), bits(m.emissionColor.r), bits(m.emissionColor.g), bits(m.emissionColor.b), bits(m.mainTextureScale.x),
                      bits(m.mainTextureScale.y), bits(m.mainTextureOffset.x), bits(m.mainTextureOffset.y));
}
}  // namespace

// Tuples compare from the left, so texture id decides first, then sidedness and lighting, then the
// colours and texture placement.
std::strong_ordering Material::CompareLook(const Material& other) const { return LookOf(*this) <=> LookOf(other); }

std::uint64_t Material::LookKey() const {
    // FNV-1a over the fields (one multiply each), then the splitmix64 finaliser.
    std::uint64_t key = 0xcbf29ce484222325ull;
    // The comma fold runs left to right, so the same value in a different field gives a different
    // key in general.
    std::apply([&](auto... field) { ((key = (key ^ static_cast<std::uint64_t>(field)) * 0x100000001b3ull), ...); },
               LookOf(*this));
    // Multiplying carries changes only towards higher bits; the shifts bring them back down.
    // Different looks can still share a key, so equal keys alone do not prove equal looks.
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9ull;
    key = (key ^ (key >> 27)) * 0x94d049bb133111ebull;
    return key ^ (key >> 31);
}

// A linear search. The pointer goes into the vector, so it is valid only until SetColor appends
// another property.
Material::Property* Material::FindProperty(std::string_view name) {
    for (Property& p : extra)
        if (p.name == name) return &p;
    return nullptr;
}

const Material::Property* Material::FindProperty(std::string_view name) const {
    for (const Property& p : extra)
        if (p.name == name) return &p;
    return nullptr;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (name == kColor) {
        color = value;
    } else if (name == kTint) {
        tintColor = value;
    } else if (name == kEmission) {
        emissionColor = value;
    } else if (Property* p = FindProperty(name)) {
        p->value = value;
    } else {
        // Reached only when the search found nothing, which keeps names in the table unique.
        extra.push_back(Property{std::string(name), value});
    }
}

Color Material::GetColor(std::string_view name) const {
    if (name == kColor) return color;
    if (name == kTint) return tintColor;
    if (name == kEmission) return emissionColor;
    if (const Property* p = FindProperty(name)) return p->value;
    return Color(1.0f);
}

// A float is kept as the x part: setting 0.5 under a table name reads back through GetColor as
// (0.5, 0, 0, 0).
void Material::SetFloat(std::string_view name, float value) { SetColor(name, Vector4(value, 0.0f, 0.0f, 0.0f)); }

float Material::GetFloat(std::string_view name) const {
    const Property* p = FindProperty(name);
    return p ? p->value.x : 0.0f;
}

bool Material::HasProperty(std::string_view name) const {
    // The texture name counts as present even while no texture is set.
    return name == kColor || name == kTint || name == kEmission || name == kMainTex || FindProperty(name) != nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    if (name == kMainTex) mainTextureOffset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return name == kMainTex ? mainTextureOffset : Vector2(0.0f); }

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    if (name == kMainTex) mainTextureScale = scale;
}

// An unknown name gives the neutral scale of 1, as GetTextureOffset gives 0; the setters ignore
// such names.
Vector2 Material::GetTextureScale(std::string_view name) const { return name == kMainTex ? mainTextureScale : Vector2(1.0f); }

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (name == kMainTex) mainTexture = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view name) const { return name == kMainTex ? mainTexture : nullptr; }

}  // namespace platform
