/*
 * Assembles the play scene in one pass: manager and sounds, then house, room controller, effects
 * and interface, and the game flow last. BuildHouse and BuildHud return layouts whose objects are
 * wired into the controller, the manager and the flow, so each must run before its layout is read.
 * RegisterPlayScene only hands the builder to the scene manager, under the same name the game
 * manager gets as its first scene.
 */
#include "content/PlayScene.h"

#include "content/fx/EffectPools.h"
#include "content/house/House.h"
#include "content/hud/Hud.h"
#include "content/sound/MusicLoader.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameDelegate.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/render/CameraBlur.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace content {

namespace {

// The manager keeps a pointer to this, so it has to outlive the scene and cannot be a local of the
// builder.
const AppDefinition kApp{"sunnyrooms", "Sunny Rooms", "com.sunnyrooms.house"};

void FillSceneSounds(SceneSound& sounds) {
    const SoundLibrary& library = SoundLibrary::Get();
    for (const SceneSound::ClipField& field : SceneSound::ClipFields()) {
        // Each table entry pairs a clip name with a pointer to the SceneSound member it fills. A
        // clip that is not found leaves that member null and is logged, and the build goes on.
        sounds.*field.member = library.Find(field.name);
        if (!(sounds.*field.member)) platform::Log::Warning(std::string("Sound ") + field.name + " was not generated");
    }
}

SceneController* BuildSceneController(platform::Scene& scene, const HouseLayout& house) {
    auto* controller = platform::GameObject::Create("SceneController", scene)->AddComponent<SceneController>();
    // Stops at the shorter of the two lists: with 3 rooms and 5 slots, slots 3 and 4 keep their
    // defaults, and rooms beyond the last slot are not listed.
    for (std::size_t i = 0; i < house.rooms.size() && i < controller->RoomList.size(); ++i)
        controller->RoomList[i] = house.rooms[i];
    MusicLoader::Attach(*controller, SoundLibrary::Get());
    return controller;
}

}  // namespace

void BuildPlayScene(platform::Scene& scene) {
    auto* managerObject = platform::GameObject::Create("GameManager", scene);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->appDefinition = &kApp;
    manager->firstSceneName = kPlaySceneName;
    manager->soundKit = platform::GameObject::Create("SoundKit", managerObject->transform())->AddComponent<KivvoKit::SoundKit>();
    FillSceneSounds(*platform::GameObject::Create("SceneSound", scene)->AddComponent<SceneSound>());

    const HouseLayout house = BuildHouse(scene);
    BuildSceneController(scene, house);
    BuildEffects(scene);
    const HudLayout hud = BuildHud(scene);
    manager->userInterface = hud.canvas->gameObject();

    auto* flow = platform::GameObject::Create("GameFlow", scene)->AddComponent<GameDelegate>();
    // The introduction sequence is not part of the game yet: Play goes straight to play.
    flow->BybassIntroduction = true;
    flow->GameTitle = hud.title;
    flow->ambientLightSelection = house.dayNightSlider;
    // The blur and the raycaster sit on the same object as the house camera; without a camera both
    // flow fields keep their defaults.
    if (house.camera) {
        flow->mainCamera = house.camera->GetComponent<platform::CameraBlur>();
        flow->touchRaycaster = house.camera->GetComponent<platform::PointerRaycaster>();
    }
}

void RegisterPlayScene(platform::Engine& engine) {
    engine.scenes().Register(kPlaySceneName, [](platform::Scene& scene) { BuildPlayScene(scene); });
}

}  // namespace content
