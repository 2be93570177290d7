// RefList: a list of weak handles that reads only living entries, for engine types and for
// interfaces implemented by components.
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RefList.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

class IListener {
public:
    virtual ~IListener() = default;
    virtual int Id() const = 0;
};

class Listener : public Component, public IListener {
public:
    int id = 0;
    int Id() const override { return id; }
};

Listener* MakeListener(testing_support::TestWorld& world, int id) {
    auto* l = world.Create("Listener" + std::to_string(id))->AddComponent<Listener>();
    l->id = id;
    return l;
}

template <class T>
std::vector<int> Ids(const RefList<T>& list) {
    std::vector<int> ids;
    for (T* item : list) ids.push_back(item->Id());
    return ids;
}

}  // namespace

TEST_F(WorldTest, ARefListSkipsEntriesWhoseObjectDiedAndPruneDropsThem) {
    RefList<Listener> byType;
    RefList<IListener> byInterface;
    std::vector<Listener*> made;
    for (int id = 1; id <= 4; ++id) {
        made.push_back(MakeListener(world, id));
        byType.Add(made.back());
        byInterface.Add(made.back());
    }
    // The first and the last die: the walk must skip a dead head and a dead tail.
    for (Listener* dying : {made[0], made[3]}) Object::Destroy(dying->gameObject());
    world.Step();
    MakeListener(world, 9);  // may reuse a freed slot; must not read as a listed entry

    EXPECT_EQ(Ids(byType), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(byInterface), (std::vector<int>{2, 3}));
    EXPECT_EQ(byType.Count(), 2u);
    EXPECT_EQ(byType.First(), made[1]);
    EXPECT_EQ(byInterface.First(), static_cast<IListener*>(made[1]));
    EXPECT_FALSE(byType.Contains(made[0]));
    EXPECT_FALSE(byType.Remove(made[3])) << "a dead entry is not there to remove";

    EXPECT_EQ(byType.Stored(), 4u);
    byType.Prune();
    EXPECT_EQ(byType.Stored(), 2u);
    EXPECT_EQ(Ids(byType), (std::vector<int>{2, 3}));
}

TEST_F(WorldTest, ARefListKeepsOrderAndDuplicatesAndRemovesTheFirstMatch) {
    RefList<IListener> list;
    Listener* a = MakeListener(world, 1);
    Listener* b = MakeListener(world, 2);
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(nullptr);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 1}));

    // Everything dead: empty, and the iteration ends at once.
    Object::Destroy(a->gameObject());
    Object::Destroy(b->gameObject());
    world.Step();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_TRUE(Ids(list).empty());
}
