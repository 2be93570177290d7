// Animator: plays named states, each a procedural AnimationClip, on the object's descendants.
// Play(state) makes the state current at once (its name, length and normalized time read as
// the new state's), while the pose cross-fades from wherever the animated transforms stood to
// the new state's pose over a short time, so a change of state never snaps. float/int/bool
// parameters can drive transitions between states. Nothing is allocated per frame: a state's
// bindings (and the slots holding its fade's start pose) are made the first time it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Transform;

struct AnimatorStateInfo {
    std::string_view name;
    float length = 0.0f;          // seconds, at speed 1
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end of the first pass
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class ConditionMode { IfTrue, IfFalse, Greater, Less, Equals, NotEqual };

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string parameter;
    ConditionMode mode = ConditionMode::IfTrue;
    float threshold = 0.0f;
};

class Animator : public Component {
public:
    float speed = 1.0f;
    // Seconds over which a change of state blends from the old pose into the new one (game
    // time, not scaled by `speed`). 0 snaps.
    float crossFadeDuration = 0.2f;

    // Adds a state playing `clip`; the first state added is the default one.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1.0f);
    void AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }
    bool HasState(std::string_view name) const { return FindState(name) >= 0; }

    // Plays a state from `normalizedTime` (0 = its start), cross-fading into it over
    // `fadeDuration` seconds (negative: the animator's crossFadeDuration; 0 snaps). An animator
    // that is not active yet snaps, since no pose of it has been seen. Unknown states log a warning.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f, float fadeDuration = -1.0f);
    // True while the pose is still blending into the current state.
    bool IsInTransition(int /*layer*/ = 0) const { return fadeTime < fadeLength; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

    // Samples the current state at its current time (also done every frame).
    void Evaluate();

    void Inspect(FieldReport& out) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        Ref<Transform> target;
        const AnimationTrack* track;
        // Where the target stood when this state was played: the start of the cross-fade.
        Vector3 fromValue{0.0f};
        Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
        std::vector<Binding> bindings;
        bool bound = false;
    };
    struct Parameter {
        std::string name;
        float value;
    };

    int FindState(std::string_view name) const;
    void Bind(State& state);
    void CheckTransitions();
    void BeginFade(State& next, float seconds);
    bool ConditionHolds(const AnimatorTransition& t) const;

    std::vector<State> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<Parameter> parameters;
    int current = -1;
    float stateTime = 0.0f;
    float fadeTime = 0.0f;    // seconds into the running cross-fade
    float fadeLength = 0.0f;  // its length; no fade runs when fadeTime >= fadeLength
};

}  // namespace platform
