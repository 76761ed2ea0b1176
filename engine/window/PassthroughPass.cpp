#include "engine/window/PassthroughPass.h"

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/window/GlResources.h"
#include "engine/window/ShaderSources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A surface at least this high above the ground is a table top, on legs.
constexpr float kTableHeight = 0.3f;
/// How far the water lies below its banks, metres.
constexpr float kWaterSink = 0.04f;
/// How far the ground beyond the floor reaches, metres (past the camera's far plane is enough).
constexpr float kGroundReach = 120;

/// The image's sun, towards it: high, behind the device's start heading and to its right, so the faces the
/// player sees first are lit.
const Vector3 kToSun = Vector3(0.35f, 0.85f, -0.4f).Normalized();

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

/// The light on a face of normal `n`: 1 facing straight up, down to 0.6 in the shade.
float Light(Vector3 n) {
    return std::min(1.0f, 0.6f + 0.4f * std::max(0.0f, Vector3::Dot(n, kToSun)) / kToSun.y);
}

class Builder {
public:
    explicit Builder(std::vector<float>& out) : out_(out) {}

    void Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color color) {
        const Color lit = Scaled(color, Light(normal));
        for (Vector3 v : {a, b, c, a, c, d})
            out_.insert(out_.end(), {v.x, v.y, v.z, lit.r, lit.g, lit.b});
    }
    /// A level rectangle [xmin, zmin, xmax, zmax] at height y, facing up.
    void Level(Vector4 r, float y, Color color) {
        Face({r.x, y, r.y}, {r.x, y, r.w}, {r.z, y, r.w}, {r.z, y, r.y}, Vector3::Up(), color);
    }
    /// A box of half-sizes `half` around `centre`, turned `yaw` degrees about up.
    void Box(Vector3 centre, Vector3 half, float yaw, Color color) {
        Box(centre, half, Quaternion::Euler(0, yaw, 0), color);
    }
    void Box(Vector3 centre, Vector3 half, Quaternion turn, Color color) {
        const Vector3 axes[3] = {turn * Vector3(half.x, 0, 0), turn * Vector3(0, half.y, 0),
                                 turn * Vector3(0, 0, half.z)};
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 n = axes[axis] * side;
                const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
                const Vector3 c = centre + n;
                Face(c - u - v, c + u - v, c + u + v, c - u + v, n.Normalized(), color);
            }
    }

    /// A cone of `sides` faces standing on the level circle of `radius` round `foot`, `height` tall.
    void Cone(Vector3 foot, float radius, float height, int sides, float turn, Color color) {
        const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
        const Vector3 tip = foot + Vector3(0, height, 0);
        for (int i = 0; i < sides; ++i) {
            const float a0 = turn + i * step, a1 = a0 + step, mid = a0 + step / 2;
            const Vector3 p0 = foot + Vector3(std::sin(a0), 0, std::cos(a0)) * radius;
            const Vector3 p1 = foot + Vector3(std::sin(a1), 0, std::cos(a1)) * radius;
            const Vector3 n = Vector3(std::sin(mid) * height, radius, std::cos(mid) * height).Normalized();
            const Color lit = Scaled(color, Light(n));
            for (Vector3 v : {p0, tip, p1})
                out_.insert(out_.end(), {v.x, v.y, v.z, lit.r, lit.g, lit.b});
        }
    }

private:
    std::vector<float>& out_;
};

/// The ground-level surfaces in metre tiles of two shades (so that a walk reads as one), holes cut out.
void Floors(Builder& b, const ARWorld& world, Vector4& extent) {
    const Color floor = world.passthrough.floor;
    for (size_t s = 0; s < world.surfaces.size(); ++s) {
        const ARWorld::Surface& surface = world.surfaces[s];
        if (surface.kind != ARWorld::Surface::Kind::Horizontal || surface.y >= kTableHeight)
            continue;
        const Vector4 r = surface.rect;
        extent = {std::min(extent.x, r.x), std::min(extent.y, r.y), std::max(extent.z, r.z),
                  std::max(extent.w, r.w)};
        for (int i = static_cast<int>(std::floor(r.x)); i < std::ceil(r.z); ++i)
            for (int j = static_cast<int>(std::floor(r.y)); j < std::ceil(r.w); ++j) {
                const Color tile = Scaled(floor, (i + j) % 2 == 0 ? 1.03f : 0.97f);
                for (Vector4 part : world.OpenArea(s, {float(i), float(j), float(i + 1), float(j + 1)}))
                    b.Level(part, surface.y, tile);
            }
    }
}

/// The ground beyond the floor, greener than it, out to kGroundReach.
void Ground(Builder& b, const ARWorld& world, Vector4 extent) {
    const Color ground = Scaled(Mix(world.passthrough.floor, world.passthrough.reed, 0.45f), 0.9f);
    const Vector4 all{-kGroundReach, -kGroundReach, kGroundReach, kGroundReach};
    if (!(extent.x < extent.z)) {
        b.Level(all, 0, ground);
        return;
    }
    // A centimetre down, so that where the floor ends the ground does not flicker through it.
    for (Vector4 part : ARWorld::Subtract(all, extent))
        b.Level(part, -0.01f, ground);
}

void Tables(Builder& b, const ARWorld& world) {
    const Color top = world.passthrough.table;
    const Color legs = Scaled(top, 0.75f);
    for (const ARWorld::Surface& s : world.surfaces) {
        if (s.kind != ARWorld::Surface::Kind::Horizontal || s.y < kTableHeight)
            continue;
        const Vector4 r = s.rect;
        const float thick = 0.04f, leg = 0.03f, inset = 0.08f;
        b.Box({(r.x + r.z) / 2, s.y - thick / 2, (r.y + r.w) / 2},
              {(r.z - r.x) / 2, thick / 2, (r.w - r.y) / 2}, 0, top);
        const float h = (s.y - thick) / 2;
        for (float x : {r.x + inset, r.z - inset})
            for (float z : {r.y + inset, r.w - inset})
                b.Box({x, h, z}, {leg, h, leg}, 0, legs);
    }
}

/// Each water a little below its banks, and a ring of reeds round it, drawn from `random`.
void Waters(Builder& b, const ARWorld& world, Random& random) {
    const Color bank = Scaled(world.passthrough.floor, 0.6f);
    for (const ARWorld::Surface& s : world.surfaces) {
        if (s.kind != ARWorld::Surface::Kind::Water)
            continue;
        const Vector4 r = s.rect;
        const float top = s.y, low = s.y - kWaterSink;
        b.Level(r, low, world.passthrough.water);
        b.Face({r.x, low, r.w}, {r.x, top, r.w}, {r.z, top, r.w}, {r.z, low, r.w}, Vector3::Back(), bank);
        b.Face({r.z, low, r.y}, {r.z, top, r.y}, {r.x, top, r.y}, {r.x, low, r.y}, Vector3::Forward(), bank);
        b.Face({r.z, low, r.w}, {r.z, top, r.w}, {r.z, top, r.y}, {r.z, low, r.y}, Vector3::Left(), bank);
        b.Face({r.x, low, r.y}, {r.x, top, r.y}, {r.x, top, r.w}, {r.x, low, r.w}, Vector3::Right(), bank);
        // Along each edge, outwards: a reed every 12 cm or so, in clumps, from knee to hip height.
        const Vector4 edges[4] = {
            {r.x, r.y, r.z, r.y}, {r.z, r.y, r.z, r.w}, {r.z, r.w, r.x, r.w}, {r.x, r.w, r.x, r.y}};
        const Vector3 out[4] = {Vector3::Back(), Vector3::Right(), Vector3::Forward(), Vector3::Left()};
        for (int e = 0; e < 4; ++e) {
            const Vector3 from(edges[e].x, top, edges[e].y), to(edges[e].z, top, edges[e].w);
            const float length = Vector3::Distance(from, to);
            for (float at = random.Range(0.0f, 0.1f); at < length; at += random.Range(0.04f, 0.22f)) {
                const Vector3 foot = from + (to - from) * (at / length) + out[e] * random.Range(0.03f, 0.4f);
                const float height = random.Range(0.3f, 0.95f);
                // Leaning a little, each its own way.
                const Quaternion lean = Quaternion::Euler(
                    random.Range(-8.0f, 8.0f), random.Range(0.0f, 90.0f), random.Range(-8.0f, 8.0f));
                b.Box(foot + lean * Vector3(0, height / 2, 0), {0.008f, height / 2, 0.008f}, lean,
                      Scaled(world.passthrough.reed, random.Range(0.8f, 1.2f)));
            }
        }
    }
}

/// A stone post where each known place stands, facing its heading.
void Posts(Builder& b, const ARWorld& world) {
    const Color stone = world.passthrough.stone;
    for (const ARWorld::Anchor& a : world.anchors) {
        const Vector3 foot = a.pose.pos;
        b.Box(foot + Vector3(0, 0.55f, 0), {0.13f, 0.55f, 0.18f}, a.pose.yaw, stone);
        b.Box(foot + Vector3(0, 1.13f, 0), {0.16f, 0.03f, 0.21f}, a.pose.yaw, Scaled(stone, 0.85f));
    }
}

/// Far off all round, the edge of a wood: dark firs on short trunks, which the haze turns blue.
void Trees(Builder& b, const ARWorld& world, Random& random) {
    const Color leaves = Scaled(world.passthrough.reed, 0.5f);
    const Color bark = Scaled(world.passthrough.table, 0.5f);
    constexpr int kTrees = 260;
    for (int i = 0; i < kTrees; ++i) {
        const float angle = (i + random.Range(0.0f, 0.8f)) * 2 * std::numbers::pi_v<float> / kTrees;
        const float distance = random.Range(40.0f, 60.0f);
        const float height = random.Range(5.0f, 12.0f), radius = height * random.Range(0.2f, 0.28f);
        const Vector3 foot(std::sin(angle) * distance, 0, std::cos(angle) * distance);
        const float trunk = height * 0.15f;
        b.Box(foot + Vector3(0, trunk / 2, 0), {0.2f, trunk / 2, 0.2f}, 0, bark);
        b.Cone(foot + Vector3(0, trunk, 0), radius, height - trunk, 7, random.Range(0.0f, 1.0f),
               Scaled(leaves, random.Range(0.8f, 1.2f)));
    }
}

} // namespace

std::vector<float> PassthroughPass::Build(const ARWorld& world) {
    std::vector<float> out;
    Builder b(out);
    // Its own generator, seeded the same every time: the image never draws from the game's.
    Random random(20240611);
    // The floors' bounding rectangle, empty until one is found.
    Vector4 extent{1e9f, 1e9f, -1e9f, -1e9f};
    Floors(b, world, extent);
    Ground(b, world, extent);
    Tables(b, world);
    Waters(b, world, random);
    Posts(b, world);
    Trees(b, world, random);
    return out;
}

PassthroughPass::PassthroughPass()
    : program_("passthrough", ShaderSources::kPassthroughVertex, ShaderSources::kPassthroughFragment),
      viewProjectionAt_(program_.Uniform("viewProjection")), eyeAt_(program_.Uniform("eye")),
      skyAt_(program_.Uniform("sky")), hazeStartAt_(program_.Uniform("hazeStart")),
      hazeEndAt_(program_.Uniform("hazeEnd")) {}

PassthroughPass::~PassthroughPass() = default;

void PassthroughPass::DrawCamera(const CameraView& view) {
    const auto* background = view.camera.gameObject().GetComponent<ARCameraBackground>();
    if (!background)
        return;
    const ARWorld* world = Engine::Current().Service<ARDevice>().world();
    const Color sky = world ? world->passthrough.sky : ARWorld::Passthrough{}.sky;
    // The camera's own background, over the game's screen only.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, Screen::width(), Screen::height());
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (!world || !background->isActiveAndEnabled() || !ARSession::Running())
        return;

    if (const uint64_t key = GlResources::KeyOf(*world); key != uploaded_) {
        const std::vector<float> corners = Build(*world);
        buffer_.Upload(corners.data(), corners.size(), false);
        vertexCount_ = static_cast<int>(corners.size()) / kFloatsPerVertex;
        uploaded_ = key;
    }
    const Vector3 eye = view.camera.transform().position();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(eyeAt_, eye.x, eye.y, eye.z);
    glUniform3f(skyAt_, sky.r, sky.g, sky.b);
    glUniform1f(hazeStartAt_, kHazeStart);
    glUniform1f(hazeEndAt_, kHazeEnd);
    buffer_.DrawTriangles(vertexCount_);
    // The image is the background: whatever the camera shows is in front of it.
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine
