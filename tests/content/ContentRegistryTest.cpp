// A content library reads with the registry it is given, records and enums included; what was
// registered in another registry is not seen. Writing and cloning look records and enums up in the
// registry of the object's own type.

#include "engine/content/ContentWriter.h"
#include "engine/content/ObjectCloner.h"
#include "engine/core/TypeRegistry.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

enum class Pace { Slow, Brisk };

struct Leg {
    std::string label;
    int minutes = 0;
};

class Walker : public engine::Behaviour {
public:
    Leg leg;
    std::vector<Leg> legs;
    Pace pace = Pace::Slow;
};

void RegisterLeg(engine::TypeRegistry& r) {
    r.Record<Leg>("Leg").Field("label", &Leg::label).Field("minutes", &Leg::minutes);
}
void RegisterPace(engine::TypeRegistry& r) {
    r.Enum<Pace>("Pace").Value("Slow", Pace::Slow).Value("Brisk", Pace::Brisk);
}
void RegisterWalker(engine::TypeRegistry& r) {
    r.Component<Walker>("Walker")
        .Field("leg", &Walker::leg)
        .Field("legs", &Walker::legs)
        .Field("pace", &Walker::pace);
}

const char* kWalk = R"({"objects": [{"name": "Walk", "components": [{"type": "Walker", "fields": {
    "leg": {"label": "Bridge", "minutes": 4}, "legs": [{"label": "Mill", "minutes": 9}],
    "pace": "Brisk"}}]}]})";

TEST_F(ContentTest, ALibraryReadsRecordsAndEnumsThroughTheRegistryItIsGiven) {
    engine::TypeRegistry own;
    RegisterWalker(own); // before the record and the enum its fields hold
    RegisterLeg(own);
    RegisterPace(own);
    engine::ContentLibrary reader(own);
    auto tree = reader.ParseTemplate(kWalk, "templates/Walk");
    ASSERT_TRUE(tree) << OnlyError();
    engine::GameObject* walk = tree->Instantiate();
    ASSERT_TRUE(walk);
    auto* walker = walk->GetComponent<Walker>();
    EXPECT_EQ(walker->Type(), own.Find("Walker"));
    EXPECT_EQ(walker->leg.label, "Bridge");
    EXPECT_EQ(walker->leg.minutes, 4);
    ASSERT_EQ(walker->legs.size(), 1u);
    EXPECT_EQ(walker->legs[0].label, "Mill");
    EXPECT_EQ(walker->pace, Pace::Brisk);

    // Written back and copied through the same registry.
    const std::string written = engine::ContentWriter().WriteTemplate(*walk);
    EXPECT_NE(written.find(R"("label": "Bridge")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("pace": "Brisk")"), std::string::npos) << written;
    engine::GameObject* copy = engine::ObjectCloner::Clone(*walk);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Walker>()->legs.at(0).minutes, 9);
    EXPECT_EQ(copy->GetComponent<Walker>()->Type(), own.Find("Walker"));
    EXPECT_EQ(log.ErrorCount() + log.Count("Writing content"), 0);
}

TEST_F(ContentTest, WhatAnotherRegistryHoldsIsNotSeen) {
    engine::TypeRegistry own;
    RegisterWalker(own);
    RegisterLeg(own);
    RegisterPace(own);

    // The engine's registry (the fixture's) never heard of any of them.
    EXPECT_FALSE(library.ParseTemplate(kWalk, "templates/Walk"));
    EXPECT_EQ(OnlyError(),
              library.FileOf("templates/Walk") + ": objects[0].components[0].type: unknown type \"Walker\"");
    EXPECT_EQ(engine::TypeOf<Walker>(), nullptr);
    log.Clear();

    // A registry with the component but not its record or its enum.
    engine::TypeRegistry partial;
    RegisterWalker(partial);
    engine::ContentLibrary reader(partial);
    EXPECT_FALSE(reader.ParseTemplate(kWalk, "templates/Walk"));
    EXPECT_EQ(OnlyError(), reader.FileOf("templates/Walk") +
                               ": objects[0].components[0].fields.leg: the record type of this field is "
                               "not registered");
    log.Clear();
    RegisterLeg(partial);
    EXPECT_FALSE(reader.ParseTemplate(kWalk, "templates/Walk"));
    EXPECT_EQ(OnlyError(), reader.FileOf("templates/Walk") +
                               ": objects[0].components[0].fields.pace: the enum type of this field is "
                               "not registered");
}

} // namespace
} // namespace content_test
