#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "runtime/Nullable.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/TutorialDef.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/TutorialModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Chooses the next tutorial from the tutorial table by priority, level range and condition, and
// records the completed ones.
class TutorialModule : public SharedLogicModule<TutorialModuleState>, public core::IDependent {
    FOX_CLASS(TutorialModule, "CorvidLib.SharedLogic.Modules.TutorialModule",
              SharedLogicModule<TutorialModuleState>, core::IDependent)
    FOX_DEPENDENCIES(TutorialModule, FOX_DEPENDENCY(_TutorialDefs), FOX_DEPENDENCY(_TutorialDefDict),
                     FOX_DEPENDENCY(_ExperienceModule), FOX_DEPENDENCY(_ProgressionModule))
public:
    // The id of each tutorial completed.
    std::optional<ScheduledAction<std::string>> OnTutorialComplete;

    // The commands.
    void StartNextTutorial();
    void CompleteCurrentTutorial();

    const rt::Nullable<std::string>& CurrentTutorialId() const;
    bool TutorialCompleted(const std::string& id) const;
    // The available tutorial of the lowest priority (table order among equals), or none.
    rt::Nullable<std::string> GetNextTutorialId() const;
    // False for an id that is not in the table.
    bool CheckTutorialAvailable(const std::string& id) const;

    void OnInjected() override;

private:
    TutorialModuleState& Checked() const;
    bool IsAvailable(const TutorialDef& def) const;

    std::shared_ptr<DefsList<TutorialDef>> _TutorialDefs;
    std::shared_ptr<DefsMap<TutorialDef>> _TutorialDefDict;
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    std::shared_ptr<ProgressionModule> _ProgressionModule;
};

}  // namespace fox::shared
