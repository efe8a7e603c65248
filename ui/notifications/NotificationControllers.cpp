/*
 * Turns notification requests into objects and shows them in two ways: modal ones one at a time,
 * and notices that may overlap, spaced by a pause. In both controllers CreateNotification builds
 * the object, AddNotification queues it, ShowNotification takes the front of the queue, and the
 * object's OnNotificationHide event leads back to OnNotificationHidden. The sequential controller
 * leaves the shown object at the front until it hides; the parallel one moves it to showing_ and
 * reuses its widget afterwards. Both park a hidden object in retired_, because the event being
 * handled comes from that same object.
 */
#include "ui/notifications/NotificationControllers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "ui/notifications/BigNotification.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/notifications/Notificator.h"

namespace fox::ui::GlobalNotification {
namespace {

// Registration is asked first, so Resolve is reached only for a type the container knows;
// otherwise the result is null.
template <class T>
std::shared_ptr<T> GlobalServiceOrNone(core::Container& container) {
    return container.IsRegistred<T>() ? container.Resolve<T>() : nullptr;
}

// What the global container injects into a modal notification; a service it lacks stays empty (the
// notification then does without: no remind switch, no pooled pop-up).
void InjectNotification(GlobalNotificationBase& notification) {
    const std::shared_ptr<core::Container>& container = core::ContainerHolder::Container();
    if (!container) return;
    notification.SetServices(GlobalServiceOrNone<core::FGSettingsService>(*container),
                             GlobalServiceOrNone<core::IResourceLoaderService>(*container),
                             GlobalServiceOrNone<ItemWidgetPoolService>(*container),
                             GlobalServiceOrNone<core::SignalBus>(*container));
    // Comes after SetServices so that the hook finds the services in place. With no container at
    // all, neither call is made.
    notification.OnInjected();
}

// A null panel gives null, so the constructor can pass on what GetPanel returned without a check.
template <class TPanel>
GamePlay::GlobalNotificationView* WindowOf(TPanel* panel) {
    return panel ? panel->template GetComponentInChildren<GamePlay::GlobalNotificationView>(true) : nullptr;
}

}  // namespace

// Null settings are replaced by default ones, so Settings is set for the controller's whole life
// and is read without a check. The panels service may stay null, which is why its uses are
// guarded.
NotificationControllerBase::NotificationControllerBase(std::shared_ptr<GlobalPanelsService> panels,
                                                       std::shared_ptr<GlobalNotificationSettings> settings)
    : Settings(settings ? std::move(settings) : std::make_shared<GlobalNotificationSettings>()),
      GlobalUiPanelsService(std::move(panels)) {}

// --- the modal notifications ------------------------------------------------------------------------

SequentialNotificationController::SequentialNotificationController(
    std::shared_ptr<GlobalPanelsService> panels, std::shared_ptr<GlobalNotificationSettings> settings)
    : NotificationControllerBase(std::move(panels), std::move(settings)) {
    // Without the panels service the panel refs stay empty and no button is listened to, but
    // queueing still works; the notifications then get a null panel.
    if (!GlobalUiPanelsService) return;
    auto* big = GlobalUiPanelsService->GetPanel<GlobalNotificationPanel>();
    _BigGlobalNotificationPanel = engine::Ref<GlobalNotificationPanel>(big);
    _BigGlobalNotificationView = engine::Ref<GamePlay::GlobalNotificationView>(WindowOf(big));
    ListenToPanel(big);
    auto* pause = GlobalUiPanelsService->GetPanel<GamePausePanel>();
    _SmallGlobalNotificationPanel = engine::Ref<GamePausePanel>(pause);
    _SmallGlobalNotificationView = engine::Ref<GamePlay::GlobalNotificationView>(WindowOf(pause));
    ListenToPanel(pause);
    // An empty queue is both panels hidden.
    GlobalUiPanelsService->DisplayAdditive(rt::TypeOf<GamePausePanel>(), false);
    GlobalUiPanelsService->DisplayAdditive(rt::TypeOf<GlobalNotificationPanel>(), false);
}

SequentialNotificationController::~SequentialNotificationController() = default;

// The handlers act on whatever notification heads the queue at the moment of the click. Linking
// once per panel in the constructor therefore serves each later notification, and a click with an
// empty queue does nothing.
void SequentialNotificationController::ListenToPanel(core::Panel* panel) {
    if (!panel) return;
    // The panel's side button: the first button view of the panel that is not its close button.
    ButtonView* side = nullptr;
    for (ButtonView* view : panel->GetComponentsInChildren<ButtonView>(true))
        if (!dynamic_cast<GlobalNotificationCloseView*>(view)) {
            side = view;
            break;
        }
    if (side && side->Button)
        panelLinks_.push_back(side->Button->onClick.Subscribe([this] { CloseCurrentNotification(); }));
    // The close view is itself a kind of ButtonView, hence its exclusion from the search above.
    // Its click forces the close without asking CanCloseBySideClick.
    if (auto* close = panel->GetComponentInChildren<GlobalNotificationCloseView>(true);
        close && close->Button)
        panelLinks_.push_back(close->Button->onClick.Subscribe([this] { CloseCurrentNotification(true); }));
}

NotificationPtr SequentialNotificationController::CreateNotification(GlobalNotificationSignalPtr request) {
    if (!request) return nullptr;
    core::Panel* panel = request->NotificationStyle == NotificationStyle::InGameSettingsPopup
                             ? static_cast<core::Panel*>(_SmallGlobalNotificationPanel.get())
                             : static_cast<core::Panel*>(_BigGlobalNotificationPanel.get());
    // A request that refuses side clicks is asked at the click (CloseCurrentNotification), so the
    // refusal holds for it alone.
    NotificationPtr notification;
    // Copied out because the request is moved into the notification below. The two content-only
    // styles are tested before the buttons, so a Caching request with two ButtonTypes still
    // becomes an OnlyContentNotification.
    const NotificationStyle style = request->NotificationStyle;
    if (style == NotificationStyle::InGameSettingsPopup || style == NotificationStyle::Caching)
        notification = std::make_shared<OnlyContentNotification>(panel, std::move(request), Settings);
    else if (!request->ButtonTypes.empty())
        notification = std::make_shared<NotificationWithButtons>(panel, std::move(request), Settings);
    else
        notification = std::make_shared<SimpleNotification>(panel, std::move(request), Settings);
    // Done before the object is handed out, so the services are there before AddNotification can
    // show it.
    InjectNotification(*notification);
    return notification;
}

void SequentialNotificationController::AddNotification(NotificationPtr notification) {
    if (!notification) return;
    _NotificationQueue.push_back(std::move(notification));
    // A size of one means the queue was empty before this call, so nothing is on screen and the
    // new one shows at once. At two or more the front is still showing, and OnNotificationHidden
    // gets to the newcomer later.
    if (_NotificationQueue.size() == 1) ShowNotification();
}

// Hides both panels before showing the head's own. The previous notification may have used the
// other panel, which would otherwise stay up behind this one. With an empty queue the method ends
// there, with nothing shown.
void SequentialNotificationController::ShowNotification() {
    if (GlobalUiPanelsService) {
        GlobalUiPanelsService->DisplayAdditive(rt::TypeOf<GamePausePanel>(), false);
        GlobalUiPanelsService->DisplayAdditive(rt::TypeOf<GlobalNotificationPanel>(), false);
    }
    if (_NotificationQueue.empty()) return;
    const NotificationPtr head = _NotificationQueue.front();
    if (core::Panel* panel = head->Panel(); panel && GlobalUiPanelsService)
        GlobalUiPanelsService->DisplayAdditive(panel->GetType(), true);
    head->ShowNotification();
    headLink_ = head->OnNotificationHide.Subscribe(
        [this](GlobalNotificationBase* hidden) { OnNotificationHidden(hidden); });
}

// Accepts only the current head, so a repeated hide event from one already removed changes
// nothing. For a queue of A and B, A's hide parks A in retired_, leaves B at the front and shows
// it.
void SequentialNotificationController::OnNotificationHidden(GlobalNotificationBase* notification) {
    if (_NotificationQueue.empty() || _NotificationQueue.front().get() != notification) return;
    notification->Dispose();
    // Moving the pointer here also releases the notification retired before it. The front slot is
    // then empty and must be popped before ShowNotification reads the front again.
    retired_ = std::move(_NotificationQueue.front());
    _NotificationQueue.pop_front();
    headLink_.Reset();
    ShowNotification();
}

void SequentialNotificationController::CloseCurrentNotification() {
    if (_NotificationQueue.empty()) return;
    // The local copy keeps the object alive during HideNotification, whose hide event may take it
    // out of the queue.
    const NotificationPtr head = _NotificationQueue.front();
    if (head->Signal().CanCloseBySideClick) head->HideNotification(true);
}

// Passes the force flag on and leaves the decision to the notification; the request's side-click
// setting plays no part here.
void SequentialNotificationController::CloseCurrentNotification(bool force) {
    if (_NotificationQueue.empty()) return;
    const NotificationPtr head = _NotificationQueue.front();
    head->HideNotification(force);
}

// --- the notificators -------------------------------------------------------------------------------

ParallelNotificationController::ParallelNotificationController(
    std::shared_ptr<core::IResourceLoaderService> loader, std::shared_ptr<GlobalPanelsService> panels,
    std::shared_ptr<GlobalNotificationSettings> settings, std::shared_ptr<core::ICoroutineExecutor> routines)
    : NotificationControllerBase(std::move(panels), std::move(settings)),
      _ResourceLoaderService(std::move(loader)),
      _RoutineExecutor(std::move(routines)) {
    const std::string path = core::ResourceAssetsLibrary::NotificatorWidget.FullPath();
    NotificatorWidget* widget = _ResourceLoaderService
                                    ? _ResourceLoaderService->LoadResource<NotificatorWidget>(path)
                                    : engine::Resources::Load<NotificatorWidget>(path);
    // A missing template is logged, not fatal: the notices are still queued, but are given a null
    // widget when no idle one is left.
    if (!widget) core::ConsoleLog::LogError("No notificator template at " + path);
    _Template = engine::Ref<NotificatorWidget>(widget);
    auto* panel = GlobalUiPanelsService ? GlobalUiPanelsService->GetPanel<NotificatorsPanel>() : nullptr;
    _NotificatorsPanel = engine::Ref<NotificatorsPanel>(panel);
    if (!panel) return;
    if (engine::CanvasGroup* group = panel->_CanvasGroup.get()) group->set_alpha(1.0f);
    // The panel is a views container itself: the widgets' parent is the first one below it.
    for (core::ViewsContainer* container : panel->GetComponentsInChildren<core::ViewsContainer>(true))
        if (container != panel) {
            _Container = engine::Ref<core::ViewsContainer>(container);
            break;
        }
}

ParallelNotificationController::~ParallelNotificationController() = default;

NotificationPtr ParallelNotificationController::CreateNotification(GlobalNotificationSignalPtr request) {
    if (!request) return nullptr;
    // Unlike a modal notification, a notificator gets no panel and no services here; its widget is
    // handed over when it is shown.
    return std::make_shared<Notificator>(std::move(request), Settings);
}

void ParallelNotificationController::AddNotification(NotificationPtr notification) {
    if (!notification) return;
    retired_.clear();
    _NotificationQueue.push_back(std::move(notification));
    TryShow();
}

// Shows one notice, then holds the rest back for the split time. With a split time of 2, three
// notices added together start at about 0, 2 and 4 seconds. The pause also follows the last one,
// so a notice added 1 second after it waits for the remaining second.
void ParallelNotificationController::TryShow() {
    if (pausing_ || _NotificationQueue.empty()) return;
    ShowNotification();
    pausing_ = true;
    if (_RoutineExecutor) {
        _PauseRoutine = _RoutineExecutor->StartCoroutine(Pause());
    } else {
        // alive_ is owned by the controller alone, so the weak pointer expires with it. The
        // callback must test it before touching any member, since the delayed call may fire after
        // the controller is gone.
        std::weak_ptr<bool> alive = alive_;
        engine::Tweens::DelayedCall(
            Settings->NotificatorSplitTime,
            [this, alive] {
                if (alive.expired()) return;
                pausing_ = false;
                TryShow();
            },
            false);
    }
}

// The same wait as the delayed call in TryShow, run as a coroutine. The token is a local of the
// coroutine, so it can still be tested after the wait even if the controller no longer exists.
engine::Coroutine ParallelNotificationController::Pause() {
    std::weak_ptr<bool> alive = alive_;
    co_await engine::WaitForSeconds(Settings->NotificatorSplitTime);
    if (alive.expired()) co_return;
    pausing_ = false;
    // Cleared before TryShow, which may store the handle of the next pause here; the other way
    // round that new handle would be lost.
    _PauseRoutine = {};
    TryShow();
}

void ParallelNotificationController::ShowNotification() {
    if (GlobalUiPanelsService) GlobalUiPanelsService->DisplayAdditive(rt::TypeOf<NotificatorsPanel>(), true);
    if (_NotificationQueue.empty()) return;
    NotificationPtr head = _NotificationQueue.front();
    NotificatorWidget* widget = nullptr;
    // Takes the widget returned last and drops entries whose widget no longer exists, until a live
    // one turns up or the stack is empty.
    while (!widget && !_NotificationPool.empty()) {
        widget = _NotificationPool.back().get();
        _NotificationPool.pop_back();
    }
    if (!widget && _Template) {
        engine::Transform* parent = _Container           ? _Container->transform()
                                    : _NotificatorsPanel ? _NotificatorsPanel->transform()
                                                         : nullptr;
        widget = engine::Object::Instantiate(_Template.get(), parent, false);
        // A new widget starts inactive so that it is not seen before InitNotification has received
        // it.
        widget->gameObject()->SetActive(false);
    }
    // The cast is unchecked and relies on the queue holding only what this controller's
    // CreateNotification made. An object of another class added here would be undefined behaviour.
    auto* notificator = static_cast<Notificator*>(head.get());
    notificator->InitNotification(widget);
    rt::ScopedSubscription link = head->OnNotificationHide.Subscribe(
        [this](GlobalNotificationBase* hidden) { OnNotificationHidden(hidden); });
    // Recorded and linked before the show, so that a hide raised during the show already finds its
    // entry. The local head keeps the object alive through the pop below.
    showing_.emplace_back(head, std::move(link));
    head->ShowNotification();
    _NotificationQueue.pop_front();
}

// Looks the notice up by address, as several can be on screen and may hide in any order. An
// unknown one is ignored. Its widget, if it has one, goes back to the idle stack for a later
// notice.
void ParallelNotificationController::OnNotificationHidden(GlobalNotificationBase* notification) {
    const auto found = std::find_if(showing_.begin(), showing_.end(), [notification](const auto& entry) {
        return entry.first.get() == notification;
    });
    if (found == showing_.end()) return;
    retired_.clear();
    if (NotificatorWidget* widget = static_cast<Notificator*>(notification)->Widget())
        _NotificationPool.emplace_back(widget);
    // Let go of it once its own hide has returned.
    retired_.push_back(std::move(found->first));
    // The pointer has been moved out by now, so erasing drops just the entry and its hide link,
    // not the notice.
    showing_.erase(found);
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::NotificationControllerBase)
FOX_TYPE(fox::ui::GlobalNotification::SequentialNotificationController)
FOX_TYPE(fox::ui::GlobalNotification::ParallelNotificationController)
