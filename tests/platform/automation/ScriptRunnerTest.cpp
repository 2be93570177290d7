/*
 * Feeds scripts to a ScriptRunner in a small test world and checks what they do to the scene, the
 * log and the disk. The fixture sets up a camera with a raycaster and one touchable button. A test
 * loads script text, then Run alternates BeforeFrame, where the runner queues its input, with a
 * world step that delivers it to the button's handlers. Pushed drains the queue instead, for tests
 * that compare the raw samples. A script that Load rejects counts as finished and failed. Later
 * tests compare the scene dump and the debug overlay with the state the taps left behind.
 */
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/automation/DebugOverlay.h"
#include "platform/automation/SceneDump.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/camera/Camera.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/input/InputQueue.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Counts what a finger does to it, and shows the counts in dumps.
class Tappable : public Component, public IPointerClickHandler, public IBeginDragHandler,
                  public IDragHandler, public IEndDragHandler {
public:
    // Reported by Inspect, so the dump and overlay tests can read this count back; drags is not
    // reported.
    int clicks = 0;
    int drags = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void OnBeginDrag(PointerEventData&) override { ++drags; }
    // Empty on purpose: a drag is counted once, when it begins, however many moves follow.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void Inspect(FieldReport& out) const override { out.Field("clicks", clicks); }
};

class ScriptTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        GameObject* cam = world.Create("MainCamera");
        cam->tag = Camera::kMainCameraTag;
        cam->AddComponent<Camera>();
        cam->AddComponent<PointerRaycaster>();
        // Ten units back on -Z, so the button at the origin lies in the middle of the view.
        cam->transform()->SetPosition({0, 0, -10});
        button = world.Create("Button");
        // The raycaster hits the touch area; the Tappable on the same object then receives the
        // events.
        button->AddComponent<BoxTouchArea>();
        tappable = button->AddComponent<Tappable>();
    }

    // Runs the script frame by frame until it ends (or a frame limit).
    bool Run(ScriptRunner& runner, int maxFrames = 600) {
        // At 60 frames to the second the default limit is ten seconds of script time; it keeps a
        // script that does not end from hanging the test.
        for (int i = 0; i < maxFrames && !runner.finished(); ++i) {
            // Must come before the step, so that the frame which follows delivers what the runner
            // queued.
            runner.BeforeFrame(world.engine(), testing_support::TestWorld::kFrame);
            world.Step();
        }
        // One frame past the end, so that what the last one left pending is settled before the
        // test reads its counters.
        world.Step();
        return runner.succeeded();
    }

    // One BeforeFrame: what the runner pushed for that frame, without running it.
    std::vector<PointerSample> Pushed(ScriptRunner& runner) {
        runner.BeforeFrame(world.engine(), testing_support::TestWorld::kFrame);
        std::vector<PointerSample> out;
        // Draining empties the queue, so a later world step does not deliver these samples to the
        // handlers.
        InputQueue::Of(world.engine()).Drain([&out](const PointerSample& s) { out.push_back(s); });
        return out;
    }

    GameObject* button = nullptr;
    Tappable* tappable = nullptr;
};

TEST_F(ScriptTest, LinesOfOnlyWhiteSpaceAreSkipped) {
    // The fourth text puts white space before the comment sign, and the last one spans two lines.
    const char* blanks[] = {"\v", "\f", " \t\v\f\r ", "\v# a comment", "\f\f\n\v"};
    for (const char* blank : blanks) {
        ScriptRunner runner;
        // The blank text stands before and after the tap; the second copy has no line end, which
        // covers an unfinished last line.
        EXPECT_TRUE(runner.Load(std::string(blank) + "\ntap Button\n" + blank)) << testing::PrintToString(blank);
        EXPECT_TRUE(Run(runner));
    }
    // Five scripts with one tap each.
    EXPECT_EQ(tappable->clicks, 5);
}

TEST_F(ScriptTest, EachFingerIsReleasedWhereItIs) {
    ScriptRunner runner;
    // A press names its finger last; the move and the second release name none and act on finger
    // 1. Nothing here waits, so the five samples come out of one BeforeFrame.
    ASSERT_TRUE(runner.Load("press 100 100 1\npress 500 300 2\nmove 120 140\nrelease 2\nrelease\n"));
    const auto samples = Pushed(runner);
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_EQ(samples[3].fingerId, 2);
    EXPECT_EQ(samples[3].phase, PointerPhase::Up);
    // Finger 2 goes up at its own press point, not at 120, 140, where the move took finger 1.
    EXPECT_EQ(samples[3].position, Vector2(500, 300));
    EXPECT_EQ(samples[4].fingerId, 1);
    EXPECT_EQ(samples[4].position, Vector2(120, 140));
}

TEST_F(ScriptTest, ReleasingAFingerThatIsNotDownStopsTheScript) {
    ScriptRunner runner;
    // The lines are well formed, so Load accepts them; whether finger 3 is down is known only when
    // the release runs.
    ASSERT_TRUE(runner.Load("press 10 10 1\nrelease 3\n"));
    EXPECT_FALSE(Run(runner));
    EXPECT_TRUE(world.log().Contains("line 2: finger 3 is not down"));
}

TEST_F(ScriptTest, AWaitShorterThanAFrameStillLetsOneFrameRun) {
    // If a short wait were passed over in the same frame, the first batch would hold both the
    // press and the release.
    for (const char* wait : {"wait 0", "wait 0.001"}) {
        ScriptRunner runner;
        ASSERT_TRUE(runner.Load(std::string("press 10 10\n") + wait + "\nrelease\n"));
        const auto first = Pushed(runner);
        world.Step();
        const auto second = Pushed(runner);
        ASSERT_EQ(first.size(), 1u) << wait;
        EXPECT_EQ(first[0].phase, PointerPhase::Down);
        ASSERT_EQ(second.size(), 1u) << wait;
        EXPECT_EQ(second[0].phase, PointerPhase::Up);
        EXPECT_TRUE(runner.succeeded());
    }
}

TEST_F(ScriptTest, OnlyRegularScriptFilesOfASaneSizeAreRun) {
    const auto dir = world.dataDir();
    // No one writes to this pipe, so a plain blocking open for reading would hang; the file type
    // has to be looked at first.
    ASSERT_EQ(::mkfifo((dir / "pipe.script").c_str(), 0600), 0);
    std::ofstream(dir / "huge.script") << "tap Button\n";
    // Grows the file to one byte over the limit. It still starts with a valid command, so its size
    // is what gets it refused.
    std::filesystem::resize_file(dir / "huge.script", ScriptRunner::kMaxFileBytes + 1);
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {dir, "folder"}, {"/dev/zero", "device"}, {dir / "pipe.script", "pipe"},
        {dir / "huge.script", "larger than 4 MiB"}, {dir / "missing.script", "does not exist"}};
    for (const auto& [file, why] : cases) {
        ScriptRunner runner;
        EXPECT_FALSE(runner.LoadFile(file)) << file;
        // A refused file leaves the runner ended and failed, so a loop that waits for finished()
        // stops at once.
        EXPECT_TRUE(runner.finished() && !runner.succeeded()) << file;
        EXPECT_TRUE(world.log().Contains("cannot read " + file.string() + " (")) << file;
        EXPECT_TRUE(world.log().Contains(why)) << file;
    }
}

TEST_F(ScriptTest, ADumpThatCannotBeWrittenFailsTheScript) {
    ScriptRunner runner;
    // On Linux /dev/full can be opened but refuses the data with a "no space" error, so the
    // failure shows up while writing.
    ASSERT_TRUE(runner.Load("dump /dev/full\ntap Button\n"));
    EXPECT_FALSE(Run(runner));
    EXPECT_TRUE(world.log().Contains("could not write /dev/full (No space"));
    // The failed dump ends the script before its tap.
    EXPECT_EQ(tappable->clicks, 0);
}

TEST_F(ScriptTest, TapsAndDragsReachTheNamedObject) {
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("# a comment\ntap Button\nwait 0.5\ndrag Button to 900,600 0.3\n"));
    EXPECT_TRUE(Run(runner));
    // The drag is let go at 900, 600, away from the button, so it adds no second click.
    EXPECT_EQ(tappable->clicks, 1);
    EXPECT_EQ(tappable->drags, 1);
}

TEST_F(ScriptTest, WaitTakesItsTimeInFrames) {
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("wait 1\n"));
    int frames = 0;
    // Steps by hand, because Run does not tell how many frames it took.
    while (!runner.finished()) {
        runner.BeforeFrame(world.engine(), testing_support::TestWorld::kFrame);
        world.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 61);  // 60 frames make the second, the next one finds it done
}

TEST_F(ScriptTest, BadLinesAreReportedWithTheirNumbers) {
    ScriptRunner runner;
    // Six different mistakes: no duration, no target, an unknown command, a drag without "to", one
    // number too many and a negative duration. Load goes on after the first, so that each gets its
    // message.
    EXPECT_FALSE(runner.Load("wait\ntap\njump Button\ndrag A B\npress 1 2 3 4\nwait -1\n"));
    for (int line = 1; line <= 6; ++line)
        EXPECT_TRUE(world.log().Contains("line " + std::to_string(line) + ":")) << line;
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.succeeded());
}

TEST_F(ScriptTest, AnUnknownTargetStopsTheScript) {
    ScriptRunner runner;
    // Names are looked up when a command runs, so Load accepts this one and the run fails at its
    // first line.
    ASSERT_TRUE(runner.Load("tap Nobody\ntap Button\n"));
    EXPECT_FALSE(Run(runner));
    EXPECT_TRUE(world.log().Contains("no object named \"Nobody\""));
    EXPECT_EQ(tappable->clicks, 0);
}

TEST_F(ScriptTest, ScreenshotsGoToTheAppAndFailuresStopTheScript) {
    ScriptRunner runner;
    std::vector<std::string> shots;
    // The runner takes no picture itself; it hands over the path, and false from here ends the
    // script, so c.png is not asked for.
    runner.screenshot = [&shots](const std::filesystem::path& file) {
        shots.push_back(file.string());
        return file.string() != "bad.png";
    };
    ASSERT_TRUE(runner.Load("screenshot a.png\nscreenshot bad.png\nscreenshot c.png\n"));
    EXPECT_FALSE(Run(runner));
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "bad.png"}));
}

TEST_F(ScriptTest, DumpWritesObjectsWithPosesAndInspectedFields) {
    button->transform()->SetPosition({1, 2, 3});
    tappable->clicks = 4;
    // The test does not make the "dump" folder; that is left to the command.
    const auto file = world.dataDir() / "dump" / "scene.json";
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("dump " + file.string() + "\n"));
    ASSERT_TRUE(Run(runner));
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in);
    const nlohmann::json* found = nullptr;
    // The dump lists the objects in one flat array that holds the camera too, so the button is
    // found by name and not by position.
    for (const auto& object : dump["objects"])
        if (object["name"] == "Button") found = &object;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)["position"], nlohmann::json::array({1.0, 2.0, 3.0}));
    bool sawFields = false;
    // The fields are keyed by the names that Tappable::Inspect gives to the report.
    for (const auto& component : (*found)["components"])
        if (component["type"] == "Tappable") sawFields = component["fields"]["clicks"] == 4;
    EXPECT_TRUE(sawFields);

    // Written object by object, the text is the very text of the whole capture.
    EXPECT_EQ(SceneDump::Text(world.engine()), SceneDump::Capture(world.engine()).dump(1));
    // With no objects there is nothing to separate, a case where text written piece by piece can
    // easily differ from the library's own layout.
    platform::Engine empty;
    EXPECT_EQ(SceneDump::Text(empty), SceneDump::Capture(empty).dump(1)) << "a scene without objects";
}

}  // namespace

namespace {

TEST_F(ScriptTest, TheDebugOverlayShowsTheLastPressedObjectWithItsInspectedFields) {
    DebugOverlay* overlay = DebugOverlay::Create(world.engine());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->shown());
    overlay->Toggle();
    EXPECT_TRUE(overlay->shown());
    // Nothing has been pressed yet, so the report shows its hint instead of an object.
    EXPECT_NE(overlay->report().find("touch something"), std::string::npos) << overlay->report();

    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("tap Button\ntap Button\n"));
    ASSERT_TRUE(Run(runner));
    // Brings the report up to date after both taps have been counted.
    overlay->Refresh();
    const std::string& report = overlay->report();
    EXPECT_NE(report.find("Button  at (0.00, 0.00, 0.00)"), std::string::npos) << report;
    EXPECT_NE(report.find("\"clicks\":2"), std::string::npos) << report;

    overlay->Toggle();
    EXPECT_FALSE(overlay->shown());
}

}  // namespace

// Names that repeat are reached by path from a root, as a dump writes them.
TEST_F(ScriptTest, APathFromARootReachesOneOfTwoLikeNamedObjects) {
    GameObject* room = world.Create("Room");
    GameObject* shelf = world.Create("Shelf", room->transform());
    // Puts the shelf where the first button is, so its child lies in the camera's view as well.
    shelf->transform()->SetPosition(button->transform()->position());
    GameObject* other = world.Create("Button", shelf->transform());  // a second "Button"
    other->AddComponent<BoxTouchArea>();
    auto* otherTaps = other->AddComponent<Tappable>();
    button->SetActive(false);  // the first one out of the way of the tap
    ScriptRunner runner;
    ASSERT_TRUE(runner.Load("tap Room/Shelf/Button\n"));
    EXPECT_TRUE(Run(runner));
    EXPECT_EQ(otherTaps->clicks, 1);

    // Room exists and so does an object called Button, but the name between them does not: a path
    // has to match at each step and does not fall back to its last name.
    ScriptRunner wrong;
    ASSERT_TRUE(wrong.Load("tap Room/Cupboard/Button\n"));
    EXPECT_FALSE(Run(wrong));
    EXPECT_TRUE(world.log().Contains("no object named \"Room/Cupboard/Button\""));
}
