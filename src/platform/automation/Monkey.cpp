/*
 * Turns a seed into a stream of timed touch and back-key input. BeforeFrame drives it: once the
 * planned steps are used up, Plan takes fresh targets, picks a gesture by weight and has one
 * planner write its steps, each stamped with a frame counted from the gesture's start. The
 * planners share one random generator, so adding, removing or moving a single draw changes what
 * follows for a given seed.
 */
#include "platform/automation/Monkey.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kTargetCapacity = 1024;
constexpr std::size_t kStepCapacity = 512;

// How often each gesture comes, out of the sum: mostly carrying and tapping things, now and
// then the arrows, home and the back key, which leave the house for the title or another room.
struct Weight {
    MonkeyGesture gesture;
    int weight;
};
constexpr Weight kWeights[] = {
    {MonkeyGesture::Tap, 24},       {MonkeyGesture::Drag, 30},      {MonkeyGesture::Fling, 10},
    {MonkeyGesture::MultiPress, 8}, {MonkeyGesture::ArrowBurst, 9}, {MonkeyGesture::HomeBurst, 3},
    {MonkeyGesture::BackKey, 3},    {MonkeyGesture::Pause, 13},
};

}  // namespace

MonkeyTargets::MonkeyTargets() {
    draggables.reserve(kTargetCapacity);
    tappables.reserve(kTargetCapacity);
    arrows.reserve(8);
    home.reserve(8);
}

void MonkeyTargets::Clear() {
    draggables.clear();
    tappables.clear();
    arrows.clear();
    home.clear();
}

const char* MonkeyGestureName(MonkeyGesture gesture) {
    switch (gesture) {
        case MonkeyGesture::Tap: return "tap";
        case MonkeyGesture::Drag: return "drag";
        case MonkeyGesture::Fling: return "fling";
        case MonkeyGesture::MultiPress: return "multi-finger press";
        case MonkeyGesture::ArrowBurst: return "arrow burst";
        case MonkeyGesture::HomeBurst: return "home burst";
        case MonkeyGesture::BackKey: return "back key";
        case MonkeyGesture::Pause: return "pause";
    }
    return "?";
}

Monkey::Monkey(std::uint32_t seed) : random(seed) { steps.reserve(kStepCapacity); }

int Monkey::fingersDown() const {
    int n = 0;
    for (bool d : down) n += d ? 1 : 0;
    return n;
}

int Monkey::BeforeFrame(Engine& engine, IMonkeyTargetFinder& finder) {
    if (nextStep >= steps.size()) Plan(engine, finder);
    InputQueue& input = InputQueue::Of(engine);
    int fed = 0;
    // The steps are sorted by frame, so the loop can stop at the first one not yet due; several
    // may go out in the same frame.
    for (; nextStep < steps.size() && steps[nextStep].frame <= frameInGesture; ++nextStep) {
        const Step& step = steps[nextStep];
        if (step.backKey) {
            input.PushBackKey();
        } else if (!step.idle) {
            input.Push(step.sample);
            const bool pressed = step.sample.phase == PointerPhase::Down || step.sample.phase == PointerPhase::Move;
            down[step.sample.fingerId] = pressed;
        }
        ++fed;
    }
    ++frameInGesture;
    eventCount += static_cast<std::uint64_t>(fed);
    return fed;
}

void Monkey::Plan(Engine& engine, IMonkeyTargetFinder& finder) {
    steps.clear();
    nextStep = 0;
    frameInGesture = 0;
    // MonkeySceneTargets appends to the lists, so old points must go first or fingers would aim at
    // things that have moved.
    targets.Clear();
    finder.Find(engine, targets);
    current = PickGesture();
    switch (current) {
        case MonkeyGesture::Tap: PlanTap(TapPoint(), 1 + random.Range(0, kMaxFingers), 0); break;
        case MonkeyGesture::Drag: PlanDrag(false); break;
        case MonkeyGesture::Fling: PlanDrag(true); break;
        case MonkeyGesture::MultiPress: PlanMultiPress(); break;
        case MonkeyGesture::ArrowBurst: PlanBurst(targets.arrows); break;
        case MonkeyGesture::HomeBurst: PlanBurst(targets.home); break;
        case MonkeyGesture::BackKey: PlanBackKeys(); break;
        case MonkeyGesture::Pause: PlanPause(); break;
    }
    // Fingers of a multi-finger press interleave; keep each finger's own order.
    std::sort(steps.begin(), steps.end(),
              [](const Step& a, const Step& b) { return a.frame != b.frame ? a.frame < b.frame : a.order < b.order; });
}

// Walks the weights, taking each off the roll until the rest fits. A roll of 60 loses 24 for Tap
// and 30 for Drag, and the 6 left is below 10, so it is a Fling.
MonkeyGesture Monkey::PickGesture() {
    int total = 0;
    for (const Weight& w : kWeights) total += w.weight;
    int roll = random.Range(0, total);
    for (const Weight& w : kWeights) {
        if (roll < w.weight) return w.gesture;
        roll -= w.weight;
    }
    return MonkeyGesture::Pause;
}

Vector2 Monkey::Anywhere() { return Vector2(random.Range(0.0f, targets.screen.x), random.Range(0.0f, targets.screen.y)); }

// With an empty list any point will do, so an arrow burst in a room without arrows still taps
// somewhere on the screen.
Vector2 Monkey::Pick(const std::vector<Vector2>& points) {
    if (points.empty()) return Anywhere();
    return points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))];
}

// Mostly on something that can be carried; sometimes on a tappable thing or on nothing.
Vector2 Monkey::GrabPoint() {
    // One roll decides both tests: 80% draggable, 10% tappable, 10% anywhere. When nothing can be
    // dragged, rolls below 0.9 go to the tappable things instead.
    const float roll = random.Value();
    if (roll < 0.8f && !targets.draggables.empty()) return Pick(targets.draggables);
    if (roll < 0.9f && !targets.tappables.empty()) return Pick(targets.tappables);
    return Anywhere();
}

Vector2 Monkey::TapPoint() {
    const float roll = random.Value();
    if (roll < 0.6f && !targets.tappables.empty()) return Pick(targets.tappables);
    if (roll < 0.85f && !targets.draggables.empty()) return Pick(targets.draggables);
    return Anywhere();
}

// Numbers the steps as they are planned, because std::sort does not keep equal elements in order.
// The longest plan is a pause of 299 steps.
void Monkey::AddStep(Step step) {
    if (steps.size() >= kStepCapacity) return;  // never grows: plans stay far below this
    step.order = static_cast<int>(steps.size());
    steps.push_back(step);
}

void Monkey::Add(int frame, int finger, PointerPhase phase, Vector2 at) {
    Step step;
    step.frame = frame;
    step.sample = PointerSample{finger, phase, at};
    AddStep(step);
}

// Holds for 1 to 8 frames, so the finger never goes down and up in the same frame. A slip shares
// the frame of the lift and comes before it by order.
void Monkey::PlanTap(Vector2 at, int finger, int frame) {
    Add(frame, finger, PointerPhase::Down, at);
    // Sometimes a short hold; sometimes the finger slips a little before it lifts.
    const int hold = 1 + random.Range(0, 8);
    if (random.Value() < 0.2f) Add(frame + hold, finger, PointerPhase::Move, at + Vector2(random.Range(-6.0f, 6.0f), random.Range(-6.0f, 6.0f)));
    Add(frame + hold, finger, PointerPhase::Up, at);
}

// Both moves and movesPerFrame must be at least 1, since they are divisors. Moves start one frame
// after the press: 5 moves at 2 per frame fall on frames +1, +1, +2, +2 and +3.
void Monkey::PlanStroke(Vector2 from, Vector2 to, int finger, int frame, int moves, int movesPerFrame, int hold) {
    Add(frame, finger, PointerPhase::Down, from);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // A wobble along the way, as a hand makes.
        const Vector2 wobble(random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f));
        Add(frame + 1 + (i - 1) / movesPerFrame, finger, PointerPhase::Move, from + (to - from) * t + wobble);
    }
    const int last = frame + 1 + (moves - 1) / movesPerFrame;
    Add(last + hold, finger, PointerPhase::Up, to);
}

void Monkey::PlanDrag(bool fling) {
    const Vector2 from = GrabPoint();
    // The same roll picks the end point and the edge case: 40% a draggable, 20% a tappable, the
    // rest anywhere, of which the top 5% of rolls leave the screen sideways by 50 pixels.
    const float roll = random.Value();
    // Onto another thing (a receiver is often there), anywhere, or off the screen's edge.
    Vector2 to = roll < 0.4f ? Pick(targets.draggables) : roll < 0.6f ? Pick(targets.tappables) : Anywhere();
    if (roll > 0.95f) to = Vector2(random.Value() < 0.5f ? -50.0f : targets.screen.x + 50.0f, to.y);
    const int finger = 1 + random.Range(0, kMaxFingers);
    // A fling packs 3 to 10 moves into at most 5 frames and lifts without a hold; a drag makes 4
    // to 63 moves, one per frame, and may rest up to 11 frames before it lifts.
    if (fling)
        PlanStroke(from, to, finger, 0, 3 + random.Range(0, 8), 2 + random.Range(0, 3), 0);
    else
        PlanStroke(from, to, finger, 0, 4 + random.Range(0, 60), 1, random.Range(0, 12));
}

void Monkey::PlanMultiPress() {
    const int fingers = 2 + random.Range(0, kMaxFingers - 1);
    for (int finger = 1; finger <= fingers; ++finger) {
        const int start = random.Range(0, 6);
        const Vector2 from = GrabPoint();
        // Half the fingers tap; of the other half a tenth are cancelled, so about 5% overall, and
        // the rest drag to a random point.
        if (random.Value() < 0.5f) {
            PlanTap(from, finger, start);
        } else if (random.Value() < 0.1f) {
            // The system takes the touch away.
            Add(start, finger, PointerPhase::Down, from);
            Add(start + 1 + random.Range(0, 20), finger, PointerPhase::Cancel, from);
        } else {
            PlanStroke(from, Anywhere(), finger, start, 2 + random.Range(0, 30), 1, random.Range(0, 6));
        }
    }
}

void Monkey::PlanBurst(const std::vector<Vector2>& points) {
    const int taps = 1 + random.Range(0, 6);
    int frame = 0;
    for (int i = 0; i < taps; ++i) {
        Add(frame, 1, PointerPhase::Down, Pick(points));
        const int hold = 1 + random.Range(0, 3);
        // Lifts where the press just added went down, since another Pick could land on a different
        // point.
        Add(frame + hold, 1, PointerPhase::Up, steps.back().sample.position);
        // Some taps land well inside the arrows' one-second lock, some after it.
        frame += hold + 1 + random.Range(0, random.Value() < 0.7f ? 10 : 80);
    }
}

void Monkey::PlanBackKeys() {
    const int presses = 1 + random.Range(0, 3);
    int frame = 0;
    for (int i = 0; i < presses; ++i) {
        Step step;
        step.frame = frame;
        step.backKey = true;
        AddStep(step);
        frame += random.Range(0, 40);
    }
}

// One idle step per frame makes the pause add to the event count and keeps BeforeFrame from
// planning the next gesture before it is over.
void Monkey::PlanPause() {
    // Mostly short breaths, now and then long enough for every animation to end.
    const int frames = random.Value() < 0.85f ? 1 + random.Range(0, 30) : 60 + random.Range(0, 240);
    for (int i = 0; i < frames; ++i) {
        Step step;
        step.frame = i;
        step.idle = true;
        AddStep(step);
    }
}

}  // namespace platform
