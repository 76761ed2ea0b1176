/*
 * Each enabling starts a routine that skips a frame, then forces the canvas update, so later
 * changes in the enabling frame are included.
 */
#include "game/Scripts/Utils/ForceCanvasRefesh.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

void ForceCanvasRefesh::Register(engine::TypeRegistry& r) {
    r.Component<ForceCanvasRefesh>("ForceCanvasRefesh");
}

void ForceCanvasRefesh::OnEnable() {
    StartRoutine(Refresh());
}

engine::Routine ForceCanvasRefesh::Refresh() {
    co_await engine::WaitForNextFrame();
    engine::Canvas::ForceUpdateCanvases();
}
