/*
 * Turns lifecycle callbacks into text entries that a test can compare as a list. The callbacks go
 * through one private helper that writes the entry and then runs the optional action for that
 * callback, which is how tests act from inside Awake or Update. Several recorders can share one
 * journal, and the order of its entries is then the order of calls across objects.
 */
#pragma once
// A behaviour that writes each lifecycle callback it gets into a shared journal, as "<label>.<callback>".

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    // Journal and label are given at construction because Awake may run inside AddComponent,
    // before the caller could set them.
    Recorder(Journal* j, std::string l) : journal(j), label(std::move(l)) {}

    // Not owned, so it must outlive the recorder. While it is null nothing is noted, but the
    // actions still run.
    Journal* journal = nullptr;
    std::string label;
    // When false, Update and LateUpdate leave no entries; onUpdate is still run.
    bool recordUpdates = true;
    /// Optional actions run inside a callback, after it is recorded.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        if (recordUpdates)
            Note("Update", onUpdate);
        else if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override {
        if (recordUpdates)
            Note("LateUpdate", {});
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", {}); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur", {}); }

private:
    // The entry is written first, so it stands even if the action faults or destroys the recorder.
    void Note(const char* what, const std::function<void(Recorder&)>& action) {
        if (journal)
            journal->push_back(label + "." + what);
        if (action)
            action(*this);
    }
};

/// Adds a recorder to `go`.
inline Recorder* Record(engine::GameObject& go, Journal& journal, std::string label) {
    return go.AddComponent<Recorder>(&journal, std::move(label));
}

} // namespace testing_support
