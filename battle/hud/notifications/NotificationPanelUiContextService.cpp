/*
 * Shows gameplay notifications for the local unit one at a time and toggles its progress bars. The
 * service listens on the signal bus, creates one controller when the local unit appears, and
 * routes four signal types to it. In the controller the queue's head is the notification being
 * shown or next to be shown; it stays queued until its timer, a hide signal or a failed condition
 * ends it. OnNotificationEnd is the one place that removes it, and it starts the next after a
 * short gap. The timers call back into the controller, so Dispose kills them.
 */
#include "battle/hud/notifications/NotificationPanelUiContextService.h"

#include "battle/common/controllers/SignalRoutes.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::hud {

namespace {
// A layer's text once its notification has faded out.
constexpr const char* kNoNotificationText = "N/A";

// Leaves the pointer null, so killing the same tween twice does nothing.
void KillNotificationTween(std::shared_ptr<engine::Tween>& tween) {
    if (tween) std::exchange(tween, nullptr)->Kill();
}
bool NotificationTweenRunning(const std::shared_ptr<engine::Tween>& tween) {
    return tween && tween->IsActive() && !tween->IsComplete();
}
}  // namespace

// --- the controller ---------------------------------------------------------------------------------

NotificationUIController::NotificationUIController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                   ui::NotificationPanel* panel,
                                                   std::shared_ptr<core::SignalBus> bus,
                                                   std::shared_ptr<core::ILogger> logger,
                                                   const Services& services)
    : DataGroupController(data, std::move(logger)), _SignalBus(std::move(bus)) {
    // Without a panel the controller stays empty: no views, subscribers or bars.
    // NotificationSignalReceived then drops what it gets.
    if (!panel) return;
    for (auto* root : panel->GetComponentsInChildren<NotificationRootView>(true)) {
        // One view per layer: the first found is kept, a second is logged and ignored.
        if (_NotificationViews.contains(root->LayerType)) {
            if (_Logger)
                _Logger->LogError("Two notification views of layer " +
                                  std::to_string(static_cast<int>(root->LayerType)));
            continue;
        }
        _NotificationViews.emplace(root->LayerType, NotificationViewData::Of(*root));
    }
    subscribers_.push_back(
        std::make_unique<LowAmmoNotificationSubscriber>(Data, _SignalBus, services.Records));
    subscribers_.push_back(
        std::make_unique<LowHealthNotificationSubscriber>(Data, _SignalBus, services.Records));
    subscribers_.push_back(
        std::make_unique<ReloadingNotificationSubscriber>(Data, _SignalBus, services.Records));
    // Initialized only once all three exist.
    for (const auto& subscriber : subscribers_) subscriber->Initialize();
    const auto progress = _NotificationViews.find(NotificationLayerType::Progress);
    // Without a Progress layer the bars still get created, on empty view data.
    const NotificationViewData bar =
        progress == _NotificationViews.end() ? NotificationViewData{} : progress->second;
    auto point = std::make_unique<ControlPointProgressController>(services.Bars, bar, Data);
    auto immortal = std::make_unique<ImmortalProgressController>(services.Bars, bar, Data);
    // Reading the type and moving the pointer in one call works in either order, as std::move is
    // only a cast and the pointer is taken inside emplace. The key is the address of the type
    // object, so BarOf matches by identity.
    _ProgressBarControllerMap.emplace(&point->GetDataType(), std::move(point));
    _ProgressBarControllerMap.emplace(&immortal->GetDataType(), std::move(immortal));
}

NotificationUIController::~NotificationUIController() {
    Dispose();
}

const NotificationViewData* NotificationUIController::ViewOf(NotificationLayerType layer) const {
    auto it = _NotificationViews.find(layer);
    return it == _NotificationViews.end() ? nullptr : &it->second;
}

ProgressBarNotificationController* NotificationUIController::BarOf(const rt::Type& dataType) const {
    auto it = _ProgressBarControllerMap.find(&dataType);
    return it == _ProgressBarControllerMap.end() ? nullptr : it->second.get();
}

void NotificationUIController::NotificationSignalReceived(const NotificationGamePlaySignal& signal) {
    if (_NotificationViews.empty() || !signal.NotificationData) return;
    _NotificationQueue.push_back(signal);
    // A size of 1 means nothing was showing or waiting, so this one starts at once. With A on
    // screen and B queued, C only joins the line. If A has ended and B waits out the gap, the size
    // is 2 and C still can't jump ahead.
    if (_NotificationQueue.size() == 1) PlayNextNotification();
}

void NotificationUIController::PlayNextNotification() {
    // The gap timer can fire after a hide signal has emptied the queue.
    if (_NotificationQueue.empty()) return;
    // A copy: ending it pops the queue's head.
    const NotificationGamePlaySignal head = _NotificationQueue.front();
    PlayNotification(head);
}

void NotificationUIController::PlayNotification(const NotificationGamePlaySignal& signal) {
    // The condition is asked when the notification's turn comes, not when it is queued, so one
    // that has become pointless in the meantime is skipped. The next still waits for the gap.
    if (signal.CheckNotif && !signal.CheckNotif()) {
        OnNotificationEnd();
        return;
    }
    const NotificationLayerType layer = signal.NotificationData->Layer();
    auto& timer = _Tweens[layer];
    // Only an ended notification's timer could still run here; it would end the new head too.
    if (NotificationTweenRunning(timer)) KillNotificationTween(timer);
    const auto view = _NotificationViews.find(layer);
    // A layer the panel has no view for must still end its notification, or the queue would stay
    // blocked behind it.
    if (view == _NotificationViews.end()) {
        OnNotificationEnd();
        return;
    }
    const NotificationViewData data = view->second;
    data.SetActive(true);
    data.SetText(signal.NotificationData->NotificationName());
    const float duration = signal.NotificationData->Duration();
    // Without a positive duration no timer is set: the notification stays, and holds up the queue,
    // until a hide signal names it.
    if (duration <= 0.0f) return;
    // The view data is captured by value, so the callback doesn't depend on the map entry. The
    // text is replaced in the callback given to SetActive, not straight away, so it isn't swapped
    // while the view is still disappearing.
    timer = engine::Tweens::DelayedCall(
        duration,
        [this, data] {
            auto text = data.TextView;
            data.SetActive(false, [text] {
                if (text) text->set_Text(kNoNotificationText);
            });
            OnNotificationEnd();
        },
        true);
}

void NotificationUIController::OnNotificationEnd() {
    // The ended head goes first, so what remains at the front is the next to play. With A, B and C
    // queued, A's end leaves B and C, and B starts after kGap.
    if (!_NotificationQueue.empty()) _NotificationQueue.pop_front();
    if (_NotificationQueue.empty()) return;
    // Just one gap may be pending; a second would start the head again while it is already
    // showing.
    KillNotificationTween(gap_);
    gap_ = engine::Tweens::DelayedCall(
        kGap, [this] { PlayNextNotification(); }, true);
}

void NotificationUIController::HideNotificationSignalReceived(const HideNotificationGamePlaySignal& signal) {
    // Only the notification on screen ends; one still waiting is skipped by its own condition.
    if (_NotificationQueue.empty() || !signal.NotificationData ||
        _NotificationQueue.front().NotificationData != signal.NotificationData)
        return;
    const NotificationLayerType layer = signal.NotificationData->Layer();
    if (const auto* view = ViewOf(layer)) view->SetActive(false);
    // Its timer would end the next notification too.
    KillNotificationTween(_Tweens[layer]);
    // Ends it the same way as its timer would have, so the next one follows after the usual gap.
    OnNotificationEnd();
}

// Each signal for a bar flips it: an active one is hidden, an inactive one is shown if it says it
// is needed. The data is handed over first, so that IsNeedShow judges the new values. A type
// without a bar is ignored.
void NotificationUIController::ToggleBar(const rt::Type& type, const std::shared_ptr<rt::Object>& data) {
    auto* bar = BarOf(type);
    if (!bar) return;
    bar->Initialize(data);
    if (bar->IsActive) {
        bar->Hide();
    } else if (bar->IsNeedShow()) {
        bar->StartShowing();
    }
}

void NotificationUIController::Dispose() {
    for (auto& [type, bar] : _ProgressBarControllerMap) bar->StopShowing();
    for (auto& subscriber : subscribers_) subscriber->Stop();
    // The layer timers and the gap timer capture this and must not fire once the controller is
    // gone.
    for (auto& [layer, timer] : _Tweens) KillNotificationTween(timer);
    KillNotificationTween(gap_);
}

// --- the service ------------------------------------------------------------------------------------

void NotificationPanelUiContextService::Load() {
    // Registered before the subscription below, as OnUnitCreated asks the getter for this kind of
    // group.
    matchnet::protocol::DataGroupGetter::Register<NotificationDataGroup>();
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(s->Data);
        },
        this);
    ControllersProcessor->SubscribeSignal<NotificationGamePlaySignal>(bus, this);
    ControllersProcessor->SubscribeSignal<HideNotificationGamePlaySignal>(bus, this);
    ControllersProcessor->SubscribeSignal<ProgressBarNotificationGamePlaySignal<modes::ControlPointViewData>>(
        bus, this);
    ControllersProcessor->SubscribeSignal<ProgressBarNotificationGamePlaySignal<ImmortalityTimeWrapper>>(
        bus, this);
    // Controllers are dropped when the match ends, without waiting for Unload.
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { UnloadControllers(); }, this);
    // Controllers look up their views in the panel once, in the constructor, so the panel has to
    // be set before the local unit is set up. One built without it shows nothing for its whole
    // life.
    _Panel = engine::Ref<ui::NotificationPanel>(_UiService ? _UiService->GetPanel<ui::NotificationPanel>()
                                                           : nullptr);
    if (!_Panel && _Logger) _Logger->LogError("Cant find NotificationPanel");
}

void NotificationPanelUiContextService::Unload() {
    UnloadControllers();
}

void NotificationPanelUiContextService::OnUnitCreated(
    const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<NotificationDataGroup>(*unit);
    // Other players' units, and groups without an id, get no controller.
    if (!group->IdData || !group->CurrentData || !group->CurrentData->IsCurrent()) return;
    localUnit_ = group->IdData->Id;
    SetupUnit(localUnit_, group);
}

NotificationUIController* NotificationPanelUiContextService::Controller() const {
    // Null before the local unit is set up or when no controllers are held for it. GetControllers
    // returns a list of one, so the front entry is the one wanted.
    const auto* controllers =
        ControllersProcessor ? ControllersProcessor->ControllersOf(localUnit_) : nullptr;
    if (!controllers || controllers->empty()) return nullptr;
    return dynamic_cast<NotificationUIController*>(controllers->front().get());
}

DataControllersProcessor::Controllers NotificationPanelUiContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    NotificationUIController::Services services{{_Localization, _BattlePreWarmService},
                                                {_ResourceLoaderService, _Localization, _CoroutineExecutor}};
    return {std::make_shared<NotificationUIController>(group, _Panel.get(), _SignalBus, _Logger, services)};
}

DataControllersProcessor::Routes NotificationPanelUiContextService::GetSubscriptions() {
    using Controller = NotificationUIController;
    using PointBar = ProgressBarNotificationGamePlaySignal<modes::ControlPointViewData>;
    using ImmortalBar = ProgressBarNotificationGamePlaySignal<ImmortalityTimeWrapper>;
    // Lists the same four signal types that Load subscribes. A new type needs an entry in both
    // places to reach the controller.
    return {
        To<NotificationGamePlaySignal, Controller, &Controller::NotificationSignalReceived>(),
        To<HideNotificationGamePlaySignal, Controller, &Controller::HideNotificationSignalReceived>(),
        To<PointBar, Controller, &Controller::ProgressBarSignalReceived<modes::ControlPointViewData>>(),
        To<ImmortalBar, Controller, &Controller::ProgressBarSignalReceived<ImmortalityTimeWrapper>>(),
    };
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::NotificationUIController)
FOX_TYPE(fox::battle::hud::NotificationPanelUiContextService)
