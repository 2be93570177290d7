/*
 * Plays a monkey against an engine and reports the outcome. Run first steps the engine until the
 * game is ready, then repeats a fixed cycle: feed input, run one frame, count its allocations,
 * check the rules. The report's counts and gesture are brought up to date before either check,
 * because Fail puts the event count in the dump's file name and Describe prints them all.
 */
#include "platform/automation/MonkeyRunner.h"

#include <chrono>

#include "platform/automation/Monkey.h"
#include "platform/automation/SceneDump.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

// Needs report.events to be current. A folder that cannot be created is not reported here: the
// write then fails and report.dump stays empty.
void Fail(Engine& engine, const MonkeyRunSettings& settings, MonkeyReport& report, MonkeyViolation violation) {
    report.passed = false;
    report.violation = std::move(violation);
    const std::filesystem::path file =
        settings.dumpFolder / ("monkey-seed-" + std::to_string(settings.seed) + "-event-" + std::to_string(report.events) + ".json");
    std::error_code ignored;
    if (!settings.dumpFolder.empty()) std::filesystem::create_directories(settings.dumpFolder, ignored);
    if (SceneDump::Write(engine, file)) report.dump = file;
}

}  // namespace

std::string MonkeyReport::Describe(std::uint32_t seed) const {
    if (passed)
        return "Monkey: seed " + std::to_string(seed) + " passed " + std::to_string(events) + " events in " +
               std::to_string(frames) + " frames";
    return "Monkey: seed " + std::to_string(seed) + ", event " + std::to_string(events) + " (frame " +
           std::to_string(frames) + ", during a " + gesture + "): " + violation.invariant + ": " + violation.detail +
           "; scene dump: " + (dump.empty() ? std::string("(not written)") : dump.string());
}

MonkeyReport MonkeyRunner::Run(Engine& engine, IMonkeyTargetFinder& targets, IMonkeyInvariants& invariants,
                               const MonkeyRunSettings& settings) {
    MonkeyReport report;
    // Ready is asked before each frame, so with a limit of 600 the run gives up at the 601st
    // question, after 600 frames.
    for (int i = 0; !invariants.Ready(engine); ++i) {
        if (i >= settings.maxStartFrames) {
            Fail(engine, settings, report, {"the game starts", "not ready after " + std::to_string(i) + " frames"});
            report.gesture = "start";
            return report;
        }
        engine.Frame(settings.deltaTime);
    }
    Monkey monkey(settings.seed);
    MonkeyViolation violation;
    report.allocationsChecked = settings.allocationCount != nullptr;
    report.passed = true;
    const auto started = std::chrono::steady_clock::now();
    // The last gesture lifts its fingers before the run ends, so the game is left at rest.
    while (monkey.events() < settings.events || monkey.fingersDown() > 0) {
        monkey.BeforeFrame(engine, targets);
        // Both counters are read after the input is fed, so what planning allocates is not charged
        // to the engine's frame.
        const std::uint64_t workBefore = settings.allocatingWorkCount ? settings.allocatingWorkCount() : 0;
        const std::uint64_t before = settings.allocationCount ? settings.allocationCount() : 0;
        engine.Frame(settings.deltaTime);
        std::uint64_t allocations = settings.allocationCount ? settings.allocationCount() - before : 0;
        // One such piece of work excuses the whole frame, as its allocations cannot be told apart
        // from the others.
        if (settings.allocatingWorkCount && settings.allocatingWorkCount() != workBefore) allocations = 0;
        ++report.frames;
        report.events = monkey.events();
        report.gesture = MonkeyGestureName(monkey.gesture());
        // The frame is already counted, so a warm-up of 1200 makes frame 1201 the first one held
        // to the rule.
        if (allocations > 0 && report.frames > static_cast<std::uint64_t>(settings.warmUpFrames)) {
            Fail(engine, settings, report,
                 {"no allocation per frame after warm-up", std::to_string(allocations) + " allocations in one frame"});
            break;
        }
        if (!invariants.Check(engine, violation)) {
            Fail(engine, settings, report, violation);
            break;
        }
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace platform
