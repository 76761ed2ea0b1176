#pragma once
// The sizes an element asks of a layout group along one axis, in canvas units: at least `min`,
// `preferred` when there is room, and a share of what is left over by weight `flexible`. A negative
// value means "not given" where a layout source reports it.

namespace engine {

struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

} // namespace engine
