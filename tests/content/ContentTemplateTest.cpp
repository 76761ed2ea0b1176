/*
 * Parses templates, instantiates them and checks the resulting objects: field values, hierarchy,
 * wake order, references, bound calls and placement. A template is parsed once and can be
 * instantiated many times, and each instance must refer to its own objects. Some tests use text
 * written here, the others the fixture's "templates/Popup".
 */
#include "engine/content/ContentTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Sets each kind of field once, with values that differ from one another so that mixed-up fields
// show. The reference to "leaf" stands before the object with that id, so references must be
// resolved after the whole tree is known. Ids may be numbers or strings: the root has the id 1 and
// its own route refers back to it.
const char* const kEveryKind = R"({
  "objects": [ {
    "name": "Root",
    "id": 1,
    "tag": "Player",
    "layer": 4,
    "components": [ {
      "type": "TestProbe",
      "fields": {
        "flag": true, "count": -7, "speed": 2.5, "precise": 0.125, "label": "Crypt",
        "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "i2": [5, 6], "i3": [7, 8, 9],
        "turn": {"euler": [0, 90, 0]}, "tint": "#FF000080", "mood": "Sleepy",
        "waypoint": {"label": "gate", "point": [0, 0, 9], "marker": {"ref": "leaf"}},
        "numbers": [3, 1, 4],
        "route": [{"label": "a"}, {"label": "b", "marker": {"ref": 1}}],
        "screen": "screens/Settings"
      }
    } ],
    "children": [
      { "name": "Branch", "active": false, "children": [ { "name": "Leaf", "id": "leaf" } ] }
    ]
  } ]
})";

TEST_F(ContentTest, BuildsObjectsWithNamesHierarchyFlagsAndFieldValues) {
    auto tree = library.ParseTemplate(kEveryKind, "templates/EveryKind");
    ASSERT_TRUE(tree) << OnlyError();
    GameObject* root = tree->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Root");
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 4);
    ASSERT_EQ(root->transform().childCount(), 1);
    GameObject& branch = root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(branch.name(), "Branch");
    EXPECT_FALSE(branch.activeSelf());
    GameObject& leaf = branch.transform().GetChild(0)->gameObject();
    EXPECT_EQ(leaf.name(), "Leaf");
    EXPECT_TRUE(leaf.activeSelf());
    // Leaf is active itself, but its parent Branch is not, and that decides activeInHierarchy.
    EXPECT_FALSE(leaf.activeInHierarchy());

    auto* p = root->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.125);
    EXPECT_EQ(p->label, "Crypt");
    EXPECT_EQ(p->v2, engine::Vector2(1, 2));
    EXPECT_EQ(p->v3, Vector3(1, 2, 3));
    EXPECT_EQ(p->v4, engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(p->i2, engine::Vector2Int(5, 6));
    EXPECT_EQ(p->i3, engine::Vector3Int(7, 8, 9));
    EXPECT_EQ(p->turn, Quaternion::Euler(0, 90, 0));
    // The last two digits are alpha: hexadecimal 80 is 128, so 128/255, about 0.5.
    EXPECT_EQ(p->tint, engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(p->mood, Mood::Sleepy);
    EXPECT_EQ(p->waypoint.label, "gate");
    EXPECT_EQ(p->waypoint.point, Vector3(0, 0, 9));
    EXPECT_EQ(p->waypoint.marker.Get(), &leaf);
    EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 4}));
    ASSERT_EQ(p->route.size(), 2u);
    EXPECT_EQ(p->route[0].label, "a");
    // The first route item gives no marker, so the reference stays null and is not an error.
    EXPECT_EQ(p->route[0].marker.Get(), nullptr);
    EXPECT_EQ(p->route[1].marker.Get(), root);
    EXPECT_EQ(p->screen.key, "screens/Settings");
}

TEST_F(ContentTest, InstanceWakesInPreOrderAfterEveryObjectExists) {
    const char* text = R"({"objects": [ {"name": "A", "components": [{"type": "TestProbe"}], "children": [
        {"name": "B", "components": [{"type": "TestProbe", "enabled": false}, {"type": "TestProbe"}]},
        {"name": "C", "active": false, "components": [{"type": "TestProbe"}]},
        {"name": "D", "components": [{"type": "TestProbe"}]} ]} ]})";
    auto tree = library.ParseTemplate(text, "templates/Order");
    ASSERT_TRUE(tree) << OnlyError();
    const size_t before = engine->GameObjectCount();
    GameObject* root = tree->Instantiate();
    ASSERT_TRUE(root);
    // B has two probes: the disabled one gets an Awake but no OnEnable, the enabled one gets both,
    // hence two Awakes and one OnEnable. C is inactive and does not wake at all, so D follows B
    // directly.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake A", "OnEnable A", "Awake B", "Awake B",
                                                   "OnEnable B", "Awake D", "OnEnable D"}));
    // A wakes first and already counts all four new objects, the inactive C among them.
    EXPECT_EQ(root->GetComponent<Probe>()->objectsAtAwake, before + 4);
}

TEST_F(ContentTest, ReferencesAndBoundCallsPointIntoTheirOwnInstance) {
    // The manager lives outside the popup and is created before any instance, so the calls that
    // reach it come from both instances and add up.
    GameObject* managerObject = GameObject::Create("Manager");
    auto* manager = managerObject->AddComponent<Manager>();
    const engine::ContentTemplate* popup = library.LoadTemplate("templates/Popup");
    ASSERT_TRUE(popup) << OnlyError();
    // A second load returns the same template and does not read it again.
    EXPECT_EQ(library.LoadTemplate("templates/Popup"), popup);

    GameObject* first = popup->Instantiate();
    GameObject* second = popup->Instantiate();
    ASSERT_TRUE(first && second);
    for (GameObject* root : {first, second}) {
        EXPECT_EQ(root->name(), "Popup");
        auto* main = root->GetComponent<Probe>();
        GameObject& close = root->transform().Find("Close")->gameObject();
        GameObject& body = root->transform().Find("Body")->gameObject();
        EXPECT_EQ(close.tag(), "Button");
        EXPECT_EQ(main->target.Get(), &close);
        EXPECT_EQ(main->anchor.Get(), &close.transform());
        EXPECT_EQ(main->partner.Get(), body.GetComponent<Probe>()); // the first Probe of "Body"
        ASSERT_TRUE(main->catalogue);
        EXPECT_EQ(main->catalogue->title, "Crypt of Runes");

        // Cleared so that the check after onPoke proves that a bound call set it again, and did
        // not just find the value from instantiation.
        main->partner = nullptr;
        main->onPoke.Invoke();
        EXPECT_FALSE(close.activeSelf());
        // One poke in each pass: if the second instance's calls went to the first one's Body, this
        // would be 0 for the second.
        EXPECT_EQ(body.GetComponent<Probe>()->pokes, 1);
        EXPECT_EQ(main->partner.Get(), body.GetComponent<Probe>());
        // The value given to Invoke reaches the bound target, so `count` becomes 42.
        main->onScore.Invoke(42);
        EXPECT_EQ(main->count, 42);
    }
    // One call for each of the two instances.
    EXPECT_EQ(manager->calls, 2);
}

TEST_F(ContentTest, InstanceKeepsItsLocalPoseUnderAParentOrTakesTheGivenPlace) {
    const engine::ContentTemplate* popup = library.LoadTemplate("templates/Popup");
    ASSERT_TRUE(popup) << OnlyError();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition(Vector3(10, 0, 0));

    GameObject* child = popup->Instantiate(&parent->transform());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    // With just a parent given, the pose in the file is taken as local. The parent stands
    // unrotated at x = 10, so the local (1, 2, 3) becomes (11, 2, 3) in the world.
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform().localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(child->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->transform().position(), Vector3(11, 2, 3));

    // A position and rotation given here are in world space and replace those in the file, even
    // under a parent. Taken as local, the position would come out as (15, 0, 5).
    GameObject* placed =
        popup->Instantiate(Vector3(5, 0, 5), Quaternion::Euler(0, 45, 0), &parent->transform());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().position(), Vector3(5, 0, 5));
    EXPECT_EQ(placed->transform().rotation(), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
} // namespace content_test
