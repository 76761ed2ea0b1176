#pragma once
// Events as content and code use them. An event holds two kinds of listener:
//   - calls bound in content files (a target object, a registered method, and no argument, constant
//     arguments (one per argument of the method) or the event's own argument), and
//   - listeners added by code.
// Raising it calls the content-bound calls first, then the code-added listeners, each in the order
// added; adding the same listener twice calls it twice. The lists are read when the raise begins, so a
// listener added or removed during a raise takes effect from the next raise. RemoveAllListeners removes
// only the listeners added by code. A call whose target object is gone is skipped; a fault in one
// listener is logged and the next one still runs.

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct MethodInfo;
class TypeInfo;

/// A call bound in content.
struct PersistentCall {
    enum class Mode { NoArgument, Constant, EventArgument };
    ObjectId target;
    /// When set, the target is the first live object of this type at the time of the call (a
    /// persistent singleton named by its type).
    const TypeInfo* targetType = nullptr;
    const MethodInfo* method = nullptr;
    Mode mode = Mode::NoArgument;
    /// Mode::Constant: one value per argument of the method, in order.
    std::vector<Value> constants;
};

/// Identifies a listener added by code.
using ListenerId = uint64_t;

class EventBase {
public:
    virtual ~EventBase() = default;

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
    void ClearPersistentCalls() { persistent_.clear(); }

    /// Removes every listener added by code; calls bound in content stay.
    virtual void RemoveAllListeners() = 0;
    /// Number of listeners added by code.
    virtual size_t ListenerCount() const = 0;

protected:
    void InvokePersistent(const Value& eventArgument) const;

    std::vector<PersistentCall> persistent_;
};

namespace detail {
template <class T>
Value ToValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return Value(v);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return Value(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<D>)
        return Value(static_cast<float>(v));
    else if constexpr (std::is_convertible_v<D, std::string>)
        return Value(std::string(v));
    else if constexpr (requires { v.Id(); })
        return Value(v.Id());
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>)
        return Value(v ? v->Id() : ObjectId{});
    else
        return Value();
}
} // namespace detail

template <class... Args>
class Event : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies its content-bound calls only; code listeners belong to the original.
    Event(const Event& other) : EventBase(other) {}
    Event& operator=(const Event& other) {
        persistent_ = other.persistent_;
        return *this;
    }

    /// Adds a listener; the id removes it again.
    ListenerId AddListener(Listener listener) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->call = std::move(listener);
        listeners_.push_back(e);
        return e->id;
    }

    /// Adds a member function of `owner`; it is skipped once `owner` is destroyed, and can be removed
    /// again by naming the same owner and member.
    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) ListenerId
        AddListener(C* owner, void (C::*method)(Params...)) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->owner = owner->Id();
        static_assert(sizeof(method) <= sizeof(e->key), "member pointer too large");
        std::memcpy(e->key, &method, sizeof(method));
        e->call = [owner, method](Args... args) { (owner->*method)(args...); };
        listeners_.push_back(e);
        return e->id;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& e) { return e->id == id; });
    }

    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) void RemoveListener(C* owner,
                                                                       void (C::*method)(Params...)) {
        unsigned char key[sizeof(Entry::key)] = {};
        std::memcpy(key, &method, sizeof(method));
        ObjectId id = owner->Id();
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if ((*it)->owner == id && std::memcmp((*it)->key, key, sizeof(key)) == 0) {
                listeners_.erase(it); // one at a time, as it was added
                return;
            }
    }

    void RemoveAllListeners() override { listeners_.clear(); }
    size_t ListenerCount() const override { return listeners_.size(); }

    /// Raises the event.
    void Invoke(Args... args) const {
        if (!persistent_.empty()) {
            if constexpr (sizeof...(Args) == 1)
                InvokePersistent(detail::ToValue(args...));
            else
                InvokePersistent(Value());
        }
        if (listeners_.empty())
            return;
        auto snapshot = listeners_;
        for (auto& e : snapshot) {
            Object* owner = nullptr;
            if (e->owner) {
                owner = Object::Find(e->owner);
                if (!owner)
                    continue;
            }
            Guarded("Event listener", owner, [&] { e->call(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        ObjectId owner;
        alignas(std::max_align_t) unsigned char key[16] = {};
        Listener call;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace engine
