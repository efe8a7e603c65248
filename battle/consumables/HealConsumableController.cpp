/*
 * Runs one heal item of a unit, from the local request to the predicted effect. A request is
 * checked against weapon state, count and missing health or armour, then sent, leaving pending
 * flags and a state block key behind. A new confirmation clears the flags and starts one timer per
 * heal tick, plus a delayed one that releases the key and adds the effects. Denial clears flags
 * and key; death also kills the timers. Separately, a use puts the kit model in the hands of the
 * person view in play.
 */
#include "battle/consumables/HealConsumableController.h"

#include <algorithm>
#include <utility>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/damage/GameEffects.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/TimerSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/StateMarkers.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/logging/ConsoleLog.h"
#include "core/pools/PoolRequest.h"
#include "core/pools/SceneObjectReference.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemDurationDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::battle::consumables {

using matchnet::protocol::HealType;

// The body reads the base's members, because most parameters have been moved from by then. The
// prewarm service is not moved, so it can still be passed on below.
HealConsumableController::HealConsumableController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
    std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
    std::shared_ptr<core::ILogger> logger, std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
    SendNetworkMessage sendNetworkMessageSignal, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<ConsumableGamePlayGroup> inventoryData, std::shared_ptr<rt::Object> hpButtonView,
    std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
    std::shared_ptr<rt::Object> componentPoolContainer,
    const std::shared_ptr<matchnet::BattlePreWarmService>& battlePreWarmService)
    : HealControllerBase(data, std::move(itemDescriptor), std::move(resourceLoaderService),
                         std::move(definitionsData), std::move(logger), std::move(itemConfig),
                         std::move(sendNetworkMessageSignal), std::move(signalBus), std::move(inventoryData),
                         std::move(updatableTimers), std::move(componentPoolContainer)),
      _HpButtonView(std::move(hpButtonView)) {
    auto gamePlay = GamePlayData();
    if (ItemConfig && ItemConfig->ItemNetworkDefinitions && gamePlay && gamePlay->ItemDef)
        if (const auto* found = ItemConfig->ItemNetworkDefinitions->TryGetValue(gamePlay->ItemDef))
            _ItemNetworkDefinition = *found;
    auto heal = Def<shared::protocol::ItemHealDef>();
    if (Data && Data->BotItems && heal) {
        // The kind is numbered one above the healing type, so type 0 is stored as kind 1.
        // Reordering either enum breaks this link.
        Data->BotItems->FAKType =
            static_cast<BotItems::FAKKind>(static_cast<std::uint8_t>(heal->HealingType) + 1);
        Data->BotItems->FAKDescriptor = ItemDescriptor;
        auto cooldown = Def<shared::ItemCooldownDef>();
        Data->BotItems->FAKCooldown = cooldown ? cooldown->Cooldown : 0.0f;
    }
    LoadKitView(battlePreWarmService);
    if (Data && Data->IsLocalPlayer() && SignalBus && gamePlay)
        SignalBus->FireSignal(MedkitNumberChanged{gamePlay->CurrentCount});
    if (Data && Data->HealData) {
        std::weak_ptr<std::vector<std::string>> changers = _HealthChangers;
        // True while a delayed heal or stim timer waits, since KeepTimer drops the id when it
        // ends. Tick timers sit in _Tickers and do not count. The list is held weakly, so a
        // provider that outlives this controller answers false.
        Data->HealData->HealActivated = shared::protocol::Provider<bool()>([changers] {
            auto list = changers.lock();
            return list && !list->empty();
        });
    }
    std::weak_ptr<shared::protocol::HealthData> health = Data ? Data->HealthData : nullptr;
    // Health is kept as an offset from the maximum: 0 is full, -30 means 30 are missing. The half
    // point of slack treats -0.4 as full and -0.6 as hurt. If the health data is gone the answer
    // is full, which refuses the kit.
    auto fullHp = [health] {
        auto h = health.lock();
        return !h || h->HealValue() > -0.5f;
    };
    auto fullArmor = [health] {
        auto h = health.lock();
        return !h || h->ArmorValue() > -0.5f;
    };
    _KitActivationMap[HealType::Hp] = fullHp;
    _KitActivationMap[HealType::Armor] = fullArmor;
    // A kit of type None is refused only when both are full; with health at 0 and armour at -20 it
    // may still be used.
    _KitActivationMap[HealType::None] = [fullHp, fullArmor] { return fullHp() && fullArmor(); };
}

HealType HealConsumableController::HealingType() const {
    auto heal = Def<shared::protocol::ItemHealDef>();
    return heal ? static_cast<HealType>(static_cast<std::int32_t>(heal->HealingType)) : HealType::None;
}

std::shared_ptr<matchnet::protocol::HealActivationData> HealConsumableController::ActivationData() const {
    return std::make_shared<matchnet::protocol::HealActivationData>(ServerTime ? ServerTime() : 0);
}

// Runs the checks before touching state, so a refused request leaves no flag or key to undo. The
// warning is returned as a function, left to the caller to run.
LocalRequestResult HealConsumableController::OnLocalRequest(bool infinite) {
    auto logger = _Logger;
    auto warn = [logger](std::string text) -> std::function<void()> {
        return [logger, text = std::move(text)] {
            if (logger) logger->LogWarning(text);
        };
    };
    auto machine =
        Data && Data->StateData ? Data->StateData->DataMachine<weapons::ActionStateMachine>() : nullptr;
    if (machine && !machine->IsCurrentState<weapons::ICanHeal>()) {
        const auto& state = machine->CurrentState();
        const auto* object = dynamic_cast<const rt::Object*>(state.get());
        return {false, warn("Heal in state <b>" + (object ? object->GetType().Name() : std::string("null")) +
                            "</b> is now allowed")};
    }
    auto gamePlay = GamePlayData();
    const std::int32_t count = gamePlay ? gamePlay->CurrentCount : 0;
    if (count <= 0 && !infinite) return {false, warn("Cant activate heal because of inventory is empty")};
    auto heal = Def<shared::protocol::ItemHealDef>();
    // An item that restores nothing, such as a pure stim, is not held back by full health or
    // armour.
    if (heal && (heal->InstaHeal != 0 || heal->TickHeal != 0)) {
        auto check = _KitActivationMap.find(HealingType());
        if (check != _KitActivationMap.end() && check->second())
            return {false, warn("Cant activate heal because full hp/armor")};
    }
    _ActivationPending = true;
    if (Data && Data->HealData) Data->HealData->MedkitPending = true;
    auto signal = std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
        ItemDescriptor, ActivationData(), count);
    if (!SendNetworkMessageSignal || !SendNetworkMessageSignal(signal)) {
        // Nothing left this client: nothing will confirm or refuse it.
        ClearPending();
        return {false, {}};
    }
    // Both signals share one key, so clearing its flag in ReleaseBlock reaches whoever kept it. It
    // is made only after the send succeeded, since the failure path above clears just the pending
    // flags.
    blockKey_ = std::make_shared<weapons::StateBlockerKey>(true);
    auto unitId = Data ? Data->IdData : nullptr;
    if (SignalBus) {
        SignalBus->FireSignal(weapons::HealAnimatorSignal{unitId, blockKey_});
        SignalBus->FireSignal(weapons::HealingInputSignal{unitId, blockKey_});
    }
    AwaitConfirmation();
    return {true, {}};
}

// Builds the kit model once, at construction. A failure on the way leaves _HealView empty, and the
// methods that show the kit check for that.
void HealConsumableController::LoadKitView(const std::shared_ptr<matchnet::BattlePreWarmService>& preWarm) {
    auto prefab = Def<shared::ItemPrefabDef>();
    if (!prefab) {
        if (_Logger) _Logger->LogError("Cant get item prefab for heal");
        return;
    }
    const std::string path = prefab->PrefabPath.ValueOr(std::string());
    if (path.empty()) return;
    // The loader is asked only when the prewarm service is absent or returns nothing.
    engine::Object* loaded = preWarm ? preWarm->GetItemResource(core::PoolRequest(path, false)) : nullptr;
    if (!loaded)
        loaded = ResourceLoaderService ? ResourceLoaderService->LoadResource<core::SceneObjectReference>(path)
                                       : nullptr;
    engine::GameObject* kit = core::TemplateOfReference(loaded);
    if (!kit) return;
    _Resource = engine::Ref<engine::GameObject>(kit);
    auto* copy = engine::Object::Instantiate(kit);
    _HealView = engine::Ref<HealView>(copy ? copy->GetComponent<HealView>() : nullptr);
    if (copy) copy->SetActive(false);
}

engine::GameObject* HealConsumableController::PersonView(bool firstPerson) const {
    UnitRootView* root = Data ? RootViewOf(Data->ViewData.get()) : nullptr;
    if (!root) return nullptr;
    engine::Component* person = nullptr;
    if (firstPerson)
        person = root->GetComponentInChildren<FirstPersonView>(true);
    else
        person = root->GetComponentInChildren<ThirdPersonView>(true);
    return person ? person->gameObject() : nullptr;
}

// Hangs the kit under the heal root of the chosen person view, then hands it to the bone sync. It
// can be called again to move the kit to the other view, as OnUnitDead does.
void HealConsumableController::HoldKit(bool firstPerson) {
    HealView* kit = _HealView.get();
    engine::GameObject* person = PersonView(firstPerson);
    if (!kit || !person) return;
    const auto personType =
        firstPerson ? shared::protocol::PersonType::First : shared::protocol::PersonType::Third;
    ui::HealRootView* root = nullptr;
    for (auto* candidate : person->GetComponentsInChildren<ui::HealRootView>(true))
        if (candidate->PersonType == personType) {
            root = candidate;
            break;
        }
    // Without a matching root the kit keeps its current parent, and the sync receives that parent
    // instead.
    if (root) {
        kit->transform()->SetParent(root->transform(), false);
        kit->transform()->SetLocalPositionAndRotation(engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    }
    auto* sync = person->GetComponentInChildren<HealToBoneSync>(true);
    if (!sync) {
        core::ConsoleLog::LogWarning("Cant get ItemToBoneWeightSync");
        return;
    }
    sync->Push(kit, kit->transform()->parent());
}

void HealConsumableController::SetKitLayer(std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    HealView* kit = _HealView.get();
    if (!kit || layer < 0) return;
    // A layer belongs to a single object and is not passed down to children, so each part is set
    // by itself.
    for (auto* part : kit->gameObject()->GetComponentsInChildren<engine::Transform>(true))
        part->gameObject()->set_layer(layer);
}

void HealConsumableController::OnActivatedUse(const std::shared_ptr<matchnet::protocol::HealActivationData>&,
                                              const std::shared_ptr<HealStrategy>&) {
    // The kit is shown in the hands of the person view the unit is seen in.
    const bool firstPerson = Data && Data->PersonData && Data->PersonData->IsFPV();
    // Remembered for OnUnitDead, which moves the kit to the third-person body only if it was last
    // shown in first person.
    _ViewInFPV = firstPerson;
    if (HealView* kit = _HealView.get()) {
        kit->gameObject()->SetActive(true);
        SetKitLayer(firstPerson ? core::gameplay::LayerUtils::PlayerHands : std::string_view("Default"));
    }
    HoldKit(firstPerson);
}

// The same use can be named more than once, so the local effects run only when the value differs
// from the last one seen. With values 5, 5, 7 they run for the first 5 and for 7, while the base
// is called all three times.
void HealConsumableController::OnActivationConfirmed(
    const matchnet::match::UnitItemDescriptor& itemDescriptor, std::optional<std::int32_t> lastActivationData,
    bool infinite) {
    if (!lastActivationData || lastActivationData == _LastActivationData) {
        HealControllerBase::OnActivationConfirmed(itemDescriptor, lastActivationData, infinite);
        return;
    }
    _LastActivationData = lastActivationData;
    if (_Logger)
        _Logger->Log(rt::Format("Activation confirmed for: {0}/{1}",
                                itemDescriptor.ItemId ? itemDescriptor.ItemId->Id : 0,
                                itemDescriptor.UnitIntId ? itemDescriptor.UnitIntId->Id : 0));
    HealControllerBase::OnActivationConfirmed(itemDescriptor, lastActivationData, infinite);
    ClearPending();
    auto view = Data ? Data->ViewData : nullptr;
    if (SignalBus) SignalBus->FireSignal(AidKitUseSignal{view});
    auto heal = Def<shared::protocol::ItemHealDef>();
    // Tick i fires after i delays: a delay of 0.5 with 3 ticks gives signals at 0.5, 1.0 and 1.5.
    // These only announce the ticks; the healing effect comes from StartFirstAidPrediction.
    if (heal)
        for (std::int32_t i = 1; i <= heal->TickNumber; ++i) {
            auto bus = SignalBus;
            KeepTimer(_Tickers, heal->TickDelay * static_cast<float>(i), [bus, view] {
                if (bus) bus->FireSignal(AidKitTickSignal{view});
            });
        }
    const bool local = Data && Data->IsLocalPlayer();
    auto gamePlay = GamePlayData();
    if (local && SignalBus && gamePlay)
        SignalBus->FireSignal(MedkitNumberChanged{gamePlay->CurrentCount - 1});
    if (heal) {
        StartFirstAidPrediction();
        if (local && SignalBus) {
            // The whole kit: an instant 20 plus 4 ticks of 5 makes 40. With 30 health missing, 30
            // goes into the first number and 10 into the second, which is 0 for a kit of type Hp.
            const float total =
                static_cast<float>(heal->InstaHeal) + static_cast<float>(heal->TickHeal * heal->TickNumber);
            const float missing = Data->HealthData ? -Data->HealthData->HealValue() : 0.0f;
            const float h = std::min(missing, total);
            SignalBus->FireSignal(
                HealLocalSignal{static_cast<std::int32_t>(h),
                                HealingType() == HealType::Hp ? 0 : static_cast<std::int32_t>(total - h)});
        }
    }
    if (Def<shared::protocol::ItemStimDef>()) StartStimEffect();
}

// The id enters the list before the timer is made and leaves it before onEnd runs, so onEnd
// already sees the list without it. The weak capture means a waiting timer does not keep the list
// alive.
void HealConsumableController::KeepTimer(const std::shared_ptr<std::vector<std::string>>& list,
                                         float duration, std::function<void()> onEnd) {
    const std::string id = NewTimerId("HealTimer");
    list->push_back(id);
    std::weak_ptr<std::vector<std::string>> weak = list;
    MakeTimer(id, duration, [weak, id, onEnd = std::move(onEnd)] {
        if (auto l = weak.lock()) l->erase(std::remove(l->begin(), l->end(), id), l->end());
        if (onEnd) onEnd();
    });
}

// Reads the definition now and adds the effects once _HealActivationDelay has passed. With 4 ticks
// of 5 and a tick delay of 0.5, the tick part is one effect of 20 lasting 2.0, not four steps.
void HealConsumableController::StartFirstAidPrediction() {
    auto heal = Def<shared::protocol::ItemHealDef>();
    if (!heal || heal->TickNumber < 1) return;
    auto bus = SignalBus;
    auto unit = Data ? Data->IdData : nullptr;
    const auto type = static_cast<std::uint8_t>(HealingType());
    const float insta = static_cast<float>(heal->InstaHeal);
    const float instaTime = _InstaHealApplyTime;
    const float duration = heal->TickDelay * static_cast<float>(heal->TickNumber);
    const float ticks = static_cast<float>(heal->TickNumber * heal->TickHeal);
    // The callback uses this directly, so the controller has to live until the timer ends or is
    // killed. Keeping the id in _HealthChangers lets OnUnitDead kill it.
    KeepTimer(_HealthChangers, _HealActivationDelay,
              [this, bus, unit, type, insta, instaTime, duration, ticks] {
                  ReleaseBlock();
                  if (!bus) return;
                  // An instant part of 0 adds no effect; otherwise it runs beside the tick effect,
                  // over _InstaHealApplyTime.
                  if (insta > 0)
                      bus->FireSignal(std::make_shared<effects::GameEffectAddedSignal>(
                          unit, std::make_shared<effects::HealingEffect>(instaTime, insta, type, true)));
                  bus->FireSignal(std::make_shared<effects::GameEffectAddedSignal>(
                      unit, std::make_shared<effects::HealingEffect>(duration, ticks, type, true)));
              });
}

void HealConsumableController::StartStimEffect() {
    auto stim = Def<shared::protocol::ItemStimDef>();
    auto lasting = Def<shared::protocol::ItemDurationDef>();
    auto bus = SignalBus;
    auto unit = Data ? Data->IdData : nullptr;
    const float duration = lasting ? static_cast<float>(lasting->Duration) : 0.0f;
    const std::int32_t mod = stim ? stim->SpeedMod : 0;
    // Shares the heal's delay and list, so HealActivated is true for a waiting stim too. When the
    // item also heals, the later ReleaseBlock finds no key and does nothing.
    KeepTimer(_HealthChangers, _HealActivationDelay, [this, bus, unit, duration, mod] {
        ReleaseBlock();
        if (bus)
            bus->FireSignal(std::make_shared<effects::GameEffectAddedSignal>(
                unit, std::make_shared<effects::SpeedEffect>(duration, mod)));
    });
}

// The flag is cleared before the pointer is dropped, because others may hold the same key and can
// learn of the release only through it.
void HealConsumableController::ReleaseBlock() {
    if (blockKey_) blockKey_->IsActive = false;
    blockKey_ = nullptr;
}

void HealConsumableController::ClearPending() {
    _ActivationPending = false;
    if (Data && Data->HealData) Data->HealData->MedkitPending = false;
}

// Timers of an earlier confirmed use are left running; a denied use has started none.
void HealConsumableController::OnActivationDenied(const matchnet::match::UnitItemDescriptor&) {
    ClearPending();
    ReleaseBlock();
}

void HealConsumableController::OnUnitDead() {
    // Both lists go to KillTimers as one copy and are then cleared, which also turns HealActivated
    // false.
    std::vector<std::string> ids(_HealthChangers->begin(), _HealthChangers->end());
    ids.insert(ids.end(), _Tickers->begin(), _Tickers->end());
    KillTimers(ids);
    _HealthChangers->clear();
    _Tickers->clear();
    ClearPending();
    StopAwaitingConfirmation();
    ReleaseBlock();
    if (SignalBus && ItemDescriptor)
        SignalBus->FireSignal(StopTimer{std::to_string(ItemDescriptor->GetHashCode())});
    // A kit last shown in first person goes to the body's hands.
    if (_ViewInFPV && *_ViewInFPV) {
        // Cleared here so that another death call does not move the kit again, unless it has since
        // been shown in first person.
        _ViewInFPV = false;
        SetKitLayer(core::gameplay::LayerUtils::Bones);
        HoldKit(false);
    }
}

void HealConsumableController::OnUnitAlive() {
    CancellationToken->RequestCancel();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::HealConsumableController)
