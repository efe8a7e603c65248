#include "shared-logic/modules/experience/ExperienceModule.h"

#include "runtime/Nullable.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"

namespace fox::shared {

ExperienceModule::~ExperienceModule() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

void ExperienceModule::OnInjected() {
    ExperienceUpdated.emplace(ScheduledActionCaller());
    LevelUpdated.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    _SignalBus->UnSubscribeFromAll(this);
    _SignalBus->Subscribe<AddExperienceSharedLogicSignal>(
        [this](const std::shared_ptr<AddExperienceSharedLogicSignal>& s) { OnAddExperience(*s); }, this);
}

void ExperienceModule::MakeDefaultState() { UpdateLevel(); }

void ExperienceModule::SerializedState(const rt::Bytes& value) {
    _StoredState = value;
    UpdateLevel();
}

std::int32_t ExperienceModule::Experience() {
    // The experience item lives in the inventory; until the inventory module is in the rules there is
    // none, and so no experience.
    return 0;
}

std::int32_t ExperienceModule::PreviousLevelExperience() const {
    if (!_PlayerLevelsDefs) return 0;
    for (const auto& row : *_PlayerLevelsDefs)
        if (row && row->Level == _Level) return row->Experience;
    return 0;
}

void ExperienceModule::UpdateLevel() {
    const std::int32_t experience = Experience();
    const PlayerLevelsDef* reached = nullptr;
    if (_PlayerLevelsDefs) {
        // The rows are in ascending order of experience: the last one reached is the level.
        for (auto it = _PlayerLevelsDefs->rbegin(); it != _PlayerLevelsDefs->rend(); ++it) {
            if (!*it) throw rt::NullReferenceException();
            if (experience >= (*it)->Experience) {
                reached = it->get();
                break;
            }
            _NextLevelExperience = (*it)->Experience;
        }
    }
    if (reached == nullptr || reached->Level <= _Level) return;
    _Level = reached->Level;
    if (LevelUpdated) LevelUpdated->Schedule();
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<LevelUpSharedSignal>());
}

void ExperienceModule::OnAddExperience(const AddExperienceSharedLogicSignal& signal) {
    if (_SignalBus)
        _SignalBus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>("EXPERIENCE", signal.Experience));
    if (ExperienceUpdated) ExperienceUpdated->Schedule(signal.Experience);
    UpdateLevel();
    if (_SignalBus) _SignalBus->FireSignal(UpgradeLevelDependendItemsSignal{_Level});
}

}  // namespace fox::shared
