// How services are reached: found in the scenes or created on demand, kept across unloads,
// and never revived once one has been destroyed in the run.
#include <gtest/gtest.h>

#include "core/ServiceSingleton.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::WorldTest;

namespace {

class Service : public KivvoKit::ServiceSingleton<Service> {
public:
    int initCalls = 0;
    void Init() override { ++initCalls; }
};

// A service that reaches its own instance while it is being created.
class EagerService : public KivvoKit::ServiceSingleton<EagerService> {
public:
    EagerService* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(); }
};

// A service that no test creates before the engine shuts down.
class LateService : public KivvoKit::ServiceSingleton<LateService> {};

// Asks for the late service from its own destruction, as a banner would on its way out.
class AsksWhenDestroyed : public Component {
public:
    static inline bool asked = false;
    static inline LateService* seen = nullptr;

protected:
    void OnDestroy() override {
        asked = true;
        seen = LateService::Instance();
    }
};

// Turns a service's diagnostic lines on for one test.
class DebugOn {
public:
    DebugOn() { Service::debugThis = true; }
    ~DebugOn() { Service::debugThis = false; }
};

}  // namespace

TEST_F(WorldTest, AMissingServiceIsCreatedOnceOnItsOwnKeptObject) {
    DebugOn debug;
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name, "(singleton) Service");
    EXPECT_EQ(service->gameObject()->scene(), world.engine().scenes().KeepScene());
    EXPECT_TRUE(world.log().Contains("[Singleton] An instance of Service is needed in the scene, so "
                                     "'(singleton) Service' was created with DontDestroyOnLoad."));

    const auto count = world.engine().objectCount();
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(world.engine().objectCount(), count);
    EXPECT_EQ(service->initCalls, 0);  // Init is the owner's to call
}

TEST_F(WorldTest, AServiceInTheSceneIsUsedAndSurvivesItsSceneUnloading) {
    auto& scenes = world.engine().scenes();
    scenes.Register("Loading", [](Scene& s) { GameObject::Create("Ads", s)->AddComponent<Service>(); });
    Scene* loading = scenes.LoadScene("Loading");
    DebugOn debug;
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name, "Ads");
    EXPECT_TRUE(world.log().Contains("[Singleton] Using instance already created: Ads"));

    scenes.UnloadSceneAsync(loading);
    world.Step();
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(WorldTest, TwoServicesInTheScenesGiveOneAndCreateNothing) {
    DebugOn debug;
    Service* first = world.Create("A")->AddComponent<Service>();
    world.Create("B")->AddComponent<Service>();
    const auto count = world.engine().objectCount();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(world.engine().objectCount(), count);
    EXPECT_TRUE(world.log().Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopening the scene might fix it."));
}

TEST_F(WorldTest, AfterAServiceIsDestroyedNothingIsReturnedForTheRestOfTheRun) {
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    Object::Destroy(service->gameObject());
    world.Step();

    const auto count = world.engine().objectCount();
    EXPECT_EQ(Service::Instance(), nullptr);
    world.Create("Late")->AddComponent<Service>();  // not even one placed in the scene later
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(world.engine().objectCount(), count + 1);

    DebugOn debug;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(world.log().Contains("[Singleton] Instance 'Service' already destroyed on application quit. "
                                     "Won't create again - returning null."));
    EXPECT_EQ(world.log().lines.back().level, LogLevel::Warning);
}

TEST(ServiceSingletonRuns, ANewEngineStartsANewRun) {
    {
        TestWorld first;
        ASSERT_NE(Service::Instance(), nullptr);
    }  // tearing the engine down destroys the service, as quitting does
    TestWorld second;
    EXPECT_NE(Service::Instance(), nullptr);
}

TEST(ServiceSingletonRuns, AServiceAskedForWhileTheEngineShutsDownIsNotCreated) {
    {
        TestWorld world;
        world.Create("Banner")->AddComponent<AsksWhenDestroyed>();
    }
    EXPECT_TRUE(AsksWhenDestroyed::asked);
    EXPECT_EQ(AsksWhenDestroyed::seen, nullptr);
}

TEST_F(WorldTest, WithoutDebugTheServiceLogsNothing) {
    world.Create("A")->AddComponent<Service>();
    world.Create("B")->AddComponent<Service>();
    Object::Destroy(Service::Instance()->gameObject());
    world.Step();
    Service::Instance();
    EXPECT_FALSE(world.log().Contains("[Singleton]"));
}

TEST_F(WorldTest, AServiceReachingItsInstanceWhileCreatedGetsItself) {
    EagerService* service = EagerService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->seenInAwake, service);
    std::vector<EagerService*> all;
    world.engine().FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
}
