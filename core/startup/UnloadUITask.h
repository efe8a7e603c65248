#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/di/DependencyTable.h"
#include "core/tasks/Task.h"
#include "core/ui/UIHolderService.h"

namespace fox::core {

// Drops the panel set held under the path (the battle interface when the battle is left).
class UnloadUITask : public Task {
    FOX_CLASS(UnloadUITask, "FG.Core.Initialization.Tasks.UnloadUITask", Task)
    FOX_DEPENDENCIES(UnloadUITask, FOX_DEPENDENCY(_UIHolder))

public:
    static constexpr std::string_view GameCanvas = "Prefabs/UI/Builds/GameCanvas";

    explicit UnloadUITask(std::string path) : _Path(std::move(path)) {}

    void Run() override {
        if (_UIHolder) _UIHolder->UnloadUI(_Path);
        Complete();
    }

private:
    std::shared_ptr<UIHolderService> _UIHolder;
    std::string _Path;
};

}  // namespace fox::core
