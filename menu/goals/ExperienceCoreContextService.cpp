/*
 * Keeps the client data's level and experience equal to the experience module's, once in Load and
 * then on each module event, and tells the screens through signals. Requests run the other way: an
 * AddExperienceSignal is passed on to the shared logic, and the client data changes only when the
 * module reports back.
 */
#include "menu/goals/ExperienceCoreContextService.h"

#include "core/logging/ConsoleLog.h"
#include "menu/goals/ExperienceSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"

namespace fox::menu {

ExperienceCoreContextService::~ExperienceCoreContextService() = default;

void ExperienceCoreContextService::Load() {
    _ExperienceModule = _SharedLogic ? _SharedLogic->GetModule<shared::ExperienceModule>() : nullptr;
    // Ends before anything is linked, so without the module or the data no handler runs.
    if (!_ExperienceModule || !Data()) {
        core::ConsoleLog::LogError("ExperienceCoreContextService: no experience module or ExperienceData");
        return;
    }
    // The level comes first because SyncExperience fires UpdateExpSignal, whose handlers should
    // find the current level in the data. It is not announced, so the level loaded at start-up
    // does not pass for a level-up.
    SyncLevel(false);
    SyncExperience();
    if (_ExperienceModule->ExperienceUpdated)
        _moduleLinks += _ExperienceModule->ExperienceUpdated->SubscribeScoped(
            [this](const std::int32_t&) { SyncExperience(); });
    if (_ExperienceModule->LevelUpdated)
        _moduleLinks += _ExperienceModule->LevelUpdated->SubscribeScoped([this] { SyncLevel(true); });
    if (_SignalBus)
        _SignalBus->Subscribe<AddExperienceSignal>(
            [this](const AddExperienceSignal& signal) { OnAddExperience(signal); }, this);
}

void ExperienceCoreContextService::Unload() {
    _moduleLinks.Reset();
}

// Looked up on each use and not stored, so a replaced ExperienceData is picked up. Null without
// the data group.
shared::protocol::ExperienceData* ExperienceCoreContextService::Data() const {
    return _ClientContextDataGroup ? _ClientContextDataGroup->ExperienceData.get() : nullptr;
}

void ExperienceCoreContextService::SyncLevel(bool announce) {
    shared::protocol::ExperienceData* data = Data();
    if (!data || !_ExperienceModule) return;
    // Read before the overwrite, to tell a real change from a repeated event: 4 to 5 fires
    // LevelUpSignal with 5, 5 to 5 fires nothing.
    const std::int32_t previous = data->Level;
    data->Level = _ExperienceModule->Level();
    if (announce && previous != data->Level && _SignalBus) _SignalBus->FireSignal(LevelUpSignal{data->Level});
}

void ExperienceCoreContextService::SyncExperience() {
    shared::protocol::ExperienceData* data = Data();
    if (!data || !_ExperienceModule) return;
    data->Experience = _ExperienceModule->Experience();
    data->NextLevelExperience = _ExperienceModule->NextLevelExperience();
    data->PreviousLevelExperience = _ExperienceModule->PreviousLevelExperience();
    // Fired after all three figures are written, so a handler never sees a mix of old and new.
    if (_SignalBus) _SignalBus->FireSignal(UpdateExpSignal{});
}

void ExperienceCoreContextService::OnAddExperience(const AddExperienceSignal& signal) {
    if (_SignalBus)
        _SignalBus->FireSignal(std::make_shared<shared::AddExperienceSharedLogicSignal>(signal.Experience));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ExperienceCoreContextService)
