/*
 * Checks that type registries are independent, that objects made in code get their type from the
 * running engine's registry, and that a base type may be registered after the types derived from
 * it. The helpers register Tram and Vehicle separately so that tests can choose the order. TypeOf
 * takes no registry and depends on which engine is alive, so the engines here live in their own
 * blocks.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace registry_test {

class Vehicle : public engine::Behaviour {
public:
    float speed = 0;
    void Honk() {}
};
class Tram : public Vehicle {
public:
    int cars = 0;
};
// Never registered on purpose, which leaves Orphan with a base that its registry cannot find.
class Unregistered : public engine::Behaviour {};
class Orphan : public Unregistered {
public:
    int x = 0;
};

// Names the base by its C++ type and not by a registered record, so this may run before
// RegisterVehicle.
void RegisterTram(engine::TypeRegistry& r) {
    r.Component<Tram, Vehicle>("Tram").Field("cars", &Tram::cars);
}
void RegisterVehicle(engine::TypeRegistry& r) {
    r.Component<Vehicle>("Vehicle").Field("speed", &Vehicle::speed).Method("Honk", &Vehicle::Honk);
}

TEST(TypeRegistry, EachRegistryHoldsItsOwnTypesAndStartsWithTheCoreOnes) {
    engine::TypeRegistry first, second;
    RegisterVehicle(first);
    EXPECT_NE(first.Find("Vehicle"), nullptr);
    EXPECT_EQ(second.Find("Vehicle"), nullptr);
    RegisterVehicle(second);
    ASSERT_NE(second.Find("Vehicle"), nullptr);
    // The same C++ class has a different record in each registry. Types are compared by address,
    // so records from two registries must not be mixed.
    EXPECT_NE(second.Find("Vehicle"), first.Find("Vehicle"));
    EXPECT_EQ(second.Find<Vehicle>(), second.Find("Vehicle"));
    for (const char* core : {"GameObject", "Component", "Behaviour", "Transform"})
        EXPECT_NE(second.Find(core), nullptr) << core;
    // RegisterVehicle names no base, yet the type still counts as a Behaviour.
    EXPECT_TRUE(second.Find("Vehicle")->IsA(*second.Find("Behaviour")));
}

TEST(TypeRegistry, AnEngineTypesTheObjectsMadeInCodeFromItsOwnRegistryOnly) {
    testing_support::LogCapture log;
    engine::TypeRegistry withVehicles;
    RegisterTram(withVehicles);
    RegisterVehicle(withVehicles);
    {
        // The engine uses the given registry itself and not a copy, as the address check shows, so
        // the registry is declared outside the block and outlives it.
        engine::Engine engine(withVehicles);
        EXPECT_EQ(&engine.Types(), &withVehicles);
        auto* tram = engine::GameObject::Create("Tram")->AddComponent<Tram>();
        EXPECT_EQ(tram->Type(), withVehicles.Find("Tram"));
        EXPECT_EQ(engine::TypeOf<Vehicle>(), withVehicles.Find("Vehicle"));
        EXPECT_EQ(tram->gameObject().Type(), withVehicles.Find("GameObject"));
    }
    {
        engine::Engine engine; // a registry of its own, with the core types only
        EXPECT_EQ(engine::TypeOf<Vehicle>(), nullptr);
        EXPECT_EQ(engine.Types().Find("Vehicle"), nullptr);
        // A component whose class is unknown to the registry can still be added. It just has a
        // null type, while its object's core parts are typed as usual.
        auto* tram = engine::GameObject::Create("Tram")->AddComponent<Tram>();
        EXPECT_EQ(tram->Type(), nullptr);
        EXPECT_EQ(tram->gameObject().transform().Type(), engine.Types().Find("Transform"));
    }
    EXPECT_EQ(engine::TypeOf<engine::Transform>(), nullptr); // no engine, no registry in use
    // Asking for an unknown type is an ordinary null result and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TypeRegistry, ATypeRegisteredBeforeItsBaseHasTheBasesFieldsAndMethods) {
    engine::TypeRegistry registry;
    // The base cannot be found yet at this point, so the link has to be made later, when the type
    // is used.
    RegisterTram(registry); // before Vehicle
    RegisterVehicle(registry);
    const engine::TypeInfo* tram = registry.Find("Tram");
    ASSERT_NE(tram, nullptr);
    ASSERT_NE(tram->FindField("speed"), nullptr);
    EXPECT_NE(tram->FindMethod("Honk"), nullptr);
    EXPECT_EQ(tram->Base(), registry.Find("Vehicle"));
    std::vector<std::string> names;
    for (const engine::FieldInfo* f : tram->AllFields())
        names.push_back(f->name);
    // Inherited fields come before the type's own, whatever the order of registration.
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "cars"}));
}

TEST(TypeRegistry, ABaseStillMissingWhenNeededIsAnErrorNamingBothTypes) {
    testing_support::LogCapture log;
    engine::TypeRegistry registry;
    registry.Component<Orphan, Unregistered>("Orphan").Field("x", &Orphan::x);
    const engine::TypeInfo* orphan = registry.Find("Orphan");
    // The type stays usable with its own fields, while a lookup that would need the missing base
    // finds nothing.
    EXPECT_NE(orphan->FindField("x"), nullptr);
    EXPECT_EQ(orphan->FindField("enabled"), nullptr);
    // Comparing the whole log also proves that two lookups report the problem only once.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Error: The type \"Orphan\" derives from registry_test::Unregistered, which is "
                  "not registered: register registry_test::Unregistered too, or \"Orphan\" has "
                  "only its own fields and methods."}));
}

} // namespace registry_test
