#pragma once

namespace fox::core {

// Whether start-up has completed, for components that initialize themselves when they start.
struct GameInitState {
    static inline bool InitComplete = false;
};

}  // namespace fox::core
