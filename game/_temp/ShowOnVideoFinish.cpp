/*
 * Waits for the player's loopPointReached event, then runs a routine that raises the group's
 * opacity step by step. Without an assigned player no listener is attached and the fade is not
 * started from here.
 */
#include "game/_temp/ShowOnVideoFinish.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/CanvasGroup.h"

void ShowOnVideoFinish::Register(engine::TypeRegistry& r) {
    r.Component<ShowOnVideoFinish>("ShowOnVideoFinish")
        .Field("canvasGroup", &ShowOnVideoFinish::canvasGroup)
        .Field("startedTransition", &ShowOnVideoFinish::startedTransition)
        .Field("associatedVideoPlayer", &ShowOnVideoFinish::associatedVideoPlayer);
}

void ShowOnVideoFinish::Start() {
    if (associatedVideoPlayer)
        associatedVideoPlayer->loopPointReached.AddListener(this, &ShowOnVideoFinish::OnVideoEnd);
}

void ShowOnVideoFinish::OnVideoEnd() {
    StartRoutine(Transition());
}

engine::Routine ShowOnVideoFinish::Transition() {
    // Input is enabled before the fade, so the group can be used while still partly transparent.
    canvasGroup->SetInteractable(true);
    // The group keeps its opacity within 0..1, so this ends exactly at 1.
    while (canvasGroup->alpha() != 1.0f) {
        // Adding the frame time makes the speed independent of the frame rate: from opacity 0 the
        // added times must sum to one second, from 0.4 to 0.6 seconds.
        canvasGroup->SetAlpha(canvasGroup->alpha() + engine::Time::DeltaTime());
        co_await engine::WaitForSeconds(0.001f);
    }
}
