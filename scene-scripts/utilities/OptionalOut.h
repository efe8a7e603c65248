#pragma once

namespace fox::scenescripts {

// An out-parameter a caller may pass or leave out.
template <class T>
class OptionalOut {
public:
    T Result{};
};

}  // namespace fox::scenescripts
