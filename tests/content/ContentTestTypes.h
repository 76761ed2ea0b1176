#pragma once
// Small component and data-asset types for the content tests, and a fixture with a fresh engine and
// a content library opened on tests/content/fixtures.

#include "engine/content/ContentLibrary.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace content_test {

enum class Mood { Calm, Angry, Sleepy };

struct Waypoint {
    std::string label;
    engine::Vector3 point;
    engine::Ref<engine::GameObject> marker;
};

struct Catalogue : engine::DataAsset {
    std::string title;
    int count = 0;
    std::vector<std::string> entries;
    engine::Ref<Catalogue> next;
};

struct Tuning : engine::DataAsset {
    float value = 0;
};

/// Lifecycle lines ("Awake Door", "OnEnable Door") of every probe, in order.
std::vector<std::string>& Journal();

/// A behaviour with a field of every kind content can set, and methods to bind calls to.
class Probe : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Vector2Int i2;
    engine::Vector3Int i3;
    engine::Quaternion turn;
    engine::Color tint;
    Mood mood = Mood::Calm;
    Waypoint waypoint;
    std::vector<int> numbers;
    std::vector<Waypoint> route;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> partner;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Catalogue> catalogue;
    engine::AssetReference screen;
    engine::Event<> onPoke;
    engine::Event<int> onScore;

    int pokes = 0;
    /// Objects alive when this probe woke.
    size_t objectsAtAwake = 0;

    void Awake() override;
    void OnEnable() override;
    void Poke() { ++pokes; }
    void SetCount(int value) { count = value; }
    void SetLabel(std::string value) { label = std::move(value); }
    void SetPartner(engine::Ref<Probe> value) { partner = value; }
};

/// A second component type, to tell "the first component of a type" apart.
class Marker : public engine::Behaviour {
public:
    int value = 0;
};

/// A manager that screens name by type.
class Manager : public engine::Behaviour {
public:
    int calls = 0;
    void Ping() { ++calls; }
};

/// A component type the registry never hears of.
class Unregistered : public engine::Behaviour {};

/// Registers the test types in `registry` (once; later calls do nothing).
void RegisterTestTypes(engine::TypeRegistry& registry);

/// tests/content/fixtures, where the content files of the tests are.
std::string FixturesFolder();

class ContentTest : public testing_support::EngineTest {
protected:
    ContentTest();

    /// The one error logged, or a description of what was logged instead.
    std::string OnlyError() const;

    engine::ContentLibrary library{types};
};

} // namespace content_test
