// The hot paths of the core and the sound kit allocate nothing once warmed up.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/MessageKit.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/AllocCounter.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::AllocationScope;
using testing_support::WorldTest;

namespace {

// Runs a component that uses state changes, messages and sounds in every frame, and counts
// allocations over a long stretch. Warm-up frames come first, so tables and buffers can grow
// before the counter opens.
constexpr int kMessage = 424242;

// Each frame: reaches the managers, changes state, posts a message and plays a sound.
class Player : public Component {
public:
    int heard = 0;
    void OnMessage() { ++heard; }
    void OnState() { ++heard; }

protected:
    void Update() override {
        GameManager* game = GameManager::instance();
        // Alternates by frame number, so each call is a real change and the state handlers have
        // work to do.
        game->SetGameState(Time::frameCount() % 2 ? GameState::Playing : GameState::Paused);
        KivvoKit::MessageKit<>::Post(kMessage);
        game->soundKit->PlayClip(SceneSound::instance()->OnDrop);
        // The search may find no free source, and the looping clips keep theirs busy, so the
        // result is checked before use.
        if (AudioSource* loop = game->soundKit->FindFreeAudioSource(KivvoKit::SoundKitChannel::MUSIC_CHANNEL)) {
            game->soundKit->PlayClip(SceneSound::instance()->OnDrop, loop)->loop = true;
        }
    }
};

}  // namespace

TEST_F(WorldTest, SteadyFramesOfStateChangesMessagesAndSoundsAllocateNothing) {
    AudioSystem::Of(world.engine()).UseNullBackend();
    AudioClip drop;
    drop.samples.resize(2000);
    const testing_support::Managers managers = testing_support::AddManagers(world.scene());
    managers.sounds->OnDrop = &drop;
    GameManager* game = managers.manager;
    auto* player = world.Create("Player")->AddComponent<Player>();
    game->gameStateChanged.Add<&Player::OnState>(player);
    KivvoKit::MessageKit<>::AddObserver(kMessage, Delegate<>::Member<&Player::OnMessage>(player));

    world.Step(60);
    AllocationScope scope;
    world.Step(2000);
    EXPECT_EQ(scope.Count(), 0u);
    // Two calls a frame over 2060 frames make about 4120, which proves that the measured frames
    // really did the work.
    EXPECT_GT(player->heard, 4000);
    // The table is static and would keep a handler pointing at this world's player.
    KivvoKit::MessageKit<>::ClearMessageTable(kMessage);
}
