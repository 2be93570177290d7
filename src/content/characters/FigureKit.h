// FigureKit: the pieces every family member is built from: its interactable root (the
// draggable recipe with a standing capsule), faces with their three eye sets and the open
// mouth, the touch area and receiver box of a body part, the look variants of hair and eyes,
// and the palette the family shares. Used by the six member files only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/characters/CharacterRig.h"
#include "content/house/Toolkit.h"

namespace content::figure {

// Hair colours, in the order of a variant row: blonde, ginger, brown, black.
extern const std::array<Color, 4> kHairColours;
extern const std::array<Color, 4> kEyeColours;
extern const Color kEyeDark;
extern const Color kShoe;
extern const Color kMouthRed;
extern const Color kTongue;

// A material per colour, shared by everything built for one character.
class Palette {
public:
    MaterialPtr operator()(const Color& colour);

private:
    std::vector<std::pair<Color, MaterialPtr>> made;
};

// The interactable root: standing capsule body of `height` and `width`, its look ("View",
// origin between the feet) and a touch area over the whole figure. `position` is where it
// stands (room-local floor point).
CharacterRig MakeRoot(RoomParts& room, FamilyMember member, float height, float width, float depth,
                      const Vector3& position);

// A head's surface point in front: `x` across, `y` up from the head's centre.
Vector3 FaceSpot(float headRadius, float x, float y, float outward = 0.004f);

// The face on a head of `radius` centred at `centre` (the head group's local space): the three
// eye sets (eye centres `eyeSpread` apart, `eyeSize` radius, at `eyeHeight` above the centre),
// the open mouth and the mouth pivot at `mouthHeight` (negative: below the centre), the closed
// smile, and four eye-colour variants (the first active). Fills the rig's face fields.
struct FaceDesign {
    float radius = 0.2f;
    Vector3 centre{0.0f};
    float eyeSpread = 0.15f;
    float eyeSize = 0.04f;
    float eyeHeight = 0.0f;
    float mouthHeight = -0.09f;
    float mouthSize = 0.035f;
    bool irises = true;  // humans show eye colours; the cat's eyes are its own green
};
void MakeFace(platform::Transform* head, const FaceDesign& face, Palette& paint, CharacterRig& rig);

// A body part's touch area (`size` across and up, in front at `position`) and receiver box.
void MakePartAreas(platform::Transform* part, RigPart which, const Vector3& position, const Vector2& touchSize,
                   const Vector3& boxSize, CharacterRig& rig);

// A row of hair or beard variants: `cuts` makers, each called with the group to build in and
// the colour's material, four colours each; names "<prefix><cut>_Colour<colour>" (1-based).
// Only the variant at (activeCut, activeColour) (0-based) stays active.
using VariantMaker = std::function<void(platform::Transform* group, const MaterialPtr& colour)>;
std::vector<platform::GameObject*> MakeVariants(platform::Transform* parent, const std::string& prefix,
                                                const std::vector<VariantMaker>& cuts, int activeCut,
                                                int activeColour, Palette& paint);

// Cloth for outfits: plain, or a soft pattern of two colours.
MaterialPtr Striped(const Color& a, const Color& b, int count = 3);
MaterialPtr Dotted(const Color& background, const Color& dot);
MaterialPtr Starry(const Color& background, const Color& star);
MaterialPtr Checked(const Color& a, const Color& b);

// The drips shown while the character is wet, hidden until then.
platform::GameObject* MakeWetDrips(platform::Transform* parent, float height, float width, Palette& paint);

}  // namespace content::figure
