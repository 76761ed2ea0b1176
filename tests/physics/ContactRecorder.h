#pragma once
// A component that writes each collision, trigger and particle message its object gets into a shared
// journal, as "<object> <message> <other object>", and keeps the last collision it was told of.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

class ContactRecorder : public engine::Behaviour, public engine::CollisionHandler {
public:
    std::vector<std::string>* journal = nullptr;
    /// Whether stays are written (they come every step).
    bool recordStays = true;
    /// The last collision message's data.
    engine::Collision lastCollision;
    /// Run inside each message, after it is written.
    std::function<void(const std::string& message)> onMessage;

    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.gameObject()); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.gameObject()); }
    void OnParticleCollision(engine::GameObject& other) override { Note("ParticleCollision", other); }

private:
    void Note(const std::string& message, const engine::Collision& c) {
        lastCollision = c;
        Note(message, *c.gameObject());
    }
    void Note(const std::string& message, const engine::GameObject& other) {
        if (recordStays || message.find("Stay") == std::string::npos)
            journal->push_back(gameObject().name() + " " + message + " " + other.name());
        if (onMessage)
            onMessage(message);
    }
};

} // namespace physics_test
