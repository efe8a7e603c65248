/*
 * Holds one writable int whose single instance is shared by every includer.
 */
#pragma once

namespace fox::core {

struct NumbersLibrary {
    static inline int HEIGHT_LOADED_OBJECTS = 500;
};

}  // namespace fox::core
