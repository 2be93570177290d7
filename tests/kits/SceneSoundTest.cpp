// The shared clip table: every field reachable by its name, each name once.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kits/SceneSound.h"
#include "support/TestWorld.h"

using testing_support::WorldTest;

TEST_F(WorldTest, EveryClipFieldIsListedOnceUnderItsOwnName) {
    auto* table = world.Create("SceneSound")->AddComponent<SceneSound>();
    std::vector<platform::AudioClip> clips(SceneSound::kClipCount);
    std::set<std::string> names;
    const auto& fields = SceneSound::ClipFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        names.insert(fields[i].name);
        table->*fields[i].member = &clips[i];
    }
    EXPECT_EQ(names.size(), 82u);
    // Each entry wrote its own field: no two entries share a member.
    std::set<const platform::AudioClip*> distinct;
    for (const auto& f : fields) distinct.insert(table->*f.member);
    EXPECT_EQ(distinct.size(), 82u);
    EXPECT_EQ(table->GenericButton, &clips.front());
    EXPECT_EQ(table->Stretch, &clips.back());
    EXPECT_EQ(SceneSound::instance(), table);
}
