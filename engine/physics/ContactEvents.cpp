/*
 * Turns the touching pairs of successive steps into enter, stay and exit messages. Touch gathers
 * points by pair in found_, Send compares that with touching_, makes it the new touching_ and then
 * delivers. Handlers may disable or destroy colliders while messages go out, so delivery works on
 * copies and looks objects up again through Ref.
 */
#include "engine/physics/ContactEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The names must keep the order of Kind, whose value is the index.
const char* Name(bool trigger, int kind) {
    static const char* const kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const kCollision[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    return trigger ? kTrigger[kind] : kCollision[kind];
}

} // namespace

void ContactEvents::SendTo(GameObject& target, const char* what,
                           const std::function<void(CollisionHandler&)>& call) {
    for (CollisionHandler* h : target.GetComponents<CollisionHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled())
            continue;
        Guarded(what, c, [&] { call(*h); });
    }
}

void ContactEvents::Begin() {
    found_.clear();
}

void ContactEvents::Touch(Collider& a, Collider& b, const Point& point, Vector3 velocityA,
                          Vector3 velocityB) {
    // Each pair is stored once, earlier joiner first. With orders 7 and 3 the call is repeated as
    // (3, 7), with points, velocities and normal swapped to match.
    if (a.order_ > b.order_) {
        Point flipped = point;
        flipped.onA = point.onB;
        flipped.onB = point.onA;
        flipped.normalOnB = -point.normalOnB;
        Touch(b, a, flipped, velocityB, velocityA);
        return;
    }
    Pair& pair = found_[{a.order_, b.order_}];
    // The first point fixes the pair's kind and velocities; later points of the step are only
    // appended.
    if (!pair.a) {
        pair.a = &a;
        pair.b = &b;
        pair.refA = &a;
        pair.refB = &b;
        pair.trigger = a.isTrigger || b.isTrigger;
        pair.velocityA = velocityA;
        pair.velocityB = velocityB;
    }
    pair.points.push_back(point);
}

void ContactEvents::Send() {
    struct Message {
        Kind kind;
        Key key;
        Pair pair;
    };
    std::vector<Message> messages;
    for (const auto& [key, pair] : touching_) {
        auto it = found_.find(key);
        // A pair whose trigger kind changed counts as ended here and as new below, so it gets an
        // exit of the old kind and then an enter of the new one.
        if (it == found_.end() || it->second.trigger != pair.trigger)
            messages.push_back({Kind::Exit, key, pair});
    }
    for (const auto& [key, pair] : found_) {
        auto it = touching_.find(key);
        const bool stays = it != touching_.end() && it->second.trigger == pair.trigger;
        messages.push_back({stays ? Kind::Stay : Kind::Enter, key, pair});
    }
    // Done before any delivery, so that a Forget called from a handler acts on the current pairs.
    touching_ = std::move(found_);
    found_.clear();
    for (const Message& m : messages) {
        // A pair ended by a collider leaving during an earlier message has had its exit.
        if (m.kind != Kind::Exit) {
            auto it = touching_.find(m.key);
            if (it == touching_.end() || it->second.a != m.pair.a || it->second.b != m.pair.b)
                continue;
        }
        Deliver(m.kind, m.pair);
    }
}

void ContactEvents::Forget(Collider& collider, bool send) {
    // Pairs are taken out of the map before any exit is sent, since a handler may call Forget
    // again and change the map during the walk.
    std::vector<Pair> ended;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            ended.push_back(std::move(it->second));
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    if (send)
        for (const Pair& pair : ended)
            Deliver(Kind::Exit, pair);
}

void ContactEvents::Deliver(Kind kind, const Pair& pair) {
    DeliverToSide(kind, pair, true);
    DeliverToSide(kind, pair, false);
}

void ContactEvents::DeliverToSide(Kind kind, const Pair& pair, bool sideA) {
    Collider* self = (sideA ? pair.refA : pair.refB).Get();
    Collider* other = (sideA ? pair.refB : pair.refA).Get();
    if (!self || !other)
        return;
    // Held as Ref because a handler on the first target may destroy the second. The second stays
    // null when the body sits on the collider's own object, which would otherwise hear the message
    // twice.
    Ref<GameObject> targets[2] = {&self->gameObject(), nullptr};
    if (Rigidbody* body = self->attachedRigidbody(); body && &body->gameObject() != &self->gameObject())
        targets[1] = &body->gameObject();
    const char* what = Name(pair.trigger, static_cast<int>(kind));

    if (pair.trigger) {
        const Ref<Collider> otherRef = other;
        for (const Ref<GameObject>& target : targets)
            if (GameObject* go = target.Get())
                SendTo(*go, what, [&](CollisionHandler& h) {
                    // Looked up for each handler, as an earlier one may have destroyed the other
                    // collider.
                    Collider* o = otherRef.Get();
                    if (!o)
                        return;
                    if (kind == Kind::Enter)
                        h.OnTriggerEnter(*o);
                    else if (kind == Kind::Stay)
                        h.OnTriggerStay(*o);
                    else
                        h.OnTriggerExit(*o);
                });
        return;
    }

    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    // If a rests and b moves at (-3, 0, 0), a's side is told (-3, 0, 0) and b's side (3, 0, 0).
    collision.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    if (kind != Kind::Exit)
        for (const Point& p : pair.points) {
            // The stored normal points towards a, so b's side gets it reversed. With normal (0, 1,
            // 0) and impulses 2 and 3, a receives (0, 5, 0) and b (0, -5, 0).
            const Vector3 normal = sideA ? p.normalOnB : -p.normalOnB;
            collision.contacts.push_back({sideA ? p.onB : p.onA, normal, p.distance, self, other});
            collision.impulse += normal * p.impulse;
        }
    for (const Ref<GameObject>& target : targets)
        if (GameObject* go = target.Get())
            SendTo(*go, what, [&](CollisionHandler& h) {
                if (kind == Kind::Enter)
                    h.OnCollisionEnter(collision);
                else if (kind == Kind::Stay)
                    h.OnCollisionStay(collision);
                else
                    h.OnCollisionExit(collision);
            });
}

} // namespace engine
