#pragma once
// What is drawn over the game's frame once its canvases are: the device simulator panel, its dialogs
// and its debug view, through a function the desktop player sets (empty: nothing). The function may
// draw over the whole window, not only the game's screen, and set any OpenGL state, the viewport
// included: it is the last pass.

#include "engine/window/RenderPass.h"

#include <functional>
#include <utility>

namespace engine {

class OverlayPass : public RenderPass {
public:
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

    void DrawScreen() override {
        if (overlay_)
            overlay_();
    }

private:
    std::function<void()> overlay_;
};

} // namespace engine
