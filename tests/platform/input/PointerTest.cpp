// The pointer model: what handlers receive, in which order, from fingers on touch areas seen
// through a camera.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/InlineFunction.h"
#include "platform/input/BaseRaycaster.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/input/CircleTouchArea.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputQueue.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/AllocCounter.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Shared by the handlers of all objects, so it shows the order of events across objects and not
// just within one.
std::vector<std::string> g_log;
// Switched off where allocations are counted, because building the log strings allocates.
bool g_record = true;

using Hook = InlineFunction<void(PointerEventData&), 32>;

// A draggable thing that writes "<name>.<event>" for every event it receives.
class Toy : public Component,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IInitializePotentialDragHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
public:
    bool follow = false;  // moves under the finger while dragged, at its depth
    // The hooks let a test act in the middle of the dispatch of an event.
    Hook onDown;
    Hook onBeginDrag;
    std::vector<int> fingers;  // pointer id of every event, in order (reserved: no growth)
    int drags = 0;
    int lastClickCount = 0;
    PointerEventData lastDrag;

    // Matches the check in Note, which stops adding at this capacity, so the vector does not grow
    // while a test runs.
    Toy() { fingers.reserve(64); }

    void OnPointerDown(PointerEventData& e) override {
        // Noted before the hook runs, so that events the hook sets off come after this one in the
        // log.
        Note("Down", e);
        if (onDown) onDown(e);
    }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override {
        // Copied out, because the pointer is dropped once the finger has gone up.
        lastClickCount = e.clickCount;
        Note("Click", e);
    }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("InitDrag", e); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("BeginDrag", e);
        if (onBeginDrag) onBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        // A copy, which a test can still read after the pointer itself is gone.
        lastDrag = e;
        Note("Drag", e);
        Camera* camera = e.pressEventCamera();
        if (follow && camera) {
            // The depth is taken from where the object is now, so the finger moves it across the
            // view but not nearer or farther.
            const float depth = camera->WorldToScreenPoint(transform()->position()).z;
            transform()->SetPosition(camera->ScreenToWorldPoint(Vector3(e.position, depth)));
        }
    }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        // Leaves out the finger list as well; drags is counted by the caller and goes on.
        if (!g_record) return;
        g_log.push_back(gameObject()->name + "." + what);
        // Past 64 events the ids are dropped, while the log still takes the names.
        if (fingers.size() < fingers.capacity()) fingers.push_back(e.pointerId);
    }
};

// A button: pressed, released and clicked, never dragged.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    int lastClickCount = 0;
    void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject()->name + ".Down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(gameObject()->name + ".Up"); }
    void OnPointerClick(PointerEventData& e) override {
        lastClickCount = e.clickCount;
        g_log.push_back(gameObject()->name + ".Click");
    }
};

// A knob on something draggable: it takes the press and hears the end of a drag, but the drag
// itself goes to what it sits on.
class Knob : public Component, public IPointerDownHandler, public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject()->name + ".Down"); }
    void OnEndDrag(PointerEventData&) override { g_log.push_back(gameObject()->name + ".EndDrag"); }
};

// Stands in for the UI toolkit's raycaster: hits one object inside a screen rectangle, far away.
class FakeUiRaycaster : public BaseRaycaster {
public:
    // The object reported as hit; the rectangle below is in screen pixels.
    GameObject* panel = nullptr;
    Vector2 min{0.0f}, max{0.0f};
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override {
        // Points on the edges count as inside; outside, nothing is added to the results.
        if (e.position.x < min.x || e.position.y < min.y || e.position.x > max.x || e.position.y > max.y) return;
        RaycastResult& r = results.emplace_back();
        r.gameObject = panel;
        r.module = this;
        r.distance = 500.0f;  // farther than the world: UI still wins
    }
};

class PointerTest : public WorldTest {
public:  // the case tables below reach in through plain function pointers
    // The finger that the helpers use unless a test names another.
    static constexpr int kFinger = 1;
    const Vector2 kEmpty{20.0f, 20.0f};  // a screen corner where nothing lies

    Camera* camera = nullptr;
    PointerRaycaster* raycaster = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        // The log and the flag are globals that outlive a test, and one test leaves the recording
        // off, so both are put back here.
        g_log.clear();
        g_record = true;
        events = &EventSystem::Of(world.engine());
        GameObject* eye = world.Create("Camera");
        // Toys at z = 0 are thus at depth 10, the depth that the tests pass to ScreenToWorldPoint.
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        raycaster = eye->AddComponent<PointerRaycaster>();
    }

    // A 2 x 2 touchable toy; at 10 units from the camera that is about 125 pixels across.
    Toy* MakeToy(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject* go = world.Create(name, parent);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxTouchArea>()->size = {2, 2};
        return go->AddComponent<Toy>();
    }
    // A touchable disc of radius 1.
    Toy* Circle(Vector3 position) {
        GameObject* go = world.Create("Circle");
        go->transform()->SetPosition(position);
        go->AddComponent<CircleTouchArea>()->radius = 1.0f;
        return go->AddComponent<Toy>();
    }

    // The object's centre in pixels, with its depth dropped; the offset is in pixels too.
    Vector2 On(const Component* c, Vector2 offset = {0, 0}) const {
        return Vector2(camera->WorldToScreenPoint(c->transform()->position())) + offset;
    }
    Vector2 On(const std::string& name, Vector2 offset = {0, 0}) const {
        // An empty name stands for empty space in the step tables.
        if (name.empty()) return kEmpty + offset;
        // The name has to belong to an object in the world, since the result of Find is used
        // directly.
        return On(GameObject::Find(name)->transform(), offset);
    }

    void Send(PointerPhase phase, Vector2 position, int finger = kFinger) {
        // Only queues the sample, so several fingers can act in the same frame before the world
        // steps.
        InputQueue::Of(world.engine()).Push(PointerSample{finger, phase, position});
    }
    // One sample, then one frame.
    void Touch(PointerPhase phase, Vector2 position, int finger = kFinger) {
        Send(phase, position, finger);
        world.Step();
    }
    void Tap(Vector2 position) {
        // Press and release fall in two frames, so a tap takes two steps.
        Touch(PointerPhase::Down, position);
        Touch(PointerPhase::Up, position);
    }

    // Asks the raycasters directly, without pressing anything, and returns the foremost hit, or
    // null when there is none.
    GameObject* HitAt(Vector2 screen) {
        PointerEventData probe;
        probe.position = screen;
        std::vector<RaycastResult> results;
        events->RaycastAll(probe, results);
        return results.empty() ? nullptr : results.front().gameObject.Get();
    }

    using Events = std::vector<std::string>;
};

}  // namespace

TEST_F(PointerTest, ADragRunsDownInitBeginDragEndWithPositionsAndDeltas) {
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    const Vector2 start = On(toy);
    Touch(PointerPhase::Down, start);
    Touch(PointerPhase::Move, start + Vector2(5, 0));  // under the 10 pixel threshold
    EXPECT_EQ(g_log, (Events{"Toy.Down", "Toy.InitDrag"}));

    // Passes the threshold, so BeginDrag and the first Drag come in the same frame; the next move
    // adds a Drag alone.
    Touch(PointerPhase::Move, start + Vector2(20, 0));
    Touch(PointerPhase::Move, start + Vector2(30, 4));
    EXPECT_EQ(toy->lastDrag.pressPosition, start);
    EXPECT_EQ(toy->lastDrag.position, start + Vector2(30, 4));
    // Measured from the previous sample and not from the press: 30 - 20 and 4 - 0.
    EXPECT_EQ(toy->lastDrag.delta, Vector2(10, 4));
    EXPECT_TRUE(toy->lastDrag.dragging);
    EXPECT_EQ(toy->lastDrag.pointerDrag.Get(), toy->gameObject());
    // The toy does not follow the finger, but 30 pixels are still within its half width of about
    // 62.
    EXPECT_EQ(toy->lastDrag.pointerCurrentRaycast.gameObject.Get(), toy->gameObject());
    EXPECT_NEAR(toy->lastDrag.pointerCurrentRaycast.worldPosition.z, 0.0f, 1e-4f);

    Touch(PointerPhase::Up, start + Vector2(30, 4));
    // The release is at the last move's position, so it adds no third Drag. It is still over the
    // toy, so the click comes even after a drag, and EndDrag is last.
    EXPECT_EQ(g_log, (Events{"Toy.Down", "Toy.InitDrag", "Toy.BeginDrag", "Toy.Drag", "Toy.Drag", "Toy.Up",
                          "Toy.Click", "Toy.EndDrag"}));
    // A released finger is forgotten, so its data can't be looked up any more.
    EXPECT_EQ(events->GetPointer(kFinger), nullptr);
}

TEST_F(PointerTest, ClicksComeOnlyOnReleaseOverThePressedObject) {
    // One sample and the frame that follows it.
    struct Step {
        PointerPhase phase;
        std::string over;  // object name, or "" for empty space
        Vector2 offset;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Events expected;
    };
    // Up comes before Click, and Click before EndDrag. A release at a new position first counts as
    // a move, so it can begin a drag by itself; one at the old position adds no Drag.
    const Case cases[] = {
        {"a tap on a button clicks",
         {{PointerPhase::Down, "Button", {}}, {PointerPhase::Up, "Button", {}}},
         {"Button.Down", "Button.Up", "Button.Click"}},
        {"a press released over another object does not click",
         {{PointerPhase::Down, "Button", {}}, {PointerPhase::Up, "Toy", {}}},
         {"Button.Down", "Button.Up"}},
        {"a press released over empty space does not click",
         {{PointerPhase::Down, "Button", {}}, {PointerPhase::Up, "", {}}},
         {"Button.Down", "Button.Up"}},
        {"a drag released over the pressed object clicks",
         {{PointerPhase::Down, "Toy", {}}, {PointerPhase::Move, "Toy", {30, 0}}, {PointerPhase::Up, "Toy", {30, 0}}},
         {"Toy.Down", "Toy.InitDrag", "Toy.BeginDrag", "Toy.Drag", "Toy.Up", "Toy.Click", "Toy.EndDrag"}},
        {"a drag released elsewhere does not click",
         {{PointerPhase::Down, "Toy", {}}, {PointerPhase::Move, "", {}}, {PointerPhase::Up, "", {}}},
         {"Toy.Down", "Toy.InitDrag", "Toy.BeginDrag", "Toy.Drag", "Toy.Up", "Toy.EndDrag"}},
        {"a cancelled drag does not click",
         {{PointerPhase::Down, "Toy", {}}, {PointerPhase::Move, "Toy", {30, 0}}, {PointerPhase::Cancel, "Toy", {30, 0}}},
         {"Toy.Down", "Toy.InitDrag", "Toy.BeginDrag", "Toy.Drag", "Toy.Up", "Toy.EndDrag"}},
        {"a wobble under the threshold is still a tap",
         {{PointerPhase::Down, "Toy", {}}, {PointerPhase::Move, "Toy", {6, 6}}, {PointerPhase::Up, "Toy", {6, 6}}},
         {"Toy.Down", "Toy.InitDrag", "Toy.Up", "Toy.Click"}},
        {"the release position still drags before the release",
         {{PointerPhase::Down, "Toy", {}}, {PointerPhase::Up, "Toy", {40, 0}}},
         {"Toy.Down", "Toy.InitDrag", "Toy.BeginDrag", "Toy.Drag", "Toy.Up", "Toy.Click", "Toy.EndDrag"}},
    };
    // Three units left of the centre, with the button three units right: the two areas lie far
    // apart, while offsets of 30 and 40 pixels stay on the toy.
    MakeToy("Toy", {-3, 0, 0});
    GameObject* button = world.Create("Button");
    button->transform()->SetPosition({3, 0, 0});
    button->AddComponent<BoxTouchArea>()->size = {2, 2};
    button->AddComponent<Button>();

    for (const Case& c : cases) {
        g_log.clear();
        // The position is worked out afresh for each step; empty space is a fixed corner, far
        // enough from the toy to pass the drag threshold.
        for (const Step& s : c.steps) Touch(s.phase, On(s.over, s.offset));
        EXPECT_EQ(g_log, c.expected) << c.name;
        EXPECT_EQ(events->pressedPointerCount(), 0) << c.name;
        world.StepSeconds(1.0f);  // no taps run together across cases
    }
}

TEST_F(PointerTest, QuickRepeatedTapsCountUpClickCount) {
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    Tap(On(toy));
    EXPECT_EQ(toy->lastClickCount, 1);
    Tap(On(toy));
    EXPECT_EQ(toy->lastClickCount, 2);
    // Longer than the time within which taps count as a series, so the next one starts again at 1.
    world.StepSeconds(0.5f);
    Tap(On(toy));
    EXPECT_EQ(toy->lastClickCount, 1);
}

TEST_F(PointerTest, TheDragThresholdIsASetting) {
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    events->pixelDragThreshold = 40.0f;
    Touch(PointerPhase::Down, On(toy));
    // The toy does not follow, so both offsets are measured from the press point: 39 stays under
    // the threshold of 40, and 41 passes it.
    Touch(PointerPhase::Move, On(toy) + Vector2(0, 39));
    EXPECT_EQ(toy->drags, 0);
    Touch(PointerPhase::Move, On(toy) + Vector2(0, 41));
    EXPECT_EQ(toy->drags, 1);
}

TEST_F(PointerTest, EventsGoToTheFirstEnabledHandlerUpTheHierarchy) {
    Toy* shelf = MakeToy("Shelf", {0, 0, 0});
    // With the shelf's own area off, the finger can only land on the book, and the shelf is
    // reached by going up from there.
    shelf->gameObject()->GetComponent<BoxTouchArea>()->SetEnabled(false);
    GameObject* book = world.Create("Book", shelf->transform());
    book->AddComponent<BoxTouchArea>();
    book->AddComponent<Toy>()->SetEnabled(false);  // a disabled handler passes events on

    Touch(PointerPhase::Down, On(book->transform()));
    Touch(PointerPhase::Up, On(book->transform()));
    EXPECT_EQ(g_log, (Events{"Shelf.Down", "Shelf.InitDrag", "Shelf.Up", "Shelf.Click"}));
}

TEST_F(PointerTest, TwoFingersDragTwoObjectsAtOnce) {
    Toy* left = MakeToy("Left", {-3, 0, 0});
    Toy* right = MakeToy("Right", {3, 0, 0});
    left->follow = right->follow = true;
    Vector2 a = On(left), b = On(right);
    // Both presses go into the same frame, so the event system has to keep the fingers apart
    // within one step.
    Send(PointerPhase::Down, a, 1);
    Send(PointerPhase::Down, b, 2);
    world.Step();
    for (int i = 0; i < 10; ++i) {
        // 15 pixels are more than the threshold of 10, so the first move already begins a drag and
        // each of the ten counts as one.
        a += Vector2(0, 15);
        b -= Vector2(0, 15);
        Send(PointerPhase::Move, a, 1);
        Send(PointerPhase::Move, b, 2);
        world.Step();
    }
    EXPECT_EQ(events->pressedPointerCount(), 2);
    Touch(PointerPhase::Up, a, 1);
    EXPECT_TRUE(events->GetPointer(2)->dragging);  // the other finger's drag runs on
    Touch(PointerPhase::Move, b - Vector2(0, 15), 2);
    Touch(PointerPhase::Up, b - Vector2(0, 15), 2);

    EXPECT_EQ(left->drags, 10);
    // Ten shared moves and one more after the left finger had gone up.
    EXPECT_EQ(right->drags, 11);
    // Compares the recorded ids with a list of the same length filled with one finger's number, so
    // a single event from the other finger would show.
    EXPECT_EQ(left->fingers, std::vector<int>(left->fingers.size(), 1));
    EXPECT_EQ(right->fingers, std::vector<int>(right->fingers.size(), 2));
    // Each followed its own finger, and each release clicked the object under it.
    EXPECT_NEAR(left->transform()->position().y, camera->ScreenToWorldPoint(Vector3(a, 10)).y, 1e-3f);
    EXPECT_NEAR(right->transform()->position().y, camera->ScreenToWorldPoint(Vector3(b - Vector2(0, 15), 10)).y, 1e-3f);
    EXPECT_EQ(left->lastClickCount, 1);
    EXPECT_EQ(right->lastClickCount, 1);
}

TEST_F(PointerTest, ARunningPointerCanBeHandedToAnotherObject) {
    // The object holding the press lets go of the finger (OnEndDrag) whether or not its drag
    // had begun; so does a dragged object other than the one holding the press.
    enum class When { BetweenFrames, InPointerDown, InBeginDrag, InBeginDragWithPressOnAKnob };
    struct Case {
        const char* name;
        When when;
        Events expected;
    };
    // The old object gets EndDrag, and no Up or Click. The new one starts with BeginDrag, without
    // Down or InitDrag, and gets Up but no Click. Handed over between frames, the item sees one
    // Drag, because the first move still went to the box; in the other cases it sees both.
    const Case cases[] = {
        {"handed over between frames", When::BetweenFrames,
         {"Box.Down", "Box.InitDrag", "Box.BeginDrag", "Box.Drag", "Box.EndDrag", "Item.BeginDrag", "Item.Drag", "Item.Up",
          "Item.EndDrag"}},
        {"handed over on press, before any drag", When::InPointerDown,
         {"Box.Down", "Box.EndDrag", "Item.BeginDrag", "Item.Drag", "Item.Drag", "Item.Up", "Item.EndDrag"}},
        {"handed over as the drag begins", When::InBeginDrag,
         {"Box.Down", "Box.InitDrag", "Box.BeginDrag", "Box.EndDrag", "Item.BeginDrag", "Item.Drag", "Item.Drag",
          "Item.Up", "Item.EndDrag"}},
        {"handed over as the drag begins, pressed on a knob of the dragged box", When::InBeginDragWithPressOnAKnob,
         {"Knob.Down", "Box.InitDrag", "Box.BeginDrag", "Knob.EndDrag", "Box.EndDrag", "Item.BeginDrag", "Item.Drag",
          "Item.Drag", "Item.Up", "Item.EndDrag"}},
    };
    for (const Case& c : cases) {
        Toy* box = MakeToy("Box", {0, 0, 0});
        // Away from the finger's path, so that only the handover can bring events to it.
        Toy* item = MakeToy("Item", {4, 2, 0});
        if (c.when == When::InBeginDragWithPressOnAKnob) {
            // Nearer the camera than the box, so the finger lands on it; it takes the press
            // and the box above it takes the drag.
            GameObject* knob = world.Create("Knob", box->transform());
            // Half a unit towards the camera, on the same line through the centre of the view.
            knob->transform()->SetLocalPosition({0, 0, -0.5f});
            knob->AddComponent<BoxTouchArea>()->size = {1, 1};
            knob->AddComponent<Knob>();
        }
        item->follow = true;  // released under the finger, yet no click: it was never pressed
        GameObject* target = item->gameObject();
        auto handOver = [this, target](PointerEventData& e) { events->HandOverPointer(e.pointerId, target); };
        // Called from within the dispatch of the event, so the pointer changes hands while the
        // event system is still at work on it.
        if (c.when == When::InPointerDown) box->onDown = handOver;
        if (c.when == When::InBeginDrag || c.when == When::InBeginDragWithPressOnAKnob) box->onBeginDrag = handOver;
        // Cleared once the scene stands, so the log holds this round alone.
        g_log.clear();

        const Vector2 start = On(box);
        Touch(PointerPhase::Down, start);
        // 30 pixels are past the threshold, so the box is being dragged by the time of a handover
        // between frames.
        Touch(PointerPhase::Move, start + Vector2(30, 0));
        if (c.when == When::BetweenFrames) {
            EXPECT_TRUE(events->HandOverPointer(kFinger, target));
        }
        // Both roles move to the new object, which is why the release goes to it as well as the
        // drag.
        EXPECT_EQ(events->GetPointer(kFinger)->pointerDrag.Get(), target) << c.name;
        EXPECT_EQ(events->GetPointer(kFinger)->pointerPress.Get(), target) << c.name;
        Touch(PointerPhase::Move, start + Vector2(60, 0));
        Touch(PointerPhase::Up, start + Vector2(60, 0));
        EXPECT_EQ(g_log, c.expected) << c.name;
        // The item left its own place at x = 4 and stands under the finger, still at depth 10.
        EXPECT_NEAR(item->transform()->position().x, camera->ScreenToWorldPoint(Vector3(start + Vector2(60, 0), 10)).x,
                    1e-3f)
            << c.name;
        EXPECT_FALSE(events->HandOverPointer(kFinger, box->gameObject())) << "a released finger can't be handed over";
        Object::Destroy(box->gameObject());
        Object::Destroy(item->gameObject());
        // Lets the destruction finish, so that the next round's objects of the same names do not
        // share their place with these.
        world.Step();
    }
}

TEST_F(PointerTest, WithoutAWorkingRaycasterNothingIsDelivered) {
    struct Case {
        const char* name;
        // Plain function pointers that get the fixture as an argument, since they can't capture
        // it.
        void (*switchOff)(PointerTest&);
        void (*switchOn)(PointerTest&);
    };
    const Case cases[] = {
        {"raycaster disabled", [](PointerTest& t) { t.raycaster->SetEnabled(false); },
         [](PointerTest& t) { t.raycaster->SetEnabled(true); }},
        {"camera disabled", [](PointerTest& t) { t.camera->SetEnabled(false); },
         [](PointerTest& t) { t.camera->SetEnabled(true); }},
    };
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    for (const Case& c : cases) {
        g_log.clear();
        c.switchOff(*this);
        Touch(PointerPhase::Down, On(toy));
        Touch(PointerPhase::Move, On(toy) + Vector2(40, 0));
        // The whole gesture is made while the part is off: a press that hit nothing has no object
        // to send its move and release to.
        Touch(PointerPhase::Up, On(toy) + Vector2(40, 0));
        EXPECT_TRUE(g_log.empty()) << c.name;
        c.switchOn(*this);
        // The tap also shows that the gesture nobody received left nothing behind.
        Tap(On(toy));
        EXPECT_EQ(g_log, (Events{"Toy.Down", "Toy.InitDrag", "Toy.Up", "Toy.Click"})) << c.name;
    }
}

TEST_F(PointerTest, AUiPriorityRaycasterAddedLaterIsAskedFirst) {
    struct Case {
        const char* name;
        int priority;
        const char* pressed;
    };
    const Case cases[] = {
        {"UI priority wins although farther and added later", BaseRaycaster::kUiPriority, "Panel.Down"},
        {"equal priority keeps the order of enabling", BaseRaycaster::kWorldPriority, "Toy.Down"},
    };
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    GameObject* canvas = world.Create("Canvas");
    GameObject* panel = world.Create("Panel", canvas->transform());
    // The panel has no touch area, so the world's raycaster can't hit it and its events can only
    // come by way of the fake one.
    panel->AddComponent<Toy>();
    for (const Case& c : cases) {
        // Enabled after the camera's raycaster, so with equal priority it comes second.
        auto* ui = canvas->AddComponent<FakeUiRaycaster>();
        ui->priority = c.priority;
        ui->panel = panel;
        // A square of 20 pixels around the toy's centre: both raycasters have an answer for the
        // point pressed below.
        ui->min = On(toy) - Vector2(10);
        ui->max = On(toy) + Vector2(10);
        g_log.clear();
        Touch(PointerPhase::Down, On(toy));
        Touch(PointerPhase::Up, On(toy));
        ASSERT_FALSE(g_log.empty()) << c.name;
        // The first event tells which raycaster won; what follows it does not matter here.
        EXPECT_EQ(g_log.front(), c.pressed) << c.name;
        // Taken away again, so that the next case enables a new one with its own priority.
        Object::Destroy(ui);
        world.Step();
    }
    // With no UI raycaster left, the same point hits the toy again.
    EXPECT_EQ(HitAt(On(toy)), toy->gameObject());
}

TEST_F(PointerTest, TouchAreasAreHitWhereTheirShapeLies) {
    struct Case {
        const char* name;
        // Builds the scene and returns the screen point to test.
        Vector2 (*build)(PointerTest&);
        const char* expected;  // null: nothing is hit
    };
    // On the circle's table row, 50 pixels both ways are about 71 from the centre, beyond its
    // radius of about 62 though inside the square around it.
    const Case cases[] = {
        // About 62 pixels are one unit at the toys' depth; a toy's box is 2 x 2 units.
        {"inside a box near its edge",
         [](PointerTest& t) { return t.On(t.MakeToy("Box", {0, 0, 0}), {55, 55}); }, "Box"},
        {"just outside a box",
         [](PointerTest& t) { return t.On(t.MakeToy("Box", {0, 0, 0}), {68, 0}); }, nullptr},
        {"inside a circle", [](PointerTest& t) { return t.On(t.Circle({0, 0, 0}), {0, 55}); }, "Circle"},
        {"in the corner of a circle's square", [](PointerTest& t) { return t.On(t.Circle({0, 0, 0}), {50, 50}); },
         nullptr},
        {"the nearer of two overlapping areas",
         [](PointerTest& t) {
             // Three units farther away but centred on the same pixel, so distance alone decides.
             t.MakeToy("Back", {0, 0, 3});
             return t.On(t.MakeToy("Front", {0, 0, 0}));
         },
         "Front"},
        {"an area turned edge-on",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             // The camera now lies in the plane of the area. The point 20 pixels beside the centre
             // would hit the box if it faced the camera.
             toy->transform()->SetEulerAngles({0, 90, 0});
             return t.On(toy, {20, 0});
         },
         nullptr},
        {"an area turned part way is hit on its plane",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             // The cosine of 60 degrees is 0.5, so the box looks about half as wide, some 31
             // pixels to either side of its centre; 25 pixels is still on it.
             toy->transform()->SetEulerAngles({0, 60, 0});
             return t.On(toy, {25, 0});  // meets the plane 0.75 units from the centre
         },
         "Box"},
        {"an area turned part way is missed beyond its edge on that plane",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->transform()->SetEulerAngles({0, 60, 0});
             return t.On(toy, {50, 0});  // over the box face-on, but 1.6 units out on the turned plane
         },
         nullptr},
        {"a scaled area grows with its object",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             // Three times wider, the box reaches about 187 pixels from its centre; without the
             // scale, 150 would miss it.
             toy->transform()->SetLocalScale({3, 3, 1});
             return t.On(toy, {150, 0});
         },
         "Box"},
        {"an offset area is hit at its offset",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             // The box now covers x from 2 to 4 while its object stays at the origin, so the point
             // to test is that of the offset centre.
             toy->GetComponent<BoxTouchArea>()->offset = {3, 0};
             return Vector2(t.camera->WorldToScreenPoint({3, 0, 0}));
         },
         "Box"},
        {"an offset area is not hit at its object",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             // The near edge of the moved box is at x = 2, so the object's own centre is free.
             toy->GetComponent<BoxTouchArea>()->offset = {3, 0};
             return t.On(toy);
         },
         nullptr},
        {"a layer outside the camera's culling mask",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->gameObject()->SetLayer(13);
             // Every layer but 13 stays visible, so this one bit is what hides the box.
             t.camera->cullingMask = ~(1u << 13);
             return t.On(toy);
         },
         nullptr},
        {"a layer outside the raycaster's event mask",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->gameObject()->SetLayer(31);
             // Bit 0 alone, so layer 31 is turned away although the camera still shows it.
             t.raycaster->eventMask = 1u;
             return t.On(toy);
         },
         nullptr},
        {"a layer in both masks",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->gameObject()->SetLayer(13);
             // Just the box's own bit in both masks: layer 0 need not be let through for it to be
             // hit.
             t.camera->cullingMask = t.raycaster->eventMask = 1u << 13;
             return t.On(toy);
         },
         "Box"},
        {"a disabled area",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->GetComponent<BoxTouchArea>()->SetEnabled(false);
             return t.On(toy);
         },
         nullptr},
        {"an area on an inactive object",
         [](PointerTest& t) {
             Toy* toy = t.MakeToy("Box", {0, 0, 0});
             toy->gameObject()->SetActive(false);
             return t.On(toy);
         },
         nullptr},
        {"an area behind the camera",
         [](PointerTest& t) {
             t.MakeToy("Box", {0, 0, -20});
             // The centre of the screen, given directly: projecting a point behind the camera
             // would not yield a place where a finger could reach it.
             return Vector2(640, 360);
         },
         nullptr},
        {"an area beyond the far plane",
         [](PointerTest& t) {
             t.camera->farClipPlane = 50.0f;
             // The camera stands at z = -10, so the box is 55 units away, just past the far plane
             // at 50.
             t.MakeToy("Box", {0, 0, 45});
             return Vector2(640, 360);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        const Vector2 screen = c.build(*this);
        GameObject* hit = HitAt(screen);
        // A miss is compared as the word "nothing", so that a failure prints readable names on
        // both sides.
        EXPECT_EQ(hit ? hit->name : std::string("nothing"), c.expected ? c.expected : "nothing") << c.name;
        // Clear the scene for the next case.
        camera->cullingMask = raycaster->eventMask = 0xFFFFFFFFu;
        // The camera and raycaster are kept from case to case, so what a case changed on them has
        // to be undone by hand.
        camera->farClipPlane = 1000.0f;
        world.engine().ForEachObject([&](GameObject& go) {
            // Picks out the toys by their touch area; the camera has none and stays.
            if (go.GetComponent<TouchArea>()) Object::Destroy(&go);
        });
        world.Step();
    }
}

TEST_F(PointerTest, ADraggedObjectDestroyedMidDragStopsGettingEvents) {
    Toy* toy = MakeToy("Toy", {0, 0, 0});
    const Vector2 start = On(toy);
    Touch(PointerPhase::Down, start);
    Touch(PointerPhase::Move, start + Vector2(30, 0));
    // The finger is still down, and its pointer is left without the object it was dragging.
    Object::Destroy(toy->gameObject());
    world.Step();
    g_log.clear();
    Touch(PointerPhase::Move, start + Vector2(60, 0));
    Touch(PointerPhase::Up, start + Vector2(60, 0));
    EXPECT_TRUE(g_log.empty());
    // The release is still taken in, so the finger does not count as pressed for good.
    EXPECT_EQ(events->pressedPointerCount(), 0);
    // A new press with the same finger starts from the beginning, on another object.
    Tap(On(MakeToy("Next", {0, 0, 0})));
    EXPECT_EQ(g_log, (Events{"Next.Down", "Next.InitDrag", "Next.Up", "Next.Click"}));
}

TEST_F(PointerTest, BackKeyPressesAreRaisedOnceEachAndReadableInUpdate) {
    struct Reader : Component {
        int seen = 0;
        // Reads the count during the frame itself, so the keys have to be taken in before the
        // components update.
        void Update() override { seen += EventSystem::Of(Engine::Current()).backKeyPressesThisFrame(); }
    };
    int raised = 0;
    events->backKeyPressed.Add(Delegate<>::Lambda(this, 1, [&raised] { ++raised; }));
    auto* reader = world.Create("Reader")->AddComponent<Reader>();
    // Two presses before a single frame: they must not be merged into one.
    InputQueue::Of(world.engine()).PushBackKey();
    InputQueue::Of(world.engine()).PushBackKey();
    world.Step();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(reader->seen, 2);
    // Frames without a key press: the count has to fall back to zero, or the reader would go on
    // adding to its sum.
    world.Step(3);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(reader->seen, 2);
}

TEST_F(PointerTest, ALongTwoFingerDragAllocatesNothing) {
    g_record = false;
    Toy* left = MakeToy("Left", {-3, 0, 0});
    Toy* right = MakeToy("Right", {3, 0, 0});
    left->follow = right->follow = true;
    // More areas for the raycasters to go through in each frame, in ten columns below and behind
    // the toys, away from the path of the fingers.
    for (int i = 0; i < 100; ++i) MakeToy("Filler" + std::to_string(i), {static_cast<float>(i % 10) - 5, -4, 5});

    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            // Each gesture takes 240 frames: a press in frame 0, moves in frames 1 to 238 and a
            // release in frame 239.
            const int phase = f % 240;
            // Swings up to 100 pixels either way; the fingers move in opposite directions, so the
            // two drags differ.
            const float wave = 100.0f * std::sin(static_cast<float>(f) * 0.05f);
            const Vector2 a = Vector2(400, 360 + wave), b = Vector2(880, 360 - wave);
            const PointerPhase p = phase == 0 ? PointerPhase::Down : phase == 239 ? PointerPhase::Up : PointerPhase::Move;
            Send(p, a, 1);
            Send(p, b, 2);
            world.Step();
        }
    };
    // Two full gestures, so releasing and pressing again are part of the warm-up too.
    play(480);  // warm-up: every buffer reaches its size
    // The drags of the warm-up are taken off again below.
    const int dragsBefore = left->drags + right->drags;
    // Made after the warm-up, so that buffers growing to their size are not counted.
    testing_support::AllocationScope scope;
    play(4800);
    EXPECT_EQ(scope.Count(), 0u);
    // 20 presses of 238 moves per finger, less the first few moves under the drag threshold.
    EXPECT_GT(left->drags + right->drags - dragsBefore, 8500);
}

namespace {

// True keeps an area; one that is turned away is treated as if the finger did not meet it.
bool NotNamedHidden(const TouchArea& area) { return area.gameObject()->name != "Hidden"; }

}  // namespace

TEST_F(PointerTest, AStaticSolidHidesTheAreasBehindItButABodyDoesNot) {
    MakeToy("Near", {0, 0, 0});
    MakeToy("Far", {3, 0, 4});
    // Taken before the wall exists, so the same pixel is tested with and without it.
    const Vector2 far = On("Far");
    ASSERT_EQ(HitAt(far)->name, "Far");

    GameObject* wall = world.Create("Wall");
    // Between the camera and the far toy: the line of sight passes z = 2 at x of about 2.6, and
    // the wall covers 1.5 to 4.5.
    wall->transform()->SetPosition({3, 0, 2});
    wall->AddComponent<BoxCollider>()->SetSize({3, 3, 0.2f});
    world.Step();
    EXPECT_EQ(HitAt(far), nullptr) << "behind the wall";
    // The line to the near toy runs at x = 0, past the edge of the wall.
    EXPECT_EQ(HitAt(On("Near"))->name, "Near") << "in front of nothing";

    // Without gravity the wall stays where it is and still covers the toy, so it is the body, and
    // not a fall, that uncovers it.
    wall->AddComponent<Rigidbody>()->SetUseGravity(false);  // now a thing that moves
    world.Step();
    EXPECT_EQ(HitAt(far)->name, "Far");
}

TEST_F(PointerTest, AnAreaOnTheFaceOfItsOwnFurnitureIsNotHiddenByIt) {
    GameObject* cupboard = world.Create("Cupboard");
    cupboard->transform()->SetPosition({0, 0, 1});
    // Two units deep and centred at z = 1, so the front face lies at z = 0.
    cupboard->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    // The ray meets the cupboard first, but by half the slack, which is too little for the door to
    // count as hidden.
    MakeToy("Door", {0, 0, 0.0f + PointerRaycaster::kOcclusionSlack * 0.5f});  // just inside its front face
    world.Step();
    EXPECT_EQ(HitAt(On("Door"))->name, "Door");
}

TEST_F(PointerTest, PressesOutsideTheViewAndAreasTheFilterTurnsAwayHitNothing) {
    // 200 units wide after scaling, so the area itself has no edge near the sides of the screen.
    MakeToy("Wide", {0, 0, 0})->transform()->SetLocalScale({100, 1, 1});  // reaches far past the screen's sides
    MakeToy("Hidden", {0, 3, 0});
    const float y = On("Wide").y;
    // Five pixels inside the left edge there is a hit; as far outside either edge there is none,
    // although the area goes on there.
    EXPECT_EQ(HitAt({5.0f, y})->name, "Wide");
    EXPECT_EQ(HitAt({-5.0f, y}), nullptr);
    EXPECT_EQ(HitAt({static_cast<float>(camera->pixelWidth()) + 5.0f, y}), nullptr);

    // Found without the filter first, so that the miss below can be put down to the filter.
    ASSERT_EQ(HitAt(On("Hidden"))->name, "Hidden");
    raycaster->areaFilter = &NotNamedHidden;
    EXPECT_EQ(HitAt(On("Hidden")), nullptr);
    // An area that the filter accepts is hit as before.
    EXPECT_EQ(HitAt(On("Wide"))->name, "Wide");
}
