#pragma once

#include <cstdint>
#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class ExperienceModule;
}

namespace fox::menu {

struct AddExperienceSignal;

// Mirrors the rules' experience and level into the client data's ExperienceData for every screen,
// announces each change (UpdateExpSignal, LevelUpSignal for a level that changed after start-up) and
// turns requests for experience into rules signals. Loaded with the back-end services for the run.
class ExperienceCoreContextService final : public core::CoreContextService {
    FOX_CLASS(ExperienceCoreContextService, "Common.Core.Features.Experience.ExperienceCoreContextService",
              core::CoreContextService)
    FOX_DEPENDENCIES(ExperienceCoreContextService, FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    ~ExperienceCoreContextService() override;

    void Load() override;
    void Unload() override;

private:
    void SyncLevel(bool announce);
    void SyncExperience();
    void OnAddExperience(const AddExperienceSignal& signal);
    shared::protocol::ExperienceData* Data() const;

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handlers use
};

}  // namespace fox::menu
