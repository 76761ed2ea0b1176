#pragma once
// The animator: runs an AnimatorController on its object. It holds the controller's parameter values
// and the state playing, and each frame, in the engine's Animation phase (after the frame's updates,
// routines, delayed calls, tweens and completions, before LateUpdate), takes one step of the frame's
// scaled time multiplied by `speed`:
//
//   1. Unless a cross-fade is running, the first transition that holds is taken: the any-state
//      transitions first, then the current state's, in their order. Taking one clears the triggers
//      its conditions name, and starts a cross-fade of its duration (or switches at once).
//   2. The state playing advances by the step times its speed (and its speed parameter); during a
//      cross-fade the state being left advances too.
//   3. The pose: every property that some clip of the controller animates is set, each frame, from
//      the current state's clip (a property the clip does not animate goes back to the value it had
//      when the animator first took hold of it). During a cross-fade of d seconds, t seconds in, the
//      pose is (1 - t/d) of the state being left and t/d of the new one, rotations slerped.
//   4. The events of the current state's clip that play passed in this step are sent.
//   5. The move step, when one is set (where root motion and look-at weights will be applied).
//
// The current state is the one playing, or the one being faded into during a cross-fade; its
// normalised time counts passes of its clip (1.5 is halfway through the second pass; a clip that does
// not loop holds its last pose past 1). A state without a clip, or with a clip of length 0, reads 1.
//
// The animator takes hold of what it animates when first used (a call below, or its first step): it
// starts in the controller's default state, with the parameters at their defaults. Disabling it (or
// deactivating its object) puts the animated properties back as it found them and lets go: the next
// use starts again from the default state.
//
// Names that match nothing (a parameter, a state, a parameter of another type, a path below the object)
// log one warning per animator and name, and the call does nothing; getters then read 0 or false.

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class TypeRegistry;

class Animator : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    Animator();
    ~Animator() override;

    /// The state machine this animator runs; may be unset (the animator then does nothing).
    Ref<AnimatorController> controller;
    /// Multiplies the frame time of every step: 0 holds the pose, 2 plays twice as fast.
    float speed = 1;

    /// The engine's hash of a state name, for the calls that take one.
    static int StringToHash(std::string_view name) { return AnimatorController::HashOf(name); }

    // ---- states
    /// Switches to the state at once, without a cross-fade, at `normalizedTime` of its clip (0: the
    /// start), whatever was playing or fading; it plays from the next step.
    void Play(std::string_view stateName);
    void Play(std::string_view stateName, float normalizedTime);
    void Play(int stateNameHash, float normalizedTime = 0);
    /// Cross-fades into the state, starting it at `normalizedTime`. The fade's length is given in
    /// normalised time of the current state: 1 = one pass of its clip at its current speed. A length of 0
    /// switches at once. A cross-fade that interrupts another fades from the pose shown at that moment.
    void CrossFade(std::string_view stateName, float normalizedDuration, float normalizedTime = 0);
    void CrossFade(int stateNameHash, float normalizedDuration, float normalizedTime = 0);
    /// The same, with the fade's length in seconds.
    void CrossFadeSeconds(std::string_view stateName, float seconds, float normalizedTime = 0);
    void CrossFadeSeconds(int stateNameHash, float seconds, float normalizedTime = 0);
    /// Whether the controller has a state of that name (no warning).
    bool HasState(std::string_view stateName) const;

    /// The current state's name; "" without a controller.
    std::string currentStateName() const;
    /// StringToHash of the current state's name; 0 without a controller.
    int currentStateHash() const;
    /// The current state's normalised time (see the top of this file); 0 without a controller.
    float normalizedTime() const;
    /// True while a cross-fade runs.
    bool IsInTransition() const;

    // ---- parameters (by name; the value stays until set again, a trigger until a transition takes it)
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// A Bool's value, or whether a Trigger is set.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Called at the end of every step of this animator, after the pose is set (the move step); empty
    /// for none.
    void SetMoveStep(std::function<void()> step) { moveStep_ = std::move(step); }

    /// One step of `deltaTime` seconds (before `speed`), as described at the top of this file. The
    /// Animation phase calls it for every enabled animator on an active object.
    void Evaluate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;

    /// The runtime for the current controller, made (taking hold of the object) when missing or made
    /// for another controller; null without a controller.
    Runtime* Ready() const;
    void Release() const;
    void Warn(const std::string& text) const;
    std::string Who() const;
    int StateIndex(std::string_view name) const;
    int StateIndex(int hash) const;
    void StartFade(int state, float seconds, float normalizedTime);
    float PassSeconds(const Runtime& rt, int state) const;
    struct ParameterValue;
    ParameterValue* Parameter(std::string_view name, AnimatorController::ParameterType type,
                              bool reading) const;

    mutable std::unique_ptr<Runtime> runtime_;
    mutable std::set<std::string> warned_;
    std::function<void()> moveStep_;
};

} // namespace engine
