// The settings store: expectations on its values, and values set as the game would.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/TextFormat.h"
#include "engine/device/SettingsStore.h"

#include <cstdint>
#include <limits>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

} // namespace

// Each entry splits its work in two: the outer lambda reads the arguments when the step is built,
// and the returned step touches the store only when it runs. Keys and values are captured by copy,
// because the step runs after the argument reader's turn is over. A step returns nullopt on
// success and the failure message otherwise.
std::vector<ScriptCommand> SettingsCommands() {
    using engine::SettingsStore;
    using engine::TextFormat;
    return {
        {"expect-setting", "KEY \"VALUE\"",
         [](ScriptArgs& a) -> Step {
             // The two reads are separate statements so that KEY is taken before VALUE.
             const std::string key = a.Text();
             const std::string want = a.Text();
             return [key, want](ScriptRunner&) -> Result {
                 if (!SettingsStore::HasKey(key))
                     return "there is no setting " + key;
                 // The value as it reads in its own type, so that integers and floats compare as text too.
                 std::string value = SettingsStore::GetString(key, "\x01");
                 // The "\x01" default marks a key with no string to read; the value is then tried
                 // as an integer, with INT32_MIN as the marker, and last as a float.
                 if (value == "\x01") {
                     const std::int32_t asInt = SettingsStore::GetInt(key, INT32_MIN);
                     value = asInt != INT32_MIN ? TextFormat::ToText(asInt)
                                                : TextFormat::ToText(SettingsStore::GetFloat(key));
                 }
                 // The comparison is exact text, so an integer 3 matches "3" but not "03".
                 if (value != want)
                     return "setting " + key + " is \"" + value + "\", not \"" + want + "\"";
                 return std::nullopt;
             };
         }},
        {"expect-no-setting", "KEY",
         [](ScriptArgs& a) -> Step {
             return [key = a.Text()](ScriptRunner&) -> Result {
                 // Only the key's presence counts here, whatever type its value has.
                 if (SettingsStore::HasKey(key))
                     return "there is a setting " + key;
                 return std::nullopt;
             };
         }},
        {"set-setting", "KEY \"VALUE\"",
         [](ScriptArgs& a) -> Step {
             const std::string key = a.Text();
             return [key, value = a.Text()](ScriptRunner&) -> Result {
                 // This stores a string even when the text looks like a number: "5" set here is
                 // text, while set-setting-int stores the integer 5.
                 SettingsStore::SetString(key, value);
                 return std::nullopt;
             };
         }},
        {"set-setting-int", "KEY N",
         [](ScriptArgs& a) -> Step {
             const std::string key = a.Text();
             // The bounds are those of int itself, so any value the type can hold is accepted,
             // negative ones included.
             const int n = a.WholeNumber(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
             return [key, n](ScriptRunner&) -> Result {
                 SettingsStore::SetInt(key, n);
                 return std::nullopt;
             };
         }},
        {"set-setting-float", "KEY X",
         [](ScriptArgs& a) -> Step {
             const std::string key = a.Text();
             return [key, x = a.AnyFloat()](ScriptRunner&) -> Result {
                 SettingsStore::SetFloat(key, x);
                 return std::nullopt;
             };
         }},
    };
}
