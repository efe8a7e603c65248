#include "shared-logic/modules/experience/ExperienceModule.h"

#include "runtime/Nullable.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/ItemCountChangedSignal.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/LevelUpSharedSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"

namespace fox::shared {

ExperienceModule::~ExperienceModule() = default;

void ExperienceModule::OnInjected() {
    ExperienceUpdated.emplace(ScheduledActionCaller());
    LevelUpdated.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    _links.Reset();
    _links += _SignalBus->Subscribe<&ExperienceModule::OnAddExperience>(this);
    // The level follows the experience item whatever changed its count (a drop, a pack, a case, a
    // count change), as an engine built from the stored profile would compute it.
    _links += _SignalBus->SubscribeScoped<ItemCountChangedSignal>(
        [this](const std::shared_ptr<ItemCountChangedSignal>& s) {
            if (!addingExperience_ && s->ItemId.ValueOr(std::string()) == "EXPERIENCE") UpdateLevel();
        },
        this);
}

void ExperienceModule::MakeDefaultState() {
    UpdateLevel();
}

void ExperienceModule::SerializedState(const rt::Bytes& value) {
    StoredState(rt::Nullable<rt::Bytes>(value));
}

void ExperienceModule::StoredState(const rt::Nullable<rt::Bytes>& value) {
    storedState_ = value;
    UpdateLevel();
}

std::int32_t ExperienceModule::Experience() {
    if (!_InventoryModule) throw rt::NullReferenceException();
    // A game without an experience item has no experience (the level then stays at the first row
    // that needs none).
    const std::shared_ptr<shared::protocol::Item> item = _InventoryModule->GetExpItem();
    const std::shared_ptr<shared::protocol::AmountData> amount =
        item ? item->GetData<shared::protocol::AmountData>() : nullptr;
    return amount ? amount->Amount : 0;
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
            nextLevelExperience_ = (*it)->Experience;
        }
    }
    const std::int32_t level = reached ? reached->Level : 0;
    if (level <= _Level) {
        // Less experience than before (a count taken away) lowers the level without a level-up.
        _Level = level;
        return;
    }
    _Level = level;
    if (LevelUpdated) LevelUpdated->Schedule();
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<LevelUpSharedSignal>());
}

void ExperienceModule::OnAddExperience(const AddExperienceSharedLogicSignal& signal) {
    if (!_InventoryModule) throw rt::NullReferenceException();
    // The level-up of an addition comes after its count change, from the update below.
    struct Adding {
        bool& flag;
        explicit Adding(bool& f) : flag(f) { flag = true; }
        ~Adding() { flag = false; }
    } adding(addingExperience_);
    // A game without an experience item has nowhere to keep experience: nothing is counted.
    if (const std::shared_ptr<shared::protocol::Item> item = _InventoryModule->GetExpItem();
        item && _SignalBus)
        _SignalBus->FireSignal(
            std::make_shared<ChangeItemCountSharedLogicSignal>(inventory::DefIdOf(*item), signal.Experience));
    if (ExperienceUpdated) ExperienceUpdated->Schedule(signal.Experience);
    UpdateLevel();
    if (_SignalBus) _SignalBus->FireSignal(UpgradeLevelDependendItemsSignal{_Level});
}

template const rt::Type& calls::ModuleClass<ExperienceModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ExperienceModule)
