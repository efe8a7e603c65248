#pragma once

#include "core/startup/InitializerBase.h"

namespace fox::core {

// The battle scene's initializer, for a battle opened on its own: test matchmaking on this map
// only, the back-end, then the matchmaking and battle lists, each after its scene's container.
class GameInitializer : public InitializerBase {
    FOX_CLASS(GameInitializer, "GameInitializer", InitializerBase)

public:
    TaskList ServicesInitializationTasks() override;

protected:
    void ServicesInitializationComplete() override;
};

}  // namespace fox::core
