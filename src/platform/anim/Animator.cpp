/*
 * Runs a small state machine whose current state poses the object's descendants. Each Update first
 * lets a transition change the state, then advances the state's time and the fade, and finally has
 * Evaluate sample the clip and write the transforms. Play, whether called from outside or by a
 * transition, follows the same path and ends in Evaluate too. Tracks are tied to transforms once
 * per state by Bind, and the fade's start pose is kept in those bindings.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/time/Time.h"

namespace platform {

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    states.push_back(State{std::move(name), std::move(clip), stateSpeed, {}, false});
    if (current < 0) current = 0;
}

int Animator::FindState(std::string_view name) const {
    // With duplicate names the state added first is found and the later one cannot be reached by
    // name.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Resolves each track's path once and keeps the result. A path that finds nothing is dropped, so
// there may be fewer bindings than tracks, and a child added later is not picked up. The bindings
// point into the clip's track list: the state's shared pointer keeps the clip alive, but adding
// tracks to it after this could leave those pointers dangling.
void Animator::Bind(State& state) {
    state.bindings.clear();
    if (state.clip) {
        state.bindings.reserve(state.clip->tracks.size());
        for (const AnimationTrack& track : state.clip->tracks) {
            Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
            if (target) state.bindings.push_back(Binding{Ref<Transform>(target), &track});
        }
    }
    state.bound = true;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime, float fadeDuration) {
    const int index = FindState(state);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject()->name + "' has no state '" + std::string(state) + "'.");
        return;
    }
    State& next = states[static_cast<std::size_t>(index)];
    if (!next.bound) Bind(next);
    const float fade = fadeDuration < 0.0f ? crossFadeDuration : fadeDuration;
    // The start pose must be recorded before Evaluate below writes to the transforms. Playing the
    // state that is already current is not special: it restarts and fades from the present pose.
    if (fade > 0.0f && isActiveAndEnabled()) BeginFade(next, fade);
    else fadeTime = fadeLength = 0.0f;
    current = index;
    // For a clip of 2 seconds, a normalizedTime of 0.5 starts at 1 second.
    stateTime = normalizedTime * (next.clip ? next.clip->length : 0.0f);
    // Poses the object now instead of at the next Update. With a fade just begun the weight is 0,
    // so this writes back the recorded pose and nothing jumps.
    Evaluate();
}

// Records where each transform the next state drives stands now. During a fade that is the
// blended pose, so a second change carries on from what is on screen.
void Animator::BeginFade(State& next, float seconds) {
    // Covers just what the next state drives. A transform that the old state alone moved stays
    // where it was left, since Evaluate writes the current state's bindings and no others.
    for (Binding& b : next.bindings) {
        const Transform* target = b.target.Get();
        if (!target) continue;
        switch (b.track->property) {
            case AnimatedProperty::LocalPosition: b.fromValue = target->localPosition(); break;
            case AnimatedProperty::LocalEulerAngles: b.fromRotation = target->localRotation(); break;
            case AnimatedProperty::LocalScale: b.fromValue = target->localScale(); break;
        }
    }
    fadeTime = 0.0f;
    fadeLength = seconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (current < 0) return info;
    const State& s = states[static_cast<std::size_t>(current)];
    // A view into the state's own string, so the result should be read at once and not kept across
    // AddState.
    info.name = s.name;
    info.length = s.clip ? s.clip->length : 0.0f;
    info.loop = s.clip && s.clip->loop;
    // Not wrapped for looping clips: 5 seconds into a 2-second loop reads 2.5. A state with no
    // length reads 1, as if finished.
    info.normalizedTime = info.length > 0 ? stateTime / info.length : 1.0f;
    return info;
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    parameters.push_back(Parameter{std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return p.value;
    // A parameter that was never set reads as 0, so IfFalse holds for it from the start.
    return 0.0f;
}

bool Animator::ConditionHolds(const AnimatorTransition& t) const {
    const float v = GetFloat(t.parameter);
    switch (t.mode) {
        case ConditionMode::IfTrue: return v != 0.0f;
        case ConditionMode::IfFalse: return v == 0.0f;
        case ConditionMode::Greater: return v > t.threshold;
        case ConditionMode::Less: return v < t.threshold;
        // Exact comparison, which suits values set through SetInteger or SetBool.
        case ConditionMode::Equals: return v == t.threshold;
        case ConditionMode::NotEqual: return v != t.threshold;
    }
    return false;
}

void Animator::CheckTransitions() {
    if (current < 0) return;
    const std::string& name = states[static_cast<std::size_t>(current)].name;
    for (const auto& t : transitions) {
        // Transitions are tried in the order they were added, and the first that fits wins.
        // Skipping those that lead to the current state keeps a condition that stays true from
        // restarting it every frame.
        if ((!t.from.empty() && t.from != name) || t.to == name || !ConditionHolds(t)) continue;
        Play(t.to);
        return;
    }
}

void Animator::Evaluate() {
    if (current < 0) return;
    State& s = states[static_cast<std::size_t>(current)];
    if (!s.bound) Bind(s);
    if (!s.clip) return;
    float t = stateTime;
    // stateTime itself keeps growing; the sampling time alone wraps, so 2.5 seconds into a
    // 2-second loop samples at 0.5.
    if (s.clip->loop && s.clip->length > 0) t = std::fmod(t, s.clip->length);
    // Weight of the state's own pose: eased from 0 to 1 over the fade, 1 outside it.
    float w = 1.0f;
    if (fadeTime < fadeLength) {
        // fadeLength is above zero inside this branch, so the division is defined. At 0.05 of a
        // 0.2 second fade the ratio is 0.25, eased to 0.15625.
        w = fadeTime / fadeLength;
        w = w * w * (3.0f - 2.0f * w);
    }
    for (const Binding& b : s.bindings) {
        Transform* target = b.target.Get();
        // The target may have gone since binding; its track is skipped and the others still play.
        if (!target) continue;
        const Vector3 v = b.track->Sample(t);
        switch (b.track->property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(w < 1.0f ? glm::mix(b.fromValue, v, w) : v); break;
            case AnimatedProperty::LocalEulerAngles:
                // Blended as rotations, so angles read back in [0, 360) never spin the long way.
                target->SetLocalRotation(w < 1.0f ? glm::slerp(b.fromRotation, math::Euler(v), w) : math::Euler(v));
                break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(w < 1.0f ? glm::mix(b.fromValue, v, w) : v); break;
        }
    }
}

void Animator::Start() {
    // Every state is bound as the animator starts, so that the first play of one during play
    // finds its transforms without growing a list.
    for (State& state : states)
        if (!state.bound) Bind(state);
}

void Animator::OnEnable() {
    // A fade left over from before the animator was switched off has nothing to blend from.
    fadeTime = fadeLength = 0.0f;
    // Evaluate binds the state itself if needed, so this does not depend on Start having run.
    Evaluate();
}

void Animator::Update() {
    if (current < 0) return;
    CheckTransitions();
    // Looked up after CheckTransitions, which may have changed the current state; the new one gets
    // this frame's time.
    const State& s = states[static_cast<std::size_t>(current)];
    stateTime += Time::deltaTime() * speed * s.speed;
    // A clip that does not loop stops at its length, so it holds its last pose and normalizedTime
    // rests at 1.
    if (s.clip && !s.clip->loop) stateTime = std::min(stateTime, s.clip->length);
    if (fadeTime < fadeLength) fadeTime = std::min(fadeLength, fadeTime + Time::deltaTime());
    Evaluate();
}

void Animator::Inspect(FieldReport& out) const {
    const auto info = GetCurrentAnimatorStateInfo();
    out.Field("state", std::string(info.name));
    out.Field("normalizedTime", info.normalizedTime);
    out.Field("speed", speed);
    out.Field("inTransition", IsInTransition());
}

}  // namespace platform
