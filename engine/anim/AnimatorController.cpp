/*
 * Describes the controller's fields to the type registry, finds states and parameters by name or
 * hash, and checks that the names used across the fields agree. The lookups are linear searches
 * that give the first match or -1. CheckFields builds on them, both to spot duplicate names and to
 * resolve the ones that transitions, conditions and speed parameters refer to. It stops at the
 * first problem and returns its text, led by the path of the field; an empty string means that
 * none was found.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

// Called from CheckFields for each condition whose parameter exists. Equal on a Float is refused,
// for example, while Equal on an Int passes.
bool ModeFits(ConditionMode mode, ParameterType type) {
    switch (mode) {
    case ConditionMode::True:
        return type == ParameterType::Bool || type == ParameterType::Trigger;
    case ConditionMode::False:
        return type == ParameterType::Bool;
    case ConditionMode::Greater:
    case ConditionMode::Less:
        return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equal:
    case ConditionMode::NotEqual:
        return type == ParameterType::Int;
    }
    // Reached only by a mode value outside the enum, which then fits no type.
    return false;
}

std::string Quoted(std::string_view text) {
    // The parentheses matter: with braces this would be a list of two characters, code 1 and the
    // quote.
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

} // namespace

// The strings are the keys and values written in the asset's JSON, such as "mode": "True", so
// changing one changes the file format, while a C++ member can be renamed freely.
void AnimatorController::Register(TypeRegistry& r) {
    r.Enum<ParameterType>("AnimatorController.ParameterType")
        .Value("Float", ParameterType::Float)
        .Value("Int", ParameterType::Int)
        .Value("Bool", ParameterType::Bool)
        .Value("Trigger", ParameterType::Trigger);
    r.Enum<ConditionMode>("AnimatorController.ConditionMode")
        .Value("True", ConditionMode::True)
        .Value("False", ConditionMode::False)
        .Value("Greater", ConditionMode::Greater)
        .Value("Less", ConditionMode::Less)
        .Value("Equal", ConditionMode::Equal)
        .Value("NotEqual", ConditionMode::NotEqual);
    r.Record<Parameter>("AnimatorController.Parameter")
        .Field("name", &Parameter::name)
        .Field("type", &Parameter::type)
        .Field("defaultFloat", &Parameter::defaultFloat)
        .Field("defaultInt", &Parameter::defaultInt)
        .Field("defaultBool", &Parameter::defaultBool);
    r.Record<Condition>("AnimatorController.Condition")
        .Field("parameter", &Condition::parameter)
        .Field("mode", &Condition::mode)
        .Field("threshold", &Condition::threshold);
    r.Record<Transition>("AnimatorController.Transition")
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("hasExitTime", &Transition::hasExitTime)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration);
    r.Record<State>("AnimatorController.State")
        .Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter)
        .Field("transitions", &State::transitions);
    r.Asset<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("anyStateTransitions", &AnimatorController::anyStateTransitions);
}

std::string AnimatorController::Described(ParameterType type) {
    switch (type) {
    case ParameterType::Float:
        return "a Float";
    case ParameterType::Int:
        return "an Int";
    case ParameterType::Bool:
        return "a Bool";
    case ParameterType::Trigger:
        return "a Trigger";
    }
    return "";
}

int AnimatorController::HashOf(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, so a hash can be kept in a constant.
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned: a signed char above 127 would be sign-extended and flip the
    // upper bits too, giving non-ASCII names another hash on some platforms.
    for (unsigned char c : name) {
        hash ^= c;
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on; signed overflow would
        // be undefined.
        hash *= 16777619u;
    }
    int out;
    // Keeps the 32 bits as they are, so the upper half of the range comes out negative: 0xFFFFFFFF
    // becomes -1. Code that holds a hash must not treat negative values as errors.
    std::memcpy(&out, &hash, sizeof out);
    return out;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Hashes the state names again on each call, up to the match. If two names share a hash, the
// earlier state wins.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (HashOf(states[i].name) == hash)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty())
        return -1;
    const int named = defaultState.empty() ? 0 : FindState(defaultState);
    // A name that matches nothing falls back to the first state, so the result is a valid index
    // whenever there is a state. With states Idle and Walk, "Walk" gives 1 and "Run" gives 0.
    return named < 0 ? 0 : named;
}

// The order of the checks matters: names are proved present and unique first, so the later lookups
// by name can have only one answer.
std::string AnimatorController::CheckFields() const {
    for (size_t p = 0; p < parameters.size(); ++p) {
        const std::string at = "fields.parameters[" + std::to_string(p) + "].name";
        if (parameters[p].name.empty())
            return at + ": a parameter needs a name";
        // The search returns the first holder of the name, so a unique name finds its own index.
        // With "move" at 0 and 2, the entry at 2 finds 0 and is reported as the duplicate.
        const int first = FindParameter(parameters[p].name);
        if (first != static_cast<int>(p))
            return at + ": " + Quoted(parameters[p].name) + " is already the name of parameters[" +
                   std::to_string(first) + "]";
    }
    if (states.empty())
        return "fields.states: a controller needs at least one state";
    for (size_t s = 0; s < states.size(); ++s) {
        const std::string at = "fields.states[" + std::to_string(s) + "].name";
        if (states[s].name.empty())
            return at + ": a state needs a name";
        const int first = FindState(states[s].name);
        if (first != static_cast<int>(s))
            return at + ": " + Quoted(states[s].name) + " is already the name of states[" +
                   std::to_string(first) + "]";
    }
    if (!defaultState.empty() && FindState(defaultState) < 0)
        return "fields.defaultState: no state named " + Quoted(defaultState);

    // Shared by the states' own transitions and the any-state ones; `at` is the path that starts
    // the message. The return type is spelled out because `return {}` gives the compiler nothing
    // to deduce it from.
    const auto checkTransition = [&](const Transition& t, const std::string& at) -> std::string {
        // Also refuses an empty target, since no state has an empty name by this point.
        if (FindState(t.to) < 0)
            return at + ".to: no state named " + Quoted(t.to);
        if (t.duration < 0)
            return at + ".duration: a cross-fade lasts 0 seconds or more, not " + TextFormat::ToText(t.duration);
        // With neither, all of its zero conditions would hold at once and the transition would be
        // taken the first time it is looked at.
        if (!t.hasExitTime && t.conditions.empty())
            return at + ": a transition needs an exit time or a condition";
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            const Condition& condition = t.conditions[c];
            const std::string cAt = at + ".conditions[" + std::to_string(c) + "]";
            const int p = FindParameter(condition.parameter);
            if (p < 0)
                return cAt + ".parameter: no parameter named " + Quoted(condition.parameter);
            // Indexing with p relies on the return above for -1. A Greater condition on the
            // trigger "hit" in the first transition of state 0 reads:
            // fields.states[0].transitions[0].conditions[0].mode: Greater does not apply to "hit",
            // a Trigger.
            if (!ModeFits(condition.mode, parameters[p].type))
                return cAt + ".mode: " + EnumName(condition.mode) + " does not apply to " +
                       Quoted(condition.parameter) + ", " + Described(parameters[p].type);
        }
        return {};
    };
    // A second pass over the states, so a transition may name a state that comes later in the
    // list.
    for (size_t s = 0; s < states.size(); ++s) {
        const State& state = states[s];
        const std::string at = "fields.states[" + std::to_string(s) + "]";
        if (!state.speedParameter.empty()) {
            const int p = FindParameter(state.speedParameter);
            if (p < 0)
                return at + ".speedParameter: no parameter named " + Quoted(state.speedParameter);
            if (parameters[p].type != ParameterType::Float)
                return at + ".speedParameter: " + Quoted(state.speedParameter) + " is " +
                       Described(parameters[p].type) + ", not a Float";
        }
        for (size_t t = 0; t < state.transitions.size(); ++t)
            if (std::string why =
                    checkTransition(state.transitions[t], at + ".transitions[" + std::to_string(t) + "]");
                !why.empty())
                return why;
    }
    for (size_t t = 0; t < anyStateTransitions.size(); ++t)
        if (std::string why = checkTransition(anyStateTransitions[t],
                                              "fields.anyStateTransitions[" + std::to_string(t) + "]");
            !why.empty())
            return why;
    return {};
}

} // namespace engine
