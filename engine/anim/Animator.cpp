/*
 * Plays a controller's states on an object: it keeps parameter values, takes transitions, fades
 * between clips and writes the resulting pose when Evaluate runs. Calls that need play state go
 * through Ready, which builds the runtime on first use or after a change of controller and binds
 * the clips' tracks to properties; Release puts the properties' rest values back. Play, CrossFade
 * and the controller's own transitions all end in StartFade, which only alters the runtime, so the
 * new state shows at the next Evaluate. Enabling and disabling add the animator to the
 * AnimatorRunner service and remove it.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

} // namespace

// Holds a slot for each kind of value; the parameter's declared type decides which one counts.
// Triggers use `b`, as bools do.
struct Animator::ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
};

// What the animator holds while it has hold of its object: see the top of Animator.h.
struct Animator::Runtime {
    using Binding = AnimatedProperty;
    struct Playing {
        int state = -1;
        // Not wrapped at the end of a loop, so that events and exit times can tell passes apart;
        // it goes below 0 when play runs backwards from the start.
        float time = 0; // seconds of the state's own play
    };

    // The controller this runtime was built for. Ready compares it to notice that `controller` now
    // refers to another one.
    ObjectId controllerId;
    // Parallel to the controller's `parameters`, so an index from FindParameter fits both.
    std::vector<ParameterValue> values;
    // During a fade `current` is already the state being faded to, and `previous` the one being
    // left.
    Playing current, previous;
    bool fading = false;
    bool fadeFromPose = false; // the fade interrupted another: it starts from the frozen `fromPose`
    // StartFade sets `fading` only with a duration above 0, so Evaluate can divide by
    // `fadeDuration`.
    float fadeElapsed = 0, fadeDuration = 0;
    // Holds each property once, however many clips animate it. `pose` is parallel to this list,
    // and so is `fromPose` once a fade fills it.
    std::vector<Binding> bindings;
    std::vector<std::vector<int>> trackBindings; // [state][track of its clip]: binding, -1 for none
    std::vector<Vector4> pose, fromPose;
};

// Play is overloaded, so the cast picks the version that takes only a state name.
void Animator::Register(TypeRegistry& r) {
    r.Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
// Defaulted below the definition of Runtime, so that code destroying it sees the complete type.
Animator::~Animator() = default;

std::string Animator::Who() const {
    return "Animator on " + Quoted(gameObject().name());
}

// Logs a given text once per animator, so a mistake repeated at every step does not flood the log.
void Animator::Warn(const std::string& text) const {
    if (warned_.insert(text).second)
        Log::Warning(text);
}

// ---------------------------------------------------------------------------------------------------
// Taking hold and letting go

Animator::Runtime* Animator::Ready() const {
    // Returns the runtime for the present controller, building it if needed, or null when there is
    // no controller or it has no states. The pointer is good only until the next Release, which a
    // change of controller brings about here.
    AnimatorController* c = controller.Get();
    if (!c || c->states.empty()) { // a file always has a state; a controller made in code may not
        Release();
        return nullptr;
    }
    if (runtime_ && runtime_->controllerId == c->Id())
        return runtime_.get();
    // Must come before binding: Bind reads the rest values from the objects, and without this the
    // last pose of the old controller would be taken for rest.
    Release();
    auto rt = std::make_unique<Runtime>();
    rt->controllerId = c->Id();
    for (const AnimatorController::Parameter& p : c->parameters)
        rt->values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    rt->current = {c->DefaultStateIndex(), 0};

    Transform& self = transform();
    rt->trackBindings.resize(c->states.size());
    for (size_t s = 0; s < c->states.size(); ++s) {
        const AnimationClip* clip = c->states[s].clip.Get();
        // The state keeps an empty binding list, and sampling it yields the rest pose.
        if (!clip)
            continue;
        for (const AnimationClip::Track& track : clip->tracks) {
            int index = -1;
            std::string problem;
            if (std::optional<AnimatedProperty> bound = AnimatedProperty::Bind(self, track, problem);
                !bound) {
                Warn(Who() + ": clip " + Quoted(clip->name()) + " " + problem);
            } else {
                // A property that is already bound is reused, so states share its slot in the
                // pose. If two clips both move the position of "Body", both tracks get the same
                // index, and a fade blends one with the other.
                for (size_t b = 0; b < rt->bindings.size() && index < 0; ++b)
                    if (rt->bindings[b].SameAs(*bound))
                        index = static_cast<int>(b);
                if (index < 0) {
                    index = static_cast<int>(rt->bindings.size());
                    rt->bindings.push_back(std::move(*bound));
                }
            }
            // Pushed even when it is -1, because the list must line up with the clip's tracks by
            // index.
            rt->trackBindings[s].push_back(index);
        }
    }
    // Starting at rest gives `pose` its full size and a meaningful value should a fade be
    // interrupted before the first Evaluate.
    for (const Runtime::Binding& b : rt->bindings)
        rt->pose.push_back(b.rest);
    runtime_ = std::move(rt);
    return runtime_.get();
}

void Animator::Release() const {
    if (!runtime_)
        return;
    // Undoes what the animation did. Apply skips objects that are gone, so this also works while
    // part of the hierarchy has been destroyed.
    for (const Runtime::Binding& b : runtime_->bindings)
        b.Apply(b.rest);
    runtime_.reset();
}

void Animator::OnEnable() {
    Engine::Current().Service<AnimatorRunner>().Add(*this);
}

void Animator::OnDisable() {
    // Taken off the runner before the rest values go back and the runtime is dropped.
    Engine::Current().Service<AnimatorRunner>().Remove(*this);
    Release();
}

// ---------------------------------------------------------------------------------------------------
// States

int Animator::StateIndex(std::string_view name) const {
    // Gives -1 after a warning when the name cannot be resolved; StartFade ignores -1, so a wrong
    // name leaves play as it was.
    const AnimatorController* c = controller.Get();
    if (!c) {
        Warn(Who() + " has no controller");
        return -1;
    }
    const int index = c->FindState(name);
    if (index < 0)
        Warn(Who() + ": " + c->name() + " has no state " + Quoted(name));
    return index;
}

int Animator::StateIndex(int hash) const {
    const AnimatorController* c = controller.Get();
    if (!c) {
        Warn(Who() + " has no controller");
        return -1;
    }
    const int index = c->FindStateByHash(hash);
    if (index < 0)
        Warn(Who() + ": " + c->name() + " has no state with hash " + std::to_string(hash));
    return index;
}

bool Animator::HasState(std::string_view stateName) const {
    // Asks without warning, unlike StateIndex, so it suits states that may be absent.
    const AnimatorController* c = controller.Get();
    return c && c->FindState(stateName) >= 0;
}

// Seconds one pass of a state takes at its present rate: a clip of 2 seconds at speed 0.5 takes 4.
// The sign of the rate does not matter, and a rate of 0 falls back to the plain clip length. The
// animator's own `speed` is left out because Evaluate already applies it to the fade's clock.
float Animator::PassSeconds(const Runtime& rt, int state) const {
    const AnimatorController::State& s = controller->states[static_cast<size_t>(state)];
    const AnimationClip* clip = s.clip.Get();
    const float length = clip ? clip->Duration() : 0.0f;
    float rate = s.speed;
    if (const int p = controller->FindParameter(s.speedParameter); p >= 0)
        rate *= rt.values[static_cast<size_t>(p)].f;
    return rate != 0 ? length / std::fabs(rate) : length;
}

void Animator::StartFade(int state, float seconds, float normalizedTime) {
    Runtime* rt = Ready();
    if (!rt || state < 0)
        return;
    const AnimationClip* clip = controller->states[static_cast<size_t>(state)].clip.Get();
    // A state without a clip has no length to scale by, so it starts at 0 whatever
    // `normalizedTime` is.
    const Runtime::Playing next{state, normalizedTime * (clip ? clip->Duration() : 0.0f)};
    // Written as a negation so that NaN also cuts straight to the new state. Cutting ends a
    // running fade too.
    if (!(seconds > 0)) {
        rt->current = next;
        rt->fading = false;
        return;
    }
    // A fade has only one source. When a fade from one state to another is interrupted halfway,
    // its mixed pose is frozen and the new state blends in from there; going back to either state
    // alone would make the object jump.
    if (rt->fading) {
        rt->fadeFromPose = true;
        rt->fromPose = rt->pose;
    } else {
        rt->fadeFromPose = false;
        rt->previous = rt->current;
    }
    rt->current = next;
    rt->fading = true;
    // The fade clock restarts even when a fade was under way, so an interrupting fade gets its
    // full duration.
    rt->fadeElapsed = 0;
    rt->fadeDuration = seconds;
}

void Animator::Play(std::string_view stateName) {
    Play(stateName, 0.0f);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    StartFade(StateIndex(stateName), 0, normalizedTime);
}

void Animator::Play(int stateNameHash, float normalizedTime) {
    StartFade(StateIndex(stateNameHash), 0, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, float normalizedTime) {
    const int state = StateIndex(stateName);
    // The duration is a share of the current state's pass, not the target's: 0.25 while a 2 second
    // clip plays at rate 1 gives a fade of 0.5 seconds.
    if (Runtime* rt = Ready(); rt && state >= 0)
        StartFade(state, normalizedDuration * PassSeconds(*rt, rt->current.state), normalizedTime);
}

void Animator::CrossFade(int stateNameHash, float normalizedDuration, float normalizedTime) {
    const int state = StateIndex(stateNameHash);
    if (Runtime* rt = Ready(); rt && state >= 0)
        StartFade(state, normalizedDuration * PassSeconds(*rt, rt->current.state), normalizedTime);
}

void Animator::CrossFadeSeconds(std::string_view stateName, float seconds, float normalizedTime) {
    StartFade(StateIndex(stateName), seconds, normalizedTime);
}

void Animator::CrossFadeSeconds(int stateNameHash, float seconds, float normalizedTime) {
    StartFade(StateIndex(stateNameHash), seconds, normalizedTime);
}

std::string Animator::currentStateName() const {
    const Runtime* rt = Ready();
    // During a fade this already names the state being faded to.
    return rt ? controller->states[static_cast<size_t>(rt->current.state)].name : std::string();
}

int Animator::currentStateHash() const {
    const Runtime* rt = Ready();
    return rt ? StringToHash(controller->states[static_cast<size_t>(rt->current.state)].name) : 0;
}

float Animator::normalizedTime() const {
    const Runtime* rt = Ready();
    if (!rt)
        return 0;
    const AnimationClip* clip = controller->states[static_cast<size_t>(rt->current.state)].clip.Get();
    const float length = clip ? clip->Duration() : 0.0f;
    // Counts whole passes: 2.5 is halfway through the third. A state without length reads as
    // finished, matching how Evaluate tests exit times.
    return length > 0 ? rt->current.time / length : 1.0f;
}

bool Animator::IsInTransition() const {
    const Runtime* rt = Ready();
    return rt && rt->fading;
}

// ---------------------------------------------------------------------------------------------------
// Parameters

Animator::ParameterValue* Animator::Parameter(std::string_view name, ParameterType type, bool reading) const {
    // Looks a parameter up by name and checks its type, warning and returning null on a mismatch.
    // The result points into the runtime's values, so callers use it at once and do not keep it.
    Runtime* rt = Ready();
    if (!rt) {
        Warn(Who() + " has no controller");
        return nullptr;
    }
    const int index = controller->FindParameter(name);
    if (index < 0) {
        Warn(Who() + ": " + controller->name() + " has no parameter " + Quoted(name));
        return nullptr;
    }
    const ParameterType actual = controller->parameters[static_cast<size_t>(index)].type;
    // A trigger reads like a bool; every other use must match the type.
    if (actual != type && !(reading && type == ParameterType::Bool && actual == ParameterType::Trigger)) {
        Warn(Who() + ": " + Quoted(name) + " of " + controller->name() + " is " +
             AnimatorController::Described(actual) + ", not " + AnimatorController::Described(type));
        return nullptr;
    }
    return &rt->values[static_cast<size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that names it is taken or ResetTrigger clears it;
    // setting it twice before that counts once.
    if (ParameterValue* v = Parameter(name, ParameterType::Trigger, false))
        v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* v = Parameter(name, ParameterType::Trigger, false))
        v->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* v = Parameter(name, ParameterType::Bool, false))
        v->b = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* v = Parameter(name, ParameterType::Float, false))
        v->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* v = Parameter(name, ParameterType::Int, false))
        v->i = value;
}

bool Animator::GetBool(std::string_view name) const {
    // `reading` is true here, which lets a trigger be looked at without consuming it.
    const ParameterValue* v = Parameter(name, ParameterType::Bool, true);
    return v && v->b;
}

float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* v = Parameter(name, ParameterType::Float, true);
    return v ? v->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* v = Parameter(name, ParameterType::Int, true);
    return v ? v->i : 0;
}

// ---------------------------------------------------------------------------------------------------
// The step

void Animator::Evaluate(float deltaTime) {
    // Advances play by one step. The numbered parts depend on their order: transitions settle
    // which state is current, time then moves it, the pose is sampled at the new time, and events
    // are sent once the pose is in place.
    Runtime* rt = Ready();
    if (!rt)
        return;
    const AnimatorController& c = *controller;
    // Scales the states and the fade alike, so an animator with `speed` 0 stands still, fade
    // included.
    const float step = deltaTime * speed;

    const auto stateSpeed = [&](int state) {
        const AnimatorController::State& s = c.states[static_cast<size_t>(state)];
        float rate = s.speed;
        if (const int p = c.FindParameter(s.speedParameter); p >= 0)
            rate *= rt->values[static_cast<size_t>(p)].f;
        return rate;
    };
    const auto normalized = [&](const Runtime::Playing& p) {
        const AnimationClip* clip = c.states[static_cast<size_t>(p.state)].clip.Get();
        const float length = clip ? clip->Duration() : 0.0f;
        return length > 0 ? p.time / length : 1.0f;
    };
    const auto holds = [&](const AnimatorController::Transition& t) {
        // With an exit time of 0.75, a 2 second clip must have played 1.5 seconds. Since the time
        // is not wrapped, the test keeps holding in later passes of a loop.
        if (t.hasExitTime && normalized(rt->current) < t.exitTime)
            return false;
        for (const AnimatorController::Condition& condition : t.conditions) {
            const int p = c.FindParameter(condition.parameter);
            if (p < 0)
                return false; // a controller made in code may name what it lacks
            const ParameterValue& v = rt->values[static_cast<size_t>(p)];
            const bool isInt = c.parameters[static_cast<size_t>(p)].type == ParameterType::Int;
            // Ints are compared as floats, as the threshold is one number type for both.
            const float number = isInt ? static_cast<float>(v.i) : v.f;
            bool ok = false;
            switch (condition.mode) {
            case ConditionMode::True:
                ok = v.b;
                break;
            case ConditionMode::False:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > condition.threshold;
                break;
            case ConditionMode::Less:
                ok = number < condition.threshold;
                break;
            case ConditionMode::Equal:
                ok = number == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = number != condition.threshold;
                break;
            }
            // Conditions must all hold; a transition with neither conditions nor an exit time
            // holds at once.
            if (!ok)
                return false;
        }
        return true;
    };
    const auto take = [&](const AnimatorController::Transition& t) {
        // Only the transition taken uses up its triggers; those tested by others stay set for a
        // later step.
        for (const AnimatorController::Condition& condition : t.conditions)
            if (const int p = c.FindParameter(condition.parameter);
                p >= 0 && c.parameters[static_cast<size_t>(p)].type == ParameterType::Trigger)
                rt->values[static_cast<size_t>(p)].b = false;
        StartFade(c.FindState(t.to), t.duration, 0);
    };

    // 1. transitions
    if (!rt->fading) {
        bool taken = false;
        // These come before the state's own, and the first that holds wins. Leaving out the
        // current state stops a condition that stays true from restarting it over and over.
        for (const AnimatorController::Transition& t : c.anyStateTransitions)
            if (c.FindState(t.to) != rt->current.state && holds(t)) {
                take(t);
                taken = true;
                break;
            }
        if (!taken)
            for (const AnimatorController::Transition& t :
                 c.states[static_cast<size_t>(rt->current.state)].transitions)
                if (holds(t)) {
                    take(t);
                    break;
                }
    }

    // 2. time
    const float before = rt->current.time;
    // The start time is noted after the transitions, so a state entered in this step counts from
    // its own start and its events at 0 are met.
    rt->current.time += step * stateSpeed(rt->current.state);
    if (rt->fading) {
        // The state being left keeps moving while it fades out, unless the fade starts from a
        // frozen pose.
        if (!rt->fadeFromPose)
            rt->previous.time += step * stateSpeed(rt->previous.state);
        // The absolute value lets a fade finish even when `speed` is negative.
        rt->fadeElapsed += std::fabs(step);
    }

    // 3. pose
    const auto sample = [&](const Runtime::Playing& p, std::vector<Vector4>& out) {
        // Begins from rest so that a property this state's clip does not animate returns to its
        // own value and does not keep what another state left there.
        out.resize(rt->bindings.size());
        for (size_t b = 0; b < rt->bindings.size(); ++b)
            out[b] = rt->bindings[b].rest;
        const AnimationClip* clip = c.states[static_cast<size_t>(p.state)].clip.Get();
        if (!clip)
            return;
        const float at = clip->ClipTime(p.time);
        const std::vector<int>& bound = rt->trackBindings[static_cast<size_t>(p.state)];
        // The second bound guards against a clip that has gained tracks since binding. If two
        // tracks share a binding, the later one wins.
        for (size_t k = 0; k < clip->tracks.size() && k < bound.size(); ++k)
            if (bound[k] >= 0)
                out[static_cast<size_t>(bound[k])] = AnimationClip::Sample(clip->tracks[k], at);
    };
    sample(rt->current, rt->pose);
    if (rt->fading) {
        // A fade 0.1 seconds into 0.4 has weight 0.25: a quarter new state, three quarters old.
        const float w = Mathf::Clamp01(rt->fadeElapsed / rt->fadeDuration);
        if (!rt->fadeFromPose)
            sample(rt->previous, rt->fromPose);
        for (size_t b = 0; b < rt->bindings.size(); ++b) {
            Vector4& to = rt->pose[b];
            const Vector4 from = rt->fromPose[b];
            // The blend is written back into `pose`, so it holds what is shown, and that is what
            // StartFade freezes on an interruption.
            to = rt->bindings[b].Blend(from, to, w);
        }
        // Cleared after blending at full weight, so the last step of a fade shows exactly the new
        // state and transitions are considered again from the next step.
        if (rt->fadeElapsed >= rt->fadeDuration)
            rt->fading = false;
    }
    for (size_t b = 0; b < rt->bindings.size(); ++b)
        rt->bindings[b].Apply(rt->pose[b]);

    // 4. events (forwards play only; a method may change this animator, so the runtime is not used after)
    if (const AnimationClip* clip = c.states[static_cast<size_t>(rt->current.state)].clip.Get();
        clip && rt->current.time > before) {
        // The names are copied before any is sent, because a called method could replace the
        // controller or the clip that the event pointers refer to. Only the current state's events
        // are sent; a state fading out sends none.
        std::vector<std::string> methods;
        for (const AnimationClip::Event* e : clip->EventsBetween(before, rt->current.time))
            methods.push_back(e->method);
        for (const std::string& method : methods)
            gameObject().SendMessage(method);
    }

    // 5. the move step
    if (moveStep_)
        moveStep_();
}

} // namespace engine
