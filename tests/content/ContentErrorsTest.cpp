/*
 * Feeds malformed template texts to the library and checks the exact error and that no object is
 * left behind. Most cases are rows of one table, run by a single parameterised test; Tree and the
 * DeepObjects helpers build the longer texts and messages. A last test covers a fault that parsing
 * accepts and that shows up at Instantiate.
 */
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

// One row of the table: a text that must be refused and the error it must give. `what` also
// becomes the test's name, so it must stay unique once its punctuation is replaced.
struct BadFile {
    const char* what;
    std::string text;
    std::string message; // after "<file>: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadFile's namespace.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.what;
}

// Objects: a root "A" with a TestProbe (id "probe") and a child "B" (id "b") with a TestMarker.
std::string Tree(const std::string& probeFields) {
    // `probeFields` is pasted in as it stands and must be a complete JSON object, braces included.
    // The probe is always objects[0].components[0], which is why so many expected messages begin
    // with that path.
    return R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "id": "probe", "fields": )" +
           probeFields +
           R"(}], "children": [{"name": "B", "id": "b", "components": [{"type": "TestMarker"}]}]}]})";
}

// A root with a chain of `depth` objects below it, each the only child of the one before.
std::string DeepObjects(int depth) {
    // The count includes the root: a depth of 2 gives {"objects": [{"name": "N", "children":
    // [{"name": "N"}]}]}.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += i == 0 ? R"({"name": "N")" : R"(, "children": [{"name": "N")";
    // The first pass closes the innermost object, each later one a children array and the object
    // that holds it.
    for (int i = 0; i < depth; ++i)
        text += i == 0 ? "}" : "]}";
    return text + "]}";
}

// The read stops at the first level past the limit.
std::string DeepObjectsMessage() {
    std::string path = "objects[0]";
    // The root is level one, so kMaxDepth steps down lead to the first level too many. With a
    // limit of 2 the path would be objects[0].children[0].children[0].
    for (int i = 1; i <= engine::JsonChecker::kMaxDepth; ++i)
        path += ".children[0]";
    return path + ": nested deeper than " + std::to_string(engine::JsonChecker::kMaxDepth) + " levels";
}

// Messages are compared whole, so a change of wording in the reader must be made here too. In the
// first row the second comma is the 28th character, hence column 28 and byte 28. The row with a
// repeated id also has two roots, yet the id is what must be reported; it shows as well that 1 and
// "1" are the same local id. In the last row the quoted value is cut to 40 characters: 37 brackets
// and three dots.
const std::vector<BadFile> kBadFiles = {
    {"invalid JSON", R"({"objects": [ {"name": "A",, } ]})",
     "invalid JSON: parse error at line 1, column 28: syntax error while parsing object key - unexpected "
     "','; "
     "expected string literal (byte 28)"},
    {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "objects[0].components[0].type: unknown type \"Nope\""},
    {"unknown member", R"({"objects": [{"name": "A", "colour": "red"}]})",
     "objects[0].colour: unknown member of an object (it has name, id, active, tag, layer, transform, "
     "components "
     "and children)"},
    {"missing name", R"({"objects": [{"children": []}]})", "objects[0]: missing member \"name\""},
    {"unknown field", Tree(R"({"speeed": 1})"),
     "objects[0].components[0].fields.speeed: unknown field of TestProbe"},
    {"wrong value kind", Tree(R"({"speed": "far"})"),
     "objects[0].components[0].fields.speed: expected a number, got \"far\""},
    {"wrong element kind", Tree(R"({"route": [{"point": [1, 2]}]})"),
     "objects[0].components[0].fields.route[0].point: expected [x, y, z], got [1,2]"},
    {"unknown enum value", Tree(R"({"mood": "Happy"})"),
     "objects[0].components[0].fields.mood: unknown value \"Happy\" of TestMood (it has Calm, Angry and "
     "Sleepy)"},
    {"unknown method", Tree(R"({"onPoke": [{"target": {"ref": "b"}, "method": "Opne"}]})"),
     "objects[0].components[0].fields.onPoke[0].method: unknown method \"Opne\" of GameObject"},
    {"argument of the wrong kind",
     Tree(R"({"onPoke": [{"target": {"ref": "probe"}, "method": "SetCount", "argument": "x"}]})"),
     "objects[0].components[0].fields.onPoke[0].argument: expected an integer, got \"x\""},
    {"unknown local id", Tree(R"({"target": {"ref": "nobody"}})"),
     "objects[0].components[0].fields.target.ref: unknown local id \"nobody\""},
    {"component where an object is wanted", Tree(R"({"target": {"ref": "probe"}})"),
     "objects[0].components[0].fields.target.ref: \"probe\" is a TestProbe; this field takes a game object"},
    {"local id used twice", R"({"objects": [{"name": "A", "id": 1}, {"name": "B", "id": "1"}]})",
     "objects[1].id: local id \"1\" is already used by objects[0]"},
    {"unknown asset", Tree(R"({"catalogue": {"asset": "data/Nope"}})"),
     "objects[0].components[0].fields.catalogue.asset: unknown asset \"data/Nope\""},
    {"asset of the wrong type", Tree(R"({"catalogue": {"asset": "data/Tuning"}})"),
     "objects[0].components[0].fields.catalogue.asset: asset \"data/Tuning\" is a TestTuning, which does not "
     "fit "
     "here"},
    {"two roots", R"({"objects": [{"name": "A"}, {"name": "B"}]})",
     "objects: a template has exactly one root object, not 2"},
    {"objects nested 10,000 deep", DeepObjects(10000), DeepObjectsMessage()},
    {"a value nested 100,000 arrays deep",
     Tree(R"({"speed": )" + std::string(100000, '[') + std::string(100000, ']') + "}"),
     "objects[0].components[0].fields.speed: expected a number, got " + std::string(37, '[') + "..."},
};

class BadFileTest : public ContentTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsRefusedWithOneErrorAndCreatesNothing) {
    const BadFile& bad = GetParam();
    // Counted before the parse and compared afterwards, so the test does not depend on how many
    // objects the fixture already holds.
    const size_t objects = engine->GameObjectCount();
    const size_t live = engine::LiveObjectCount();
    EXPECT_FALSE(library.ParseTemplate(bad.text, "templates/Bad"));
    EXPECT_EQ(OnlyError(), library.FileOf("templates/Bad") + ": " + bad.message);
    EXPECT_EQ(engine->GameObjectCount(), objects);
    EXPECT_EQ(engine::LiveObjectCount(), live);
}

INSTANTIATE_TEST_SUITE_P(Content, BadFileTest, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST_F(ContentTest, ReferenceToAnObjectWithoutAFittingComponentFailsTheInstanceWhole) {
    // The file is well formed; which component fits is known once its objects exist.
    auto tree = library.ParseTemplate(Tree(R"({"partner": {"ref": "b"}})"), "templates/NoFit");
    ASSERT_TRUE(tree) << OnlyError();
    const size_t objects = engine->GameObjectCount();
    const size_t live = engine::LiveObjectCount();
    // "b" carries a TestMarker, while `partner` wants another component. The empty journal below
    // shows that the reference failed before any Awake ran, although the probe on "A" had been
    // read without error.
    EXPECT_EQ(tree->Instantiate(), nullptr);
    EXPECT_EQ(OnlyError(), library.FileOf("templates/NoFit") +
                               ": objects[0].components[0].fields.partner.ref: \"b\" names an object with no "
                               "component that fits here");
    EXPECT_EQ(engine->GameObjectCount(), objects);
    EXPECT_EQ(engine::LiveObjectCount(), live);
    EXPECT_TRUE(Journal().empty());
}

} // namespace
} // namespace content_test
