#pragma once
// An animation state machine, authored in content as a data asset: parameters, states that play
// clips, and transitions between states on conditions of the parameters. Animators (Animator.h) run it;
// one controller serves any number of animators, each with its own parameter values and state.
//
//   { "asset": "AnimatorController", "fields": {
//       "parameters": [{ "name": "move", "type": "Bool" }, { "name": "hit", "type": "Trigger" }],
//       "defaultState": "Idle",
//       "states": [
//         { "name": "Idle", "clip": { "asset": "anim/Idle" },
//           "transitions": [{ "to": "Walk", "duration": 0.2,
//                             "conditions": [{ "parameter": "move", "mode": "True" }] }] },
//         { "name": "Walk", "clip": { "asset": "anim/Walk" }, "speedParameter": "pace" } ],
//       "anyStateTransitions": [{ "to": "Hurt", "conditions": [{ "parameter": "hit", "mode": "True" }] }] } }
//
// Conditions by parameter type: a Trigger takes True (it is set); a Bool True or False; a Float
// Greater or Less than `threshold`; an Int also Equal or NotEqual. A transition holds when all its
// conditions hold and, with `hasExitTime`, once the state's normalised time has reached `exitTime`
// (1 = the end of its first pass). Every transition has an exit time or at least one condition.
// Names are checked when the file is loaded; a file with a name that matches nothing is refused.

#include "engine/anim/AnimationClip.h"
#include "engine/core/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class AnimatorController : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { True, False, Greater, Less, Equal, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        /// The value an animator starts with, by type (a trigger starts unset).
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::True;
        /// Greater, Less, Equal, NotEqual: the value compared with.
        float threshold = 0;
    };
    struct Transition {
        /// The state it goes to.
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        /// Normalised time of the state being left (1 = one pass of its clip).
        float exitTime = 1;
        /// The cross-fade's length in seconds; 0 switches at once.
        float duration = 0.25f;
    };
    struct State {
        std::string name;
        /// May be unset: the state then animates nothing and its one pass is over at once.
        Ref<AnimationClip> clip;
        /// Play rate; 1 is the clip's own pace, negative plays backwards.
        float speed = 1;
        /// A Float parameter that multiplies `speed`; "" for none.
        std::string speedParameter;
        /// Checked in order while this state plays; the first that holds is taken.
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// The state an animator starts in; "" means the first state.
    std::string defaultState;
    /// Checked before the current state's own, in order; never taken into the state already playing.
    std::vector<Transition> anyStateTransitions;

    /// The engine's hash of a state or parameter name (the same value for the same text, in every run).
    static int HashOf(std::string_view name);

    /// Index of the state named `name` (or whose name hashes to `hash`); -1 when none.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;
    /// Index of the parameter named `name`; -1 when none.
    int FindParameter(std::string_view name) const;
    /// Index of the default state; -1 when there are no states.
    int DefaultStateIndex() const;

    std::string CheckFields() const override;

    /// The type with its article, as messages name it: "a Float", "an Int", "a Bool", "a Trigger".
    static std::string Described(ParameterType type);
};

} // namespace engine
