#include "engine/window/GlRenderBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Utf8.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/PrimitiveMeshes.h"

#include <epoxy/gl.h>

// The PNG writer compiled here for screenshots; its functions stay internal to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec2 texCoord;
void main() {
    worldNormal = mat3(model) * normal;
    texCoord = uv;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 worldNormal;
in vec2 texCoord;
uniform vec4 baseColor;
uniform sampler2D mainTexture;
uniform vec3 ambient;
uniform vec3 lightDirection;
uniform vec3 lightColor;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    vec4 albedo = baseColor * texture(mainTexture, texCoord);
    fragColor = vec4(albedo.rgb * (ambient + lightColor * lambert), albedo.a);
}
)";

// Sprites, lines and 3D text: triangles already in world space, each corner with its texture
// coordinates and colour, not lit; drawn with the interface's fragment shader.
constexpr const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texCoord;
out vec4 tint;
void main() {
    texCoord = uv;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 texCoord;
out vec4 tint;
void main() {
    texCoord = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0: the texture's colour times the tint; mode 1: the texture's red channel is coverage.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 texCoord;
in vec4 tint;
uniform sampler2D image;
uniform int mode;
out vec4 fragColor;
void main() {
    vec4 texel = texture(image, texCoord);
    fragColor = mode == 1 ? vec4(tint.rgb, tint.a * texel.r) : texel * tint;
}
)";

constexpr int kTextMode = 1;

// The sky box: one triangle over the whole screen, each pixel coloured by the direction it looks in.
// Mode 0 blends from the horizon colour up to the sky colour and down to the ground colour; mode 1
// reads a panorama (longitude along u, latitude along v), tinted.
constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 ndc;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ndc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform vec4 skyColor;
uniform vec4 horizonColor;
uniform vec4 groundColor;
uniform float exponent;
uniform sampler2D panorama;
uniform int mode;
out vec4 fragColor;
void main() {
    vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    if (mode == 1) {
        float u = atan(direction.x, direction.z) / 6.2831853 + 0.5;
        float v = asin(clamp(direction.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        fragColor = vec4((texture(panorama, vec2(u, v)) * horizonColor).rgb, 1.0);
        return;
    }
    float up = direction.y;
    vec4 c = up >= 0.0 ? mix(horizonColor, skyColor, pow(up, exponent))
                       : mix(horizonColor, groundColor, pow(-up, exponent));
    fragColor = vec4(c.rgb, 1.0);
}
)";

/// Width and height of the particles' soft dot texture.
constexpr int kDotSize = 32;

GLuint CompileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("A shader of the window renderer does not compile: ") + log);
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("A shader program of the window renderer does not link: ") + log);
    }
    return program;
}

GLint Uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

/// Whether any material of the renderer lets what lies behind show through.
bool IsTranslucent(const MeshRenderer& r) {
    for (const Ref<Material>& m : r.sharedMaterials)
        if (m && m->color().a < 1)
            return true;
    return false;
}

uint64_t KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

} // namespace

GlRenderBackend::GlRenderBackend() {
    meshProgram_ = LinkProgram(kMeshVertex, kMeshFragment);
    uiProgram_ = LinkProgram(kUiVertex, kUiFragment);
    worldProgram_ = LinkProgram(kWorldVertex, kUiFragment);
    skyProgram_ = LinkProgram(kSkyVertex, kSkyFragment);
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &worldVao_);
    glGenBuffers(1, &worldVbo_);
    glBindVertexArray(worldVao_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
    const GLsizei worldStride = kWorldFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, worldStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, worldStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, worldStride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // White, opaque in the middle and fading to nothing at the edge of the circle.
    std::vector<uint8_t> dot(kDotSize * kDotSize * 4);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2 - 1;
            const float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* px = &dot[static_cast<size_t>(y * kDotSize + x) * 4];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(std::lround(255 * fall * fall));
        }
    glGenTextures(1, &dotTexture_);
    glBindTexture(GL_TEXTURE_2D, dotTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    atlas_ = std::make_unique<GlyphAtlas>(FontMetrics::kDefaultFontFile);
    if (atlas_->hasFont()) {
        glGenTextures(1, &glyphTexture_);
        glBindTexture(GL_TEXTURE_2D, glyphTexture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas_->pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        Log::Error(std::string("The window renderer cannot read the interface font ") +
                   FontMetrics::kDefaultFontFile + "; texts are not drawn");
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlRenderBackend::~GlRenderBackend() {
    auto release = [](MeshBuffers& buffers) {
        glDeleteBuffers(1, &buffers.vbo);
        glDeleteBuffers(1, &buffers.ebo);
        glDeleteVertexArrays(1, &buffers.vao);
    };
    for (auto& [mesh, buffers] : meshes_)
        release(buffers);
    for (auto& [key, buffers] : assetMeshes_)
        release(buffers);
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &dotTexture_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteProgram(skyProgram_);
    glDeleteBuffers(1, &worldVbo_);
    glDeleteVertexArrays(1, &worldVao_);
    glDeleteProgram(worldProgram_);
    if (glyphTexture_)
        glDeleteTextures(1, &glyphTexture_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(uiProgram_);
}

void GlRenderBackend::DrawFrame() {
    ++frameCount_;
    Render();
}

void GlRenderBackend::Render() {
    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_SCISSOR_TEST);
    Color clear = RenderSettings::ambientLight();
    if (Material* sky = RenderSettings::skybox())
        clear = SkyHorizon(*sky);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene();
    DrawCanvases();
    if (overlay_)
        overlay_();
}

void GlRenderBackend::DrawScene() {
    std::vector<Camera*> cameras;
    for (Camera* c : Engine::FindObjectsByType<Camera>())
        if (c->isActiveAndEnabled())
            cameras.push_back(c);
    if (cameras.empty())
        return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    Vector3 lightDirection(0, 0, 1);
    Color lightColor(0, 0, 0, 1);
    for (Light* l : Engine::FindObjectsByType<Light>())
        if (l->isActiveAndEnabled() && l->type == Light::Type::Directional) {
            lightDirection = l->transform().forward().Normalized();
            lightColor =
                Color(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
            break;
        }
    const Color ambient = RenderSettings::ambientLight();
    const std::vector<MeshRenderer*> renderers = Engine::FindObjectsByType<MeshRenderer>();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The primitive meshes wind their fronts clockwise on screen; their backs are never seen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(meshProgram_);
    glUniform3f(Uniform(meshProgram_, "ambient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(Uniform(meshProgram_, "lightDirection"), lightDirection.x, lightDirection.y,
                lightDirection.z);
    glUniform3f(Uniform(meshProgram_, "lightColor"), lightColor.r, lightColor.g, lightColor.b);
    const GLint modelAt = Uniform(meshProgram_, "model");
    const GLint colorAt = Uniform(meshProgram_, "baseColor");
    glUniform1i(Uniform(meshProgram_, "mainTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    bool skyDrawn = false;
    for (Camera* camera : cameras) {
        glClear(GL_DEPTH_BUFFER_BIT);
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        if (!skyDrawn) {
            skyDrawn = true;
            if (const Material* sky = RenderSettings::skybox())
                DrawSky(*sky, viewProjection);
        }
        glUniformMatrix4fv(Uniform(meshProgram_, "viewProjection"), 1, GL_FALSE, viewProjection.m);
        // Opaque meshes nearest first, so that what they hide is not shaded; translucent ones after
        // them, farthest first, so that each blends over what lies behind it.
        const Vector3 eye = camera->transform().position();
        std::vector<std::pair<float, MeshRenderer*>> order;
        for (MeshRenderer* r : renderers) {
            if (!r->isActiveAndEnabled() || !camera->IsInView(r->bounds()))
                continue;
            const float distance = (r->bounds().center - eye).SqrMagnitude();
            order.emplace_back(IsTranslucent(*r) ? -1 - distance : distance, r);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            const bool ta = a.first < 0, tb = b.first < 0;
            return ta != tb ? tb : a.first < b.first;
        });
        for (const auto& [key, r] : order) {
            const Matrix4x4 model = r->transform().localToWorldMatrix();
            glUniformMatrix4fv(modelAt, 1, GL_FALSE, model.m);
            if (const engine::Mesh* asset = r->meshAsset.Get()) {
                // Sub-mesh i in material slot i's main colour and texture (white without a material);
                // a mesh without sub-meshes (its file unreadable) gets no buffers and draws nothing.
                const std::vector<engine::Mesh::SubMesh>& subMeshes = asset->subMeshes();
                const MeshBuffers* buffers = subMeshes.empty() ? nullptr : &AssetMesh(*asset);
                for (size_t i = 0; i < subMeshes.size(); ++i) {
                    const Material* m = i < r->sharedMaterials.size() ? r->sharedMaterials[i].Get() : nullptr;
                    const Color c = m ? m->color() : Color::White();
                    const unsigned texture = m ? TextureFor(m->mainTexture()) : 0;
                    glUniform4f(colorAt, c.r, c.g, c.b, c.a);
                    glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture_);
                    glBindVertexArray(buffers->vao);
                    glDrawElements(GL_TRIANGLES, subMeshes[i].indexCount, GL_UNSIGNED_INT,
                                   reinterpret_cast<void*>(sizeof(uint32_t) * subMeshes[i].indexStart));
                }
                continue;
            }
            const Material* material = r->sharedMaterial();
            const Color c = material ? material->color() : Color::White();
            glUniform4f(colorAt, c.r, c.g, c.b, c.a);
            glBindTexture(GL_TEXTURE_2D, whiteTexture_);
            const MeshBuffers& mesh = Mesh(static_cast<int>(r->mesh));
            glBindVertexArray(mesh.vao);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        }
        DrawLines(*camera, viewProjection);
        DrawTextMeshes(*camera, viewProjection);
        DrawSprites(*camera, viewProjection);
        DrawParticles(*camera, viewProjection);
        glUseProgram(meshProgram_);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderBackend::DrawLines(const Camera& camera, const Matrix4x4& viewProjection) {
    // Each segment is a band of its width turned to face the camera; width and colour run along the
    // line's length from the first point to the last.
    worldVertices_.clear();
    const Vector3 eye = camera.transform().position();
    for (LineRenderer* r : Engine::FindObjectsByType<LineRenderer>()) {
        if (!r->isActiveAndEnabled() || r->positionCount() < 2 || !camera.IsInView(r->bounds()))
            continue;
        const std::vector<Vector3> points = r->WorldPositions();
        float total = 0;
        for (size_t i = 1; i < points.size(); ++i)
            total += (points[i] - points[i - 1]).Magnitude();
        float along = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            const Vector3 a = points[i - 1], b = points[i];
            const float length = (b - a).Magnitude();
            const Vector3 side = Vector3::Cross(b - a, eye - a).Normalized();
            const float t0 = total > 0 ? along / total : 0;
            const float t1 = total > 0 ? (along + length) / total : 1;
            along += length;
            const Vector3 sa = side * (0.5f * Mathf::Lerp(r->startWidth, r->endWidth, t0));
            const Vector3 sb = side * (0.5f * Mathf::Lerp(r->startWidth, r->endWidth, t1));
            const Color ca = Color::Lerp(r->startColor, r->endColor, t0);
            const Color cb = Color::Lerp(r->startColor, r->endColor, t1);
            PushWorldVertex(a - sa, 0, 0, ca), PushWorldVertex(a + sa, 0, 0, ca),
                PushWorldVertex(b + sb, 0, 0, cb);
            PushWorldVertex(a - sa, 0, 0, ca), PushWorldVertex(b + sb, 0, 0, cb),
                PushWorldVertex(b - sb, 0, 0, cb);
        }
    }
    FlushWorld(viewProjection, whiteTexture_, 0);
}

void GlRenderBackend::DrawTextMeshes(const Camera& camera, const Matrix4x4& viewProjection) {
    // Laid out like interface text at the glyph atlas's size, then scaled so one line is the label's
    // line height, in the object's xy plane with its anchor at the origin.
    if (!glyphTexture_)
        return;
    worldVertices_.clear();
    const FontMetrics& metrics = FontMetrics::Default();
    const float size = GlyphAtlas::kBakeSize;
    for (TextMesh* t : Engine::FindObjectsByType<TextMesh>()) {
        if (!t->isActiveAndEnabled() || t->text.empty() || !camera.IsInView(t->bounds()))
            continue;
        std::vector<std::string> lines;
        for (size_t from = 0;;) {
            const size_t end = t->text.find('\n', from);
            lines.push_back(t->text.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos)
                break;
            from = end + 1;
        }
        const float perPixel = t->LineHeight() / metrics.LineHeight(size);
        float blockWidth = 0;
        for (const std::string& line : lines)
            blockWidth = std::max(blockWidth, metrics.MeasureWidth(line, size));
        const float blockHeight = metrics.LineHeight(size) * static_cast<float>(lines.size());
        const float left = -blockWidth * AnchorFraction(t->anchor, 0);
        const float top = blockHeight * AnchorFraction(t->anchor, 1);
        const Matrix4x4 toWorld = t->transform().localToWorldMatrix();
        auto corner = [&](float x, float y) {
            return toWorld.MultiplyPoint(Vector3(x * perPixel, y * perPixel, 0));
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            float pen = left + (blockWidth - metrics.MeasureWidth(line, size)) * AnchorFraction(t->anchor, 0);
            const float baseline =
                top - metrics.LineHeight(size) * static_cast<float>(i) - metrics.Ascent(size);
            char32_t previous = 0;
            for (size_t at = 0; at < line.size();) {
                const char32_t c = Utf8::Next(line, at);
                if (previous)
                    pen += atlas_->Kerning(previous, c);
                const GlyphAtlas::Quad q = atlas_->GlyphQuad(c);
                if (q.x1 > q.x0) {
                    const float x0 = pen + q.x0, x1 = pen + q.x1, y0 = baseline - q.y1, y1 = baseline - q.y0;
                    PushWorldVertex(corner(x0, y0), q.u0, q.v1, t->color);
                    PushWorldVertex(corner(x0, y1), q.u0, q.v0, t->color);
                    PushWorldVertex(corner(x1, y1), q.u1, q.v0, t->color);
                    PushWorldVertex(corner(x0, y0), q.u0, q.v1, t->color);
                    PushWorldVertex(corner(x1, y1), q.u1, q.v0, t->color);
                    PushWorldVertex(corner(x1, y0), q.u1, q.v1, t->color);
                }
                pen += q.advance;
                previous = c;
            }
        }
    }
    FlushWorld(viewProjection, glyphTexture_, kTextMode);
}

void GlRenderBackend::PushWorldVertex(Vector3 p, float u, float v, const Color& c) {
    worldVertices_.insert(worldVertices_.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
}

void GlRenderBackend::FlushWorld(const Matrix4x4& viewProjection, unsigned texture, int mode) {
    if (worldVertices_.empty())
        return;
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(worldProgram_);
    glUniformMatrix4fv(Uniform(worldProgram_, "viewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform1i(Uniform(worldProgram_, "image"), 0);
    glUniform1i(Uniform(worldProgram_, "mode"), mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(worldVao_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldVertices_.size() * sizeof(float)),
                 worldVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(worldVertices_.size() / kWorldFloats));
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    worldVertices_.clear();
}

void GlRenderBackend::DrawSprites(const Camera& camera, const Matrix4x4& viewProjection) {
    // Seen from both sides, after the solid meshes, farthest first so that their edges blend over
    // what lies behind; they test the depth of the meshes but write none.
    worldVertices_.clear();
    std::vector<std::pair<float, SpriteRenderer*>> sprites;
    const Vector3 eye = camera.transform().position();
    for (SpriteRenderer* r : Engine::FindObjectsByType<SpriteRenderer>())
        if (r->isActiveAndEnabled() && camera.IsInView(r->bounds()))
            sprites.emplace_back((r->transform().position() - eye).SqrMagnitude(), r);
    if (sprites.empty())
        return;
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // One quad each, in the xy plane facing -z, its image's bottom row at v = 0.
    for (const auto& [distance, r] : sprites) {
        const unsigned texture = TextureFor(r->sprite.Get());
        const Matrix4x4 toWorld = r->transform().localToWorldMatrix();
        auto corner = [&](float x, float y) {
            return toWorld.MultiplyPoint(Vector3(x * r->size.x, y * r->size.y, 0));
        };
        const Vector3 a = corner(-0.5f, -0.5f), b = corner(0.5f, -0.5f), c = corner(0.5f, 0.5f),
                      d = corner(-0.5f, 0.5f);
        PushWorldVertex(a, 0, 0, r->color), PushWorldVertex(b, 1, 0, r->color),
            PushWorldVertex(c, 1, 1, r->color);
        PushWorldVertex(a, 0, 0, r->color), PushWorldVertex(c, 1, 1, r->color),
            PushWorldVertex(d, 0, 1, r->color);
        FlushWorld(viewProjection, texture ? texture : whiteTexture_, 0);
    }
}

Color GlRenderBackend::SkyHorizon(const Material& sky) {
    return sky.HasProperty(kSkyHorizonColor) ? sky.GetColor(kSkyHorizonColor) : sky.color();
}

void GlRenderBackend::DrawSky(const Material& sky, const Matrix4x4& viewProjection) {
    // Behind everything: drawn at the far plane without depth, before the camera's meshes.
    const unsigned panorama = TextureFor(sky.mainTexture());
    const Color horizon = SkyHorizon(sky);
    const Color top = sky.HasProperty(kSkySkyColor) ? sky.GetColor(kSkySkyColor) : horizon;
    const Color bottom = sky.HasProperty(kSkyGroundColor) ? sky.GetColor(kSkyGroundColor) : horizon;
    const float exponent = sky.HasProperty(kSkyExponent) ? std::max(0.01f, sky.GetFloat(kSkyExponent)) : 1.0f;
    const Matrix4x4 inverse = viewProjection.Inverse();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    glUniformMatrix4fv(Uniform(skyProgram_, "inverseViewProjection"), 1, GL_FALSE, inverse.m);
    glUniform4f(Uniform(skyProgram_, "skyColor"), top.r, top.g, top.b, top.a);
    glUniform4f(Uniform(skyProgram_, "horizonColor"), horizon.r, horizon.g, horizon.b, horizon.a);
    glUniform4f(Uniform(skyProgram_, "groundColor"), bottom.r, bottom.g, bottom.b, bottom.a);
    glUniform1f(Uniform(skyProgram_, "exponent"), exponent);
    glUniform1i(Uniform(skyProgram_, "panorama"), 0);
    glUniform1i(Uniform(skyProgram_, "mode"), panorama ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, panorama ? panorama : whiteTexture_);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(meshProgram_);
}

void GlRenderBackend::DrawParticles(const Camera& camera, const Matrix4x4& viewProjection) {
    // Soft dots turned to face the camera, added to what lies behind them (they glow), fading out over
    // their life; they test the depth of the meshes but write none, so their order does not matter.
    worldVertices_.clear();
    const Transform& view = camera.transform();
    const Vector3 right = view.right(), up = view.up();
    for (ParticleSystem* system : Engine::FindObjectsByType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled())
            continue;
        for (const ParticleSystem::Particle& p : system->particles()) {
            const Vector3 sx = right * (0.5f * p.size), sy = up * (0.5f * p.size);
            Color c = p.color;
            c.a *= 1 - p.age / p.lifetime;
            const Vector3 a = p.position - sx - sy, b = p.position + sx - sy, d = p.position - sx + sy,
                          e = p.position + sx + sy;
            PushWorldVertex(a, 0, 0, c), PushWorldVertex(b, 1, 0, c), PushWorldVertex(e, 1, 1, c);
            PushWorldVertex(a, 0, 0, c), PushWorldVertex(e, 1, 1, c), PushWorldVertex(d, 0, 1, c);
        }
    }
    if (worldVertices_.empty())
        return;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    FlushWorld(viewProjection, dotTexture_, 0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

const GlRenderBackend::MeshBuffers& GlRenderBackend::Mesh(int mesh) {
    auto it = meshes_.find(mesh);
    if (it != meshes_.end())
        return it->second;
    // The triangles' corners share their vertices where position and normal are the same, so that each
    // is shaded once however many triangles meet there.
    const std::vector<float> corners = PrimitiveMeshes::Build(static_cast<MeshRenderer::Mesh>(mesh));
    constexpr int k = PrimitiveMeshes::kFloatsPerVertex;
    std::vector<float> data;
    std::vector<uint32_t> indices;
    std::map<std::vector<float>, uint32_t> seen;
    for (size_t at = 0; at + k <= corners.size(); at += k) {
        std::vector<float> vertex(corners.begin() + static_cast<std::ptrdiff_t>(at),
                                  corners.begin() + static_cast<std::ptrdiff_t>(at + k));
        auto [it, added] = seen.emplace(vertex, static_cast<uint32_t>(data.size() / k));
        if (added)
            data.insert(data.end(), vertex.begin(), vertex.end());
        indices.push_back(it->second);
    }
    MeshBuffers buffers;
    buffers.vertexCount = static_cast<int>(data.size()) / k;
    buffers.indexCount = static_cast<int>(indices.size());
    glGenVertexArrays(1, &buffers.vao);
    glGenBuffers(1, &buffers.vbo);
    glGenBuffers(1, &buffers.ebo);
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = PrimitiveMeshes::kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return meshes_.emplace(mesh, buffers).first->second;
}

const GlRenderBackend::MeshBuffers& GlRenderBackend::AssetMesh(const engine::Mesh& mesh) {
    // Interleaved position, normal and texture coordinates, and the triangles' indices, uploaded
    // again when the mesh's geometry changes.
    const engine::Mesh::Geometry& geometry = mesh.geometry();
    MeshBuffers& buffers = assetMeshes_[KeyOf(mesh)];
    if (buffers.vao && buffers.version == mesh.version())
        return buffers;
    if (!buffers.vao) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vbo);
        glGenBuffers(1, &buffers.ebo);
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ebo);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    std::vector<float> data;
    data.reserve(geometry.vertices.size() * 8);
    for (size_t i = 0; i < geometry.vertices.size(); ++i) {
        const Vector3 p = geometry.vertices[i], n = geometry.normals[i];
        const Vector2 t = geometry.uv[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.triangles.size() * sizeof(uint32_t)),
                 geometry.triangles.data(), GL_STATIC_DRAW);
    buffers.vertexCount = static_cast<int>(geometry.vertices.size());
    buffers.indexCount = static_cast<int>(geometry.triangles.size());
    buffers.version = mesh.version();
    return buffers;
}

unsigned GlRenderBackend::TextureFor(const Texture* texture) {
    if (!texture)
        return 0;
    // Pixels set in code win; otherwise the pixels of the texture's image file, read on first use.
    const bool fromFile = !texture->isReadable();
    if (fromFile && (texture->file.empty() || !texture->LoadImageFile()))
        return 0;
    const int width = fromFile ? texture->imageWidth() : texture->width;
    const int height = fromFile ? texture->imageHeight() : texture->height;
    TextureEntry& entry = textures_[KeyOf(*texture)];
    if (entry.id && entry.version == texture->version() && entry.width == width && entry.height == height)
        return entry.id;
    if (!entry.id)
        glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 fromFile ? texture->imageData().data() : texture->pixelData().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.version = texture->version();
    entry.width = width;
    entry.height = height;
    return entry.id;
}

void GlRenderBackend::DrawCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Engine::FindObjectsByType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    scissor_[0] = scissor_[1] = 0;
    scissor_[2] = Screen::width();
    scissor_[3] = Screen::height();
    glScissor(0, 0, scissor_[2], scissor_[3]);
    glUseProgram(uiProgram_);
    glUniform2f(Uniform(uiProgram_, "screenSize"), static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
    glUniform1i(Uniform(uiProgram_, "image"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (Canvas* canvas : canvases)
        DrawUiSubtree(canvas->transform());
    FlushUi();
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::DrawUiSubtree(Transform& transform) {
    GameObject& object = transform.gameObject();
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>())
        return;
    DrawGraphics(object);
    for (Transform* child : transform.Children(false))
        DrawUiSubtree(*child);
}

void GlRenderBackend::DrawGraphics(GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt->IsLaidOut())
        return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled())
            continue;
        const Color color = graphic->DrawnColor();
        if (color.a <= 0)
            continue;
        const float scale = rt->scaleFactor();
        const Rect clip = rt->clipRect();
        SetClip(Rect(clip.x * scale, clip.y * scale, clip.width * scale, clip.height * scale));
        Rect rect = rt->screenRect();
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const Texture* sprite = image->sprite.Get();
            const unsigned texture = TextureFor(sprite);
            if (texture && image->preserveAspect && sprite->height > 0 && rect.height > 0) {
                const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
                if (rect.width / rect.height > aspect) {
                    const float w = rect.height * aspect;
                    rect = Rect(rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height);
                } else {
                    const float h = rect.width / aspect;
                    rect = Rect(rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h);
                }
            }
            const float fill = image->fillAmount();
            rect.width *= fill;
            QueueQuad(rect, 0, 0, fill, 1, color, texture ? texture : whiteTexture_, 0);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            const unsigned texture = TextureFor(raw->texture.Get());
            const Rect uv = raw->uvRect;
            if (texture)
                QueueQuad(rect, uv.x, uv.y, uv.xMax(), uv.yMax(), color, texture, 0);
            else
                QueueQuad(rect, 0, 0, 1, 1, color, whiteTexture_, 0);
        } else if (const auto* text = dynamic_cast<const UiText*>(graphic)) {
            DrawText(*text, rect, color);
        }
    }
}

void GlRenderBackend::DrawText(const UiText& text, const Rect& rect, const Color& color) {
    if (!glyphTexture_ || text.text.empty())
        return;
    const RectTransform* rt = text.gameObject().GetComponent<RectTransform>();
    const FontMetrics& metrics = FontMetrics::Default();
    // Canvas units to pixels, the objects' scale included.
    const float toPixels = rt->scaleFactor() * rt->canvasScale().y;
    const float size = static_cast<float>(text.fontSize);
    const std::vector<std::string> lines = text.Lines();
    if (lines.empty())
        return;
    const float lineHeight = metrics.LineHeight(size) * toPixels;
    const float step = lineHeight * text.lineSpacing;
    const float blockHeight = lineHeight + step * static_cast<float>(lines.size() - 1);
    const float top = rect.yMax() - (rect.height - blockHeight) * AnchorFraction(text.alignment, 1);
    const float ascent = metrics.Ascent(size) * toPixels;
    const float glyphScale = size * toPixels / GlyphAtlas::kBakeSize;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float lineTop = top - step * static_cast<float>(i);
        if (text.verticalOverflow == UiText::VerticalWrapMode::Truncate &&
            lineTop - lineHeight < rect.y - 0.5f)
            break;
        const std::string& line = lines[i];
        const float width = metrics.MeasureWidth(line, size) * toPixels;
        float pen = rect.x + (rect.width - width) * AnchorFraction(text.alignment, 0);
        const float baseline = lineTop - ascent;
        char32_t previous = 0;
        for (size_t at = 0; at < line.size();) {
            const char32_t c = Utf8::Next(line, at);
            if (previous)
                pen += atlas_->Kerning(previous, c) * glyphScale;
            const GlyphAtlas::Quad q = atlas_->GlyphQuad(c);
            if (q.x1 > q.x0) {
                const Rect glyph(pen + q.x0 * glyphScale, baseline - q.y1 * glyphScale,
                                 (q.x1 - q.x0) * glyphScale, (q.y1 - q.y0) * glyphScale);
                QueueQuad(glyph, q.u0, q.v1, q.u1, q.v0, color, glyphTexture_, kTextMode);
            }
            pen += q.advance * glyphScale;
            previous = c;
        }
    }
}

void GlRenderBackend::QueueQuad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                                unsigned texture, int mode) {
    if (texture != uiBatchTexture_ || mode != uiBatchMode_) {
        FlushUi();
        uiBatchTexture_ = texture;
        uiBatchMode_ = mode;
    }
    const float x0 = rect.x, y0 = rect.y, x1 = rect.xMax(), y1 = rect.yMax();
    const UiVertex a{x0, y0, u0, v0, color.r, color.g, color.b, color.a};
    const UiVertex b{x1, y0, u1, v0, color.r, color.g, color.b, color.a};
    const UiVertex c{x1, y1, u1, v1, color.r, color.g, color.b, color.a};
    const UiVertex d{x0, y1, u0, v1, color.r, color.g, color.b, color.a};
    uiVertices_.insert(uiVertices_.end(), {a, b, c, a, c, d});
}

void GlRenderBackend::SetClip(const Rect& clip) {
    const float limit = 1e7f;
    const int x0 = static_cast<int>(std::floor(std::clamp(clip.x, 0.0f, limit)));
    const int y0 = static_cast<int>(std::floor(std::clamp(clip.y, 0.0f, limit)));
    const int x1 =
        static_cast<int>(std::ceil(std::clamp(clip.xMax(), 0.0f, static_cast<float>(Screen::width()))));
    const int y1 =
        static_cast<int>(std::ceil(std::clamp(clip.yMax(), 0.0f, static_cast<float>(Screen::height()))));
    const int box[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (std::equal(box, box + 4, scissor_))
        return;
    FlushUi();
    std::copy(box, box + 4, scissor_);
    glScissor(box[0], box[1], box[2], box[3]);
}

void GlRenderBackend::FlushUi() {
    if (uiVertices_.empty())
        return;
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, uiBatchTexture_);
    glUniform1i(Uniform(uiProgram_, "mode"), uiBatchMode_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    glBindVertexArray(0);
    uiVertices_.clear();
}

std::vector<uint8_t> GlRenderBackend::ReadPixels(int& width, int& height) const {
    width = Screen::width();
    height = Screen::height();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool GlRenderBackend::WritePng(const std::string& path) {
    Render();
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = ReadPixels(width, height);
    // PNG rows run from the top; the frame's alpha is not the picture's.
    std::vector<uint8_t> rows(pixels.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * stride, stride,
                    rows.data() + y * stride);
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride)) != 0;
}

} // namespace engine
