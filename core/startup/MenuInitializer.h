#pragma once

#include <memory>

#include "core/di/MenuContainer.h"
#include "core/startup/InitializerBase.h"

namespace fox::core {

// The menu scene's initializer, for the menu opened on its own: the menu's container and context,
// then the menu's list.
class MenuInitializer : public InitializerBase {
    FOX_CLASS(MenuInitializer, "MenuInitializer", InitializerBase)

public:
    TaskList ServicesInitializationTasks() override;

protected:
    // The menu's camera view would go into the menu container; the menu container does not exist
    // yet when this scene is the first, and the view comes with the menu's cameras.
    void RegisterInstances() override {}
};

}  // namespace fox::core
