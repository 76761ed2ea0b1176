#pragma once
// The 3D-marker manager of a street map: a list of markers, each a (lng, lat) position, the template
// its object is made from and a label, with the object made from it (its instance).
//
// An instance is a child of the manager's object (the map object) and carries a MarkerInstance that
// links it back to its item. The link, the label and the position are set before the instance wakes,
// so its components find their marker as soon as they are enabled. Its local position is set from the item's
// (lng, lat) through the StreetMap on the same object when it is made, whenever the centre is set, and every
// frame (LateUpdate); its scale stays the template's, so a marker keeps its world size at every zoom.
// Positions are kept exactly as given (32-bit floats), never recomputed from the world position.
//
// Templates are content references (AssetReference) to object templates; the template is read from
// the content library at once (so from a content bundle that is held, as the map bundle is while the
// map is shown). An item without a template, or whose template cannot be read, has no instance (the
// error is logged for the latter). The items authored in content are instanced when the manager or
// the street map is enabled. Main thread only.

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

class ContentTemplate;
class GameObject;
class StreetMap;
class TypeRegistry;

/// One marker on the map.
struct MarkerItem {
    /// Degrees: x longitude, y latitude.
    Vector2 position;
    /// The object template the instance is made from; unset for a marker without an object.
    AssetReference markerTemplate;
    std::string label;
    /// The object made from the template; null before it is made, without a template, and once it is
    /// destroyed (the manager notices at its next update).
    GameObject* instance = nullptr;
    /// The same object as a handle, set with `instance`: the manager reads it to tell that the
    /// instance was destroyed.
    Ref<GameObject> instanceHandle;
};

class MarkerManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The markers, in the order they were added. Content sets it; code changes it through the
    /// functions below (a reference to an item holds until the next Create or Add).
    std::vector<MarkerItem> items;

    /// Adds a marker at (lng, lat) made from `markerTemplate` (may be unset) and instances it.
    MarkerItem& Create(float lng, float lat, const AssetReference& markerTemplate, std::string label);
    /// The same with a template already read (may be null).
    MarkerItem& Create(float lng, float lat, const ContentTemplate* markerTemplate, std::string label);
    /// Adds `item` and instances it when it has a template and no instance.
    void Add(MarkerItem item);
    /// Removes the item (the same item of the list, or one with the same instance) and destroys its
    /// instance. Does nothing for an item not in the list.
    void Remove(const MarkerItem& item);
    /// Removes the item whose instance is `instance`.
    void Remove(const GameObject* instance);
    /// Removes every item, destroying their instances.
    void RemoveAll();
    size_t Count() const { return items.size(); }
    const std::vector<MarkerItem>& Items() const { return items; }
    std::vector<MarkerItem>& Items() { return items; }
    /// The item whose instance is `instance`; null when none.
    MarkerItem* Find(const GameObject* instance);

    /// Makes the instances of items that have a template and no instance yet.
    void InstanceItems();
    /// Places every instance at its item's position around the map's centre.
    void UpdatePositions();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Instance(MarkerItem& item, const ContentTemplate* markerTemplate);
    void Place(MarkerItem& item, const StreetMap* map);
};

} // namespace engine
