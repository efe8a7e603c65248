/*
 * Manages the lifetime of badges and the button controllers of cards and button views. A badge
 * enters the counter through Initialize and leaves through DeInitialize, with _Initialized keeping
 * the two calls paired. Controllers are built in Awake, so the accessors return null before it.
 */
#include "ui/widgets/ItemWidgetView.h"

#include "engine/ui/Button.h"

namespace fox::ui {

DefaultBadgeNotificationWidget::~DefaultBadgeNotificationWidget() {
    // Does nothing after OnDestroy, which has already lowered the flag.
    DeInitialize();
}

void DefaultBadgeNotificationWidget::Initialize() {
    if (_Initialized) return;
    // Raised before registering, because that call draws the widget and may activate its object,
    // which can lead back here through Awake.
    _Initialized = true;
    if (BadgeNotifications) BadgeNotifications->RegisterWidget(*this);
}

void DefaultBadgeNotificationWidget::DeInitialize() {
    if (!_Initialized) return;
    _Initialized = false;
    if (BadgeNotifications) BadgeNotifications->UnregisterWidget(*this);
}

void DefaultBadgeNotificationWidget::OnEnableItemCard() {
    if (BadgeNotifications) BadgeNotifications->WidgetUpdated(*this);
}

void DefaultBadgeNotificationWidget::UpdateVisual(bool visible, int /*count*/, bool /*initialUpdate*/) {
    if (auto* object = gameObject()) object->SetActive(visible);
}

void DefaultBadgeNotificationWidget::Awake() {
    core::View::Awake();
    if (InitializeOnAwake) Initialize();
}

void DefaultBadgeNotificationWidget::OnEnable() {
    OnEnableAction.Invoke();
    // Listeners of OnEnableAction have run by now and may have given the widget its path.
    if (_Path.empty())
        if (auto* object = gameObject()) object->SetActive(false);
}

void ButtonStatesView::Awake() {
    core::ViewsContainer::Awake();
    controller_ = std::make_shared<ui::ButtonStatesController>(GetComponent<engine::Button>());
}

void ItemWidgetView::SetActive(bool active) {
    if (auto* object = gameObject()) object->SetActive(active);
}

void ItemWidgetView::OnValidate() {
    core::ViewsContainer::OnValidate();
    Canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
}

void ItemWidgetView::Awake() {
    core::ViewsContainer::Awake();
    // With no button below the card the controller is still made, and its calls do nothing.
    controller_ = std::make_shared<ui::ButtonStatesController>(GetComponentInChildren<engine::Button>(true));
}

void ItemWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(Canvas);
    remap(Wrapper);
    remap(Badge);
    remap(PoolObjectMarker);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ButtonStatesView)
FOX_TYPE(fox::ui::ItemWidgetView)

FOX_TYPE(fox::ui::DefaultBadgeNotificationWidget)
