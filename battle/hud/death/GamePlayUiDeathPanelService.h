#pragma once

#include <memory>
#include <string>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/SpawnSettings.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/states/StatelessMachine.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/views/progress/SpawnProgressLine.h"

namespace fox::battle::hud {

// The respawn phases of the death panel; one instance of each is a key of the machine.
class RespawnBlockState {
public:
    virtual ~RespawnBlockState() = default;
    virtual std::string ToString() const = 0;
};
class AnyState final : public RespawnBlockState {
public:
    std::string ToString() const override { return "AnyState"; }
};
class RespawnLockedState final : public RespawnBlockState {
public:
    std::string ToString() const override { return "RespawnLockedState"; }
};
class RespawnUnLockedState final : public RespawnBlockState {
public:
    std::string ToString() const override { return "RespawnUnLockedState"; }
};
class SendRespawnRequestState final : public RespawnBlockState {
public:
    std::string ToString() const override { return "SendRespawnRequestState"; }
};

// The local player's flags the death panel writes (the control point marker reads HideCPMarker).
class DeathUIDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(DeathUIDataGroup, "UI.Services.DeathUIDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<matchnet::protocol::UIScaleData> UIScaleData;
    FOX_DATA_GROUP(DeathUIDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(UIScaleData))
};

// The countdown from death to respawn: locked over the block time (a line runs down, the control
// point markers hidden), then unlocked (the spawn button in, a timer and two lines over the automatic
// delay), then the request by itself, repeated once a second until the player lives.
class GamePlayUiDeathPanelService final : public battle::GameContextService {
    FOX_CLASS(GamePlayUiDeathPanelService, "UI.Services.GamePlayUiDeathPanelService",
              battle::GameContextService)
    FOX_DEPENDENCIES(GamePlayUiDeathPanelService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_SettingsGameService))

public:
    static constexpr float kFadeSeconds = 0.21f;
    static constexpr float kRequestRepeatSeconds = 1.0f;
    using Machine = matchnet::protocol::states::StatelessMachine<std::shared_ptr<RespawnBlockState>>;

    GamePlayUiDeathPanelService();

    void Load() override;
    void Unload() override;

    void OnDeathEntry();
    void OnLifeEntry();
    // One step of the machine; the per-frame routine runs it on odd frames.
    void Step();

    std::shared_ptr<RespawnBlockState> CurrentState() const;
    bool IsDead() const { return _IsDead; }
    float RespawnUnLockTime() const { return _RespawnUnLockTime; }
    float AutorespawnTime() const { return _AutorespawnTime; }
    const std::shared_ptr<RespawnBlockState>& Any() const { return _AnyState; }
    const std::shared_ptr<RespawnBlockState>& Locked() const { return _RespawnLockedState; }
    const std::shared_ptr<RespawnBlockState>& UnLocked() const { return _RespawnUnLockedState; }
    const std::shared_ptr<RespawnBlockState>& SendRequest() const { return _SendRespawnRequestState; }
    const std::shared_ptr<DeathUIDataGroup>& UserData() const { return _UserData; }

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;

private:
    void BuildMachine();
    void SetHideCPMarker(bool hide);
    void FadeSpawnButton(bool show);

    engine::Ref<core::Panel> _PlayerDeathPanel;
    engine::Ref<core::Panel> _EquipmentSelectionPanel;
    engine::Ref<ui::SpawnButtonView> _SpawnCanvasView;
    engine::Ref<ui::SpawnTimerText> _SpawnTimerText;
    engine::Ref<ui::SpawnProgressLine> _SpawnProgressLine;
    engine::Ref<ui::SimpleProgressLine> _RespawnProgressLine;
    engine::Ref<ui::DeltaColorView> _RespawnProgressLineColorView;
    std::shared_ptr<core::SpawnSettings> _SpawnSettings;
    bool _IsDead = false;
    bool _SignalShot = true;
    float _RespawnUnLockTime = 0;
    float _AutorespawnTime = 0;
    // The game time of the last automatic request, and the whole seconds the timer shows.
    float _LastRequestTime = 0;
    int _ShownSeconds = -1;
    std::shared_ptr<RespawnBlockState> _RespawnLockedState;
    std::shared_ptr<RespawnBlockState> _RespawnUnLockedState;
    std::shared_ptr<RespawnBlockState> _SendRespawnRequestState;
    std::shared_ptr<RespawnBlockState> _AnyState;
    std::unique_ptr<Machine> _StatelessMachine;
    std::shared_ptr<DeathUIDataGroup> _UserData;
    int uiListener_ = 0;
    rt::ScopedSubscription tick_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::hud
