// The character sheet drawn offscreen: a cell for every member's every state and face, none
// blank, no two of one member alike, written as a PNG. Skipped only where there is no
// offscreen OpenGL. With SUNNY_CHARACTER_SHEET set, the sheet is kept in the temp folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string>

#include "support/SharedGlContext.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterSheet.h"
#include "content/characters/FamilyMembers.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using content::SheetCell;
using platform::PixelBuffer;

constexpr int kCell = 96;
// Measured with llvmpipe at 96 pixels a cell: a cell shows 55 colours or more, and two cells
// of one member differ plainly at 0.6% (the cat's open mouth) to most of their pixels. The
// limits sit at about half the lowest measure.
constexpr int kMinColours = 27;
constexpr double kMinChanged = 0.003;


// Colours in a cell, each channel cut to 4 bits so that shading noise does not count. The
// empty backdrop (sky and floor) shows a handful; a member drawn on it dozens.
int DistinctColours(const PixelBuffer& sheet, const SheetCell& cell) {
    std::set<int> seen;
    for (int y = cell.y; y < cell.y + cell.size; ++y)
        for (int x = cell.x; x < cell.x + cell.size; ++x) {
            const platform::Color c = sheet.At(x, y);
            seen.insert(static_cast<int>(c.r * 15.0f + 0.5f) << 8 | static_cast<int>(c.g * 15.0f + 0.5f) << 4 |
                        static_cast<int>(c.b * 15.0f + 0.5f));
        }
    return static_cast<int>(seen.size());
}

// The share of pixels at which two cells differ plainly.
double Changed(const PixelBuffer& sheet, const SheetCell& a, const SheetCell& b) {
    int changed = 0;
    for (int y = 0; y < a.size; ++y)
        for (int x = 0; x < a.size; ++x) {
            const platform::Color p = sheet.At(a.x + x, a.y + y);
            const platform::Color q = sheet.At(b.x + x, b.y + y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f ? 1 : 0;
        }
    return static_cast<double>(changed) / (a.size * a.size);
}

class CharacterSheetTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!testing_support::SharedGlContext(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
        platform::Renderer::Of(world.engine()).SetBackend(platform::GlRenderBackend::Create());
    }
};

TEST_F(CharacterSheetTest, HoldsADistinctDrawnCellForEveryMemberStateAndFace) {
    content::CharacterSheet sheet;
    ASSERT_TRUE(content::RenderCharacterSheet(world.engine(), sheet, kCell));

    std::set<std::string> expected;
    for (int m = 0; m < content::kFamilySize; ++m) {
        const auto member = static_cast<content::FamilyMember>(m);
        for (std::string_view state : content::StateNamesOf(content::RigKindOf(member)))
            expected.insert(std::string(content::NameOf(member)) + "/" + std::string(state));
        for (const char* face : {"Eyes Normal", "Eyes Smile", "Eyes Surprise", "Mouth Open"})
            expected.insert(std::string(content::NameOf(member)) + "/" + face);
    }
    std::set<std::string> found;
    for (const SheetCell& cell : sheet.cells) found.insert(cell.member + "/" + cell.label);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(sheet.cells.size(), expected.size());

    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const SheetCell& cell = sheet.cells[i];
        SCOPED_TRACE(cell.member + " " + cell.label);
        ASSERT_LE(cell.x + cell.size, sheet.image.width);
        ASSERT_LE(cell.y + cell.size, sheet.image.height);
        EXPECT_GE(DistinctColours(sheet.image, cell), kMinColours);
        for (std::size_t j = i + 1; j < sheet.cells.size(); ++j)
            if (sheet.cells[j].member == cell.member) {
                EXPECT_GT(Changed(sheet.image, cell, sheet.cells[j]), kMinChanged) << "and " << sheet.cells[j].label;
            }
    }
}

// The page of looks: each human's outfits (the baby's diapers), every haircut in each colour
// and the father's beards, each drawn, and each unlike the look before it of the same member.
TEST_F(CharacterSheetTest, ThePageOfLooksShowsEveryOutfitHaircutColourAndBeardVisiblyApart) {
    content::CharacterSheet page;
    ASSERT_TRUE(content::RenderLooksSheet(world.engine(), page, kCell));
    std::map<std::string, int> outfits, hairs, beards;
    for (const SheetCell& cell : page.cells) {
        if (cell.label.rfind("Hair ", 0) == 0)
            ++hairs[cell.member];
        else if (cell.label.rfind("Beard ", 0) == 0)
            ++beards[cell.member];
        else
            ++outfits[cell.member];
    }
    for (const char* grownUp : {"Father", "Mother", "Son", "Daughter"}) {
        EXPECT_EQ(outfits[grownUp], 6) << grownUp;
        EXPECT_GE(hairs[grownUp], 8) << grownUp;
        EXPECT_EQ(hairs[grownUp] % 4, 0) << grownUp << ": every cut in four colours";
    }
    EXPECT_EQ(outfits["Baby"], 3);
    EXPECT_EQ(beards["Father"], 12);
    EXPECT_EQ(outfits.count("Cat"), 0u);

    for (std::size_t i = 0; i < page.cells.size(); ++i) {
        const SheetCell& cell = page.cells[i];
        SCOPED_TRACE(cell.member + " " + cell.label);
        ASSERT_LE(cell.x + cell.size, page.image.width);
        ASSERT_LE(cell.y + cell.size, page.image.height);
        EXPECT_GE(DistinctColours(page.image, cell), kMinColours);
        const bool sameKind = i > 0 && page.cells[i - 1].member == cell.member &&
                              page.cells[i - 1].label.substr(0, 4) == cell.label.substr(0, 4);
        if (sameKind) {
            EXPECT_GT(Changed(page.image, page.cells[i - 1], cell), kMinChanged) << "and " << page.cells[i - 1].label;
        }
    }
}

TEST_F(CharacterSheetTest, IsWrittenAsAPng) {
    const std::filesystem::path file = std::getenv("SUNNY_CHARACTER_SHEET")
                                           ? std::filesystem::temp_directory_path() / "sunny-character-sheet.png"
                                           : world.dataDir() / "sheet.png";
    ASSERT_TRUE(content::WriteCharacterSheet(world.engine(), file.string(), kCell));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    const std::filesystem::path looks = file.parent_path() / (file.stem().string() + "-looks.png");
    ASSERT_TRUE(std::filesystem::exists(looks));
    EXPECT_GT(std::filesystem::file_size(looks), 10000u);
    if (std::getenv("SUNNY_CHARACTER_SHEET")) std::printf("character sheet: %s\n", file.c_str());
    // Where nothing can be written, the sheet says so.
    EXPECT_FALSE(content::WriteCharacterSheet(world.engine(), "/nonexistent-folder/sheet.png", kCell));
}

}  // namespace
