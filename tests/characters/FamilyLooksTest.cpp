// The looks of the family as built: the outfit component holds every variant of the rig in the
// rig's own order, each human starts in its fixed look, and every haircut and beard differs
// from the others in shape and every colour of one from the others in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterOutfit.h"
#include "content/characters/Family.h"
#include "content/characters/FamilyMembers.h"
#include "content/house/props/Looks.h"
#include "interaction/Interactable.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace {

using content::FamilyMember;
using platform::GameObject;

// Each test of this fixture runs once per human, with GetParam() naming the person to build. The
// rig is kept beside the outfit made from it, so a test can compare the two object by object.
class FamilyLooksTest : public testing_support::WorldTest, public testing::WithParamInterface<FamilyMember> {
protected:
    void SetUp() override {
        testing_support::AddManagers(world.scene());
        GameObject* holder = world.Create("Room");
        // The room stays switched off until the rig, the character and the outfit are all in
        // place. The step after switching it on is then the first one taken with the whole person
        // built.
        holder->SetActive(false);
        parts.root = holder->transform();
        parts.view = world.Create("View", parts.root)->transform();
        parts.solids = world.Create("Solids", parts.root)->transform();
        parts.interactables = world.Create("Interactables", parts.root)->transform();
        rig = content::MakeFamilyMember(GetParam(), parts, platform::Vector3(0.0f));
        character = content::AttachCharacter(rig);
        outfit = content::AttachOutfit(*character);
        holder->SetActive(true);
        world.Step();
    }

    // Finds which variant of a row is showing. An empty row, or one with nothing active, gives -1,
    // which is why the eye colours are tested for an index of at least 0.
    static int ActiveIndex(const std::vector<GameObject*>& row) {
        int found = -1;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]->activeSelf()) found = found < 0 ? static_cast<int>(i) : -2;
        return found;
    }

    // What a variant is made of: each shape's name, mesh and place.
    static std::vector<std::tuple<std::string, const void*, float, float, float>> ShapeOf(const GameObject* variant) {
        std::vector<std::tuple<std::string, const void*, float, float, float>> shape;
        for (int i = 0; i < variant->ChildCount(); ++i) {
            const GameObject* piece = variant->ChildObject(i);
            // Meshes are compared by address, not by content, and a piece without a renderer is
            // entered with a null mesh.
            const auto* r = piece->GetComponent<platform::MeshRenderer>();
            const platform::Vector3 p = piece->transform()->localPosition();
            shape.emplace_back(piece->name, r ? r->mesh.get() : nullptr, p.x, p.y, p.z);
        }
        return shape;
    }

    // A variant without a renderer or a material reads as the zero colour, so two such variants
    // would come out equal and fail the comparison.
    static platform::Color ColourOf(const GameObject* variant) {
        const auto* r = variant->GetComponentInChildren<platform::MeshRenderer>(true);
        return r && r->sharedMaterial ? r->sharedMaterial->color : platform::Color(0.0f);
    }

    // Cuts (or beards) in rows of four colours: the cuts differ in shape, the colours in colour.
    void ExpectEveryVariantDiffers(const std::vector<GameObject*>& variants, const char* what) {
        // The indexing below needs whole rows of four. A failed assertion leaves only this helper,
        // not the test that called it, and an empty list passes with nothing compared.
        ASSERT_EQ(variants.size() % 4, 0u) << what;
        const std::size_t rows = variants.size() / 4;
        for (std::size_t a = 0; a < rows; ++a) {
            // One variant per cut is enough to compare shapes, so the first colour stands for the
            // row. With 24 variants there are 6 rows, and the indices compared are 0, 4, 8, 12, 16
            // and 20.
            for (std::size_t b = a + 1; b < rows; ++b)
                EXPECT_NE(ShapeOf(variants[a * 4]), ShapeOf(variants[b * 4])) << what << " " << a + 1 << " and " << b + 1;
            // Colours are compared within one cut only. For the second cut, a is 1 and the pairs
            // are drawn from indices 4 to 7.
            for (std::size_t c = 0; c < 4; ++c)
                for (std::size_t d = c + 1; d < 4; ++d)
                    EXPECT_NE(ColourOf(variants[a * 4 + c]), ColourOf(variants[a * 4 + d]))
                        << what << " " << a + 1 << " colours " << c + 1 << " and " << d + 1;
        }
    }

    content::RoomParts parts;
    content::CharacterRig rig;
    Character* character = nullptr;
    CharacterOutfit* outfit = nullptr;
};

// Cuts, beards and eye colours must match the rig in order, because the variant to show is found
// by its index.
TEST_P(FamilyLooksTest, TheOutfitHoldsEveryVariantOfTheRigInItsOrder) {
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->HairCuts, rig.hairCuts);
    EXPECT_EQ(outfit->Beards, rig.beards);
    EXPECT_EQ(outfit->EyeColors, rig.eyeColors);
    // Listed in the order of rig.outfits, since both are read with the same index below.
    const std::vector<GameObject*>* arrays[] = {&outfit->Dress1Outfit,  &outfit->Dress2Outfit, &outfit->Pijama1Outfit,
                                                &outfit->Pijama2Outfit, &outfit->Shirt1Outfit, &outfit->Shirt2Outfit};
    for (std::size_t i = 0; i < 6; ++i) {
        // The pieces of an outfit are compared as a set. Sorting copies by address removes the
        // order and leaves the outfit and the rig as they were.
        std::vector<GameObject*> mine = *arrays[i];
        std::vector<GameObject*> rigs = rig.outfits[i];
        std::sort(mine.begin(), mine.end());
        std::sort(rigs.begin(), rigs.end());
        EXPECT_EQ(mine, rigs) << "outfit " << i;
    }
    EXPECT_EQ(outfit->Diaper1, rig.diapers[0]);
    EXPECT_EQ(outfit->Diaper3, rig.diapers[2]);
}

TEST_P(FamilyLooksTest, EachHumanStartsInItsFixedLookAndEveryCutAndColourShowsDifferently) {
    const bool baby = GetParam() == FamilyMember::Baby;
    EXPECT_EQ(character->characterOutfit, baby ? OutfitType::DIAPER1 : OutfitType::DRESS1);
    // Colours count from 1 and cuts from 0. Colour 3 of cut 5 is at 3 + 4 * 5 - 1 = 22.
    EXPECT_EQ(ActiveIndex(outfit->HairCuts), outfit->hairColorNum + 4 * outfit->hairNum - 1);
    // The baby has two cuts in four colours, the others six cuts in four colours.
    EXPECT_EQ(outfit->HairCuts.size(), baby ? 8u : 24u);
    EXPECT_GE(ActiveIndex(outfit->EyeColors), 0);
    ExpectEveryVariantDiffers(outfit->HairCuts, "cut");
    if (GetParam() == FamilyMember::Father) {
        // The cut term is missing here because the father starts with beard 0, so the hair colour
        // alone gives the index.
        EXPECT_EQ(ActiveIndex(outfit->Beards), outfit->hairColorNum - 1);
        ExpectEveryVariantDiffers(outfit->Beards, "beard");
    }
}

// The last argument names each run after its person. Googletest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Humans, FamilyLooksTest,
                         testing::Values(FamilyMember::Father, FamilyMember::Mother, FamilyMember::Son,
                                         FamilyMember::Daughter, FamilyMember::Baby),
                         [](const testing::TestParamInfo<FamilyMember>& m) { return std::string(content::NameOf(m.param)); });

// Built apart from the fixture, whose tests all read through the outfit pointer and so can't run
// for a character that has none.
TEST(FamilyLooksOfTheCat, TheCatHasNoOutfit) {
    testing_support::TestWorld world;
    testing_support::AddManagers(world.scene());
    GameObject* holder = world.Create("Room");
    content::RoomParts parts;
    parts.root = holder->transform();
    parts.view = world.Create("View", parts.root)->transform();
    parts.solids = world.Create("Solids", parts.root)->transform();
    parts.interactables = world.Create("Interactables", parts.root)->transform();
    Character* cat = content::AttachCharacter(content::MakeFamilyMember(FamilyMember::Cat, parts, platform::Vector3(0.0f)));
    EXPECT_EQ(content::AttachOutfit(*cat), nullptr);
}

}  // namespace
