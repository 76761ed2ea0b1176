#pragma once
// A tween of one value of type T written through a setter: from a start value (read through a getter
// when the tween starts, or given up front) to an end value.

#include "engine/core/Guard.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenState.h"

#include <functional>
#include <type_traits>

namespace engine {

template <class T>
class PropertyTween final : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// Reads the start value through `getter` when the tween starts.
    PropertyTween(Getter getter, Setter setter, T end, double duration)
        : TweenState(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    /// Starts from `from`, whatever the setter's destination holds.
    PropertyTween(T from, Setter setter, T end, double duration)
        : TweenState(duration), setter_(std::move(setter)), start_(from), end_(end) {}

    /// The value at eased progress `t`; t outside [0, 1] extrapolates. Rotations take the shorter arc.
    static T Interpolate(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, float>)
            return a + (b - a) * t;
        else if constexpr (std::is_same_v<T, Quaternion>)
            return Quaternion::SlerpUnclamped(a, b, t);
        else
            return T::LerpUnclamped(a, b, t);
    }

    void Release() override {
        TweenState::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    bool Begin() override {
        if (getter_ && !Guarded("Tween getter", Context(), [this] { start_ = getter_(); })) {
            // Without a start value there is nothing to play.
            Abort();
            return false;
        }
        return true;
    }
    void Apply(float eased) override { Write(Interpolate(start_, end_, eased)); }
    void ApplyEnd() override { Write(end_); }

private:
    void Write(const T& value) {
        if (setter_)
            Guarded("Tween setter", Context(), [&] { setter_(value); });
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

} // namespace engine
