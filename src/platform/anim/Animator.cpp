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
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Bind(State& state) {
    state.bindings.clear();
    if (state.clip) {
        for (const AnimationTrack& track : state.clip->tracks) {
            Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
            if (target) state.bindings.push_back(Binding{Ref<Transform>(target), &track});
        }
    }
    state.bound = true;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject()->name + "' has no state '" + std::string(state) + "'.");
        return;
    }
    current = index;
    const float length = states[static_cast<std::size_t>(index)].clip ? states[static_cast<std::size_t>(index)].clip->length : 0.0f;
    stateTime = normalizedTime * length;
    Evaluate();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (current < 0) return info;
    const State& s = states[static_cast<std::size_t>(current)];
    info.name = s.name;
    info.length = s.clip ? s.clip->length : 0.0f;
    info.loop = s.clip && s.clip->loop;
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
    return 0.0f;
}

bool Animator::ConditionHolds(const AnimatorTransition& t) const {
    const float v = GetFloat(t.parameter);
    switch (t.mode) {
        case ConditionMode::IfTrue: return v != 0.0f;
        case ConditionMode::IfFalse: return v == 0.0f;
        case ConditionMode::Greater: return v > t.threshold;
        case ConditionMode::Less: return v < t.threshold;
        case ConditionMode::Equals: return v == t.threshold;
        case ConditionMode::NotEqual: return v != t.threshold;
    }
    return false;
}

void Animator::CheckTransitions() {
    if (current < 0) return;
    const std::string& name = states[static_cast<std::size_t>(current)].name;
    for (const auto& t : transitions) {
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
    if (s.clip->loop && s.clip->length > 0) t = std::fmod(t, s.clip->length);
    for (const Binding& b : s.bindings) {
        Transform* target = b.target.Get();
        if (!target) continue;
        const Vector3 v = b.track->Sample(t);
        switch (b.track->property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(v); break;
            case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(v); break;
        }
    }
}

void Animator::OnEnable() { Evaluate(); }

void Animator::Update() {
    if (current < 0) return;
    CheckTransitions();
    const State& s = states[static_cast<std::size_t>(current)];
    stateTime += Time::deltaTime() * speed * s.speed;
    if (s.clip && !s.clip->loop) stateTime = std::min(stateTime, s.clip->length);
    Evaluate();
}

void Animator::Inspect(FieldReport& out) const {
    const auto info = GetCurrentAnimatorStateInfo();
    out.Field("state", std::string(info.name));
    out.Field("normalizedTime", info.normalizedTime);
    out.Field("speed", speed);
}

}  // namespace platform
