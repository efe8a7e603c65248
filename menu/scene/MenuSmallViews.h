#pragma once

#include <functional>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/input/FeedbackViews.h"

namespace fox::menu {

// The overlay of a feature that comes soon, shown and hidden through its canvas group.
class AvailableSoonView final : public core::CanvasGroupView {
    FOX_CLASS(AvailableSoonView, "AvailableSoonView", core::CanvasGroupView)
};

// Holds the label that shows the application's version.
class AppVersionView final : public core::View {
    FOX_CLASS(AppVersionView, "AppVersionView", core::View)
public:
    engine::Ref<engine::Text> AppVersion;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(AppVersion);
    }
};

// A button's picture that follows its press: the pressed picture while held, the other once released.
class IcoFeedbackView final : public ui::FeedbackBase {
    FOX_CLASS(IcoFeedbackView, "IcoFeedbackView", ui::FeedbackBase)
public:
    engine::Ref<engine::Sprite> _PressedIco;
    engine::Ref<engine::Sprite> _UnpressedIco;
    engine::Ref<engine::Image> _Image;

    void OnValidate() override { _Image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }
    void OnPressed(bool IsActive) override {
        ui::FeedbackBase::OnPressed(IsActive);
        if (_Image) _Image->set_sprite(_PressedIco.get());
    }
    void OnUnpressed() override {
        ui::FeedbackBase::OnUnpressed();
        if (_Image) _Image->set_sprite(_UnpressedIco.get());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ui::FeedbackBase::RemapReferences(remap);
        remap(_PressedIco);
        remap(_UnpressedIco);
        remap(_Image);
    }
};

// A text input: the input field on its object, else the first one below it.
class InputView : public core::View {
    FOX_CLASS(InputView, "InputView", core::View)
public:
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::Text> _Text;

    engine::InputField* InputField() const { return _InputField.get(); }
    engine::Text* Text() const { return _Text.get(); }

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_InputField);
        remap(_Text);
    }
};

// The nickname input.
class UserNameInputView final : public InputView {
    FOX_CLASS(UserNameInputView, "UserNameInputView", InputView)
};

// Hands a pointer click on its object to whoever set the action.
class OnPointerClickEventProvider final : public engine::MonoBehaviour, public engine::IPointerClickHandler {
    FOX_CLASS(OnPointerClickEventProvider, "OnPointerClickEventProvider", engine::MonoBehaviour)
public:
    std::function<void()> OnPointerClickAction;

    void OnPointerClick(engine::PointerEventData& /*eventData*/) override {
        if (OnPointerClickAction) OnPointerClickAction();
    }
};

}  // namespace fox::menu
