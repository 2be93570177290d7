/*
 * Builds looping and one-shot animation clips from pose functions of time. An Add...States
 * function gives each state a length and a lambda; the rig's clip helper turns the returned pose
 * struct into an array in the order of its channel table, and Sample stores that array as keys,
 * one track per channel. The pose functions keep no state and run only while a clip is being
 * sampled, so lambdas may capture locals and measures by reference. Within a pose function the
 * order of steps matters, because the shared helpers overwrite some fields and add to others.
 */
#include "content/characters/CharacterClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"

namespace content {

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Vector3;

// At 0.05 s a 3 s clip gets 60 steps and 61 keys. The quickest motion here, the 0.4 s wiggle,
// still gets 8 steps per swing; a much coarser step would flatten it.
constexpr float kKeyStep = 1.0f / 20.0f;  // seconds between sampled keys
constexpr float kTwoPi = 6.2831853f;

// AddHumanStates picks names from the two human lists by position, so their order is part of the
// code. The idle has to stay first, since callers take front() as the resting state. The kid's
// extra entry at index 4 moves sleeping and wearing to 5 and 6.
constexpr std::string_view kAdultStates[] = {"Adult Idle",     "Adult Surprise", "Adult Walking",
                                             "Adult Idle Sit", "Adult Sleeping", "Adult Wearing"};
constexpr std::string_view kKidStates[] = {"Kid Idle",     "Kid Surprise", "Kid Walking", "Kid Idle Sit",
                                           "Kid Trycicle", "Kid Sleeping", "Kid Wearing"};
constexpr std::string_view kBabyStates[] = {"Baby Idle", "Baby Surprise", "Baby Sleeping", "Baby Wearing"};
constexpr std::string_view kCatStates[] = {"Cat Idle", "Cat Eating", "Cat Surprise", "Cat Idle Sit", "Cat Sleeping"};

// One animated value: a part, found by its path, and the property to drive. A part that both turns
// and scales needs two channels with the same path.
struct Channel {
    const char* path;
    AnimatedProperty property;
};

// Samples `pose(t, values)` over the clip into linear keys, one track per channel.
template <std::size_t N, class Pose>
std::shared_ptr<AnimationClip> Sample(std::string_view name, float length, bool loop,
                                      const std::array<Channel, N>& channels, Pose pose) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    clip->length = length;
    clip->loop = loop;
    // Rounding to a whole number of steps puts the last key at the end of the clip: 0.9 s gives 18
    // steps. The minimum of 1 keeps a very short clip from dividing by zero when t is worked out.
    const int steps = std::max(1, static_cast<int>(std::lround(length / kKeyStep)));
    std::array<std::vector<platform::Keyframe3>, N> keys;
    std::array<Vector3, N> values{};
    // Both ends are sampled, so there is one key more than there are steps. A looping clip joins
    // smoothly when its pose at t = length equals the one at 0, which is why looping poses use
    // whole numbers of sine periods.
    for (int i = 0; i <= steps; ++i) {
        // Time is worked out from the index instead of being added up, so rounding errors do not
        // pile up along the clip.
        const float t = length * static_cast<float>(i) / static_cast<float>(steps);
        pose(t, values);
        for (std::size_t c = 0; c < N; ++c) keys[c].push_back({t, values[c]});
    }
    // Each key list is moved into its track and not used again; the channel's index ties the list
    // to its path and property.
    for (std::size_t c = 0; c < N; ++c) clip->AddTrack(channels[c].path, channels[c].property, std::move(keys[c]), false);
    return clip;
}

// 0 at both ends of [from, to], 1 in its middle: a hop, a wave that starts and stops.
float Bump(float t, float from, float to) {
    // This guard also covers from == to, where one of the tests always holds and the division is
    // never reached. Inside, Bump(0.32, 0.12, 0.52) is sin(0.5 * pi), that is 1.
    if (t <= from || t >= to) return 0.0f;
    return std::sin((t - from) / (to - from) * 3.14159265f);
}

// ---- Humans (father, mother, son, daughter) ----

struct HumanPose {
    // The defaults are the standing rest pose. A pose function sets just what it moves, and the
    // remaining fields are still written as keys, so they return to rest instead of keeping the
    // values of an earlier state.
    Vector3 rigPosition{0.0f}, rigRotation{0.0f}, bodyRotation{0.0f}, bodyScale{1.0f}, head{0.0f};
    Vector3 leftArm{0.0f, 0.0f, 6.0f}, rightArm{0.0f, 0.0f, -6.0f};  // hanging a little out from the body
    Vector3 leftLeg{0.0f}, rightLeg{0.0f}, leftKnee{0.0f}, rightKnee{0.0f};
};

// The order must match the list in HumanClip, since entries are paired by index and a swap would
// compile without complaint. Legs hang from Rig and not from Body, so leaning or breathing leaves
// them alone; knees are children of the legs, so their angles are relative to the thigh.
const std::array<Channel, 11> kHumanChannels{{{"Rig", AnimatedProperty::LocalPosition},
                                              {"Rig", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/Body", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/Body", AnimatedProperty::LocalScale},
                                              {"Rig/Body/Head", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/Body/LeftArm", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/Body/RightArm", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/LeftLeg", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/RightLeg", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/LeftLeg/LeftKnee", AnimatedProperty::LocalEulerAngles},
                                              {"Rig/RightLeg/RightKnee", AnimatedProperty::LocalEulerAngles}}};

// Adapts a function from time to HumanPose to what Sample expects. The pose function is called
// before this returns, so what it captures need not outlive the call.
template <class PoseAt>
std::shared_ptr<AnimationClip> HumanClip(std::string_view name, float length, bool loop, PoseAt poseAt) {
    return Sample(name, length, loop, kHumanChannels, [&](float t, std::array<Vector3, 11>& v) {
        const HumanPose p = poseAt(t);
        // Same order as kHumanChannels: a new field needs an entry at the same place in both, and
        // the array size raised.
        v = {p.rigPosition, p.rigRotation, p.bodyRotation, p.bodyScale, p.head, p.leftArm,
             p.rightArm,    p.leftLeg,     p.rightLeg,     p.leftKnee,  p.rightKnee};
    });
}

// The slow rise of the chest and head that every calm pose has.
void Breathe(HumanPose& p, float t, float period, float depth = 1.0f) {
    // The sine is 0 at t = 0 and at t = period, so the breath closes when the period is the clip's
    // length. Scale and head pitch are assigned while the arm angles are added to, so a pose must
    // set its arms before this call to keep the breathing in them, and its own head pitch after
    // it.
    const float s = std::sin(kTwoPi * t / period);
    p.bodyScale = Vector3(1.0f + 0.008f * s * depth, 1.0f + 0.016f * s * depth, 1.0f + 0.012f * s * depth);
    p.head.x = -2.0f * s * depth;
    p.leftArm.z += 1.5f * s * depth;
    p.rightArm.z -= 1.5f * s * depth;
}

HumanPose Idle(float t, float length) {
    HumanPose p;
    Breathe(p, t, length);
    // The phase of 1 radian keeps the sway from peaking together with the breath and still closes
    // after one period. The head tilts against it by slightly more: at the peak, 1.2 - 1.5 leaves
    // it 0.3 degrees the other way.
    p.rigRotation.z = 1.2f * std::sin(kTwoPi * t / length + 1.0f);  // a small sway
    p.head.z = -1.5f * std::sin(kTwoPi * t / length + 1.0f);
    return p;
}

// One clip length is a full cycle of two steps, and stride is the leg swing in degrees. With
// length 1 and stride 24, at t = 0.25 s the legs stand at -24 and 24 and the arms at 21.6 and
// -21.6.
HumanPose Walking(float t, float length, float stride) {
    HumanPose p;
    const float ph = kTwoPi * t / length;
    const float s = std::sin(ph);
    p.leftLeg.x = -stride * s;  // legs swing against each other...
    p.rightLeg.x = stride * s;
    // Clamping the sine at 0 bends a knee during half of the cycle and keeps it straight in the
    // other, so it never bends forwards. The right knee runs half a cycle later. With stride 24
    // the deepest bend is 33.6 degrees.
    p.leftKnee.x = -stride * 1.4f * std::max(0.0f, std::sin(ph + 0.9f));  // ...bending on the way back
    p.rightKnee.x = -stride * 1.4f * std::max(0.0f, std::sin(ph + 0.9f + 3.14159f));
    p.leftArm.x = stride * 0.9f * s;  // and the arms against the legs
    p.rightArm.x = -stride * 0.9f * s;
    // Doubling the phase gives one rise per step, two in a cycle. The value stays between 0 and
    // 0.018, so the rig never dips below its standing height.
    p.rigPosition.y = 0.018f * (1.0f - std::cos(2.0f * ph)) * 0.5f;
    // The torso twists with the stride under a constant 4 degree lean. The head turns back by 4 of
    // the 5 degrees, so it keeps facing nearly straight ahead.
    p.bodyRotation = Vector3(4.0f, 5.0f * s, 0.0f);
    p.head.y = -4.0f * s;
    return p;
}

// Seated with the hips at the seat's height, thighs forward and shins hanging down.
HumanPose Seated(const HumanMeasures& m) {
    HumanPose p;
    // Moves the whole rig so that the hip joint lands at seat height: 0.45 - 0.72 lowers it by
    // 0.27 with the default measures.
    p.rigPosition.y = m.seat - m.hip;
    // The knee angle is relative to the thigh, so -90 cancels the thigh's 90 and the shin hangs
    // straight. A change to one needs the opposite change to the other.
    p.leftLeg = p.rightLeg = Vector3(90.0f, 0.0f, 0.0f);
    p.leftKnee = p.rightKnee = Vector3(-90.0f, 0.0f, 0.0f);
    p.leftArm = Vector3(40.0f, 0.0f, 10.0f);  // hands in the lap
    p.rightArm = Vector3(40.0f, 0.0f, -10.0f);
    return p;
}

HumanPose IdleSit(float t, float length, const HumanMeasures& m, bool swingFeet) {
    // Seated comes first because it assigns the arms; Breathe then adds its small movement to
    // them. In the other order that movement would be lost.
    HumanPose p = Seated(m);
    Breathe(p, t, length);
    if (swingFeet) {
        // Two whole swings per clip, so the loop closes. The knees move against each other between
        // -76 and -104 degrees.
        const float s = std::sin(kTwoPi * 2.0f * t / length);
        p.leftKnee.x += 14.0f * s;
        p.rightKnee.x -= 14.0f * s;
    }
    return p;
}

HumanPose Tricycle(float t, float length, const HumanMeasures& m) {
    HumanPose p = Seated(m);
    // Added to the seated offset: with the default measures -0.27 + 0.216 leaves the rig 0.054
    // below standing height.
    p.rigPosition.y += m.thigh * 0.6f;  // up on the saddle, so the pedalling feet clear the floor
    const float ph = kTwoPi * t / length;
    // The thighs swing between 48 and 92 degrees, half a turn apart. The knees follow the same
    // cycle a quarter turn ahead (1.57 radians), so each foot goes round in a loop and not back
    // and forth along one arc.
    p.leftLeg.x = 70.0f + 22.0f * std::sin(ph);
    p.rightLeg.x = 70.0f - 22.0f * std::sin(ph);
    p.leftKnee.x = -70.0f - 28.0f * std::sin(ph + 1.57f);
    p.rightKnee.x = -70.0f + 28.0f * std::sin(ph + 1.57f);
    p.leftArm = Vector3(70.0f, 0.0f, -6.0f);  // both hands forward on the handlebar
    p.rightArm = Vector3(70.0f, 0.0f, 6.0f);
    p.bodyRotation.x = 8.0f;
    p.bodyRotation.z = 2.0f * std::sin(ph);
    return p;
}

// Lying along X with the head to the left, seen from the front, resting on its side.
HumanPose Sleeping(float t, float length, const HumanMeasures& m) {
    HumanPose p;
    // The deeper breath has to come before the assignments below. They replace its arm movement
    // with fixed angles, while its chest scale and head pitch remain.
    Breathe(p, t, length, 1.4f);
    p.rigRotation = Vector3(0.0f, 0.0f, -90.0f);
    // The rig turns about its origin, so it is moved by half the height along X to set the middle
    // of the figure there, and raised by half the shoulder width to rest on its side. The default
    // measures give -0.85 and 0.24 + 0.06 = 0.30.
    p.rigPosition = Vector3(-m.height * 0.5f, m.width * 0.5f + 0.06f, 0.0f);
    p.head.z = -8.0f;  // the head sinks into the pillow
    p.leftArm.z = 4.0f;
    p.rightArm.z = -4.0f;
    p.leftKnee.x = p.rightKnee.x = -10.0f;
    p.leftLeg.x = p.rightLeg.x = 5.0f;
    return p;
}

HumanPose Surprise(float t) {
    HumanPose p;
    // The hop is highest at 0.32 s, halfway through its span, and is over by 0.52 s while the arms
    // are still up.
    const float hop = Bump(t, 0.12f, 0.52f);
    // Scaling the bump past 1 and then cutting it at 1 turns a peak into a hold: the arms stay
    // fully raised from about 0.32 s to 0.68 s. They are back at rest by 0.95 s, before the 1 s
    // clip ends.
    const float arms = std::max(Bump(t, 0.05f, 0.95f) * 1.25f, 0.0f);
    const float raise = std::min(arms, 1.0f);
    p.rigPosition.y = 0.16f * hop;
    p.leftArm.z = 6.0f + 140.0f * raise;  // arms up
    p.rightArm.z = -6.0f - 140.0f * raise;
    p.head.x = -10.0f * raise;  // looking up, eyes wide
    p.leftLeg.z = 8.0f * hop;
    p.rightLeg.z = -8.0f * hop;
    p.leftKnee.x = p.rightKnee.x = -20.0f * hop;
    p.bodyScale.y = 1.0f + 0.03f * raise;
    return p;
}

HumanPose Wearing(float t, float length) {
    HumanPose p;
    // The envelope is 0 at both ends, so this one-shot clip starts and finishes in the rest pose
    // however the wiggle falls. At 0.4 s a swing, the 1.2 s clip holds three.
    const float envelope = Bump(t, 0.0f, length);
    const float wiggle = std::sin(kTwoPi * t / 0.4f) * envelope;
    p.rigRotation.z = 6.0f * wiggle;  // hips side to side...
    p.bodyRotation = Vector3(0.0f, 10.0f * wiggle, -4.0f * wiggle);
    p.head.z = -6.0f * wiggle;
    // The envelope opens the arms to opposite sides, while the wiggle has the same sign in both
    // and swings them together to one side.
    p.leftArm = Vector3(0.0f, 0.0f, 6.0f + 30.0f * envelope + 10.0f * wiggle);  // ...arms out, patting
    p.rightArm = Vector3(0.0f, 0.0f, -6.0f - 30.0f * envelope + 10.0f * wiggle);
    // The two clamps take opposite halves of the wiggle, so one knee bends at a time.
    p.leftKnee.x = -10.0f * std::max(0.0f, wiggle);
    p.rightKnee.x = -10.0f * std::max(0.0f, -wiggle);
    return p;
}

// ---- The baby: it sits on the floor with its legs out in front ----

struct BabyPose {
    Vector3 rigPosition{0.0f}, rigRotation{0.0f}, bodyScale{1.0f}, head{0.0f};
    // The rest pose here is already the sitting one, arms and legs forward. Poses that add to
    // these angles start from it, while those that assign a whole vector replace it.
    Vector3 leftArm{20.0f, 0.0f, 25.0f}, rightArm{20.0f, 0.0f, -25.0f};
    Vector3 leftLeg{80.0f, 0.0f, 18.0f}, rightLeg{80.0f, 0.0f, -18.0f};
};

// Paired by index with the list in BabyClip. There is no body rotation and there are no knees, so
// a baby leans through its rig and moves each leg as one piece.
const std::array<Channel, 8> kBabyChannels{{{"Rig", AnimatedProperty::LocalPosition},
                                            {"Rig", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body", AnimatedProperty::LocalScale},
                                            {"Rig/Body/Head", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/LeftArm", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/RightArm", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/LeftLeg", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/RightLeg", AnimatedProperty::LocalEulerAngles}}};

// The baby's counterpart of HumanClip: the list of fields below must keep the order of
// kBabyChannels.
template <class PoseAt>
std::shared_ptr<AnimationClip> BabyClip(std::string_view name, float length, bool loop, PoseAt poseAt) {
    return Sample(name, length, loop, kBabyChannels, [&](float t, std::array<Vector3, 8>& v) {
        const BabyPose p = poseAt(t);
        v = {p.rigPosition, p.rigRotation, p.bodyScale, p.head, p.leftArm, p.rightArm, p.leftLeg, p.rightLeg};
    });
}

BabyPose BabyIdle(float t, float length) {
    BabyPose p;
    const float s = std::sin(kTwoPi * t / length);
    p.rigRotation.z = 4.0f * s;  // rocking side to side
    p.head.z = -3.0f * s;
    p.bodyScale = Vector3(1.0f + 0.012f * s, 1.0f + 0.02f * s, 1.0f);
    // Two pats for each rocking cycle. The arms move against each other around their resting 20
    // degrees, from 8 to 32.
    const float pat = std::sin(kTwoPi * 2.0f * t / length);
    p.leftArm.x += 12.0f * pat;
    p.rightArm.x -= 12.0f * pat;
    return p;
}

BabyPose BabySurprise(float t) {
    BabyPose p;
    const float bounce = Bump(t, 0.1f, 0.45f);
    // Cut off at 1 to hold the arms and legs up for a while, as in Surprise. The bounce is shorter
    // and ends at 0.45 s, when the limbs are still raised.
    const float raise = std::min(Bump(t, 0.05f, 0.95f) * 1.25f, 1.0f);
    p.rigPosition.y = 0.07f * bounce;
    p.leftArm = Vector3(0.0f, 0.0f, 25.0f + 120.0f * raise);
    p.rightArm = Vector3(0.0f, 0.0f, -25.0f - 120.0f * raise);
    p.leftLeg.x = p.rightLeg.x = 80.0f + 30.0f * raise;  // legs kick up
    p.head.x = -8.0f * raise;
    return p;
}

BabyPose BabySleeping(float t, float length, const BabyMeasures& m) {
    BabyPose p;
    const float s = std::sin(kTwoPi * t / length);
    p.rigRotation = Vector3(0.0f, 0.0f, -90.0f);
    // Laid on its side like the sleeping adult: the default measures give -0.27 along X and 0.17 +
    // 0.02 = 0.19 above the floor.
    p.rigPosition = Vector3(-m.height * 0.45f, m.width * 0.5f + 0.02f, 0.0f);
    p.bodyScale = Vector3(1.0f + 0.02f * s, 1.0f + 0.02f * s, 1.0f);
    p.leftLeg = Vector3(20.0f, 0.0f, 8.0f);  // curled up a little
    p.rightLeg = Vector3(20.0f, 0.0f, -8.0f);
    p.leftArm = Vector3(40.0f, 0.0f, 10.0f);
    p.rightArm = Vector3(40.0f, 0.0f, -10.0f);
    p.head.z = -10.0f;
    return p;
}

BabyPose BabyWearing(float t, float length) {
    BabyPose p;
    const float envelope = Bump(t, 0.0f, length);
    const float wiggle = std::sin(kTwoPi * t / 0.4f) * envelope;
    p.rigRotation.z = 7.0f * wiggle;
    p.head.z = -5.0f * wiggle;
    // Added to the resting angle, so the arms open from 25 to 65 degrees at the middle of the clip
    // and come back as the envelope falls to 0.
    p.leftArm.z += 40.0f * envelope;
    p.rightArm.z -= 40.0f * envelope;
    p.leftLeg.x += 15.0f * wiggle;
    p.rightLeg.x -= 15.0f * wiggle;
    return p;
}

// ---- The cat: it stands along X, head to the left; its body turns at the hind legs ----

struct CatPose {
    // One value serves both front legs and another both back legs, so the cat's legs move in
    // pairs. The scales are there because the legs have no knees: they shorten or stretch to meet
    // the floor.
    Vector3 rigPosition{0.0f}, body{0.0f}, bodyScale{1.0f}, head{0.0f}, tail{0.0f}, tailTip{0.0f, 0.0f, 30.0f};
    Vector3 frontLegs{0.0f}, frontScale{1.0f}, backLegs{0.0f}, backScale{1.0f};
};

// Paired by index with the list in CatClip. The legs are children of Body and inherit its tilt,
// which is why TiltBody has to turn them back.
const std::array<Channel, 14> kCatChannels{{{"Rig", AnimatedProperty::LocalPosition},
                                            {"Rig/Body", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body", AnimatedProperty::LocalScale},
                                            {"Rig/Body/Head", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/Tail", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/Tail/TailTip", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/FrontLeftLeg", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/FrontLeftLeg", AnimatedProperty::LocalScale},
                                            {"Rig/Body/FrontRightLeg", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/FrontRightLeg", AnimatedProperty::LocalScale},
                                            {"Rig/Body/BackLeftLeg", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/BackLeftLeg", AnimatedProperty::LocalScale},
                                            {"Rig/Body/BackRightLeg", AnimatedProperty::LocalEulerAngles},
                                            {"Rig/Body/BackRightLeg", AnimatedProperty::LocalScale}}};

template <class PoseAt>
std::shared_ptr<AnimationClip> CatClip(std::string_view name, float length, bool loop, PoseAt poseAt) {
    return Sample(name, length, loop, kCatChannels, [&](float t, std::array<Vector3, 14>& v) {
        const CatPose p = poseAt(t);
        // Each leg pair's rotation and scale are written twice, once for the left leg and once for
        // the right, to fill the 14 channels.
        v = {p.rigPosition, p.body,      p.bodyScale,  p.head,     p.tail,      p.tailTip,  p.frontLegs,
             p.frontScale,  p.frontLegs, p.frontScale, p.backLegs, p.backScale, p.backLegs, p.backScale};
    });
}

// Tilts the body by `degrees` about the hind legs (positive lowers the front) and keeps the
// legs upright and on the floor: the front ones reach down or fold by as much as the chest moved.
void TiltBody(CatPose& p, float degrees, const CatMeasures& m) {
    // Reads the rig's height and overwrites the rotation about Z and the height scale of the legs.
    // Set rigPosition.y before calling this, and any special leg pose after it.
    p.body.z = degrees;
    // Height of the front leg joints above the floor. For the eating tilt of 10 degrees: 0.17 -
    // 0.3 * 0.174 = 0.118, so the front legs shrink to about 0.69 of their length.
    const float chest = m.hip - m.bodyLength * std::sin(glm::radians(degrees)) + p.rigPosition.y;
    p.frontLegs.z = -degrees;
    // The lower limit of 0.1 keeps a steep tilt or a low rig from giving a zero or negative scale,
    // which would flatten the legs or turn them over. The hip height must not be 0, as it is the
    // divisor.
    p.frontScale.y = std::max(chest / m.hip, 0.1f);
    p.backLegs.z = -degrees;
    p.backScale.y = std::max((m.hip + p.rigPosition.y) / m.hip, 0.1f);
}

CatPose CatIdle(float t, float length, const CatMeasures& m) {
    CatPose p;
    const float s = std::sin(kTwoPi * t / length);
    p.bodyScale = Vector3(1.0f, 1.0f + 0.025f * s, 1.0f + 0.02f * s);
    p.tail = Vector3(18.0f * std::sin(kTwoPi * t / length + 0.5f), 0.0f, 0.0f);  // a slow swish
    // The tip swings twice for each swish of the tail, between 18 and 42 degrees; being a whole
    // number of swings, it still closes the loop.
    p.tailTip.z = 30.0f + 12.0f * std::sin(kTwoPi * 2.0f * t / length);
    p.head.z = 3.0f * s;
    TiltBody(p, 0.0f, m);
    return p;
}

CatPose CatEating(float t, float length, const CatMeasures& m) {
    CatPose p;
    TiltBody(p, 10.0f, m);
    // Three chews per clip, the head moving between 24 and 40 degrees on top of the body's 10
    // degree tilt.
    p.head.z = 32.0f + 8.0f * std::sin(kTwoPi * 3.0f * t / length);  // head down at the plate, chewing
    p.tail = Vector3(10.0f * std::sin(kTwoPi * t / length), 0.0f, 0.0f);
    return p;
}

CatPose CatSurprise(float t, const CatMeasures& m) {
    CatPose p;
    const float hop = Bump(t, 0.1f, 0.45f);
    const float startle = std::min(Bump(t, 0.02f, 0.95f) * 1.3f, 1.0f);
    p.rigPosition.y = 0.12f * hop;
    p.bodyScale = Vector3(1.0f, 1.0f + 0.15f * startle, 1.0f);  // the back arched up
    p.tail = Vector3(0.0f, 0.0f, 35.0f * startle);                  // tail stiff and up
    p.tailTip.z = 30.0f - 30.0f * startle;
    p.head.z = -10.0f * startle;
    TiltBody(p, 0.0f, m);
    // Replaces the scales TiltBody has just computed. Those reach for the floor, so at the top of
    // the hop they would stretch the legs to about 1.7 times their length and the cat would not
    // seem to leave the ground.
    p.frontScale.y = p.backScale.y = 1.0f + 0.1f * startle;
    return p;
}

CatPose CatIdleSit(float t, float length, const CatMeasures& m) {
    CatPose p;
    // Must come before TiltBody, which reads it. With the default measures the rig drops by 0.068,
    // so the back legs fold to 0.6 while the raised chest stretches the front ones to about 1.54.
    p.rigPosition.y = -m.hip * 0.4f;  // haunches down
    TiltBody(p, -32.0f, m);
    // Nearly cancels the body's -32 degrees, leaving the head 2 degrees off level.
    p.head.z = 30.0f;  // the head stays level while the body sits up
    p.tail = Vector3(0.0f, 0.0f, -40.0f + 6.0f * std::sin(kTwoPi * t / length));  // lying round the feet
    p.tailTip.z = -20.0f;
    const float s = std::sin(kTwoPi * t / length);
    p.bodyScale = Vector3(1.0f, 1.0f + 0.02f * s, 1.0f + 0.02f * s);
    return p;
}

CatPose CatSleeping(float t, float length, const CatMeasures& m) {
    CatPose p;
    const float s = std::sin(kTwoPi * t / length);
    p.rigPosition.y = -m.hip * 0.5f;  // lying on the floor, legs tucked under
    TiltBody(p, 0.0f, m);
    // Set after TiltBody, which would give both pairs a scale of 0.5 at this height. The rotations
    // fold the front and back legs in opposite directions.
    p.frontScale.y = p.backScale.y = 0.25f;
    p.frontLegs.z = -70.0f;
    p.backLegs.z = 70.0f;
    p.head.z = 18.0f;  // resting on the paws
    p.tail = Vector3(0.0f, 0.0f, -60.0f);
    p.tailTip.z = -30.0f;
    p.bodyScale = Vector3(1.0f, 1.0f + 0.03f * s, 1.0f + 0.03f * s);
    return p;
}

}  // namespace

// The spans point at constant arrays that live as long as the program, so callers may keep them. A
// value outside the enum gives an empty span, on which front() must not be called.
std::span<const std::string_view> StateNamesOf(RigKind kind) {
    switch (kind) {
        case RigKind::Adult: return kAdultStates;
        case RigKind::Kid: return kKidStates;
        case RigKind::Baby: return kBabyStates;
        case RigKind::Cat: return kCatStates;
    }
    return {};
}

// For Adult and Kid only: any other kind would be treated as an adult, and index 5 lies past the
// end of the baby and cat lists.
void AddHumanStates(platform::Animator& animator, RigKind kind, const HumanMeasures& m) {
    const bool kid = kind == RigKind::Kid;
    const std::span<const std::string_view> names = StateNamesOf(kind);
    auto name = [&](int adultIndex, int kidIndex) { return names[static_cast<std::size_t>(kid ? kidIndex : adultIndex)]; };
    // Each length goes both to the clip and to its pose function. They have to agree, or a loop
    // would jump and an envelope would end at the wrong moment.
    constexpr float kIdle = 3.0f, kSit = 3.2f, kSleep = 4.0f, kSurprise = 1.0f, kWearing = 1.2f;
    const float step = kid ? 0.8f : 1.0f;  // children take quicker steps
    animator.AddState(std::string(name(0, 0)), HumanClip(name(0, 0), kIdle, true, [&](float t) { return Idle(t, kIdle); }));
    animator.AddState(std::string(name(1, 1)), HumanClip(name(1, 1), kSurprise, false, [](float t) { return Surprise(t); }));
    animator.AddState(std::string(name(2, 2)),
                      HumanClip(name(2, 2), step, true, [&](float t) { return Walking(t, step, kid ? 30.0f : 24.0f); }));
    // The kid flag also turns on the swinging feet, so adults sit with still legs.
    animator.AddState(std::string(name(3, 3)),
                      HumanClip(name(3, 3), kSit, true, [&](float t) { return IdleSit(t, kSit, m, kid); }));
    if (kid)
        animator.AddState(std::string(names[4]),
                          HumanClip(names[4], 0.9f, true, [&](float t) { return Tricycle(t, 0.9f, m); }));
    // From here the two lists differ by one place, because the tricycle takes index 4 in the
    // kid's: sleeping is 4 or 5, wearing 5 or 6.
    animator.AddState(std::string(name(4, 5)),
                      HumanClip(name(4, 5), kSleep, true, [&](float t) { return Sleeping(t, kSleep, m); }));
    animator.AddState(std::string(name(5, 6)),
                      HumanClip(name(5, 6), kWearing, false, [&](float t) { return Wearing(t, kWearing); }));
}

// The names are written out here and must match kBabyStates letter for letter, since others look
// states up through that list.
void AddBabyStates(platform::Animator& animator, const BabyMeasures& m) {
    constexpr float kIdle = 2.4f, kSleep = 3.6f, kSurprise = 1.0f, kWearing = 1.2f;
    animator.AddState("Baby Idle", BabyClip("Baby Idle", kIdle, true, [](float t) { return BabyIdle(t, kIdle); }));
    animator.AddState("Baby Surprise", BabyClip("Baby Surprise", kSurprise, false, [](float t) { return BabySurprise(t); }));
    animator.AddState("Baby Sleeping",
                      BabyClip("Baby Sleeping", kSleep, true, [&](float t) { return BabySleeping(t, kSleep, m); }));
    animator.AddState("Baby Wearing", BabyClip("Baby Wearing", kWearing, false, [](float t) { return BabyWearing(t, kWearing); }));
}

// As with the baby, the names must match kCatStates. The cat's pose functions all take the
// measures, because each one goes through TiltBody to place the legs.
void AddCatStates(platform::Animator& animator, const CatMeasures& m) {
    constexpr float kIdle = 3.0f, kEat = 1.2f, kSurprise = 0.9f, kSit = 3.0f, kSleep = 4.0f;
    animator.AddState("Cat Idle", CatClip("Cat Idle", kIdle, true, [&](float t) { return CatIdle(t, kIdle, m); }));
    animator.AddState("Cat Eating", CatClip("Cat Eating", kEat, true, [&](float t) { return CatEating(t, kEat, m); }));
    animator.AddState("Cat Surprise", CatClip("Cat Surprise", kSurprise, false, [&](float t) { return CatSurprise(t, m); }));
    animator.AddState("Cat Idle Sit", CatClip("Cat Idle Sit", kSit, true, [&](float t) { return CatIdleSit(t, kSit, m); }));
    animator.AddState("Cat Sleeping", CatClip("Cat Sleeping", kSleep, true, [&](float t) { return CatSleeping(t, kSleep, m); }));
}

}  // namespace content
