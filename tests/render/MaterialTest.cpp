/*
 * Checks a material's parameters through its setters, getters and public fields: what reads back
 * before anything is set, replacement, keywords, cloning and the fields the type registry lists.
 * Each test starts from the fixture's fresh material, so no value carries over from one test to
 * another. Nothing here draws or installs a render backend.
 */
#include "engine/render/Material.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MaterialParameters : public testing_support::EngineTest {
protected:
    // The field test at the end looks Material up in this registry.
    MaterialParameters() { RegisterRenderTypes(types); }
    Material material;
};

TEST_F(MaterialParameters, ReadBackWhatWasSetAndZeroOtherwise) {
    // HasProperty is what tells a property never set from one set to zero, since the getters give
    // the same value for both.
    EXPECT_FALSE(material.HasProperty("_Glossiness"));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Clear());
    EXPECT_EQ(material.GetVector("_Offset"), Vector4::Zero());
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

    material.SetFloat("_Glossiness", 0.25f);
    material.SetFloat("_Glossiness", 0.75f);                   // replaces, never duplicates
    material.SetColor("_EmissionColor", Color(4, 2, 0.5f, 1)); // HDR kept as is
    material.SetVector("_Offset", {1, 2, 3, 4});
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    material.SetMatrix("_Frame", m);

    EXPECT_EQ(material.floats.size(), 1u);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(4, 2, 0.5f, 1));
    EXPECT_EQ(material.GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material.GetMatrix("_Frame").GetPosition(), Vector3(1, 2, 3));
    for (const char* name : {"_Glossiness", "_EmissionColor", "_Offset", "_Frame"})
        EXPECT_TRUE(material.HasProperty(name)) << name;
}

TEST_F(MaterialParameters, MainColourIsWhiteUntilSet) {
    // Unlike _EmissionColor, which reads as clear when unset, _Color reads as white. SetColor
    // without a name writes that same property.
    EXPECT_EQ(material.color(), Color::White());
    EXPECT_EQ(material.GetColor("_Color"), Color::White());
    material.SetColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(material.GetColor("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(material.HasProperty("_Color"));
}

TEST_F(MaterialParameters, TexturesAreReferencesThatGoWithTheirTexture) {
    auto texture = Texture::Create(2, 2);
    material.SetMainTexture(texture.get());
    EXPECT_EQ(material.GetTexture("_MainTex"), texture.get());
    // Once the texture is destroyed the getter must give null, not a dangling pointer, while the
    // property's entry stays.
    texture.reset();
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_TRUE(material.HasProperty("_MainTex"));
}

TEST_F(MaterialParameters, KeywordsSwitchOnAndOffOnce) {
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
    material.EnableKeyword("_EMISSION");
    // A repeated enable must not add a second entry, or the single disable below could leave one
    // behind.
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material.keywords.size(), 1u);
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialParameters, CloneCopiesEverythingUnderANewName) {
    material.SetName("Bark");
    material.shader = "Standard";
    material.SetFloat("_Glossiness", 0.5f);
    material.SetMatrix("_Frame", Matrix4x4::Identity());
    material.EnableKeyword("_EMISSION");
    auto copy = material.Clone("Bark (Instance)");
    EXPECT_EQ(copy->name(), "Bark (Instance)");
    EXPECT_EQ(copy->shader, "Standard");
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glossiness"), 0.5f);
    EXPECT_TRUE(copy->HasProperty("_Frame"));
    EXPECT_TRUE(copy->IsKeywordEnabled("_EMISSION"));
    // Changing the copy must leave the source at 0.5, which shows that the two do not share their
    // values.
    copy->SetFloat("_Glossiness", 1);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.5f);
}

TEST_F(MaterialParameters, ContentCanAuthorEveryListedField) {
    const TypeInfo* type = types.Find("Material");
    ASSERT_NE(type, nullptr);
    // Fields are looked up by name, so renaming one in the registration fails here.
    for (const char* field : {"shader", "floats", "colors", "vectors", "textures", "keywords"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
}

} // namespace
