/*
 * Builds the object trees of the notification window, the notificators container, the notificator
 * widget and the common button in code. Each builder adds the engine components of its parts,
 * links controls into the view's fields and ends with a validating call, which has to come last
 * because it runs on the parts present at that moment. The notificator's animator controller and
 * its icon sprites are made once, on first use, and shared by the widgets built here. The window
 * and the widget animate on unscaled time, so a changed time scale neither slows nor stops them.
 */
#include "ui/notifications/NotificationTemplates.h"

#include <map>
#include <string>
#include <vector>

#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/notifications/NotificatorWidget.h"
#include "ui/views/EffectViews.h"
#include "ui/views/PictureViews.h"

namespace fox::ui::GlobalNotification::Templates {
namespace {

// The part is a child of the parent from the start and has its RectTransform before the caller
// adds graphics or views to it.
engine::GameObject* TemplatePart(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->AddComponent<engine::RectTransform>();
    return object;
}

// The Text goes on before the view, so it is already on the object when OnValidate, called here by
// hand, runs.
template <class TView>
TView* TextPart(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = TemplatePart(parent, name);
    object->AddComponent<engine::Text>();
    auto* view = object->AddComponent<TView>();
    view->OnValidate();
    return view;
}

}  // namespace

// The side button and the window are siblings under the panel; the window's parts hang under the
// window, and the arrows and the button container one level lower, under "Buttons". A modal
// notification looks these parts up, so removing or moving one changes what it finds.
void BuildNotificationWindow(core::Panel& panel) {
    engine::GameObject& root = *panel.gameObject();
    // Made before the window, so as the earlier sibling it lies beneath it, although it covers the
    // screen.
    engine::GameObject* side = TemplatePart(root, "SideButton");
    side->AddComponent<engine::Image>();
    auto* sideView = side->AddComponent<ButtonView>();
    sideView->Button = engine::Ref<engine::Button>(side->AddComponent<engine::Button>());

    engine::GameObject* windowObject = TemplatePart(root, "Window");
    windowObject->AddComponent<engine::CanvasGroup>();
    auto* effect = windowObject->AddComponent<GlobalNotificationAnimView>();
    auto* animator = windowObject->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->set_runtimeAnimatorController(UiEffectAnimatableView::StandardController());
    // Called only now, when the animator stands beside the effect and already has its controller.
    effect->OnValidate();
    auto* window = windowObject->AddComponent<GamePlay::GlobalNotificationView>();

    TextPart<GlobalNotificationLabelView>(*windowObject, "Label");
    TextPart<GlobalNotificationHeaderView>(*windowObject, "Header");
    TextPart<GlobalNotificationSubHeaderView>(*windowObject, "SubHeader");
    engine::GameObject* background = TemplatePart(*windowObject, "Background");
    background->AddComponent<engine::Image>();
    background->AddComponent<GlobalNotificationContentBackgroundView>()->OnValidate();
    engine::GameObject* raw = TemplatePart(*windowObject, "ItemRaw");
    raw->AddComponent<engine::RawImage>();
    raw->AddComponent<ItemRawView>()->OnValidate();
    TemplatePart(*windowObject, "Content")->AddComponent<GlobalNotificationContentView>();

    engine::GameObject* row = TemplatePart(*windowObject, "Buttons");
    auto* buttons = row->AddComponent<GlobalNotificationButtonsView>();
    buttons->LeftArrowImage =
        engine::Ref<engine::Image>(TemplatePart(*row, "LeftArrow")->AddComponent<engine::Image>());
    buttons->RightArrowImage =
        engine::Ref<engine::Image>(TemplatePart(*row, "RightArrow")->AddComponent<engine::Image>());
    TemplatePart(*row, "Container")->AddComponent<GamePlay::GlobalNotificationButtonsContainer>();

    TemplatePart(*windowObject, "Footer")->AddComponent<GlobalNotificationFooterView>();
    engine::GameObject* close = TemplatePart(*windowObject, "Close");
    close->AddComponent<engine::Image>();
    auto* closeView = close->AddComponent<GlobalNotificationCloseView>();
    // The side button, close and remind views get no OnValidate call of their own here, so their
    // control fields are filled directly.
    closeView->Button = engine::Ref<engine::Button>(close->AddComponent<engine::Button>());
    engine::GameObject* remind = TemplatePart(*windowObject, "Remind");
    remind->AddComponent<GlobalNotificationRemindView>()->_Toggle =
        engine::Ref<engine::Toggle>(remind->AddComponent<engine::Toggle>());

    // Validation goes from the inside out: the window once all its children exist, then the panel
    // that holds it. A part added below these calls would not be there when they run.
    window->Validate();
    panel.Validate();
    panel.OnValidate();
}

void BuildNotificatorsContainer(core::Panel& panel) {
    TemplatePart(*panel.gameObject(), "Notificators")->AddComponent<core::ViewsContainer>();
    panel.Validate();
}

// A function-local static: the first call builds the controller, later calls return the same
// object, and threads that arrive during the first call wait for it. A change made through the
// returned pointer is seen by all who hold it.
const std::shared_ptr<engine::AnimatorController>& NotificatorController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Notificator";
        // The same constant names this parameter, the condition below and the trigger set in
        // NotificatorWidget::WaitForHide, so the three stay in step. The state called "Hide" is a
        // separate literal.
        c->parameters = {{NotificatorWidget::HideTrigger, engine::AnimatorControllerParameterType::Trigger}};
        // Two states carry a behaviour, and NotificatorWidget hangs its actions on them: entering
        // "Showed" starts the wait, entering "Hidden" switches the widget off.
        engine::AnimatorControllerLayer layer{
            "Base Layer",
            1,
            false,
            {{"Show", nullptr, 2},
             {"Showed", nullptr, 1, {std::make_shared<NotificatorShowedActionBehaviour>()}},
             {"Hide", nullptr, 2},
             {"Hidden", nullptr, 1, {std::make_shared<NotificatorHiddenActionBehaviour>()}}},
            "Show",
            {}};
        // "Show" and "Hide" are left without a condition, "Showed" only on the trigger. "Hidden"
        // has no way out, so the animation rests there until NotificatorWidget::Play starts it
        // again at the default state.
        layer.transitions = {
            {"Show", "Showed", {}, true, 1},
            {"Showed", "Hide", {{engine::AnimatorConditionMode::If, NotificatorWidget::HideTrigger}}},
            {"Hide", "Hidden", {}, true, 1}};
        c->layers = {std::move(layer)};
        return c;
    }();
    return controller;
}

// The animator's controller and widget->Animator must be set before the closing OnValidate, which
// reads both behaviours through them. Without the behaviours Play has nothing to hook, so the
// notice would come in and never be told to hide.
void BuildNotificatorWidget(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* widget = root.AddComponent<NotificatorWidget>();
    engine::GameObject* background = TemplatePart(root, "Gradient");
    widget->GradientBackground = engine::Ref<engine::Image>(background->AddComponent<engine::Image>());
    // Only the alpha lasts: Init replaces red, green and blue with the notice's colour and keeps
    // the 0.85.
    widget->GradientBackground->set_color({1, 1, 1, 0.85f});
    widget->Ico = engine::Ref<engine::Image>(TemplatePart(root, "Ico")->AddComponent<engine::Image>());
    widget->Text = engine::Ref<engine::Text>(TemplatePart(root, "Text")->AddComponent<engine::Text>());
    widget->ShowTime = 2.0f;
    // An icon per style the game gives notices of; the rest keep the last one shown.
    static const std::map<NotificationStyle, engine::Sprite> icons = [] {
        std::map<NotificationStyle, engine::Sprite> made;
        made.try_emplace(NotificationStyle::Message, "NotificatorIco/Message");
        made.try_emplace(NotificationStyle::Error, "NotificatorIco/Error");
        made.try_emplace(NotificationStyle::Warning, "NotificatorIco/Warning");
        made.try_emplace(NotificationStyle::Usual, "NotificatorIco/Usual");
        return made;
    }();
    // The entries point at the sprites inside the static map. Its nodes keep their addresses and
    // nothing is added after the map is made, so the pointers hold until static objects are
    // destroyed. Widgets share these sprites, so a change made through one entry would show in all
    // of them.
    for (const auto& [style, sprite] : icons)
        widget->_IcoAcc.push_back({style, engine::Ref<engine::Sprite>(const_cast<engine::Sprite*>(&sprite))});
    auto* animator = root.AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->set_runtimeAnimatorController(NotificatorController());
    widget->Animator = engine::Ref<engine::Animator>(animator);
    widget->OnValidate();
}

// The view, its button and its image sit on the root itself; only the caption and the icon are
// children. All three fields are filled before Validate runs.
void BuildCommonButton(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Image>();
    auto* view = root.AddComponent<CommonButtonView>();
    view->_Button = engine::Ref<engine::Button>(root.AddComponent<engine::Button>());
    view->_Text = engine::Ref<engine::Text>(TemplatePart(root, "Text")->AddComponent<engine::Text>());
    view->_Ico = engine::Ref<engine::Image>(TemplatePart(root, "Ico")->AddComponent<engine::Image>());
    view->Validate();
}

}  // namespace fox::ui::GlobalNotification::Templates
