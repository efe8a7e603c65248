/*
 * Registers level settings that hold just the active scene's type in the current container; Run
 * turns an exception thrown on the way into a failed task.
 */
#include "core/startup/SelectCurrentAsOnlyAvailableLevelSceneTask.h"

#include <memory>
#include <stdexcept>

#include "core/di/ContainerHolder.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/scene/SceneManager.h"

namespace fox::core {

void SelectCurrentAsOnlyAvailableLevelSceneTask::Run() {
    try {
        AutoCompletedRun();
    } catch (...) {
        return Fail(std::current_exception());
    }
    // Outside the try, so an exception from Complete is not passed to Fail: Run calls one or the
    // other, never both.
    Complete();
}

void SelectCurrentAsOnlyAvailableLevelSceneTask::AutoCompletedRun() {
    const std::string name = engine::SceneManager::GetActiveScene().name();
    std::optional<SceneType> type = SceneTypes::Parse(name);
    if (!type) throw std::invalid_argument("Requested value '" + name + "' was not found.");
    auto settings = std::make_shared<GameLevelsSettings>();
    settings->AvailableLevels = {*type};
    ContainerHolder::Container()->RegisterInstance<GameLevelsSettings>(std::move(settings));
}

}  // namespace fox::core

FOX_TYPE(fox::core::SelectCurrentAsOnlyAvailableLevelSceneTask)
