#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/startup/BackendStartupEntries.h"
#include "core/di/Container.h"

namespace fox::engine {
class Engine;
}

namespace fox::backend::startup {

// One run of the client in this process, from its start scene: the app's one run, and each of the
// tests' clients. It binds the start-up entries and loads the start scene, whose initializer begins
// the start-up at the next frame. Its end undoes what the start-up leaves in the process's statics,
// in the order they hold each other, so that the process ends clean or starts the client again.
class ClientSession {
public:
    using Entries = std::vector<std::pair<std::string, TaskFactory>>;

    // `above` are the start-up entries of the layers above the back-end's; `container` becomes the
    // global container (when null, the global one stays as it is).
    ClientSession(engine::Engine& engine, const Entries& above,
                  std::shared_ptr<core::Container> container = {});
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

private:
    engine::Engine& engine_;
    std::vector<std::string> above_;
};

}  // namespace fox::backend::startup
