#pragma once

namespace fox::core {

// Configures the logging framework once per process: a UnityAppender with the framework's default
// layout becomes the root appender. The scene component that calls it on start (and keeps its object
// across scene changes) belongs to the engine layer.
class ConfigureLogBehaviour {
public:
    // True when this call configured the framework, false when it had been configured before.
    static bool Configure();
};

}  // namespace fox::core
