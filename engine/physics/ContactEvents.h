#pragma once
// The contacts and overlaps of the physics world from one fixed step to the next, and the collision and
// trigger messages their changes raise (see CollisionHandler.h for who gets what). Owned by the
// PhysicsWorld: after each step it lists what touches (Begin, Touch), then Send compares with the step
// before and sends the messages. Pairs are kept in the order their colliders joined the world, so the
// messages of a step come in the same order on every run: the exits first, then the enters and stays.

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class CollisionHandler;
class GameObject;

class ContactEvents {
public:
    /// One point where two colliders a and b touch, as the step found it.
    struct Point {
        Vector3 onA, onB;
        /// Unit normal out of b, towards a.
        Vector3 normalOnB;
        /// Negative when they overlap.
        float distance = 0;
        /// What the step pushed them apart with (newton-seconds, along the normal).
        float impulse = 0;
    };

    /// Starts the list of what touches after a step.
    void Begin();
    /// `a` and `b` touch at `point` in this step; the velocities are those of their bodies as the step
    /// began (zero for a static collider).
    void Touch(Collider& a, Collider& b, const Point& point, Vector3 velocityA, Vector3 velocityB);
    /// Compares the list with the step before and sends the messages.
    void Send();
    /// `collider` leaves the world: its pairs end, and with `send` their exits are sent now.
    void Forget(Collider& collider, bool send);
    /// Pairs touching as of the last step.
    size_t pairCount() const { return touching_.size(); }

    /// Calls `call` on every enabled CollisionHandler component of `target`, in their order on it; a
    /// fault in one is logged as a fault of `what` and the next one is called.
    static void SendTo(GameObject& target, const char* what,
                       const std::function<void(CollisionHandler&)>& call);

private:
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<unsigned long long, unsigned long long>;
    struct Pair {
        Collider* a = nullptr; // joined the world first
        Collider* b = nullptr;
        Ref<Collider> refA, refB;
        bool trigger = false;
        std::vector<Point> points;
        Vector3 velocityA, velocityB;
    };

    static void Deliver(Kind kind, const Pair& pair);
    static void DeliverToSide(Kind kind, const Pair& pair, bool sideA);

    std::map<Key, Pair> found_;    // being listed
    std::map<Key, Pair> touching_; // as of the last step
};

} // namespace engine
