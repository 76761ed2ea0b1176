/*
 * Finds the line renderer on enabling and rewrites the line's two points in each LateUpdate.
 */
#include "game/Scripts/Beam/BeamLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

namespace Tovik::Beam {

void BeamLine::Register(engine::TypeRegistry& r) {
    r.Component<BeamLine>("BeamLine")
        .Field("startOffset", &BeamLine::startOffset)
        .Field("end", &BeamLine::end);
}

void BeamLine::OnEnable() {
    line_ = gameObject().GetComponent<engine::LineRenderer>();
    // Draws at once, so the line does not start out with the points of an earlier enabling.
    LateUpdate();
}

void BeamLine::LateUpdate() {
    if (!line_ || !end) {
        if (!warned_)
            engine::Log::Warning(gameObject().name() +
                                 " has no line renderer or no end to draw its beam to.");
        warned_ = true;
        return;
    }
    // Both points are world positions; in local space the object's transform would be applied to
    // them a second time.
    line_->useWorldSpace = true;
    line_->SetPositions({transform().TransformPoint(startOffset), end->position()});
}

} // namespace Tovik::Beam
