/*
 * Searches each root canvas depth first in reverse drawing order and hands hits to a visitor that
 * can end the search. Topmost stops at the first hit, while All collects and goes on. Clips and
 * disabled inner canvases cut off whole subtrees, but group blocking is only passed down as a
 * flag, since a deeper group may override it.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Search {
    Vector2 point; // canvas units
    const Canvas* canvas;
    const std::function<bool(GameObject&)>* visit;
};

// Returns false once the visitor asked to stop.
bool Walk(GameObject& object, bool blocks, const Search& s) {
    if (!object.activeInHierarchy())
        return true;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // A point outside this element's clip is outside its children's too.
    if (!rt || !rt->IsLaidOut() || rt->canvas() != s.canvas || !rt->ClipRect().Contains(s.point))
        return true;
    bool target = false;
    for (UiBehaviour* c : object.GetComponents<UiBehaviour>()) {
        const uint16_t roles = c->uiRoles();
        // Must precede the skip of disabled components below, which would pass over the canvas and
        // let its children be searched.
        if ((roles & UiBehaviour::kCanvas) && !c->enabled() && c != s.canvas)
            return true; // a disabled inner canvas hides its subtree
        if (!c->enabled())
            continue;
        if (roles & UiBehaviour::kCanvasGroup) {
            const auto* g = static_cast<CanvasGroup*>(c);
            // With blocking off above and on here, the result is true if parent groups are
            // ignored, false otherwise.
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        }
        if ((roles & UiBehaviour::kGraphic) && static_cast<Graphic*>(c)->raycastTarget)
            target = true;
    }
    const auto& children = object.transform().children();
    // The last child draws on top, so it is asked first; the object itself follows its children.
    for (size_t i = children.size(); i-- > 0;)
        if (!Walk(children[i]->gameObject(), blocks, s))
            return false;
    if (blocks && target && rt->rect().Contains(s.point))
        return (*s.visit)(object);
    return true;
}

} // namespace

void UiRaycaster::Visit(Vector2 screenPosition, const std::function<bool(GameObject&)>& visit) {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    for (Canvas* canvas : engine->Service<CanvasUpdater>().RootCanvasesTopFirst()) {
        // At scale factor 2, pixel (200, 100) becomes canvas point (100, 50).
        Search s{screenPosition / canvas->scaleFactor(), canvas, &visit};
        GameObject& root = canvas->gameObject();
        const Transform* parent = root.transform().parent();
        // The walk starts at the canvas, so groups above it are accounted for here.
        const bool blocks = parent ? CanvasGroup::BlocksRaycastsAt(parent->gameObject()) : true;
        if (!Walk(root, blocks, s))
            return;
    }
}

GameObject* UiRaycaster::Topmost(Vector2 screenPosition) {
    GameObject* found = nullptr;
    Visit(screenPosition, [&](GameObject& go) {
        found = &go;
        return false;
    });
    return found;
}

std::vector<GameObject*> UiRaycaster::All(Vector2 screenPosition) {
    std::vector<GameObject*> out;
    Visit(screenPosition, [&](GameObject& go) {
        out.push_back(&go);
        return true;
    });
    return out;
}

} // namespace engine
