/*
 * Draws the whole family into contact sheets: one page of animation states and faces, one of
 * outfits, hair and beards. A StageSession loads a scene with one rig per member, turns on drawing
 * by request, and undoes this when it goes out of scope. For each cell a render function poses or
 * dresses a rig, aims the camera with Frame, shoots, then pastes the picture and its label into
 * the sheet and records where it lies. WriteCharacterSheet runs both pages and saves them as PNG
 * files. Sheet rows count from the bottom up throughout.
 */
#include "content/characters/CharacterSheet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterOutfit.h"
#include "content/characters/CharacterClips.h"
#include "content/house/props/Looks.h"
#include "content/characters/FamilyMembers.h"
#include "interaction/Interactable.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/FontLibrary.h"

namespace content {

namespace {

using platform::PixelBuffer;
using platform::Transform;

constexpr const char* kSceneName = "CharacterSheet";
// With the members in a row along X, moving the camera to one of them is enough to picture it
// alone; the others need not be hidden.
constexpr float kSpacing = 12.0f;      // members stand this far apart, out of each other's view
constexpr float kFieldOfView = 30.0f;
constexpr float kLookDown = 10.0f;     // degrees, a little from above as in the house
constexpr int kLabelHeight = 22;       // pixels under each picture
constexpr int kRowGap = 6;
constexpr int kFontSize = 13;
const Color kSheetBackground{0.98f, 0.96f, 0.92f, 1.0f};
const Color kCellBackground{0.86f, 0.92f, 0.98f, 1.0f};
const Color kFloor{0.93f, 0.85f, 0.72f, 1.0f};
const Color kInk{0.2f, 0.18f, 0.22f, 1.0f};

// The order is the face index ShowFace takes, and these columns follow the state columns in each
// row.
constexpr std::array<const char*, 4> kFaces{"Eyes Normal", "Eyes Smile", "Eyes Surprise", "Mouth Open"};

// The moment of a clip that shows best what it is: the top of a hop, a full stride.
float TellingMoment(std::string_view state) {
    // 0.32 s is the top of the human hop, which runs from 0.12 to 0.52 s. For walking, 0.25 s is a
    // quarter of the adult's 1 s cycle, with the legs farthest apart. For wearing, 0.3 s is three
    // quarters of a 0.4 s wiggle, a full swing to one side. Matching part of the name serves
    // adult, kid, baby and cat alike.
    if (state.find("Surprise") != std::string_view::npos) return 0.32f;
    if (state.find("Walking") != std::string_view::npos) return 0.25f;
    if (state.find("Wearing") != std::string_view::npos) return 0.3f;
    return 0.25f;
}

constexpr int kLooksColumns = 12;
// Listed in OutfitType order, because a label's position is cast to that enum when the outfit is
// put on.
constexpr std::array<const char*, 6> kOutfitLabels{"DRESS1", "DRESS2", "PIJAMA1", "PIJAMA2", "SHIRT1", "SHIRT2"};
// The diapers continue the same enum at value 6, so DIAPER2 is 7.
constexpr std::array<const char*, 3> kDiaperLabels{"DIAPER1", "DIAPER2", "DIAPER3"};

CharacterType TypeOfMember(FamilyMember member) {
    switch (member) {
        case FamilyMember::Father: return CharacterType::Adult_Male;
        case FamilyMember::Mother: return CharacterType::Adult_Female;
        case FamilyMember::Son: return CharacterType::Kid_Male;
        case FamilyMember::Daughter: return CharacterType::Kid_Female;
        case FamilyMember::Baby: return CharacterType::Baby;
        case FamilyMember::Cat: return CharacterType::Cat;
    }
    return CharacterType::None;
}

// Shows variant `index` of a row laid out by cut and colour (each cut its four colours in a
// row), hiding the others.
void ShowVariant(const std::vector<platform::GameObject*>& variants, int index) {
    // An index that matches no entry hides them all; an empty list is left alone.
    for (std::size_t i = 0; i < variants.size(); ++i) variants[i]->SetActive(static_cast<int>(i) == index);
}

// What a render function needs from the loaded scene. The pointers refer to objects in that scene,
// so a Stage is of use only until it is unloaded.
struct Stage {
    platform::Camera* camera = nullptr;
    std::array<CharacterRig, kFamilySize> rigs;
};

Stage BuildStage(platform::Scene& scene) {
    Stage stage;
    platform::RenderSettings::Of(platform::Engine::Current()).ambientLight = Color(0.6f, 0.58f, 0.6f, 1.0f);
    platform::GameObject* sun = platform::GameObject::Create("Sun", scene);
    sun->transform()->SetLocalEulerAngles(Vector3(40.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<platform::Light>();
    light->type = platform::LightType::Directional;
    light->color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    light->intensity = 0.55f;

    platform::GameObject* eye = platform::GameObject::Create("SheetCamera", scene);
    eye->tag = platform::Camera::kMainCameraTag;
    stage.camera = eye->AddComponent<platform::Camera>();
    stage.camera->fieldOfView = kFieldOfView;
    stage.camera->nearClipPlane = 0.05f;
    stage.camera->farClipPlane = 30.0f;
    stage.camera->backgroundColor = kCellBackground;
    // Must agree with the square target set in StageSession::Begin, or the figures would come out
    // stretched.
    stage.camera->SetAspect(1.0f);

    platform::GameObject* holder = platform::GameObject::Create("Family", scene);
    // The groups a member is built into. They sit at the origin, so the spot given to each member
    // is also its place in the world.
    RoomParts parts;
    parts.root = holder->transform();
    parts.view = Group(parts.root, "View", Vector3(0.0f))->transform();
    parts.solids = Group(parts.root, "Solids", Vector3(0.0f))->transform();
    parts.interactables = Group(parts.root, "Interactables", Vector3(0.0f))->transform();
    const MaterialPtr floor = Paint(kFloor);
    for (int i = 0; i < kFamilySize; ++i) {
        const Vector3 spot(static_cast<float>(i) * kSpacing, 0.0f, 0.0f);
        Shape(parts.view, "Floor" + std::to_string(i), platform::ProceduralMesh::Plane(6.0f, 6.0f), floor, spot);
        CharacterRig& rig = stage.rigs[static_cast<std::size_t>(i)];
        // The loop index is the FamilyMember value, so rigs can be looked up by member and the
        // sheet's rows follow the enum's order.
        rig = MakeFamilyMember(static_cast<FamilyMember>(i), parts, spot);
        // They pose, they do not fall: there is no floor to stand on here but the picture's.
        rig.interactable->Rigidbody->SetUseGravity(false);
        rig.interactable->Rigidbody->SetIsKinematic(true);
        // Nothing here is touched or dragged: the drag would look for the game's managers.
        rig.interactable->TouchCollider->gameObject()->SetActive(false);
    }
    return stage;
}

// The stage scene is registered once with the engine; each load builds into the caller's stage.
Stage* stageBeingBuilt = nullptr;

platform::Scene* LoadStage(platform::Engine& engine, Stage& stage) {
    // A name is registered once, but a stage is loaded for each page. The callback therefore
    // captures nothing and finds the current caller's Stage through stageBeingBuilt; a captured
    // reference would outlive the first one.
    if (!engine.scenes().IsRegistered(kSceneName))
        engine.scenes().Register(kSceneName, [](platform::Scene& scene) {
            if (stageBeingBuilt) *stageBeingBuilt = BuildStage(scene);
        });
    // The pointer is set only around the load, so this relies on LoadScene running the builder
    // before it returns. Clearing it afterwards means a later load of the same scene cannot write
    // into a Stage that is gone; the builder then does nothing.
    stageBeingBuilt = &stage;
    platform::Scene* scene = engine.scenes().LoadScene(kSceneName);
    stageBeingBuilt = nullptr;
    return scene;
}

// A session of drawing cells of the stage: loads it (when the renderer can draw at all), then,
// from Begin, draws only when asked, at the cell size; afterwards everything is as before.
class StageSession {
public:
    StageSession(platform::Engine& e, const char* what) : engine(e), renderer(platform::Renderer::Of(e)) {
        // Without a drawing backend the scene stays null: loaded() is then false, callers give up,
        // and the destructor has nothing to undo.
        if (!renderer.backend().draws()) {
            platform::Log::Error(std::string(what) + " needs OpenGL: nothing can be drawn");
            return;
        }
        scene = LoadStage(engine, stage);
    }
    ~StageSession() {
        if (!scene) return;
        // Begin may not have been called, and then the renderer was never changed and the saved
        // flag means nothing.
        if (begun) {
            renderer.SetTargetSize(0, 0);
            renderer.drawInEngineFrame = drewInFrame;
        }
        // Unloading is asynchronous, so one more engine frame is run to let it proceed before the
        // caller goes on. The renderer's settings are put back first, so this frame already runs
        // under them.
        engine.scenes().UnloadSceneAsync(scene);
        engine.Frame(kFrame);
    }
    // A copy would unload the same scene a second time and restore the renderer twice.
    StageSession(const StageSession&) = delete;
    StageSession& operator=(const StageSession&) = delete;

    // To be checked before Begin or any use of stage, whose pointers are null when nothing was
    // loaded.
    bool loaded() const { return scene != nullptr; }
    // Wakes everything once and sets the renderer to draw `cellSize` square cells on request.
    void Begin(int cellSize) {
        // Drawing is switched off before the first frame, so components can start without the
        // stage being drawn. The old flag is saved here for the destructor; a second Begin would
        // save the switched-off value instead.
        begun = true;
        drewInFrame = renderer.drawInEngineFrame;
        renderer.drawInEngineFrame = false;
        engine.Frame(kFrame);
        renderer.SetTargetSize(cellSize, cellSize);
    }
    // Draws the stage through its camera into `picture`.
    bool Shoot(PixelBuffer& picture) {
        // Draws with whatever pose and camera are set at this moment. False means the pixels could
        // not be read back, and the picture should not be used.
        renderer.Draw();
        return renderer.ReadPixels(picture);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    platform::Engine& engine;
    platform::Renderer& renderer;
    // Filled while the constructor loads the scene, and open to the render functions, which pose
    // and dress its rigs directly.
    Stage stage;

private:
    platform::Scene* scene = nullptr;
    bool begun = false;
    bool drewInFrame = true;
};

// Frames a square view of `height` (scene units) centred on `centre`, from the front.
void Frame(platform::Camera& camera, const Vector3& centre, float height) {
    // Half the height divided by the tangent of half the field of view: a 0.6 high view needs 0.3
    // / tan(15 degrees), about 1.12 units.
    const float distance = height * 0.5f / std::tan(glm::radians(kFieldOfView * 0.5f));
    const float down = glm::radians(kLookDown);
    // The camera moves up and back by the same angle it is pitched down, so its axis passes
    // through the centre whatever the distance. At 1.12 units that is about 0.19 up and 1.10 back.
    // The camera has no parent, so its local position is a world position.
    camera.transform()->SetLocalPosition(centre + Vector3(0.0f, std::sin(down) * distance, -std::cos(down) * distance));
    camera.transform()->SetLocalEulerAngles(Vector3(kLookDown, 0.0f, 0.0f));
}

void ShowFace(const CharacterRig& rig, int face) {
    // Face 3 is the open mouth together with the normal eyes, so for faces 0 to 3 exactly one eye
    // set is on. The mouth may be missing from a rig, but the eye sets may not.
    rig.eyesNormal->SetActive(face == 0 || face == 3);
    rig.eyesSmile->SetActive(face == 1);
    rig.eyesSurprise->SetActive(face == 2);
    if (rig.mouth) rig.mouth->SetActive(face == 3);
}

// Taken from the head pivot's present height, so the rig must be standing when this is called; a
// sitting or lying pose would give too small a figure. The cat has a fixed height.
float FigureHeight(const CharacterRig& rig) { return rig.member == FamilyMember::Cat ? 0.62f : rig.headPivot->position().y + 0.1f; }

// Copies `cell` into the sheet with its bottom-left corner at (x, y).
void Paste(PixelBuffer& sheet, const PixelBuffer& cell, int x, int y) {
    // Cell and sheet both count rows from the bottom, so nothing is flipped. Rows above or below
    // the sheet are skipped and the right edge is cut, but x itself must lie inside the sheet.
    for (int row = 0; row < cell.height; ++row) {
        const int to = y + row;
        if (to < 0 || to >= sheet.height) continue;
        const std::size_t width = static_cast<std::size_t>(std::min(cell.width, sheet.width - x));
        std::copy_n(&cell.rgba[static_cast<std::size_t>(row * cell.width) * 4], width * 4,
                    &sheet.rgba[(static_cast<std::size_t>(to) * sheet.width + x) * 4]);
    }
}

// Writes `text` centred in the box [x, x + width) with its baseline area at y .. y + height.
void Label(PixelBuffer& sheet, const std::string& text, int x, int y, int width, int height, bool bold) {
    // A font or surface that cannot be had leaves the label out and the picture stands without it,
    // so labels never make a sheet fail.
    TTF_Font* font = platform::FontLibrary::Shared().Get(bold ? platform::FontStyle::Bold : platform::FontStyle::Normal,
                                                         bold ? kFontSize + 3 : kFontSize);
    if (!font) return;
    // The glyphs are drawn white because only their alpha is used; the colour comes from kInk
    // during the blend.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    // The conversion fixes four bytes per pixel in a known order for the loop below. The first
    // surface is freed at once, whether or not the conversion worked.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return;
    // Text wider than its box starts at the left edge, and the loop cuts it off at the right, so
    // it cannot run into the next cell.
    const int left = x + std::max(0, (width - argb->w) / 2);
    // The top is one past the highest row drawn. With y = 0, a height of 22 and glyphs 16 high it
    // is 22 - 3 = 19, and the glyph rows go from 18 down to 3, turning SDL's top-down image over.
    const int top = y + height - std::max(0, (height - argb->h) / 2);  // sheet rows count upwards
    for (int row = 0; row < argb->h; ++row)
        for (int col = 0; col < argb->w; ++col) {
            const int px = left + col;
            const int py = top - 1 - row;
            if (px < 0 || px >= sheet.width || py < 0 || py >= sheet.height || px >= x + width) continue;
            // Rows are stepped by the pitch, since SDL may pad them beyond four bytes per pixel.
            const auto* source = static_cast<const std::uint8_t*>(argb->pixels) + row * argb->pitch + col * 4;
            const float alpha = static_cast<float>(source[3]) / 255.0f;  // ARGB8888 is B, G, R, A in memory
            std::uint8_t* to = &sheet.rgba[(static_cast<std::size_t>(py) * sheet.width + px) * 4];
            // Blends the three colour channels by the glyph's coverage and leaves the sheet's own
            // alpha as it was. At full coverage the red becomes 0.2 * 255 = 51.
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<std::uint8_t>(std::lround(to[c] * (1.0f - alpha) + kInk[c] * 255.0f * alpha));
        }
    SDL_FreeSurface(argb);
}

}  // namespace

// False with out untouched means the stage could not be loaded. False after a failed shot leaves a
// sheet with the cells drawn so far.
bool RenderCharacterSheet(platform::Engine& engine, CharacterSheet& out, int cellSize) {
    StageSession session(engine, "The character sheet");
    if (!session.loaded()) return false;
    Stage& stage = session.stage;
    session.Begin(cellSize);

    // The longest row sets the width. The kid has 7 states and 4 faces, which makes 11 columns;
    // shorter rows leave background on the right.
    int columns = 0;
    for (const CharacterRig& rig : stage.rigs)
        columns = std::max(columns, static_cast<int>(StateNamesOf(RigKindOf(rig.member)).size() + kFaces.size()));
    const int rowHeight = cellSize + kLabelHeight + kRowGap;
    const int nameWidth = 90;
    // With cells of 200 pixels a row is 228 high, so the image is 90 + 11 * 206 = 2356 wide and 6
    // * 228 + 6 = 1374 high.
    out.image.Resize(nameWidth + columns * (cellSize + kRowGap), kFamilySize * rowHeight + kRowGap);
    out.image.Fill(kSheetBackground);
    out.cells.clear();

    PixelBuffer picture;
    bool ok = true;
    for (int row = 0; row < kFamilySize; ++row) {
        const CharacterRig& rig = stage.rigs[static_cast<std::size_t>(row)];
        // In that example the first member starts at 1374 - 228 = 1146 and the last at 6, which
        // leaves one gap along the bottom edge.
        const int y = out.image.height - (row + 1) * rowHeight;  // the first member on top
        Label(out.image, NameOf(rig.member), 0, y + kLabelHeight, nameWidth, cellSize, true);
        const Vector3 feet = rig.interactable->transform()->position();
        // Takes the member's place along the row but the floor's height, so the root's own height
        // does not shift the framing.
        const Vector3 ground(feet.x, 0.0f, feet.z);
        const auto states = StateNamesOf(RigKindOf(rig.member));
        // Has to come before FigureHeight, which measures the pose the rig is in. That one height
        // then frames the whole row, so a hop or a seat shows as a change of place within the
        // cell.
        rig.animator->Play(states.front(), 0, 0.0f, 0.0f);
        const float height = FigureHeight(rig);  // standing: every pose is framed alike
        for (int column = 0; column < static_cast<int>(states.size() + kFaces.size()); ++column) {
            // Columns past the states are faces, taken at the very start of the idle so that the
            // head is in the same position in all of them.
            const bool face = column >= static_cast<int>(states.size());
            const std::string label = face ? kFaces[static_cast<std::size_t>(column) - states.size()]
                                           : std::string(states[static_cast<std::size_t>(column)]);
            // No engine frame runs between this and the shot, so the loop counts on Play posing
            // the rig at once.
            rig.animator->Play(face ? states.front() : states[static_cast<std::size_t>(column)], 0,
                               face ? 0.0f : TellingMoment(label), 0.0f);
            ShowFace(rig, face ? column - static_cast<int>(states.size()) : 0);
            if (face) {
                // The head pivot is higher than the point to look at, so the view is centred below
                // it, less far for the small head of the cat.
                const Vector3 head = rig.headPivot->position() - Vector3(0.0f, rig.member == FamilyMember::Cat ? 0.08f : 0.2f, 0.0f);
                Frame(*stage.camera, head, rig.member == FamilyMember::Cat ? 0.3f : 0.55f);
            } else {
                // A quarter more than the figure's height leaves a margin. The minimum of 0.7
                // keeps small members from filling the cell: the cat's 0.62 gives a view of 0.875.
                Frame(*stage.camera, ground + Vector3(0.0f, height * 0.5f, 0.0f), std::max(height, 0.7f) * 1.25f);
            }
            if (!session.Shoot(picture)) {
                // Ends this member's row only; the next rows are still tried, and the result stays
                // false.
                ok = false;
                break;
            }
            const int x = nameWidth + column * (cellSize + kRowGap);
            Paste(out.image, picture, x, y + kLabelHeight);
            Label(out.image, label, x, y, cellSize, kLabelHeight, false);
            // Records the picture's square without the label strip under it, in the sheet's
            // bottom-up pixels.
            out.cells.push_back(SheetCell{NameOf(rig.member), label, x, y + kLabelHeight, cellSize});
        }
        // Reached after a failed shot too, so a member is not left with the open mouth.
        ShowFace(rig, 0);
    }
    return ok;
}

bool RenderLooksSheet(platform::Engine& engine, CharacterSheet& out, int cellSize) {
    StageSession session(engine, "The page of looks");
    if (!session.loaded()) return false;
    Stage& stage = session.stage;
    // Each human gets its look component, filled from its rig's variants.
    std::array<CharacterOutfit*, kFamilySize> outfits{};
    // Done before Begin, so that its first engine frame finds the components in place. The cat has
    // no looks; its entry stays null, and the loops below skip it by that.
    for (std::size_t i = 0; i < stage.rigs.size(); ++i) {
        const CharacterRig& rig = stage.rigs[i];
        if (rig.member == FamilyMember::Cat) continue;
        auto* character = rig.interactable->gameObject()->AddComponent<Character>();
        // Set before AttachOutfit is called, so that it receives a character whose type is already
        // known.
        character->CharacterType = TypeOfMember(rig.member);
        outfits[i] = AttachOutfit(*character);
    }
    session.Begin(cellSize);  // the starting looks are put on

    // The cells of each member, in order, drawn into rows of kLooksColumns.
    struct Look {
        std::string label;
        bool head = false;  // framed on the head (hair, beard) or the whole figure (outfit)
    };
    // The looks are listed first and drawn later, because the image must have its full height
    // before anything is pasted into it.
    std::array<std::vector<Look>, kFamilySize> looks;
    int rows = 0;
    for (std::size_t i = 0; i < stage.rigs.size(); ++i) {
        const CharacterOutfit* outfit = outfits[i];
        if (!outfit) continue;
        const bool baby = stage.rigs[i].member == FamilyMember::Baby;
        if (baby)
            for (const char* label : kDiaperLabels) looks[i].push_back({label, false});
        else
            for (const char* label : kOutfitLabels) looks[i].push_back({label, false});
        const int colours = CharacterOutfit::kHairColours;
        // Splits the running index into cut and colour, with colours counted from 1: with four
        // colours, index 5 becomes "Hair 1/2".
        for (std::size_t h = 0; h < outfit->HairCuts.size(); ++h)
            looks[i].push_back({"Hair " + std::to_string(h / colours) + "/" + std::to_string(h % colours + 1), true});
        for (std::size_t b = 0; b < outfit->Beards.size(); ++b)
            looks[i].push_back({"Beard " + std::to_string(b / colours) + "/" + std::to_string(b % colours + 1), true});
        // Division rounded up: 12 looks take one row and 13 take two. A member always starts on a
        // new row.
        rows += (static_cast<int>(looks[i].size()) + kLooksColumns - 1) / kLooksColumns;
    }
    const int rowHeight = cellSize + kLabelHeight + kRowGap;
    const int nameWidth = 90;
    out.image.Resize(nameWidth + kLooksColumns * (cellSize + kRowGap), rows * rowHeight + kRowGap);
    out.image.Fill(kSheetBackground);
    out.cells.clear();

    PixelBuffer picture;
    bool ok = true;
    int row = 0;
    // Unlike the other page, a failed shot here ends the whole drawing, since ok is tested for
    // each member.
    for (std::size_t i = 0; i < stage.rigs.size() && ok; ++i) {
        CharacterOutfit* outfit = outfits[i];
        if (!outfit) continue;
        const CharacterRig& rig = stage.rigs[i];
        const auto states = StateNamesOf(RigKindOf(rig.member));
        rig.animator->Play(states.front(), 0, 0.0f, 0.0f);
        const int firstRow = row;
        Label(out.image, NameOf(rig.member), 0, out.image.height - (firstRow + 1) * rowHeight + kLabelHeight, nameWidth, cellSize, true);
        const Vector3 feet = rig.interactable->transform()->position();
        const Vector3 ground(feet.x, 0.0f, feet.z);
        const float height = FigureHeight(rig);
        // What remains without hair and beards: 6 outfits for a human or 3 diapers for the baby.
        // The branches below test n in the order the labels were added, so the two must stay in
        // step.
        const std::size_t outfitCount = looks[i].size() - outfit->HairCuts.size() - outfit->Beards.size();
        for (std::size_t n = 0; n < looks[i].size(); ++n) {
            const Look& look = looks[i][n];
            if (n < outfitCount) {
                // The count tells diapers from outfits and moves their numbers past the six
                // outfits: the baby's n = 1 becomes 7.
                outfit->ChangeOutfit(static_cast<OutfitType>((outfitCount == kDiaperLabels.size() ? 6 : 0) + static_cast<int>(n)));
            } else if (n < outfitCount + outfit->HairCuts.size()) {
                // Nothing puts the earlier looks back: the hair cells are drawn in the last
                // outfit, and the beard cells with the last haircut.
                ShowVariant(outfit->HairCuts, static_cast<int>(n - outfitCount));
            } else {
                ShowVariant(outfit->Beards, static_cast<int>(n - outfitCount - outfit->HairCuts.size()));
            }
            // One engine frame lets the change of look take effect before the shot.
            engine.Frame(StageSession::kFrame);
            if (look.head) {
                Frame(*stage.camera, rig.headPivot->position() - Vector3(0.0f, 0.15f, 0.0f), 0.6f);
            } else {
                Frame(*stage.camera, ground + Vector3(0.0f, height * 0.5f, 0.0f), std::max(height, 0.7f) * 1.25f);
            }
            if (!session.Shoot(picture)) {
                ok = false;
                break;
            }
            // Wraps after 12 cells: n = 12 goes to the first column of the next row.
            row = firstRow + static_cast<int>(n) / kLooksColumns;
            const int x = nameWidth + static_cast<int>(n % kLooksColumns) * (cellSize + kRowGap);
            const int y = out.image.height - (row + 1) * rowHeight;
            Paste(out.image, picture, x, y + kLabelHeight);
            Label(out.image, look.label, x, y, cellSize, kLabelHeight, false);
            out.cells.push_back(SheetCell{NameOf(rig.member), look.label, x, y + kLabelHeight, cellSize});
        }
        // The inner loop leaves row at the last one it used, so this moves to the first free row
        // for the next member.
        ++row;
    }
    return ok;
}

// Writes two files, and true means both were saved. If the second fails, the first stays on disk.
// The given cell size applies to the first page; the page of looks uses its own default.
bool WriteCharacterSheet(platform::Engine& engine, const std::string& path, int cellSize) {
    CharacterSheet sheet;
    if (!RenderCharacterSheet(engine, sheet, cellSize)) return false;
    if (!sheet.image.WritePng(path)) {
        platform::Log::Error("The character sheet could not be written to " + path);
        return false;
    }
    platform::Log::Info("Character sheet written to " + path);
    CharacterSheet looks;
    // Puts "-looks" before the extension: "out/family.png" gives "out/family-looks.png". A dot in
    // a folder name does not count as one, so "out.v2/family" gives "out.v2/family-looks.png".
    // With no slash, find_last_of returns npos, and adding 1 wraps it to 0, so any dot is
    // accepted.
    const std::size_t dot = path.rfind('.');
    const std::string looksPath =
        (dot == std::string::npos || dot < path.find_last_of('/') + 1 ? path : path.substr(0, dot)) + "-looks" +
        (dot == std::string::npos || dot < path.find_last_of('/') + 1 ? std::string(".png") : path.substr(dot));
    // The first page's session has ended by now, so this one loads a stage of its own. If the
    // drawing fails, nothing is written.
    if (!RenderLooksSheet(engine, looks) || !looks.image.WritePng(looksPath)) {
        platform::Log::Error("The page of looks could not be written to " + looksPath);
        return false;
    }
    platform::Log::Info("Page of looks written to " + looksPath);
    return true;
}

}  // namespace content
