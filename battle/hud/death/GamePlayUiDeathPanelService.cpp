/*
 * Turns the interface's state changes into a dead flag and two deadlines, which a small state
 * machine then polls against the game clock. Load finds the views, hooks up the listeners and
 * builds the machine; Step, run every other frame, moves the machine along and redraws the lines
 * and the timer. Nothing pushes the machine directly, so a death or a return to life shows only
 * when it is next stepped. A view lookup may come up empty, and each use of a view checks for
 * that.
 */
#include "battle/hud/death/GamePlayUiDeathPanelService.h"

#include <cmath>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "ui/views/progress/ProgressLine.h"
#include "ui/views/progress/RespawnProgressLine.h"

namespace fox::battle::hud {

namespace {

// Gives null for a missing panel too, so Load can search under either panel without testing it
// first.
template <class TView>
TView* DeathPanelViewUnder(engine::Component* root) {
    return root ? root->gameObject()->GetComponentInChildren<TView>(true) : nullptr;
}

}  // namespace

// The state objects are made here rather than in BuildMachine, so the accessors return valid keys
// even before Load.
GamePlayUiDeathPanelService::GamePlayUiDeathPanelService()
    : _RespawnLockedState(std::make_shared<RespawnLockedState>()),
      _RespawnUnLockedState(std::make_shared<RespawnUnLockedState>()),
      _SendRespawnRequestState(std::make_shared<SendRespawnRequestState>()),
      _AnyState(std::make_shared<AnyState>()) {}

void GamePlayUiDeathPanelService::Load() {
    if (_GameUiService)
        uiListener_ = _GameUiService->AddStateChangeListener(
            [this](const std::shared_ptr<GameUiState>& left, const std::shared_ptr<GameUiState>& entered) {
                if (!entered || entered == left) return;
                // Killed and dead count alike as death. A state that is none of these three leaves
                // the flag and the deadlines as they are.
                if (dynamic_cast<KilledState*>(entered.get()) || dynamic_cast<DeadState*>(entered.get()))
                    OnDeathEntry();
                else if (dynamic_cast<LiveState*>(entered.get()))
                    OnLifeEntry();
            });
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s || !s->Data) return;
            auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<DeathUIDataGroup>(*s->Data);
            // Only a group marked as the current client's is kept; other units' groups pass by
            // without replacing it.
            if (group && group->CurrentData && group->CurrentData->IsCurrent()) _UserData = std::move(group);
        },
        this);
    auto* death = _GameUiService ? _GameUiService->GetPanel<modes::PlayerDeathPanel>() : nullptr;
    auto* equipment =
        _GameUiService ? _GameUiService->GetPanel<equipment::EquipmentSelectionPanel>() : nullptr;
    _PlayerDeathPanel = engine::Ref<core::Panel>(death);
    _EquipmentSelectionPanel = engine::Ref<core::Panel>(equipment);
    if (_SettingsGameService) _SpawnSettings = _SettingsGameService->GetSettings<core::SpawnSettings>();
    // The death entry and the machine's handlers read the settings without a null check, so a
    // default record stands in when none is found.
    if (!_SpawnSettings) _SpawnSettings = std::make_shared<core::SpawnSettings>();
    _SpawnCanvasView = engine::Ref<ui::SpawnButtonView>(DeathPanelViewUnder<ui::SpawnButtonView>(death));
    _SpawnTimerText = engine::Ref<ui::SpawnTimerText>(DeathPanelViewUnder<ui::SpawnTimerText>(death));
    _SpawnProgressLine =
        engine::Ref<ui::SpawnProgressLine>(DeathPanelViewUnder<ui::SpawnProgressLine>(equipment));
    // One respawn line supplies both the bar and its colour view; without it both references stay
    // empty and their updates are skipped.
    if (auto* line = DeathPanelViewUnder<ui::RespawnProgressLine>(death)) {
        _RespawnProgressLine = engine::Ref<ui::SimpleProgressLine>(line->GetView<ui::SimpleProgressLine>());
        _RespawnProgressLineColorView = engine::Ref<ui::DeltaColorView>(line->GetView<ui::DeltaColorView>());
    }
    if (_EventProvider)
        tick_ = _EventProvider->OnUpdate().Subscribe([this] {
            if (engine::Time::frameCount() % 2 == 1) Step();
        });
    // Built last, when the views and settings its handlers use are in place. A Step before this
    // finds no machine and does nothing.
    BuildMachine();
}

void GamePlayUiDeathPanelService::Unload() {
    tick_.Reset();
    links_.Reset();
    // An id of 0 stands for no listener, so clearing it below keeps a second Unload from removing
    // it again.
    if (_GameUiService && uiListener_) _GameUiService->RemoveStateChangeListener(uiListener_);
    uiListener_ = 0;
}

void GamePlayUiDeathPanelService::OnDeathEntry() {
    if (_IsDead) return;  // a second entry (killed, then dead) keeps the countdown
    const float now = engine::Time::time();
    // Both deadlines are absolute game times. With a block time of 3 and a delay of 5, a death at
    // 100 unlocks at 103 and sends the automatic request from 108.
    _RespawnUnLockTime = now + _SpawnSettings->BlockTime;
    _AutorespawnTime = now + _SpawnSettings->BlockTime + _SpawnSettings->AutoRespawnDelay;
    _IsDead = true;
    // Lets the machine go on to the automatic request; OnLifeEntry sets the flag again, which bars
    // that step until the next death.
    _SignalShot = false;
}

void GamePlayUiDeathPanelService::OnLifeEntry() {
    _IsDead = false;
    _SignalShot = true;
}

std::shared_ptr<RespawnBlockState> GamePlayUiDeathPanelService::CurrentState() const {
    // Null until the machine is built and has a current state.
    const auto current = _StatelessMachine ? _StatelessMachine->CurrentState() : nullptr;
    return current ? current->StateDescriptor : nullptr;
}

void GamePlayUiDeathPanelService::Step() {
    if (_StatelessMachine) _StatelessMachine->Process();
}

void GamePlayUiDeathPanelService::SetHideCPMarker(bool hide) {
    if (_UserData && _UserData->UIScaleData) _UserData->UIScaleData->HideCPMarker = hide;
}

void GamePlayUiDeathPanelService::FadeSpawnButton(bool show) {
    if (_SpawnCanvasView) _SpawnCanvasView->SetActive(show, kFadeSeconds);
}

void GamePlayUiDeathPanelService::BuildMachine() {
    _StatelessMachine = std::make_unique<Machine>(_Logger);
    Machine& m = *_StatelessMachine;
    // Copied into the handlers that use it, since this local ends with the function while they
    // live on in the machine. It returns its argument so a caller can feed the same value to a
    // second line.
    const auto lines = [this](float progress) {
        if (_RespawnProgressLine) _RespawnProgressLine->set_Progress({progress, 0.0f});
        return progress;
    };
    m.AddState(
        _AnyState, [] {},
        [this](const auto&) {
            // Entering the idle state undoes what the other phases showed: the markers come back
            // and the button fades out.
            SetHideCPMarker(false);
            FadeSpawnButton(false);
        });
    m.AddState(
        _RespawnLockedState,
        [this, lines] {
            const float block = _SpawnSettings->BlockTime;
            // Runs from 1 at death down to 0 at the unlock: with a block of 3 seconds, one second
            // in gives 2 / 3. A block time of zero would divide by zero, so it gives 0 instead.
            lines(block > 0 ? (_RespawnUnLockTime - engine::Time::time()) / block : 0.0f);
        },
        [this](const auto&) {
            SetHideCPMarker(true);
            if (_RespawnProgressLineColorView) _RespawnProgressLineColorView->SetValue(true);
            FadeSpawnButton(false);
        });
    m.AddState(
        _RespawnUnLockedState,
        [this, lines] {
            const float remaining = _AutorespawnTime - engine::Time::time();
            // Whole seconds, cut towards zero: 4.9 left shows 4, and 0.4 shows 0. The text is set
            // only when that number changes, not at every step.
            const int seconds = static_cast<int>(std::trunc(remaining));
            if (_SpawnTimerText && seconds != _ShownSeconds) {
                _ShownSeconds = seconds;
                _SpawnTimerText->set_Text(std::to_string(seconds));
            }
            const float delay = _SpawnSettings->AutoRespawnDelay;
            // Here the line is measured against the delay alone, so it starts again from full at
            // the unlock: 2 seconds left of 5 gives 0.4, on both lines.
            const float progress = lines(delay > 0 ? remaining / delay : 0.0f);
            if (_SpawnProgressLine) _SpawnProgressLine->set_Progress({progress, 0.0f});
        },
        [this](const auto&) {
            if (_RespawnProgressLineColorView) _RespawnProgressLineColorView->SetValue(false);
            FadeSpawnButton(true);
            // Sent from the entry handler, so it goes out once per unlock and not at every step.
            _SignalBus->FireSignal(cameras::RespawnIsUnlockedSignal{});
        });
    // The request on entry, then at most once a second until the player lives: the host refuses a
    // request for a unit that lives already, and a request every other frame only floods it.
    m.AddState(
        _SendRespawnRequestState,
        [this] {
            const float now = engine::Time::time();
            // A request at 108.0 holds back the next until the first step at or after 109.0.
            if (now - _LastRequestTime < kRequestRepeatSeconds) return;
            _LastRequestTime = now;
            _SignalBus->FireSignal(SpawnIntentSignal{});
        },
        [this](const auto&) {
            // The entry sends its own request, so it must also stamp the time, or the step handler
            // could send another right behind it.
            _LastRequestTime = engine::Time::time();
            _SignalBus->FireSignal(SpawnIntentSignal{});
        });
    // The machine rests here until a death sets the flag.
    m.SetDefaultState(_AnyState);
    m.AddTransaction(_AnyState, _RespawnLockedState, [this] { return _IsDead; });
    m.AddTransaction(_RespawnLockedState, _RespawnUnLockedState,
                     [this] { return engine::Time::time() >= _RespawnUnLockTime; });
    // Needs the deadline passed and the flag cleared by the death entry, so the countdown alone is
    // not enough.
    m.AddTransaction(_RespawnUnLockedState, _SendRespawnRequestState,
                     [this] { return engine::Time::time() >= _AutorespawnTime && !_SignalShot; });
    // Each of the three phases after death has its own way back to idle, so a player who lives
    // again early leaves the countdown wherever it stands.
    m.AddTransaction(_SendRespawnRequestState, _AnyState, [this] { return !_IsDead; });
    m.AddTransaction(_RespawnUnLockedState, _AnyState, [this] { return !_IsDead; });
    m.AddTransaction(_RespawnLockedState, _AnyState, [this] { return !_IsDead; });
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::DeathUIDataGroup)
FOX_TYPE(fox::battle::hud::GamePlayUiDeathPanelService)
