/*
 * Holds a single process-wide debug flag, off until some code sets it.
 */
#pragma once

namespace fox::shared {

struct SharedLogicSettings {
    // As an inline static this is one variable for the whole program, however many sources include
    // the header.
    static inline bool IsDebug = false;
};

}  // namespace fox::shared
