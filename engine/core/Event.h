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
#include <utility>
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

namespace detail {
/// What a Connection reaches of its event: a way to remove one listener.
class ListenerSet {
public:
    virtual ~ListenerSet() = default;
    virtual void Remove(ListenerId id) = 0;
};
} // namespace detail

/// A scoped connection to an event: the listener is removed when the connection is destroyed, moved
/// over or disconnected. Safe to outlive its event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : set_(std::move(other.set_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            set_ = std::move(other.set_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Removes the listener now; harmless when already done or never connected.
    void Disconnect() {
        if (auto set = set_.lock(); set && id_)
            set->Remove(id_);
        set_.reset();
        id_ = 0;
    }
    bool IsConnected() const { return id_ != 0 && !set_.expired(); }

private:
    template <class...>
    friend class Event;
    Connection(std::weak_ptr<detail::ListenerSet> set, ListenerId id) : set_(std::move(set)), id_(id) {}

    std::weak_ptr<detail::ListenerSet> set_;
    ListenerId id_ = 0;
};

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
    ListenerId AddListener(Listener listener) { return Add(ObjectId{}, std::move(listener), nullptr); }

    /// Adds a member function of `owner`; it is skipped and removed once `owner` is destroyed, and can
    /// be removed again by naming the same owner and member.
    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) ListenerId
        AddListener(C* owner, void (C::*method)(Params...)) {
        unsigned char key[kKeySize] = {};
        static_assert(sizeof(method) <= kKeySize, "member pointer too large");
        std::memcpy(key, &method, sizeof(method));
        return Add(
            owner->Id(), [owner, method](Args... args) { (owner->*method)(args...); }, key);
    }

    /// Adds a listener held by the returned connection: it ends when the connection goes (or is
    /// disconnected), and when `owner` (if given) is destroyed.
    Connection Connect(Listener listener, const Object* owner = nullptr) {
        const ListenerId id = Add(owner ? owner->Id() : ObjectId{}, std::move(listener), nullptr);
        return Connection(set_, id);
    }
    /// A member function of `owner`, held by the returned connection (keep it as a member of `owner`).
    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) Connection
        Connect(C* owner, void (C::*method)(Params...)) {
        return Connection(set_, AddListener(owner, method));
    }

    void RemoveListener(ListenerId id) { set_->Remove(id); }

    template <class C, class... Params>
    requires(sizeof...(Params) == sizeof...(Args)) void RemoveListener(C* owner,
                                                                       void (C::*method)(Params...)) {
        unsigned char key[kKeySize] = {};
        std::memcpy(key, &method, sizeof(method));
        ObjectId id = owner->Id();
        auto& entries = set_->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if ((*it)->owner == id && (*it)->keyed && std::memcmp((*it)->key, key, sizeof(key)) == 0) {
                entries.erase(it); // one at a time, as it was added
                return;
            }
    }

    void RemoveAllListeners() override { set_->entries.clear(); }
    /// Number of listeners added by code that are held (those of destroyed owners are removed first).
    size_t ListenerCount() const override {
        set_->PruneDead();
        return set_->entries.size();
    }

    /// Raises the event.
    void Invoke(Args... args) const {
        if (!persistent_.empty()) {
            if constexpr (sizeof...(Args) == 1)
                InvokePersistent(detail::ToValue(args...));
            else
                InvokePersistent(Value());
        }
        if (set_->entries.empty())
            return;
        auto snapshot = set_->entries;
        bool gone = false;
        for (auto& e : snapshot) {
            Object* owner = nullptr;
            if (e->owner) {
                owner = Object::Find(e->owner);
                if (!owner) {
                    gone = true;
                    continue;
                }
            }
            Guarded("Event listener", owner, [&] { e->call(args...); });
        }
        if (gone)
            set_->PruneDead();
    }

private:
    static constexpr size_t kKeySize = 16;
    struct Entry {
        ListenerId id = 0;
        ObjectId owner;
        bool keyed = false;
        alignas(std::max_align_t) unsigned char key[kKeySize] = {};
        Listener call;
    };
    struct Set final : detail::ListenerSet {
        std::vector<std::shared_ptr<Entry>> entries;
        void Remove(ListenerId id) override {
            std::erase_if(entries, [id](const auto& e) { return e->id == id; });
        }
        void PruneDead() {
            std::erase_if(entries, [](const auto& e) { return e->owner && !Object::Find(e->owner); });
        }
    };

    ListenerId Add(ObjectId owner, Listener call, const unsigned char* key) {
        set_->PruneDead();
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->owner = owner;
        if (key) {
            e->keyed = true;
            std::memcpy(e->key, key, kKeySize);
        }
        e->call = std::move(call);
        set_->entries.push_back(std::move(e));
        return set_->entries.back()->id;
    }

    std::shared_ptr<Set> set_ = std::make_shared<Set>();
    ListenerId nextId_ = 1;
};

} // namespace engine
