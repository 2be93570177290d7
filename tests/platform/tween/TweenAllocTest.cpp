// Steady state: with tweens, paths and sequences starting and finishing every frame, a frame
// allocates nothing once the pools have grown.
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "support/AllocCounter.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::AllocationScope;
using testing_support::WorldTest;

namespace {

// Checks that the tween system reuses its storage instead of allocating. StartSome feeds a
// repeating mix of tweens, paths, sequences and kills into the world, and the test steps one frame
// after each batch. A first stretch lets the pools reach their working size; after that the
// allocation count, pool size and completions are compared with values taken at the boundary. The
// fixture owns the boxes and floats that the running tweens point into, so both must stay in place
// throughout.
class TweenAllocTest : public WorldTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 64; ++i) boxes.push_back(world.Create("Box")->transform());
        // Sized once and not resized later: the getter and setter lambdas keep raw pointers into
        // this storage.
        values.assign(64, 0.0f);
    }

    // Starts a mix of tweens whose lengths (2..40 frames) keep a few hundred alive at once.
    void StartSome(int frame) {
        static const Vector3 kWaypoints[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
        for (int k = 0; k < 12; ++k) {
            // Numbers the starts consecutively. Frame 5, k 3 gives n = 63: box 63, 26 frames long
            // (63 % 39 = 24, plus 2), and kind 3, a value tween. Twelve consecutive numbers hit
            // each of the six kinds twice a frame.
            const int n = frame * 12 + k;
            Transform* box = boxes[static_cast<std::size_t>(n % 64)];
            float* value = &values[static_cast<std::size_t>(n % 64)];
            const float d = static_cast<float>(2 + n % 39) / 60.0f;
            switch (n % 6) {
                case 0: Tween::Move(box, Vector3(1, 2, 3), d).SetEase(Ease::OutBack).OnComplete([this] { ++completed; }); break;
                case 1: Tween::Rotate(box, Vector3(0, 90, 0), d).SetLoops(2, LoopType::Yoyo); break;
                case 2: Tween::Path(box, kWaypoints, d, PathOptions{.orientToPath = true}); break;
                case 3: Tween::To(box, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, d); break;
                case 4:
                    Sequence::Create()
                        .Append(Tween::Scale(box, 2.0f, d * 0.5f))
                        .AppendCallback([this] { ++completed; })
                        .Append(Tween::Jump(box, Vector3(0.0f), 1.0f, 2, d * 0.5f));
                    break;
                default: Tween::Kill(box, n % 4 == 0); break;
            }
        }
    }

    std::vector<Transform*> boxes;
    std::vector<float> values;
    int completed = 0;
};

}  // namespace

TEST_F(TweenAllocTest, FramesAllocateNothingOnceThePoolsHaveGrown) {
    int frame = 0;
    // The mix repeats after 2496 starts, the least common multiple of 64, 39 and 6, which is 208
    // frames. 600 frames therefore show the pools each combination at least twice before counting
    // starts.
    for (; frame < 600; ++frame) {
        StartSome(frame);
        world.Step();
    }
    const int completedBefore = completed;
    const std::size_t poolBefore = TweenRunner::Of(world.engine()).PoolSize();
    AllocationScope scope;
    for (; frame < 2600; ++frame) {
        StartSome(frame);
        world.Step();
    }
    // Read before the other checks, so nothing they do can enter the count.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(completed, completedBefore + 1000);  // tweens really ran to their ends meanwhile
    EXPECT_EQ(TweenRunner::Of(world.engine()).PoolSize(), poolBefore);
    EXPECT_GT(TweenRunner::Of(world.engine()).ActiveCount(), 50);
}
