/*
 * Shows a map as ground tiles around a movable centre and converts between degrees and world
 * positions. Enabling the component requests the map's index; once that is read, Relayout compares
 * the centre, scale and radius with those of the last layout, drops and loads tiles, and shifts
 * their common root. Tile meshes are built around the index's centre, so following a moving centre
 * mostly means moving that one root. A layout hook separately turns, sizes and fades the street
 * names. State holds what these steps share, including the meshes and materials that the renderers
 * merely refer to.
 */
#include "engine/map/StreetMap.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/map/LabelSize.h"
#include "engine/map/MapIndex.h"
#include "engine/map/MapProjection.h"
#include "engine/map/MapTile.h"
#include "engine/map/MarkerManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace engine {

namespace {

/// The street maps enabled now in an engine, oldest first: the live instance is the last.
struct EnabledMaps {
    std::vector<Ref<StreetMap>> maps;
};
// The list is a service of the current engine, so an engine must be current when this is called.
std::vector<Ref<StreetMap>>& Enabled() {
    return Engine::Current().Service<EnabledMaps>().maps;
}

// Meridians draw together away from the equator, so a degree of longitude shrinks with the cosine
// of the latitude: at 60 degrees it is half of kMetresPerDegreeLat.
double MetresPerDegreeLng(double lat) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    return MapProjection::kMetresPerDegreeLat * std::cos(lat * kDegree);
}

/// The dusk look: the main colour of each kind, and the glow of the lit streets (a "_EmissionColor"
/// the renderer adds on top of the lit colour).
struct KindLook {
    Color color;
    Color glow;
};
// Streets glow more strongly the larger their class: the red part of the glow climbs from 0.12 for
// Path to 0.55 for Primary. A value that matches no case gets plain white without glow.
KindLook LookOf(MapTile::Kind kind) {
    using K = MapTile::Kind;
    switch (kind) {
    case K::Ground:
        return {Color(0.10f, 0.11f, 0.16f), Color(0.015f, 0.017f, 0.03f)};
    case K::Cemetery:
        return {Color(0.17f, 0.22f, 0.19f), Color(0.02f, 0.03f, 0.03f)};
    case K::Park:
        return {Color(0.16f, 0.40f, 0.20f), Color(0.03f, 0.08f, 0.04f)};
    case K::Water:
        return {Color(0.12f, 0.32f, 0.55f), Color(0.03f, 0.08f, 0.16f)};
    case K::Path:
        return {Color(0.42f, 0.38f, 0.30f), Color(0.12f, 0.10f, 0.07f)};
    case K::Footway:
        return {Color(0.48f, 0.43f, 0.33f), Color(0.15f, 0.12f, 0.08f)};
    case K::Service:
        return {Color(0.55f, 0.50f, 0.40f), Color(0.20f, 0.16f, 0.10f)};
    case K::Residential:
        return {Color(0.80f, 0.68f, 0.45f), Color(0.32f, 0.24f, 0.12f)};
    case K::Tertiary:
        return {Color(0.90f, 0.75f, 0.48f), Color(0.40f, 0.30f, 0.14f)};
    case K::Secondary:
        return {Color(0.98f, 0.80f, 0.50f), Color(0.48f, 0.35f, 0.16f)};
    case K::Primary:
        return {Color(1.00f, 0.74f, 0.42f), Color(0.55f, 0.36f, 0.15f)};
    case K::Building:
        return {Color(0.30f, 0.28f, 0.34f), Color(0.04f, 0.035f, 0.05f)};
    }
    return {Color::White(), Color(0, 0, 0)};
}

/// The street names: pale, slightly above the ground, a line this many world units high.
constexpr float kLabelHeight = 3.5f;
constexpr float kLabelLine = 2.6f;
const Color kLabelColour(0.96f, 0.93f, 0.84f);
/// A name near the camera shrinks so its line covers at most this part of the screen's height.
constexpr float kLabelMaxScreenHeight = 0.03f;
/// Names seen from lower than this many degrees above them (from a camera near the ground, or at the
/// horizon) fade out between these two angles.
constexpr float kLabelHiddenBelow = 6.0f;
constexpr float kLabelShownAbove = 12.0f;

} // namespace

// What the component keeps between calls. The tiles and materials own their Mesh and Material
// objects, while game objects and labels are held through Ref and tested before use, as they can
// be gone.
struct StreetMap::State {
    struct Tile {
        Ref<GameObject> object;
        std::unique_ptr<Mesh> mesh;
    };

    Ref<GameObject> tilesRoot;
    // Set once the index has been decoded; until then Relayout moves markers only.
    bool indexRead = false;
    // Set when the index cannot be had, which stops the download callback from trying to read it
    // again.
    bool failed = false;
    // Stays set after the first enable, so the index is requested once per component and mapKey
    // has to be set before that.
    bool asked = false;
    MapIndex index;
    /// The hold on the map bundle, taken when the component is first enabled.
    std::optional<ContentOperation<int64_t>> hold;
    // Keyed by column and row. An entry without an object marks a tile that could not be read.
    std::map<std::pair<int32_t, int32_t>, Tile> tiles;
    // One slot per kind, filled by KindMaterial on first use and shared by the tiles.
    std::array<std::unique_ptr<Material>, MapTile::kKindCount> materials;
    /// The street names shown, turned to the main camera, sized and faded every frame.
    std::vector<Ref<TextMesh>> labels;
    // 0 means that no hook is registered.
    Engine::HookId labelHook = 0;
    /// What the tiles were laid out for: the centre, the scale and the radius.
    std::optional<Vector2> laidOutCentre;
    float laidOutUnit = 0;
    float laidOutRadius = 0;
};

StreetMap::StreetMap() : state_(std::make_unique<State>()) {}

StreetMap::~StreetMap() = default;

void StreetMap::Register(TypeRegistry& r) {
    r.Component<StreetMap>("StreetMap")
        .Field("centre", &StreetMap::centre)
        .Field("metresPerUnit", &StreetMap::metresPerUnit)
        .Field("mapKey", &StreetMap::mapKey)
        .Field("viewRadius", &StreetMap::viewRadius);
}

// Walks from the newest entry back and skips references whose map is gone. The engine is tested
// first because Enabled needs a current one.
StreetMap* StreetMap::LiveInstance() {
    if (!Engine::TryCurrent())
        return nullptr;
    auto& maps = Enabled();
    for (auto it = maps.rbegin(); it != maps.rend(); ++it)
        if (StreetMap* map = it->Get())
            return map;
    return nullptr;
}

void StreetMap::SetCentre(float lng, float lat) {
    centre = Vector2(lng, lat);
    Relayout();
}

// Subtracts in double before scaling, so the small difference between two nearby positions is not
// rounded further. With the default scale, a point 0.01 degrees north of the centre lies 1,112.9 m
// / 3.667, about 303.5 units, along z. A scale of 0 or less falls back to the projection's own.
Vector3 StreetMap::LocalPosition(float lng, float lat) const {
    const double cLng = centre.x, cLat = centre.y;
    const double unit = metresPerUnit > 0 ? metresPerUnit : MapProjection::kMetresPerWorldUnit;
    const double x = (static_cast<double>(lng) - cLng) * MetresPerDegreeLng(cLat) / unit;
    const double z = (static_cast<double>(lat) - cLat) * MapProjection::kMetresPerDegreeLat / unit;
    return Vector3(static_cast<float>(x), 0, static_cast<float>(z));
}

Vector3 StreetMap::WorldPosition(float lng, float lat) const {
    return transform().TransformPoint(LocalPosition(lng, lat));
}

Vector2 StreetMap::ToLngLat(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const double cLng = centre.x, cLat = centre.y;
    // Has to be the same fallback as in LocalPosition, or the two conversions would no longer be
    // inverses.
    const double unit = metresPerUnit > 0 ? metresPerUnit : MapProjection::kMetresPerWorldUnit;
    const double lng = cLng + local.x * unit / MetresPerDegreeLng(cLat);
    const double lat = cLat + local.z * unit / MapProjection::kMetresPerDegreeLat;
    return Vector2(static_cast<float>(lng), static_cast<float>(lat));
}

MarkerManager& StreetMap::markers() {
    if (MarkerManager* manager = gameObject().GetComponent<MarkerManager>())
        return *manager;
    return *gameObject().AddComponent<MarkerManager>();
}

bool StreetMap::IsMapLoaded() const {
    return state_->indexRead;
}

int StreetMap::LoadedTileCount() const {
    return static_cast<int>(state_->tiles.size());
}

GameObject* StreetMap::TilesRoot() const {
    return state_->tilesRoot.Get();
}

// The order matters: the tile root must exist before Relayout can place anything, and RequestIndex
// may read the index at once, in which case the Relayout at the end already shows tiles in this
// call.
void StreetMap::OnEnable() {
    auto& maps = Enabled();
    // Removing this map's earlier entry first keeps it in the list once and makes it the newest;
    // entries of maps that are gone are dropped on the way.
    std::erase_if(maps, [this](const Ref<StreetMap>& map) { return !map || map.Get() == this; });
    maps.push_back(Ref<StreetMap>(this));
    if (!state_->tilesRoot) {
        GameObject* root = GameObject::Create("MapTiles");
        root->transform().SetParent(&transform(), false);
        state_->tilesRoot = Ref<GameObject>(root);
    }
    // The names face the camera once every LateUpdate has placed it.
    Ref<StreetMap> self(this);
    state_->labelHook = Engine::Current().AddHook(Engine::Hook::Layout, [self] {
        if (StreetMap* map = self.Get())
            map->TurnLabels();
    });
    RequestIndex();
    markers().InstanceItems();
    Relayout();
}

// Takes the map out of the live list and stops the label updates. The tiles, the index and the
// hold on the bundle stay, so enabling again needs no new request.
void StreetMap::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<StreetMap>& map) { return !map || map.Get() == this; });
    if (state_->labelHook)
        Engine::Current().RemoveHook(state_->labelHook);
    state_->labelHook = 0;
}

void StreetMap::LateUpdate() {
    Relayout();
}

// Gives back the hold taken in RequestIndex, which exists only if the component was ever enabled.
void StreetMap::OnDestroy() {
    if (state_->hold) {
        Engine::Current().Service<ContentBundles>().Release(*state_->hold);
        state_->hold.reset();
    }
    state_->tiles.clear();
}

// Fails in two ways that callers must tell apart. Bytes that cannot be read leave `failed` unset,
// so the download callback can try again; bytes that do not decode are logged and set `failed`,
// since reading them again would not help.
bool StreetMap::ReadIndex() {
    ContentBundles& bundles = Engine::Current().Service<ContentBundles>();
    std::string bytes, error;
    const std::string key = mapKey + "/index";
    if (!bundles.ReadBytes(key, bytes, error))
        return false;
    if (!state_->index.Decode(bytes, key, error)) {
        Log::Error("StreetMap: " + error);
        state_->failed = true;
        return false;
    }
    state_->indexRead = true;
    return true;
}

void StreetMap::RequestIndex() {
    if (state_->asked)
        return;
    state_->asked = true;
    ContentBundles& bundles = Engine::Current().Service<ContentBundles>();
    // Read at once when the map bundle is held already (the map's own template came from it); the hold
    // taken here keeps the tiles readable for as long as the map lives.
    ReadIndex();
    const std::string key = mapKey + "/index";
    state_->hold = bundles.DownloadDependencies(key, false);
    Ref<StreetMap> self(this);
    // Captures a Ref instead of `this`, because the answer can arrive after the map is gone.
    state_->hold->OnCompleted([self, key](const ContentOperation<int64_t>& op) {
        StreetMap* map = self.Get();
        if (!map)
            return;
        // A failed download matters only when the early read did not succeed either; with the
        // index already in memory the map carries on.
        if (!op.succeeded()) {
            if (!map->state_->indexRead)
                Log::Error("StreetMap: cannot read the map " + key + ": " + op.error());
            map->state_->failed = !map->state_->indexRead;
            return;
        }
        // The order of these tests decides who reports: ReadIndex logs a decoding error itself and
        // sets `failed`, so the block runs only when the bytes could not be read. It reads once
        // more just to obtain the error text, which ReadIndex does not hand out.
        if (!map->state_->indexRead && !map->state_->failed && !map->ReadIndex() && !map->state_->failed) {
            std::string bytes, error;
            map->state_->failed = true;
            Engine::Current().Service<ContentBundles>().ReadBytes(key, bytes, error);
            Log::Error("StreetMap: cannot read the map " + key + ": " + error);
        }
        map->Relayout();
    });
}

// Markers are updated before the early returns, so they follow changes on every call, even with no
// index or an unchanged centre. The tile work after that is skipped when nothing has changed,
// which keeps the call from LateUpdate cheap.
void StreetMap::Relayout() {
    markers().UpdatePositions();
    if (!state_->indexRead || !state_->tilesRoot)
        return;
    const float unit =
        metresPerUnit > 0 ? metresPerUnit : static_cast<float>(MapProjection::kMetresPerWorldUnit);
    if (state_->laidOutCentre && state_->laidOutCentre->x == centre.x &&
        state_->laidOutCentre->y == centre.y && state_->laidOutUnit == unit &&
        state_->laidOutRadius == viewRadius)
        return;
    if (state_->laidOutUnit != unit) {
        // The meshes are in world units: a new scale makes them again.
        for (auto& [cell, tile] : state_->tiles)
            if (GameObject* object = tile.object.Get())
                Engine::Destroy(object);
        state_->tiles.clear();
    }
    // Recorded before the loading below, because LoadTile takes its scale from laidOutUnit.
    state_->laidOutCentre = centre;
    state_->laidOutUnit = unit;
    state_->laidOutRadius = viewRadius;

    const MapIndex& index = state_->index;
    const double kLng = MetresPerDegreeLng(index.centreLat);
    // The centre in the tiles' metres, and the radius in metres.
    const double cx = (static_cast<double>(centre.x) - index.centreLng) * kLng;
    const double cz = (static_cast<double>(centre.y) - index.centreLat) * MapProjection::kMetresPerDegreeLat;
    const double radius = static_cast<double>(viewRadius) * unit;
    const double size = index.tileSize;
    // Measures from the centre to the nearest point of the tile's square, which is 0 on an axis
    // where the centre lies within it. With the default radius of 250 units, or 916.75 m, and
    // tiles of 500 m, a centre at 0 shows column 1, which starts at 500 m, but not column 2, which
    // starts at 1,000 m.
    auto inView = [&](int32_t column, int32_t row) {
        const double x0 = column * size, z0 = row * size;
        const double dx = std::max({x0 - cx, 0.0, cx - (x0 + size)});
        const double dz = std::max({z0 - cz, 0.0, cz - (z0 + size)});
        return dx * dx + dz * dz <= radius * radius;
    };
    for (auto it = state_->tiles.begin(); it != state_->tiles.end();) {
        if (inView(it->first.first, it->first.second)) {
            ++it;
            continue;
        }
        if (GameObject* object = it->second.object.Get())
            Engine::Destroy(object);
        it = state_->tiles.erase(it);
    }
    // Labels are children of their tile's object, so references to those of dropped tiles become
    // null and are cleared out here.
    std::erase_if(state_->labels, [](const Ref<TextMesh>& label) { return !label; });
    for (const MapIndex::Tile& entry : index.tiles)
        if (!state_->tiles.contains({entry.column, entry.row}) && inView(entry.column, entry.row))
            LoadTile(entry);

    // Vertices are relative to the index's centre, so the root goes where that centre lies as seen
    // from the map's. With the map centre 0.001 degrees north of it, the root moves about 30.3
    // units south.
    const Vector3 origin =
        LocalPosition(static_cast<float>(index.centreLng), static_cast<float>(index.centreLat));
    state_->tilesRoot->transform().SetLocalPosition(Vector3(origin.x, 0, origin.z));
}

// Creates the material on first use and returns the same one afterwards. State owns it, so the
// pointer is good for as long as the component lives. `kind` indexes the array directly and must
// be below kKindCount.
Material* StreetMap::KindMaterial(int kind) {
    std::unique_ptr<Material>& material = state_->materials[static_cast<size_t>(kind)];
    if (!material) {
        const auto k = static_cast<MapTile::Kind>(kind);
        material = std::make_unique<Material>();
        material->SetName(std::string("Map ") + MapTile::KindName(k));
        material->shader = "Standard";
        const KindLook look = LookOf(k);
        material->SetColor(look.color);
        material->SetColor("_EmissionColor", look.glow);
        material->EnableKeyword("_EMISSION");
    }
    return material.get();
}

void StreetMap::LoadTile(const MapIndex::Tile& entry) {
    // Indexing creates the slot before anything is read, and Relayout's contains test then passes
    // over this tile.
    State::Tile& slot = state_->tiles[{entry.column, entry.row}];
    std::string bytes, error;
    MapTile tile;
    if (!Engine::Current().Service<ContentBundles>().ReadBytes(entry.key, bytes, error) ||
        !tile.Decode(bytes, entry.key, error)) {
        Log::Error("StreetMap: " + error);
        return; // the slot stays, empty, so the tile is not read again while in view
    }
    const MapIndex& index = state_->index;
    const float unit = state_->laidOutUnit;
    // The tiles' metres east are at the index centre's latitude; the map's at its centre's.
    const double xScale = MetresPerDegreeLng(centre.y) / MetresPerDegreeLng(index.centreLat) / unit;
    const double zScale = 1.0 / unit;

    Mesh::Geometry geometry;
    geometry.vertices.reserve(tile.vertices.size());
    geometry.normals.reserve(tile.vertices.size());
    for (const MapTile::Vertex& v : tile.vertices) {
        geometry.vertices.emplace_back(static_cast<float>(v.x * xScale), static_cast<float>(v.y * zScale),
                                       static_cast<float>(v.z * zScale));
        geometry.normals.push_back(
            Vector3(static_cast<float>(v.nx), static_cast<float>(v.ny), static_cast<float>(v.nz))
                .Normalized());
    }
    // One coordinate per vertex, all zero: the look comes from the material's colours.
    geometry.uv.assign(tile.vertices.size(), Vector2(0, 0));
    geometry.triangles = tile.indices;

    GameObject* object = GameObject::Create(std::string("Tile ") + std::to_string(entry.column) + "_" +
                                            std::to_string(entry.row));
    object->transform().SetParent(&state_->tilesRoot->transform(), false);
    slot.object = Ref<GameObject>(object);
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Submesh and material are appended together, so the material at each position belongs to the
    // submesh at the same position.
    for (const MapTile::Part& part : tile.parts) {
        geometry.subMeshes.push_back({static_cast<int>(part.firstIndex), static_cast<int>(part.indexCount)});
        renderer->sharedMaterials.push_back(Ref<Material>(KindMaterial(static_cast<int>(part.kind))));
    }
    slot.mesh = std::make_unique<Mesh>();
    slot.mesh->SetName(entry.key);
    // The geometry is moved away here, so the submeshes have to be complete by now.
    slot.mesh->SetGeometry(std::move(geometry));
    // The renderer only refers to the mesh; the slot must outlive its use, which is why the two
    // are dropped together.
    renderer->meshAsset = Ref<Mesh>(slot.mesh.get());

    for (const MapTile::Label& label : tile.labels) {
        GameObject* holder = GameObject::Create(label.name);
        holder->transform().SetParent(&object->transform(), false);
        holder->transform().SetLocalPosition(Vector3(static_cast<float>(label.x * xScale), kLabelHeight,
                                                     static_cast<float>(label.z * zScale)));
        auto* text = holder->AddComponent<TextMesh>();
        text->text = label.name;
        text->anchor = TextAnchor::MiddleCenter;
        text->color = kLabelColour;
        text->characterSize = kLabelLine / 1.3f;
        state_->labels.push_back(Ref<TextMesh>(text));
    }
}

// Runs from the layout hook, so the labels use the camera's placement for this frame. Without a
// main camera they keep their last rotation, size and opacity.
void StreetMap::TurnLabels() {
    const Camera* camera = Camera::main();
    if (!camera || state_->labels.empty())
        return;
    // Parallel to the screen: the text's front (-z) towards the camera, upright with it; no larger on
    // screen than a line of kLabelMaxScreenHeight, and faded out when the camera looks along the ground.
    const Quaternion facing = camera->transform().rotation();
    const Vector3 eye = camera->transform().position();
    for (const Ref<TextMesh>& label : state_->labels) {
        TextMesh* text = label.Get();
        if (!text)
            continue;
        Transform& t = text->transform();
        t.SetRotation(facing);
        const Vector3 at = t.position();
        const float scale = LabelSize::Fit(*camera, at, kLabelLine, 0, kLabelMaxScreenHeight);
        t.SetLocalScale(Vector3(scale, scale, scale));
        const float distance = (at - eye).Magnitude();
        // The angle at which the camera looks down on the name. Clamping keeps rounding from
        // pushing the ratio outside asin's range, and a camera exactly at the name counts as
        // overhead, which avoids dividing by 0.
        const float elevation =
            distance > 0 ? std::asin(Mathf::Clamp((eye.y - at.y) / distance, -1.0f, 1.0f)) * Mathf::Rad2Deg
                         : 90;
        // Fades linearly between the two limits: at 9 degrees the opacity is (9 - 6) / (12 - 6) =
        // 0.5. Only the alpha changes.
        text->color.a =
            Mathf::Clamp01((elevation - kLabelHiddenBelow) / (kLabelShownAbove - kLabelHiddenBelow));
    }
}

} // namespace engine
