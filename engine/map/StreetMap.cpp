#include "engine/map/StreetMap.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/map/MapIndex.h"
#include "engine/map/MapProjection.h"
#include "engine/map/MapTile.h"
#include "engine/map/MarkerManager.h"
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

/// The street maps enabled now, oldest first: the live instance is the last.
std::vector<Ref<StreetMap>>& Enabled() {
    static std::vector<Ref<StreetMap>> maps;
    return maps;
}

double MetresPerDegreeLng(double lat) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    return MapProjection::kMetresPerDegreeLat * std::cos(lat * kDegree);
}

} // namespace

struct StreetMap::State {
    struct Tile {
        Ref<GameObject> object;
        std::unique_ptr<Mesh> mesh;
        /// The tile's origin (the index's centre) in degrees, for its placement.
        std::vector<Ref<Transform>> labels;
    };

    Ref<GameObject> tilesRoot;
    bool indexRead = false;
    bool indexFailed = false;
    MapIndex index;
    std::optional<ContentOperation<int64_t>> hold;
    std::map<std::pair<int32_t, int32_t>, Tile> tiles;
    std::array<std::unique_ptr<Material>, MapTile::kKindCount> materials;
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

StreetMap* StreetMap::LiveInstance() {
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

void StreetMap::OnEnable() {
    auto& maps = Enabled();
    std::erase_if(maps, [this](const Ref<StreetMap>& map) { return !map || map.Get() == this; });
    maps.push_back(Ref<StreetMap>(this));
    markers().InstanceItems();
    Relayout();
}

void StreetMap::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<StreetMap>& map) { return !map || map.Get() == this; });
}

void StreetMap::LateUpdate() {
    Relayout();
}

void StreetMap::OnDestroy() {
    if (state_->hold) {
        if (Engine* engine = Engine::TryCurrent())
            engine->Service<ContentBundles>().Release(*state_->hold);
        state_->hold.reset();
    }
    state_->tiles.clear();
}

void StreetMap::Relayout() {
    markers().UpdatePositions();
}

} // namespace engine
