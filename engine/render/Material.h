#pragma once
// A material asset: the name of the shader that draws it and that shader's named parameters (numbers,
// colours, vectors, matrices, textures) and keywords. Content authors materials as asset files:
//
//   { "type": "Material", "shader": "Standard",
//     "colors": [{ "name": "_Color", "value": [1, 0.5, 0, 1] }],
//     "floats": [{ "name": "_Glossiness", "value": 0.2 }],
//     "textures": [{ "name": "_MainTex", "value": "Textures/Bark" }],
//     "keywords": ["_EMISSION"] }
//
// Reading a parameter that is not set gives the zero value (0, transparent black, the zero vector or
// matrix, null); the main colour ("_Color") reads as white when not set. Colours are not clamped, so
// HDR intensities above 1 stay as they are. Matrices are set from code only.

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TypeRegistry;

class Material : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// One named parameter of each kind, as content lists them.
    struct FloatParameter {
        std::string name;
        float value = 0;
    };
    struct ColorParameter {
        std::string name;
        Color value;
    };
    struct VectorParameter {
        std::string name;
        Vector4 value;
    };
    struct TextureParameter {
        std::string name;
        Ref<Texture> value;
    };

    /// The name of the main colour parameter.
    static constexpr std::string_view kMainColor = "_Color";
    /// The name of the main texture parameter.
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// Name of the shader that draws the material (backends map it to their own programs); may be empty.
    std::string shader;
    std::vector<FloatParameter> floats;
    std::vector<ColorParameter> colors;
    std::vector<VectorParameter> vectors;
    std::vector<TextureParameter> textures;
    /// The enabled keywords, each once.
    std::vector<std::string> keywords;

    /// A new material with the same shader, parameters and keywords, named `name`; not registered
    /// anywhere, owned by the caller.
    std::unique_ptr<Material> Clone(std::string name) const;

    /// The main colour ("_Color"); white when not set.
    Color color() const;
    void SetColor(Color color) { SetColor(kMainColor, color); }
    /// The main texture ("_MainTex"); null when not set.
    Texture* mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }

    /// True when a parameter of any kind is set under `name`.
    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    /// `texture` may be null (the parameter stays set, reading as null).
    void SetTexture(std::string_view name, Texture* texture);
    Texture* GetTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    std::vector<std::pair<std::string, Matrix4x4>> matrices_;
};

} // namespace engine
