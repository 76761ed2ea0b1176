/*
 * Checks that content survives a round trip through text: an object tree or a data asset is
 * written, read back and written again, and both texts must match. Comparing texts covers whatever
 * the writer puts out, but a value it dropped both times would go unnoticed, so selected values
 * are also checked directly on the object that was read.
 */
#include "engine/content/ContentWriter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace content_test {
namespace {

using engine::GameObject;

TEST_F(ContentTest, TreeWrittenThenReadBackGivesTheSameObjects) {
    GameObject* manager = GameObject::Create("Manager");
    manager->AddComponent<Manager>();
    const engine::ContentTemplate* popup = library.LoadTemplate("templates/Popup");
    ASSERT_TRUE(popup) << OnlyError();
    GameObject* original = popup->Instantiate();
    ASSERT_TRUE(original);
    // Values set at run time are what gets written.
    auto* main = original->GetComponent<Probe>();
    // 0.1f has no exact binary form, so the exact comparison below holds only if enough digits are
    // written.
    main->speed = 0.1f;
    main->mood = Mood::Angry;
    // The marker points at the root of the tree being written, so the copy's marker must lead to
    // the copy's own root, not back to this object.
    main->route = {{"gate", engine::Vector3(1, 0, 0), engine::Ref<GameObject>(original)}};
    main->tint = engine::Color(0.25f, 0.5f, 1, 1);
    original->transform().Find("Body")->gameObject().SetActive(false);
    original->transform().Find("Body")->gameObject().GetComponent<Marker>()->SetEnabled(false);
    original->SetLayer(8);

    engine::ContentWriter writer(library.Layers());
    const std::string text = writer.WriteTemplate(*original);
    auto reread = library.ParseTemplate(text, "templates/Written");
    ASSERT_TRUE(reread) << OnlyError() << "\n" << text;
    GameObject* copy = reread->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(writer.WriteTemplate(*copy), text);

    auto* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copied->speed, 0.1f);
    EXPECT_EQ(copied->mood, Mood::Angry);
    EXPECT_EQ(copied->route.at(0).marker.Get(), copy);
    EXPECT_EQ(copied->target.Get(), &copy->transform().Find("Close")->gameObject());
    // Assets are shared rather than duplicated: both probes must hold the very same catalogue
    // object.
    EXPECT_EQ(copied->catalogue.Get(), main->catalogue.Get());
    ASSERT_EQ(copied->onPoke.PersistentCalls().size(), 4u);
    EXPECT_EQ(copied->onPoke.PersistentCalls()[0].target, copy->transform().Find("Close")->gameObject().Id());
    EXPECT_EQ(copy->transform().localRotation(), original->transform().localRotation());
    // Neither count can be negative, so a sum of 0 means no errors and no "Writing content" lines.
    EXPECT_EQ(log.ErrorCount() + log.Count("Writing content"), 0);
}

TEST_F(ContentTest, AssetWrittenThenReadBackGivesTheSameValues) {
    auto* catalogue = library.LoadAsset<Catalogue>("data/Catalogue");
    ASSERT_TRUE(catalogue) << OnlyError();
    engine::ContentWriter writer;
    const std::string text = writer.WriteAsset(*catalogue);

    // The process id keeps test processes running at the same time out of each other's folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("grimsholt-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    // The catalogue's next refers to this asset, so the second library needs its file as well.
    std::filesystem::copy_file(library.FileOf("data/Second"), folder / "data/Second.json");
    std::ofstream(folder / "data/Copy.json") << text;
    engine::ContentLibrary other{types};
    ASSERT_TRUE(other.Open(folder.string()));
    auto* reread = other.LoadAsset<Catalogue>("data/Copy");
    // Removed before the assertions, so a failed one leaves no folder behind; the values checked
    // below must already be in memory.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(reread) << OnlyError() << "\n" << text;
    EXPECT_EQ(writer.WriteAsset(*reread), text);
    EXPECT_EQ(reread->title, "Crypt of Runes");
    EXPECT_EQ(reread->next->title, "Second");
}

} // namespace
} // namespace content_test
