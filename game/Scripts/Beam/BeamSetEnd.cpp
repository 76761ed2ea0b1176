/*
 * Casts one ray per frame and uses its hit twice: to place the end point, and to affect a struck
 * object tagged Banishable, where a BeamTarget takes precedence over damage.
 */
#include "game/Scripts/Beam/BeamSetEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Beam/BeamTarget.h"
#include "game/Scripts/Games/Banishable.h"

namespace Tovik::Beam {

void BeamSetEnd::Register(engine::TypeRegistry& r) {
    r.Component<BeamSetEnd>("BeamSetEnd")
        .Field("beamTargetTransform", &BeamSetEnd::beamTargetTransform)
        .Field("hitOffset", &BeamSetEnd::hitOffset)
        .Field("maxBeamDistance", &BeamSetEnd::maxBeamDistance);
}

void BeamSetEnd::OnEnable() {
    // lastHit_ keeps its old value, so this flag alone tells whether it belongs to the current
    // activation.
    hasHit_ = false;
}

void BeamSetEnd::Update() {
    const engine::Transform& self = transform();
    const engine::Vector3 origin = self.position();
    const engine::Ray ray(origin, self.forward());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxBeamDistance))
        return;
    lastHit_ = hit;
    hasHit_ = true;
    // With the origin at z 0, a hit at z 5 and a hitOffset of 0.2, the end point lands at z 4.8.
    if (beamTargetTransform)
        beamTargetTransform->SetPosition(hit.point + (origin - hit.point).Normalized() * hitOffset);

    engine::GameObject* struck = hit.gameObject();
    if (!struck || !struck->CompareTag("Banishable"))
        return;
    // BeamTarget does not derive from Component, so it is found by a cast over the components; the
    // first match ends the search and skips the damage.
    for (engine::Component* c : struck->components())
        if (auto* target = dynamic_cast<BeamTarget*>(c)) {
            target->ReactToHit(hit.point);
            return;
        }
    if (auto* banishable = struck->GetComponent<Games::Banishable>())
        banishable->DoBanishDamage();
}

} // namespace Tovik::Beam
