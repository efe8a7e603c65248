/*
 * Builds a set of aim controllers for each unit and keeps them running through the match. Load
 * fetches settings and subscribes to the signal bus; each created unit is then added to its team's
 * target list and given controllers that look at the other team's list. From there two paths lead
 * into the controllers: Tick updates them all once per frame, and Forward passes a battle signal
 * to the controllers of the unit it names. The end-of-game signal stops the frame updates.
 */
#include "battle/aim/AimContextService.h"

#include <utility>

#include "battle/aim/AimControllers.h"
#include "battle/common/aim/AimUnit.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/AimSignals.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/SmallViewSignals.h"
#include "battle/common/weapons/MeleeAimController.h"
#include "battle/common/weapons/RecoilControllers.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/weapons/DropHeatSignal.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::aim {

// Collaborators that were not supplied get stand-alone defaults first, because the settings are
// read from the service right after and the input source is handed to controllers later.
void AimContextService::Load() {
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    if (!_InputService) _InputService = std::make_shared<HeadlessTouchSource>();
    if (!_UserSettings) _UserSettings = core::FGSettingsService::Defaults();
    _AimInputSettings = _SettingsGame->GetSettings<AimInputSettings>();
    _AimSettings = _SettingsGame->GetSettings<AimSettings>();
    aimAssistSettings_ = _SettingsGame->GetSettings<AimAssistSettings>();
    sensitivitySettings_ = _SettingsGame->GetSettings<SensitivitySettings>();
    headSettings_ = _SettingsGame->GetSettings<HeadSettings>();

    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnDataCreated(s->Data);
        },
        this);
    // The local player's unit may become user-driven only after it was created, so the record Tick
    // checks is set here as well as in OnDataCreated.
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            if (!s.Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::AimDataGroup>(
                    *s.Data);
            if (IsLocalUnit(*group) && IsUserDriven(*group)) LocalPlayerAimData = group;
            if (group->IdData) _SignalBus->FireSignal(UpdateAimControllersSignal{group->IdData});
        },
        this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { Unload(); }, this);
    bus.Subscribe<movement::GunshotAimAssistantSignal>(
        [this](const movement::GunshotAimAssistantSignal& s) { Forward(s.ShootSourceId, s); }, this);
    bus.Subscribe<matchnet::protocol::ShootNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
            if (s && s->sourceId) Forward(s->sourceId->Id, *s);
        },
        this);
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (s.ReceiverId) Forward(s.ReceiverId->Id, s);
        },
        this);
    bus.Subscribe<matchnet::protocol::DropHeatSignal>(
        [this](const std::shared_ptr<matchnet::protocol::DropHeatSignal>& s) {
            if (s && s->Id) Forward(s->Id->Id, *s);
        },
        this);
    bus.Subscribe<AimAssistEnableSignal>([](const AimAssistEnableSignal&) {}, this);
    if (_EngineEventProvider) {
        _update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(); });
        lateUpdate_ = _EngineEventProvider->OnLateUpdate().Subscribe([] {});
    }
    // Both lists must exist before the first unit arrives. A team 0 unit created first then holds
    // the still empty team 1 list and sees the opponents that are added to it later.
    for (std::uint8_t team : {0, 1})
        if (!Targets[team]) Targets[team] = std::make_shared<TargetList>();
}

// Ends only the per-frame callbacks; the target lists and controllers keep their contents.
void AimContextService::Unload() {
    _update.Reset();
    lateUpdate_.Reset();
}

// Signals for a unit without controllers are dropped.
template <class TSignal>
void AimContextService::Forward(std::int32_t unitId, const TSignal& signal) {
    auto it = AimControllers.find(unitId);
    if (it == AimControllers.end()) return;
    // The list as it was when the signal came: a listener may change the unit's controllers.
    ControllerList nested;
    // The outermost call reuses one member list. A listener that causes another signal re-enters
    // this method, and the inner call then needs its own list, or it would overwrite the one still
    // being walked.
    ControllerList& list = forwardDepth_ == 0 ? forwarded_ : nested;
    list.assign(it->second.begin(), it->second.end());
    ++forwardDepth_;
    // The destructor restores the depth and lets go of the controllers even if a listener throws;
    // a depth left above zero would keep the member list out of use.
    struct Done {
        ControllerList& list;
        int& depth;
        ~Done() {
            list.clear();
            --depth;
        }
    } done{list, forwardDepth_};
    // A controller receives only the signal types whose listener interface it implements; the cast
    // gives null for the others.
    for (const auto& controller : list)
        if (auto* listener = dynamic_cast<IAimSignalListener<TSignal>*>(controller.get()))
            listener->OnAimSignal(signal);
}

// A unit without an id is skipped entirely, since the controllers are stored under that id.
void AimContextService::OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::AimDataGroup>(*unit);
    if (!group->IdData) return;
    if (group->AimAssistanceData)
        group->AimAssistanceData->AimAdditionalDistance = static_cast<float>(_AimSettings->MaxAimDistance);
    if (IsLocalUnit(*group) && IsUserDriven(*group)) LocalPlayerAimData = group;
    // A unit without team data counts as team 0.
    const std::uint8_t team = group->TeamData ? group->TeamData->Index : 0;
    auto& own = Targets[team];
    if (!own) own = std::make_shared<TargetList>();
    own->push_back(group);
    std::shared_ptr<const TargetList> opposing;
    // Takes the first list of a different team in the map's order. The pointer is shared, not the
    // contents copied, so the controllers follow later additions.
    for (const auto& [index, list] : Targets)
        if (index != team) {
            opposing = list;
            break;
        }
    // This list belongs to no team, so controllers given it will not see units that join later.
    if (!opposing) opposing = std::make_shared<const TargetList>();
    // Assignment replaces the controllers if the id is already present.
    AimControllers[group->IdData->Id] = GetControllers(group, opposing);
}

// The order of the returned list is the order in which Tick updates the controllers and Forward
// offers them a signal: input, recoil, rotation, result, melee.
AimContextService::ControllerList AimContextService::GetControllers(
    const std::shared_ptr<matchnet::protocol::AimDataGroup>& group,
    const std::shared_ptr<const TargetList>& targets) {
    auto input =
        std::make_shared<UserAimInputController>(group, sensitivitySettings_, _Logger, _AimInputSettings);
    input->InputService = _InputService;
    return {input, std::make_shared<weapons::AimRecoilController>(group, _Logger),
            std::make_shared<AimRotationController>(group, aimAssistSettings_, _Logger, _UserSettings),
            std::make_shared<AimResultController>(group, _AimSettings, _Logger),
            std::make_shared<weapons::MeleeAimController>(
                group, targets, _SignalBus, _SettingsGame->GetSettings<MeleeSettings>(), _Logger)};
}

// The pointer refers to the stored list, so it is valid only while the unit's entry stays in the
// map; an unknown id gives null.
const AimContextService::ControllerList* AimContextService::ControllersOf(std::int32_t unitId) const {
    auto it = AimControllers.find(unitId);
    return it == AimControllers.end() ? nullptr : &it->second;
}

// Nothing is updated without a connection, for bots as well as for the player.
void AimContextService::Tick() {
    if (!_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected()) return;
    // A client whose player is driven by the bot code from the start has no user-driven unit: its
    // bots still turn. A local player whose records are still incomplete holds the tick back.
    if (LocalPlayerAimData && !LocalPlayerAimData->LookRotationData) return;
    // Each unit's whole chain finishes before the next unit's starts.
    for (auto& [id, list] : AimControllers)
        for (const auto& controller : list) controller->UpdateController();
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AimContextService)
