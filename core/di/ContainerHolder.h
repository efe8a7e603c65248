#pragma once

#include <memory>

#include "core/di/Container.h"

namespace fox::core {

// Holds the global container. The first read creates an empty one and keeps it.
class ContainerHolder {
public:
    static std::shared_ptr<core::Container> Container();
    // Replaces the stored container; objects built up earlier keep what they received.
    static void SetContainer(std::shared_ptr<core::Container> container);
    static bool Exists();
};

}  // namespace fox::core
