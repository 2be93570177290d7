// Tweens owned by a component: they run like any other while it lives and stop silently, before
// touching anything, once it is destroyed.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Checks what becomes of a tween or sequence when the component set as its owner is destroyed,
// compared with one whose owner survives. Animator starts two tweens owned by itself, one moving
// another object and one changing its own field, and their callbacks count into a Calls record
// held by the test. Each destruction test runs briefly, destroys the owner, takes a snapshot once
// that frame is over, then steps past the point where the tweens would have ended and expects
// nothing to have changed.
struct Calls {
    int updates = 0, completes = 0, kills = 0, setter = 0;
};

// The owner: its callbacks count into a record that outlives it, reaching it through the owner,
// so a late call into a freed owner also shows under the sanitizers.
class Animator : public Component {
public:
    // Must be set before Animate's tweens run, since the callbacks dereference it unchecked.
    Calls* calls = nullptr;
    float value = 0.0f;

    void Animate(Transform* subject) {
        Tween move = Tween::Move(subject, Vector3(10.0f, 0.0f, 0.0f), 1.0f);
        // This tween writes into the component itself, so a setter call after the owner's death
        // would touch freed memory.
        Tween fade = Tween::To(
            TweenTarget::Of(&value), [this] { return value; },
            [this](float v) {
                value = v;
                ++calls->setter;
            },
            1.0f, 1.0f);
        // Both handles get the same callbacks, so a normal finish counts two completes and two
        // kills. The handles are locals; the tweens run on after they go out of scope.
        for (Tween* t : {&move, &fade}) {
            t->SetOwner(this)
                .OnUpdate([this] { ++calls->updates; })
                .OnComplete([this] { ++calls->completes; })
                .OnKill([this] { ++calls->kills; });
        }
    }
};

}  // namespace

TEST_F(WorldTest, AnOwnedTweenStopsSilentlyWhenItsOwnerIsDestroyed) {
    Calls calls;
    Transform* subject = world.Create("Subject")->transform();
    auto* owner = world.Create("Owner")->AddComponent<Animator>();
    owner->calls = &calls;
    // Lets the test confirm that the component is really gone, which the raw owner pointer could
    // not show.
    Ref<Animator> alive(owner);
    owner->Animate(subject);
    world.StepSeconds(0.25f);
    ASSERT_GT(subject->position().x, 0.0f) << "it runs while its owner lives";

    Object::Destroy(owner->gameObject());
    world.Step();  // the owner goes at the end of this frame
    ASSERT_FALSE(alive);
    // Taken after the destroying frame, because the tweens may still advance during it.
    const Vector3 left = subject->position();
    const Calls before = calls;
    // About 0.75 s of the one-second tweens was left, so 1.5 s would carry a survivor through its
    // completion.
    world.StepSeconds(1.5f);
    EXPECT_EQ(subject->position(), left) << "the target is not touched";
    EXPECT_EQ(calls.setter, before.setter);
    EXPECT_EQ(calls.updates, before.updates);
    EXPECT_EQ(calls.completes, 0);
    EXPECT_EQ(calls.kills, 0) << "no kill callback either";
    // The subject is still alive, so its tween can have ended only through the owner.
    EXPECT_FALSE(Tween::IsTweening(TweenTarget(subject)));
}

TEST_F(WorldTest, AnOwnedTweenWhoseOwnerLivesEndsWithItsCallbacks) {
    Transform* subject = world.Create("Subject")->transform();
    Calls calls;
    auto* owner = world.Create("Owner")->AddComponent<Animator>();
    owner->calls = &calls;
    owner->Animate(subject);
    world.StepSeconds(1.1f);
    EXPECT_EQ(subject->position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(owner->value, 1.0f);
    EXPECT_EQ(calls.completes, 2);
    // Reaching the end naturally fires the kill callback too, once per tween.
    EXPECT_EQ(calls.kills, 2);
}

TEST_F(WorldTest, AnOwnedSequenceStopsWithItsOwnerBeforeItsChildrenCallBack) {
    Calls calls;
    Transform* subject = world.Create("Subject")->transform();
    auto* owner = world.Create("Owner")->AddComponent<Animator>();
    owner->calls = &calls;
    // The owner is set on the sequence alone. The move targets a subject that survives, so it has
    // to stop through its parent, and the callback, due at 1 s, would dereference the dead owner
    // if it ran.
    Sequence::Create()
        .Append(Tween::Move(subject, Vector3(5.0f, 0.0f, 0.0f), 1.0f))
        .AppendCallback([owner] { ++owner->calls->completes; })
        .SetOwner(owner);
    world.StepSeconds(0.25f);
    ASSERT_GT(subject->position().x, 0.0f);

    Object::Destroy(owner->gameObject());
    world.Step();
    const Vector3 left = subject->position();
    world.StepSeconds(1.5f);
    EXPECT_EQ(subject->position(), left) << "the child tween stopped with the sequence";
    EXPECT_EQ(calls.completes, 0) << "the callback into the dead owner never ran";
}
