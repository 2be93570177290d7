/*
 * Prepares worlds for tests in two ways: the real play scene brought to its title, or a small
 * scene with managers, a camera and the Playing state. Clips made here are silent and serve only
 * to be told apart and timed.
 */
#include "support/GameFixture.h"

#include <cmath>

#include "content/PlayScene.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameManager.h"
#include "interaction/InteractableDragAndDrop.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiModule.h"
#include "platform/scene/Transform.h"

namespace testing_support {

platform::AudioClip TestClip(const char* name, float seconds) {
    platform::AudioClip clip{name, 100, 1, {}};
    // At 100 samples a second 0.1 s gives 10; rounding keeps a product just under a whole number
    // from losing a sample.
    clip.samples.resize(static_cast<std::size_t>(std::lround(seconds * 100.0f)));
    return clip;
}

bool LoadPlaySceneAtTheTitle(TestWorld& world) {
    platform::UiModule::Of(world.engine()).screen = {1280.0f, 720.0f};
    content::SoundLibrary::Get().WaitForAll();
    content::RegisterPlayScene(world.engine());
    platform::AsyncOperation* load = world.engine().scenes().LoadSceneAsync(content::kPlaySceneName);
    if (!load) return false;
    // Loading advances with the world's frames, so it is stepped, ten times at most, and a load
    // that never ends returns false.
    for (int i = 0; i < 10 && !load->isDone(); ++i) world.Step();
    if (!load->isDone() || !GameManager::instance()) return false;
    GameManager::instance()->SetGameState(GameState::GameTitle);
    world.StepSeconds(1.5f);  // the title builds up
    return true;
}

Managers AddManagers(platform::Scene& scene) {
    Managers m;
    m.holder = platform::GameObject::Create("Managers", scene);
    m.holder->SetActive(false);  // the manager wakes with its kit already set
    m.kit = m.holder->AddComponent<KivvoKit::SoundKit>();
    m.manager = m.holder->AddComponent<GameManager>();
    m.manager->soundKit = m.kit;
    m.sounds = m.holder->AddComponent<SceneSound>();
    m.holder->SetActive(true);
    return m;
}

void GameFixture::SetUp() {
    managers = AddManagers(world.scene());
    manager = managers.manager;
    kit = managers.kit;
    sounds = managers.sounds;
    sounds->OnDrag = &dragClip;
    sounds->OnDrop = &dropClip;

    platform::GameObject* rig = world.Create("CameraRig");
    platform::GameObject* eye = world.Create("MainCamera", rig->transform());
    eye->tag = platform::Camera::kMainCameraTag;
    eye->transform()->SetLocalPosition(kCameraPose);
    eye->transform()->SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
    camera = eye->AddComponent<platform::Camera>();
    camera->fieldOfView = 32.0f;
    eye->AddComponent<platform::PointerRaycaster>();
    // Comes last, so that play begins with the sounds and the camera in place.
    manager->SetGameState(GameState::Playing);
}

platform::GameObject* GameFixture::ReceiverBox(const std::string& name, float z) {
    platform::GameObject* go = world.Create(name);
    go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    go->transform()->SetPosition({kCameraPose.x, 1.5f, z});
    auto* box = go->AddComponent<platform::BoxCollider>();
    // Centred at y = 1.5, the box spans -4.5 to 7.5 in height and 3 to either side of the camera,
    // yet is only 0.2 deep, so boxes at different z stay apart.
    box->SetSize({6.0f, 12.0f, 0.2f});
    box->SetIsTrigger(true);
    return go;
}

int GameFixture::PlayingSfx(const platform::AudioClip* clip) const {
    int n = 0;
    // Empty channels are skipped. Clips are compared by address, so two with the same name still
    // count separately.
    for (platform::AudioSource* s : kit->sfxChannels) n += s && s->isPlaying() && s->clip == clip ? 1 : 0;
    return n;
}

}  // namespace testing_support
