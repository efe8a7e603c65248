/*
 * Fills the label views' missing references on validation, copies a label to the clipboard on
 * press and writes the version into a label.
 */
#include "ui/views/LabelViews.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GUIUtility.h"
#include "runtime/Format.h"

namespace fox::ui {

void KillerNamePanelView::OnValidate() {
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void VictimNamePanelView::OnValidate() {
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void VictimNameView::OnValidate() {
    // This override replaces the base validation, which therefore runs only because it is called
    // here.
    StandardTextView::OnValidate();
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // The background may sit on a child, even an inactive one, whereas the rectangle has to be on
    // this object.
    if (!VictimBackgroundView) {
        VictimBackgroundView =
            engine::Ref<ui::VictimBackgroundView>(GetComponentInChildren<ui::VictimBackgroundView>(true));
    }
}

void ClickForCopyToBuffer::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (_Text) engine::GUIUtility::set_systemCopyBuffer(_Text->text());
}

void VersionWidget::Awake() {
    auto* label = GetComponent<UIText>();
    if (!label) return;
    // The label's text is read as the format before the result overwrites it: "v{0}" with version
    // 1.2 becomes "v1.2".
    label->set_text(rt::Format(label->text(), engine::Application::Current().version()));
}

FOX_LABEL_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

FOX_TYPE(fox::ui::ClickForCopyToBuffer)
FOX_TYPE(fox::ui::ColoredCountView)
FOX_TYPE(fox::ui::CooldownTimerView)
FOX_TYPE(fox::ui::KillerNamePanelView)
FOX_TYPE(fox::ui::MaxSymbolsView)
FOX_TYPE(fox::ui::MenuKeysView)
FOX_TYPE(fox::ui::NumericBadgeView)
FOX_TYPE(fox::ui::PlayerGameRatingView)
FOX_TYPE(fox::ui::ProfileNickNameView)
FOX_TYPE(fox::ui::SettingsNameView)
FOX_TYPE(fox::ui::VersionWidget)
FOX_TYPE(fox::ui::VictimNamePanelView)
FOX_TYPE(fox::ui::VictimNameView)
