#pragma once

#include <cstdint>

namespace fox::engine {
class Application;
}

namespace fox::backend {

// The running platform as the log server files it, written as its number.
enum class Platform : std::int32_t { Android = 0, iOS = 1, Editor = 2, Standalone = 3, Other = 4 };

// The editor wins over the platform it runs on; desktop players are Standalone.
Platform PlatformOf(const engine::Application& application);

}  // namespace fox::backend
