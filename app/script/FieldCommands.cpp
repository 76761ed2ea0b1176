// Numbers held by components, read by their registered names: wait until a field reads a value, and
// follow with the AR device the first child of a container whose field does (a creature still to be
// worn down, say).

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/ar/ARDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeInfo.h"
#include "engine/device/AppInfo.h"

#include <cmath>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

/// What a line asks of one field: a component's type name, the field's name, a comparison and a number.
struct FieldTest {
    std::string component;
    std::string field;
    std::string op;
    float value = 0;

    static FieldTest Read(ScriptArgs& a) {
        FieldTest t;
        t.component = a.Text();
        t.field = a.Text();
        t.op = a.Choice({"==", "!=", "<", ">", "<=", ">="});
        t.value = a.Number(-1e9f, 1e9f);
        return t;
    }

    /// The field's value on `go` as a number (booleans 1 and 0, enums their number); false when the
    /// object has no such component or the field is not a number.
    bool Number(const engine::GameObject& go, double& out) const {
        for (engine::Component* c : go.components()) {
            if (c->TypeName() != component || !c->Type())
                continue;
            const engine::FieldInfo* f = c->Type()->FindField(field);
            if (!f)
                return false;
            void* at = f->Address(c);
            switch (f->type->kind) {
            case engine::FieldKind::Bool:
                out = *static_cast<bool*>(at) ? 1 : 0;
                return true;
            case engine::FieldKind::Int:
            case engine::FieldKind::Enum:
                out = *static_cast<int*>(at);
                return true;
            case engine::FieldKind::Float:
                out = *static_cast<float*>(at);
                return true;
            case engine::FieldKind::Double:
                out = *static_cast<double*>(at);
                return true;
            default:
                return false;
            }
        }
        return false;
    }

    bool Holds(const engine::GameObject& go) const {
        double v = 0;
        if (!Number(go, v))
            return false;
        const double w = value;
        if (op == "==")
            return std::abs(v - w) < 1e-6;
        if (op == "!=")
            return std::abs(v - w) >= 1e-6;
        if (op == "<")
            return v < w;
        if (op == ">")
            return v > w;
        if (op == "<=")
            return v <= w;
        return v >= w;
    }

    std::string Describe() const {
        return component + "." + field + " " + op + " " + engine::TextFormat::ToText(value);
    }
};

/// The first active child of `parent` for which `test` holds; null when none does.
engine::GameObject* FirstChild(const engine::GameObject& parent, const FieldTest& test) {
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().activeInHierarchy() && test.Holds(child->gameObject()))
            return &child->gameObject();
    return nullptr;
}

} // namespace

std::vector<ScriptCommand> FieldCommands() {
    return {
        {"wait-field", "\"PATH\" COMPONENT FIELD ==|!=|<|>|<=|>= VALUE [S]",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const FieldTest test = FieldTest::Read(a);
             const float seconds = a.More() ? a.Seconds() : 20;
             return [path, test, seconds](ScriptRunner& run) -> Result {
                 if (RunFramesUntil(run, seconds, [&] {
                         engine::GameObject* go = ScriptRunner::FindObject(path, true);
                         return go && test.Holds(*go);
                     }) == WaitEnd::Held)
                     return std::nullopt;
                 return "\"" + path + "\" " + test.Describe() + " did not come within " +
                        engine::TextFormat::ToText(seconds) + " s";
             };
         }},
        // Waits for the child, then tracks it as cam-track does.
        {"cam-track-child", "\"PARENT\" COMPONENT FIELD ==|!=|<|>|<=|>= VALUE [S]",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const FieldTest test = FieldTest::Read(a);
             const float seconds = a.More() ? a.Seconds() : 20;
             return [path, test, seconds](ScriptRunner& run) -> Result {
                 engine::GameObject* child = nullptr;
                 if (RunFramesUntil(run, seconds, [&] {
                         engine::GameObject* parent = ScriptRunner::FindObject(path, false);
                         child = parent ? FirstChild(*parent, test) : nullptr;
                         return child != nullptr;
                     }) != WaitEnd::Held)
                     return "no active child of \"" + path + "\" has " + test.Describe() + " within " +
                            engine::TextFormat::ToText(seconds) + " s";
                 run.GetEngine().Service<engine::ARDevice>().Track(child);
                 return std::nullopt;
             };
         }},
    };
}
