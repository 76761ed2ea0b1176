#pragma once
// Fades a canvas group in when a video reaches its end.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class VideoPlayer;
} // namespace engine

class ShowOnVideoFinish : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool startedTransition = false;
    engine::Ref<engine::VideoPlayer> associatedVideoPlayer;

    /// Listens to the video's end, once.
    void Start() override;
    void OnVideoEnd();

private:
    engine::Routine Transition();
};
