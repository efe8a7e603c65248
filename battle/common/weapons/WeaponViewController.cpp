/*
 * Loads the models of a unit's equipped items and keeps a first-person and a third-person
 * processor for each. CreateCache asks for the models, Register stores a processor pair as each
 * arrives, and the last arrival marks the controller initialized and fires the signals that
 * announce the cache and ask for the view. ProcessWeapon then picks the processor for the current
 * person, has the model constructed and passes the result to it. _CurrentLayer is shared by these
 * paths and steers the choice of constructor, so it is set before a constructor is fetched. Loads
 * can answer late, so their callbacks hold a weak pointer to _Alive.
 */
#include "battle/common/weapons/WeaponViewController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {

namespace {

// An absent layer list counts as having no layer at all.
bool LayerHas(const matchnet::protocol::WeaponConstructData& data, const char* name) {
    const auto& layers = data.ConstructionLayer.Layers;
    return layers && std::find(layers->begin(), layers->end(), name) != layers->end();
}

// Builds both persons' processors at once, so a later change of person needs no new registration.
template <class TFirst, class TThird>
WeaponViewProcessorPair MakePair(WeaponViewController& c, const WeaponViewControllerData& key) {
    return {std::make_shared<TFirst>(c, key), std::make_shared<TThird>(c, key)};
}

// Gives an empty string when the weapon, its definitions or the name is missing; the result goes
// into the error text in Register.
std::string DefinitionIdOf(const matchnet::protocol::WeaponConstructData& data) {
    auto wrapped = data.Weapon ? data.Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    return name && name->Name ? *name->Name : std::string();
}

// Goes by the item's definitions and not by its construction layer, unlike the tests in
// _ConstructActions.
bool HasMeleeDefinition(const matchnet::protocol::WeaponConstructData& data) {
    auto wrapped = data.Weapon ? data.Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    return wrapped && wrapped->Get<shared::ItemMeleeDef>();
}

}  // namespace

WeaponViewController::WeaponViewController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<core::IResourceLoaderService> resourceLoader, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<FirstPersonAnimatorService> firstPersonAnimatorService,
    std::shared_ptr<ThirdPersonAnimatorService> thirdPersonAnimatorService,
    std::shared_ptr<FpsCameraAnimatorService> fpsCameraAnimatorService,
    std::shared_ptr<core::SettingsGameService> settingsGameService,
    std::shared_ptr<matchnet::BattlePreWarmService> preWarmService,
    std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService)
    : DataGroupController(data, std::move(logger)),
      SignalBus(std::move(signalBus)),
      ResourceLoader(std::move(resourceLoader)),
      FirstPersonAnimator(std::move(firstPersonAnimatorService)),
      ThirdPersonAnimator(std::move(thirdPersonAnimatorService)),
      FpsCameraAnimator(std::move(fpsCameraAnimatorService)),
      SettingsGame(std::move(settingsGameService)),
      PreWarm(std::move(preWarmService)),
      ItemConfigs(std::move(itemConfigsService)) {
    using Layer = matchnet::protocol::ConstructionLayer;
    // The keys are whole layer lists, not single layers: Primary with Secondary is one key, and a
    // list of Primary alone is a different one.
    for (const auto& layer :
         {std::vector<std::string>{Layer::Additional}, std::vector<std::string>{Layer::Melee},
          std::vector<std::string>{Layer::Primary, Layer::Secondary}})
        _StandardItemConstructor[layer] =
            std::make_shared<StandardItemModelConstructor>(ResourceLoader, PreWarm);
    // Third person uses this single constructor for all layers, so _CurrentLayer does not matter
    // to it.
    _TpsWeaponModelConstructor = std::make_shared<TpsWeaponModelConstructor>(ResourceLoader, PreWarm);
    // A valid starting key, so that DefaultConstructor finds a constructor before any item has set
    // the layer.
    _CurrentLayer.Layers = std::vector<std::string>{Layer::Primary, Layer::Secondary};
    // Each row pairs a test on the layers with the factory for its processors. Register takes the
    // last row that matches, so the order of the rows matters.
    _ConstructActions = {
        {[](const matchnet::protocol::WeaponConstructData& d) { return LayerHas(d, Layer::Melee); },
         &MakePair<FpvMeleeViewProcessor, TpvMeleeViewProcessor>},
        {[](const matchnet::protocol::WeaponConstructData& d) { return LayerHas(d, Layer::Additional); },
         &MakePair<FpvPistolViewProcessor, TpvPistolViewProcessor>},
        {[](const matchnet::protocol::WeaponConstructData& d) {
             return LayerHas(d, Layer::Primary) || LayerHas(d, Layer::Secondary);
         },
         [](WeaponViewController& c, const WeaponViewControllerData& key) -> WeaponViewProcessorPair {
             // Guns need their own factory because the first-person processor also takes the game
             // settings, which MakePair does not pass.
             return {std::make_shared<FpvGunViewProcessor>(c, key, c.SettingsGame),
                     std::make_shared<TpvGunViewProcessor>(c, key)};
         }},
    };
}

WeaponViewController::~WeaponViewController() {
    *_Alive = false;
}

// Missing person data counts as third person, in line with UnitConstructor, so processor and
// constructor agree.
shared::protocol::PersonType WeaponViewController::Person() const {
    return Data && Data->PersonData && Data->PersonData->IsFPV() ? shared::protocol::PersonType::First
                                                                 : shared::protocol::PersonType::Third;
}

bool WeaponViewController::IsCurrent() const {
    return Data && Data->CurrentClientData && Data->CurrentClientData->IsCurrent();
}

// Gives -1 while the unit has no id data.
std::int32_t WeaponViewController::UnitId() const {
    return Data && Data->IdData ? Data->IdData->Id : -1;
}

// Gives null when the view data is missing or of another kind, when the root object is gone, or
// when it carries no UnitRootView; callers must check.
battle::UnitRootView* WeaponViewController::UnitViews() const {
    if (!Data || !Data->ViewData) return nullptr;
    auto view = std::dynamic_pointer_cast<UnitViewData>(Data->ViewData->_ViewData);
    engine::GameObject* root = view ? view->Root.get() : nullptr;
    return root ? root->GetComponent<battle::UnitRootView>() : nullptr;
}

std::shared_ptr<IWeaponViewProcessor> WeaponViewController::ProcessorFor(
    const WeaponViewProcessorPair& pair) const {
    // Read anew on each call, so the same pair yields its other processor once the unit's person
    // changes.
    const shared::protocol::PersonType person = Person();
    for (const auto& processor : pair)
        if (processor && processor->PersonType() == person) return processor;
    return nullptr;
}

// Matches on the construct data alone and ignores the equipment set, so the first entry wins if
// two sets share one item. The result points into _ProcessorsDictionary; the load callbacks do not
// keep it but look the entry up again.
std::pair<const WeaponViewControllerData, WeaponViewProcessorPair>* WeaponViewController::EntryOf(
    const ConstructData& data) {
    for (auto& entry : _ProcessorsDictionary)
        if (entry.first.ConstructData == data) return &entry;
    return nullptr;
}

// Depends on _CurrentLayer, which the caller must set first. Gives null when the layer list is
// absent or is not one of the keys made in the constructor.
IItemModelConstructor* WeaponViewController::DefaultConstructor() {
    auto it = _CurrentLayer.Layers ? _StandardItemConstructor.find(*_CurrentLayer.Layers)
                                   : _StandardItemConstructor.end();
    return it == _StandardItemConstructor.end() ? nullptr : it->second.get();
}

// First person goes by the current layer; third person, or a unit without person data, gets the
// shared third-person constructor.
IItemModelConstructor* WeaponViewController::UnitConstructor() {
    return Data && Data->PersonData && Data->PersonData->IsFPV() ? DefaultConstructor()
                                                                 : _TpsWeaponModelConstructor.get();
}

void WeaponViewController::UpdateController() {
    // Null until ProcessWeapon has found a processor for the first time. Of all the cached
    // processors, just the selected one is updated.
    if (_SelectedProcessor) _SelectedProcessor->Update();
}

void WeaponViewController::LateUpdateController() {
    if (_SelectedProcessor) _SelectedProcessor->LateUpdate();
}

// Works in two passes: the first lists the items of all equipment sets, the second requests their
// models. For units not seen in first person it then finds the melee item and watches its bone
// weight.
void WeaponViewController::CreateCache(const PleaseCacheWeaponViewsSignal&) {
    if (!Data || !Data->ItemEquipmentData) return;
    std::weak_ptr<bool> alive = _Alive;
    // Every model is asked for before any answers (a model built before answers at once), so the
    // cache completes after the last.
    std::vector<std::pair<std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>, ConstructData>>
        pending;
    for (const auto& [set, list] : Data->ItemEquipmentData->EquippedConstructionDatas)
        for (const ConstructData& data : list)
            if (data) {
                // An item that sits in two sets is listed twice and requested twice; Register
                // removes one listing for each model that arrives.
                _DatasForConstruct.push_back(data);
                pending.emplace_back(set, data);
            }
    // Named copies, not a structured binding: the callbacks below capture them.
    for (const auto& entry : pending) {
        const auto& set = entry.first;
        const auto& data = entry.second;
        // Must come before UnitConstructor, which in first person picks the constructor by this
        // layer.
        _CurrentLayer = data->ConstructionLayer;
        IItemModelConstructor* constructor = UnitConstructor();
        if (!constructor) continue;
        // The callback may run inside this call or much later, so it carries its own copies of the
        // set and the data and checks that the controller still exists.
        constructor->Construct(
            data, LoadingContext{LoadingSource::FirstLoad},
            [this, alive, set, data](core::ViewsContainer* model) {
                if (!alive.expired() && model) Register(set, data, model);
            },
            [this, alive, set, data](const std::string&) {
                if (alive.expired()) return;
                if (IItemModelConstructor* fallback = DefaultConstructor())
                    fallback->Construct(data, LoadingContext{LoadingSource::FirstLoad},
                                        [this, alive, set, data](core::ViewsContainer* model) {
                                            if (!alive.expired() && model) Register(set, data, model);
                                        },
                                        {});
            });
    }
    if (Person() != shared::protocol::PersonType::First) {
        // Cleared first, so that a selected set without a melee item does not leave the one from
        // an earlier call.
        _ActiveMelee = nullptr;
        const auto& selected =
            Data->SelectedEquipmentData ? Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
        if (const auto* list = Data->ItemEquipmentData->Find(selected))
            for (const ConstructData& data : *list)
                if (data && HasMeleeDefinition(*data)) {
                    // The first item of the selected set with a melee definition is taken.
                    _ActiveMelee = data;
                    break;
                }
        WatchMeleeWeight();
    }
}

// Lets the animation decide when the third-person melee model appears. Does nothing when the unit
// has no root view, no third-person view or no melee sync below it.
void WeaponViewController::WatchMeleeWeight() {
    battle::UnitRootView* views = UnitViews();
    auto* third = views ? views->GetView<ThirdPersonView>() : nullptr;
    engine::GameObject* body = third ? third->gameObject() : nullptr;
    auto* sync = body ? body->GetComponentInChildren<MeleeToBoneSync>(true) : nullptr;
    if (!sync) return;
    meleeWeightWatch_ = sync->OnWeightChanged.Subscribe([this](float weight) {
        // Only the full weight counts: a blend passing through 0.5 or 0.99 fires nothing.
        // _ActiveMelee is read at that moment and not when subscribing, and if it is null
        // OnShowMeleeView ignores the signal.
        if (weight == 1.0f && SignalBus)
            SignalBus->FireSignal(
                std::make_shared<matchnet::protocol::ShowMeleeViewSignal>(Data->IdData, _ActiveMelee));
    });
}

// Runs once for each model that arrives: makes the processor pair, stores it under its key, and
// takes the item off the pending list. When that list is empty the cache is complete.
void WeaponViewController::Register(const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>& set,
                                    const ConstructData& data, core::ViewsContainer* model) {
    WeaponViewControllerData key{set, data, engine::Ref<core::ViewsContainer>(model),
                                 engine::Ref<core::ViewsContainer>(model)};
    const ProcessorFactory* factory = nullptr;
    // There is no break, so a later match replaces an earlier one: an item with both Melee and
    // Primary layers gets the gun processors.
    for (const auto& [test, make] : _ConstructActions)
        if (test(*data)) factory = &make;
    // Reached when the item has none of the four known layers; it throws before anything is
    // stored.
    if (!factory) throw std::runtime_error("Cant find view processors for " + DefinitionIdOf(*data));
    WeaponViewProcessorPair pair = (*factory)(*this, key);
    // An equal key gets its pair replaced in place, so caching the same model again adds no second
    // entry.
    auto same = std::find_if(_ProcessorsDictionary.begin(), _ProcessorsDictionary.end(),
                             [&key](const auto& entry) { return entry.first.Equals(key); });
    if (same == _ProcessorsDictionary.end())
        _ProcessorsDictionary.emplace_back(std::move(key), pair);
    else
        same->second = pair;
    // Just the processor of the current person hears of the cached model; its partner in the pair
    // is stored without a call.
    if (std::shared_ptr<IWeaponViewProcessor> processor = ProcessorFor(pair)) processor->OnViewCached();

    auto pending = std::find(_DatasForConstruct.begin(), _DatasForConstruct.end(), data);
    if (pending != _DatasForConstruct.end()) _DatasForConstruct.erase(pending);
    // With three models pending, the first two arrivals leave two and then one and return here;
    // the third goes on.
    if (!_DatasForConstruct.empty()) return;
    // Must be set before the signals go out, because ReconstructView turns requests away until
    // then.
    IsInitialized = true;
    if (!SignalBus) return;
    // The news of the finished cache goes out before the request to show the active item, which
    // relies on that cache.
    SignalBus->FireSignal(WeaponViewesIsCachedSignal{Data->IdData});
    SignalBus->FireSignal(ReconstructWeaponViewSignal{Data->IdData});
}

void WeaponViewController::ReconstructView(const ReconstructWeaponViewSignal&) {
    if (!IsInitialized) {
        _Logger->LogWarning("View controller does not initialized yet.");
        return;
    }
    // Keeps a dead unit from taking a weapon in hand again. OnDeath calls ProcessWeapon directly,
    // so the drop itself is not stopped by this check.
    if (Data->DeathData && Data->DeathData->IsDead) {
        _Logger->LogWarning("Unit is dead! Ignore weapon switching!");
        return;
    }
    if (Data->ItemEquipmentData) ProcessWeapon(false, Data->ItemEquipmentData->ActiveItem());
}

// Drops the active item, and with a pistol in hand the previous item as well. In that case the
// second call selects last, so the previous item's processor is the one updated afterwards,
// provided it passes the checks in ProcessWeapon.
void WeaponViewController::OnDeath(const DeathLocalSignal&) {
    if (!Data->ItemEquipmentData) return;
    const ConstructData active = Data->ItemEquipmentData->ActiveItem();
    ProcessWeapon(true, active);
    // The main weapon put away for the pistol falls too.
    if (active && LayerHas(*active, matchnet::protocol::ConstructionLayer::Additional))
        ProcessWeapon(true, Data->ItemEquipmentData->PreviousActiveItem);
}

// Makes the item's processor the selected one and requests its model. isForDrop is not used here,
// only carried through to OnViewConstructed, also when the load falls back to the default
// constructor.
void WeaponViewController::ProcessWeapon(bool isForDrop, const ConstructData& data) {
    if (_ProcessorsDictionary.empty()) {
        _Logger->LogWarning("This client is not ready for weapon processing. Aborting..");
        return;
    }
    // A null item ends here too, since CreateCache leaves null entries out and so none is
    // registered.
    auto* entry = EntryOf(data);
    if (!entry) {
        _Logger->LogWarning("No cached weapon view for the construct data");
        return;
    }
    const auto& weapon = entry->first.ConstructData->Weapon;
    if (!weapon) {
        _Logger->LogWarning("Weapon item is null");
        return;
    }
    // Either source of a gun record is enough; an item with neither is not processed.
    if (!weapon->GetData<shared::protocol::GunGamePlayData>() && !ActiveWeapon::GunRecordOf(weapon.get())) {
        _Logger->LogWarning("Gun game play data is null!");
        return;
    }
    std::shared_ptr<IWeaponViewProcessor> processor = ProcessorFor(entry->second);
    if (!processor) return;
    // Selected before the model is requested, so updates already go to this processor while the
    // load is running.
    _SelectedProcessor = processor;
    // Taken from the processor, and set before UnitConstructor because that call reads it.
    _CurrentLayer.Layers = processor->ConstructionLayer();
    IItemModelConstructor* constructor = UnitConstructor();
    if (!constructor) return;
    std::weak_ptr<bool> alive = _Alive;
    // The callback holds the processor itself, so a pair replaced in the dictionary during the
    // load does not take it away. The model passed in is not used.
    constructor->Construct(
        data, LoadingContext{LoadingSource::InHandLoad},
        [processor, alive, isForDrop](core::ViewsContainer*) {
            if (!alive.expired()) processor->OnViewConstructed(isForDrop);
        },
        [this, alive, data, isForDrop](const std::string&) {
            if (!alive.expired()) ReconstructWithDefault(data, isForDrop);
        });
}

// The second attempt after a failed load. In third person it switches from the shared constructor
// to the one for the item's layer; in first person it asks the same constructor again.
void WeaponViewController::ReconstructWithDefault(const ConstructData& data, bool isForDrop) {
    auto* entry = EntryOf(data);
    if (!entry) {
        _Logger->LogWarning("No cached weapon view for the construct data");
        return;
    }
    // Entry and person are looked up afresh, as either may have changed between the request and
    // its failure.
    std::shared_ptr<IWeaponViewProcessor> processor = ProcessorFor(entry->second);
    if (!processor) return;
    _CurrentLayer.Layers = processor->ConstructionLayer();
    IItemModelConstructor* constructor = DefaultConstructor();
    if (!constructor) return;
    std::weak_ptr<bool> alive = _Alive;
    // The failure handler is left empty, so there is no third attempt.
    constructor->Construct(data, LoadingContext{LoadingSource::InHandLoad},
                           [processor, alive, isForDrop](core::ViewsContainer*) {
                               if (!alive.expired()) processor->OnViewConstructed(isForDrop);
                           },
                           {});
}

// Shows the melee model without touching _SelectedProcessor, so updates keep going to the item
// chosen by ProcessWeapon. The signal's unit is not compared; data that this controller has not
// cached ends at the warning.
void WeaponViewController::OnShowMeleeView(
    const std::shared_ptr<matchnet::protocol::ShowMeleeViewSignal>& signal) {
    // Null construct data is expected: WatchMeleeWeight sends it for a unit whose selected set has
    // no melee item.
    if (!signal || !signal->ConstructData) return;
    const ConstructData data = signal->ConstructData;
    auto* entry = EntryOf(data);
    if (!entry) {
        _Logger->LogWarning("No cached weapon view for the construct data");
        return;
    }
    std::shared_ptr<IWeaponViewProcessor> processor = ProcessorFor(entry->second);
    if (!processor) return;
    // Here the layer comes from the item and not from the processor; it must still be set before
    // UnitConstructor.
    _CurrentLayer = data->ConstructionLayer;
    IItemModelConstructor* constructor = UnitConstructor();
    if (!constructor) return;
    std::weak_ptr<bool> alive = _Alive;
    constructor->Construct(
        data, LoadingContext{LoadingSource::InHandLoad},
        [processor, alive](core::ViewsContainer*) {
            if (!alive.expired()) processor->OnViewConstructed(false);
        },
        [this, alive, data](const std::string&) {
            // Passes false, as a melee model shown this way is never a drop.
            if (!alive.expired()) ReconstructWithDefault(data, false);
        });
}

void WeaponViewController::OnWeaponCollidersTrigger(const WeaponCollidersEnabledSignal& signal) {
    // Compares the id values and not the records, and ignores signals that are meant for other
    // units.
    if (!signal.Id || !Data->IdData || signal.Id->Id != Data->IdData->Id) return;
    if (!Data->ItemEquipmentData) return;
    auto* entry = EntryOf(Data->ItemEquipmentData->ActiveItem());
    if (!entry) {
        _Logger->LogWarning("No cached weapon view for the construct data");
        return;
    }
    if (!entry->first.ConstructData->Weapon) return;
    // Reaches the active item's processor for the current person; the other person's processor and
    // the items put away are left alone.
    if (std::shared_ptr<IWeaponViewProcessor> processor = ProcessorFor(entry->second))
        processor->TriggerWeaponColliders(signal.Enabled);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::WeaponViewController)
